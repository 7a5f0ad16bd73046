#pragma once

#include "exercise_page_row.h"
#include "page_chrome.h"
#include "page_list.h"

namespace kinds {

// The exercise page kind: multiple-choice tasks one at a time; an option locks its task and shows
// the remark that the row gives it; the next-task button moves on, after the last task to the
// next page. Nothing is counted; the quit frame stores the page and a task.
class ExercisePage : public shell::CoursePage {
  public:
    ExercisePage(shell::CourseProgram& program, const ExercisePageSet& set, const ExercisePageRow& row);
    const ExercisePageRow& row() const { return row_; }

    std::vector<long long> startOverLines() const override;
    // `AbbrAufg` := the first task whose question picture is shown; then that position. In a set
    // that stores `AufgNr`, that as it stands.
    std::vector<long long> carryOnLines() const override;
    // Shows task `stelle` in place of the first; a position the page has not leaves it at its
    // first task.
    void restorePosition(int stelle) override;

    // The page's current-task finder (`AktAufg…`), run by the next-task button: `AufgNr` := the
    // highest task whose question picture is shown; none shown keeps `AufgNr`.
    void findCurrentTask();

  protected:
    void design() override;
    void Form_Activate() override;

  private:
    QString optionArray(int task) const { return QString("Option%1").arg(task + 1); }
    void addTask(int t);
    void addRemarks();
    void addHelpHint();
    void answer(int task, int option);
    void nextTask();
    void showTask(int t, bool on);

    shell::CourseProgram& p_;
    const ExercisePageSet& set_;
    const ExercisePageRow& row_;
    PageChrome chrome_;
    PageList list_;
    QuitFrameDesign quit_;
};

} // namespace kinds
