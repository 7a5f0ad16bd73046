#pragma once

#include "exam.h"
#include "forms/form.h"
#include "page_chrome.h"

namespace kinds {

// First part of the two-part final test: five tasks whose results the learner types; each
// check shows the verdict and the solution, counts, writes the protocol and opens the next
// task; two seconds after the fifth check the second part takes over.
class TypedTest : public shell::CoursePage {
  public:
    TypedTest(shell::CourseProgram& program, const FinalTestContent& test, const CourseChrome& chrome);

    // `AufgNr` := the index of the last visible task frame.
    void AktTestAufg();
    // Removes every blank from the answer box of task `AufgNr`.
    void LeerEntf();
    // Puts one blank in front of the answer in the box of task `AufgNr`.
    void LeerVorn();

    std::int16_t vPkt = 0, Pkt = 0, Fok = 0;

  protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;

  private:
    int lastTask() const { return int(test_.typedTasks.size()) - 1; }
    void check();
    forms::TextBox* currentBox();
    void routeFocus(int from);
    void addTask(int k);
    void addMenus();

    shell::CourseProgram& p_;
    const FinalTestContent& test_;
    PageChrome chrome_;
    QuitFrameDesign quit_;
};

} // namespace kinds
