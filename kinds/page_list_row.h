#pragma once

#include "chrome_rows.h"
#include "forms/types.h"

#include <vector>

namespace kinds {

// A row of the page list: its index in the row array (rows may leave indexes out), its caption and
// the window a click opens.
struct PageListRow {
    int index;
    const char* caption;
    const char* opens;
    int lines = 1; // a caption of two lines takes the height of two rows
    int top = -1;  // -1: from its index; rows below a two-line row stand lower
};

// The rows of a list over `pages` pages of five tasks each and the final test after them, the
// first at `firstIndex`: "Seite 1 (<word> 1 -  5)", "Seite 2 (<word> 6 - 10)", ...,
// "Seite <pages + 1> (Abschlusstest)"; row k opens <prefix><k + 1>.
std::vector<PageListRow> fivesPageList(int firstIndex, int pages, const char* word, const char* prefix);

// The page list "Wo bin ich?" (`Seitenliste`): a frame of clickable rows over a backdrop, with a
// marker beside the row of the page itself and a close button. The same rows stand on every page
// of a course; only the marker's row differs.
struct PageListSpec {
    const char* frame = "Frame2";
    const char* backdrop = "Shape4";
    const char* rows = "Label2"; // the row array
    const char* hint = "Label3";
    const char* marker = "Shape5";
    const char* close = "Command6";
    std::vector<PageListRow> rowList;
    int rowLeft = 120;
    int firstRowTop = 360;
    int rowStep = 240;
    int rowWidth = 3255;
    int rowHeight = 285;
    forms::Rect hintPlace{120, 3120, 2055, 855};
    forms::Rect closePlace{2160, 3600, 1095, 315};
    int frameWidth = 3495;
    int frameHeight = 4095;
};

// Where a page puts its list and its marker.
struct PageListPlace {
    int frameLeft = 8040;
    int frameTop = 600;
    int markerRow = 0;
    int markerLeft = 90;
    int markerTop = -1; // -1: beside the row, 10 twips below its top
};

} // namespace kinds

namespace kinds {

// An entry of the menu bar that opens one of the course's windows over the page: an item of the
// bar itself (`items` empty) or a menu of such items.
struct MenuBarEntry {
    const char* name;    // "mnuPr"
    const char* caption; // "&Prinzip Umrechnen ansehen"
    const char* window = nullptr;
    std::vector<WindowItem> items{};
};

// What the pages of a course with a page list share: the list, and the window menus that stand
// between "Ansicht" and "Wo bin ich?".
struct PageListChrome {
    PageListSpec list;
    std::vector<MenuBarEntry> windowMenus;
};

// A menu caption of one page that differs from the course's ("A&utor und Version " with a blank).
struct CaptionOverride {
    const char* menu;
    const char* caption;
};

} // namespace kinds
