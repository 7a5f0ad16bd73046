#include "pelda_harness.h"
#include "support/content_checks.h"
#include "support/page_shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QRectF>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace {

using support::content::Course;
using support::content::Picture;

Course peldaContent() {
    return Course{.pictures = ":/assets/ohm",
                  .sourceFolder = LP_SOURCE_DIR "/assets/ohm",
                  .taskPages = nullptr,
                  .buttonRowTop = 7200,
                  .textSizes = {9, 13, 14}};
}

// The right letter of questions 1 to 30, five a page.
constexpr std::array<const char*, 6> kRightLetters = {"BBCBB", "CBCAA", "CBBAA", "BBAAC", "CBACA", "ABBCB"};

QRectF pxRect(const forms::Rect& r) {
    return QRectF(r.left / 15.0, r.top / 15.0, r.width / 15.0, r.height / 15.0);
}

Picture pictureOf(int page, const QString& control, int index) {
    return support::content::readPicture(
        QString(":/assets/ohm/Ohm%1/%2_%3.svg").arg(page).arg(control).arg(index));
}

// The remark picture of the page that shows, or -1.
int shownRemark(support::Harness& h, int page) {
    forms::Form& form = h.program().form(support::ohmPage(page));
    for (int r = 0; r < 20; ++r)
        if (form.find("Image3", r) && form.ctl<forms::Image>("Image3", r).visible()) return r;
    return -1;
}

