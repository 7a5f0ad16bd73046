#pragma once

#include <vector>

namespace kinds {

struct TreeNodeRow {
    const char* key;
    const char* text;
    const char* parentKey; // nullptr: a root
    const char* opens;     // the page a click opens
};

// The page tree "Wo bin ich?": its nodes and which node marks each chapter ordinal.
struct ContentsTreeSpec {
    std::vector<TreeNodeRow> nodes;
    std::vector<int> nodeForKapitel; // index = `Kapitel`, value = node index (from 1)
    const char* expandKey;           // the node expanded after filling
};

// A menu item that opens one of the course's windows over the page.
struct WindowItem {
    const char* name;    // "mnuKreuz1"
    const char* caption; // "Kreuzworträtsel&1"
    const char* window;  // the window it opens
};

// A menu of such items.
struct WindowMenu {
    const char* name;
    const char* caption;
    std::vector<WindowItem> items;
};

// What the pages of a course share around their content: the contents tree on every page and
// the menus of course windows that the task pages carry between "Gesetze und Fakten" and
// "Wo bin ich?".
struct CourseChrome {
    ContentsTreeSpec tree;
    std::vector<WindowMenu> taskPageMenus;
};

} // namespace kinds
