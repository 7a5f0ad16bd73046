#include "amvic_harness.h"
#include "courses/electricity/pages.h"
#include "support/content_checks.h"
#include "support/page_shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using support::content::Course;

Course amvicContent() {
    return Course{.pictures = ":/assets/electricity",
                  .sourceFolder = LP_SOURCE_DIR "/assets/electricity",
                  .taskPages = &electricity::taskPages(),
                  .buttonRowTop = 7200,
                  .textSizes = {9, 13, 14}};
}

QStringList allTaskPageFaults() {
    const Course course = amvicContent();
    QStringList faults;
    for (const auto& row : course.taskPages->rows)
        faults << support::content::taskPageFaults(course, course.taskPages->windowName(row.page), row);
    return faults;
}

TEST(AmvicContent, FiguresAreMadeFromTheirSources) {
    const QStringList faults = support::content::figureFaults(amvicContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every text picture is made from its source as it stands and keeps its lines 8 px inside; no line
// or figure of a task picture is cut by the edge of an overlay; nothing is under the button row.
TEST(AmvicContent, PicturesFitAndNoOverlayCutsATaskLine) {
    const QStringList faults = support::content::textPictureFaults(amvicContent()) + allTaskPageFaults();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Not a check: prints where each page's overlays lie, for laying out its pictures. Run with
// --gtest_also_run_disabled_tests --gtest_filter='*OverlayPlaces'.
TEST(AmvicContent, DISABLED_OverlayPlaces) {
    const Course course = amvicContent();
    for (const auto& row : course.taskPages->rows)
        std::printf("%s\n", qPrintable(support::content::overlayPlaces(
                                           course, course.taskPages->windowName(row.page), row)
                                           .join('\n')));
}

// Not a check: saves a picture of every task page as it opens and with each overlay shown, for
// looking at them (the folder in LP_SHOTS, /tmp/amvic-pages by default). Run with
// --gtest_also_run_disabled_tests --gtest_filter='*PageShots'.
TEST(AmvicContent, DISABLED_PageShots) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/amvic-pages");
    QDir().mkpath(folder);
    support::Harness h = support::amvic();
    h.start();
    support::saveTaskPageShots(h, electricity::taskPages(), folder);
}

// The check itself, on a made-up page: a task picture with lines at chosen heights and one tip
// whose backdrop spans rows 100 to 200 px.
class OverlayCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("Page/");
        row.image1 = {150, 150, 9000, 7500}; // (10, 10), 600 x 500 px
        row.tips[0] = kinds::Overlay{{1500, 1500, 6000, 1500}, {1500, 1500, 6000, 1500}}; // y 100..200
        course = Course{.pictures = dir.path(),
                        .sourceFolder = dir.path(),
                        .taskPages = nullptr,
                        .buttonRowTop = 7200,
                        .textSizes = {9, 13}};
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
        return support::content::taskPageFaults(course, "Page", row);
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
        {"<text x='20' y='40' font-size='11'>klein</text>", "„klein“ is set in 11 px"},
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
    write("texts/Broken.json", "{\"Image1\": {\"box\": [1, 2]");
    const Course course{.pictures = dir.path(), .sourceFolder = dir.path(), .taskPages = nullptr};

    EXPECT_EQ(support::content::figureFaults(course),
              QStringList({"Stale.tex: its SVG was made from another version (run tools/figures.py)",
                           "Unmade.tex: no SVG made from it (run tools/figures.py)",
                           "Orphan.svg: no figure source beside it"}));
    EXPECT_EQ(support::content::textPictureFaults(course),
              QStringList({"texts/Broken.json: not a JSON object",
                           "W/Image1: made from an older text source (run tools/text_pictures.py)",
                           "W/Image2: no picture made from the text source"}));
}

// A picture made from its source as it stands, with a line over its figure and one in the margin.
TEST(SourceCheck, FindsLinesOverAFigureOrInTheMargin) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("texts");
    QDir(dir.path()).mkpath("V");
    QFile source(dir.path() + "/texts/V.json");
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("{\"Image1\": {}}");
    source.close();
    QFile picture(dir.path() + "/V/Image1.svg");
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("<svg xmlns='http://www.w3.org/2000/svg' width='300' height='100'>"
                  "<!-- source-sha256: 92b225079817c3eff5dcb7ff5f96aeb8d425ffd417082cf40c08eb9620d3affb -->"
                  "<g data-box='200 8 92 84' data-figure='Bild'></g>"
                  "<text x='8' y='30' font-size='13'>frei</text>"
                  "<text x='190' y='60' font-size='13'>im Bild</text>"
                  "<text x='8' y='96' font-size='13'>am Rand</text></svg>");
    picture.close();
    const Course course{.pictures = dir.path(), .sourceFolder = dir.path(), .taskPages = nullptr};

    const QStringList faults = support::content::textPictureFaults(course);
    ASSERT_EQ(faults.size(), 2) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults[0].startsWith(QString::fromUtf8("V/Image1: line „im Bild“ (190, 48, ")))
        << faults[0].toStdString();
    EXPECT_TRUE(faults[0].endsWith("lies over figure Bild (200, 8, 92 x 84)")) << faults[0].toStdString();
    EXPECT_TRUE(faults[1].startsWith(QString::fromUtf8("V/Image1: line „am Rand“ (8, 84, ")) &&
                faults[1].endsWith("is not 8 px inside the picture of 300 x 100"))
        << faults[1].toStdString();
}

} // namespace
