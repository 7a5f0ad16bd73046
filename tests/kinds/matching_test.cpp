#include "fake_course.h"

#include "kinds/matching.h"

#include <gtest/gtest.h>

using support::Harness;
using support::startAt;

namespace {

void open(Harness& h) {
    startAt(h, 2);
    h.menu("Wolke_2.mnuZuord");
    ASSERT_EQ(h.activeForm(), "Zuord1");
}

// The blanks fill strictly in their order: a word that is not due shows the notice and stays;
// the right word moves into its blank and its tile goes.
TEST(Matching, BlanksFillInOrder) {
    Harness h = support::tulmo();
    open(h);
    EXPECT_EQ(h.caption("Zuord1"), "Wetter und Messgeräte");
    EXPECT_EQ(h.caption("Zuord1.Label1(1)"), "Thermometer");
    EXPECT_FALSE(h.visible("Zuord1.Label2"));
    h.click("Zuord1.Label1(0)"); // "Barometer" belongs to the second blank
    EXPECT_TRUE(h.visible("Zuord1.Label2"));
    EXPECT_EQ(h.caption("Zuord1.Label2"), "Das passt hier nicht!");
    EXPECT_EQ(h.text("Zuord1.Text1(0)"), "");
    EXPECT_TRUE(h.visible("Zuord1.Label1(0)"));

    h.click("Zuord1.Label1(1)");
    EXPECT_FALSE(h.visible("Zuord1.Label2"));
    EXPECT_EQ(h.text("Zuord1.Text1(0)"), "Thermometer");
    EXPECT_FALSE(h.visible("Zuord1.Label1(1)"));
    EXPECT_EQ(h.focus(), "Zuord1.Text1(1)");
    h.click("Zuord1.Label1(0)");
    EXPECT_EQ(h.text("Zuord1.Text1(1)"), "Barometer");
    h.click("Zuord1.Label1(2)");
    EXPECT_EQ(h.text("Zuord1.Text1(2)"), "Hygrometer");
    EXPECT_EQ(static_cast<kinds::Matching&>(h.program().form("Zuord1")).Luecke, 3);
    EXPECT_EQ(h.focus(), "Zuord1.Command4");
    EXPECT_FALSE(h.visible("Zuord1.Label3"));

    // "Neu beginnen" starts over with every tile back.
    h.click("Zuord1.Command1");
    EXPECT_EQ(h.activeForm(), "Zuord1");
    EXPECT_EQ(h.text("Zuord1.Text1(0)"), "");
    EXPECT_TRUE(h.visible("Zuord1.Label1(1)"));
    EXPECT_TRUE(h.visible("Zuord1.Label3"));
    h.click("Zuord1.Command4");
    EXPECT_EQ(h.activeForm(), "Wolke_2");
}

} // namespace
