#pragma once

#include "page_chrome.h"
#include "task_page_row.h"

namespace kinds {

// The task page kind: one worked task whose tips, solutions and worked calculations are
// revealed one at a time, in the page chrome of its course.
class TaskPage : public shell::CoursePage {
  public:
    TaskPage(shell::CourseProgram& program, const TaskPageSet& set, const TaskPageRow& row,
             const CourseChrome& chrome);
    const TaskPageRow& row() const { return row_; }

    // The page's reset: hides every overlay the page has, the tree and the quit frame, and leaves
    // `AufgNr` past the last sub-task.
    void reset();
    // The reset of the task page `window` when it is loaded.
    static void resetIfLoaded(shell::CourseProgram& program, const QString& window);
    // The reset of the task page `window` as any window calls it: a page that is not loaded is
    // loaded first, runs its Form Load and stays hidden.
    static void resetPage(shell::CourseProgram& program, const QString& window);

  protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;

    shell::CourseProgram& p_;

  private:
    // The reset's work; without `quitFrameToo` an open quit frame stays open.
    void hideOverlays(bool quitFrameToo);
    void addOverlayImage(const char* image, int index, const Overlay& o, const QString& role,
                         bool shown = true);
    void addOverlayShape(const char* shape, int index, const Overlay& o, std::uint32_t color);
    void addOverlay(const char* image, const char* shape, int index, const Overlay& o, std::uint32_t color,
                    const QString& role, bool shown = true);
    void reveal(const char* shape, const char* image, int index, int alsoIndex = -1);
    void addFirstSolutionLines();
    // Whether the design greys the item `name` or its whole menu `menuName`.
    bool disabledInDesign(const char* name) const;
    bool disabledInDesign(const QString& name) const;
    bool reachable(const char* menuName, const QString& item) const;
    void addMenus();

    const TaskPageSet& set_;
    const TaskPageRow& row_;
    const TaskPageLook look_;
    PageChrome chrome_;
    QuitFrameDesign quit_;
};

} // namespace kinds
