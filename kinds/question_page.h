#pragma once

#include "page_chrome.h"
#include "page_list.h"
#include "question_page_row.h"

namespace kinds {

// The question page kind: five picture questions, one after the other, answered by typing A, B
// or C; a remark per letter, a retry after a wrong letter, points that run on over the course's
// question pages, and a minimum reading time per question.
class QuestionPage : public shell::CoursePage {
  public:
    QuestionPage(shell::CourseProgram& program, const QuestionPageSet& set, const QuestionPageRow& row,
                 const CourseChrome& chrome);
    const QuestionPageRow& row() const { return row_; }

    // The page's state between the events; the harness reads it, the page alone writes it.
    qint64 StartZeit = 0;
    std::int16_t Bewertet = 0;
    std::int16_t LetzteRichtig = 0;

    // The minimum reading time check of the current answer.
    void Tempo(int Zeit);
    // Where the focus goes when the page list closes.
    void focusAfterPageList();

  protected:
    void design() override;
    void Form_Load() override;
    void Form_Activate() override;

  private:
    void addMenus();
    void textChanged();
    void Auswerten(int letter);
    void AktFrage();
    void nextQuestion();
    void retry();
    void focusAfterAnswer();
    void focusAfterQuitFrame();
    void unlockNavigation();
    void setButton(const char* name, bool enabled);
    void hideRemarks();
    bool anyVisible(const std::vector<int>& remarks);

    shell::CourseProgram& p_;
    const QuestionPageSet& set_;
    const QuestionPageRow& row_;
    PageChrome chrome_;
    PageList list_;
    QuitFrameDesign quit_;
    int j = 0;
};

} // namespace kinds
