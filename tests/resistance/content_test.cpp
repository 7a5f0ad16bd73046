#include "nurbo_harness.h"
#include "support/content_checks.h"
#include "support/course_checks.h"
#include "support/page_shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using support::content::Course;

Course nurboContent() {
    return Course{.pictures = ":/assets/resistance",
                  .sourceFolder = LP_SOURCE_DIR "/assets/resistance",
                  .taskPages = nullptr,
                  .buttonRowTop = 7320,
                  .textSizes = {9, 13, 14}};
}

TEST(NurboContent, FiguresAreMadeFromTheirSources) {
    const QStringList faults = support::content::figureFaults(nurboContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every question, choice, remark, figure and fact sheet is made from its source as it stands and
// keeps its lines 8 px inside its box.
TEST(NurboContent, TextPicturesAreMadeFromTheirSourcesAndFit) {
    const QStringList faults = support::content::textPictureFaults(nurboContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every picture a window of the program names is there and no larger than its control.
TEST(NurboContent, EveryPictureIsThere) {
    const support::PictureCount count = support::pictureCount(resistance::makeNurbo);
    EXPECT_GT(count.total, 0);
    support::expectNoFaults(count.missing);
    support::expectNoFaults(count.cut);
}

// Question 16 asks what the A on the wire stands for; it calls the A a symbol of a quantity
// ("Formelzeichen"), so that it is not taken for the answer letter A. It stands on one line: a
// wrapped "A?" alone on a second line is easily read as a stray answer letter.
TEST(NurboContent, Question16AsksForTheFormelzeichenA) {
    const auto question = support::content::readPicture(":/assets/resistance/Wid4/Image1_0.svg");
    ASSERT_TRUE(question.valid);
    QStringList text;
    for (const auto& line : question.items)
        text << line.text;
    EXPECT_EQ(text, QStringList{"Im Bild rechts siehst du einen Draht. Was bedeutet das Formelzeichen A?"});
}

// Not a check: saves a picture of every question page with each question, its choices, every
// remark and figure shown, and of the fact sheets (the folder in LP_SHOTS, /tmp/nurbo-pages by
// default). Run with --gtest_also_run_disabled_tests --gtest_filter='*PageShots'.
TEST(NurboContent, DISABLED_PageShots) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/nurbo-pages");
    QDir().mkpath(folder);
    support::Harness h = support::nurbo();
    h.start();
    for (int p = 1; p <= 6; ++p) {
        const QString window = support::wid(p);
        forms::Form& page = h.program().form(window);
        h.program().run([&] { page.show(); });
        auto save = [&](const QString& name) {
            QCoreApplication::processEvents();
            page.window()->grab().save(QString("%1/%2_%3.png").arg(folder, window, name));
        };
        for (int q = 0; q < 5; ++q) {
            h.program().run([&] {
                for (int i = 0; i < 5; ++i) {
                    page.ctl<forms::Image>("Image1", i).setVisible(i == q);
                    page.ctl<forms::Image>("Image2", i).setVisible(i == q);
                }
                for (int i = 0; i < 4; ++i)
                    if (page.find("Image5", i)) page.ctl<forms::Image>("Image5", i).setVisible(true);
                for (int r = 0; r < 12; ++r)
                    if (page.find("Image3", r)) page.ctl<forms::Image>("Image3", r).setVisible(r == q);
                page.ctl<forms::Image>("Image3", 20).setVisible(true);
            });
            save(QString("q%1").arg(q + 1));
        }
        for (int r = 5; r < 12; ++r) {
            if (!page.find("Image3", r)) break;
            h.program().run([&] {
                for (int i = 0; i < 12; ++i)
                    if (page.find("Image3", i)) page.ctl<forms::Image>("Image3", i).setVisible(i == r);
            });
            save(QString("r%1").arg(r));
        }
        h.program().run([&] { page.unload(); });
    }
    support::saveWindowShots(h, {"OhmWid", "Schalt", "Rei1", "Par1", "Ver1", "Wid7"}, folder);
}

} // namespace
