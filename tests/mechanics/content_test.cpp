#include "courses/mechanics/pages.h"
#include "durel_harness.h"
#include "support/content_checks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <gtest/gtest.h>

namespace {

using support::content::Course;

Course durelContent() {
    return Course{.pictures = ":/assets/mechanics",
                  .sourceFolder = LP_SOURCE_DIR "/assets/mechanics",
                  .taskPages = &mechanics::taskPages(),
                  .buttonRowTop = 7200,
                  .textSizes = {9, 13, 14}};
}

// The task pages whose pictures are authored: those with a text source. Pages still without one
// are left to the picture count of the course checks.
std::vector<const kinds::TaskPageRow*> authoredPages(const Course& course) {
    std::vector<const kinds::TaskPageRow*> rows;
    for (const auto& row : course.taskPages->rows) {
        const QString window = course.taskPages->windowName(row.page);
        if (QFile::exists(course.sourceFolder + "/texts/" + window + ".json")) rows.push_back(&row);
    }
    return rows;
}

TEST(DurelContent, FiguresAreMadeFromTheirSources) {
    const QStringList faults = support::content::figureFaults(durelContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every text picture is made from its source as it stands and keeps its lines 8 px inside; no line
// or figure of an authored task picture is cut by the edge of an overlay; nothing is under the
// button row.
TEST(DurelContent, PicturesFitAndNoOverlayCutsATaskLine) {
    const Course course = durelContent();
    QStringList faults = support::content::textPictureFaults(course);
    const auto rows = authoredPages(course);
    EXPECT_FALSE(rows.empty());
    for (const auto* row : rows)
        faults << support::content::taskPageFaults(course, course.taskPages->windowName(row->page), *row);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Not a check: prints where each authored page's overlays lie, for laying out its pictures. Run
// with --gtest_also_run_disabled_tests --gtest_filter='*DurelContent*OverlayPlaces'.
TEST(DurelContent, DISABLED_OverlayPlaces) {
    const Course course = durelContent();
    for (const auto* row : authoredPages(course))
        std::printf("%s\n", qPrintable(support::content::overlayPlaces(
                                           course, course.taskPages->windowName(row->page), *row)
                                           .join('\n')));
}

// Not a check: saves a picture of every authored task page as it opens and with each overlay
// shown (the folder in LP_SHOTS, /tmp/durel-pages by default). Run with
// --gtest_also_run_disabled_tests --gtest_filter='*DurelContent*PageShots'.
TEST(DurelContent, DISABLED_PageShots) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/durel-pages");
    QDir().mkpath(folder);
    const Course course = durelContent();
    support::Harness h = support::durel();
    h.start();
    for (const auto* row : authoredPages(course)) {
        const QString window = course.taskPages->windowName(row->page);
        forms::Form& page = h.program().form(window);
        h.program().run([&] { page.show(); });
        auto save = [&](const QString& name) {
            QCoreApplication::processEvents();
            page.window()->grab().save(QString("%1/%2%3.png").arg(folder, window, name));
        };
        save("");
        auto shot = [&](const std::optional<kinds::Overlay>& o, const char* image, const char* shape, int k) {
            if (!o) return;
            auto show = [&](bool on) {
                h.program().run([&] {
                    page.ctl<forms::Shape>(shape, k).setVisible(on);
                    page.ctl<forms::Image>(image, k).setVisible(on);
                });
            };
            show(true);
            save(k >= 0 ? QString("_%1_%2").arg(image).arg(k) : QString("_") + image);
            show(false);
        };
        for (int k = 0; k < 3; ++k) {
            shot(row->solutions[k], "Image2", "Shape2", k);
            shot(row->tips[k], "Image3", "Shape3", k);
            shot(row->worked[k], "Image4", "Shape4", k);
        }
        shot(row->laws, "Image5", "Shape5", -1);
        h.program().run([&] { page.unload(); });
    }
}

// Not a check: saves both windows of the final test with their pictures shown: part 1 as it opens
// with the button explanation, part 2 with its explanation and the diagram. Run with
// --gtest_also_run_disabled_tests --gtest_filter='*DurelContent*TestPictures'.
TEST(DurelContent, DISABLED_TestPictures) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/durel-pages");
    QDir().mkpath(folder);
    support::Harness h = support::durel();
    support::openFerun(h, 34);
    forms::Form& part1 = h.program().form("Mech34");
    QCoreApplication::processEvents();
    part1.window()->grab().save(folder + "/Mech34.png");
    forms::Form& part2 = h.program().form("Mech34A");
    h.program().run([&] {
        part2.show();
        part2.ctl<forms::Image>("Image1").setVisible(true);
        part2.ctl<forms::PictureBox>("Picture1").setVisible(true);
    });
    QCoreApplication::processEvents();
    part2.window()->grab().save(folder + "/Mech34A.png");
}

} // namespace
