#include "courses/heat/pages.h"
#include "forms/controls.h"
#include "forms/pictures.h"
#include "gorvel_harness.h"
#include "support/content_checks.h"
#include "support/page_shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using support::content::Course;

Course gorvelContent() {
    return Course{.pictures = ":/assets/heat",
                  .sourceFolder = LP_SOURCE_DIR "/assets/heat",
                  .taskPages = &heat::taskPages(),
                  .buttonRowTop = 7320,
                  .textSizes = {9, 13, 14}};
}

QStringList allTaskPageFaults() {
    const Course course = gorvelContent();
    QStringList faults;
    for (const auto& row : course.taskPages->rows)
        faults << support::content::taskPageFaults(course, course.taskPages->windowName(row.page), row);
    return faults;
}

TEST(GorvelContent, FiguresAreMadeFromTheirSources) {
    const QStringList faults = support::content::figureFaults(gorvelContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every text picture is made from its source as it stands and keeps its lines 8 px inside; no line
// or figure of a task picture is cut by the edge of an overlay, the table of quantities included;
// nothing is under the button row.
TEST(GorvelContent, PicturesFitAndNoOverlayCutsATaskLine) {
    const QStringList faults = support::content::textPictureFaults(gorvelContent()) + allTaskPageFaults();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Not a check: prints where each page's overlays lie, for laying out its pictures. Run with
// --gtest_also_run_disabled_tests --gtest_filter='*OverlayPlaces'.
TEST(GorvelContent, DISABLED_OverlayPlaces) {
    const Course course = gorvelContent();
    for (const auto& row : course.taskPages->rows)
        std::printf("%s\n", qPrintable(support::content::overlayPlaces(
                                           course, course.taskPages->windowName(row.page), row)
                                           .join('\n')));
}

// Not a check: saves a picture of every task page as it opens and with each overlay shown, for
// looking at them (the folder in LP_SHOTS, /tmp/gorvel-pages by default). Run with
// --gtest_also_run_disabled_tests --gtest_filter='*PageShots'.
TEST(GorvelContent, DISABLED_PageShots) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/gorvel-pages");
    QDir().mkpath(folder);
    support::Harness h = support::gorvel();
    h.start();
    support::saveTaskPageShots(h, heat::taskPages(), folder);
    // The windows the pages open: the matching exercise and the Info windows.
    const std::pair<const char*, const char*> windows[] = {
        {"mnuÜb", "GE1"}, {"mnuAWeise", "ArbWei"}, {"mnuAutor", "Autor"}, {"mnuVoraus", "Voraus"}};
    for (const auto& [item, window] : windows) {
        forms::Form& page = h.program().form("Th5");
        h.program().run([&] { page.show(); });
        h.menu(QString("Th5.") + item);
        QCoreApplication::processEvents();
        h.program().form(window).window()->grab().save(QString("%1/%2.png").arg(folder, window));
        h.program().run([&] {
            h.program().form(window).unload();
            page.unload();
        });
    }
}

// The table of quantities counts as an overlay: a task line half under its backdrop is reported.
TEST(GorvelContent, TheTableOverlayCutsATaskLineToo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("Page/");
    auto write = [&](const QString& picture, const QString& svg) {
        QFile f(dir.path() + "/Page/" + picture + ".svg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(svg.toUtf8());
    };
    kinds::TaskPageRow row{};
    row.image1 = {150, 150, 9000, 6000};                                            // (10, 10), 600 x 400 px
    row.table = kinds::Overlay{{1500, 1500, 6000, 1500}, {1500, 1500, 6000, 1500}}; // y 100..200
    const Course course{.pictures = dir.path(),
                        .sourceFolder = dir.path(),
                        .taskPages = nullptr,
                        .buttonRowTop = 7320,
                        .textSizes = {13}};
    write("Image6", "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='100'></svg>");
    write("Image1", "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='400'>"
                    "<text x='120' y='95' font-size='13'>halb unter der Tabelle</text>"
                    "<text x='120' y='140' font-size='13'>ganz unter der Tabelle</text></svg>");
    const QString faults = support::content::taskPageFaults(course, "Page", row).join('\n');
    EXPECT_TRUE(faults.contains("„halb unter der Tabelle“") && faults.contains("Image6"))
        << faults.toStdString();
    EXPECT_FALSE(faults.contains("„ganz unter der Tabelle“")) << faults.toStdString();
}

// Each of the fifteen blanks of GE1 lies inside one cell of the table (name, symbol, unit) with no
// text beneath it, and every cell of the table shows either its text or a blank.
TEST(GorvelMatchingTable, EachBlankLiesInsideItsCell) {
    support::Harness h = support::gorvel();
    support::openTh(h, 5);
    h.menu("Th5.mnuÜb");
    ASSERT_EQ(h.activeForm(), "GE1");
    const auto& image = static_cast<forms::Image&>(h.control("GE1.Image1"));
    ASSERT_TRUE(forms::pictures::exists(image.picture));
    const auto t = support::content::readTablePicture(":/assets/" + image.picture + ".svg");
    ASSERT_EQ(t.columns.size(), 4u);
    ASSERT_EQ(t.rows.size(), 9u); // the head and seven rows
    std::vector<QRectF> blanks;
    for (int k = 0; k < 15; ++k) {
        const forms::Rect r = h.control(QString("GE1.Text1(%1)").arg(k)).rect();
        blanks.emplace_back((r.left - image.rect().left) / 15.0, (r.top - image.rect().top) / 15.0,
                            r.width / 15.0, r.height / 15.0);
    }
    const QStringList faults = support::content::tableFaults(t, blanks);
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

} // namespace
