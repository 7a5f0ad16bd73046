// The generic content checks on made-up pictures and figures.
#include "support/content_checks.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/program.h"
#include "kinds/fake_course.h"
#include "kinds/task_page_row.h"
#include "support/scripted_services.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using support::content::Course;

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The made-up figure of tests/support/fixtures (made by latex and dvisvgm --no-fonts like every
// figure) sets its text in 9.46 bp; inlined as the picture tool does, at `at` and scaled so that
// this text is `pixels` px large, with its ids prefixed by `prefix`.
QString inlinedFixture(const QString& prefix, QPointF at, double pixels) {
    const QString svg = QString::fromUtf8(readFile(LP_SOURCE_DIR "/tests/support/fixtures/glyph_sizes.svg"));
    const qsizetype start = svg.indexOf('>', svg.indexOf("<svg")) + 1;
    QString inner = svg.mid(start, svg.lastIndexOf("</svg>") - start);
    inner.replace("'g1-", "'" + prefix + "g1-").replace("#g1-", "#" + prefix + "g1-");
    const double scale = pixels / 9.4645; // 9.5 pt in bp
    const double width = 85.437591 * scale, height = 44.26614 * scale;
    return QString("<g data-box='%1 %2 %3 %4' data-figure='%5' "
                   "transform='translate(%1,%2) scale(%6) translate(71.003941,71.00395)'>%7</g>")
        .arg(at.x())
        .arg(at.y())
        .arg(width)
        .arg(height)
        .arg(prefix + "glyph_sizes")
        .arg(scale)
        .arg(inner);
}

// Figure text is measured as drawn, turned labels included: text set in 9 px passes, text set in
// 8.5 px is reported with its figure, and the rest of the picture is not blamed.
TEST(FigureTextCheck, FailsUnderNinePixelsAndPassesAtNine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray source = "{\"Image1\": {}}";
    ASSERT_TRUE(writeFile(dir.path() + "/texts/P.json", source));
    const QString picture = dir.path() + "/P/Image1.svg";
    ASSERT_TRUE(writeFile(
        picture, ("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                  "width='300' height='140'>"
                  "<!-- source-sha256: " +
                  QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex() + " -->" +
                  inlinedFixture("nine-", {8, 8}, 9) + inlinedFixture("under-", {8, 70}, 8.5) + "</svg>")
                     .toUtf8()));

    const auto figures = support::content::readFigureGlyphs(picture);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].first, "nine-glyph_sizes");
    QString drawn;
    for (const auto& g : figures[0].second) {
        drawn += g.character;
        // Each character's ink, read against the page's face, gives about the size it is set in.
        EXPECT_NEAR(g.size, 9.2, 0.5) << g.character.toLatin1();
    }
    EXPECT_EQ(drawn, "Hg20kgUinV"); // every letter and digit, the turned label too

    const Course course{.pictures = dir.path(), .sourceFolder = dir.path(), .taskPages = nullptr};
    const QStringList faults = support::content::textPictureFaults(course);
    ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith("P/Image1: figure under-glyph_sizes draws text in 8."))
        << faults[0].toStdString();
    EXPECT_TRUE(faults[0].contains(QString::fromUtf8("smaller than 9 px: „Hg20kgUinV“ in (")))
        << faults[0].toStdString();
}

// A figure's text is checked against the rest of its drawing as drawn: a line through a label, a
// line that a label sits on and a fill under part of a label meet it; a label on a white box drawn
// over lines and a label clear of every line do not.
TEST(FigureTextCheck, LinesAndFillsMeetingTextFailAndABackdropPasses) {
    const QString figure = LP_SOURCE_DIR "/tests/support/fixtures/text_crossings.svg";
    for (double scale : {1.0, 1.5, 2.0}) {
        const QStringList faults = support::content::figureTextCrossings(figure, scale);
        ASSERT_EQ(faults.size(), 3) << scale << ":\n" << faults.join('\n').toStdString();
        EXPECT_TRUE(faults[0].startsWith(QString::fromUtf8("text_crossings.svg: text „Wasser“ (")))
            << faults[0].toStdString();
        EXPECT_TRUE(faults[0].endsWith("meets a line or fill of the figure (#000000)"))
            << faults[0].toStdString();
        EXPECT_TRUE(faults[1].startsWith(QString::fromUtf8("text_crossings.svg: text „Ofen“ (")))
            << faults[1].toStdString();
        EXPECT_TRUE(faults[2].startsWith(QString::fromUtf8("text_crossings.svg: text „Rohr“ (")))
            << faults[2].toStdString();
        // The fill's own colour: blue!25 over nothing.
        EXPECT_TRUE(faults[2].endsWith("(#bfbfff)")) << faults[2].toStdString();
    }
}

