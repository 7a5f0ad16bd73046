/*
 * Builds and runs the window with the choice tasks of a two-part test. One index, firstOption + 4
 * * task + option, ties an option button to its verdict `Label16` and its square `Label14`.
 * design() creates them with text and colour already fixed but hidden. A click reaches
 * optionClicked(), which hands the answer and the page's counters to answerChoice(), then locks a
 * solved frame and opens the next one, or the end buttons after the last.
 */
#include "exam_choice.h"

#include "exam_look.h"
#include "forms/palette.h"

using namespace forms;

namespace kinds {

using namespace test_look;

ChoiceTest::ChoiceTest(shell::CourseProgram& program, const FinalTestContent& test,
                       const CourseChrome& chrome)
    : CoursePage(program, test.choiceForm, &test.choiceLines), p_(program), test_(test),
      chrome_(*this, program, chrome) {
    quit_.frame = "Frame10";
    quit_.place = test.choiceLook.quitFrame;
    quit_.question = "Label18";
    quit_.questionWidth = 2895;
    quit_.firstTabIndex = 40;
    quit_.backdrop = "Picture10";
    quit_.backdropPlace = test.choiceLook.quitBackdrop;
    quit_.backdropIsBox = true;
}

// `t` must stay below 5, because kFrameTops has five entries. Every frame but the first starts
// hidden; optionClicked() opens them one by one.
void ChoiceTest::addTask(int t) {
    const ChoiceTask& task = test_.choiceTasks[t];
    const ChoiceTestLook& look = test_.choiceLook;
    auto& frame = add<Frame>("Frame1", {360, kFrameTops[t], 7095, look.frameHeight}, t);
    frame.caption = task.frame;
    frame.setFont({"Arial", 11.25});
    frame.setForeColor(palette::kOrange);
    frame.setBackColor(palette::kMidGrey);
    frame.setVisible(t == 0);
    for (int j = 0; j < 4; ++j) {
        // With firstOption 20, option 1 of task 2 (both counted from 0) gets index 20 + 8 + 1 = 29
        // and stands at 240 + 240 = 480 in its frame.
        const int i = test_.firstOption + 4 * t + j;
        auto& o = add<OptionButton>("Option1", {3240, 240 + 240 * j, 3105, 255}, i, &frame);
        o.caption = task.options[j];
        o.setForeColor(palette::kBlue);
        o.setBackColor(palette::kMidGrey);
        o.tabIndex = 1 + 4 * t + j;
        o.Click = [this, i] { optionClicked(i); };
    }
    auto& text = addLabel(*this, "Label2", {120, look.textTop, task.textWidth, look.textHeight}, task.text,
                          {}, t, &frame);
    text.setForeColor(palette::kBlack);
    for (int j = 0; j < 4; ++j) {
        const int i = test_.firstOption + 4 * t + j;
        // The verdict text is decided here, not at the click: optionClicked() later compares this
        // caption with kRight to see whether the task is solved.
        const bool right = j == task.right;
        auto& verdict = addLabel(*this, "Label16", {6360, 240 + 240 * j, 615, 255}, right ? kRight : kWrong,
                                 {"Arial", 9, right}, i, &frame);
        verdict.setForeColor(right ? palette::kPaleGreen : palette::kRed);
        verdict.setVisible(false);
    }
}

void ChoiceTest::design() {
    setDesign(spaced(test_.title, test_.captionBlanks, QString("Seite %1").arg(test_.page)),
              palette::kMidGrey, 11895, 8175);
    const QString assets = QString::fromUtf8(p_.params().assetFolder);
    const ChoiceTestLook& look = test_.choiceLook;
    const int row = look.buttonTop;

    // Quit frame over its backdrop.
    chrome_.addQuitFrame(quit_);
    chrome_.addQuitBackdrop(quit_);

    chrome_.addTreeCloseAndHint(look.treeClose, look.treeHint, 50);
    chrome_.addTree(look.tree, 51);

    // Buttons.
    addPrintButton(p_, *this, look.printButton, 30);
    chrome_.addQuitButton(quit_, {7560, row, 735, 375}, 31);
    chrome_.addButton({"Command2", {8400, row, 735, 375}, 32, "<<"}).Click = [this] {
        p_.showForm(test_.prevPage);
        unload();
    };
    addRestartButton(chrome_, p_, *this, test_.typedForm, {9240, row, 735, 375}, 33);
    chrome_.addButton({"Command5", {10080, row, 735, 375}, 34, nullptr, "common/grade", "Zensur", false})
        .Click = [this] { askForGrade(p_, *this, test_.gradingPage); };
    chrome_
        .addButton({"Command1", {10920, row, 735, 375}, 35, nullptr, "common/arrow_right", "weiter", false})
        .Click = [this] {
        p_.showForm(test_.closingPage);
        unload();
    };

    auto& diagram = add<PictureBox>("Picture1", look.diagram);
    diagram.setBackColor(palette::kDarkBrown);
    diagram.picture = assets + "/" + test_.choiceForm + "/Picture1";
    // Reads choiceTasks[diagramTask], so that index must be valid. It must also be at least 1 for
    // the picture to appear, as the right answer to the task before it is what shows it.
    diagram.role = "Diagramm zu " + test_.choiceTasks[test_.diagramTask].frame;
    diagram.setVisible(false);
    diagram.tabStop = false;

    for (int t = 0; t <= lastTask(); ++t)
        addTask(t);

    // Lightweight controls, front to back.
    auto& explanation = add<Image>("Image1", look.explanation);
    explanation.picture = assets + "/" + test_.choiceForm + "/Image1";
    explanation.role = "Erklärung der Steuerbuttons";
    explanation.setVisible(false);
    auto& gradeText =
        addLabel(*this, "Label15", {7800, 6000, 3375, 615}, QString(), {"Arial", 15.75, true, true});
    gradeText.setForeColor(palette::kRed);
    gradeText.setVisible(false);
    auto& instruction = addLabel(*this, "Label17", look.instruction, look.instructionText, {"Arial", 9.75});
    instruction.setForeColor(palette::kBlue);
    instruction.setBackColor(palette::kLightOrange);
    instruction.border = true;
    if (look.swappedPicture) {
        auto& picture = add<Image>("Image2", {9480, 3780, 2205, 795});
        picture.picture = assets + "/" + test_.choiceForm + "/Image2";
        picture.role = "Bild";
    }
    for (int r = 0; r < test_.taskCount(); ++r) {
        auto& number = addLabel(*this, "Label13", {7560, 1080 + 360 * r, 375, 255}, QString::number(r + 1),
                                {"Arial", 12, true}, r);
        number.setBackColor(palette::kLightYellow);
        number.alignment = Align::Center;
    }
    // Typed tasks have one square each, at index 4 * r. Five of them use 0 to 16, below the
    // default firstOption of 20; a smaller firstOption could give two `Label14` the same index.
    for (int r = 0; r < int(test_.typedTasks.size()); ++r)
        addLabel(*this, "Label14", {7920, 1080 + 360 * r, 255, 255}, QString(), {}, 4 * r)
            .setBackColor(palette::kPaleBlue);
    for (int t = 0; t <= lastTask(); ++t) {
        for (int j = 0; j < 4; ++j) {
            const int i = test_.firstOption + 4 * t + j;
            auto& square = addLabel(
                *this, "Label14", {7920 + 240 * j, 1080 + 360 * (int(test_.typedTasks.size()) + t), 255, 255},
                QString(), {}, i);
            square.setBackColor(j == test_.choiceTasks[t].right ? palette::kPaleGreen : palette::kRed);
            square.setVisible(false);
        }
    }
    addPointsTitleAndBorder(*this, 4800, 7845, 5520);

    chrome_.wireTree();
    addMenus();
}

void ChoiceTest::addMenus() {
    // `Image2` is named only when design() has created it; both places must test the same flag.
    chrome_.addExplanationMenu("A&nsicht", "Image1", false,
                               test_.choiceLook.swappedPicture ? "Image2" : nullptr);
    chrome_.addWhereAmIMenu();
    chrome_.addInfoMenu();
}

// Clears the page's own counters and the options, but not the totals in the program's variables,
// so counts from before this page was loaded stay.
void ChoiceTest::Form_Load() {
    Pkt = 0;
    vPkt = 0;
    FAnz = 0;
    for (int i = test_.firstOption; i < test_.firstOption + 4 * (lastTask() + 1); ++i)
        ctl<OptionButton>("Option1", i).setValue(false);
    chrome_.fillTree();
}

// The protocol state `FAnz` belongs to the task, not to the activation: coming back from an
// information window does not write the task's caption and text a second time.
void ChoiceTest::Form_Activate() {
    chrome_.activate(-1, -1);
    buildTestPaths(p_, test_);
}

// Index 31 with firstOption 20 leaves 11: task 11 / 4 = 2, option 11 % 4 = 3. A wrong answer is
// counted and leaves the task open; a right one moves the page on.
void ChoiceTest::optionClicked(int i) {
    const int t = (i - test_.firstOption) / 4;
    const ChoiceTask& task = test_.choiceTasks[t];
    const bool right = (i - test_.firstOption) % 4 == task.right;
    const QString name = ctl<OptionButton>("Option1", i).caption;
    answerChoice(p_, *this,
                 {.option = i,
                  .shownTask = t + 1,
                  .right = right,
                  .last = t == lastTask(),
                  .frame = task.frame,
                  .text = task.text,
                  .name = name,
                  .ending = test_.ending},
                 {vPkt, Pkt, FAnz});

    // Shown at the right answer to the task before, because the frame of the diagram's own task
    // opens in this same click. It goes again when that task is solved, unless that is the last
    // task, where the line that hides it is not reached.
    if (right && t == test_.diagramTask - 1) ctl<PictureBox>("Picture1").setVisible(true);
    // In the default look the explanation spans 5160 to 7185, over the grade label at 6000 and the
    // print button at 6840, which come into use now.
    if (right && t == lastTask() && ctl<Image>("Image1").visible()) ctl<Image>("Image1").setVisible(false);

    if (ctl<Label>("Label16", i).caption() != kRight) return;
    // The solved frame stays in view but takes no more clicks, so its right answer cannot be
    // counted twice.
    ctl<Frame>("Frame1", t).setEnabled(false);
    if (t < lastTask()) {
        if (t == test_.diagramTask) ctl<PictureBox>("Picture1").setVisible(false);
        ctl<Frame>("Frame1", t + 1).setVisible(true);
        Pkt = 0;
        return;
    }
    openTestEnd(*this);
}

} // namespace kinds
