/*
 * Runs the form runtime without real time or real message boxes. World builds a Program on a
 * virtual clock and scripted boxes and registers two Probe windows, A and B, that write their
 * events into one shared log. A test starts A, does its work inside Program::run or through a real
 * widget, and compares the log or the state of the controls. Changes to a window's design have to
 * be set before start(), because loading the window is what runs them. Queued Qt events wait until
 * a test delivers them.
 */
#include "forms/form.h"
#include "forms/program.h"
#include "support/course_checks.h"
#include "support/scripted_services.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace forms;

namespace {

// A small window that records its events.
class Probe : public Form {
  public:
    // The log belongs to World and is held by reference, so it has to outlive the window.
    Probe(Program& p, QString name, QStringList& log) : Form(p, std::move(name)), log_(log) {}
    int counter = 0; // a member variable survives an unload
    // Called as the last step of design(), when the controls below already exist, so it can adjust
    // them as well as add others.
    std::function<void(Probe&)> extraDesign;

  protected:
    void design() override {
        setDesign(name(), 0x00C0FFC0, 6000, 4000, false);
        auto& b = add<CommandButton>("Command1", {100, 100, 1200, 375});
        b.setCaption("&Los");
        auto& t = add<TextBox>("Text1", {100, 600, 1200, 375});
        // The handler looks the box up when it runs, so the log shows the text after the change.
        t.Change = [this] { log_ << name() + ".Change:" + ctl<TextBox>("Text1").text(); };
        auto& frame = add<Frame>("Frame1", {2000, 100, 3000, 2000});
        for (int i = 0; i < 3; ++i) {
            // The three buttons share one name and differ by their index 0 to 2. They sit at 300,
            // 600 and 900 twips from the top, with the frame as their container.
            auto& o = add<OptionButton>("Option1", {120, 300 + 300 * i, 2000, 255}, i, &frame);
            o.Click = [this, i] { log_ << QString("%1.Option1(%2).Click").arg(name()).arg(i); };
        }
        // Only the interval is given here; a test that wants ticks switches the timer on itself.
        add<Timer>("Timer1", {}).setInterval(1000);
        if (extraDesign) extraDesign(*this);
    }
    void Form_Initialize() override { log_ << name() + ".Initialize"; }
    void Form_Load() override { log_ << name() + ".Load"; }
    void Form_Activate() override { log_ << name() + ".Activate"; }
    void Form_Unload() override { log_ << name() + ".Unload"; }

