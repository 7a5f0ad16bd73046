/*
 * Describes the ten question pages of the conduction course, five questions each, as data for the
 * shared question page code. rows lists the pages in order, with the letters, the remark each
 * letter leads to, and the places of the pictures. makePages adds what the pages have in common,
 * such as window names, options and the page list, and then gives each page its marker by its
 * position in the list. That step relies on rows returning page 1 first and no more than ten
 * pages. questionPages builds the set once and returns it by reference.
 */
#include "pages.h"

namespace conduction {

namespace {

using forms::Rect;
using kinds::LetterKey;
using kinds::QuestionKey;

using namespace kinds::question_rows;

// Question and choice pictures of the pages after the first, each as high as its text.
std::array<Rect, 5> questionColumn() {
    // All five pictures share the left edge 2040 and the top 960; only the heights are given per
    // question.
    return column(2040, 960, {780, 780, 780, 780, 780});
}
std::array<Rect, 5> choiceColumn() {
    return column(2040, 3120, {1545, 1545, 1545, 1545, 1545});
}

// Fills in what pages 2 to 10 have in common, so a call names only questions and remarks. Each
// remark number used by a right letter must also stand in rightRemarks, and each one used by a
// wrong letter in wrongRemarks; neither list is derived from the letters. A page that differs,
// such as page 8 or 10, changes the returned row before it is added.
kinds::QuestionPageRow page(int n, std::array<QuestionKey, 5> questions, int lastRemark,
                            std::vector<int> rightRemarks, std::vector<int> wrongRemarks) {
    return {.page = n,
            .questions = std::move(questions),
            .image1 = questionColumn(),
            .image2 = choiceColumn(),
            .lastRemark = lastRemark,
            .rightRemarks = std::move(rightRemarks),
            .wrongRemarks = std::move(wrongRemarks),
            .remarkPlace = {1920, 5520, 9075, 1455},
            .prevTop = 7200,
            .remarkTitleTop = 5760};
}

std::vector<kinds::QuestionPageRow> rows() {
    std::vector<kinds::QuestionPageRow> r;

    // The right letter of question 2 also takes the button explanation away.
    const LetterKey q2b{4, true, true};
    // Page 1 is written out in full because its pictures have heights of their own, its remark
    // title stands at 5640 instead of 5760, and it alone is marked as the first page. Its right
    // letters use remarks 2, 4, 5, 8 and 11, the same numbers as in rightRemarks.
    kinds::QuestionPageRow lei1{
        .page = 1,
        .questions = {q(9, wrong(0), wrong(1), right(2)), q(5, wrong(3), q2b, wrong(3)),
                      q(5, right(5), wrong(6), wrong(7)), q(5, right(8), wrong(9), wrong(10)),
                      q(5, right(11), wrong(12), wrong(13))},
        .image1 = column(2040, 960, {780, 525, 510, 525, 765}),
        .image2 = column(2040, 3120, {1800, 1260, 1545, 1515, 1545}),
        .lastRemark = 15,
        .rightRemarks = {2, 4, 5, 8, 11},
        .wrongRemarks = {0, 1, 3, 6, 7, 9, 10, 12, 13},
        .remarkPlace = {1920, 5520, 9075, 1455},
        .firstPage = true,
        .prevTop = 7200,
        .remarkTitleTop = 5640,
    };
    r.push_back(lei1);

    // Question 9: an electron that the field has accelerated ionises gas molecules as well as an
    // ion does, so B counts too, with a remark of its own.
    r.push_back(page(2,
                     {q(7, wrong(0), wrong(1), right(2)), q(7, wrong(3), wrong(4), right(5)),
                      q(9, wrong(6), right(7), wrong(8)), q(5, right(9), right(10), wrong(11)),
                      q(7, right(12), wrong(13), wrong(14))},
                     16, {2, 5, 7, 9, 10, 12}, {0, 1, 3, 4, 6, 8, 11, 13, 14}));
    // The wrong remarks include 15 and 16, although no letter on this page leads to them; page 4
    // has the same two extra entries.
    r.push_back(page(3,
                     {q(7, wrong(0), right(1), wrong(2)), q(5, wrong(3), right(4), wrong(5)),
                      q(5, right(6), wrong(7), wrong(8)), q(5, wrong(9), wrong(10), right(11)),
                      q(7, wrong(12), wrong(13), right(14))},
                     16, {1, 4, 6, 11, 14}, {0, 2, 3, 5, 7, 8, 9, 10, 12, 13, 15, 16}));
    r.push_back(page(4,
                     {q(5, wrong(0), wrong(1), right(2)), q(7, right(3), wrong(4), wrong(5)),
                      q(7, wrong(6), wrong(7), right(8)), q(7, right(9), wrong(10), wrong(11)),
                      q(7, wrong(12), right(13), wrong(14))},
                     16, {2, 3, 8, 9, 13}, {0, 1, 4, 5, 6, 7, 10, 11, 12, 14, 15, 16}));
    r.push_back(page(5,
                     {q(9, wrong(0), right(1), right(2)), q(7, wrong(3), wrong(4), right(5)),
                      q(7, right(6), wrong(7), wrong(8)), q(5, wrong(9), wrong(10), right(11)),
                      q(5, wrong(12), wrong(13), right(14))},
                     16, {1, 2, 5, 6, 11, 14}, {0, 3, 4, 7, 8, 9, 10, 12, 13}));
    r.push_back(page(6,
                     {q(7, right(0), wrong(1), wrong(2)), q(7, wrong(3), right(4), wrong(5)),
                      q(5, wrong(6), right(7), wrong(8)), q(9, wrong(9), wrong(9), right(10)),
                      q(7, wrong(11), wrong(11), right(12))},
                     14, {0, 4, 7, 10, 12}, {1, 2, 3, 5, 6, 8, 9, 11}));
    // Questions may share remarks: the first three here all use 1 for the right letter and 0 for
    // the wrong ones. Changing one of these texts therefore changes it for all three questions.
    r.push_back(page(7,
                     {q(9, wrong(0), wrong(0), right(1)), q(7, right(1), wrong(0), wrong(0)),
                      q(5, wrong(0), right(1), wrong(0)), q(5, right(2), wrong(3), wrong(3)),
                      q(5, wrong(4), right(5), wrong(4))},
                     7, {1, 2, 5}, {0, 3, 4}));

    kinds::QuestionPageRow lei8 =
        page(8,
             {q(7, wrong(0), wrong(1), right(2)), q(9, right(3), wrong(4), wrong(4)),
              q(9, wrong(5), right(6), right(7)), q(7, wrong(8), right(3), wrong(8)),
              q(7, wrong(4), right(3), wrong(4))},
             10, {2, 3, 6, 7}, {0, 1, 4, 5, 8});
    // The circuit of question 36 and the lamps of question 39 need room.
    lei8.image1[0] = {2040, 960, 9510, 2820};
    // Pictures are counted from 0 within the page, so index 3 on page 8 is question 5 * 7 + 3 + 1
    // = 39. Only these two entries replace the standard column; the other three keep it.
    lei8.image1[3] = {1920, 600, 9765, 2220};
    lei8.remarkPlaces = {{8, {1920, 5280, 9195, 1950}}};
    r.push_back(lei8);

    // All five questions lead to remark 0 for the right letter, so rightRemarks needs just that
    // one number.
    r.push_back(page(9,
                     {q(5, right(0), wrong(1), wrong(1)), q(7, wrong(1), wrong(1), right(0)),
                      q(7, wrong(1), right(0), wrong(1)), q(9, wrong(1), right(0), wrong(1)),
                      q(7, wrong(2), wrong(3), right(0))},
                     5, {0}, {1, 2, 3, 4, 5}));
    kinds::QuestionPageRow lei10 =
        page(10,
             {q(7, wrong(0), right(1), right(2)), q(5, wrong(3), right(1), wrong(3)),
              q(7, right(1), wrong(3), wrong(3)), q(7, right(1), wrong(3), wrong(3)),
              q(7, wrong(3), wrong(3), right(1))},
             5, {1, 2}, {0, 3, 4, 5});
    // The only page with a caption count of its own, two fewer than the 116 set for the whole set
    // in makePages.
    lei10.captionBlanks = 114;
    r.push_back(lei10);
    return r;
}

// Sets the common values first, then the rows, then each row's place in the page list. The chain
// of pages starts after the control centre and leads on to Lei11, the final test.
kinds::QuestionPageSet makePages() {
    kinds::QuestionPageSet set{};
    set.windowPrefix = "Lei";
    set.firstPrev = "Steuerzentrum";
    set.lastNext = "Lei11";
    set.captionBlanks = 116;
    set.options.invalidRemark = false;
    set.options.wrongSign = false;
    set.options.pointsResetOnFirstLoad = true;
    set.options.closeFocus = kinds::CloseFocus::ToButtons;
    set.options.laws = kinds::LawsMenu::None;
    set.options.clientHeight = 8310;
    set.options.buttonTop = 7200;
    set.options.retryPlace = {7560, 7200, 735, 375};
    set.options.pointsTop = 7200;
    set.options.explanationPlace = {7320, 4680, 4365, 2415};
    set.options.questionPanelTop = 600;
    set.options.instructionTop = 4980;
    set.options.layout.questionAreaColor = 0x00404000;
    set.options.layout.questionTitleIndex = 0; // "Frage:" is `Label2(0)`
    set.pageList = {.frame = "Frame2",
                    .backdrop = "Shape6",
                    .rows = "Label11",
                    .hint = "Label1",
                    .marker = "Shape5",
                    .close = "Command6",
                    .rowList = kinds::fivesPageList(0, 10, "Frage", "Lei"),
                    .rowWidth = 2415, // the last rows are the longest
                    .hintPlace = {120, 3120, 2055, 375},
                    .closePlace = {1200, 3600, 1095, 315},
                    .frameWidth = 2535,
                    .frameHeight = 4095};
    // Page 1 stores its points with the page value; the later pages store the page value alone.
    set.laterStartLines = shell::StartFileLines{};
    // The rows must be in place before the loop below, which writes into them; assigning them
    // afterwards would discard the list places.
    set.rows = rows();
    // The marker stands beside the page's own row, a few twips off on some pages.
    const int markerLeft[10] = {2190, 2190, 2160, 2190, 2190, 2190, 2190, 2190, 2160, 2190};
    // Both marker arrays are read by position, not by page number. Position 2 is page 3, whose
    // marker stands at 2160, 855. An eleventh page would need an entry in each array, or the loop
    // would read past their ends.
    const int markerTop[10] = {375, 630, 855, 1095, 1350, 1590, 1830, 2055, 2310, 2550};
    for (std::size_t i = 0; i < set.rows.size(); ++i)
        set.rows[i].listPlace = {480, 480, int(i), markerLeft[i], markerTop[i]};
    return set;
}

} // namespace

const kinds::QuestionPageSet& questionPages() {
    static const kinds::QuestionPageSet set = makePages();
    return set;
}

// The course sets nothing of its own here: every field keeps the default of CourseChrome.
const kinds::CourseChrome& chrome() {
    static const kinds::CourseChrome c{};
    return c;
}

} // namespace conduction
