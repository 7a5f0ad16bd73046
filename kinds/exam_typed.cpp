/*
 * Builds a page of typed-answer tasks and evaluates them one after another. `design` creates the
 * controls as arrays indexed by task, and afterwards `check` drives the page: it finds the open
 * task, brings the answer into one spelling, compares it, records the result and reveals the next
 * frame. The steps hand the task to each other through the shared `AufgNr`, so `AktTestAufg` has
 * to run before the helpers that edit the answer box. Scores live in the program's shared
 * variables and are mirrored on the form of the second part, which takes over after the last task.
 */
#include "exam_typed.h"

#include "exam_look.h"
#include "forms/palette.h"
#include "typed_answer.h"

using namespace forms;

namespace kinds {

using namespace test_look;

// `program` and `test` are kept by reference, so both must outlive the page. `quit_` is filled
// here because `design` hands it to several chrome calls, which must agree on the control names.
TypedTest::TypedTest(shell::CourseProgram& program, const FinalTestContent& test, const CourseChrome& chrome)
    : CoursePage(program, test.typedForm, &test.typedLines), p_(program), test_(test),
      chrome_(*this, program, chrome) {
    quit_.frame = "Frame10";
    quit_.question = "Label18";
    quit_.questionWidth = test.typedLook.quitQuestionWidth;
    quit_.backdrop = "Shape10";
    quit_.questionWithFrame = true;
}

// Every control of the task gets the array index k, by which `check` and `routeFocus` find it
// again. Only frame 0 starts visible; `check` reveals frame k + 1 once task k is evaluated.
void TypedTest::addTask(int k) {
    const TypedTask& task = test_.typedTasks[k];
    const TypedTestLook& look = test_.typedLook;
    auto& frame =
        add<Frame>("Frame1", {360, kFrameTops[k], 6975, k == lastTask() ? look.lastFrameHeight : 1215}, k);
    frame.caption = task.frame;
    frame.setFont({"Arial", 11.25});
    frame.setForeColor(palette::kOrange);
    frame.setBackColor(palette::kMidGrey);
    frame.setVisible(k == 0);

    // The answer box and the solution below it are one column, wide enough for the longest
    // solution with its unit ("R = 3,44 Ohm") on one line in this machine's Arial.
    auto& box = add<TextBox>("Text1", {4680, 240, look.answerBoxWidth, 285}, k, &frame);
    box.setFont({"Arial", 9});
    box.alignment = Align::Right;
    box.tabIndex = 1 + k;
    // Editing the answer is what arms the check button; `check` switches it off again when it is
    // done.
    box.Change = [this] {
        auto& b = ctl<CommandButton>("Command6");
        b.setEnabled(true);
        b.setBackColor(palette::kLightGrey);
    };
    box.Click = [this, k] { routeFocus(k); };

    // Lightweight controls of the frame, front to back. The solution's box lies in front of the
    // task text, whose wider box (task 4) reaches one pixel into it: its border shows whole.
    auto& solution = addLabel(*this, "Label19", {4680, 600, task.solutionWidth, task.solutionHeight},
                              QString(), {"Arial", 9}, k, &frame);
    solution.setForeColor(palette::kOrange);
    solution.border = true;
    solution.alignment = task.solutionCentred ? Align::Center : Align::Right;
    solution.setVisible(false);
    auto& text = addLabel(*this, "Label2", {120, task.textTop, task.textWidth, task.textHeight}, task.text,
                          {"Arial", 9}, k, &frame);
    text.setForeColor(palette::kBlack);
    // The verdict label doubles as the mark of an evaluated task: `check` and `routeFocus` take an
    // empty caption as "not yet checked". The verdict words of a course must therefore not be
    // empty.
    addLabel(*this, "Label16", {6240, 240, 615, 255}, QString(), {"Arial", 9}, k, &frame);
}

void TypedTest::design() {
    setDesign(spaced(test_.title, test_.captionBlanks, QString("Seite %1").arg(test_.page)),
              palette::kMidGrey, 11880, 8175);
    const QString assets = QString::fromUtf8(p_.params().assetFolder);
    const TypedTestLook& look = test_.typedLook;

    // `Fok` goes up by one with each evaluated task, so after the last of five it is 5 while the
    // boxes end at index 4. The minimum keeps the focus on an existing box.
    chrome_.addQuitFrame(quit_, [this] { setFocus(ctl<TextBox>("Text1", std::min<int>(Fok, lastTask()))); });
    chrome_.addTreeCloseAndHint(look.treeClose, look.treeHint, 30);
    chrome_.addTree(look.tree, 31);

    // Navigation row.
    auto& checkButton = chrome_.addButton(
        {"Command6", {7560, 7200, 735, 375}, 10, nullptr, "common/check", "Eingabe", false});
    checkButton.Click = [this] { check(); };
    chrome_.addQuitButton(quit_, {8400, 7200, 735, 375}, 11);
    chrome_.addButton({"Command2", {9240, 7200, 735, 375}, 12, "<<"}).Click = [this] {
        p_.showForm(test_.prevPage);
        unload();
    };
    chrome_.addButton({"Command7", {10080, 7200, 735, 375}, 13, ">>"}).Click = [this] {
        p_.showForm(test_.closingPage);
        unload();
    };
    // Shared by the button to part 2 and by `Timer1`, so both ways of going on behave alike.
    auto handOver = [this] {
        p_.showForm(test_.choiceForm);
        unload();
    };
    chrome_
        .addButton({"Command1",
                    {10920, 7200, 735, 375},
                    14,
                    nullptr,
                    "common/arrow_right",
                    "weiter zu Teil 2",
                    false})
        .Click = handOver;

    for (int k = 0; k <= lastTask(); ++k)
        addTask(k);

    // Timers.
    auto& t1 = add<Timer>("Timer1", {});
    // `check` starts this timer after the last task, which leaves the learner two seconds to see
    // the verdict.
    t1.setInterval(2000);
    t1.Tick = handOver;
    chrome_.addExplanationTimers({"Timer2", 8000, "Timer3", 8000, "Image2", "Label20"});

    // Lightweight controls, front to back.
    chrome_.addQuitBackdrop(quit_);
    chrome_.addButtonHint("Label20", look.buttonHint)
        .setCaption(spaced("Erklärung der Buttons ein- und ausschalten: Menü: Ansicht /",
                           look.buttonHintBlanks, "Erklärung Steuerbuttons"));
    auto& explanation = add<Image>("Image2", {7320, 5040, 4365, 2085});
    explanation.picture = assets + "/" + test_.typedForm + "/Image2";
    explanation.role = "Erklärung der Steuerbuttons";
    auto& grade =
        addLabel(*this, "Label15", {7800, 5760, 3375, 375}, QString(), {"Arial", 15.75, true, true});
    grade.setForeColor(palette::kRed);
    grade.setVisible(false);
    auto& instruction = addLabel(*this, "Label17", look.instruction, look.instructionText, {"Arial", 9.75});
    instruction.setForeColor(palette::kBlue);
    instruction.setBackColor(palette::kLightOrange);
    instruction.border = true;
    const auto& arrow = look.arrow;
    for (int i = 0; i < 3; ++i) {
        auto& l = add<Line>("Line1", {}, i);
        l.x1 = arrow[i][0];
        l.y1 = arrow[i][1];
        l.x2 = arrow[i][2];
        l.y2 = arrow[i][3];
        l.borderColor = palette::kRed;
        l.borderWidth = 3;
    }
    // One row of the result table for each task, 360 apart: the third (i = 2) stands at 1080 + 720
    // = 1800. `check` later colours the square by the verdict.
    for (int i = 0; i < test_.taskCount(); ++i) {
        auto& number = addLabel(*this, "Label13", {8640, 1080 + 360 * i, 375, 255}, QString::number(i + 1),
                                {"Arial", 12, true}, i);
        number.setBackColor(palette::kLightYellow);
        number.alignment = Align::Center;
        auto& square = addLabel(*this, "Label14", {9000, 1080 + 360 * i, 255, 255}, QString(), {}, i);
        square.setBackColor(palette::kPaleBlue);
    }
    addPointsTitleAndBorder(*this, 4680, 7725, look.pairTop);

    chrome_.wireTree();
    addMenus();
}

void TypedTest::addMenus() {
    chrome_.addExplanationMenu("&Ansicht", "Image2", true);
    chrome_.addWhereAmIMenu();
    chrome_.addInfoMenu();
}

void TypedTest::Form_Load() {
    chrome_.fillTree();
}

void TypedTest::Form_Activate() {
    chrome_.activate(test_.page, test_.kapitel);
    buildTestPaths(p_, test_);
    Fok = 0;
}

// Walks forward from the clicked box. An empty box takes the focus, a filled one without a verdict
// passes it to the check button, and an evaluated one is skipped. With task 0 checked and box 1
// empty, a click on box 0 lands in box 1. If all remaining tasks are evaluated, the focus is left
// alone.
void TypedTest::routeFocus(int from) {
    for (int k = from; k <= lastTask(); ++k) {
        auto& box = ctl<TextBox>("Text1", k);
        if (box.text().isEmpty()) {
            setFocus(box);
            return;
        }
        if (ctl<Label>("Label16", k).caption().isEmpty()) {
            setFocus(ctl<CommandButton>("Command6"));
            return;
        }
    }
}

void TypedTest::AktTestAufg() {
    // Evaluated frames stay visible, so the loop must run to its end: with frames 0 to 2 showing,
    // the last assignment leaves 2, the open task.
    for (int k = 0; k <= lastTask(); ++k)
        if (ctl<Frame>("Frame1", k).visible()) p_.vars.AufgNr = std::int16_t(k);
}

// `AufgNr` is shared with the page resets, which leave it past the tasks; an index that names no
// answer box leaves every box as it is.
TextBox* TypedTest::currentBox() {
    const int k = p_.vars.AufgNr;
    if (k < 0 || k > lastTask()) return nullptr;
    return &ctl<TextBox>("Text1", k);
}

void TypedTest::LeerEntf() {
    if (TextBox* box = currentBox()) box->setText(withoutBlanks(box->text()));
}

// Needs `LeerEntf` to have run before it, so that exactly one blank stands in front: "3, 44"
// becomes "3,44" and then " 3,44".
void TypedTest::LeerVorn() {
    if (TextBox* box = currentBox()) box->setText(withLeadingBlank(box->text()));
}

void TypedTest::check() {
    auto& v = p_.vars;
    auto& checkButton = ctl<CommandButton>("Command6");
    // Must come first: other pages write `AufgNr` too, and both the index k and the box helpers
    // depend on it.
    AktTestAufg();
    const int k = v.AufgNr;
    // A task is evaluated once: checking it again changes neither the count nor the protocol.
    if (!ctl<Label>("Label16", k).caption().isEmpty()) {
        checkButton.setEnabled(false);
        checkButton.setBackColor(kButtonFace);
        return;
    }
    const TypedTask& task = test_.typedTasks[k];
    Pkt = 1;
    ctl<Label>("Label6").setCaption(QString::number(k + 1));
    ctl<Label>("Label19", k).setVisible(true);
    // Both helpers work on the box of `AufgNr`, and the answer is read only after them. The
    // accepted answers are thus compared with a text that has one leading blank and no other.
    LeerEntf();
    LeerVorn();
    v.Antwort = ctl<TextBox>("Text1", k).text();
    ctl<Label>("Label19", k).setCaption(task.solution);
    const bool right = task.accepted.contains(v.Antwort);

    Form& part2 = p_.form(test_.choiceForm); // loaded, not shown, by the first check
    auto& verdict = ctl<Label>("Label16", k);
    verdict.setForeColor(right ? palette::kGreen : palette::kRed);
    verdict.setCaption(right ? test_.typedLook.right : test_.typedLook.wrong);
    ctl<Label>("Label14", k).setBackColor(right ? palette::kGreen : palette::kRed);
    // The squares of part 2 are addressed in steps of four, so the third task (k = 2) colours
    // element 8 there.
    part2.ctl<Label>("Label14", 4 * k).setBackColor(right ? palette::kPaleGreen : palette::kRed);
    vPkt = right ? 1 : 0;
    // The first task sets the shared totals instead of adding to them, which drops whatever an
    // earlier run left there.
    if (k == 0) {
        v.PktRichtig = right ? 1 : 0;
        v.PktGesamt = 1;
    } else {
        addCapped(v.PktRichtig, right ? 1 : 0);
        addCapped(v.PktGesamt, 1);
    }
    if (k == lastTask()) ctl<Timer>("Timer1").setTimerEnabled(true);

    // Only the first task begins the protocol; the later ones just add their lines.
    if (k == 0) protocol::begin(p_, test_);
    protocol::line(p_, task.frame);
    protocol::line(p_, task.text);
    // `Antwort` brings its own leading blank, so the answer stands six blanks in.
    protocol::line(p_, QString(5, QLatin1Char(' ')) + v.Antwort + " - " + verdict.caption());
    protocol::line(p_, QString());

    // After the last task the learner may go on at once instead of waiting for the timer.
    // Otherwise the newly visible frame is what makes `AktTestAufg` find task k + 1 at the next
    // check.
    if (k == lastTask()) {
        auto& toPart2 = ctl<CommandButton>("Command1");
        toPart2.setEnabled(true);
        toPart2.setBackColor(palette::kLightGrey);
    } else {
        ctl<Frame>("Frame1", k + 1).setVisible(true);
        setFocus(ctl<TextBox>("Text1", k + 1));
    }
    ctl<Label>("Label10").setCaption(QString::number(vPkt));
    ctl<Label>("Label12").setCaption(QString::number(Pkt));
    // Both forms show the same totals, so part 2 opens with the score reached here.
    for (Form* f : {static_cast<Form*>(this), &part2}) {
        f->ctl<Label>("Label7").setCaption(QString::number(v.PktRichtig));
        f->ctl<Label>("Label9").setCaption(QString::number(v.PktGesamt));
    }
    checkButton.setEnabled(false);
    checkButton.setBackColor(kButtonFace);
    addCapped(Fok, 1);
}

} // namespace kinds
