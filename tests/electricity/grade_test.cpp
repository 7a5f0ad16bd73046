// The grade as the learner gets it: a whole test answered with so many right answers in part 1 and
// so many wrong tries in part 2 that the share of right answers sits exactly on a threshold of
// the grade scale or just below it, then graded with the grade button.
#include "exam_walk.h"

#include <gtest/gtest.h>

using forms::MsgResult;
using support::Harness;
using namespace exam_walk;

namespace {

struct GradeWalk {
    const char* name;
    int rightInPartOne;  // the first ones right, the others wrong
    int wrongInPartTwo;  // wrong tries before the right options, task by task
    const char* scale;   // the five thresholds typed on the grading page; none: the default scale
    const char* grade;   // as the test page shows it
    const char* counted; // line 3 of the grade file
};

void PrintTo(const GradeWalk& c, std::ostream* os) {
    *os << c.name;
}

class GradeThroughTheWindows : public testing::TestWithParam<GradeWalk> {};

TEST_P(GradeThroughTheWindows, SharesOnAndJustBelowEachThreshold) {
    const GradeWalk& c = GetParam();
    Harness h = support::amvic();
    kWalk.openTest(h);
    for (int k = 0; k < 5; ++k)
        kWalk.answer(h, k, k < c.rightInPartOne ? kRightAnswers[k] : "x");
    h.advance(2000);
    ASSERT_EQ(h.activeForm(), "Dalo_34A");
    const int wrong[5][3] = {{21, 22, 23}, {24, 25, 26}, {28, 29, 30}, {33, 34, 35}, {36, 38, 39}};
    const int right[5] = {20, 27, 31, 32, 37};
    int tries = c.wrongInPartTwo;
    for (int t = 0; t < 5; ++t) {
        for (int j = 0; j < 3 && tries > 0; ++j, --tries)
            kWalk.pick(h, wrong[t][j]);
        kWalk.pick(h, right[t]);
    }
    ASSERT_TRUE(h.enabled("Dalo_34A.Command5"));

    if (c.scale) {
        h.answer(MsgResult::Yes);
        h.click("Dalo_34A.Command5");
        ASSERT_EQ(h.activeForm(), "ELehreZens");
        h.click("ELehreZens.Command4");
        const QStringList values = QString(c.scale).split(' ');
        for (int i = 0; i < 5; ++i) {
            h.type(QString("ELehreZens.Text2(%1)").arg(i), values[i]);
            h.click(QString("ELehreZens.Command2(%1)").arg(i));
        }
        h.click("ELehreZens.Command1");
    } else {
        h.answer(MsgResult::No);
        h.click("Dalo_34A.Command5");
    }
    EXPECT_EQ(h.caption("Dalo_34A.Label15"), c.grade);
    EXPECT_TRUE(h.shown("Dalo_34A.Label15"));
    EXPECT_EQ(h.fileBytes("ZensurELehre.txt"), forms::toCp1252("Programm Elektrizitätslehre:") +
                                                   QByteArray(14, ' ') + c.grade + "\r\n\r\n" + c.counted +
                                                   "\r\n05.03.2026 14:07:11\r\n");
}

// Right answers are 5 plus those of part 1, answers given 10 plus the wrong tries: with at most
// three wrong tries a task, the shares run from 5 of 25 (20 %) to 10 of 10. A share of exactly
// 96 % or just under 20 % lies outside that range; the grading page moves those thresholds to
// where a test can reach them.
INSTANTIATE_TEST_SUITE_P(
    FinalTest, GradeThroughTheWindows,
    testing::Values(
        GradeWalk{"allRight", 5, 0, nullptr, "Zensur:   1", " 10  von  10 "},
        GradeWalk{"ninetyPercent", 4, 0, nullptr, "Zensur:   2", " 9  von  10 "},
        GradeWalk{"exactlyEighty", 3, 0, nullptr, "Zensur:   2", " 8  von  10 "},
        GradeWalk{"justBelowEighty", 5, 3, nullptr, "Zensur:   3", " 10  von  13 "},
        GradeWalk{"exactlySixty", 1, 0, nullptr, "Zensur:   3", " 6  von  10 "},
        GradeWalk{"justBelowSixty", 5, 7, nullptr, "Zensur:   4", " 10  von  17 "},
        GradeWalk{"exactlyForty", 5, 15, nullptr, "Zensur:   4", " 10  von  25 "},
        GradeWalk{"justBelowForty", 4, 13, nullptr, "Zensur:   5", " 9  von  23 "},
        GradeWalk{"exactlyTwenty", 0, 15, nullptr, "Zensur:   5", " 5  von  25 "},
        GradeWalk{"exactlyOnAMovedBestThreshold", 4, 0, "20 40 60 80 90", "Zensur:   1", " 9  von  10 "},
        GradeWalk{"justBelowAMovedBestThreshold", 4, 0, "20 40 60 80 91", "Zensur:   2", " 9  von  10 "},
        GradeWalk{"justBelowAMovedLowestThreshold", 0, 15, "21 40 60 80 96", "Zensur:   6", " 5  von  25 "}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
