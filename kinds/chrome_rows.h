#pragma once

#include <vector>

namespace kinds {

// A control of a page by name and index.
struct ControlRef {
    const char* name;
    int index = -1;
};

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
    // A tree with a node for every page: where given, each page records its ordinal `SeitenIndex`
    // (page number − 2) on activation instead of its chapter, and the tree marks the node of
    // that ordinal (index = `SeitenIndex`, value = node index from 1).
    std::vector<int> nodeForSeitenIndex{};
    std::vector<const char*> alsoExpanded{}; // further nodes expanded after `expandKey`, in order

    bool marksPages() const { return !nodeForSeitenIndex.empty(); }
};

// A menu item that opens one of the course's windows over the page.
struct WindowItem {
    const char* name;    // "mnuKreuz1"
    const char* caption; // "Kreuzworträtsel&1"
    const char* window;  // the window it opens; nullptr: the page gives the item its action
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
