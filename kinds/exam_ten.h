#pragma once

#include "exam.h"
#include "exam_ten_row.h"
#include "forms/form.h"
#include "page_chrome.h"
#include "page_list.h"

#include <optional>

namespace kinds {

// The ten-task final test (`Testseite`): a task stays open until its right option is chosen,
// and every option chosen counts as an answer given. After task 5 a second screen follows with
// tasks 6 to 10; after task 10 the learner may grade the test, print the protocol and end, start
// again or go on to the closing page.
class TenTaskPage : public shell::CoursePage {
  public:
    TenTaskPage(shell::CourseProgram& program, const TenTaskTest& test, const CourseChrome& chrome);

    std::int16_t vPkt = 0, Pkt = 0;
    // 1 while a wrong answer of the current task stands in the protocol. It belongs to the task:
    // a window closed over the page does not bring the task's caption and text again.
    std::int16_t FAnz = 0;

  protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;
    // "Wo bin ich?" of a course whose pages are listed in label rows: the rows are the page
    // list's own kind, which opens here.
    virtual void showPageList();

  private:
    void addTask(int t);
    void addPictures(bool boxes);
    void addButtons();
    void addMenus();
    void optionClicked(int i);
    void secondScreen();
    void apply(const RightAnswerAction& action);

    shell::CourseProgram& p_;
    const TenTaskTest& test_;
    PageChrome chrome_;
    QuitFrameDesign quit_;
    std::optional<PageList> list_;
};

} // namespace kinds
