#include "fake_course.h"

#include <gtest/gtest.h>

using support::Harness;
using support::startAt;

namespace {

const forms::TreeView& tree(Harness& h, const QString& window) {
    return static_cast<const forms::TreeView&>(h.control(window + ".TreeView1"));
}

// Every page kind carries the course's tree: filled on load with its root expanded, opened by
// "Wo bin ich?" at the node of the current chapter, closed by "Schließen".
TEST(ContentsTree, OpensAtTheChapterOfThePageAndCloses) {
    struct Case {
        int page;
        const char* window;
        const char* whereAmI;
        int selected;
    };
    for (const Case& c : {Case{2, "Wolke_2", "&Wo bin ich?", 2}, Case{4, "Wolke_4", "Wo bin ich?", 3},
                          Case{5, "Wolke_5", "&Wo bin ich?", 4}}) {
        SCOPED_TRACE(c.window);
        Harness h = support::tulmo();
        startAt(h, c.page);
        const QString w = c.window;
        const auto& nodes = tree(h, w).nodes();
        ASSERT_EQ(nodes.size(), 4u);
        EXPECT_EQ(nodes[0].text, "Wetterkunde");
        EXPECT_TRUE(nodes[0].expanded);
        EXPECT_EQ(nodes[2].text, "Wind (S. 4)");
        EXPECT_EQ(nodes[2].parent, 1);
        EXPECT_FALSE(h.visible(w + ".TreeView1"));

        EXPECT_EQ(h.menuItem(w + ".mnuWo").caption(), c.whereAmI);
        h.menu(w + ".mnuWo");
        EXPECT_TRUE(h.shown(w + ".TreeView1"));
        EXPECT_TRUE(h.visible(w + ".Picture2"));
        EXPECT_TRUE(h.visible(w + ".Command9"));
        EXPECT_EQ(tree(h, w).selectedIndex(), c.selected);
        EXPECT_EQ(h.focus(), w + ".TreeView1");
        EXPECT_EQ(h.caption(w + ".Command9"), "Schließen");
        h.click(w + ".Command9");
        EXPECT_FALSE(h.visible(w + ".TreeView1"));
        EXPECT_FALSE(h.visible(w + ".Picture2"));
        EXPECT_FALSE(h.visible(w + ".Command9"));
    }
}

// A node click closes the page and opens the node's page.
TEST(ContentsTree, NodeClickMovesToItsPage) {
    Harness h = support::tulmo();
    startAt(h, 2);
    h.menu("Wolke_2.mnuWo");
    h.clickNode("Wolke_2.TreeView1", 4);
    EXPECT_EQ(h.activeForm(), "Wolke_5");
    EXPECT_FALSE(h.isLoaded("Wolke_2"));
    h.menu("Wolke_5.mnuWo");
    h.clickNode("Wolke_5.TreeView1", 3);
    EXPECT_EQ(h.activeForm(), "Wolke_4");
    EXPECT_EQ(h.loadedForms(), QStringList{"Wolke_4"});
}

} // namespace
