#pragma once

#include "chrome_rows.h"
#include "forms/palette.h"
#include "forms/types.h"
#include "page_list_row.h"
#include "shell/params.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kinds {

// What one typed letter does: the remark picture `Image3(remark)` it shows, whether it is right,
// and what a right letter does besides.
struct LetterKey {
    int remark;
    bool right = false;
    bool hidesExplanation = false;   // the button explanation and the tick of `mnuSteuer`
    std::vector<ControlRef> shows{}; // figures shown after the remark
};

// One question of a page: its minimum reading time and the key of A, B and C.
struct QuestionKey {
    int zeit; // whole seconds
    std::array<LetterKey, 3> letters;
};

// Short forms for writing a course's question rows.
namespace question_rows {

// A letter that counts and shows remark r.
inline LetterKey right(int r) {
    return {r, true};
}
// A letter that shows remark r and does not count.
inline LetterKey wrong(int r) {
    return {r, false};
}
inline QuestionKey q(int zeit, LetterKey a, LetterKey b, LetterKey c) {
    return {zeit, {std::move(a), std::move(b), std::move(c)}};
}
// Five pictures 9075 twips wide at one place.
inline std::array<forms::Rect, 5> column(int left, int top, std::array<int, 5> heights) {
    std::array<forms::Rect, 5> out;
    for (std::size_t i = 0; i < 5; ++i)
        out[i] = {left, top, 9075, heights[i]};
    return out;
}

} // namespace question_rows

// A figure that belongs to questions of a page (`Image5(i)`).
struct QuestionFigure {
    int index;
    forms::Rect place;
    bool atLoad = false;
};

// The figures that the next-question button shows and hides when it leaves question `leaving`
// (0 to 3) of the page.
struct FigureChange {
    int leaving;
    std::vector<int> show{};
    std::vector<int> hide{};
};

// A remark picture whose place differs from the page's usual remark place.
struct RemarkPlace {
    int index;
    forms::Rect place;
};

// One question page: its number, its five questions and where its pictures lie.
struct QuestionPageRow {
    int page; // the caption ends with "Seite n"; `Seite` on activation
    std::array<QuestionKey, 5> questions;
    std::array<forms::Rect, 5> image1; // question pictures
    std::array<forms::Rect, 5> image2; // choice pictures
    int lastRemark;                    // remarks are `Image3(0)` to `Image3(lastRemark)`
    std::vector<int> rightRemarks;     // the focus rule of a click into the answer box
    std::vector<int> wrongRemarks;
    forms::Rect remarkPlace{1920, 5520, 9075, 1515};
    std::vector<RemarkPlace> remarkPlaces{};
    forms::Rect sign{7800, 6450, 555, 390}; // `Image3(20)`
    bool signBehindRemarks = false;
    std::vector<QuestionFigure> figures{};
    std::vector<FigureChange> figureChanges{};
    bool firstPage = false;    // explanation shown at load, hint timers and `Label12`
    int clientHeight = 0;      // 0: the course's
    int prevTop = 7320;        // "<<"
    int captionBlanks = -1;    // between the title and "Seite n"; -1: the set's
    int remarkTitleTop = 5460; // "Bemerkungen:"
    PageListPlace listPlace{}; // the page list and the marker beside the page's own row
    // Captions of law items that differ on this page: {item name, caption}.
    std::vector<std::pair<const char*, const char*>> lawCaptions{};

    forms::Rect remarkRect(int index) const {
        for (const RemarkPlace& r : remarkPlaces)
            if (r.index == index) return r.place;
        return remarkPlace;
    }
};

// How the laws and facts are reached from a question page.
enum class LawsMenu {
    Submenu, // "&Gesetze und Fakten" with one item per window
    Command, // "&Gesetze und Fakten" opens one window itself
    None
};

// Where the focus goes after the quit frame's "Ich möchte nicht beenden" or the page list's
// "Schließen".
enum class CloseFocus {
    EmptyBoxOnly, // into the answer box when it is empty, else it stays where it is
    ToButtons     // into an empty answer box, else to the button the answer unlocked
};

// Places of the page's fixed controls where courses differ; the defaults are the reference pages'.
struct QuestionLayout {
    forms::Rect hint{7440, 6600, 4335, 540};     // `Label12`
    forms::Rect tooFast{1680, 5400, 7335, 1575}; // `Label8` and the remark area `Shape3` under it
    int instructionWidth = 5655;                 // `Label7`
    bool instructionCentred = false;
    forms::Rect questionTitle{240, 990, 1095, 495};   // `Label2`
    int questionTitleIndex = -1;                      // `Label2(0)` where it is an array's member
    forms::Rect choiceTitle{240, 3120, 1575, 855};    // `Label3`
    forms::Rect answerTitle{240, 5040, 1455, 495};    // `Label4`
    std::optional<std::uint32_t> questionAreaColor{}; // of `Shape1`; none: the panels' colour
};

// What differs between the courses that use question pages.
struct QuestionOptions {
    bool invalidRemark = true; // an invalid entry shows the last remark; else it only empties the box
    bool wrongSign = true;     // a wrong letter also shows `Image3(20)`
    bool pointsResetOnFirstLoad = false; // page 1's Load sets `SeitenPkt` and `SeitenAnz` to 0
    CloseFocus closeFocus = CloseFocus::EmptyBoxOnly;
    LawsMenu laws = LawsMenu::Submenu;
    std::vector<WindowItem> lawItems{};  // the submenu's items
    const char* lawsWindow = nullptr;    // the window of `LawsMenu::Command`
    const char* lawsMenu = "mnuGesetze"; // the name of "&Gesetze und Fakten"
    // Layout.
    std::uint32_t backColor = 0x00808000;
    int clientHeight = 8460;
    int buttonTop = 7320;
    std::uint32_t panelColor = 0x00A0C0C0;
    int explanationTimeout = 10000;               // ms of the first page's explanation and of its hint
    forms::Rect retryPlace{7440, 7320, 855, 375}; // `Command5`; its top follows `buttonTop`
    int pointsTop = 7320;                         // `Label9`, its title `Label6` above it
    forms::Rect explanationPlace{7320, 4800, 4365, 2430};
    int questionPanelTop = 360; // the backdrop of the question pictures
    int instructionTop = 4950;  // "Antworte mit A, B oder C ..."
    QuestionLayout layout{};
};

// The question pages of a course in page order.
struct QuestionPageSet {
    const char* windowPrefix; // window of page n: prefix followed by n
    const char* firstPrev;    // what "<<" opens on the first page
    const char* lastNext;     // what follows the last page
    int captionBlanks;        // between the title and "Seite n"
    QuestionOptions options;
    PageListSpec pageList;
    std::vector<QuestionPageRow> rows;
    // What "... hier weiterarbeiten" writes after the page value: the points of the question pages.
    shell::StartFileLines startLines{{}, {shell::StartLine::SeitenPkt, shell::StartLine::SeitenAnz}};
    // What the pages after the first write instead, where they differ from the first page.
    std::optional<shell::StartFileLines> laterStartLines{};

    QString windowName(int page) const;
    QString next(const QuestionPageRow& row) const;
    QString prev(const QuestionPageRow& row) const;
    const shell::StartFileLines& startLinesFor(const QuestionPageRow& row) const;
};

} // namespace kinds
