/*
 * Runs a ten-task choice test in a single window that has room for five tasks at a time. Option,
 * verdict and square of one answer share the index 4 * task + option. A click goes through
 * optionClicked() to answerChoice() for verdict, counts and protocol; a right answer then runs the
 * test's extra actions for that task and opens the next frame. After the fifth task `Timer1` calls
 * secondScreen(), which hides the first five frames and opens the sixth. Form_Load() clears the
 * page's counters and the program's totals together.
 */
#include "exam_ten.h"

#include "exam_look.h"
#include "forms/palette.h"

using namespace forms;

namespace kinds {

using namespace test_look;

namespace {
// The loops run to this number and not to the size of test_.tasks, so a test must supply ten
// tasks.
constexpr int kTasks = 10;
constexpr int kFirstScreen = 5; // tasks on each screen
} // namespace

// Builds a task whose fourth option is fixed. `right` counts from 0, so 3 means that none of the
// three offered answers is right.
TenTask otherSolutionTask(int n, const char* text, const char* a, const char* b, const char* c, int right) {
    return {
        QString("Aufgabe %1").arg(n),
        QString::fromUtf8(text),
        {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QStringLiteral("andere Lösung")},
        {right}};
}

TenTaskPage::TenTaskPage(shell::CourseProgram& program, const TenTaskTest& test, const CourseChrome& chrome)
    : CoursePage(program, test.form, &test.startLines), p_(program), test_(test),
      chrome_(*this, program, chrome) {
    quit_.frame = "Frame10";
    quit_.place = test.look.quitFrame;
    quit_.question = test.look.quitQuestion;
    quit_.questionWidth = 2895;
    quit_.firstTabIndex = 60;
    quit_.backdrop = "Picture10";
    quit_.backdropPlace = test.look.quitBackdrop;
    quit_.backdropIsBox = true;
    // `list_` exists only for tests with a row list, so the other methods test it before use; the
    // tree variant is handled by chrome_ instead.
    if (test.pageList == PageListKind::Rows) list_.emplace(*this, program, test.listRows);
}

void TenTaskPage::showPageList() {
    if (list_) list_->show(true);
}

void TenTaskPage::addTask(int t) {
    const TenTask& task = test_.tasks[t];
    const TenTestLook& look = test_.look;
    // Tasks 5 to 9 take the same five places again: t = 7 gives 7 % 5 = 2, top 3600. Frames of
    // both screens must therefore not be visible together.
    auto& frame =
        add<Frame>("Frame1", {look.frameLeft, kFrameTops[t % kFirstScreen], look.frameWidth, 1245}, t);
    frame.caption = task.frame;
    frame.setFont({"Arial", 11.25});
    frame.setForeColor(palette::kOrange);
    frame.setBackColor(palette::kMidGrey);
    frame.setVisible(t == 0);
    for (int k = 0; k < 4; ++k) {
        const int i = 4 * t + k;
        int width = task.optionWidth;
        for (const PictureOption& po : task.pictures)
            if (po.option == k) width = po.buttonWidth;
        auto& o = add<OptionButton>("Option1", {task.optionLeft, 240 + 240 * k, width, 255}, i, &frame);
        o.caption = task.options[k];
        o.setFont(look.optionFont);
        o.setForeColor(palette::kBlue);
        o.setBackColor(palette::kMidGrey);
        o.tabIndex = 1 + i;
        o.Click = [this, i] { optionClicked(i); };
    }
    // Lightweight controls of the frame, front to back.
    for (const PictureOption& po : task.pictures) {
        auto& image = add<Image>(po.image.name, po.place, po.image.index, &frame);
        // The file is named after the control, with the index added only when there is one: name
        // `Image4` with index 2 gives `Image4_2`, with index -1 `Image4`.
        image.picture = QString::fromUtf8(p_.params().assetFolder) + "/" + test_.form + "/" +
                        QString::fromUtf8(po.image.name) +
                        (po.image.index >= 0 ? QString("_%1").arg(po.image.index) : QString());
        image.role = QString::fromUtf8(po.role);
        const int i = 4 * t + po.option;
        // The picture stands for its option: a click chooses it, once.
        image.Click = [this, i] {
            // Choosing goes through the option button; optionClicked() is not called from here.
            // Without the value test, a second click on the picture could count as another answer.
            auto& o = ctl<OptionButton>("Option1", i);
            if (!o.value()) o.setValue(true);
        };
    }
    for (const FramePicture& fp : task.figures) {
        auto& image = add<Image>(fp.image.name, fp.place, fp.image.index, &frame);
        image.picture = QString::fromUtf8(p_.params().assetFolder) + "/" + test_.form + "/" +
                        QString::fromUtf8(fp.image.name) +
                        (fp.image.index >= 0 ? QString("_%1").arg(fp.image.index) : QString());
        image.role = QString::fromUtf8(fp.role);
    }
    addLabel(*this, "Label2", task.textPlace, task.text, {"Arial", 9}, t, &frame)
        .setForeColor(palette::kBlack);
    for (int k = 0; k < 4; ++k) {
        // optionClicked() compares this caption with look.right, so look.right and look.wrong must
        // differ, or a wrong option would close the task.
        const bool right = task.isRight(k);
        auto& verdict = addLabel(*this, "Label16", {task.verdictLeft, 240 + 240 * k, 615, 255},
                                 right ? look.right : look.wrong, {"Arial", 9, right}, 4 * t + k, &frame);
        verdict.setForeColor(right ? palette::kPaleGreen : palette::kRed);
        verdict.setVisible(false);
    }
}

// Called twice by design(): picture boxes are added before the tasks, images among the lightweight
// controls, because the order of creation decides what lies in front.
void TenTaskPage::addPictures(bool boxes) {
    const QString folder = QString::fromUtf8(p_.params().assetFolder) + "/" + test_.form + "/";
    for (const TestPicture& tp : test_.pictures) {
        if (tp.box != boxes) continue;
        const QString file = QString::fromUtf8(tp.control.name) +
                             (tp.control.index >= 0 ? QString("_%1").arg(tp.control.index) : QString());
        if (tp.box) {
            auto& box = add<PictureBox>(tp.control.name, tp.place, tp.control.index);
            box.setBackColor(tp.backColor);
            box.picture = folder + file;
            box.role = QString::fromUtf8(tp.role);
            box.tabStop = false;
            box.setVisible(tp.visible);
        } else {
            auto& image = add<Image>(tp.control.name, tp.place, tp.control.index);
            image.picture = folder + file;
            image.role = QString::fromUtf8(tp.role);
            image.setVisible(tp.visible);
        }
    }
}

void TenTaskPage::addButtons() {
    const int row = 7320;
    // The ways on at the end come first in the tab order.
    chrome_
        .addButton({"Command1", {10920, row, 735, 375}, 50, nullptr, "common/arrow_right", "weiter", false})
        .Click = [this] { p_.moveTo(*this, test_.closingPage); };
    chrome_.addButton({"Command5", {10080, row, 735, 375}, 51, nullptr, "common/grade", "Zensur", false})
        .Click = [this] { askForGrade(p_, *this, test_.gradingPage); };
    addPrintButton(p_, *this, {7560, 6840, 4095, 375}, 52);
    chrome_.addQuitButton(quit_, {7560, row, 735, 375}, 53);
    chrome_.addButton({"Command2", {8400, row, 735, 375}, 54, "<<"}).Click = [this] {
        p_.moveTo(*this, test_.prevPage);
    };
    addRestartButton(chrome_, p_, *this, test_.form, {9240, row, 735, 375}, 55);
}

void TenTaskPage::design() {
    const TenTestLook& look = test_.look;
    setDesign(spaced(test_.title, test_.captionBlanks, QString("Seite %1").arg(test_.page)),
              palette::kMidGrey, 11880, 8175);

    // Both frames come before both backdrops, so that neither backdrop lies over a frame.
    chrome_.addQuitFrame(quit_);
    if (list_) list_->addFrame(test_.listPlace);
    chrome_.addQuitBackdrop(quit_);
    if (list_) list_->addBackdrop(test_.listPlace);
    // Wiring, filling and the menu item for the tree are guarded by the same condition and have to
    // change with it.
    if (test_.pageList == PageListKind::Tree) {
        chrome_.addTreeCloseAndHint(look.treeClose, look.treeHint, 70);
        chrome_.addTree(look.tree, 71);
    }
    addPictures(true);
    for (int t = 0; t < kTasks; ++t)
        addTask(t);
    // The buttons stand beside the tasks, not over them; they follow the tasks so that a walk
    // through the controls in their order answers the tasks before it starts the test anew.
    addButtons();

    // Lightweight controls, front to back.
    auto& explanation = add<Image>("Image1", look.explanation);
    explanation.picture = QString::fromUtf8(p_.params().assetFolder) + "/" + test_.form + "/Image1";
    explanation.role = "Erklärung der Steuerbuttons";
    chrome_.addButtonHint(look.buttonHintLabel, look.buttonHint);
    auto& gradeText =
        addLabel(*this, "Label15", {7800, 6000, 3375, 615}, QString(), {"Arial", 15.75, true, true});
    gradeText.setForeColor(palette::kRed);
    gradeText.setVisible(false);
    auto& instruction = addLabel(*this, "Label17", look.instruction, look.instructionText, {"Arial", 9.75});
    instruction.setForeColor(palette::kBlue);
    instruction.setBackColor(palette::kLightOrange);
    instruction.border = true;
    addPictures(false);
    for (int t = 0; t < kTasks; ++t) {
        auto& number = addLabel(*this, "Label13", {7560, 1080 + 360 * t, 375, 255}, QString::number(t + 1),
                                {"Arial", 12, true}, t);
        number.setBackColor(palette::kLightYellow);
        number.alignment = Align::Center;
        for (int k = 0; k < 4; ++k) {
            // Option 2 of task 3 (both counted from 0) has index 14 and its square at left 7920 +
            // 480 = 8400, top 1080 + 1080 = 2160.
            auto& square = addLabel(*this, "Label14", {7920 + 240 * k, 1080 + 360 * t, 255, 255}, QString(),
                                    {}, 4 * t + k);
            square.setBackColor(test_.tasks[t].isRight(k) ? palette::kPaleGreen : palette::kRed);
            square.setVisible(false);
        }
    }
    addPointsTitleAndBorder(*this, 4800, 7845, 5520, look.titleLabel, look.vonIndex, look.titleLeft);

    // optionClicked() starts this timer once the fifth task is solved; the interval leaves that
    // task's verdict in view before the screen changes.
    auto& second = add<Timer>("Timer1", {});
    second.setInterval(test_.secondScreenAfter);
    second.Tick = [this] { secondScreen(); };
    chrome_.addExplanationTimers({"Timer2", 8000, "Timer3", 8000, "Image1", look.buttonHintLabel});

    if (test_.pageList == PageListKind::Tree) chrome_.wireTree();
    addMenus();
}

void TenTaskPage::addMenus() {
    const TenTestLook& look = test_.look;
    chrome_.addExplanationMenu(look.viewMenu, "Image1", true);
    for (const WindowItem& item : look.windowItems) {
        const QString target = QString::fromUtf8(item.window);
        addMenu(QString::fromUtf8(item.name), QString::fromUtf8(item.caption)).Click = [this, target] {
            p_.showForm(target);
        };
    }
    chrome_.addWindowMenus(look.windowMenus);
    if (look.workMenuOnTop) {
        addMenu("mnuAWeise", "&Arbeitsweise").Click = [this] { p_.showForm("ArbWei"); };
    }
    if (test_.pageList == PageListKind::Tree) chrome_.addWhereAmIMenu();
    if (test_.pageList == PageListKind::Rows)
        addMenu("mnuWo", "&Wo bin ich?").Click = [this] { showPageList(); };
    // With this flag the Info menu is built here from a fixed list; otherwise chrome_ supplies it.
    // The list is static, so it is built once and outlives the page.
    if (look.workMenuOnTop) {
        static const std::vector<WindowMenu> info = {
            {"mnuInfo",
             "&Info",
             {{"mnuAuflösung", "&Bildschirmauflösung ändern", "Auflösung"},
              {"mnuVoraus", "&Voraussetzungen und Besonderheiten", "Voraus"},
              {"mnuAutor", "A&utor und Version", "Autor"}}}};
        chrome_.addWindowMenus(info);
    } else {
        chrome_.addInfoMenu();
    }
}

// Loading the window starts a whole test, so the totals `PktGesamt` and `PktRichtig` go to 0 with
// the page's `Pkt` and `vPkt`. The choice page of the two-part test leaves them alone at this
// point.
void TenTaskPage::Form_Load() {
    Pkt = 0;
    p_.vars.PktGesamt = 0;
    vPkt = 0;
    p_.vars.PktRichtig = 0;
    FAnz = 0;
    for (int i = 0; i < 4 * kTasks; ++i)
        ctl<OptionButton>("Option1", i).setValue(false);
    if (test_.pageList == PageListKind::Tree) chrome_.fillTree();
}

void TenTaskPage::Form_Activate() {
    chrome_.activate(test_.seite, -1);
    // Set at every activation, so both paths are in place before a click can write the protocol or
    // ask for the grade.
    p_.vars.ZensurDatei = p_.programFilePath(test_.gradeFile);
    p_.vars.ErgebnisDatei = p_.programFilePath(test_.protocolFile);
}

// Hiding comes before showing, so a control in both lists ends up visible. The results of find()
// are used directly, so each reference must name a control that design() has created.
void TenTaskPage::apply(const RightAnswerAction& a) {
    if (a.enableRestart) {
        auto& restart = ctl<CommandButton>("Command4");
        restart.setEnabled(true);
        restart.setBackColor(palette::kLightGrey);
    }
    if (a.hideExplanation) {
        ctl<Image>("Image1").setVisible(false);
        menu("mnuSteuer")->setChecked(false);
    }
    for (const ControlRef& c : a.hide)
        find(c.name, c.index)->setVisible(false);
    for (const ControlRef& c : a.show)
        find(c.name, c.index)->setVisible(true);
}

void TenTaskPage::optionClicked(int i) {
    const int t = i / 4;
    const int k = i % 4;
    const TenTask& task = test_.tasks[t];
    QString name = ctl<OptionButton>("Option1", i).caption;
    for (const PictureOption& po : task.pictures)
        if (po.option == k) name = po.name;
    const bool right = task.isRight(k);
    answerChoice(p_, *this,
                 {.option = i,
                  .shownTask = t + 1,
                  .right = right,
                  .last = t == kTasks - 1,
                  .frame = task.frame,
                  .text = task.text,
                  .name = name,
                  .blanksWithHead = task.blanksWithHead[k],
                  .ending = test_.ending},
                 {vPkt, Pkt, FAnz}, [this, t] {
                     // answerChoice() calls this before a task's head, so the protocol's title is
                     // written ahead of the first task only.
                     if (t == 0) protocol::begin(p_, test_.protocolTitle, 15);
                 });
    if (right) {
        // Several actions may name the same task; they are applied in list order, and a later one
        // can undo an earlier one.
        for (const RightAnswerAction& a : test_.actions)
            if (a.task == t) apply(a);
        if (t == kFirstScreen - 1) ctl<Timer>("Timer1").setTimerEnabled(true);
    }

    // The verdict beside the option decides, as the learner reads it.
    if (ctl<Label>("Label16", i).caption() != test_.look.right) return;
    ctl<Frame>("Frame1", t).setEnabled(false);
    if (t < kTasks - 1) {
        // The sixth frame has the same place as the first, which is still showing after the fifth
        // task; secondScreen() opens it instead when `Timer1` fires.
        if (t != kFirstScreen - 1) ctl<Frame>("Frame1", t + 1).setVisible(true);
        // Counted per task; after the tenth it keeps its value, because this branch is skipped.
        Pkt = 0;
        return;
    }
    openTestEnd(*this);
}

void TenTaskPage::secondScreen() {
    ctl<Frame>("Frame1", kFirstScreen).setVisible(true);
    // The program-wide `AufgNr` serves as the loop counter and is left at 5.
    for (p_.vars.AufgNr = 0; p_.vars.AufgNr < kFirstScreen; ++p_.vars.AufgNr)
        ctl<Frame>("Frame1", p_.vars.AufgNr).setVisible(false);
    // Meant to run a single time, hence the timer stop below: another tick could bring back
    // controls that a later task's action has hidden.
    for (const ControlRef& c : test_.secondScreenShows)
        find(c.name, c.index)->setVisible(true);
    // Once is enough: the second screen does not come again.
    ctl<Timer>("Timer1").setTimerEnabled(false);
}

} // namespace kinds