TEST(PeldaContent, FiguresAreMadeFromTheirSources) {
    const QStringList faults = support::content::figureFaults(peldaContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every question, choice, remark, diagram and fact sheet is made from its source as it stands and
// keeps its lines 8 px inside its box.
TEST(PeldaContent, TextPicturesAreMadeFromTheirSourcesAndFit) {
    const QStringList faults = support::content::textPictureFaults(peldaContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The pictures lie on coloured areas of the page: the questions on the dark one at the top, the
// choices and the remarks on the two light ones below. Every line and figure stays 8 px inside its
// area, so none runs onto the page's own colour, under the answer line or under the buttons; the
// remarks of questions 1 and 2, which can show while the button explanation is still on, keep left
// of it.
TEST(PeldaContent, QuestionPagePicturesStayOnTheirAreas) {
    support::Harness h = support::pelda();
    h.start();
    const QStringList areas = {"Shape1", "Shape2", "Shape3"};
    const QStringList arrays = {"Image1", "Image2", "Image3"};
    int checked = 0;
    for (int page = 1; page <= 6; ++page) {
        forms::Form& form = h.program().form(support::ohmPage(page));
        const QRectF explanation = pxRect(form.ctl<forms::Image>("Image4").rect());
        for (int a = 0; a < 3; ++a) {
            const QRectF area = pxRect(form.ctl<forms::Shape>(areas[a]).rect()).adjusted(8, 8, -8, -8);
            for (int i = 0; i < 20; ++i) {
                if (!form.find(arrays[a], i)) continue;
                const Picture pic = pictureOf(page, arrays[a], i);
                const QString name = QString("Ohm%1.%2(%3)").arg(page).arg(arrays[a]).arg(i);
                ASSERT_TRUE(pic.valid) << name.toStdString();
                const QRectF place = pxRect(form.ctl<forms::Image>(arrays[a], i).rect());
                const bool besideExplanation = page == 1 && a == 2 && i <= 1;
                for (const auto& item : pic.items) {
                    const QRectF box = item.box.translated(place.topLeft());
                    EXPECT_TRUE(area.contains(box))
                        << name.toStdString() << ": „" << item.text.toStdString() << "“ leaves its area";
                    if (besideExplanation) {
                        EXPECT_LE(box.right(), explanation.left() - 8) << name.toStdString();
                    }
                }
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 5 * 2 * 6 + 7 + 11 + 9 + 8 + 11 + 15);
}

// Each question picture begins with its number, each choice picture (but the diagrams of question
// 29) carries the letters A, B and C, and for every letter of every question the remark that shows
// begins with "Richtig!" exactly when the letter is the right one; a wrong letter's remark asks
// for another answer.
TEST(PeldaContent, RemarksAgreeWithTheAnswerKey) {
    for (int page = 1; page <= 6; ++page) {
        support::Harness h = support::pelda();
        support::openOhm(h, page);
        const QString p = support::ohmPage(page);
        for (int q = 0; q < 5; ++q) {
            const int number = 5 * (page - 1) + q + 1;
            SCOPED_TRACE(number);
            const Picture question = pictureOf(page, "Image1", q);
            const auto firstLine = std::find_if(question.items.begin(), question.items.end(),
                                                [](const support::content::Item& i) { return !i.figure; });
            ASSERT_NE(firstLine, question.items.end());
            EXPECT_TRUE(firstLine->text.startsWith(QString("%1. ").arg(number)))
                << firstLine->text.toStdString();
            const Picture choices = pictureOf(page, "Image2", q);
            if (number != 29) {
                QStringList letters;
                for (const auto& item : choices.items)
                    if (item.text.size() == 1) letters << item.text;
                EXPECT_EQ(letters, QStringList({"A", "B", "C"}));
            }
            const QChar right = QLatin1Char(kRightLetters[page - 1][q]);
            for (const QChar letter : {QChar('A'), QChar('B'), QChar('C')}) {
                if (letter == right) continue;
                h.type(p + ".Text1", letter);
                const int r = shownRemark(h, page);
                ASSERT_GE(r, 0) << "no remark for " << letter.toLatin1();
                const Picture remark = pictureOf(page, "Image3", r);
                ASSERT_FALSE(remark.items.empty());
                EXPECT_EQ(remark.items.front().text, "Falsch!") << letter.toLatin1();
                EXPECT_TRUE(remark.items.back().text.contains("noch einmal")) << letter.toLatin1();
                h.click(p + ".Command5");
            }
            h.type(p + ".Text1", right);
            const int r = shownRemark(h, page);
            ASSERT_GE(r, 0);
            const Picture remark = pictureOf(page, "Image3", r);
            ASSERT_FALSE(remark.items.empty());
            EXPECT_EQ(remark.items.front().text, "Richtig!");
            if (q < 4) h.click(p + ".Command1");
        }
    }
}

// Not a check: saves a picture of every question page with each question and its choices, every
// remark, and of the laws window, the final test's diagrams and the shell's windows (the folder in
// LP_SHOTS, /tmp/pelda-pages by default). Run with --gtest_also_run_disabled_tests
// --gtest_filter='*PageShots'.
TEST(PeldaContent, DISABLED_PageShots) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/pelda-pages");
    QDir().mkpath(folder);
    support::Harness h = support::pelda();
    h.start();
    auto save = [&](forms::Form& form, const QString& name) {
        QCoreApplication::processEvents();
        form.window()->grab().save(QString("%1/%2.png").arg(folder, name));
    };
    save(h.program().form("Start"), "Start");
    for (int p = 1; p <= 6; ++p) {
        const QString window = support::ohmPage(p);
        forms::Form& page = h.program().form(window);
        h.program().run([&] { page.show(); });
        int remarks = 0;
        while (page.find("Image3", remarks))
            ++remarks;
        for (int q = 0; q < 5; ++q) {
            h.program().run([&] {
                for (int i = 0; i < 5; ++i) {
                    page.ctl<forms::Image>("Image1", i).setVisible(i == q);
                    page.ctl<forms::Image>("Image2", i).setVisible(i == q);
                }
                for (int r = 0; r < remarks; ++r)
                    page.ctl<forms::Image>("Image3", r).setVisible(r == q);
                // The button explanation is on only until question 2 is answered.
                page.ctl<forms::Image>("Image4").setVisible(p == 1 && q < 2);
            });
            save(page, QString("%1_q%2").arg(window).arg(q + 1));
            support::saveExplainedShot(h, page,
                                       QString("%1/%2_q%3_explained").arg(folder, window).arg(q + 1));
        }
        for (int r = 5; r < remarks; ++r) {
            h.program().run([&] {
                for (int i = 0; i < remarks; ++i)
                    page.ctl<forms::Image>("Image3", i).setVisible(i == r);
                page.ctl<forms::Image>("Image4").setVisible(false);
            });
            save(page, QString("%1_r%2").arg(window).arg(r));
            support::saveExplainedShot(h, page, QString("%1/%2_r%3_explained").arg(folder, window).arg(r));
        }
        h.program().run([&] { page.unload(); });
    }
    forms::Form& test = h.program().form("Ohm7");
    h.program().run([&] { test.show(); });
    save(test, "Ohm7");
    // Task 2 open with its diagrams below it, then task 3 with its own, then task 4 with its table.
    for (int k = 0; k < 3; ++k) {
        h.program().run([&] {
            test.ctl<forms::PictureBox>("Picture1", 0).setVisible(k == 0);
            test.ctl<forms::PictureBox>("Picture1", 1).setVisible(k == 1);
            for (int t = 0; t < 5; ++t)
                test.ctl<forms::Frame>("Frame1", t).setVisible(t <= k + 1);
        });
        save(test, QString("Ohm7_task%1").arg(k + 2));
    }
    h.program().run([&] { test.unload(); });
    support::saveWindowShots(h, {"Ges", "ArbWei", "Autor", "Voraus", "Steuerzentrum", "Ohm50"}, folder);
}

} // namespace
