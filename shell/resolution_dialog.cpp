/*
 * Shows the display modes in a list and switches to the selected one through Modul2. design()
 * creates the controls with the change button disabled, and Form_Load() then fills the list and
 * selects the mode in force. List1_Click() enables the button when the selected text differs from
 * that mode, and Command1_Click() parses the text, asks for the switch and disables the button
 * again. The handlers find the controls by name, so the names in design() and in the handlers must
 * match.
 */
#include "resolution_dialog.h"

#include "display_mode_module.h"
#include "forms/palette.h"

using namespace forms;

namespace shell {

namespace {} // namespace

ResolutionDialog::ResolutionDialog(CourseProgram& program) : Form(program, "Auflösung"), p_(program) {}

void ResolutionDialog::design() {
    const ProgramParams& pp = p_.params();
    setDesign(spaced(QString::fromUtf8(pp.title), pp.resolutionBlanks, "Bildschirmauflösung"),
              palette::kLightGreen, 11880, 8175, true);

    // Shared set-up for the text labels, which differ in place, caption, font and transparency but
    // have the same two colours.
    auto label = [this](const char* name, const Rect& r, const QString& caption, const FontSpec& font,
                        bool transparent) {
        auto& l = add<Label>(name, r);
        l.setCaption(caption);
        l.setFont(font);
        l.setForeColor(palette::kDarkBlue);
        l.setBackColor(palette::kLightGreen);
        l.transparent = transparent;
        return &l;
    };

    label("Label5", {480, 720, 8535, 615}, "Bildschirmauflösung", {"Arial", 14.25, true, true}, true);
    label("Label1", {480, 1440, 10455, 615},
          "Wenn dir die Bildschirmanzeige zu groß oder zu klein ist, solltest du kontrollieren, ob die "
          "Bildschirmauflösung optimal ist. Deine gegenwärtige Bildschirmauflösung wird angezeigt:",
          {"Arial", 11.25}, false);

    auto& list = add<ListBox>("List1", {2280, 3600, 2055, 840});
    list.tabIndex = 2;
    list.Click = [this] { List1_Click(); };

    auto& change = add<CommandButton>("Command1", {2280, 4800, 2055, 420});
    change.setCaption("Auflösung ändern");
    change.setFont({"Arial", 9.75});
    // Stays disabled until List1_Click() finds a selected mode other than the one in force.
    change.setEnabled(false);
    change.tabIndex = 1;
    change.Click = [this] { Command1_Click(); };

    auto& image = add<Image>("Image1", {6240, 2160, 2850, 4305});
    image.picture = "common/Aufloesung/Image1";
    image.role = "Große und kleine Schrift auf dem Bildschirm";

    label("Label3", {9240, 3480, 2055, 495}, "Große Schrift", {"Arial", 12}, false);
    label("Label4", {9360, 5880, 1095, 375}, "Kleine Schrift", {"Arial", 8.25}, false);

    // Two red arrows from the list to the picture.
    const int arrows[6][4] = {{3360, 3600, 6720, 3120}, {6480, 2880, 6840, 3120}, {6600, 3360, 6840, 3120},
                              {3360, 4440, 6600, 5400}, {6360, 5040, 6600, 5400}, {6240, 5520, 6600, 5400}};
    // Each row holds x1, y1, x2, y2. Rows 0 to 2 draw the upper arrow and rows 3 to 5 the lower
    // one, a long shaft followed by two short head strokes; the lower three all end at 6600, 5400.
    // The controls are named Line1 to Line6.
    for (int i = 0; i < 6; ++i) {
        auto& line = add<Line>(QString("Line%1").arg(i + 1), {});
        line.x1 = arrows[i][0];
        line.y1 = arrows[i][1];
        line.x2 = arrows[i][2];
        line.y2 = arrows[i][3];
        line.borderColor = palette::kRed;
        line.borderWidth = 3;
    }

    label("Label2", {480, 6720, 10815, 615},
          "Beträgt die Bildschirmauflösung nicht 800 x 600, dann klicke den Eintrag \"800 x 600\" an. "
          "Klicke nun die Schaltfläche \"Auflösung ändern\". Es ist auch möglich, mit der Auflösung "
          "\"1024 x 768\" zu arbeiten.",
          {"Arial", 11.25}, false);

    auto& close = add<CommandButton>("Command2", {10920, 7560, 735, 375});
    close.picture = "common/close";
    close.pictureRole = "Schließen";
    close.setBackColor(palette::kLightGrey);
    close.tabIndex = 0;
    close.Click = [this] { unload(); };

    auto& frame = add<Shape>("Shape1", {120, 120, 11750, 8040});
    frame.borderColor = palette::kBlue;
}

void ResolutionDialog::Form_Load() {
    auto& list = ctl<ListBox>("List1");
    // Cleared first, so that loading the form again does not list the modes twice.
    list.clear();
    Modul2::ModiLesen(p_, list);
    list.setListIndex(Modul2::ModusIndex(list, Modul2::AktModus(p_)));
    ctl<CommandButton>("Command1").setBackColor(kButtonFace);
}

void ResolutionDialog::List1_Click() {
    auto& list = ctl<ListBox>("List1");
    auto& change = ctl<CommandButton>("Command1");
    // The index is tested first because the list may have no selection. The modes are compared as
    // text, so ModiLesen and AktModus must write a mode in the same way.
    change.setEnabled(list.listIndex() >= 0 && list.list(list.listIndex()) != Modul2::AktModus(p_));
    change.setBackColor(palette::kLightGrey);
}

void ResolutionDialog::Command1_Click() {
    auto& list = ctl<ListBox>("List1");
    auto& change = ctl<CommandButton>("Command1");
    if (list.listIndex() >= 0) {
        const QString text = list.list(list.listIndex());
        // Splits at the first 'x': in "800 x 600" it stands at index 4, so the width is read from
        // "800 " and the height from " 600". A text without 'x' requests no switch.
        const int x = int(text.indexOf('x'));
        if (x >= 0) {
            const double width = leadingNumber(text.left(x));
            const double height = leadingNumber(text.mid(x + 1));
            // A refused switch is not shown as done: the list goes back to the mode in force.
            if (!Modul2::ModusSetzen(p_, width, height))
                list.setListIndex(Modul2::ModusIndex(list, Modul2::AktModus(p_)));
        }
    }
    // Reached on every path, also after a refused switch, so the list must be clicked again before
    // another attempt.
    change.setEnabled(false);
    change.setBackColor(kButtonFace);
}

} // namespace shell