// A figure that a sub-task reads off (the picture's "reads") draws its text at body size and its
// scale's marks at least 4 px apart; a figure not read off keeps only the 9 px rule, and strokes
// that are no scale (two plates, long grid lines) are not counted as marks.
TEST(ReadFigureCheck, TextUnderBodySizeAndCrowdedMarksFailOnlyWhereRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray source = "{\"Image1\": {}}";
    ASSERT_TRUE(writeFile(dir.path() + "/texts/R.json", source));
    // Marks drawn 2 px apart as drawn ("crowded") or 5 px ("spaced"), each scale with a stroke set on
    // its group, two plates 2 px apart and a grid of long lines 2 px apart.
    auto scale = [](const QString& name, double x, double step) {
        QString d;
        for (int k = 0; k < 7; ++k)
            d += QString("M0 %1H%2").arg(k * step / 2).arg(k % 2 ? 2 : 4);
        return QString("<g data-box='%1 8 20 40' data-figure='%2' transform='translate(%1,8) scale(2)'>"
                       "<g stroke='#000'><path d='%3' fill='none'/></g>"
                       "<path d='M10 0V6M11 1V5' stroke='#000'/>"
                       "<path d='M0 30H40M0 31H40M0 32H40' stroke='#000'/></g>")
            .arg(x)
            .arg(name, d);
    };
    const QString picture = dir.path() + "/R/Image1.svg";
    ASSERT_TRUE(writeFile(
        picture,
        ("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='400' "
         "height='300' data-reads='body-glyph_sizes small-glyph_sizes crowded spaced Waage'>"
         "<!-- source-sha256: " +
         QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex() + " -->" +
         inlinedFixture("body-", {8, 8}, 13.2) + inlinedFixture("small-", {8, 80}, 12) +
         inlinedFixture("free-", {8, 160}, 12) + scale("crowded", 200, 2) + scale("spaced", 260, 5) +
         "</svg>")
            .toUtf8()));

    const auto marks = support::content::readFigureMarks(picture);
    ASSERT_EQ(marks.size(), 5u);
    EXPECT_EQ(marks[3].first, "crowded");
    EXPECT_EQ(marks[3].second.size(), 9u); // seven ticks and the two plates, no grid line
    EXPECT_EQ(marks[3].second[1], QLineF(200, 10, 204, 10));

    const Course course{.pictures = dir.path(), .sourceFolder = dir.path(), .taskPages = nullptr};
    const QStringList faults = support::content::textPictureFaults(course);
    ASSERT_EQ(faults.size(), 3) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith("R/Image1: figure small-glyph_sizes is read off, but draws text in 12."))
        << faults[0].toStdString();
    EXPECT_TRUE(
        faults[0].contains(QString::fromUtf8("smaller than the body text's 13 px: „Hg20kgUinV“ in (")))
        << faults[0].toStdString();
    EXPECT_EQ(faults[1], "R/Image1: figure crowded is read off, but marks of its scale lie 2.0 px apart, "
                         "nearer than 4 px: at (200.0, 8.0) and (200.0, 10.0)");
    EXPECT_EQ(faults[2], "R/Image1: reads figure Waage, which it does not show");
}

// An overlay whose text explains a figure may not lie over it; an overlay that does not explain it
// may, and an overlay naming a figure that the task picture does not show is reported too.
TEST(OverlayCheck, AnOverlayNeverCoversTheFigureItExplains) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto svg = [](const QString& attributes, const QString& body) {
        return ("<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>").toUtf8();
    };
    kinds::TaskPageRow row{};
    row.image1 = {150, 150, 9000, 6000}; // (10, 10), 600 x 400 px
    // Over the figure, which lies at (310, 30) to (590, 230) on the page.
    row.solutions[0] = kinds::Overlay{{4350, 150, 4800, 3600}, {4350, 150, 4800, 3600}};
    row.tips[0] = kinds::Overlay{{4350, 150, 4800, 3600}, {4350, 150, 4800, 3600}};
    // Beside it, to the left.
    row.worked[0] = kinds::Overlay{{300, 300, 3900, 3600}, {300, 300, 3900, 3600}};
    row.worked[1] = kinds::Overlay{{300, 300, 3900, 3600}, {300, 300, 3900, 3600}};
    ASSERT_TRUE(
        writeFile(dir.path() + "/Page/Image1.svg",
                  svg("width='600' height='400'", "<g data-box='300 20 280 200' data-figure='Motor'></g>")));
    ASSERT_TRUE(writeFile(dir.path() + "/Page/Image2_0.svg",
                          svg("width='320' height='240' data-explains='Motor'", "")));
    ASSERT_TRUE(writeFile(dir.path() + "/Page/Image3_0.svg", svg("width='320' height='240'", "")));
    ASSERT_TRUE(writeFile(dir.path() + "/Page/Image4_0.svg",
                          svg("width='260' height='240' data-explains='Motor'", "")));
    ASSERT_TRUE(writeFile(dir.path() + "/Page/Image4_1.svg",
                          svg("width='260' height='240' data-explains='Pumpe'", "")));
    const Course course{.pictures = dir.path(),
                        .sourceFolder = dir.path(),
                        .taskPages = nullptr,
                        .buttonRowTop = 7320,
                        .textSizes = {13}};

    EXPECT_EQ(
        support::content::taskPageFaults(course, "Page", row),
        QStringList({"Page Image1: figure Motor (300, 20, 280 x 200) lies under the backdrop of Image2_0 "
                     "(280, 0, 320 x 240), whose text explains it",
                     "Page Image4_1: explains figure Pumpe, which the task picture does not show"}));
}

