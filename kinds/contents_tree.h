#pragma once

#include "chrome_rows.h"
#include "forms/controls.h"

#include <vector>

namespace forms {
class Form;
}
namespace shell {
class CourseProgram;
}

namespace kinds {

// `TreeView1`, `Picture2` (hint) and `Command9` ("Schließen") on a page.
class ContentsTree {
  public:
    // Design: "Schließen" (`Command9`) and the hint (`Picture2`), hidden; then, where the page's
    // z-order wants it, the tree (`TreeView1`), hidden.
    static void addCloseAndHint(forms::Form& page, const forms::Rect& close, const forms::Rect& hint,
                                int closeTab, const QString& assetFolder);
    static void addTree(forms::Form& page, const forms::Rect& place, int tab);

    // Form Load: the nodes, then the root expanded.
    static void fill(forms::Form& page, const ContentsTreeSpec& def);
    // "&Wo bin ich?": shows the tree and marks the node of `mark`, the chapter `Kapitel` or, in a
    // tree that marks pages, the page ordinal `SeitenIndex`.
    static void open(forms::Form& page, const ContentsTreeSpec& def, int mark);
    // "Schließen".
    static void close(forms::Form& page);
    // Wires the node click: the page unloads, then the node's page opens.
    static void wire(forms::Form& page, const ContentsTreeSpec& def, shell::CourseProgram& program);
};

} // namespace kinds
