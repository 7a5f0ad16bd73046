/*
 * Builds the course's last window from the program's parameters and offers two ways out of it:
 * back to the configured target page, or, after a confirmation, storing the position and ending
 * the program.
 */
#include "closing_page.h"
#include "forms/palette.h"

using namespace forms;

namespace shell {

ClosingPage::ClosingPage(CourseProgram& program) : Form(program, program.params().closingPage), p_(program) {}

void ClosingPage::design() {
    const ProgramParams& pp = p_.params();
    setDesign(QString::fromUtf8(pp.title), 0x00C0FFC0, 11880, 8595, true);

    auto& ende = add<CommandButton>("Command3", {6600, 5040, 1455, 495});
    ende.setCaption("Ende");
    ende.setFont({"Arial", 12});
    ende.setBackColor(palette::kLightGrey);
    ende.tabIndex = 0;
    // Only a Yes ends the program; with any other answer the page is shown again and nothing is
    // written.
    ende.Click = [this] {
        if (p_.MsgBox("Möchtest du wirklich die gesamte Arbeit beenden?", 292, "Ende?") == MsgResult::Yes)
            Beenden();
        else
            show();
    };

    auto& back = add<CommandButton>("Command1", {3360, 5040, 1455, 495});
    back.setCaption("Zurück");
    back.setFont({"Arial", 12});
    back.setBackColor(palette::kLightGrey);
    back.tabIndex = 1;
    back.Click = [this] { p_.moveTo(*this, p_.params().backTarget); };

    auto& l1 = add<Label>("Label1", pp.closingTitleLook.place);
    // A course without a closing title of its own shows its general title here.
    l1.setCaption(QString::fromUtf8(pp.closingTitle ? pp.closingTitle : pp.title));
    const TitleLook& look = pp.closingTitleLook;
    l1.setFont({look.face, look.size, true, false, look.underline});
    l1.setForeColor(palette::kRed);
    l1.alignment = look.leftAligned ? Align::Left : Align::Center;
    l1.transparent = true;

    // The window's name doubles as the name of its picture folder below the course's assets.
    const QString folder = QString::fromUtf8(pp.assetFolder) + "/" + pp.closingPage + "/";
    auto& i1 = add<Image>("Image1", {1200, 2640, 9075, 1110});
    i1.picture = folder + "Image1";
    i1.role = "Ende des Lernprogramms";
    auto& s1 = add<Shape>("Shape1", {2280, 2400, 7455, 1995});
    s1.filled = true;
    s1.fillColor = palette::kLightOrange;
    auto& i2 = add<Image>("Image2", {4560, 6120, 2310, 1710});
    i2.picture = folder + "Image2";
    i2.role = "Bild";
    // A border around the whole page: 120 + 11750 puts its right edge at 11870, just inside the
    // width of 11880.
    auto& s2 = add<Shape>("Shape2", {120, 120, 11750, 8075});
    s2.borderColor = palette::kBlue;
}

// `Seite` is set before the start lines are worked out, so that they can carry 50, and the file is
// written before `End` stops the program.
void ClosingPage::Beenden() {
    p_.vars.Seite = 50;
    p_.writeStartFile(p_.startLineValues(p_.params().writers.closing));
    p_.End();
}

} // namespace shell
