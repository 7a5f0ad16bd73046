/*
 * Builds the data of the six question pages of the resistance course, including the figures that
 * come and go beside the questions. As each page is a row of five questions, a question's number
 * is (page - 1) * 5 plus its position, and letters refer to remark pictures by index. A set then
 * takes the rows, the law menu and the page list, and gets each row's list position last. The menu
 * entries name windows that the fact sheets register, so the two must match. The accessors create
 * their object once and return it by reference.
 */
#include "pages.h"

namespace resistance {

namespace {

using forms::Rect;
using kinds::LetterKey;
using kinds::QuestionKey;

using namespace kinds::question_rows;

std::vector<kinds::QuestionPageRow> rows() {
    std::vector<kinds::QuestionPageRow> r;

    // The number in an entry of remarkPlaces is the remark index, so single remarks can be placed:
    // here remark 2, shared by the right letters of all five questions.
    kinds::QuestionPageRow wid1{
        .page = 1,
        .questions = {q(6, wrong(0), wrong(1), right(2)), q(6, wrong(3), LetterKey{2, true, true}, wrong(4)),
                      q(7, wrong(5), right(2), wrong(5)), q(10, right(2), wrong(6), wrong(7)),
                      q(10, right(2), wrong(8), wrong(9))},
        .image1 = {Rect{1920, 720, 9075, 1035}, Rect{1920, 720, 9075, 1260}, Rect{1920, 1080, 9075, 510},
                   Rect{1920, 1080, 9075, 510}, Rect{1920, 1080, 9075, 510}},
        .image2 = {Rect{1920, 3240, 9075, 1515}, Rect{1920, 3120, 9075, 1770}, Rect{1830, 3090, 2835, 1470},
                   Rect{1920, 3240, 9075, 1545}, Rect{1920, 3240, 9075, 1575}},
        .lastRemark = 10,
        .rightRemarks = {2},
        .wrongRemarks = {0, 1, 3, 4, 5, 6, 7, 8, 9},
        .remarkPlaces = {{2, {1920, 5520, 9075, 510}}},
        .firstPage = true,
        .prevTop = 7305,
    };
    r.push_back(wid1);

    // remarkPlace is the common place and remarkPlaces holds the exceptions: remarks 4 and 6 are
    // 15 taller, and remark 2, for the right letters, starts 120 lower and is 510 high.
    kinds::QuestionPageRow wid2{
        .page = 2,
        .questions = {q(12, wrong(0), wrong(1), right(2)), q(8, wrong(3), right(2), wrong(4)),
                      q(8, right(2), wrong(5), wrong(6)), q(7, wrong(7), wrong(7), right(2)),
                      q(7, right(2), wrong(8), wrong(8))},
        .image1 = {Rect{2040, 1080, 9075, 510}, Rect{2040, 1080, 9075, 525}, Rect{2040, 1080, 9075, 525},
                   Rect{2040, 840, 9075, 1275}, Rect{2040, 1080, 9075, 765}},
        .image2 = column(2040, 3240, {1575, 1575, 1575, 1575, 1515}),
        .lastRemark = 9,
        .rightRemarks = {2},
        .wrongRemarks = {0, 1, 3, 4, 5, 6, 7, 8},
        .remarkPlace = {2040, 5520, 9075, 1515},
        .remarkPlaces = {{4, {2040, 5520, 9075, 1530}},
                         {6, {2040, 5520, 9075, 1530}},
                         {2, {2040, 5640, 9075, 510}}},
        .sign = {7920, 6540, 555, 390},
        .signBehindRemarks = true,
    };
    r.push_back(wid2);

    kinds::QuestionPageRow wid3{
        .page = 3,
        .questions = {q(10, right(0), wrong(1), wrong(1)), q(5, right(0), wrong(2), wrong(2)),
                      q(7, right(0), wrong(3), wrong(3)), q(9, right(0), wrong(4), wrong(5)),
                      q(6, wrong(6), right(0), wrong(6))},
        .image1 = {Rect{2040, 840, 9075, 1005}, Rect{2040, 1080, 9075, 765}, Rect{2040, 1080, 9075, 765},
                   Rect{2040, 1080, 9075, 510}, Rect{2040, 1080, 9075, 765}},
        .image2 = column(2040, 3240, {1515, 1515, 1515, 1515, 1515}),
        .lastRemark = 7,
        .rightRemarks = {0},
        .wrongRemarks = {1, 2, 3, 4, 5, 6},
        .remarkPlace = {2040, 5520, 9075, 1515},
        .remarkPlaces = {{1, {2040, 5520, 9075, 1560}}, {0, {2040, 5640, 9075, 510}}},
        .sign = {7920, 6420, 555, 390},
        .signBehindRemarks = true,
    };
    r.push_back(wid3);

    // Question 25's right letter brings a second figure, question 26's one beside the remark.
    LetterKey q25a = right(8);
    // The number is an index into the figures of the page that uses the key: figure 3 on page 5,
    // placed at 9360, 5160, below that page's figure 2.
    q25a.shows = {{"Image5", 3}};
    LetterKey q26b = right(1);
    q26b.shows = {{"Image5", 1}};

    // A change entry lists a question index, the figures to show and the figures to hide. Figure 0
    // goes with entry 1, figure 1 comes with entry 2, and entry 3 brings figure 2 and takes figure
    // 1 away; the places of those two overlap, so they must not stand together.
    kinds::QuestionPageRow wid4{
        .page = 4,
        .questions = {q(6, right(0), wrong(1), wrong(1)), q(12, wrong(2), wrong(2), right(0)),
                      q(10, wrong(3), right(0), wrong(3)), q(6, wrong(4), right(0), wrong(4)),
                      q(8, wrong(5), wrong(6), right(0))},
        .image1 = column(2040, 1080, {780, 780, 1260, 765, 780}),
        .image2 = column(2040, 3240, {1575, 1575, 1515, 1515, 1575}),
        .lastRemark = 7,
        .rightRemarks = {0},
        .wrongRemarks = {1, 2, 3, 4, 5, 6},
        .remarkPlaces = {{0, {1920, 5640, 9075, 510}}, {2, {1920, 5520, 9075, 1530}}},
        .sign = {7800, 6420, 555, 390},
        .figures = {{0, {9120, 480, 2505, 1830}, true},
                    {1, {9180, 360, 2490, 4365}},
                    {2, {9240, 540, 2010, 1875}}},
        .figureChanges = {{1, {}, {0}}, {2, {1}, {}}, {3, {2}, {1}}},
    };
    r.push_back(wid4);

    std::array<Rect, 5> wid5Questions = column(1920, 1080, {765, 510, 510, 765, 1515});
    // At 840 the 1515 high picture ends at 2355; from 1080 it would reach down to 2595.
    wid5Questions[4].top = 840;
    // Figures 0 and 1 share the corner 9240, 720, so entry 1 shows the one and hides the other.
    // Entry 3 brings figure 2, and figure 3 waits for the right letter of question 25.
    kinds::QuestionPageRow wid5{
        .page = 5,
        .questions = {q(6, right(0), wrong(1), wrong(1)), q(6, wrong(2), right(0), wrong(3)),
                      q(5, wrong(4), wrong(4), right(5)), q(8, right(0), wrong(6), wrong(7)),
                      q(9, q25a, wrong(9), wrong(10))},
        .image1 = wid5Questions,
        .image2 = column(1920, 3120, {1770, 1515, 1515, 1515, 1515}),
        .lastRemark = 11,
        .rightRemarks = {0, 5, 8},
        .wrongRemarks = {1, 2, 3, 4, 6, 7, 9, 10},
        .remarkPlaces = {{0, {1920, 5640, 9075, 510}},
                         {5, {1920, 5640, 9075, 1005}},
                         {8, {1920, 5640, 9075, 1260}}},
        .sign = {7800, 6420, 555, 390},
        .figures = {{0, {9240, 720, 1965, 1185}},
                    {1, {9240, 720, 1995, 1185}},
                    {2, {9120, 480, 2535, 1980}},
                    {3, {9360, 5160, 2250, 1800}}},
        .figureChanges = {{0, {0}, {}}, {1, {1}, {0}}, {2, {}, {1}}, {3, {2}, {}}},
    };
    r.push_back(wid5);

    // Entry 0 clears two figures: figure 0, and figure 1, which the right letter of question 26
    // brought. lawCaptions replaces the caption of one menu item for this page; its key has to be
    // a name from lawItems.
    kinds::QuestionPageRow wid6{
        .page = 6,
        .questions = {q(8, wrong(0), q26b, wrong(2)), q(8, wrong(3), wrong(3), right(1)),
                      q(8, wrong(4), wrong(4), right(1)), q(8, wrong(5), wrong(5), right(1)),
                      q(8, right(1), wrong(6), wrong(6))},
        .image1 = column(2040, 720, {1515, 1305, 525, 1035, 1005}),
        .image2 = column(2040, 3120, {1515, 1500, 1575, 1500, 1515}),
        .lastRemark = 7,
        .rightRemarks = {1},
        .wrongRemarks = {0, 2, 3, 4, 5, 6},
        .remarkPlaces = {{1, {1920, 5520, 9075, 510}}, {4, {1920, 5520, 9075, 1545}}},
        .figures = {{0, {9120, 480, 2535, 1980}, true}, {1, {9120, 5280, 2520, 1710}}},
        .figureChanges = {{0, {}, {0, 1}}},
        .lawCaptions = {{"mnuOhm", "&Ohmsches Gesetz und Widerstandsgesetz"}},
    };
    r.push_back(wid6);
    return r;
}

kinds::QuestionPageSet makePages() {
    kinds::QuestionPageSet set{};
    set.windowPrefix = "Wid";
    set.firstPrev = "Steuerzentrum";
    set.lastNext = "Wid7";
    set.captionBlanks = 119;
    // The third value is the form name of a fact sheet and has to equal the one in its table. The
    // letter after & is the item's access key, and the five differ.
    set.options.lawItems = {{"mnuOhm", "&Ohmsches Gesetz, Widerstandsgesetz", "OhmWid"},
                            {"mnuSchalt", "&Schaltzeichen von Widerständen", "Schalt"},
                            {"mnuRei", "&Reihenschaltung", "Rei1"},
                            {"mnuPar", "&Parallelschaltung", "Par1"},
                            {"mnuVer", "&Vergleich: Reihen- und Parallelschaltung", "Ver1"}};
    set.pageList = {.frame = "Frame2",
                    .backdrop = "Shape6",
                    .rows = "Label11",
                    .hint = "Label1",
                    .marker = "Shape5",
                    .close = "Command6",
                    .rowList = kinds::fivesPageList(0, 6, "Frage", "Wid"),
                    .rowWidth = 2055,
                    .hintPlace = {120, 2160, 2055, 855},
                    .closePlace = {1320, 2760, 1095, 315},
                    .frameWidth = 2535,
                    .frameHeight = 3255};
    // The rows have to be in the set before the loop below, which runs over set.rows; a listPlace
    // given in a row is overwritten there.
    set.rows = rows();
    // The marker stands beside the page's own row, a few twips off on some pages.
    const int markerLeft[6] = {2190, 2190, 2160, 2190, 2160, 2190};
    // Both marker tables are read by row index, so a further page needs an entry in each. Page 5,
    // index 4, gets 2160 and 1350.
    const int markerTop[6] = {375, 630, 870, 1110, 1350, 1575};
    for (std::size_t i = 0; i < set.rows.size(); ++i)
        set.rows[i].listPlace = {360, 480, int(i), markerLeft[i], markerTop[i]};
    return set;
}

} // namespace

const kinds::QuestionPageSet& questionPages() {
    static const kinds::QuestionPageSet set = makePages();
    return set;
}

const kinds::CourseChrome& chrome() {
    static const kinds::CourseChrome c{};
    return c;
}

} // namespace resistance