  private:
    QStringList& log_;
};

// The clock and the boxes are kept here as well as in the services, so a test can move the time
// while the program uses the same clock.
struct World {
    QStringList log;
    std::shared_ptr<support::VirtualClock> clock = std::make_shared<support::VirtualClock>();
    std::shared_ptr<support::ScriptedMessageBoxes> boxes = std::make_shared<support::ScriptedMessageBoxes>();
    std::unique_ptr<Program> program;
    World() {
        Services s;
        s.clock = clock;
        s.messageBoxes = boxes;
        program = std::make_unique<Program>(QString("/tmp"), s);
        // The factories keep a pointer to this World and to a string literal. World cannot be
        // copied or moved, since it owns the program uniquely and declares a destructor, so the
        // pointer stays good.
        for (const char* n : {"A", "B"})
            program->registerForm(n, [this, n](Program& p) { return std::make_unique<Probe>(p, n, log); });
    }
    ~World() {
        // The program goes first, while the log its windows write to is still there. Widgets
        // handed to deleteLater() need an event loop to die, and none runs here, so their deletion
        // is delivered by hand.
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Probe& form(const char* n) { return program->form<Probe>(n); }
    // Goes through the real button and its signal, so the control must be one whose widget is a
    // QAbstractButton. Widgets of a window that the handler unloaded are deleted only after the
    // handler has returned.
    void click(Probe& f, const char* control) {
        static_cast<QAbstractButton*>(f.ctl<Control>(control).widget())->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST(Runtime, EventsRunInTheirFixedOrder) {
    World w;
    w.program->start("A");
    w.program->run([&] { w.form("B").show(); });
    w.program->run([&] { w.form("B").unload(); });
    w.program->run([&] { w.form("B").show(); });
    // Unloading B makes A active again. The second show of B loads it anew but brings no second
    // Initialize, because the window object outlived the unload.
    EXPECT_EQ(w.log, (QStringList{"A.Initialize", "A.Load", "A.Activate", "B.Initialize", "B.Load",
                                  "B.Activate", "B.Unload", "A.Activate", "B.Load", "B.Activate"}));
    // Showing the active window again raises nothing.
    w.log.clear();
    w.program->run([&] { w.form("B").show(); });
    EXPECT_TRUE(w.log.isEmpty());
}

// The window system reports the activations the program asked for later, once the event loop
// runs; by then they are old news and raise nothing.
TEST(Runtime, TheProgramsOwnActivationsRaiseNoFurtherActivate) {
    World w;
    w.program->start("A");
    w.program->run([&] { w.form("B").show(); });
    // Both calls belong to one event, yet A is active for a moment between them: the log has
    // A.Activate after B.Unload and before B loads again.
    w.program->run([&] {
        w.form("B").unload();
        w.form("B").show();
    });
    w.program->run([&] { w.form("A").show(); });
    // Delivers the activations the window system has queued so far; the log must not grow by them.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.log,
              (QStringList{"A.Initialize", "A.Load", "A.Activate", "B.Initialize", "B.Load", "B.Activate",
                           "B.Unload", "A.Activate", "B.Load", "B.Activate", "A.Activate"}));
    EXPECT_EQ(w.program->activeForm(), &w.form("A"));
    // A click on another window of the program still activates it.
    w.log.clear();
    // This request goes straight to the Qt window, past the program, so its report is news and
    // raises Activate once.
    w.form("B").window()->activateWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.log, QStringList{"B.Activate"});
    EXPECT_EQ(w.program->activeForm(), &w.form("B"));
}

TEST(Runtime, MembersSurviveAnUnloadButControlsStartFromTheDesign) {
    World w;
    w.program->start("A");
    Probe& a = w.form("A");
    a.counter = 5;
    w.program->run([&] { a.ctl<TextBox>("Text1").setText("x"); });
    // B has to be open before A goes, since unloading the last window would end the program.
    w.program->run([&] { w.form("B").show(); });
    w.program->run([&] { a.unload(); });
    w.program->run([&] { a.show(); });
    EXPECT_EQ(a.counter, 5);
    // The "x" went with the old controls; the new box holds what design() gives it.
    EXPECT_EQ(a.ctl<TextBox>("Text1").text(), "");
}

TEST(Runtime, AHandlerMayUnloadItsOwnWindowAndGoOn) {
    World w;
    w.program->start("A");
    Probe& a = w.form("A");
    bool after = false;
    a.ctl<CommandButton>("Command1").Click = [&] {
        // With B open, unloading A leaves the program running.
        w.form("B").show();
        a.unload();
        after = true;
        w.log << "after unload";
    };
    w.click(a, "Command1");
    // The code behind the unload still ran, so neither the handler nor what it captured was
    // destroyed under it.
    EXPECT_TRUE(after);
    EXPECT_FALSE(a.loaded());
    EXPECT_EQ(w.program->activeForm(), &w.form("B"));
    EXPECT_FALSE(w.program->ended());
}

TEST(Runtime, EndStopsAtOnceAndTheLastUnloadEndsTheProgram) {
    {
        World w;
        w.program->start("A");
        bool after = false;
        // End() does not come back to the handler, so the assignment behind it is not reached.
        w.form("A").ctl<CommandButton>("Command1").Click = [&] {
            w.program->End();
            after = true;
        };
        w.click(w.form("A"), "Command1");
        EXPECT_FALSE(after);
        EXPECT_TRUE(w.program->ended());
        w.program->run([&] { after = true; }); // no event runs after the end
        EXPECT_FALSE(after);
    }
    {
        World w;
        w.program->start("A");
        // A is the only window, so its unload ends the program without a call to End().
        w.program->run([&] { w.form("A").unload(); });
        EXPECT_TRUE(w.program->ended());
    }
}

// Qt's own bookkeeping (the accessibility cache, for one) watches widgets for their end; an
// unload cuts only the window's own connections, or that bookkeeping grows with every page shown.
TEST(Runtime, AnUnloadedWindowsWidgetsStillTellOthersTheyAreGone) {
    World w;
    w.program->start("A");
    // The watcher is the context object of the connections. It is destroyed before World, which
    // cuts them, so nothing can write to the list once the test is over.
    QObject watcher;
    QStringList gone;
    for (const char* name : {"Command1", "Text1", "Frame1"})
        QObject::connect(w.form("A").ctl<Control>(name).widget(), &QObject::destroyed, &watcher,
                         [&gone, name] { gone << name; });
    int clicks = 0;
    // A guarded pointer, because the button is used after its window has been unloaded.
    QPointer<QWidget> button = w.form("A").ctl<Control>("Command1").widget();
    w.form("A").ctl<CommandButton>("Command1").Click = [&] { ++clicks; };
    w.program->run([&] {
        w.form("B").show();
        w.form("A").unload();
        // Deletion is deferred, so the widget still exists and can be clicked, but the handler is
        // no longer connected and the count stays 0.
        static_cast<QAbstractButton*>(button.data())->click(); // no longer the window's
    });
    EXPECT_EQ(clicks, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Sorted because the order in which the widgets die is not part of the rule.
    gone.sort();
    EXPECT_EQ(gone, (QStringList{"Command1", "Frame1", "Text1"}));
}

TEST(Runtime, SettingTextRaisesChangeNestedOnlyWhenItChanges) {
    World w;
    w.program->start("A");
    w.log.clear();
    auto& t = w.form("A").ctl<TextBox>("Text1");
    w.program->run([&] {
        t.setText("12");
        w.log << "after set";
        t.setText("12");
        t.setText("");
    });
    // Change runs inside setText, before the next statement, hence "A.Change:12" ahead of "after
    // set". The second "12" is no change and leaves no entry; clearing the box is one.
    EXPECT_EQ(w.log, (QStringList{"A.Change:12", "after set", "A.Change:"}));
}

TEST(Runtime, OptionButtonsRaiseClickOnlyWhenSelected) {
    World w;
    w.program->start("A");
    w.log.clear();
    Probe& a = w.form("A");
    auto& o0 = a.ctl<OptionButton>("Option1", 0);
    auto& o1 = a.ctl<OptionButton>("Option1", 1);
    w.log.clear();
    // Selecting from code raises Click just as the mouse does.
    w.program->run([&] { o0.setValue(true); });
    EXPECT_EQ(w.log, QStringList{"A.Option1(0).Click"});
    static_cast<QAbstractButton*>(o1.widget())->click();
    // Button 0 lost its selection to its neighbour in the same frame, and that raised nothing for
    // it.
    EXPECT_FALSE(o0.value());
    EXPECT_TRUE(o1.value());
    static_cast<QAbstractButton*>(o1.widget())->click(); // already selected: nothing
    w.program->run([&] { o1.setValue(false); });         // unselecting: nothing
    EXPECT_EQ(w.log, (QStringList{"A.Option1(0).Click", "A.Option1(1).Click"}));
    EXPECT_FALSE(o1.value());
}

TEST(Runtime, TimerTicksWaitWhileAMessageBoxIsOpen) {
    World w;
    w.program->start("A");
    Probe& a = w.form("A");
    int ticks = 0;
    auto& t = a.ctl<Timer>("Timer1");
    t.Tick = [&] { ++ticks; };
    w.program->run([&] { t.setTimerEnabled(true); });
    // With an interval of 1000 ms the ticks fall at 1000 and 2000; the next is due at 3000.
    w.clock->advance(2500);
    EXPECT_EQ(ticks, 2);
    // A box that stays open while time passes.
    struct SlowBox : MessageBoxService {
        support::VirtualClock* clock;
        MsgResult ask(const MsgBoxRequest&) override {
            // Moves the clock from 2500 to 7500 while the box is open, so five intervals pass.
            clock->advance(5000);
            return MsgResult::Ok;
        }
    };
    auto slow = std::make_shared<SlowBox>();
    // A plain pointer is enough, since World keeps the clock alive until its program is gone.
    slow->clock = w.clock.get();
    // The program asks its services at the time of the call, so the box can be exchanged after the
    // start.
    w.program->services().messageBoxes = slow;
    w.program->run([&] { w.program->MsgBox("x", 0, "t"); });
    EXPECT_EQ(ticks, 2);
    // The five intervals that passed leave one waiting tick, not five: the count goes from 2 to 3.
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 3); // the waiting tick runs once the box has closed
}

// Two timers over midnight: each tick sees the date and time of day at which it fell due.
TEST(Clock, TicksRunInTimeOrderEachReadingTheTimeItFellDueAt) {
    World w;
    Probe& a = w.form("A");
    a.extraDesign = [](Probe& p) { p.add<Timer>("Timer2", {}).setInterval(1500); };
    // Set before the start, so that the timers are armed 1.5 seconds before midnight.
    w.clock->set(QDateTime(QDate(2026, 3, 5), QTime(23, 59, 58, 500)));
    w.program->start("A");
    QStringList ticks;
    for (const char* name : {"Timer1", "Timer2"}) {
        auto& t = a.ctl<Timer>(name);
        t.Tick = [&w, &ticks, name] {
            ticks << QString("%1 %2 %3")
                         .arg(name, w.clock->now().toString("dd.MM. hh:mm:ss.zzz"))
                         .arg(w.clock->secondsSinceMidnight());
        };
        w.program->run([&t] { t.setTimerEnabled(true); });
    }
    w.clock->advance(3000);
    // Timer1 falls due 1000, 2000 and 3000 ms after the start, Timer2 after 1500 and 3000. The
    // first tick is at 23:59:59.500, or 86399.5 seconds into the day; Timer2's first falls exactly
    // on midnight and reads 0. At 3000 both are due and Timer1 comes first.
    EXPECT_EQ(ticks, (QStringList{"Timer1 05.03. 23:59:59.500 86399.5", "Timer2 06.03. 00:00:00.000 0",
                                  "Timer1 06.03. 00:00:00.500 0.5", "Timer1 06.03. 00:00:01.500 1.5",
                                  "Timer2 06.03. 00:00:01.500 1.5"}));
    EXPECT_EQ(w.clock->now(), QDateTime(QDate(2026, 3, 6), QTime(0, 0, 1, 500)));
}

TEST(Clock, ATimerCountsFromItsLastStartAndSettingTheTimeFiresNothing) {
    World w;
    w.program->start("A");
    auto& t = w.form("A").ctl<Timer>("Timer1");
    QList<qint64> at;
    // Records elapsed time, which goes on counting when the date and time of day are set.
    t.Tick = [&] {
        at << w.clock->elapsed();
        t.setInterval(5000); // re-arms from the moment of this tick
    };
    w.program->run([&] { t.setTimerEnabled(true); });
    w.clock->advance(600);
    // Switching off and on again discards the 600 ms already counted: the tick is due at 600 +
    // 1000 = 1600, not at 1000.
    w.program->run([&] {
        t.setTimerEnabled(false);
        t.setTimerEnabled(true);
    });
    // Brings the clock to 1599, one millisecond short.
    w.clock->advance(999);
    EXPECT_TRUE(at.isEmpty());
    w.clock->advance(1);
    EXPECT_EQ(at, QList<qint64>{1600});
    w.clock->set(QDateTime(QDate(2026, 3, 5), QTime(18, 0)));
    // The jump to another date leaves the remaining wait alone. The tick at 1600 set the interval
    // to 5000, so the next one comes at 6600.
    EXPECT_EQ(w.clock->dueIn(&t), 5000);
    w.clock->advance(4999);
    EXPECT_EQ(at, QList<qint64>{1600});
    // Time of day goes on from the new setting: 18:00 plus 4999 ms.
    EXPECT_EQ(w.clock->now(), QDateTime(QDate(2026, 3, 5), QTime(18, 0, 4, 999)));
    w.clock->advance(1);
    EXPECT_EQ(at, (QList<qint64>{1600, 6600}));
    w.program->run([&] { t.setTimerEnabled(false); });
    EXPECT_FALSE(w.clock->running(&t));
}

// The tree widget shows the node collection as code builds and changes it: structure, open
// nodes and the selected node.
TEST(Runtime, ATreeWidgetFollowsItsNodes) {
    World w;
    Probe& a = w.form("A");
    a.extraDesign = [](Probe& p) { p.add<TreeView>("TreeView1", {100, 1100, 1800, 2000}); };
    w.program->start("A");
    auto& tree = a.ctl<TreeView>("TreeView1");
    auto* widget = static_cast<QTreeWidget*>(tree.widget());
    // Items in order, indented by depth; "+" open, "*" current.
    auto shown = [widget] {
        // Walks the widget's own items rather than the node collection, so the result is what the
        // learner would see. A closed node's children are listed too; only the "+" tells whether
        // it is open.
        QStringList out;
        std::function<void(QTreeWidgetItem*, const QString&)> add = [&](QTreeWidgetItem* item,
                                                                        const QString& indent) {
            out << indent + item->text(0) + (item->isExpanded() ? "+" : "") +
                       (widget->currentItem() == item ? "*" : "");
            for (int i = 0; i < item->childCount(); ++i)
                add(item->child(i), indent + " ");
        };
        for (int i = 0; i < widget->topLevelItemCount(); ++i)
            add(widget->topLevelItem(i), "");
        return out;
    };
    // Numbers follow the order of adding and start at 1: Kapitel 1, Seite 2, Kapitel 2, Seite 3,
    // Seite 4. Node 4 is therefore Seite 3, although it stands third in the tree.
    w.program->run([&] {
        tree.addNode({}, "k1", "Kapitel 1");
        tree.addNode("k1", "s2", "Seite 2");
        tree.addNode({}, "k2", "Kapitel 2");
        tree.setExpanded(1, true);
        tree.addNode("k1", "s3", "Seite 3"); // into an open node
        tree.addNode("k2", "s4", "Seite 4");
        tree.select(4); // nodes count in the order they were added
    });
    EXPECT_EQ(shown(), (QStringList{"Kapitel 1+", " Seite 2", " Seite 3*", "Kapitel 2", " Seite 4"}));
    w.program->run([&] {
        tree.setExpanded(1, false);
        tree.select(3);
    });
    EXPECT_EQ(shown(), (QStringList{"Kapitel 1", " Seite 2", " Seite 3", "Kapitel 2*", " Seite 4"}));
    EXPECT_EQ(tree.selectedIndex(), 3);
    // The list itself counts from 0 while parent holds a number counted from 1: entry 4 is Seite
    // 4, and its parent 3 is Kapitel 2.
    EXPECT_EQ(tree.nodes()[4].parent, 3);
}

// A node wider than the tree reads whole by scrolling sideways however it comes into view; once
// it is out of view again, there is nothing to scroll to.
TEST(Runtime, ATreeScrollsSidewaysToEveryNodeInView) {
    const QString wide = "Kraftumformende Einrichtungen (Rollen, Hebel, geneigte Ebene) und Goldene Regel "
                         "der Mechanik (S. 9 / 10 / 11 / 12 / 13)";
    struct Case {
        const char* how;
        std::function<void(TreeView&, QTreeWidget&)> bringIntoView;
    };
    // Each case ends with the same wide node in view but gets there by another way, because the
    // width has to be measured again on each of them.
    const Case cases[] = {
        {"added to an open node", [&](TreeView& t, QTreeWidget&) { t.addNode("k1", "lang", wide); }},
        {"a level deeper, its closed parent opened from code",
         [&](TreeView& t, QTreeWidget&) {
             t.addNode("s2", "lang", wide);
             // Node 2 is "s2", the closed parent just given its child.
             t.setExpanded(2, true);
         }},
        {"a level deeper, its closed parent opened by the learner",
         [&](TreeView& t, QTreeWidget& widget) {
             t.addNode("s2", "lang", wide);
             // Opens the item in the widget itself, as a click would, without a call to the tree
             // control.
             widget.expandItem(widget.topLevelItem(0)->child(0));
         }},
        {"then drawn in a larger font",
         [&](TreeView& t, QTreeWidget&) {
             t.addNode("k1", "lang", wide);
             // The node is already in view here; only the font grows, from 9.75 to 14.25 points.
             t.setFont({"Arial", 14.25});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        World w;
        Probe& a = w.form("A");
        a.extraDesign = [](Probe& p) {
            auto& tree = p.add<TreeView>("TreeView1", {100, 1100, 1800, 2000});
            tree.setFont({"Arial", 9.75});
            tree.addNode({}, "k1", "Kapitel 1");
            tree.addNode("k1", "s2", "Seite 2");
            tree.setExpanded(1, true);
        };
        w.program->start("A");
        auto& tree = a.ctl<TreeView>("TreeView1");
        auto* widget = static_cast<QTreeWidget*>(tree.widget());
        ASSERT_TRUE(tree.shownOnScreen());
        // The short captions fit, so any range found later comes from the wide node.
        EXPECT_EQ(widget->horizontalScrollBar()->maximum(), 0);

        w.program->run([&] { c.bringIntoView(tree, *widget); });
        EXPECT_EQ(support::treeFitFault(tree).toStdString(), "");
        EXPECT_GT(widget->horizontalScrollBar()->maximum(), 0);

        // Closing the chapter takes the wide node out of view, deeper levels included, and the
        // range must fall back to 0.
        w.program->run([&] { tree.setExpanded(1, false); });
        EXPECT_EQ(widget->horizontalScrollBar()->maximum(), 0);
    }
}

TEST(Runtime, FocusGoesToTheFirstReachableTabStop) {
    World w;
    Probe& a = w.form("A");
    // The box has the lower tab index but is hidden, so the button with index 2 gets the focus.
    // Asking for the box directly is refused as well.
    a.extraDesign = [](Probe& p) {
        p.ctl<CommandButton>("Command1").tabIndex = 2;
        p.ctl<TextBox>("Text1").tabIndex = 1;
        p.ctl<TextBox>("Text1").setVisible(false);
    };
    w.program->start("A");
    EXPECT_EQ(a.focusedControl(), &a.ctl<Control>("Command1"));
    EXPECT_FALSE(a.setFocus(a.ctl<Control>("Text1")));
}

TEST(Runtime, AMouseClickPutsTheCursorIntoATextBoxThenRaisesClick) {
    World w;
    Probe& a = w.form("A");
    a.extraDesign = [&w](Probe& p) {
        // Notes where the focus is while the handler runs, which shows that it moved before Click
        // was raised.
        p.ctl<TextBox>("Text1").Click = [&w, &p] {
            w.log << QString("Click, focus in %1").arg(p.focusedControl() ? p.focusedControl()->name() : "-");
        };
    };
    w.program->start("A");
    w.log.clear();
    QTest::mouseClick(a.ctl<Control>("Text1").widget(), Qt::LeftButton);
    // The right button raises no Click, so the log keeps a single entry.
    QTest::mouseClick(a.ctl<Control>("Text1").widget(), Qt::RightButton);
    EXPECT_EQ(w.log, QStringList{"Click, focus in Text1"});
}

TEST(Runtime, TabSkipsAControlTakenOutOfTheTabOrderAtRunTime) {
    World w;
    Probe& a = w.form("A");
    a.extraDesign = [](Probe& p) {
        p.ctl<CommandButton>("Command1").tabIndex = 0;
        p.ctl<TextBox>("Text1").tabIndex = 1;
        p.add<CommandButton>("Command2", {100, 1100, 1200, 375}).tabIndex = 2;
    };
    w.program->start("A");
    // Taken out after loading, when the tab order 0, 1, 2 is already in force; Tab from the first
    // button must now pass over the box to the third control.
    a.ctl<TextBox>("Text1").setTabStop(false);
    QTest::keyClick(a.ctl<Control>("Command1").widget(), Qt::Key_Tab);
    EXPECT_EQ(a.focusedControl(), &a.ctl<Control>("Command2"));
    EXPECT_TRUE(a.setFocus(a.ctl<Control>("Text1"))); // code and clicks still reach it
}

TEST(Runtime, AltWithALetterIsNoTypedCharacter) {
    World w;
    w.program->start("A");
    auto& t = w.form("A").ctl<TextBox>("Text1");
    int presses = 0;
    t.KeyPress = [&](int&) { ++presses; };
    // The event carries the text "v" with and without Alt, so only the modifier can tell the two
    // apart. It is sent straight to the widget of the box.
    auto send = [&](Qt::KeyboardModifiers mods) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, mods, "v");
        QCoreApplication::sendEvent(t.widget(), &press);
    };
    send(Qt::AltModifier);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(t.text(), "");
    send(Qt::NoModifier);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(t.text(), "v");
}

// A frame's title stands on its top border in front of the controls inside the frame: a task text
// with a grey backdrop and a border placed just under the title's baseline leaves the descender of
// its "g" whole, and the text's own border still shows beside the title.
TEST(Runtime, AFrameTitleShowsWholeOverTheControlsInsideTheFrame) {
    const FontSpec titleFont{"Arial", 11.25};
    const QFontMetrics fm(qtFont(titleFont));
    // The label starts right where the descender is, so a label painted over the title would wipe
    // out the very rows counted below.
    const int labelTop = fm.ascent() + 1; // px, the first row under the baseline
    // With a smaller descent no row of the "g" would be left below the label's top edge to look
    // at.
    ASSERT_GT(fm.descent(), 1);
    World w;
    Probe& a = w.form("A");
    a.extraDesign = [&](Probe& p) {
        auto& frame = p.add<Frame>("Frame2", {120, 2400, 5000, 1200});
        frame.caption = "Aufgabe 1";
        frame.setFont(titleFont);
        // The lowest byte is red, so 0x000080FF is red FF, green 80 and blue 00, the orange
        // searched for below.
        frame.setForeColor(0x000080FF);
        frame.setBackColor(0x00808080);
        // Positions are in twips, 15 to a pixel, so the row found in pixels is multiplied by 15.
        auto& text = p.add<Label>("Label1", {0, labelTop * 15, 4455, 735}, -1, &frame);
        text.setCaption("Ein Gerät wird unter Verwendung eines Vorwiderstandes angeschlossen.");
        text.setFont({"Arial", 9});
        text.setBackColor(0x00808080);
        text.border = true;
    };
    w.program->start("A");
    QWidget* frame = a.ctl<Control>("Frame2").widget();
    ASSERT_NE(frame, nullptr);
    const QImage image = frame->grab().toImage();
    const QRect title(6, 0, fm.horizontalAdvance("Aufgabe 1") + 4, fm.height());
    // Pixels in the caption's colour #FF8000, give or take the smoothing of the glyph's edges.
    auto orange = [](const QColor& c) {
        // The grey backdrop has red 0x80, which is 127 away from 0xFF, and black is further still,
        // so neither counts as the title's colour.
        return std::abs(c.red() - 0xFF) <= 48 && std::abs(c.green() - 0x80) <= 48 && c.blue() <= 48;
    };
    int descender = 0;
    // Searches only from the label's top edge down to the end of the title line, where orange can
    // come from nothing but the descender.
    for (int y = labelTop; y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x)
            if (orange(image.pixelColor(x, y))) ++descender;
    EXPECT_GT(descender, 0);
    // Right of the title the label's top border is drawn.
    EXPECT_EQ(image.pixelColor(title.right() + 20, labelTop), QColor(Qt::black));
}

TEST(Runtime, ColoursAndTwips) {
    EXPECT_EQ(vbColor(0x000000FF), QColor(255, 0, 0));
    // Bytes run blue, green, red from the top: FF, 80, 80 is a light blue, not a light red.
    EXPECT_EQ(vbColor(0x00FF8080), QColor(0x80, 0x80, 0xFF));
    EXPECT_EQ(vbColor(kWindowText), QColor(Qt::black));
    // 11880 twips divided by 15 are 792 pixels.
    EXPECT_EQ(px(11880), 792);
    // 292 is 256 + 32 + 4: the 256 makes the second button the default and the 32 picks the
    // question icon.
    EXPECT_EQ(MsgBoxRequest::fromStyle("t", 292, "x").secondIsDefault, true);
    EXPECT_EQ(MsgBoxRequest::fromStyle("t", 292, "x").icon, MsgIcon::Question);
}

} // namespace
