// The decisions of the question page, without windows.
#include "kinds/question_answer.h"

#include <gtest/gtest.h>

namespace {

using kinds::LetterKey;
using kinds::QuestionKey;

// An entry counts only if its whole text is one of A, B, C or their small forms. The result is the
// letter's index, 0 to 2, or an empty optional, which value_or(-1) turns into the -1 of the table.
TEST(QuestionLetter, OnlyTheWholeTextOfOneOfSixLettersIsALetter) {
    struct Case {
        const char* typed;
        int letter; // -1: none
    };
    // The rejected entries include a letter with a blank on either side, a bare line break and a
    // full-width a, so the text is neither trimmed nor normalised before it is compared.
    const Case cases[] = {{"A", 0},  {"a", 0},  {"B", 1},   {"b", 1},   {"C", 2},   {"c", 2},
                          {"", -1},  {"x", -1}, {"AB", -1}, {"a ", -1}, {" a", -1}, {"\r\n", -1},
                          {"D", -1}, {"1", -1}, {"Ä", -1},  {"ａ", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<int> letter = kinds::readLetter(QString::fromUtf8(c.typed));
        EXPECT_EQ(letter.value_or(-1), c.letter);
    }
    EXPECT_EQ(kinds::letterText(0), "A");
    EXPECT_EQ(kinds::letterText(2), "C");
}

TEST(QuestionLetter, EachLetterShowsItsRemarkAndOnlyWrongLettersTheSign) {
    // Two right letters with remarks of their own, one wrong.
    const QuestionKey key{6, {LetterKey{8, true}, LetterKey{5, true}, LetterKey{9, false}}};
    // The default options show the sign. Switching it off further down changes only the sign;
    // remark and rightness still come from the letter's own key.
    kinds::QuestionOptions withSign;
    const kinds::LetterOutcome a = kinds::letterOutcome(key, 0, withSign);
    const kinds::LetterOutcome b = kinds::letterOutcome(key, 1, withSign);
    const kinds::LetterOutcome c = kinds::letterOutcome(key, 2, withSign);
    EXPECT_EQ(a.remark, 8);
    EXPECT_TRUE(a.right);
    EXPECT_FALSE(a.wrongSign);
    EXPECT_EQ(b.remark, 5);
    EXPECT_TRUE(b.right);
    EXPECT_EQ(c.remark, 9);
    EXPECT_FALSE(c.right);
    EXPECT_TRUE(c.wrongSign);
    kinds::QuestionOptions noSign;
    noSign.wrongSign = false;
    EXPECT_FALSE(kinds::letterOutcome(key, 2, noSign).wrongSign);
}

QDateTime at(int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

// The start is a count of whole seconds, so the cases compare differences to b and the parity of
// the count.
TEST(QuestionReadingTime, TheQuestionStartIsRoundedToWholeSecondsHalfToEven) {
    const QDateTime base = at(2026, 3, 2, 10, 0, 0);
    const qint64 b = kinds::questionStart(base);
    EXPECT_EQ(kinds::questionStart(base.addMSecs(499)), b);
    EXPECT_EQ(kinds::questionStart(base.addMSecs(501)), b + 1);
    // Exactly half a second: to the even second.
    EXPECT_EQ(kinds::questionStart(base.addMSecs(500)) % 2, 0);
    EXPECT_EQ(kinds::questionStart(base.addMSecs(1500)) % 2, 0);
    // 1.5 s and 2.5 s both end at b + 2. Rounding half up would give 3 for the second, so the pair
    // pins the rounding to even.
    EXPECT_EQ(kinds::questionStart(base.addMSecs(1500)) - b, 2);
    EXPECT_EQ(kinds::questionStart(base.addMSecs(2500)) - b, 2);
}

// The limit is the rounded start plus `zeit`, and an answer exactly on it is in time. The answer's
// own fraction must not be rounded up: 5.9 s would become 6 and pass.
TEST(QuestionReadingTime, AnAnswerBeforeStartPlusZeitIsTooFastAlsoAcrossMidnight) {
    struct Case {
        const char* what;
        QDateTime shown, answered;
        int zeit;
        bool tooFast;
    };
    // The midnight cases need the date as well: from 23:59:58 to 00:00:07 are 9 s, while the clock
    // times alone would give a negative span.
    const Case cases[] = {
        {"5,9 s of 6", at(2026, 3, 2, 10, 0, 0), at(2026, 3, 2, 10, 0, 5, 900), 6, true},
        {"exactly 6 s", at(2026, 3, 2, 10, 0, 0), at(2026, 3, 2, 10, 0, 6), 6, false},
        {"2 s of 6", at(2026, 3, 2, 10, 0, 0), at(2026, 3, 2, 10, 0, 2), 6, true},
        {"11,9 s of 12", at(2026, 3, 2, 10, 0, 0), at(2026, 3, 2, 10, 0, 11, 900), 12, true},
        {"over midnight, 9 s of 6", at(2026, 3, 2, 23, 59, 58), at(2026, 3, 3, 0, 0, 7), 6, false},
        {"over midnight, 4 s of 6", at(2026, 3, 2, 23, 59, 58), at(2026, 3, 3, 0, 0, 2), 6, true},
        {"a day later", at(2026, 3, 2, 10, 0, 0), at(2026, 3, 3, 9, 0, 0), 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kinds::answeredTooFast(kinds::questionStart(c.shown), c.answered, c.zeit), c.tooFast);
    }
}

TEST(QuestionPoints, PointsTextIsABlankRightVonAnswers) {
    // The blank in front belongs to the text, and the numbers are not padded to a fixed width.
    EXPECT_EQ(kinds::pointsText(0, 0), " 0 von 0");
    EXPECT_EQ(kinds::pointsText(3, 5), " 3 von 5");
    EXPECT_EQ(kinds::pointsText(12, 130), " 12 von 130");
}

} // namespace
