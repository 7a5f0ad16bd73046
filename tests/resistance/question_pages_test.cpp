#include "nurbo_harness.h"

#include <gtest/gtest.h>

using support::Harness;
using support::openWid;
using support::openWid1;
using support::wid;

namespace {

// Questions are answered after their reading time unless a test says otherwise.
void waitAndType(Harness& h, int page, const QString& text) {
    h.advance(13000);
    h.type(wid(page) + ".Text1", text);
}

TEST(NurboQuestionPage, RightLetterInLowerCaseIsShownInCapitalsCountedOnceAndUnlocksNext) {
    Harness h = support::nurbo();
    openWid1(h);
    ASSERT_EQ(h.activeForm(), "Wid1");
    EXPECT_EQ(h.caption("Wid1.Label9"), " 0 von 0");
    EXPECT_EQ(h.focus(), "Wid1.Text1");
    waitAndType(h, 1, "c");
    EXPECT_EQ(h.text("Wid1.Text1"), "C");
    EXPECT_TRUE(h.visible("Wid1.Image3(2)"));
    EXPECT_FALSE(h.visible("Wid1.Image3(20)"));
    EXPECT_EQ(h.caption("Wid1.Label9"), " 1 von 1");
    EXPECT_EQ(h.vars().SeitenAnz, 1);
    EXPECT_TRUE(h.enabled("Wid1.Command1"));
    EXPECT_EQ(h.backColor("Wid1.Command1"), 0x00E0E0E0u);
    EXPECT_FALSE(h.enabled("Wid1.Command5"));
    EXPECT_EQ(h.focus(), "Wid1.Command1");
}

TEST(NurboQuestionPage, WrongLetterShowsItsRemarkAndTheSignAndTheRetryStartsOver) {
    Harness h = support::nurbo();
    openWid1(h);
    waitAndType(h, 1, "A");
    EXPECT_TRUE(h.visible("Wid1.Image3(0)"));
    EXPECT_TRUE(h.visible("Wid1.Image3(20)"));
    EXPECT_EQ(h.caption("Wid1.Label9"), " 0 von 1");
    EXPECT_TRUE(h.enabled("Wid1.Command5"));
    EXPECT_EQ(h.backColor("Wid1.Command5"), 0x00E0E0E0u);
    EXPECT_FALSE(h.enabled("Wid1.Command1"));
    EXPECT_EQ(h.focus(), "Wid1.Command5");
    h.click("Wid1.Command5");
    EXPECT_FALSE(h.visible("Wid1.Image3(0)"));
    EXPECT_FALSE(h.visible("Wid1.Image3(20)"));
    EXPECT_FALSE(h.visible("Wid1.Image3(10)"));
    EXPECT_EQ(h.text("Wid1.Text1"), "");
    EXPECT_EQ(h.focus(), "Wid1.Text1");
    EXPECT_FALSE(h.enabled("Wid1.Command5"));
    EXPECT_EQ(h.backColor("Wid1.Command5"), 0x8000000Fu);
    h.type("Wid1.Text1", "C");
    EXPECT_EQ(h.caption("Wid1.Label9"), " 1 von 2");
}

} // namespace
