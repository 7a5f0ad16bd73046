/*
 * Builds the small weather course that the question page tests run, in one of three variants.
 * `tulmoQuestions` gives the harness a factory that creates the program from its parameters, then
 * registers the shell's windows and the course's pages. The variant picks both the parameters and
 * the page set, and the two must fit: points are reset either by the control centre or by page 1's
 * Load. Parameters and page sets are function-local statics, so they are built once, shared by the
 * harnesses and outlive the programs that point to them.
 */
#include "question_course.h"

#include "kinds/course.h"
#include "kinds/page_list.h"

using kinds::LetterKey;
using kinds::QuestionKey;

namespace support {

namespace {

// The number is the index of the remark picture: `right(1)` shows `Image3(1)`.
LetterKey right(int r) {
    return {r, true};
}
LetterKey wrong(int r) {
    return {r, false};
}

// The five questions share one place, because the page shows one of them at a time.
std::array<forms::Rect, 5> column(int top) {
    std::array<forms::Rect, 5> out;
    for (auto& r : out)
        r = {1920, top, 6000, 500};
    return out;
}

// Letters stand in the order A, B, C. Page 1 is solved by B, A, A or B, A, C, and the tests rely
// on that sequence.
std::vector<kinds::QuestionPageRow> rows() {
    LetterKey hides = right(1);
    hides.hidesExplanation = true;
    LetterKey figure = right(1);
    figure.shows = {{"Image5", 1}};
    // Remarks 0 to 4 belong to letters and are listed as right or wrong ones; 5 belongs to no
    // letter and answers an invalid entry. Figure 1 waits for A in question 3, and the change at
    // question index 2 hides both figures when that question is left.
    kinds::QuestionPageRow page1{
        .page = 1,
        // Question 3 has two right letters; question 2's right letter hides the explanation.
        .questions = {QuestionKey{5, {wrong(0), right(1), wrong(2)}},
                      QuestionKey{5, {hides, wrong(3), wrong(3)}},
                      QuestionKey{5, {figure, right(4), wrong(2)}},
                      QuestionKey{5, {right(1), wrong(0), wrong(0)}},
                      QuestionKey{5, {wrong(2), wrong(2), right(1)}}},
        .image1 = column(720),
        .image2 = column(3240),
        .lastRemark = 5,
        .rightRemarks = {1, 4},
        .wrongRemarks = {0, 2, 3},
        .figures = {{0, {9120, 480, 2000, 1800}, true}, {1, {9120, 5280, 2000, 1700}}},
        .figureChanges = {{2, {}, {0, 1}}},
        .firstPage = true,
    };
    // A is right in all five questions here. The last remark is 3, not 5 as on page 1, so a test
    // can tell that the index comes from the row.
    kinds::QuestionPageRow page2{
        .page = 2,
        .questions = {QuestionKey{5, {right(0), wrong(1), wrong(2)}},
                      QuestionKey{5, {right(0), wrong(1), wrong(1)}},
                      QuestionKey{5, {right(0), wrong(1), wrong(1)}},
                      QuestionKey{5, {right(0), wrong(1), wrong(1)}},
                      QuestionKey{5, {right(0), wrong(1), wrong(1)}}},
        .image1 = column(720),
        .image2 = column(3240),
        .lastRemark = 3,
        .rightRemarks = {0},
        .wrongRemarks = {1, 2},
    };
    return {page1, page2};
}

kinds::PageListSpec pageList() {
    kinds::PageListSpec list;
    list.backdrop = "Shape6";
    list.rows = "Label11";
    list.hint = "Label1";
    list.rowList = {{0, "Seite 1", "Frage1"}, {1, "Seite 2", "Frage2"}};
    return list;
}

kinds::QuestionPageSet makeSet(QuestionVariant variant) {
    kinds::QuestionPageSet set{};
    set.windowPrefix = "Frage";
    set.firstPrev = "Steuerzentrum";
    set.lastNext = "Wolke_50";
    set.captionBlanks = 20;
    set.pageList = pageList();
    set.rows = rows();
    // List rows count from 0, so page 2 is marked in row 1.
    set.rows[1].listPlace.markerRow = 1;
    auto& o = set.options;
    if (variant == QuestionVariant::Reference) {
        // The law items open two of the picture windows that `makeParams` defines; a target has to
        // be a registered window.
        o.lawItems = {{"mnuOhm", "&Ohm", "Autor"}, {"mnuRei", "&Reihe", "Voraus"}};
        return set;
    }
    // From here on the set is for `Later` and `NoLaws`, which differ only in `laws`. The reference
    // set has returned above with the defaults.
    o.invalidRemark = false;
    o.wrongSign = false;
    o.pointsResetOnFirstLoad = true;
    o.closeFocus = kinds::CloseFocus::ToButtons;
    o.laws = variant == QuestionVariant::Later ? kinds::LawsMenu::Command : kinds::LawsMenu::None;
    o.lawsWindow = "Voraus";
    o.backColor = 0x00C08080;
    o.clientHeight = 8175;
    o.buttonTop = 7200;
    o.retryPlace = {7560, 7200, 735, 375};
    o.pointsTop = 7200;
    o.layout.tooFast = {1680, 5400, 7335, 1695};
    o.layout.questionTitle = {360, 960, 1095, 495};
    o.layout.questionTitleIndex = 0;
    o.layout.questionAreaColor = 0x00404000;
    // Page 2's own height takes precedence over the 8175 of the set.
    set.rows[1].clientHeight = 8310;
    return set;
}

// The first call builds all three sets; the returned reference stays valid until the process ends.
const kinds::QuestionPageSet& questionSet(QuestionVariant variant) {
    static const kinds::QuestionPageSet reference = makeSet(QuestionVariant::Reference);
    static const kinds::QuestionPageSet later = makeSet(QuestionVariant::Later);
    static const kinds::QuestionPageSet noLaws = makeSet(QuestionVariant::NoLaws);
    switch (variant) {
    case QuestionVariant::Reference:
        return reference;
    case QuestionVariant::Later:
        return later;
    case QuestionVariant::NoLaws:
        break;
    }
    return noLaws;
}

// Window names must agree with the page set: `Wolke_50` is also its `lastNext`, and `Frage1` and
// `Frage2` are its prefix plus the page number.
shell::ProgramParams makeParams(bool centreResets) {
    shell::ProgramParams p{};
    p.program = "Tulmo";
    p.assetFolder = "tulmo";
    p.title = "Wetterkunde";
    p.subtitle = "Ein kleines Lernprogramm über das Wetter";
    p.variant = shell::StartVariant::Page;
    p.startFileName = "StartTulmo.txt";
    p.firstPage = "Frage1";
    p.closingPage = "Wolke_50";
    p.backTarget = "Frage2";
    p.resume = {{"1", "Frage1"}, {"2", "Frage2"}};
    p.chapters = {{0, "Fragen 1 bis 5", "- Seite 1", "Frage1"},
                  {1, "Fragen 6 bis 10", "- Seite 2", "Frage2"}};
    p.controlCentreBlanks = 30;
    p.controlCentreResetsPoints = centreResets;
    p.pictureWindows = {
        {"ArbWei", "Arbeitsweise", nullptr, 10, {600, 480, 9000, 6000}},
        {"Autor", "Autor und Version", nullptr, 10, {600, 480, 7000, 4000}},
        {"Voraus", "Voraussetzungen und Besonderheiten", nullptr, 10, {600, 480, 9000, 6000}}};
    return p;
}

const shell::ProgramParams& params(bool centreResets) {
    static const shell::ProgramParams resets = makeParams(true);
    static const shell::ProgramParams keeps = makeParams(false);
    return centreResets ? resets : keeps;
}

} // namespace

Harness tulmoQuestions(QuestionVariant variant) {
    // The variant is captured by value, since the factory may run after this function has
    // returned.
    return Harness([variant](const QString& folder,
                             forms::Services services) -> std::unique_ptr<shell::CourseProgram> {
        const bool reference = variant == QuestionVariant::Reference;
        auto p = std::make_unique<shell::CourseProgram>(params(reference), folder, std::move(services));
        shell::registerShellForms(*p);
        kinds::registerCourse(*p,
                              {.chrome = &kinds::noContentsTree(), .questionPages = &questionSet(variant)});
        return p;
    });
}

} // namespace support
