#include "courses/mechanics/pages.h"
#include "durel_harness.h"
#include "support/content_checks.h"

#include <QCoreApplication>
#include <QDir>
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

TEST(DurelContent, FiguresAreMadeFromTheirSources) {
    const QStringList faults = support::content::figureFaults(durelContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every text picture is made from its source as it stands and keeps its lines 8 px inside; no line
// or figure of a task picture is cut by the edge of an overlay, also of one that is never shown;
// nothing is under the button row.
TEST(DurelContent, PicturesFitAndNoOverlayCutsATaskLine) {
    const Course course = durelContent();
    QStringList faults = support::content::textPictureFaults(course);
    for (const auto& row : course.taskPages->rows) {
        if (row.page > 16) continue; // the pictures of pages 17 to 33 are still to be authored
        faults << support::content::taskPageFaults(course, course.taskPages->windowName(row.page), row);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Each page holds its task picture and a picture for every overlay item the learner can choose;
// an overlay whose item is greyed for good (or whose control is empty) has no picture at all.
TEST(DurelContent, EveryChoosableOverlayHasItsPictureAndNoOtherIsAuthored) {
    const QString solutionsAndTips = "Image2_0 Image2_1 Image2_2 Image3_0 Image3_1 Image3_2";
    const QString worked = "Image4_0 Image4_1 Image4_2";
    const struct {
        int page;
        QString shown; // besides Image1 and the solutions and tips
    } pages[] = {
        {2, worked + " Image5"},
        {3, "Image4_1 Image4_2 Image5"},
        {4, "Image4_1 Image5"},
        {5, ""},
        {6, "Image4_2 Image5"},
        {7, "Image4_1 Image4_2 Image5"},
        {8, "Image4_0"},
        {9, "Image4_0 Image5"},
        {10, "Image4_1 Image5"},
        {11, "Image4_2 Image5"},
        {12, "Image4_1 Image4_2 Image5"},
        {13, "Image5"},
        {14, "Image4_1 Image4_2 Image5"},
        {15, "Image4_1 Image4_2 Image5"},
        {16, worked + " Image5"},
        {17, "Image4_1 Image4_2 Image5"},
        {18, "Image4_0 Image5"},
        {19, worked + " Image5"},
        {20, worked + " Image5"},
        {21, "Image4_0 Image4_2 Image5"},
        {22, "Image4_1 Image4_2 Image5"},
        {23, "Image4_1 Image5"},
        {24, worked + " Image5"},
        {25, worked + " Image5"},
        {26, "Image5"},
        {27, "Image5"},
        {28, "Image4_2 Image5"},
        {29, "Image5"},
        {30, worked + " Image5"},
        {31, "Image5"},
        {32, worked + " Image5"},
        {33, worked + " Image5"},
    };
    for (const auto& p : pages) {
        QStringList expected =
            (QString("Image1 ") + solutionsAndTips + " " + p.shown).split(' ', Qt::SkipEmptyParts);
        expected.sort();
        QStringList found;
        for (const QString& file :
             QDir(QString(":/assets/mechanics/Ferun_%1").arg(p.page)).entryList({"*.svg"}))
            found << file.chopped(4);
        found.sort();
        EXPECT_EQ(found, expected) << "Ferun_" << p.page;
    }
}

// Not a check: saves a picture of every task page as it opens and with each overlay shown, and of
// the control centre and the picture windows, for looking at them (the folder in LP_SHOTS,
// /tmp/durel-pages by default). Run with
// --gtest_also_run_disabled_tests --gtest_filter='*PageShots'.
TEST(DurelContent, DISABLED_PageShots) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/durel-pages");
    QDir().mkpath(folder);
    support::Harness h = support::durel();
    h.start();
    for (const auto& row : mechanics::taskPages().rows) {
        const QString window = mechanics::taskPages().windowName(row.page);
        forms::Form& page = h.program().form(window);
        h.program().run([&] { page.show(); });
        auto save = [&](const QString& name) {
            QCoreApplication::processEvents();
            page.window()->grab().save(QString("%1/%2%3.png").arg(folder, window, name));
        };
        save("");
        auto shot = [&](const std::optional<kinds::Overlay>& o, const char* image, const char* shape, int k) {
            if (!o) return;
            const QString name = k >= 0 ? QString("%1_%2").arg(image).arg(k) : QString(image);
            if (!QFile::exists(QString(":/assets/mechanics/%1/%2.svg").arg(window, name))) return;
            auto show = [&](bool on) {
                h.program().run([&] {
                    page.ctl<forms::Shape>(shape, k).setVisible(on);
                    page.ctl<forms::Image>(image, k).setVisible(on);
                });
            };
            show(true);
            save("_" + name);
            show(false);
        };
        for (int k = 0; k < 3; ++k) {
            shot(row.solutions[k], "Image2", "Shape2", k);
            shot(row.tips[k], "Image3", "Shape3", k);
            shot(row.worked[k], "Image4", "Shape4", k);
        }
        shot(row.laws, "Image5", "Shape5", -1);
        h.program().run([&] { page.unload(); });
    }
    for (const char* window : {"Steuerzentrum", "ArbWei", "Autor", "Voraus", "Tabelle"}) {
        forms::Form& form = h.program().form(window);
        h.program().run([&] { form.show(); });
        QCoreApplication::processEvents();
        form.window()->grab().save(QString("%1/%2.png").arg(folder, window));
        h.program().run([&] { form.unload(); });
    }
}

// Not a check: prints where each authored page's overlays lie, for laying out its pictures. Run
// with --gtest_also_run_disabled_tests --gtest_filter='*DurelContent*OverlayPlaces'.
TEST(DurelContent, DISABLED_OverlayPlaces) {
    const Course course = durelContent();
    for (const auto& rowRef : course.taskPages->rows)
        std::printf("%s\n", qPrintable(support::content::overlayPlaces(
                                           course, course.taskPages->windowName(rowRef.page), rowRef)
                                           .join('\n')));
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
