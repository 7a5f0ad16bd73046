/*
 * Builds a page's hidden contents tree with its hint and close button, fills it, shows and hides
 * it, and turns a node click into a change of page. The class keeps no data: each step finds the
 * controls on the page by name, so addCloseAndHint and addTree must have run before open, close or
 * wire, and addTree before fill.
 */
#include "contents_tree.h"

#include "forms/form.h"
#include "forms/palette.h"
#include "shell/course_program.h"

using namespace forms;

namespace kinds {

void ContentsTree::addCloseAndHint(Form& page, const Rect& closePlace, const Rect& hintPlace, int closeTab,
                                   const QString& assetFolder) {
    auto& close = page.add<CommandButton>("Command9", closePlace);
    close.setCaption("Schließen");
    close.setBackColor(palette::kLightGrey);
    close.setFont({"MS Sans Serif", 9.75});
    close.setVisible(false);
    close.tabIndex = closeTab;
    auto& hint = page.add<PictureBox>("Picture2", hintPlace);
    hint.setBackColor(palette::kLightYellow);
    hint.picture = assetFolder + "/Baumhinweis";
    hint.role = "Hinweis: Ein Mausklick springt an eine andere Stelle";
    hint.setVisible(false);
    // open makes the hint visible but leaves it disabled.
    hint.setEnabled(false);
}

void ContentsTree::addTree(Form& page, const Rect& place, int tab) {
    auto& tree = page.add<TreeView>("TreeView1", place);
    tree.setFont({"Arial", 9.75});
    tree.setVisible(false);
    tree.tabIndex = tab;
}

void ContentsTree::fill(Form& page, const ContentsTreeSpec& def) {
    auto& tree = page.ctl<TreeView>("TreeView1");
    for (const auto& n : def.nodes)
        tree.addNode(n.parentKey ? QString::fromUtf8(n.parentKey) : QString(), QString::fromUtf8(n.key),
                     QString::fromUtf8(n.text));
    auto expand = [&tree](const char* key) {
        // The key is looked up among the tree's own nodes; one that matches none expands nothing.
        for (const auto& n : tree.nodes())
            if (n.key == QLatin1String(key)) tree.setExpanded(n.index, true);
    };
    expand(def.expandKey);
    for (const char* key : def.alsoExpanded)
        expand(key);
}

void ContentsTree::open(Form& page, const ContentsTreeSpec& def, int mark) {
    auto& tree = page.ctl<TreeView>("TreeView1");
    tree.setVisible(true);
    tree.setEnabled(true);
    page.ctl<PictureBox>("Picture2").setVisible(true);
    page.ctl<CommandButton>("Command9").setVisible(true);
    // The ordinal counts from 0, the node index it finds from 1: with the list {1, 4}, mark 1
    // selects node 4, while marks 2 and -1 are out of range.
    const std::vector<int>& nodeFor = def.marksPages() ? def.nodeForSeitenIndex : def.nodeForKapitel;
    // An ordinal without a node selects nothing; the tree opens all the same.
    if (mark >= 0 && mark < int(nodeFor.size())) tree.select(nodeFor[mark]);
    page.setFocus(tree);
}

void ContentsTree::close(Form& page) {
    page.ctl<TreeView>("TreeView1").setVisible(false);
    page.ctl<PictureBox>("Picture2").setVisible(false);
    page.ctl<CommandButton>("Command9").setVisible(false);
}

// The handlers keep plain pointers, so def and program must outlive the page's controls.
void ContentsTree::wire(Form& page, const ContentsTreeSpec& def, shell::CourseProgram& program) {
    Form* pg = &page;
    const ContentsTreeSpec* sp = &def;
    shell::CourseProgram* pr = &program;
    page.ctl<CommandButton>("Command9").Click = [pg] { close(*pg); };
    page.ctl<TreeView>("TreeView1").NodeClick = [pg, sp, pr](const TreeView::Node& node) {
        // Tree indexes start at 1 and the rows at 0, so node 3 reads nodes[2]; an index outside
        // the rows unloads the page and opens nothing.
        const bool known = node.index >= 1 && node.index <= int(sp->nodes.size());
        // A chapter whose page this program does not have yet leaves the learner where they are.
        if (known && !pr->hasFormType(QString::fromUtf8(sp->nodes[node.index - 1].opens))) return;
        pg->unload();
        if (known) pr->showForm(sp->nodes[node.index - 1].opens);
    };
}

} // namespace kinds
