#include "courses/conduction/sorvi.h"
#include "forms/controls.h"
#include "support/content_checks.h"
#include "support/harness.h"
#include "support/page_shots.h"

#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QRectF>
#include <QSet>
#include <gtest/gtest.h>
#include <vector>

namespace {

using support::content::Course;
using support::content::Item;
using support::content::Picture;

constexpr double kPx = 15; // twips per pixel

Course sorviContent() {
    return Course{.pictures = ":/assets/conduction",
                  .sourceFolder = LP_SOURCE_DIR "/assets/conduction",
                  .taskPages = nullptr,
                  .buttonRowTop = 7200,
                  .textSizes = {9, 13, 14}};
}

Picture picture(const QString& window, const QString& name) {
    return support::content::readPicture(
        QString(LP_SOURCE_DIR "/assets/conduction/%1/%2.svg").arg(window, name));
}

QString page(int p) {
    return QString("Lei%1").arg(p);
}

std::vector<const Item*> lines(const Picture& pic) {
    std::vector<const Item*> out;
    for (const Item& item : pic.items)
        if (!item.figure) out.push_back(&item);
    return out;
}

bool hasFigure(const Picture& pic, const QString& file) {
    for (const Item& item : pic.items)
        if (item.figure && item.text == "figure " + file) return true;
    return false;
}

// What each remark picture of a page answers to: the remarks shown for an accepted letter, those
// shown for a wrong letter, and the index of the first of the two notices that are never shown.
struct RemarkKey {
    int page;
    QSet<int> right;
    QSet<int> wrong;
    int firstNotice;
};

// From the answer tables of the ten pages. Question 9 takes B ("ein Elektron") as right too, with
// remark 10 of page 2 in place of a wrong-answer remark.
const std::vector<RemarkKey>& remarkKeys() {
    static const std::vector<RemarkKey> keys = {
        {1, {2, 4, 5, 8, 11}, {0, 1, 3, 6, 7, 9, 10, 12, 13}, 14},
        {2, {2, 5, 7, 9, 10, 12}, {0, 1, 3, 4, 6, 8, 11, 13, 14}, 15},
        {3, {1, 4, 6, 11, 14}, {0, 2, 3, 5, 7, 8, 9, 10, 12, 13}, 15},
        {4, {2, 3, 8, 9, 13}, {0, 1, 4, 5, 6, 7, 10, 11, 12, 14}, 15},
        {5, {1, 2, 5, 6, 11, 14}, {0, 3, 4, 7, 8, 9, 10, 12, 13}, 15},
        {6, {0, 4, 7, 10, 12}, {1, 2, 3, 5, 6, 8, 9, 11}, 13},
        {7, {1, 2, 5}, {0, 3, 4}, 6},
        {8, {2, 3, 6, 7}, {0, 1, 4, 5, 8}, 9},
        {9, {0}, {1, 2, 3}, 4},
        {10, {1, 2}, {0, 3}, 4},
    };
    return keys;
}

// Right-if remarks: answers that count although another answer is better; they carry no heading.
const QSet<QString> kWithoutHeading = {"Lei5/Image3_1", "Lei10/Image3_2"};
// Wrong-answer remarks that end without the closing line.
const QSet<QString> kWithoutClosingLine = {"Lei2/Image3_13", "Lei2/Image3_14"};

TEST(SorviContent, FiguresAreMadeFromTheirSources) {
    const QStringList faults = support::content::figureFaults(sorviContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Every question, choice, remark and shell picture is made from its source as it stands and keeps
// its lines 8 px inside its box.
TEST(SorviContent, TextPicturesAreMadeFromTheirSourcesAndFit) {
    const QStringList faults = support::content::textPictureFaults(sorviContent());
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// Each question picture opens with its number, each choice picture holds the letters A, B and C.
TEST(SorviContent, QuestionsCarryTheirNumbersAndChoicesTheirLetters) {
    for (int p = 1; p <= 10; ++p)
        for (int k = 0; k < 5; ++k) {
            const QString where = QString("%1 question %2").arg(page(p)).arg(k);
            const Picture question = picture(page(p), QString("Image1_%1").arg(k));
            ASSERT_TRUE(question.valid) << where.toStdString();
            const auto qLines = lines(question);
            ASSERT_FALSE(qLines.empty()) << where.toStdString();
            EXPECT_TRUE(qLines.front()->text.startsWith(QString("%1. ").arg(5 * (p - 1) + k + 1)))
                << where.toStdString() << ": " << qLines.front()->text.toStdString();

            const Picture choices = picture(page(p), QString("Image2_%1").arg(k));
            ASSERT_TRUE(choices.valid) << where.toStdString();
            QStringList letters;
            for (const Item* line : lines(choices))
                if (line->text.size() == 1) letters << line->text;
            EXPECT_EQ(letters, QStringList({"A", "B", "C"})) << where.toStdString();
        }
}

// A remark shown for an accepted letter says "Richtig!", one for a wrong letter "Falsch!" and asks
// for another answer; the last two pictures of every page are the two notices.
TEST(SorviContent, RemarksMatchTheAnswerKey) {
    for (const RemarkKey& key : remarkKeys()) {
        for (int r = 0; r <= key.firstNotice + 1; ++r) {
            const QString name = QString("Image3_%1").arg(r);
            const QString where = page(key.page) + "/" + name;
            const Picture remark = picture(page(key.page), name);
            ASSERT_TRUE(remark.valid) << where.toStdString();
            const auto rLines = lines(remark);
            ASSERT_FALSE(rLines.empty()) << where.toStdString();
            const QString first = rLines.front()->text;
            const QString last = rLines.back()->text;
            if (key.right.contains(r)) {
                if (kWithoutHeading.contains(where))
                    EXPECT_TRUE(first != "Richtig!" && first != "Falsch!") << where.toStdString();
                else
                    EXPECT_EQ(first, "Richtig!") << where.toStdString();
                EXPECT_FALSE(last.startsWith("Antworte noch einmal.")) << where.toStdString();
            } else if (key.wrong.contains(r)) {
                if (where == "Lei1/Image3_1")
                    EXPECT_EQ(first, "Unvollständig und deshalb falsch!");
                else
                    EXPECT_EQ(first, "Falsch!") << where.toStdString();
                if (kWithoutClosingLine.contains(where))
                    EXPECT_FALSE(last.startsWith("Antworte noch einmal.")) << where.toStdString();
                else
                    EXPECT_TRUE(last.startsWith("Antworte noch einmal.")) << where.toStdString();
            } else if (r == key.firstNotice) {
                EXPECT_EQ(first, "Du hast vergessen, etwas einzugeben.") << where.toStdString();
            } else if (r == key.firstNotice + 1) {
                EXPECT_EQ(first, "Falsch!") << where.toStdString();
                EXPECT_EQ(last, "Du darfst nur mit A, B oder C (oder a, b oder c) antworten.")
                    << where.toStdString();
            }
        }
    }
}

// Question 9 counts both the ion (A) and the electron (B) as the particle that ionises; each
// remark tells that mostly the electrons do it, so that neither answer is learnt as the whole truth,
// and why: the field pulls on an electron no harder than on an ion, but the electron flies farther
// between two collisions and so takes up more energy.
TEST(SorviContent, BothRightRemarksOfQuestion9SayThatMostlyElectronsIonise) {
    struct Case {
        const char* name;
        QString body;
    };
    const Case cases[] = {
        {"Image3_9",
         "Ein schnelles Ion kann ein Gasmolekül ionisieren. Meistens lösen aber die Elektronen die "
         "Stoßionisation aus: Sie fliegen zwischen zwei Stößen weiter als Ionen und nehmen dabei im "
         "Feld mehr Energie auf."},
        {"Image3_10",
         "Auch das stimmt: In einer Gasentladung lösen vor allem die Elektronen die Stoßionisation "
         "aus: Sie fliegen zwischen zwei Stößen weiter als Ionen und nehmen dabei im Feld mehr "
         "Energie auf."},
    };
    for (const Case& c : cases) {
        const Picture remark = picture("Lei2", c.name);
        QStringList text;
        for (const Item* line : lines(remark))
            text << line->text;
        ASSERT_FALSE(text.isEmpty()) << c.name;
        EXPECT_EQ(text.takeFirst(), "Richtig!") << c.name;
        EXPECT_EQ(text.join(' '), c.body) << c.name;
    }
}

// On the first two pages a wrong-answer remark names the retry button in its closing line; from
// page 3 on it asks for another answer alone.
TEST(SorviContent, ClosingLinesNameTheRetryButtonOnTheFirstTwoPages) {
    struct Case {
        int page;
        int remark;
        bool namesButton;
    };
    const Case cases[] = {{1, 0, true},   {1, 13, true}, {2, 11, true}, {3, 0, false},
                          {5, 12, false}, {8, 5, false}, {10, 3, false}};
    for (const Case& c : cases) {
        const Picture remark = picture(page(c.page), QString("Image3_%1").arg(c.remark));
        const QString last = lines(remark).back()->text;
        EXPECT_EQ(last.contains("(„Aufgabe wiederholen“"), c.namesButton)
            << page(c.page).toStdString() << " remark " << c.remark << ": " << last.toStdString();
    }
}

// The three circuits the questions ask about are drawn on their question pictures, at the sizes
// of their places.
TEST(SorviContent, FiguresStandOnTheQuestionsThatAskAboutThem) {
    struct Case {
        const char* window;
        const char* name;
        const char* figure;
        QSizeF size; // px, 0 where the picture is as high as it needs
    };
    const Case cases[] = {{"Lei8", "Image1_0", "Lei8_diode", {9510 / kPx, 2820 / kPx}},
                          {"Lei8", "Image1_3", "Lei8_lampen", {9765 / kPx, 2220 / kPx}},
                          {"Lei9", "Image1_0", "Lei9_transistor", {9075 / kPx, 0}}};
    for (const Case& c : cases) {
        const Picture pic = picture(c.window, c.name);
        ASSERT_TRUE(pic.valid) << c.window << "/" << c.name;
        EXPECT_TRUE(hasFigure(pic, c.figure)) << c.window << "/" << c.name;
        EXPECT_DOUBLE_EQ(pic.size.width(), c.size.width()) << c.window << "/" << c.name;
        if (c.size.height() > 0) {
            EXPECT_DOUBLE_EQ(pic.size.height(), c.size.height()) << c.window << "/" << c.name;
        }
    }
    const Picture remark = picture("Lei8", "Image3_8");
    EXPECT_EQ(remark.size, QSizeF(9195 / kPx, 1950 / kPx));
}

// Page 1's questions and choices keep the heights of their places.
TEST(SorviContent, PageOnePicturesHaveTheHeightsOfTheirPlaces) {
    const int questionTwips[] = {780, 525, 510, 525, 765};
    const int choiceTwips[] = {1800, 1260, 1545, 1515, 1545};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(picture("Lei1", QString("Image1_%1").arg(k)).size, QSizeF(605, questionTwips[k] / kPx))
            << k;
        EXPECT_EQ(picture("Lei1", QString("Image2_%1").arg(k)).size, QSizeF(605, choiceTwips[k] / kPx)) << k;
    }
}

// Every line of a question, choice or remark stands on its backdrop with 8 px to spare (so nothing
// reaches the answer box or the button row), and the remarks that can show while page 1 explains
// its buttons stay left of that explanation.
TEST(SorviContent, TextStaysOnItsBackdrop) {
    const QRectF questionArea(1680 / kPx, 600 / kPx, 7335 / kPx, 2175 / kPx);
    const QRectF choiceArea(1680 / kPx, 2880 / kPx, 7335 / kPx, 1935 / kPx);
    const QRectF remarkArea(1680 / kPx, 5400 / kPx, 7335 / kPx, 1575 / kPx);
    const double explanationLeft = 7320 / kPx;
    const double margin = support::content::kMargin;
    auto check = [&](const QString& window, const QString& name, QPointF at, const QRectF& area,
                     double right) {
        const Picture pic = picture(window, name);
        ASSERT_TRUE(pic.valid) << (window + "/" + name).toStdString();
        const QRectF inner = area.adjusted(margin, margin, -margin, -margin);
        for (const Item* line : lines(pic)) {
            const QRectF box = line->box.translated(at);
            EXPECT_TRUE(inner.contains(box) && box.right() <= right + 0.01)
                << (window + "/" + name).toStdString() << ": " << line->text.toStdString();
        }
    };
    for (int p = 1; p <= 10; ++p) {
        for (int k = 0; k < 5; ++k) {
            const bool raised = p == 8 && k == 3;
            check(page(p), QString("Image1_%1").arg(k), raised ? QPointF(128, 40) : QPointF(136, 64),
                  questionArea, 1e9);
            check(page(p), QString("Image2_%1").arg(k), QPointF(136, 208), choiceArea, 1e9);
        }
        const RemarkKey& key = remarkKeys()[std::size_t(p - 1)];
        for (int r = 0; r < key.firstNotice; ++r) {
            const bool raised = p == 8 && r == 8;
            const bool besideExplanation = p == 1 && r <= 4;
            check(page(p), QString("Image3_%1").arg(r), raised ? QPointF(128, 352) : QPointF(128, 368),
                  remarkArea, besideExplanation ? explanationLeft - margin : 1e9);
        }
    }
}

// Not a check: saves a picture of each of the shell's windows with this program's pictures (the
// folder in LP_SHOTS, /tmp/sorvi-pages by default). Run with --gtest_also_run_disabled_tests
// --gtest_filter='SorviContent.*ShellShots'.
TEST(SorviContent, DISABLED_ShellShots) {
    const QString folder = qEnvironmentVariable("LP_SHOTS", "/tmp/sorvi-pages");
    QDir().mkpath(folder);
    support::Harness h(conduction::makeSorvi);
    h.start();
    support::saveWindowShots(h, {"Steuerzentrum", "Lei11", "Lei50", "ArbWei", "Autor", "Voraus", "Start"},
                             folder);
}

} // namespace
