#include "courses/electricity/pages.h"
#include "support/content_checks.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using support::content::Course;

// Windows whose pictures are still being laid out for their overlays and the common font size.
// Their faults are tolerated here, and each must still have one: take a window out of this list
// in the commit that lays it out.
const QStringList kWindowsStillBeingLaidOut = {
    "Dalo_5",
    "Dalo_12",
    "Dalo_17",
};

Course amvicContent() {
    return Course{.pictures = ":/assets/electricity",
                  .sourceFolder = LP_SOURCE_DIR "/assets/electricity",
                  .taskPages = &electricity::taskPages(),
                  .buttonRowTop = 7200};
}

QString windowOf(const QString& fault) {
    return fault.section(QRegularExpression("[ /]"), 0, 0);
}

// Splits faults into those of windows still being laid out and the rest.
QStringList outsideTheList(const QStringList& faults, QSet<QString>* windowsWithFaults) {
    QStringList out;
    for (const QString& f : faults) {
        if (kWindowsStillBeingLaidOut.contains(windowOf(f)))
            windowsWithFaults->insert(windowOf(f));
        else
            out << f;
    }
    return out;
}

QStringList allTaskPageFaults() {
    const Course course = amvicContent();
    QStringList faults;
    for (const auto& row : *course.taskPages)
        faults << support::content::taskPageFaults(course, row);
    return faults;
}

TEST(AmvicContent, FiguresAreMadeFromTheirSources) {
    const QStringList faults = support::content::figureFaults(amvicContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every text picture is made from its source as it stands and keeps its lines 8 px inside; no line
// or figure of a task picture is cut by the edge of an overlay; nothing is under the button row.
TEST(AmvicContent, PicturesFitAndNoOverlayCutsATaskLine) {
    QSet<QString> listed;
    const QStringList faults =
        outsideTheList(support::content::textPictureFaults(amvicContent()) + allTaskPageFaults(), &listed);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    for (const QString& window : kWindowsStillBeingLaidOut)
        EXPECT_TRUE(listed.contains(window))
            << window.toStdString() << " has no fault left: take it out of kWindowsStillBeingLaidOut";
}

// Not a check: prints where each page's overlays lie, for laying out its pictures. Run with
// --gtest_also_run_disabled_tests --gtest_filter='*OverlayPlaces'.
TEST(AmvicContent, DISABLED_OverlayPlaces) {
    const Course course = amvicContent();
    for (const auto& row : *course.taskPages)
        std::printf("%s\n", qPrintable(support::content::overlayPlaces(course, row).join('\n')));
}

// The check itself, on a made-up page: a task picture with lines at chosen heights and one tip
// whose backdrop spans rows 100 to 200 px.
class OverlayCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("Page/");
        row.form = "Page";
        row.image1 = {150, 150, 9000, 7500}; // (10, 10), 600 x 500 px
        row.tips[0] = kinds::Overlay{{1500, 1500, 6000, 1500}, {1500, 1500, 6000, 1500}}; // y 100..200
        course = Course{
            .pictures = dir.path(), .sourceFolder = dir.path(), .taskPages = nullptr, .buttonRowTop = 7200};
        write("Image3_0", "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='100'>"
                          "<text x='8' y='21' font-size='13'>Tipp</text></svg>");
    }
    void write(const QString& picture, const QString& svg) {
        QFile f(dir.path() + "/Page/" + picture + ".svg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(svg.toUtf8());
    }
    // The task picture with one piece of content, put 10 px down the page.
    QStringList faultsWith(const QString& content) {
        write("Image1",
              "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='500'>" + content + "</svg>");
        return support::content::taskPageFaults(course, row);
    }
    QTemporaryDir dir;
    kinds::TaskPageRow row{};
    Course course;
};

TEST_F(OverlayCheck, FindsLinesAndFiguresCutByAnOverlayEdgeOrUnderTheButtons) {
    struct Case {
        const char* content; // in the task picture, whose top is at 10 px on the page
        const char* fault;   // a piece of the expected fault, or "" for none
    };
    const Case cases[] = {
        {"<text x='20' y='40' font-size='13'>ganz oben</text>", ""},
        {"<text x='120' y='140' font-size='13'>ganz unter dem Tipp</text>", ""},
        {"<text x='20' y='140' font-size='13'>links am Tipp vorbei</text>", "„links am Tipp vorbei“"},
        {"<text x='120' y='95' font-size='13'>halb verdeckt</text>", "„halb verdeckt“ (120, 83"},
        {"<text x='120' y='190' font-size='13'>unten halb</text>", "„unten halb“"},
        // A subscript that reaches over the edge takes its line with it.
        {"<text x='120' y='85' font-size='13'>U</text><text x='129.4' y='92' font-size='9'>LED</text>",
         "„ULED“"},
        {"<g data-box='300 60 100 60' data-figure='Bild'></g>", "figure Bild"},
        {"<text x='20' y='472' font-size='13'>Rechnung</text>", "under the button row at 470"},
        {"<text x='20' y='497' font-size='13'>aus dem Bild</text>", "not 8 px inside the picture's place"},
    };
    for (const Case& c : cases) {
        const QStringList faults = faultsWith(c.content);
        if (*c.fault == 0)
            EXPECT_TRUE(faults.isEmpty()) << c.content << "\n" << faults.join('\n').toStdString();
        else
            EXPECT_TRUE(faults.size() >= 1 && faults.join('\n').contains(QString::fromUtf8(c.fault)))
                << c.content << "\n"
                << faults.join('\n').toStdString();
    }
}

TEST_F(OverlayCheck, FindsOverlayTextTooNearItsBackdropEdge) {
    write("Image3_0", "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='100'>"
                      "<text x='3' y='21' font-size='13'>Tipp</text></svg>");
    const QStringList faults = faultsWith("");
    ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith(QString::fromUtf8("Page Image3_0: line „Tipp“ (3, 9")))
        << faults[0].toStdString();
}

// Sources and what is made from them, in a made-up course folder.
TEST(SourceCheck, FindsPicturesAndFiguresNotMadeFromTheirSourcesAsTheyStand) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QDir(dir.path()).mkpath(QFileInfo(name).path());
        QFile f(dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    auto svg = [](const char* hash) {
        return QByteArray(
                   "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='40'><!-- source-sha256: ") +
               hash + " --><text x='8' y='21' font-size='13'>Text</text></svg>";
    };
    const char* hashOfX =
        "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881"; // SHA-256 of "x"
    write("figures/Fresh.tex", "x");
    write("figures/Fresh.svg", svg(hashOfX));
    write("figures/Stale.tex", "y");
    write("figures/Stale.svg", svg(hashOfX));
    write("figures/Unmade.tex", "x");
    write("figures/Orphan.svg", svg(hashOfX));
    write("texts/W.json", "{\"Image1\": {}, \"Image2\": {}}");
    write("W/Image1.svg", svg(hashOfX)); // made from an earlier W.json
    const Course course{.pictures = dir.path(), .sourceFolder = dir.path(), .taskPages = nullptr};

    EXPECT_EQ(support::content::figureFaults(course),
              QStringList({"Stale.tex: its SVG was made from another version (run tools/figures.py)",
                           "Unmade.tex: no SVG made from it (run tools/figures.py)",
                           "Orphan.svg: no figure source beside it"}));
    EXPECT_EQ(support::content::textPictureFaults(course),
              QStringList({"W/Image1: made from an older text source (run tools/text_pictures.py)",
                           "W/Image2: no picture made from the text source"}));
}

} // namespace
