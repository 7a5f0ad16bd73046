#pragma once

#include "forms/palette.h"
#include "forms/types.h"
#include "shell/params.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kinds {

// A picture revealed over the task, with the filled backdrop behind it.
struct Overlay {
    forms::Rect image;
    forms::Rect shape;
    int alsoReveals = -1; // the sub-task of the same family revealed together with this one
    bool stretch = false; // the picture is drawn at the control's size
};

// How a menu item of an overlay appears when its picture is missing.
enum class MissingItem { Absent, Disabled };

// A menu item that stands in its menu without any action (its menu is greyed).
struct PlaceholderItem {
    const char* name;   // "mnuVora"
    const char* letter; // the sub-task its caption names, "a)"
};

// A straight line drawn onto the page, in twips.
struct Stroke {
    int x1, y1, x2, y2;
};

// A button that the page holds hidden for good, without any action.
struct IdleButton {
    const char* name;
    const char* caption;
    forms::Rect place;
};

// A further picture that a worked calculation shows beside its own, hidden with the overlays.
struct SecondWorkedPicture {
    int sub;          // the sub-task, 0 for a)
    const char* name; // "Image7"
    forms::Rect place;
};

// Where every task page of a set puts its single controls, and the backdrop colours of its
// overlays.
struct TaskPageLook {
    forms::Rect buttonHint{7080, 6480, 4695, 540}; // `Label8` of the first page
    forms::Rect treeView1{360, 360, 6735, 3615};   // contents tree
    forms::Rect picture2{720, 3000, 2895, 735};    // tree hint
    forms::Rect command9{5160, 3360, 1575, 375};   // "Schließen" of the tree
    forms::Rect frame1{8160, 480, 3375, 2775};     // quit frame
    forms::Rect shape9{8040, 360, 3615, 3015};     // backdrop of the quit frame
    forms::Rect image7{7800, 4440, 3885, 2715};    // button explanation
    // Backdrop colours of solutions, tips, worked calculations, laws and the table.
    std::uint32_t solutionColor = palette::kBrown;
    std::uint32_t tipColor = palette::kGrey;
    std::uint32_t workedColor = palette::kLightYellow;
    std::uint32_t lawsColor = palette::kLightGrey;
    std::uint32_t tableColor = palette::kLightGreen;
};

// A control of the set's look that one page puts elsewhere: `{&TaskPageLook::image7, {...}}`.
struct PlaceOverride {
    forms::Rect TaskPageLook::*control;
    forms::Rect place;
};

// One task page. Its window name, its neighbours, its caption and its reset follow from `page`
// and the course's `TaskPageSet`.
struct TaskPageRow {
    int page;    // page number n; the caption ends with "Seite n"
    int kapitel; // chapter ordinal set on activation
    int clientHeight = 7890;
    forms::Rect image1; // task picture
    std::optional<Overlay> solutions[3]{};
    std::optional<Overlay> tips[3]{};
    std::optional<Overlay> worked[3]{};
    std::optional<Overlay> laws{};
    // The table of the course's quantities and units as an overlay of the page (`Image6` over
    // `Shape6`), shown by "&Tabelle" (`mnuFZTab`) in place of a window of its own.
    std::optional<Overlay> table{};
    std::optional<SecondWorkedPicture> secondWorked{};
    const char* explanationImage = "Image7";          // the button explanation's picture
    std::vector<PlaceOverride> places{};              // where this page differs from its set's look
    std::array<int, 3> solutionsFrontToBack{2, 1, 0}; // stacking of the solution sub-tasks
    bool firstPage = false;                           // explanation shown, hint timers, Label8
    bool explanationInFront = true;                   // Image7 in front of the overlays
    MissingItem missingItems = MissingItem::Absent;
    // Menu items shown disabled; a menu's name greys the whole menu. A picture that only a disabled
    // item would show is never shown, and the page names no picture for it.
    std::vector<const char*> disabledItems{};
    // Items under "&Vorrechnen" on a page without worked calculations.
    std::vector<PlaceholderItem> placeholderWorkedItems{};
    const char* whereAmICaption = "&Wo bin ich?";
    const char* explanationItemCaption = "&Erklärung Steuerbuttons";
    // Controls the page holds hidden for good: nothing shows them, and the reset hides them again.
    std::optional<Overlay> fourthWorked{}; // `Image4(3)` over `Shape4(3)`
    std::optional<IdleButton> idleButton{};
    // Lines `Line1(0)`, `Line1(1)`, ... drawn onto the task picture together with solution a); every
    // other item and the reset hide them, and the reset's counter runs over them too.
    std::vector<Stroke> firstSolutionLines{};
    std::uint32_t firstSolutionLineColor = palette::kGreen;
    int firstSolutionLineWidth = 3;
    // The task picture covers the backdrop of solution a) where they overlap.
    bool taskInFrontOfFirstSolutionBackdrop = false;
    // What the quit frame writes to the start file after line 1.
    shell::StartFileLines startLines{};
    const char* next = nullptr; // what the next-page button opens where it is not page n + 1
};

// The task pages of a course in page order, and what follows from a page's number.
struct TaskPageSet {
    const char* windowPrefix; // window of page n: the prefix followed by n
    const char* firstPrev;    // what "<<" opens on the first page
    int captionBlanks;        // blanks before "Seite n" for a one-digit n; one fewer per further digit
    const char* quitQuestion = "Label10"; // the question label of the quit frame
    int navigationTop = 7200;             // top of the navigation row
    // The quit frame and the overlays apart: the quit button opens the frame over whatever is
    // shown, and "xx" hides the overlays and the tree but leaves an open quit frame open.
    bool quitFrameApart = false;
    std::vector<TaskPageRow> rows;
    TaskPageLook look{};

    QString windowName(int page) const;
    QString next(const TaskPageRow& row) const;
    QString prev(const TaskPageRow& row) const;
    int blanksBefore(int page) const;
    const TaskPageRow* row(int page) const;
    // The set's look with the page's own places.
    TaskPageLook lookOf(const TaskPageRow& row) const;
};

} // namespace kinds