// A made-up window: a remark that a picture in front of the button explanation hides nothing of, the
// explanation, and two remarks behind it, one with a line under it and one whose line ends left of
// it. Places in twips: the explanation covers (40, 0) to (140, 100) px.
class ExplainedWindow : public forms::Form {
  public:
    using Form::Form;

  protected:
    void design() override {
        setDesign("P", 0x00FFFFFF, 9000, 6000, false);
        auto picture = [&](const char* name, int index, forms::Rect place, const char* role = "Bemerkung") {
            auto& image = add<forms::Image>(name, place, index);
            image.picture = QString("made-up/P/%1_%2").arg(name).arg(index);
            image.role = QString::fromUtf8(role);
        };
        picture("Image2", 0, {0, 0, 3000, 600});
        picture("Image4", 0, {600, 0, 1500, 1500}, "Erklärung der Steuerbuttons");
        picture("Image3", 0, {0, 0, 3000, 600});
        picture("Image3", 1, {0, 0, 3000, 600});
    }
};

// A program in `folder` whose one window is the made-up ExplainedWindow "P".
std::unique_ptr<forms::Program> explainedProgram(const QString& folder) {
    forms::Services services;
    services.clock = std::make_shared<support::VirtualClock>();
    services.messageBoxes = std::make_shared<support::ScriptedMessageBoxes>();
    auto program = std::make_unique<forms::Program>(folder, services);
    program->registerForm("P", [](forms::Program& p) { return std::make_unique<ExplainedWindow>(p, "P"); });
    return program;
}

