/*
 * Draws the start screen and decides on activation whether it stays or gives way to the page where
 * the learner left off. Form_Activate() drives the sequence: in the PresenceCheckThenPage variant
 * it first checks for the tree component and stops if that is missing. Otherwise it builds the
 * start path, reads the start file and calls Fortsetzen(), which shows either the resumed page or
 * this screen. The steps pass their results through the program's StartSeite and this form's
 * Stelle, so their order matters.
 */
#include "start_screen.h"

#include "course_page.h"
#include "forms/palette.h"
#include "start_file.h"

using namespace forms;

namespace shell {

namespace {} // namespace

StartScreen::StartScreen(CourseProgram& program) : Form(program, "Start"), p_(program) {}

void StartScreen::design() {
    const ProgramParams& pp = p_.params();
    const QString title = QString::fromUtf8(pp.title);
    setDesign(title, palette::kLightGreen, 12105, 8640, true, BorderStyle::FixedSingle);
    // True just for the PresenceCheckThenPage variant; StartVariant::Course, which Amvic uses,
    // makes it false. Frame1, Check1, Picture1, Image1 and Timer1 exist only when it is true, so
    // code that looks them up must test the same variant.
    const bool course = pp.variant == StartVariant::PresenceCheckThenPage;
    const QString folder = QString::fromUtf8(pp.assetFolder) + "/Start/";

    if (course) {
        auto& frame = add<Frame>("Frame1", {3360, 2160, 4575, 3615});
        frame.caption = "Fehler!";
        frame.setBackColor(palette::kOrange);
        frame.setForeColor(palette::kWhite);
        frame.setFont({"Arial", 12, true});
        // Hidden until Pruef3() finds the component missing.
        frame.setVisible(false);

        auto& l4 = add<Label>("Label4", {120, 360, 4335, 855}, -1, &frame);
        l4.setCaption("Es ist ein Problem aufgetreten:\nDie folgende Datei fehlt oder ist beschädigt.");
        l4.setFont({"Arial", 11.25, true});
        l4.setForeColor(palette::kWhite);
        l4.transparent = true;

        // Created as element 0 of a control array, and Pruef3() has to look it up with the same
        // index.
        auto& check = add<CheckBox>("Check1", {240, 1320, 3000, 255}, 0, &frame);
        check.caption = "Comctl32.ocx";
        check.setBackColor(palette::kOrange);
        check.setForeColor(palette::kWhite);
        check.setFont({"Arial", 12, true});
        check.setValue(1);

        if (pp.hasRemedy) {
            auto& l5 = add<Label>("Label5", {120, 1680, 4335, 1440}, -1, &frame);
            // hasRemedy decides whether the label exists at all; a null remedy then selects the
            // standard text.
            l5.setCaption(pp.remedy
                              ? QString::fromUtf8(pp.remedy)
                              : QString("Abhilfe:\n- Die entsprechende (gepackte) Datei\naus dem Internet "
                                        "laden\n- Mit Doppelklick entpacken"));
            l5.setFont({"Arial", 11.25, true});
            l5.setForeColor(palette::kWhite);
            l5.setBackColor(palette::kOrange);
        }

        auto& l6 = add<Label>("Label6", {120, 3120, 4215, 255}, -1, &frame);
        l6.setCaption("Das Programm wird automatisch beendet.");
        l6.setFont({"Arial", 9.75});
        l6.alignment = Align::Center;
    }

    auto& weiter = add<CommandButton>("Command1", {4920, 4680, 1695, 375});
    weiter.setCaption("Weiter");
    weiter.setFont({"MS Sans Serif", 9.75, true});
    weiter.setBackColor(palette::kLightGrey);
    weiter.tabIndex = 0;
    weiter.Click = [this] {
        const ProgramParams& pp = p_.params();
        // Goes to the control centre when the program has one, otherwise straight to its first
        // page.
        p_.moveTo(*this, pp.hasControlCentre() ? QString("Steuerzentrum") : QString(pp.firstPage));
    };

    if (course) {
        // Backs the error frame with a margin of 120 on every side: 3240 against 3360 on the left,
        // 8055 against 7935 on the right. Both are shown together.
        auto& pic = add<PictureBox>("Picture1", {3240, 2040, 4815, 3855});
        pic.setBackColor(palette::kOrange);
        pic.border = false;
        pic.setVisible(false);
        pic.tabStop = false;
    }

    auto& l1 = add<Label>("Label1", {1560, 960, 8535, 1815});
    l1.setCaption(QString::fromUtf8(pp.startTitle ? pp.startTitle : pp.title));
    l1.setFont({"Times New Roman", pp.titlePointSize, true});
    l1.setForeColor(palette::kRed);
    l1.alignment = Align::Center;
    l1.transparent = true;
    if (pp.startTitleWide) l1.setRect({240, 960, 11625, 1815});

    const int topicLines = pp.topics ? int(QString::fromUtf8(pp.topics).count('\n')) + 1 : 0;
    // Allows 510 per line but at least 1215: two lines would need 1020 and get 1215, three get
    // 1530. Null topics count as no lines.
    const int topicsHeight = std::max(1215, topicLines * 510);
    if (pp.topics) {
        // The widest topics line is wider than the title label: the topics use the whole width.
        auto& l3 = add<Label>("Label3", {240, 2040, 11625, topicsHeight});
        l3.setCaption(QString::fromUtf8(pp.topics));
        l3.setFont({"Times New Roman", 21.75, true});
        l3.setForeColor(palette::kRed);
        l3.alignment = Align::Center;
        l3.transparent = true;
    }

    // Moves down with the topics so that it starts 105 below them: at 3360 for one or two lines,
    // at 3675 for three. Without topics it stands at 2760.
    auto& l2 = add<Label>("Label2", {1560, pp.topics ? 2040 + topicsHeight + 105 : 2760, 8655, 855});
    l2.setCaption(QString::fromUtf8(pp.subtitle));
    l2.setFont({"Times New Roman", 15.75, true});
    l2.setForeColor(palette::kBlue);
    l2.alignment = Align::Center;
    l2.transparent = true;

    if (course) {
        auto& i1 = add<Image>("Image1", {840, 4920, 9075, 765});
        i1.picture = folder + "Image1";
        i1.role = "Bildleiste";
    }
    auto& i2 = add<Image>("Image2", {4560, 6000, 2310, 1710});
    i2.picture = folder + "Image2";
    i2.role = "Bild";
    auto& i4 = add<Image>("Image4", {1560, 6840, 9075, 1125});
    i4.picture = folder + "Image4";
    i4.role = "Bildleiste";

    auto& s1 = add<Shape>("Shape1", {120, 120, 11775, 8400});
    s1.borderColor = palette::kBlue;

    if (course) {
        // Form_Activate() enables this timer when the component is missing; its tick ends the
        // program, which leaves the user 6000 ms to read the message.
        auto& t = add<Timer>("Timer1", {});
        t.setInterval(6000);
        t.Tick = [this] { p_.End(); };
    }
}

bool StartScreen::componentPresent() {
    return p_.services().presence->treeComponentPresent();
}

// A ticked box marks the file as missing, so it is cleared first and set again only if the check
// fails. The method reports through the controls alone, and Form_Activate() asks for the presence
// again itself. It needs the controls that design() makes for the PresenceCheckThenPage variant.
void StartScreen::Pruef3() {
    auto& check = ctl<CheckBox>("Check1", 0);
    check.setValue(0);
    if (!componentPresent()) {
        ctl<Frame>("Frame1").setVisible(true);
        ctl<PictureBox>("Picture1").setVisible(true);
    }
    if (!componentPresent()) check.setValue(1);
}

void StartScreen::readStartFile() {
    auto& files = p_.files();
    // If the file cannot be opened, StartSeite and Stelle keep their values and Fortsetzen() works
    // with those.
    if (!files.openInput(2, p_.vars.StartDatei)) return;
    readStartFields([&files](QString& field) { return files.input(2, field); },
                    p_.params().variant == StartVariant::PageAndPosition, p_.vars.StartSeite, Stelle);
    files.close(2);
}

void StartScreen::Form_Activate() {
    if (p_.params().variant == StartVariant::PresenceCheckThenPage) {
        Pruef3();
        if (!componentPresent()) {
            ctl<Timer>("Timer1").setTimerEnabled(true);
            return;
        }
    }
    p_.buildStartPath();
    readStartFile();
    Fortsetzen();
    auto& v = p_.vars;
    // The limits fall from 96 in Grenze1 to 20 in Grenze5. Fortsetzen() returns here whether or
    // not it resumed a page, so both paths set them; the early return for a missing component does
    // not.
    v.Grenze5 = 20;
    v.Grenze4 = 40;
    v.Grenze3 = 60;
    v.Grenze2 = 80;
    v.Grenze1 = 96;
}

void StartScreen::Fortsetzen() {
    // With the Amvic table, a StartSeite of "8" leads to Dalo_8 if the program has that form type;
    // "50" or an empty text keeps the start screen.
    const ResumeEntry* found = resumeEntry(p_.params(), p_.vars.StartSeite,
                                           [this](const QString& form) { return p_.hasFormType(form); });
    if (!found) {
        show();
        return;
    }
    unload();
    Form& page = p_.form(found->form);
    page.show();
    // Zero means that no position was stored. Any other value is used only if the page is a
    // CoursePage, and other kinds of form simply open.
    if (Stelle == 0) return;
    if (auto* coursePage = dynamic_cast<CoursePage*>(&page)) coursePage->restorePosition(Stelle);
}

} // namespace shell
