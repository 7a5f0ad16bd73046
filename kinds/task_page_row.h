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
};

// How a menu item of an overlay appears when its picture is missing.
enum class MissingItem { Absent, Disabled };

// A menu item that stands in its menu without any action (its menu is greyed).
struct PlaceholderItem {
    const char* name;   // "mnuVora"
    const char* letter; // the sub-task its caption names, "a)"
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
    forms::Rect picture2{720, 3000, 2895, 735};       // tree hint
    forms::Rect command9{5160, 3360, 1575, 375};      // "Schließen" of the tree
    forms::Rect frame1{8160, 480, 3375, 2775};        // quit frame
    forms::Rect shape9{8040, 360, 3615, 3015};        // backdrop of the quit frame
    forms::Rect image7{7800, 4440, 3885, 2715};       // button explanation
    std::array<int, 3> solutionsFrontToBack{2, 1, 0}; // stacking of the solution sub-tasks
    bool firstPage = false;                           // explanation shown, hint timers, Label8
    bool explanationInFront = true;                   // Image7 in front of the overlays
    MissingItem missingItems = MissingItem::Absent;
    std::vector<const char*> disabledItems{}; // menu items shown disabled
    // Items under "&Vorrechnen" on a page without worked calculations.
    std::vector<PlaceholderItem> placeholderWorkedItems{};
    const char* whereAmICaption = "&Wo bin ich?";
    // The task picture covers the backdrop of solution a) where they overlap.
    bool taskInFrontOfFirstSolutionBackdrop = false;
    // Backdrop colours of solutions, tips, worked calculations and laws.
    std::uint32_t solutionColor = palette::kBrown;
    std::uint32_t tipColor = palette::kGrey;
    std::uint32_t workedColor = palette::kLightYellow;
    std::uint32_t lawsColor = palette::kLightGrey;
    // What the quit frame writes to the start file after line 1.
    shell::StartFileLines startLines{};
    const char* next = nullptr; // what the next-page button opens where it is not page n + 1
};

// The task pages of a course in page order, and what follows from a page's number.
struct TaskPageSet {
    const char* windowPrefix; // window of page n: the prefix followed by n
    const char* firstPrev;    // what "<<" opens on the first page
    int captionBlanks;        // blanks before "Seite n" for a one-digit n; one fewer per further digit
    std::vector<TaskPageRow> rows;

    QString windowName(int page) const;
    QString next(const TaskPageRow& row) const;
    QString prev(const TaskPageRow& row) const;
    int blanksBefore(int page) const;
    const TaskPageRow* row(int page) const;
};

} // namespace kinds
