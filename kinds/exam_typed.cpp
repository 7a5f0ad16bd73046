#include "exam_typed.h"

#include "quit_frame.h"
#include "exam_look.h"

using namespace forms;

namespace kinds {

using namespace test_look;

TypedTest::TypedTest(shell::CourseProgram& program, const FinalTestContent& test)
    : Form(program, test.typedForm), p_(program), test_(test) {}

void TypedTest::addQuitFrame() {
    QuitFrameDesign quitDesign;
    quitDesign.frame = "Frame10";
    quitDesign.question = "Label18";
    quitDesign.questionWidth = 2895;
    kinds::addQuitFrame(*this, p_, quitDesign, [this] {
        ctl<Frame>("Frame10").setVisible(false);
        ctl<Shape>("Shape10").setVisible(false);
        ctl<Label>("Label18").setVisible(false);
        setFocus(ctl<TextBox>("Text1", std::min<int>(Fok, 4)));
    });
    ctl<Label>("Label18").setVisible(false);
}

void TypedTest::addTask(int k) {
    const TypedTask& task = test_.typedTasks[k];
    auto& frame = add<Frame>("Frame1", {360, kFrameTops[k], 6975, 1215}, k);
    frame.caption = task.frame;
    frame.setFont({"Arial", 11.25});
    frame.setForeColor(kOrange);
    frame.setBackColor(kPageBack);
    frame.setVisible(k == 0);

    // The answer box and the solution below it are one column, wide enough for the longest
    // solution with its unit ("R = 3,44 Ohm") on one line in this machine's Arial.
    auto& box = add<TextBox>("Text1", {4680, 240, 1275, 285}, k, &frame);
    box.setFont({"Arial", 9});
    box.alignment = Align::Right;
    box.tabIndex = 1 + k;
    box.Change = [this] {
        auto& b = ctl<CommandButton>("Command6");
        b.setEnabled(true);
        b.setBackColor(kButtonBack);
    };
    box.Click = [this, k] { routeFocus(k); };

    auto& text =
        addLabel(*this, "Label2", {120, 240, task.textWidth, 885}, task.text, {"Arial", 9}, k, &frame);
    text.setForeColor(0x00000000);
    auto& solution = addLabel(*this, "Label19", {4680, 600, 1275, 285}, QString(), {"Arial", 9}, k, &frame);
    solution.setForeColor(kOrange);
    solution.border = true;
    solution.alignment = task.solutionCentred ? Align::Center : Align::Right;
    solution.setVisible(false);
    addLabel(*this, "Label16", {6240, 240, 615, 255}, QString(), {"Arial", 9}, k, &frame);
}

void TypedTest::design() {
    setDesign(spaced(test_.title, test_.captionBlanks, QString("Seite %1").arg(test_.page)), kPageBack, 11880,
              8175);
    const QString assets = QString::fromUtf8(p_.params().assetFolder);

    addQuitFrame();

    // Contents tree.
    ContentsTree::addCloseAndHint(*this, {8640, 4920, 1575, 375}, {720, 4560, 2895, 735}, 30, assets);
    ContentsTree::addTree(*this, {360, 960, 10215, 4575}, 31);

    // Buttons.
    auto button = [&](const char* name, int left, int tab) -> CommandButton& {
        auto& b = add<CommandButton>(name, {left, 7200, 735, 375});
        b.setBackColor(kButtonBack);
        b.tabIndex = tab;
        return b;
    };
    auto& checkButton = button("Command6", 7560, 10);
    checkButton.picture = "common/check";
    checkButton.pictureRole = "Eingabe";
    checkButton.setEnabled(false);
    checkButton.setBackColor(kButtonFace);
    checkButton.Click = [this] { check(); };
    auto& quit = button("Command3", 8400, 11);
    quit.picture = "common/exit";
    quit.pictureRole = "beenden";
    quit.Click = [this] {
        ctl<Frame>("Frame10").setVisible(true);
        ctl<Shape>("Shape10").setVisible(true);
        ctl<Label>("Label18").setVisible(true);
    };
    auto& prev = button("Command2", 9240, 12);
    prev.setCaption("<<");
    prev.setFont({"Arial", 12});
    prev.Click = [this] {
        p_.showForm(test_.prevPage);
        unload();
    };
    auto& closing = button("Command7", 10080, 13);
    closing.setCaption(">>");
    closing.setFont({"Arial", 12});
    closing.Click = [this] {
        p_.showForm(test_.closingPage);
        unload();
    };
    auto& toPart2 = button("Command1", 10920, 14);
    toPart2.picture = "common/arrow_right";
    toPart2.pictureRole = "weiter zu Teil 2";
    toPart2.setEnabled(false);
    toPart2.setBackColor(kButtonFace);
    auto handOver = [this] {
        p_.showForm(test_.choiceForm);
        unload();
    };
    toPart2.Click = handOver;

    for (int k = 0; k < 5; ++k)
        addTask(k);

    // Timers.
    auto& t1 = add<Timer>("Timer1", {});
    t1.setInterval(2000);
    t1.Tick = handOver;
    auto& t2 = add<Timer>("Timer2", {});
    t2.setInterval(8000);
    t2.setTimerEnabled(true);
    t2.Tick = [this] {
        menu("mnuSteuer")->setChecked(false);
        ctl<Image>("Image2").setVisible(false);
        ctl<Label>("Label20").setVisible(true);
        ctl<Timer>("Timer3").setTimerEnabled(true);
        ctl<Timer>("Timer2").setTimerEnabled(false);
    };
    auto& t3 = add<Timer>("Timer3", {});
    t3.setInterval(8000);
    t3.Tick = [this] {
        ctl<Label>("Label20").setVisible(false);
        ctl<Timer>("Timer3").setTimerEnabled(false);
    };

    // Lightweight controls, front to back.
    auto& backdrop = add<Shape>("Shape10", {8040, 360, 3615, 3015});
    backdrop.filled = true;
    backdrop.fillColor = kLightYellow;
    backdrop.setBackColor(kLightYellow);
    backdrop.setVisible(false);
    auto& hint20 =
        addLabel(*this, "Label20", {7440, 6600, 4335, 540},
                 "Erklärung der Buttons ein- und ausschalten: Menü: Ansicht / Erklärung Steuerbuttons",
                 {"Arial", 9.75, true});
    hint20.setForeColor(kGreen);
    hint20.border = true;
    hint20.alignment = Align::Center;
    hint20.setVisible(false);
    auto& explanation = add<Image>("Image2", {7320, 5040, 4365, 2085});
    explanation.picture = assets + "/" + test_.typedForm + "/Image2";
    explanation.role = "Erklärung der Steuerbuttons";
    auto& grade =
        addLabel(*this, "Label15", {7800, 5760, 3375, 375}, QString(), {"Arial", 15.75, true, true});
    grade.setForeColor(kRed);
    grade.setVisible(false);
    auto& instruction = addLabel(
        *this, "Label17", {7440, 5760, 4335, 765},
        spaced(spaced(" Rechne aus (evtl. auch schriftlich) und gib dann", 4, "die richtige Lösung ein."), 39,
               "Klicke danach den Schaltknopf Eingabe."),
        {"Arial", 9.75});
    instruction.setForeColor(0x00FF0000);
    instruction.setBackColor(0x00C0E0FF);
    instruction.border = true;
    const int arrow[3][4] = {{10200, 6480, 8280, 7080}, {8520, 6840, 8280, 7080}, {8640, 7080, 8280, 7080}};
    for (int i = 0; i < 3; ++i) {
        auto& l = add<Line>("Line1", {}, i);
        l.x1 = arrow[i][0];
        l.y1 = arrow[i][1];
        l.x2 = arrow[i][2];
        l.y2 = arrow[i][3];
        l.borderColor = kRed;
        l.borderWidth = 3;
    }
    for (int i = 0; i < 10; ++i) {
        auto& number = addLabel(*this, "Label13", {8640, 1080 + 360 * i, 375, 255}, QString::number(i + 1),
                                {"Arial", 12, true}, i);
        number.setBackColor(kLightYellow);
        number.alignment = Align::Center;
        auto& square = addLabel(*this, "Label14", {9000, 1080 + 360 * i, 255, 255}, QString(), {}, i);
        square.setBackColor(0x00FFC0C0);
    }
    addPointsTitleAndBorder(*this, 4680, 7725);

    ContentsTree::wire(*this, *test_.tree, p_);
    addMenus();
}

void TypedTest::addMenus() {
    Menu& ans = addMenu("mnuAns", "&Ansicht");
    Menu& steuer = addMenu("mnuSteuer", "&Erklärung Steuerbuttons", &ans);
    steuer.setChecked(true);
    steuer.Click = [this] {
        Menu* m = menu("mnuSteuer");
        ctl<Image>("Image2").setVisible(!m->checked());
        m->setChecked(!m->checked());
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

void TypedTest::Form_Load() {
    ContentsTree::fill(*this, *test_.tree);
}

void TypedTest::Form_Activate() {
    buildTestPaths(p_, test_);
    p_.vars.Seite = std::int16_t(test_.page);
    p_.vars.Kapitel = std::uint8_t(test_.kapitel);
    Fok = 0;
}

void TypedTest::routeFocus(int from) {
    for (int k = from; k < 5; ++k) {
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
    for (int k = 0; k < 5; ++k)
        if (ctl<Frame>("Frame1", k).visible()) p_.vars.AufgNr = std::int16_t(k);
}

void TypedTest::LeerEntf() {
    auto& box = ctl<TextBox>("Text1", p_.vars.AufgNr);
    while (box.text().contains(QLatin1Char(' '))) {
        const QString t = box.text();
        const qsizetype p = t.indexOf(QLatin1Char(' ')) + 1;
        box.setText(t.left(p - 1) + t.right(t.size() - p));
    }
}

void TypedTest::LeerVorn() {
    auto& box = ctl<TextBox>("Text1", p_.vars.AufgNr);
    box.setText(QLatin1Char(' ') + box.text());
}

void TypedTest::check() {
    auto& v = p_.vars;
    auto& checkButton = ctl<CommandButton>("Command6");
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
    LeerEntf();
    LeerVorn();
    v.Antwort = ctl<TextBox>("Text1", k).text();
    ctl<Label>("Label19", k).setCaption(task.solution);
    const bool right = task.accepted.contains(v.Antwort);

    Form& part2 = p_.form(test_.choiceForm); // loaded, not shown, by the first check
    auto& verdict = ctl<Label>("Label16", k);
    verdict.setForeColor(right ? kGreen : kRed);
    verdict.setCaption(right ? kRight : kWrong);
    ctl<Label>("Label14", k).setBackColor(right ? kGreen : kRed);
    part2.ctl<Label>("Label14", 4 * k).setBackColor(right ? kLightGreen : kRed);
    vPkt = right ? 1 : 0;
    if (k == 0) {
        v.PktRichtig = right ? 1 : 0;
        v.PktGesamt = 1;
    } else {
        addCapped(v.PktRichtig, right ? 1 : 0);
        addCapped(v.PktGesamt, 1);
    }
    if (k == 4) ctl<Timer>("Timer1").setTimerEnabled(true);

    if (k == 0) protocol::begin(p_, test_);
    protocol::line(p_, task.frame);
    protocol::line(p_, task.text);
    protocol::line(p_, QString(5, QLatin1Char(' ')) + v.Antwort + " - " + verdict.caption());
    protocol::line(p_, QString());

    if (k == 4) {
        auto& toPart2 = ctl<CommandButton>("Command1");
        toPart2.setEnabled(true);
        toPart2.setBackColor(kButtonBack);
    } else {
        ctl<Frame>("Frame1", k + 1).setVisible(true);
        setFocus(ctl<TextBox>("Text1", k + 1));
    }
    ctl<Label>("Label10").setCaption(QString::number(vPkt));
    ctl<Label>("Label12").setCaption(QString::number(Pkt));
    for (Form* f : {static_cast<Form*>(this), &part2}) {
        f->ctl<Label>("Label7").setCaption(QString::number(v.PktRichtig));
        f->ctl<Label>("Label9").setCaption(QString::number(v.PktGesamt));
    }
    checkButton.setEnabled(false);
    checkButton.setBackColor(kButtonFace);
    addCapped(Fok, 1);
}

} // namespace kinds
