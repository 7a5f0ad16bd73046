#pragma once

#include "page_list_row.h"

#include <vector>

namespace kinds {

// One info page (`Infoseite`): a content picture with the navigation, the quit frame, the page
// list and the course's menus. Its window name follows from `page` and its set.
struct InfoPageRow {
    int page;
    const char* title; // after the course title and " - "
    int captionBlanks;
    const char* prev;
    const char* next;
    const char* content; // the picture window whose picture the page shows
    forms::Rect contentPlace;
    const char* disabledItem; // the menu item of the window that shows the same picture
    PageListPlace list{};
    // The first page shows the button explanation, hides it after 10 s with a hint that goes
    // after 10 s more.
    bool firstPage = false;
    forms::Rect explanation{9240, 4440, 2520, 2715}; // the button explanation `Image2`
    int clientWidth = 11880;
    int clientHeight = 8460;
    forms::Rect border{120, 120, 11750, 7725};
};

struct InfoPageSet {
    const char* windowPrefix;
    const PageListChrome* chrome;
    std::vector<InfoPageRow> rows;
    // The quit frame and its backdrop, at the same place on every page of the set.
    forms::Rect quitFrame{8040, 480, 3375, 2775};
    forms::Rect quitBackdrop{7920, 360, 3735, 3015};

    QString windowName(int page) const { return QString::fromUtf8(windowPrefix) + QString::number(page); }
};

} // namespace kinds
