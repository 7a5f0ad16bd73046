/*
 * Walks a finished test to the grading page, edits its five thresholds and reads back texts,
 * hints, focus and the stored scale. Each window test builds its own harness and gets there with
 * openGradingPage. An entry meets two checks, one when the field changes and one when its OK
 * button is pressed, and only the second moves a value into the scale. The last test calls the
 * text conversion directly.
 */
#include "amvic_harness.h"

#include "shell/grading_page.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using support::Harness;

namespace {

// Field i holds the threshold of grade 5 - i: field(0) belongs to Grenze5, field(1) to Grenze4,
// field(4) to Grenze1. Grade 6 has no field, being what remains below field(0).
QString field(int i) {
    return QString("ELehreZens.Text2(%1)").arg(i);
}
QString ok(int i) {
    return QString("ELehreZens.Command2(%1)").arg(i);
}

// The grading page over the second part of a finished test (10 of 10 right).
void openGradingPage(Harness& h) {
    h.start();
    h.click("Start.Command1");
    h.click("Steuerzentrum.Option1(5)");
    const char* answers[5] = {"231 Ohm", "122 W", "5130 mA", "3,44 Ohm", "32 kOhm"};
    for (int k = 0; k < 5; ++k) {
        h.type(QString("Dalo_34.Text1(%1)").arg(k), answers[k]);
        h.click("Dalo_34.Command6");
    }
    h.advance(2000);
    for (int option : {20, 27, 31, 32, 37})
        h.click(QString("Dalo_34A.Option1(%1)").arg(option));
    // The reply is set before the click because the click itself raises the question. Yes leads to
    // the grading page; No would grade at once.
    h.answer(forms::MsgResult::Yes);
    h.click("Dalo_34A.Command5");
    ASSERT_EQ(h.activeForm(), "ELehreZens");
}

// A learner's edit that replaces the whole text at once (pasting).
void paste(Harness& h, const QString& path, const QString& text) {
    // h.type adds to the text already there; here the change check gets the finished text, not the
    // characters on the way to it.
    static_cast<forms::TextBox&>(h.control(path)).learnerEdited(text);
}

TEST(GradingPage, OpensWithTheScaleInForce) {
    Harness h = support::amvic();
    openGradingPage(h);
    EXPECT_EQ(h.caption("ELehreZens"), "Elektrizitätslehre - Punktetabelle und Zensierung  ");
    const char* values[5] = {"20", "40", "60", "80", "96"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(h.text(field(i)), values[i]);
        EXPECT_FALSE(h.enabled(ok(i)));
        EXPECT_EQ(h.caption(QString("ELehreZens.Label2(%1)").arg(i)),
                  QString("Mindest-Prozentsatz für die Zensur %1:").arg(5 - i));
    }
    EXPECT_TRUE(h.caption("ELehreZens.Label1").startsWith("Der Zensierung des Tests auf Seite 34 liegt"));
    EXPECT_FALSE(h.visible("ELehreZens.Label3(0)"));
    EXPECT_FALSE(h.visible("ELehreZens.Label3(1)"));
    EXPECT_EQ(h.focus(), "ELehreZens.Command1");
    // Typing before "Zensurentabelle ändern" is checked but enables no "OK".
    h.type(field(0), "5");
    // The 5 lands behind the 20 in force. In the next field the x ends the text with a character
    // that is no digit, which empties all of it, the 40 included.
    EXPECT_EQ(h.text(field(0)), "205");
    EXPECT_FALSE(h.enabled(ok(0)));
    h.type(field(1), "x");
    EXPECT_EQ(h.text(field(1)), "");
    EXPECT_TRUE(h.visible("ELehreZens.Label3(0)"));
}

// The scale at the end of the explanation is a two-column list: every "Zensur" starts in one
// column, measured in the label's own font, to within half a blank.
TEST(GradingPage, TheScaleInTheExplanationStandsInTwoColumns) {
    Harness h = support::amvic();
    openGradingPage(h);
    auto& label = static_cast<forms::Label&>(h.control("ELehreZens.Label1"));
    const QFontMetricsF fm(forms::qtFont(label.font()), label.form().window());
    const QStringList lines = label.caption().split('\n');
    const QStringList scale =
        lines.mid(lines.indexOf("Zunächst wurde folgende Zensurenskala festgelegt:") + 1);
    // Without the heading, indexOf gives -1 and mid(0) keeps the whole caption, so this count also
    // guards the indexing below.
    ASSERT_EQ(scale.size(), 6);
    EXPECT_TRUE(scale[0].startsWith("bis unter 20%:"));
    EXPECT_TRUE(scale[5].startsWith("mindestens 96%:"));
    const qreal column = fm.horizontalAdvance(scale[1].left(scale[1].indexOf("Zensur")));
    for (const QString& line : scale) {
        const qreal x = fm.horizontalAdvance(line.left(line.indexOf("Zensur")));
        // Blanks have a fixed width, so padding with them can miss the column by up to half a
        // blank in a proportional font.
        EXPECT_NEAR(x, column, fm.horizontalAdvance(QLatin1Char(' ')) / 2) << line.toStdString();
    }
    EXPECT_TRUE(scale[0].endsWith("Zensur 6,"));
    EXPECT_TRUE(scale[5].endsWith("Zensur 1."));
}

TEST(GradingPage, ChangeTableEmptiesTheFieldsAndSwitchesEditingOn) {
    Harness h = support::amvic();
    openGradingPage(h);
    h.click("ELehreZens.Command4");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(h.text(field(i)), "");
    EXPECT_EQ(h.vars().Zaehler, 5);
    EXPECT_FALSE(h.visible("ELehreZens.Label3(0)"));
    EXPECT_FALSE(h.enabled("ELehreZens.Command4"));
    EXPECT_EQ(h.focus(), "ELehreZens.Text2(0)");
    // Closing now grades with the old scale.
    h.click("ELehreZens.Command1");
    // No OK was pressed, so the emptied fields leave the scale alone: 10 of 10 is 100 %, at least
    // 96, hence grade 1.
    EXPECT_EQ(h.vars().Grenze1, 96);
    EXPECT_EQ(h.caption("Dalo_34A.Label15"), "Zensur:   1");
}

struct FieldCase {
    const char* entered; // pasted at once into field 2
    bool pressOk;
    const char* textAfter;
    int grenze4After; // threshold of field 2
    bool nonsenseHint, blankHint, okEnabled;
};

class GradingFields : public testing::TestWithParam<FieldCase> {};

TEST_P(GradingFields, FollowTheChangeAndOkRules) {
    const FieldCase c = GetParam();
    Harness h = support::amvic();
    openGradingPage(h);
    h.click("ELehreZens.Command4");
    paste(h, field(1), c.entered);
    if (c.pressOk) h.click(ok(1));
    EXPECT_EQ(h.text(field(1)), c.textAfter);
    EXPECT_EQ(h.vars().Grenze4, c.grenze4After);
    EXPECT_EQ(h.visible("ELehreZens.Label3(0)"), c.nonsenseHint);
    EXPECT_EQ(h.visible("ELehreZens.Label3(1)"), c.blankHint);
    EXPECT_EQ(h.enabled(ok(1)), c.okEnabled);
    EXPECT_EQ(h.backColor(ok(1)), c.okEnabled ? 0x00E0E0E0u : forms::kButtonFace);
}

// "1a2" passes the change check by its final 2; OK then reads the whole text, refuses it, empties
// the field and keeps 40. "75%" loses its sign, while "62,5" stays as typed beside a stored 62.
// Rounding comes before the 16-bit range test: "32767,5" becomes 32768 and is refused, "-32768,5"
// becomes the even -32768 and fits.
INSTANTIATE_TEST_SUITE_P(
    GradingPage, GradingFields,
    testing::Values(FieldCase{"75", false, "75", 40, false, false, true},
                    FieldCase{"75%", true, "75", 75, false, false, false},
                    FieldCase{"7a", false, "", 40, true, false, false},
                    FieldCase{"7 5", false, "", 40, true, true, false},     // the blank hint covers the other
                    FieldCase{"1a2", false, "1a2", 40, false, false, true}, // only the last character counts
                    FieldCase{"1a2", true, "", 40, true, false, false},
                    FieldCase{"5%5", true, "", 40, true, false, false},
                    FieldCase{"70000", true, "", 40, true, false, false},
                    FieldCase{"%", true, "", 40, true, false, false},
                    FieldCase{"62,5", true, "62,5", 62, false, false, false}, // a half to the even neighbour
                    FieldCase{"63,5", true, "63,5", 64, false, false, false},
                    FieldCase{"-5", true, "-5", -5, false, false, false},
                    FieldCase{"32767", true, "32767", 32767, false, false, false},
                    FieldCase{"32767,5", true, "", 40, true, false, false},
                    FieldCase{"-32768,5", true, "-32768,5", -32768, false, false, false}));

// After OK the focus goes to the next field if that is empty, otherwise, or after the last field,
// to Command1.
TEST(GradingPage, OkMovesTheFocusByTheNextFieldOnly) {
    Harness h = support::amvic();
    openGradingPage(h);
    h.click("ELehreZens.Command4");
    h.type(field(1), "30");
    h.click(ok(1));
    EXPECT_EQ(h.focus(), "ELehreZens.Text2(2)");
    EXPECT_TRUE(h.enabled("ELehreZens.Command4"));
    h.type(field(2), "50");
    // Field 2 still shows its accepted 30, so the typed 5 makes 305.
    h.type(field(1), "5");
    h.click(ok(1));
    EXPECT_EQ(h.vars().Grenze4, 305);
    EXPECT_EQ(h.focus(), "ELehreZens.Command1"); // fields 4 and 5 are empty, but only field 3 counts
    h.type(field(4), "50");
    h.click(ok(4));
    EXPECT_EQ(h.focus(), "ELehreZens.Command1");
    EXPECT_EQ(h.vars().Grenze1, 50);
}

TEST(GradingPage, ActivationRefillsTheFieldsAndEnablesOkWhileEditing) {
    Harness h = support::amvic();
    openGradingPage(h);
    h.click("ELehreZens.Command4");
    h.type(field(0), "33");
    auto& part2 = h.program().form("Dalo_34A");
    auto& grading = h.program().form("ELehreZens");
    h.program().learnerActivated(&part2);
    h.program().learnerActivated(&grading);
    // The 33 was not confirmed with OK, so the values in force replace it. Opening the page fills
    // the fields alike but leaves OK disabled; here Command4 has already switched editing on.
    const char* values[5] = {"20", "40", "60", "80", "96"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(h.text(field(i)), values[i]);
        EXPECT_TRUE(h.enabled(ok(i)));
    }
    EXPECT_EQ(h.vars().Grenze5, 20);
}

// Halves go to the even neighbour on the negative side too: -2,5 gives -2. Text that is no number,
// or lies outside 16 signed bits, gives nullopt, which differs from a real 0.
TEST(GradingPage, PercentConversionFollowsTheGermanNumberFormat) {
    EXPECT_EQ(shell::percentFromText("75"), 75);
    EXPECT_EQ(shell::percentFromText("0,5"), 0);
    EXPECT_EQ(shell::percentFromText("1,5"), 2);
    EXPECT_EQ(shell::percentFromText("-2,5"), -2);
    EXPECT_EQ(shell::percentFromText("-32768"), -32768);
    EXPECT_EQ(shell::percentFromText("-32769"), std::nullopt);
    EXPECT_EQ(shell::percentFromText(""), std::nullopt);
    EXPECT_EQ(shell::percentFromText("abc"), std::nullopt);
}

} // namespace
