/*
 * Defines simple picture windows for the course's facts and makes them known to the program. A
 * static table describes each sheet, one window class draws whichever sheet it is given, and
 * registration stores a factory per form name, so a window is built when its factory runs. Windows
 * refer to their table entry and program instead of copying them, so both have to outlive the
 * window.
 */
#include "fact_windows.h"

#include "forms/form.h"
#include "forms/palette.h"

using namespace forms;

namespace resistance {

namespace {

struct FactSheet {
    const char* form;
    const char* title; // nullptr: the sheet has no title line
    const char* role;
    Rect image;
};

// The form name is the key for registration and part of the picture path; the menu items of the
// question pages refer to it as well.
const FactSheet kSheets[] = {
    {"OhmWid", nullptr, "Ohmsches Gesetz und Widerstandsgesetz", {600, 840, 10200, 6840}},
    {"Schalt", nullptr, "Schaltzeichen von Widerständen", {2760, 1440, 7050, 4890}},
    {"Rei1", "Der unverzweigte Stromkreis (Reihenschaltung)", "Reihenschaltung", {480, 960, 11055, 6510}},
    {"Par1", "Der verzweigte Stromkreis (Parallelschaltung)", "Parallelschaltung", {720, 1080, 10860, 6555}},
    {"Ver1",
     "Vergleich: Reihen- und Parallelschaltung",
     "Vergleich von Reihen- und Parallelschaltung",
     {240, 960, 11430, 6750}},
};

// A sheet: one picture, a title line on some, and a close button.
class FactWindow : public Form {
  public:
    FactWindow(shell::CourseProgram& program, const FactSheet& sheet)
        : Form(program, sheet.form), p_(program), sheet_(sheet) {}

  protected:
    void design() override {
        setDesign(QString::fromUtf8(p_.params().title), palette::kLightGreen, 11880, 8460);
        auto& close = add<CommandButton>("Command1", {10920, 7560, 735, 375});
        close.picture = "common/close";
        close.pictureRole = "Schließen";
        close.setBackColor(palette::kLightGrey);
        close.setFont({"Arial", 11.25});
        close.Click = [this] { unload(); };
        if (sheet_.title) {
            auto& title = add<Label>("Label1", {1440, 360, 9495, 495});
            title.setCaption(QString::fromUtf8(sheet_.title));
            title.alignment = Align::Center;
            title.setFont({"Arial", 15.75, true, false, true});
            title.setForeColor(palette::kRed);
            title.setBackColor(palette::kLightGreen);
        }
        auto& image = add<Image>("Image1", sheet_.image);
        // For the first sheet this gives the asset folder followed by /OhmWid/Image1.
        image.picture = QString::fromUtf8(p_.params().assetFolder) + "/" + sheet_.form + "/Image1";
        image.role = QString::fromUtf8(sheet_.role);
        auto& frame = add<Shape>("Shape1", {120, 120, 11750, 8040});
        frame.borderColor = palette::kBlue;
    }

  private:
    shell::CourseProgram& p_;
    const FactSheet& sheet_;
};

} // namespace

void registerFactWindows(shell::CourseProgram& program) {
    for (const FactSheet& sheet : kSheets) {
        // The factory may run after the loop has ended, so it holds a pointer into the static
        // table.
        const FactSheet* s = &sheet;
        // The cast is unchecked and relies on the factory being run with a CourseProgram.
        program.registerForm(sheet.form, [s](forms::Program& p) {
            return std::make_unique<FactWindow>(static_cast<shell::CourseProgram&>(p), *s);
        });
    }
}

} // namespace resistance
