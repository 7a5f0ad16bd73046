#pragma once

#include "contents_tree.h"
#include "forms/form.h"
#include "shell/course_program.h"

#include <array>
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

struct TaskPageRow {
    int page;                             // page number n; the caption ends with "Seite n"
    const char* form;                     // "Dalo_2"
    int captionBlanks;                    // blanks between the course title and "Seite n"
    int kapitel;                          // chapter ordinal set on activation
    const char* next;                     // what the next-page button opens
    const char* prev;                     // what "<<" opens
    void (*reset)(shell::CourseProgram&); // the page's reset procedure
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
    std::uint32_t solutionColor = 0x00004080;
    std::uint32_t tipColor = 0x00C0C0C0;
    std::uint32_t workedColor = 0x00C0FFFF;
    std::uint32_t lawsColor = 0x00E0E0E0;
};

// The task page kind: one worked task whose tips, solutions and worked calculations are
// revealed one at a time, with the quit frame, the button explanation and the contents tree.
class TaskPage : public forms::Form {
  public:
    TaskPage(shell::CourseProgram& program, const TaskPageRow& row, const ContentsTreeSpec& tree);
    const TaskPageRow& row() const { return row_; }

    // Hides every overlay the page has, the tree and the quit frame (the page's reset).
    static void hideOverlays(forms::Form& page, const TaskPageRow& row, shell::CourseProgram& program);

  protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;

    shell::CourseProgram& p_;

  private:
    void addOverlayImage(const char* image, int index, const Overlay& o, const QString& role);
    void addOverlayShape(const char* shape, int index, const Overlay& o, std::uint32_t color);
    void addOverlay(const char* image, const char* shape, int index, const Overlay& o, std::uint32_t color,
                    const QString& role);
    void reveal(const char* shape, const char* image, int index, int alsoIndex = -1);
    void addMenus();

    const TaskPageRow& row_;
    const ContentsTreeSpec& tree_;
};

} // namespace kinds
