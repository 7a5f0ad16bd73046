#pragma once

#include "exam.h"
#include "forms/form.h"
#include "page_chrome.h"

namespace kinds {

// Second part of the two-part final test: five tasks with four options each; a wrong option
// leaves the task open, every click counts as an answer given. After the last task the learner
// may grade the test, print the protocol, start again or go on to the closing page.
class ChoiceTest : public shell::CoursePage {
  public:
    ChoiceTest(shell::CourseProgram& program, const FinalTestContent& test, const CourseChrome& chrome);

    std::int16_t vPkt = 0, Pkt = 0;
    // 1 while the current task's caption and text are in the protocol.
    std::int16_t FAnz = 0;

  protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;

  private:
    int lastTask() const { return int(test_.choiceTasks.size()) - 1; }
    void optionClicked(int i);
    void addTask(int t);
    void addMenus();

    shell::CourseProgram& p_;
    const FinalTestContent& test_;
    PageChrome chrome_;
    QuitFrameDesign quit_;
};

} // namespace kinds
