/*
 * Builds the data of the six question pages and of the page list beside them; no drawing or
 * answering happens here. Each page is a row holding five questions, and each letter of a question
 * names by index the remark picture it brings up, so the letters, the right and wrong remark lists
 * and the remark places have to agree. The rows are built first, then given the values that follow
 * one pattern on every page, and last put into a set with the options. The accessors build on
 * first call and return the same object from then on.
 */
#include "pages.h"

namespace ohm {

namespace {

using forms::Rect;
using kinds::LetterKey;
using kinds::QuestionKey;
using kinds::RemarkPlace;

using namespace kinds::question_rows;

// The place of every remark picture `Image3(0)`, `Image3(1)`, ... in index order.
std::vector<RemarkPlace> remarks(const std::vector<Rect>& places) {
    // The index comes from the position alone: the third rectangle becomes remark 2. Inserting one
    // in the middle therefore shifts the later remarks, and the letters and remark lists that name
    // them must shift too.
    std::vector<RemarkPlace> out;
    for (std::size_t i = 0; i < places.size(); ++i)
        out.push_back({int(i), places[i]});
    return out;
}

// Remark pictures 9075 twips wide at one place.
std::vector<RemarkPlace> remarkColumn(int left, int top, const std::vector<int>& heights) {
    // The pictures lie over one another, not below each other: heights {1515, 510} at 1920, 5520
    // give remark 0 as {1920, 5520, 9075, 1515} and remark 1 as {1920, 5520, 9075, 510}.
    std::vector<Rect> places;
    for (int h : heights)
        places.push_back({left, top, 9075, h});
    return remarks(places);
}

std::vector<kinds::QuestionPageRow> rows() {
    std::vector<kinds::QuestionPageRow> r;

    // Question 2's right letter also takes the button explanation away.
    LetterKey q2b = right(1);
    q2b.hidesExplanation = true;
    // The number in wrong() and right() is a remark index: on question 4 the middle letter brings
    // remark 4, the others remark 3. Remarks 0 to lastRemark need one place each, here seven for
    // lastRemark 6, and rightRemarks and wrongRemarks divide them without overlap.
    kinds::QuestionPageRow ohm1{
        .page = 1,
        .questions = {q(8, wrong(0), right(1), wrong(0)), q(8, wrong(0), q2b, wrong(0)),
                      q(10, wrong(2), wrong(2), right(1)), q(10, wrong(3), right(4), wrong(3)),
                      q(12, wrong(5), right(6), wrong(5))},
        .image1 = {Rect{2040, 960, 9075, 1035}, Rect{2040, 960, 9075, 510}, Rect{1920, 840, 4815, 1710},
                   Rect{1920, 870, 5010, 1695}, Rect{1920, 840, 5670, 1785}},
        .image2 = column(2040, 3120, {1545, 1545, 1515, 1515, 1545}),
        .lastRemark = 6,
        .rightRemarks = {1, 4, 6},
        .wrongRemarks = {0, 2, 3, 5},
        .remarkPlaces = remarks({{1800, 5520, 9195, 765},
                                 {1920, 5520, 9075, 510},
                                 {1800, 5520, 9195, 1755},
                                 {1800, 5520, 9195, 1725},
                                 {1920, 5520, 9075, 1455},
                                 {1800, 5520, 9195, 1740},
                                 {1920, 5520, 9075, 1455}}),
        .firstPage = true,
    };
    r.push_back(ohm1);

    kinds::QuestionPageRow ohm2{
        .page = 2,
        .questions = {q(12, wrong(0), wrong(0), right(1)), q(12, wrong(2), right(1), wrong(3)),
                      q(12, wrong(4), wrong(5), right(1)), q(8, right(1), wrong(6), wrong(7)),
                      q(6, right(1), wrong(8), wrong(8))},
        .image1 = {Rect{1800, 960, 6510, 1290}, Rect{1800, 720, 6855, 1935}, Rect{1800, 870, 6960, 1725},
                   Rect{2040, 960, 9075, 510}, Rect{1800, 600, 7185, 2085}},
        .image2 = column(2040, 3120, {1545, 1500, 1995, 1545, 1500}),
        .lastRemark = 10,
        .rightRemarks = {1},
        .wrongRemarks = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        .remarkPlaces =
            remarkColumn(1920, 5520, {1515, 510, 1770, 1515, 1770, 1515, 1770, 1260, 1260, 1260, 1260}),
    };
    r.push_back(ohm2);

    kinds::QuestionPageRow ohm3{
        .page = 3,
        .questions = {q(12, wrong(0), wrong(0), right(1)), q(8, wrong(2), right(3), wrong(8)),
                      q(8, wrong(0), right(4), wrong(0)), q(8, right(4), wrong(0), wrong(0)),
                      q(8, right(4), wrong(5), wrong(5))},
        .image1 = column(2040, 960, {780, 1005, 525, 525, 1005}),
        .image2 = column(2040, 3120, {1545, 1260, 1575, 1260, 1260}),
        .lastRemark = 8,
        .rightRemarks = {1, 3, 4},
        .wrongRemarks = {0, 2, 5, 6, 7, 8},
        .remarkPlaces = remarkColumn(1920, 5520, {1005, 1005, 1770, 1335, 510, 1260, 1260, 1260, 1260}),
    };
    r.push_back(ohm3);

    kinds::QuestionPageRow ohm4{
        .page = 4,
        .questions = {q(8, wrong(0), right(1), wrong(0)), q(8, wrong(2), right(1), wrong(2)),
                      q(8, right(1), wrong(3), wrong(3)), q(12, right(1), wrong(4), wrong(4)),
                      q(8, wrong(5), wrong(5), right(1))},
        .image1 = column(2040, 960, {1035, 1035, 1290, 1260, 1035}),
        .image2 = column(2040, 3120, {1515, 1500, 1500, 1800, 1515}),
        .lastRemark = 7,
        .rightRemarks = {1},
        .wrongRemarks = {0, 2, 3, 4, 5, 6, 7},
        .remarkPlaces = remarkColumn(1920, 5520, {1260, 510, 1770, 1770, 1800, 1800, 1260, 1260}),
        .clientHeight = 8310,
    };
    r.push_back(ohm4);

    // The places are written out because left edge and width vary from remark to remark, which
    // remarkColumn cannot express; their order is still the remark index.
    kinds::QuestionPageRow ohm5{
        .page = 5,
        .questions = {q(20, wrong(0), wrong(0), right(1)), q(12, wrong(2), right(1), wrong(2)),
                      q(20, right(1), wrong(3), wrong(4)), q(20, wrong(5), wrong(5), right(1)),
                      q(20, right(6), wrong(7), wrong(8))},
        .image1 = column(2040, 960, {780, 525, 795, 525, 765}),
        .image2 = column(2040, 3120, {1320, 1545, 1515, 1515, 1590}),
        .lastRemark = 10,
        .rightRemarks = {1, 6},
        .wrongRemarks = {0, 2, 3, 4, 5, 7, 8},
        .remarkPlaces = remarks({{1920, 5640, 9195, 1350},
                                 {2040, 5640, 9075, 510},
                                 {1920, 5640, 9195, 1500},
                                 {1920, 5640, 9195, 1605},
                                 {2040, 5640, 9075, 1260},
                                 {2040, 5640, 9075, 1515},
                                 {2040, 5640, 9225, 1365},
                                 {2040, 5640, 9075, 1515},
                                 {2040, 5640, 9075, 1515},
                                 {2040, 5640, 9075, 1260},
                                 {2040, 5640, 9075, 1260}}),
        .clientHeight = 8310,
    };
    r.push_back(ohm5);

    std::array<Rect, 5> ohm6Choices = column(2040, 3120, {1545, 1320, 1500, 1650, 1500});
    // The fourth choice picture starts 60 higher than the rest, so its lower edge is at 3060 +
    // 1650 = 4710 and not at 4770.
    ohm6Choices[3] = {2040, 3060, 6240, 1650};
    std::vector<RemarkPlace> ohm6Remarks = remarkColumn(
        1920, 5640,
        {1125, 1515, 1005, 1260, 1320, 1005, 1260, 1035, 1260, 1515, 1515, 1005, 1005, 510, 1515});
    // Only the place is replaced, so the remark keeps its index. Remarks 0 and 4 start 120 further
    // left and end at 11025 and 11055, where the others end at 1920 + 9075 = 10995.
    ohm6Remarks[0].place = {1800, 5640, 9225, 1125};
    ohm6Remarks[4].place = {1800, 5640, 9255, 1320};
    // No remark is shared on this page: question k, counted from 0, owns remarks 3k to 3k + 2, so
    // the fourth has 9, 10 and 11.
    kinds::QuestionPageRow ohm6{
        .page = 6,
        .questions = {q(28, right(0), wrong(1), wrong(2)), q(20, wrong(3), right(4), wrong(5)),
                      q(20, wrong(6), right(7), wrong(8)), q(6, wrong(9), wrong(10), right(11)),
                      q(12, wrong(12), right(13), wrong(14))},
        .image1 = column(2040, 960, {1050, 1035, 1050, 765, 525}),
        .image2 = ohm6Choices,
        .lastRemark = 14,
        .rightRemarks = {0, 4, 7, 11, 13},
        .wrongRemarks = {1, 2, 3, 5, 6, 8, 9, 10, 12, 14},
        .remarkPlaces = ohm6Remarks,
        .clientHeight = 8310,
    };
    r.push_back(ohm6);

    // The marker stands beside the page's own row.
    const int markerTop[6] = {375, 615, 870, 1110, 1335, 1590};
    // This runs after all rows exist and overwrites these values, so a row that sets its own would
    // lose it. markerTop is read by row index and needs an entry for each page; page 3 has index 2
    // and gets 870.
    for (std::size_t i = 0; i < r.size(); ++i) {
        r[i].prevTop = 7200;
        r[i].remarkTitleTop = 5640;
        r[i].listPlace = {480, 480, int(i), 2190, markerTop[i]};
    }
    return r;
}

kinds::QuestionPageSet makePages() {
    kinds::QuestionPageSet set{};
    set.windowPrefix = "Ohm";
    set.firstPrev = "Steuerzentrum";
    set.lastNext = "Ohm7";
    set.captionBlanks = 130;

    kinds::QuestionOptions& o = set.options;
    o.invalidRemark = false;
    o.wrongSign = false;
    o.pointsResetOnFirstLoad = true;
    o.closeFocus = kinds::CloseFocus::ToButtons;
    o.laws = kinds::LawsMenu::Command;
    o.lawsWindow = "Ges";
    o.lawsMenu = "mnuGes";
    o.backColor = 0x00808000;
    o.clientHeight = 8460;
    // The rows' prevTop, the retry button and the points use 7200 too; move them together to keep
    // them on one line.
    o.buttonTop = 7200;
    o.retryPlace = {7560, 7200, 735, 375};
    o.explanationPlace = {7200, 4680, 4500, 2460};
    o.pointsTop = 7200;
    o.questionPanelTop = 600;
    o.instructionTop = 4980;
    o.layout = {.hint = {7440, 6480, 4335, 540},
                .tooFast = {1680, 5400, 7335, 1695},
                .instructionWidth = 6735,
                .instructionCentred = true,
                .questionTitle = {360, 960, 1095, 495},
                .questionTitleIndex = 0,
                .choiceTitle = {240, 3480, 1575, 855},
                .answerTitle = {240, 4920, 1455, 495},
                .questionAreaColor = 0x00404000};

    // The final test copies this list and changes just the names of its backdrop, rows and hint,
    // so a changed size or row list reaches that page as well.
    set.pageList = {.frame = "Frame2",
                    .backdrop = "Shape6",
                    .rows = "Label11",
                    .hint = "Label1",
                    .marker = "Shape5",
                    .close = "Command6",
                    .rowList = kinds::fivesPageList(0, 6, "Frage", "Ohm"),
                    .rowWidth = 2055,
                    .hintPlace = {120, 2040, 2055, 855},
                    .closePlace = {1200, 2520, 1095, 315},
                    .frameWidth = 2535,
                    .frameHeight = 3015};
    set.rows = rows();
    return set;
}

} // namespace

const kinds::QuestionPageSet& questionPages() {
    // Built on first use, so the final test can call this from its own initialiser without
    // depending on the order in which the source files are initialised.
    static const kinds::QuestionPageSet set = makePages();
    return set;
}

const kinds::CourseChrome& chrome() {
    static const kinds::CourseChrome c{};
    return c;
}

} // namespace ohm
