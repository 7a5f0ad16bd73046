#include "kinds/course.h"
#include "kinds/fill_in_page.h"
#include "kinds/word_placing.h"
#include "support/harness.h"

#include <gtest/gtest.h>

using support::Harness;

namespace {

// A made-up course on the weather without a control centre: two fill-in pages of four blanks,
// `Luft1` and `Luft2`, before the closing page. On `Luft2` "kalt" fills blank 1 and then blank 3,
// and a wrong word while blank 2 is due shows a notice of its own.
kinds::MatchingWord tile(int i, const char* caption, int blank, int elseBlank = -1) {
    return {.tile = i, .caption = caption, .top = 300 + 480 * i, .blank = blank, .elseBlank = elseBlank};
}

std::vector<forms::Rect> blanks() {
    return {{2400, 480, 1500, 300}, {4200, 480, 1500, 300}, {2400, 1200, 1500, 300}, {4200, 1200, 1500, 300}};
}

const kinds::FillInPageSet& pages() {
    static const kinds::FillInPageSet set{
        .windowPrefix = "Luft",
        .lastNext = "Luft50",
        .captionBlanks = 10,
        .textPicture = {2280, 240, 9360, 4920},
        .tileLeft = 240,
        .tileWidth = 1815,
        .tileHeight = 360,
        .notice = {2280, 5520, 5040, 1215},
        .instruction = {2280, 5520, 5040, 1215},
        .explanation = {7440, 5520, 4200, 1800},
        .buttonHint = {7440, 6660, 4200, 540},
        .rows =
            {{.page = 1,
              .blanks = blanks(),
              .words = {tile(0, "Regen", 2), tile(1, "Wolke", 0), tile(2, "Wind", 3), tile(3, "Nebel", 1)},
              .firstPage = true},
             {.page = 2,
              .blanks = blanks(),
              .words = {tile(0, "kalt", 1, 3), tile(1, "Sonne", 0), tile(2, "kalt", 1, 3), tile(3, "Eis", 2)},
              .notices = {{2, "Label4", "Hier gehört das Eis hin.", {"Arial", 11.25, true}}}}},
    };
    return set;
}

shell::ProgramParams makeParams() {
    shell::ProgramParams p{};
    p.program = "Tulmo";
    p.assetFolder = "tulmo";
    p.title = "Wetter";
    p.subtitle = "Ein kleines Lernprogramm über das Wetter";
    p.variant = shell::StartVariant::Page;
    p.startFileName = "StartTulmo.txt";
    p.firstPage = "Luft1";
    p.closingPage = "Luft50";
    p.backTarget = "Luft2";
    p.resume = {{"1", "Luft1"}, {"2", "Luft2"}};
    p.pictureWindows = {
        {"ArbWei", "Arbeitsweise", nullptr, 10, {600, 480, 9000, 6000}},
        {"Autor", "Autor und Version", nullptr, 10, {600, 480, 7000, 4000}},
        {"Voraus", "Voraussetzungen und Besonderheiten", nullptr, 10, {600, 480, 9000, 6000}}};
    return p;
}

std::unique_ptr<shell::CourseProgram> makeTulmo(const QString& folder, forms::Services services) {
    static const shell::ProgramParams params = makeParams();
    static const kinds::CourseChrome chrome{};
    auto program = std::make_unique<shell::CourseProgram>(params, folder, std::move(services));
    shell::registerShellForms(*program);
    kinds::registerCourse(*program, {.chrome = &chrome, .fillInPages = &pages()});
    return program;
}

int luecke(Harness& h, const QString& page) {
    return static_cast<kinds::FillInPage&>(*h.program().existingForm(page)).Luecke;
}

// The blank a word fills and where a blank click leads the cursor, without a window.
TEST(WordPlacing, TargetBlankAndCursorAfterABlankClick) {
    const kinds::MatchingWord once = tile(0, "Wolke", 2);
    const kinds::MatchingWord twice = tile(1, "kalt", 1, 3);
    const std::vector<bool> none(4, false);
    const std::vector<bool> first{true, true, false, false};
    EXPECT_EQ(kinds::targetBlank(once, none), 2);
    EXPECT_EQ(kinds::targetBlank(once, first), 2);
    EXPECT_EQ(kinds::targetBlank(twice, none), 1);
    EXPECT_EQ(kinds::targetBlank(twice, first), 3);

    struct Case {
        int clicked;
        std::vector<bool> placed;
        int cursor;
    };
    const Case cases[] = {
        {3, {true, false, false, false}, 1},  // empty: back to the lowest empty blank
        {1, {true, false, false, false}, -1}, // the blank due itself: the cursor stays
        {0, {true, true, false, false}, 2},   // filled: on after the filled ones
        {0, {false, false, false, false}, -1},
        {3, {true, true, true, true}, -1}, // the last blank filled: it keeps the cursor
        {1, {true, true, true, true}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kinds::cursorAfterBlankClick(c.clicked, c.placed, 3), c.cursor) << c.clicked;

    kinds::PlacingRules rules{.words = nullptr,
                              .groups = nullptr,
                              .blanks = 4,
                              .lastBlank = 3,
                              .notices = {{2, "Label4"}},
                              .enableAtEnd = {},
                              .focusAtEnd = nullptr};
    EXPECT_STREQ(kinds::noticeFor(rules, 2), "Label4");
    EXPECT_STREQ(kinds::noticeFor(rules, 1), "Label2");
}

// The kind on its own course: "Weiter" opens the first page, words fill in order, the end opens
// the way on, the first page's "<<" leads back to the start screen with 50 stored.
TEST(FillInPage, WordsFillInOrderAndTheEndOpensTheWayOn) {
    Harness h(makeTulmo);
    h.start();
    h.click("Start.Command1");
    ASSERT_EQ(h.activeForm(), "Luft1");
    EXPECT_EQ(h.caption("Luft1"), "Wetter" + QString(10, ' ') + "Seite 1");
    EXPECT_EQ(h.focus(), "Luft1.Text1(0)");
    h.click("Luft1.Label1(0)"); // "Regen" belongs to blank 2
    EXPECT_TRUE(h.visible("Luft1.Label2"));
    EXPECT_EQ(h.text("Luft1.Text1(2)"), "");
    h.click("Luft1.Label1(1)");
    EXPECT_FALSE(h.visible("Luft1.Label2"));
    EXPECT_EQ(h.text("Luft1.Text1(0)"), "Wolke");
    EXPECT_FALSE(h.visible("Luft1.Label1(1)"));
    EXPECT_EQ(h.focus(), "Luft1.Text1(1)");
    h.click("Luft1.Label1(3)");
    h.click("Luft1.Label1(0)");
    EXPECT_FALSE(h.enabled("Luft1.Command1"));
    h.click("Luft1.Label1(2)");
    EXPECT_EQ(h.text("Luft1.Text1(3)"), "Wind");
    EXPECT_EQ(luecke(h, "Luft1"), 4);
    EXPECT_TRUE(h.enabled("Luft1.Command1"));
    EXPECT_TRUE(h.enabled("Luft1.Command5"));
    EXPECT_EQ(h.focus(), "Luft1.Command1");
    EXPECT_FALSE(h.visible("Luft1.Label3"));

    // A key changes no blank, placed or not.
    h.key("Luft1.Text1(1)", Qt::Key_Backspace);
    EXPECT_EQ(h.text("Luft1.Text1(1)"), "Nebel");

    h.click("Luft1.Command2");
    EXPECT_EQ(h.activeForm(), "Start");
    EXPECT_EQ(h.fileBytes("StartTulmo.txt"), QByteArray("\"50\"\r\n"));
}

// A word that belongs to two blanks fills the first one still empty; its own notice shows while
// its blank is due.
TEST(FillInPage, PairedWordsAndANoticeOfTheirOwn) {
    Harness h(makeTulmo);
    h.writeFile("StartTulmo.txt", "\"2\"\r\n");
    h.start();
    ASSERT_EQ(h.activeForm(), "Luft2");
    EXPECT_FALSE(h.visible("Luft2.Picture1"));
    h.click("Luft2.Label1(1)");
    h.click("Luft2.Label1(2)");
    EXPECT_EQ(h.text("Luft2.Text1(1)"), "kalt");
    h.click("Luft2.Label1(0)"); // the other "kalt" now belongs to blank 3
    EXPECT_TRUE(h.visible("Luft2.Label4"));
    EXPECT_FALSE(h.visible("Luft2.Label2"));
    h.click("Luft2.Label1(3)");
    EXPECT_FALSE(h.visible("Luft2.Label4"));
    h.click("Luft2.Label1(0)");
    EXPECT_EQ(h.text("Luft2.Text1(3)"), "kalt");
    EXPECT_TRUE(h.enabled("Luft2.Command1"));
    // The way back from a later page leads to the page before.
    h.click("Luft2.Command2");
    EXPECT_EQ(h.activeForm(), "Luft1");
}

} // namespace
