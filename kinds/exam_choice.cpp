#include "exam_choice.h"

#include "quit_frame.h"
#include "exam_look.h"

using namespace forms;

namespace kinds {

using namespace test_look;

ChoiceTest::ChoiceTest(shell::CourseProgram& program, const FinalTestContent& test)
    : Form(program, test.choiceForm), p_(program), test_(test) {}

void ChoiceTest::addTask(int t) {
    const ChoiceTask& task = test_.choiceTasks[t];
    auto& frame = add<Frame>("Frame1", {360, kFrameTops[t], 7095, 1275}, t);
    frame.caption = task.frame;
    frame.setFont({"Arial", 11.25});
    frame.setForeColor(kOrange);
    frame.setBackColor(kPageBack);
    frame.setVisible(t == 0);
    for (int j = 0; j < 4; ++j) {
        const int i = test_.firstOption + 4 * t + j;
        auto& o = add<OptionButton>("Option1", {3240, 240 + 240 * j, 3105, 255}, i, &frame);
        o.caption = task.options[j];
        o.setForeColor(0x00FF0000);
        o.setBackColor(kPageBack);
        o.tabIndex = 1 + 4 * t + j;
        o.Click = [this, i] { optionClicked(i); };
    }
    auto& text = addLabel(*this, "Label2", {120, 210, task.textWidth, 1035}, task.text, {}, t, &frame);
    text.setForeColor(0x00000000);
    for (int j = 0; j < 4; ++j) {
        const int i = test_.firstOption + 4 * t + j;
        const bool right = j == task.right;
        auto& verdict = addLabel(*this, "Label16", {6360, 240 + 240 * j, 615, 255}, right ? kRight : kWrong,
                                 {"Arial", 9, right}, i, &frame);
        verdict.setForeColor(right ? kLightGreen : kRed);
        verdict.setVisible(false);
    }
}

void ChoiceTest::design() {
    setDesign(spaced(test_.title, test_.captionBlanks, QString("Seite %1").arg(test_.page)), kPageBack, 11895,
              8175);
    const QString assets = QString::fromUtf8(p_.params().assetFolder);

    // Quit frame over its backdrop.
    QuitFrameDesign quitDesign;
    quitDesign.frame = "Frame10";
    quitDesign.place = {8040, 480, 3375, 2775};
    quitDesign.question = "Label18";
    quitDesign.questionWidth = 2895;
    quitDesign.firstTabIndex = 40;
    kinds::addQuitFrame(*this, p_, quitDesign, [this] {
        ctl<Frame>("Frame10").setVisible(false);
        ctl<PictureBox>("Picture10").setVisible(false);
    });
    auto& backdrop = add<PictureBox>("Picture10", {7920, 360, 3735, 3015});
    backdrop.setBackColor(kLightYellow);
    backdrop.border = false;
    backdrop.setVisible(false);
    backdrop.tabStop = false;

    // Contents tree.
    ContentsTree::addCloseAndHint(*this, {8400, 5400, 1575, 375}, {720, 5040, 2895, 735}, 50, assets);
    ContentsTree::addTree(*this, {360, 840, 9975, 5175}, 51);

    // Buttons.
    auto& print = add<CommandButton>("Command7", {7560, 6840, 4095, 375});
    print.setCaption("Ausdrucken und Lernprogramm beenden");
    print.setFont({"Arial", 9});
    print.setBackColor(kButtonBack);
    print.setVisible(false);
    print.tabIndex = 30;
    print.Click = [this] { protocol::printAndEnd(p_); };
    auto button = [&](const char* name, int left, int tab) -> CommandButton& {
        auto& b = add<CommandButton>(name, {left, 7320, 735, 375});
        b.setBackColor(kButtonBack);
        b.tabIndex = tab;
        return b;
    };
    auto& quit = button("Command3", 7560, 31);
    quit.picture = "common/exit";
    quit.pictureRole = "beenden";
    quit.Click = [this] {
        ctl<Frame>("Frame10").setVisible(true);
        ctl<PictureBox>("Picture10").setVisible(true);
    };
    auto& prev = button("Command2", 8400, 32);
    prev.setCaption("<<");
    prev.setFont({"Arial", 12});
    prev.Click = [this] {
        p_.showForm(test_.prevPage);
        unload();
    };
    auto& restart = button("Command4", 9240, 33);
    restart.picture = "common/restart";
    restart.pictureRole = "Test neu beginnen";
    restart.Click = [this] {
        unload();
        p_.showForm(test_.typedForm);
        p_.vars.PktRichtig = 0;
        p_.vars.PktGesamt = 0;
    };
    auto& grade = button("Command5", 10080, 34);
    grade.picture = "common/grade";
    grade.pictureRole = "Zensur";
    grade.Click = [this] { askForGrade(); };
    auto& closing = button("Command1", 10920, 35);
    closing.picture = "common/arrow_right";
    closing.pictureRole = "weiter";
    closing.Click = [this] {
        p_.showForm(test_.closingPage);
        unload();
    };
    for (CommandButton* b : {&restart, &grade, &closing}) {
        b->setEnabled(false);
        b->setBackColor(kButtonFace);
    }

    auto& diagram = add<PictureBox>("Picture1", {360, 4920, 4095, 3015});
    diagram.setBackColor(0x00003F7F);
    diagram.picture = assets + "/" + test_.choiceForm + "/Picture1";
    diagram.role = "Diagramm zu " + test_.choiceTasks[test_.diagramTask].frame;
    diagram.setVisible(false);
    diagram.tabStop = false;

    for (int t = 0; t < 5; ++t)
        addTask(t);

    // Lightweight controls, front to back.
    auto& explanation = add<Image>("Image1", {7560, 5160, 4140, 2025});
    explanation.picture = assets + "/" + test_.choiceForm + "/Image1";
    explanation.role = "Erklärung der Steuerbuttons";
    explanation.setVisible(false);
    auto& gradeText =
        addLabel(*this, "Label15", {7800, 6000, 3375, 615}, QString(), {"Arial", 15.75, true, true});
    gradeText.setForeColor(kRed);
    gradeText.setVisible(false);
    auto& instruction = addLabel(*this, "Label17", {7560, 5880, 4095, 795},
                                 spaced(spaced(" Überlege und klicke dann die richtige", 15, "Lösung an."),
                                        52, "Überlege bei falscher Lösung noch einmal."),
                                 {"Arial", 9.75});
    instruction.setForeColor(0x00FF0000);
    instruction.setBackColor(0x00C0E0FF);
    instruction.border = true;
    auto& picture = add<Image>("Image2", {9480, 3780, 2205, 795});
    picture.picture = assets + "/" + test_.choiceForm + "/Image2";
    picture.role = "Bild";
    for (int r = 0; r < 10; ++r) {
        auto& number = addLabel(*this, "Label13", {7560, 1080 + 360 * r, 375, 255}, QString::number(r + 1),
                                {"Arial", 12, true}, r);
        number.setBackColor(kLightYellow);
        number.alignment = Align::Center;
    }
    for (int r = 0; r < 5; ++r)
        addLabel(*this, "Label14", {7920, 1080 + 360 * r, 255, 255}, QString(), {}, 4 * r)
            .setBackColor(0x00FFC0C0);
    for (int t = 0; t < 5; ++t) {
        for (int j = 0; j < 4; ++j) {
            const int i = test_.firstOption + 4 * t + j;
            auto& square =
                addLabel(*this, "Label14", {7920 + 240 * j, 2880 + 360 * t, 255, 255}, QString(), {}, i);
            square.setBackColor(j == test_.choiceTasks[t].right ? kLightGreen : kRed);
            square.setVisible(false);
        }
    }
    addPointsTitleAndBorder(*this, 4800, 7845);

    ContentsTree::wire(*this, *test_.tree, p_);
    addMenus();
}

void ChoiceTest::addMenus() {
    Menu& ans = addMenu("mnuAns", "A&nsicht");
    Menu& steuer = addMenu("mnuSteuer", "&Erklärung Steuerbuttons", &ans);
    steuer.Click = [this] {
        Menu* m = menu("mnuSteuer");
        const bool on = !m->checked();
        ctl<Image>("Image1").setVisible(on);
        ctl<Image>("Image2").setVisible(!on);
        m->setChecked(on);
    };
    Menu& wo = addMenu("mnuWo", "&Wo bin ich?");
    wo.Click = [this] { ContentsTree::open(*this, *test_.tree, p_.vars.Kapitel); };
    Menu& info = addMenu("mnuInfo", "&Info");
    const char* items[4][3] = {{"mnuAWeise", "&Arbeitsweise", "ArbWei"},
                               {"mnuAuflösung", "&Bildschirmauflösung ändern", "Auflösung"},
                               {"mnuVoraus", "&Voraussetzungen und Besonderheiten", "Voraus"},
                               {"mnuAutor", "A&utor und Version", "Autor"}};
    for (const auto& item : items) {
        const QString target = QString::fromUtf8(item[2]);
        addMenu(QString::fromUtf8(item[0]), QString::fromUtf8(item[1]), &info).Click = [this, target] {
            p_.showForm(target);
        };
    }
}

void ChoiceTest::Form_Load() {
    Pkt = 0;
    vPkt = 0;
    FAnz = 0;
    for (int i = test_.firstOption; i < test_.firstOption + 20; ++i)
        ctl<OptionButton>("Option1", i).setValue(false);
    ContentsTree::fill(*this, *test_.tree);
}

// The protocol state `FAnz` belongs to the task, not to the activation: coming back from an
// information window does not write the task's caption and text a second time.
void ChoiceTest::Form_Activate() {
    buildTestPaths(p_, test_);
}

void ChoiceTest::optionClicked(int i) {
    auto& v = p_.vars;
    const int t = (i - test_.firstOption) / 4;
    const ChoiceTask& task = test_.choiceTasks[t];
    const bool right = (i - test_.firstOption) % 4 == task.right;
    auto& verdict = ctl<Label>("Label16", i);
    verdict.setVisible(true);

    addCapped(Pkt, 1);
    addCapped(v.PktGesamt, 1);
    if (right) addCapped(v.PktRichtig, 1);
    vPkt = right ? 1 : 0;

    if (FAnz != 1) {
        protocol::line(p_, task.frame);
        protocol::line(p_, task.text);
    }
    protocol::line(p_, QString(4, QLatin1Char(' ')) + ctl<OptionButton>("Option1", i).caption + " - " +
                           verdict.caption());
    if (right) protocol::line(p_, QString());
    FAnz = right ? 0 : 1;
    if (right && t == 4) protocol::finish(p_);

    if (right && t == test_.diagramTask - 1) ctl<PictureBox>("Picture1").setVisible(true);
    if (right && t == 4 && ctl<Image>("Image1").visible()) ctl<Image>("Image1").setVisible(false);

    ctl<Label>("Label6").setCaption(QString::number(t + 1));
    ctl<Label>("Label10").setCaption(QString::number(vPkt));
    ctl<Label>("Label12").setCaption(QString::number(Pkt));
    ctl<Label>("Label7").setCaption(QString::number(v.PktRichtig));
    ctl<Label>("Label9").setCaption(QString::number(v.PktGesamt));
    ctl<Label>("Label14", i).setVisible(true);

    if (verdict.caption() != kRight) return;
    ctl<Frame>("Frame1", t).setEnabled(false);
    if (t < 4) {
        if (t == test_.diagramTask) ctl<PictureBox>("Picture1").setVisible(false);
        ctl<Frame>("Frame1", t + 1).setVisible(true);
        Pkt = 0;
        return;
    }
    for (const char* name : {"Command1", "Command5", "Command4"}) {
        auto& b = ctl<CommandButton>(name);
        b.setEnabled(true);
        b.setBackColor(kButtonBack);
    }
    setFocus(ctl<CommandButton>("Command5"));
    ctl<CommandButton>("Command7").setVisible(true);
    ctl<Label>("Label17").setVisible(false);
}

void ChoiceTest::askForGrade() {
    if (p_.MsgBox("Punkttabelle anzeigen bzw. ändern?", 4 + 32 + 256, "Punktetabelle für Zensierung") ==
        MsgResult::Yes) {
        p_.showForm(test_.gradingPage);
        return;
    }
    p_.Zensieren();
    menu("mnuSteuer")->setChecked(false);
    ctl<Image>("Image1").setVisible(false);
}

} // namespace kinds