// The check reads the explanation's place and the stacking from the window: a line of a picture
// behind it that meets its rectangle is reported in the picture's pixels, a line beside it and a
// picture in front of it are not; a picture listed as having no room is accepted, and the list may
// not keep a picture that meets nothing.
TEST(ExplanationCheck, FindsTheLinesOfPicturesBehindTheExplanation) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray source = R"({"Image2_0": {}, "Image3_0": {}, "Image3_1": {}})";
    ASSERT_TRUE(writeFile(dir.path() + "/texts/P.json", source));
    auto picture = [&](const QString& name, const QString& line) {
        return writeFile(dir.path() + "/P/" + name + ".svg",
                         ("<svg xmlns='http://www.w3.org/2000/svg' width='200' height='40'>"
                          "<text x='8' y='20' font-size='13'>" +
                          line + "</text></svg>")
                             .toUtf8());
    };
    ASSERT_TRUE(picture("Image2_0", "Dieser Satz liegt vor der Erklärung."));
    ASSERT_TRUE(picture("Image3_0", "Dieser Satz liegt unter der Erklärung."));
    ASSERT_TRUE(picture("Image3_1", "Ja."));

    auto program = explainedProgram(dir.path());
    const Course course{.pictures = dir.path(), .sourceFolder = dir.path(), .taskPages = nullptr};

    const QStringList faults = support::content::explanationCoverFaults(course, *program, {});
    ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
    EXPECT_TRUE(
        faults[0].startsWith(QString::fromUtf8("P/Image3_0 (P.Image3(0)): line „Dieser Satz liegt unter "
                                               "der Erklärung.“ (8, ")))
        << faults[0].toStdString();
    EXPECT_TRUE(faults[0].endsWith(
        "lies under the button explanation Image4(0), which covers (40, 0, 100 x 40) of it"))
        << faults[0].toStdString();

    EXPECT_EQ(support::content::explanationCoverFaults(course, *program, {"P/Image3_0"}), QStringList());
    EXPECT_EQ(support::content::explanationCoverFaults(course, *program, {"P/Image3_0", "P/Image3_1"}),
              QStringList({"P/Image3_1: listed as having no room beside the button explanation, but "
                           "none of its lines, figures or drawings lies under it"}));
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Besides lines, a figure set into a picture behind the explanation and what the picture draws (an
// answer's frame, a rule, a mark) keep clear of it: each case is the whole content of a 200 x 40 px
// picture behind the explanation, which covers x 40 to 140 of it. A drawing counts by its ink, not by
// the box round it.
TEST(ExplanationCheck, FindsFiguresAndDrawingsBehindTheExplanation) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeFile(dir.path() + "/texts/P.json", R"({"Image3_0": {}})"));
    auto program = explainedProgram(dir.path());
    const Course course{.pictures = dir.path(), .sourceFolder = dir.path(), .taskPages = nullptr};

    const QString under =
        " lies under the button explanation Image4(0), which covers (40, 0, 100 x 40) of it";
    const struct {
        const char* what;
        const char* content;
        QString fault; // empty: none
    } cases[] = {
        {"a figure reaching under it", "<g data-box='120 8 72 24' data-figure='Waage'></g>",
         "P/Image3_0 (P.Image3(0)): figure Waage (120, 8, 72 x 24)" + under},
        {"a figure left of it", "<g data-box='8 8 30 24' data-figure='Waage'></g>", ""},
        {"an answer's frame round the picture",
         "<rect x='0.5' y='0.5' width='199' height='39' rx='3' fill='#fffff0' stroke='#404040'/>",
         "P/Image3_0 (P.Image3(0)): drawn <rect> (0, 0, 200 x 40)" + under},
        {"a frame left of it", "<rect x='8.5' y='8.5' width='24' height='24' fill='none' stroke='#000'/>",
         ""},
        {"a rule moved under it by its group",
         "<g transform='translate(100,0)'><line x1='0' y1='20' x2='30' y2='20' stroke='#000' "
         "stroke-width='2'/></g>",
         "P/Image3_0 (P.Image3(0)): drawn <g> (100, 19, 30 x 2)" + under},
        {"marks either side of it, in one path",
         "<path d='M10 20 H30 M150 20 H170' stroke='#000' stroke-width='2'/>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(
            writeFile(dir.path() + "/P/Image3_0.svg",
                      QString("<svg xmlns='http://www.w3.org/2000/svg' width='200' height='40'>%1</svg>")
                          .arg(c.content)
                          .toUtf8()));
        EXPECT_EQ(support::content::explanationCoverFaults(course, *program, {}).join('\n').toStdString(),
                  c.fault.toStdString());
    }
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A made-up button explanation on the made-up ten-task test (279 x 129 px; the print button covers
// x 4 to 277 of it from y 106 to its bottom edge): a marker with its number in the bottom strip is
// reported once the check has answered the test to its end; the same marker above the print
// button, and the line at the top, pass.
TEST(TestEndCoverCheck, ReportsMarkersAndLinesUnderThePrintButton) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Image1.svg");
    const auto explanation = [&](int markerY) {
        return writeFile(path,
                         QString("<svg xmlns='http://www.w3.org/2000/svg' width='279' height='129'>"
                                 "<text x='28' y='21' font-size='13'>Programm beenden</text>"
                                 "<path d='M24 %1 V129' stroke='#c00000' stroke-width='2'/>"
                                 "<circle cx='24' cy='%1' r='7.5' fill='#c00000'/>"
                                 "<text x='20.4' y='%2' font-size='13' font-weight='bold'>1</text></svg>")
                             .arg(markerY)
                             .arg(markerY + 4.5)
                             .toUtf8());
    };
    const auto picturePath = [&](const QString& key) {
        return key == "tulmo/Wolke_6/Image1" ? path : QString();
    };
    const auto program = support::tulmoTenProgram(support::TenTaskVariant::Reference);

    ASSERT_TRUE(explanation(116));
    const QStringList faults = support::content::testEndCoverFaults(program, picturePath);
    ASSERT_EQ(faults.size(), 2) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith("Wolke_6.Image1: line \"1\" at 20.4,")) << faults[0].toStdString();
    EXPECT_TRUE(faults[0].endsWith("lies under Command7 (4.0,106.0 273.0 x 23.0 px)"))
        << faults[0].toStdString();
    EXPECT_EQ(faults[1], "Wolke_6.Image1: marker at 16.5,108.5 15.0 x 15.0 px lies under Command7 "
                         "(4.0,106.0 273.0 x 23.0 px)");

    ASSERT_TRUE(explanation(90));
    EXPECT_EQ(support::content::testEndCoverFaults(program, picturePath), QStringList());
}

} // namespace
