#pragma once

#include "fill_in_page_row.h"
#include "page_chrome.h"
#include "word_placing.h"

namespace kinds {

// A page of the fill-in kind: the text picture, its blanks, the column of word tiles, the
// navigation row and the quit frame. Only word clicks fill the blanks; no key changes them.
class FillInPage : public shell::CoursePage {
  public:
    FillInPage(shell::CourseProgram& program, const FillInPageSet& set, const FillInPageRow& row,
               const CourseChrome& chrome);

    int Ziel = 0;   // the blank of the word clicked last
    int Luecke = 0; // the blank due; 14 once all are filled

  protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;

  private:
    void addButtons();
    void addContent();
    void back();
    void restart();
    void afterQuitFrame();

    shell::CourseProgram& p_;
    const FillInPageSet& set_;
    const FillInPageRow& row_;
    PageChrome chrome_;
    QuitFrameDesign quit_;
    WordPlacing placing_;
};

} // namespace kinds
