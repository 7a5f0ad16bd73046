#pragma once

#include "info_page_row.h"
#include "page_chrome.h"
#include "page_list.h"

namespace kinds {

// The info page kind: one content picture between the navigation buttons, with the quit frame,
// the page list and the course's menus. The quit frame stores the page and `AufgNr`.
class InfoPage : public shell::CoursePage {
  public:
    InfoPage(shell::CourseProgram& program, const InfoPageSet& set, const InfoPageRow& row);

    std::vector<long long> startOverLines() const override { return {0}; }
    std::vector<long long> carryOnLines() const override { return {p_.vars.AufgNr}; }

  protected:
    void design() override;
    void Form_Activate() override;

  private:
    shell::CourseProgram& p_;
    const InfoPageSet& set_;
    const InfoPageRow& row_;
    PageChrome chrome_;
    PageList list_;
    QuitFrameDesign quit_;
};

} // namespace kinds
