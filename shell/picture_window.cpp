/*
 * Lays out one window from a PictureWindowRow: a picture, a frame line and a button that unloads
 * the window. design() looks at the row's style first and hands UnitConversion and Titled rows to
 * their own methods, while other rows get the layout in design() itself. One layout runs per
 * design() call, which is why all three can use the names Command1, Image1 and Shape1. The program
 * and the row are held by reference, so both must outlive the window.
 */
#include "picture_window.h"
#include "forms/palette.h"

using namespace forms;

namespace shell {

PictureWindow::PictureWindow(CourseProgram& program, const PictureWindowRow& row)
    : Form(program, row.form), p_(program), row_(row) {}

void PictureWindow::design() {
    const ProgramParams& pp = p_.params();
    if (row_.style == PictureWindowStyle::UnitConversion) {
        designUnitConversion();
        return;
    }
    if (row_.style == PictureWindowStyle::Titled) {
        designTitled();
        return;
    }
    const bool table = QLatin1String(row_.form) == QLatin1String("Tabelle");
    // A courseTitle in the row wins; when it is null the program's own title is used.
    const QString title = QString::fromUtf8(row_.courseTitle ? row_.courseTitle : pp.title);
    const int height = table ? (pp.tableDialogStyle ? 8640 : 8490)
                             : (QLatin1String(row_.form) == QLatin1String("Voraus") ? 8205 : 8175);
    // Just the Tabelle row of a program with tableDialogStyle set opens as a fixed dialog, 8640
    // high; any other row that reaches this point is maximized and sizable.
    const bool maximized = !(table && pp.tableDialogStyle);
    setDesign(spaced(title, row_.blanks, QString::fromUtf8(row_.windowName)), 0x00C0FFC0, 11880, height,
              maximized, maximized ? BorderStyle::Sizable : BorderStyle::FixedDialog);

    auto& close = add<CommandButton>("Command1", {table ? 10800 : 10920, 7560, 735, 375});
    close.picture = "common/close";
    close.pictureRole = "Schließen";
    close.setBackColor(palette::kLightGrey);
    close.Click = [this] { unload(); };

    auto& image = add<Image>("Image1", row_.image);
    // The path is built from the asset folder and the form name, so the Amvic row ArbWei gives
    // "electricity/ArbWei/Image1". Renaming a form therefore means moving its picture folder too.
    image.picture = QString::fromUtf8(pp.assetFolder) + "/" + row_.form + "/Image1";
    image.role = QString::fromUtf8(row_.windowName);

    auto& frame = add<Shape>("Shape1", table ? Rect{120, 120, 11655, 8025} : Rect{120, 120, 11750, 8040});
    frame.borderColor = table ? palette::kRed : palette::kBlue;
}

void PictureWindow::designTitled() {
    const ProgramParams& pp = p_.params();
    setDesign(QString::fromUtf8(row_.caption), palette::kLightGreen, 11880, 8460, true, BorderStyle::Sizable);
    auto& close = add<CommandButton>("Command1", {10920, 7560, 735, 375});
    close.picture = "common/close";
    close.pictureRole = "Schließen";
    close.setBackColor(palette::kLightGrey);
    close.Click = [this] { unload(); };

    auto& title = add<Label>("Label1", {1440, 360, 9495, 495});
    title.setCaption(QString::fromUtf8(row_.windowName));
    title.setBackColor(palette::kLightGreen);
    title.setForeColor(palette::kRed);
    title.setFont({"Arial", 15.75, true, false, true});
    title.alignment = Align::Center;

    auto& image = add<Image>("Image1", row_.image);
    image.picture = QString::fromUtf8(pp.assetFolder) + "/" + row_.form + "/Image1";
    image.role = QString::fromUtf8(row_.windowName);

    // The frame rectangle comes from the row here, whereas design() uses fixed ones, so a Titled
    // row has to supply border as well as image.
    auto& frame = add<Shape>("Shape1", row_.border);
    frame.borderColor = palette::kBlue;
}

void PictureWindow::designUnitConversion() {
    const ProgramParams& pp = p_.params();
    setDesign(QString::fromUtf8(row_.caption), palette::kBlue, 11880, 8175, true, BorderStyle::Sizable);
    // Wider than the close button of the Titled layout, yet it ends at the same right edge: 9720 +
    // 1935 and 10920 + 735 both give 11655.
    auto& back = add<CommandButton>("Command1", {9720, 7560, 1935, 375});
    back.setCaption("Zurück zur Aufgabe");
    back.setFont({"Arial", 9.75});
    back.setBackColor(palette::kLightGrey);
    back.Click = [this] { unload(); };

    auto& image = add<Image>("Image1", row_.image);
    image.picture = QString::fromUtf8(pp.assetFolder) + "/" + row_.form + "/Image1";
    image.role = QString::fromUtf8(row_.windowName);

    auto& frame = add<Shape>("Shape1", row_.border);
    frame.borderColor = palette::kWhite;
}

} // namespace shell
