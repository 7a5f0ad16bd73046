#pragma once

#include "page_list_row.h"
#include "shell/course_page.h"

namespace kinds {

// The page list of a page. A row click unloads the page first and then shows the row's window,
// so the page's own row opens it afresh.
class PageList {
  public:
    PageList(shell::CoursePage& page, shell::CourseProgram& program, const PageListSpec& rows);

    // The frame with its rows, marker, hint and close button; then, separately, the backdrop
    // behind it, so the page can stack other controls between them.
    void addFrame(const PageListPlace& place);
    void addBackdrop(const PageListPlace& place);
    // "Wo bin ich?" shows the backdrop, then the frame; "Schließen" hides them in the same order.
    void show(bool on);

    const PageListSpec& rows() const { return spec_; }

  private:
    shell::CoursePage& page_;
    shell::CourseProgram& program_;
    const PageListSpec& spec_;
};

} // namespace kinds

namespace kinds {

class PageChrome;
struct CourseChrome;

// The chrome of pages that have a page list in place of the contents tree.
const CourseChrome& noContentsTree();

// The menu bar of a page with a page list: "Ansicht" with the button explanation `image`, the
// course's window menus, "Wo bin ich?" opening `list`, and "Info". Items named in `disabled` are
// greyed; `captions` replaces single captions.
void addListedPageMenus(shell::CoursePage& page, PageChrome& chrome, const PageListChrome& course,
                        PageList& list, const char* image, bool checked,
                        const std::vector<const char*>& disabled,
                        const std::vector<CaptionOverride>& captions = {});

} // namespace kinds
