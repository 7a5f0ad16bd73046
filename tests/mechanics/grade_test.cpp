// Durel's `Zensieren`: the grade by the five minimum percentages, shown on part 2 of the test and
// written to "ZensurMech.txt".
#include "exam_walk.h"

#include <QDateTime>
#include <gtest/gtest.h>

using support::Harness;
using namespace mech_exam;

namespace {

struct GradeCase {
    const char* name;
    int right, given;
    std::int16_t thresholds[5]; // Grenze5 .. Grenze1
    const char* grade;
};

void PrintTo(const GradeCase& c, std::ostream* os) {
    *os << c.name;
}

class DurelGrade : public testing::TestWithParam<GradeCase> {};

// With part 2 on screen after a whole test, the counters and the scale set as the case says.
TEST_P(DurelGrade, ByTheThresholdsAsTheyStand) {
    const GradeCase& c = GetParam();
    Harness h = support::durel();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    kWalk.finishPartTwo(h);
    auto& v = h.vars();
    v.PktRichtig = std::int16_t(c.right);
    v.PktGesamt = std::int16_t(c.given);
    v.Grenze5 = c.thresholds[0];
    v.Grenze4 = c.thresholds[1];
    v.Grenze3 = c.thresholds[2];
    v.Grenze2 = c.thresholds[3];
    v.Grenze1 = c.thresholds[4];
    h.clock().set(QDateTime(QDate(2026, 5, 11), QTime(10, 0, 0)));
    h.program().Zensieren();
    EXPECT_EQ(h.caption("Mech34A.Label15"), c.grade);
    EXPECT_TRUE(h.shown("Mech34A.Label15"));
    EXPECT_EQ(h.focus(), "Mech34A.Command1");
    const QByteArray file = h.fileBytes("ZensurMech.txt");
    EXPECT_EQ(file.left(file.indexOf("\r\n")),
              QByteArray("Programm Mechanik:") + QByteArray(10, ' ') + c.grade);
}

// On each threshold and just below it, the default scale and one whose thresholds are out of order.
INSTANTIATE_TEST_SUITE_P(
    Zensieren, DurelGrade,
    testing::Values(GradeCase{"all", 10, 10, {20, 40, 60, 80, 96}, "Zensur:   1"},
                    GradeCase{"onOne", 24, 25, {20, 40, 60, 80, 96}, "Zensur:   1"},
                    GradeCase{"belowOne", 95, 100, {20, 40, 60, 80, 96}, "Zensur:   2"},
                    GradeCase{"onTwo", 8, 10, {20, 40, 60, 80, 96}, "Zensur:   2"},
                    GradeCase{"belowTwo", 19, 25, {20, 40, 60, 80, 96}, "Zensur:   3"},
                    GradeCase{"onThree", 3, 5, {20, 40, 60, 80, 96}, "Zensur:   3"},
                    GradeCase{"belowThree", 59, 100, {20, 40, 60, 80, 96}, "Zensur:   4"},
                    GradeCase{"onFour", 4, 10, {20, 40, 60, 80, 96}, "Zensur:   4"},
                    GradeCase{"belowFour", 39, 100, {20, 40, 60, 80, 96}, "Zensur:   5"},
                    GradeCase{"onFive", 1, 5, {20, 40, 60, 80, 96}, "Zensur:   5"},
                    GradeCase{"belowFive", 19, 100, {20, 40, 60, 80, 96}, "Zensur:   6"},
                    GradeCase{"none", 0, 10, {20, 40, 60, 80, 96}, "Zensur:   6"},
                    // Grenze4 below Grenze5: 40 % fails the grade 5 but passes the later test of 4.
                    GradeCase{"outOfOrder", 4, 10, {50, 30, 60, 80, 96}, "Zensur:   4"},
                    // Grenze1 below Grenze2: the last test that holds, the best grade, stands.
                    GradeCase{"bestBelowSecond", 7, 10, {20, 40, 60, 90, 70}, "Zensur:   1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Zensieren, GradeFileByteForByte) {
    Harness h = support::durel();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    kWalk.finishPartTwo(h);
    h.vars().PktRichtig = 7;
    h.vars().PktGesamt = 10;
    h.clock().set(QDateTime(QDate(2026, 5, 11), QTime(14, 3, 7)));
    h.program().Zensieren();
    const QByteArray first = QByteArray("Programm Mechanik:") + QByteArray(10, ' ') + "Zensur:   3";
    EXPECT_EQ(first.size(), 39);
    EXPECT_EQ(h.fileBytes("ZensurMech.txt"), first + "\r\n\r\n 7  von  10 \r\n11.05.2026 14:03:07\r\n");
}

TEST(Zensieren, NoAnswersGiveNoGradeAndLeaveTheFile) {
    Harness h = support::durel();
    kWalk.openTest(h);
    kWalk.passPartOne(h);
    h.writeFile("ZensurMech.txt", "alt\r\n");
    h.vars().PktGesamt = 0;
    h.program().Zensieren();
    EXPECT_FALSE(h.visible("Mech34A.Label15"));
    EXPECT_EQ(h.caption("Mech34A.Label15"), "");
    EXPECT_EQ(h.fileBytes("ZensurMech.txt"), "alt\r\n");
}

// Without part 2 on screen only the file is written; no hidden test page is made for the grade.
TEST(Zensieren, WithoutTheTestPageOnlyTheFileIsWritten) {
    Harness h = support::durel();
    kWalk.openTest(h);
    ASSERT_FALSE(h.isLoaded("Mech34A"));
    h.vars().PktRichtig = 5;
    h.vars().PktGesamt = 5;
    h.program().Zensieren();
    EXPECT_FALSE(h.isLoaded("Mech34A"));
    EXPECT_TRUE(h.fileBytes("ZensurMech.txt").startsWith("Programm Mechanik:          Zensur:   1\r\n"));
}

} // namespace
