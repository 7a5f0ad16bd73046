/*
 * Checks the exercise pages of three courses, with one test for each course. Every test fills a
 * Rows object in the same way: loops add what the numbered pages have in common, with small
 * conditions for pages that deviate, and tables add the places that belong to single pages. The
 * helper methods spell out a group of controls once, and the caller passes in only what varies.
 * Nothing is compared until the end of a test, when all the collected rows go to the shared check
 * together.
 */
#include "course_values.h"

#include <gtest/gtest.h>

namespace {

using forms::Rect;
using support::Back;
using support::CourseValue;
using support::Fore;
using support::PageValue;
using support::spacedTwice;

// The label inside the quit frame is expected to show this on each page that goes through
// addButtonsAndQuitFrame.
const QString kQuitQuestion = QStringLiteral("Ich möchte beim nächsten Programmstart ...");
// This text is used by addButtonHint, which each of the three tests calls for its page 2 only.
const QString kButtonHint =
    QStringLiteral("Erklärung der Buttons ein- und ausschalten: Menü: Ansicht / Erklärung Steuerbuttons");

// Rows whose control names are made from a window and a control, so that the controls that every
// page of a course carries can be listed once for several of its pages.
class Rows : public support::CourseValueRows {
  public:
    // The navigation row, the quit frame with its label and buttons, and its backdrop.
    void addButtonsAndQuitFrame(const char* program, const QString& w, int buttonTop, Rect frame,
                                Rect backdrop, const char* frameLabel) {
        // The four buttons stand 840 apart and are 735 wide, which leaves gaps of 105. From left
        // to right the order is Command3, 4, 2, 1, not the order of their numbers. Only the top is
        // a parameter, because the heat course has this row at 7320 and the others at 7200.
        add(program, w, "Command3", Rect{8400, buttonTop, 735, 375});
        add(program, w, "Command4", Rect{9240, buttonTop, 735, 375});
        add(program, w, "Command4", QString("xx"));
        add(program, w, "Command2", Rect{10080, buttonTop, 735, 375});
        add(program, w, "Command2", QString("<<"));
        add(program, w, "Command1", Rect{10920, buttonTop, 735, 375});
        // The button colour does not depend on the course, so it is fixed here rather than passed
        // in.
        for (const char* button : {"Command1", "Command2", "Command3", "Command4"})
            add(program, w, button, Back{0x00E0E0E0});
        // Frame and backdrop come from the caller because some pages shift them. They are
        // independent arguments, so a caller who moves one must move the other too: a frame at
        // 8160, 480 goes with a backdrop at 8040, 360, which leaves a margin of 120.
        add(program, w, "Frame1", frame);
        add(program, w, "Frame1", QString("Wie möchtest du beenden?"));
        add(program, w, "Frame1", Back{0x00C0FFFF});
        add(program, w, "Frame1", Fore{0x00FF0000});
        // The control name is a parameter because the courses differ: mechanics calls this label
        // Label1, while electricity and heat call it Label10. Its place stays the same even on
        // pages whose frame is shifted.
        add(program, w, frameLabel, Rect{240, 360, 2415, 495});
        add(program, w, frameLabel, kQuitQuestion);
        add(program, w, frameLabel, Back{0x00C0FFFF});
        // The three answers are 600 apart, at 960, 1560 and 2160. The last one ends at 2160 + 375
        // = 2535, still within the frame height of 2775 that all callers pass.
        add(program, w, "Command10", Rect{480, 960, 2295, 375});
        add(program, w, "Command10", QString("... von vorn beginnen"));
        add(program, w, "Command11", Rect{480, 1560, 2295, 375});
        add(program, w, "Command11", QString("... hier weiterarbeiten"));
        add(program, w, "Command12", Rect{480, 2160, 2295, 375});
        add(program, w, "Command12", QString("Ich möchte nicht beenden"));
        for (const char* button : {"Command10", "Command11", "Command12"})
            add(program, w, button, Back{0x00E0E0E0});
        // Frame and backdrop are expected in the same colour, so a change to one of them needs the
        // same change in the other.
        add(program, w, "Shape9", backdrop);
        add(program, w, "Shape9", Back{0x00C0FFFF});
        // This outline is the same for each page that comes through here, whatever its course, so
        // it takes no parameter.
        add(program, w, "Shape1", Rect{120, 120, 11750, 7725});
    }
    // The contents tree, its hint and its close button.
    void addTree(const char* program, const QString& w, Rect tree, Rect hint, Rect close) {
        // The three places are separate arguments because they do not move together: on page 21 of
        // the electricity course only the close button is shifted, and on page 11 of mechanics
        // only the tree. The tree gets a place but no colour row.
        add(program, w, "TreeView1", tree);
        add(program, w, "Picture2", hint);
        add(program, w, "Picture2", Back{0x00C0FFFF});
        add(program, w, "Command9", close);
        add(program, w, "Command9", QString("Schließen"));
        add(program, w, "Command9", Back{0x00E0E0E0});
    }
    // The hint how to switch the button explanation, on a course's first page.
    void addButtonHint(const char* program, const QString& w, Rect place) {
        // The place is the only thing that varies; text and both colours are fixed for all
        // courses.
        add(program, w, "Label8", place);
        add(program, w, "Label8", kButtonHint);
        add(program, w, "Label8", Back{0x00808080});
        add(program, w, "Label8", Fore{0x0000FF00});
    }
};

// Makes a window name from a prefix and a page number without leading zeros: "Dalo_" and 2 give
// "Dalo_2", "Th" and 12 give "Th12". An underscore has to be part of the prefix, since none is
// added here.
QString page(const char* prefix, int n) {
    return QString::fromUtf8(prefix) + QString::number(n);
}

// The electricity course's task pages: the fixed controls as its first page gives them, the
// places that its later pages set down as their own, and the overlays of the first page.
TEST(TaskPageValues, ElectricityPagesShowWhatTheirDescriptionsGive) {
    Rows rows;
    // Both ends are included, so this covers the 32 windows from Dalo_2 to Dalo_33.
    for (int n = 2; n <= 33; ++n) {
        const QString w = page("Dalo_", n);
        // The count passed for the gap drops by one when the page number gets a second digit, so
        // count and digits together stay at 136: 135 + 1 on page 9 and 134 + 2 on page 10. The
        // number is joined on afterwards, because "Seite " is the part that the pages share.
        rows.add("Amvic", w,
                 spacedTwice("Elektrizitätslehre", n <= 9 ? 135 : 134, "Seite ", 0, "") + QString::number(n));
        // Page 23 has its quit frame 120 further left. The backdrop below repeats the condition so
        // that the margin around the frame stays the same.
        const Rect frame = n == 23 ? Rect{8040, 480, 3375, 2775} : Rect{8160, 480, 3375, 2775};
        const Rect backdrop = n == 23 ? Rect{7920, 360, 3615, 3015} : Rect{8040, 360, 3615, 3015};
        rows.addButtonsAndQuitFrame("Amvic", w, 7200, frame, backdrop, "Label10");
        // Two pages deviate by 120 to the right: the tree's hint on page 2 and its close button on
        // page 21. The tree itself has the same place on all of these pages.
        rows.addTree("Amvic", w, Rect{360, 360, 6735, 3615}, Rect{n == 2 ? 840 : 720, 3000, 2895, 735},
                     Rect{n == 21 ? 5280 : 5160, 3360, 1575, 375});
        // On pages 22 and 26 the picture starts 120 further right than on the others; its top and
        // size do not change.
        const int explanationLeft = n == 22 || n == 26 ? 7920 : 7800;
        rows.add("Amvic", w, "Image7", Rect{explanationLeft, 4440, 3885, 2715});
    }
    // The hint ends at 6480 + 540 = 7020, which keeps it above the button row at 7200.
    rows.addButtonHint("Amvic", "Dalo_2", Rect{7080, 6480, 4695, 540});
    // A local table for page 2 alone, pairing each picture with the backdrop behind it. A back
    // value of 0 marks an entry without a colour to check, which is the case for all the pictures.
    // The colour goes with the group and not with the index: the three Shape2 entries share one
    // value, and so do the three of Shape3 and the three of Shape4.
    const struct {
        const char* control;
        Rect place;
        std::uint32_t back;
    } overlays2[] = {
        {"Image1", Rect{360, 360, 9075, 4065}, 0},
        {"Image2(0)", Rect{840, 4560, 9075, 1260}, 0},
        {"Shape2(0)", Rect{600, 4440, 3375, 1335}, 0x00004080},
        {"Image2(1)", Rect{840, 4560, 9075, 1035}, 0},
        {"Shape2(1)", Rect{600, 4440, 3375, 1095}, 0x00004080},
        {"Image2(2)", Rect{840, 4560, 9075, 1005}, 0},
        {"Shape2(2)", Rect{600, 4440, 3375, 1095}, 0x00004080},
        {"Image3(0)", Rect{840, 4560, 9075, 2280}, 0},
        {"Shape3(0)", Rect{600, 4440, 5295, 2415}, 0x00C0C0C0},
        {"Image3(1)", Rect{840, 4560, 9075, 2775}, 0},
        {"Shape3(1)", Rect{600, 4440, 4815, 2775}, 0x00C0C0C0},
        {"Image3(2)", Rect{840, 4560, 9075, 2295}, 0},
        {"Shape3(2)", Rect{600, 4440, 4695, 2295}, 0x00C0C0C0},
        {"Image4(0)", Rect{720, 4560, 9240, 2685}, 0},
        {"Shape4(0)", Rect{600, 4440, 6015, 2835}, 0x00C0FFFF},
        {"Image4(1)", Rect{720, 3360, 9075, 3945}, 0},
        {"Shape4(1)", Rect{480, 3240, 5535, 3855}, 0x00C0FFFF},
        {"Image4(2)", Rect{840, 4320, 9075, 2880}, 0},
        {"Shape4(2)", Rect{600, 4080, 5535, 2895}, 0x00C0FFFF},
        {"Image5", Rect{480, 3420, 7020, 3750}, 0},
        {"Shape5", Rect{360, 3360, 7245, 3915}, 0x00E0E0E0},
    };
    // Pages 12 to 15 set down corners shared by their overlays, and the sizes of the backdrops.
    const PageValue pages12To15[] = {
        {"Dalo_12", "Image1", QPoint{360, 120}},
        {"Dalo_12", "Shape2(0)", Rect{600, 4200, 3015, 1095}},
        {"Dalo_12", "Shape2(1)", Rect{600, 4200, 3015, 2535}},
        {"Dalo_12", "Shape2(2)", Rect{600, 4200, 4935, 1815}},
        {"Dalo_12", "Shape3(0)", Rect{600, 4200, 4695, 1575}},
        {"Dalo_12", "Shape3(1)", Rect{600, 4200, 4455, 2535}},
        {"Dalo_12", "Shape3(2)", Rect{600, 4200, 4215, 1575}},
        {"Dalo_12", "Shape4(0)", Rect{600, 4200, 6255, 3135}},
        {"Dalo_12", "Shape5", Rect{600, 4200, 7455, 3495}},
        {"Dalo_12", "Image2(0)", QPoint{840, 4320}},
        {"Dalo_12", "Image2(1)", QPoint{840, 4320}},
        {"Dalo_12", "Image2(2)", QPoint{840, 4320}},
        {"Dalo_12", "Image3(0)", QPoint{840, 4320}},
        {"Dalo_12", "Image3(2)", QPoint{840, 4320}},
        {"Dalo_12", "Image4(0)", QPoint{840, 4320}},
        {"Dalo_12", "Image3(1)", QPoint{660, 4320}},
        {"Dalo_12", "Image5", QPoint{840, 3960}},
        {"Dalo_13", "Image1", QPoint{360, 120}},
        {"Dalo_13", "Shape2(0)", Rect{600, 3840, 6615, 1815}},
        {"Dalo_13", "Shape2(1)", Rect{600, 3840, 3255, 1815}},
        {"Dalo_13", "Shape2(2)", Rect{600, 3840, 3015, 1095}},
        {"Dalo_13", "Shape3(0)", Rect{600, 3840, 4935, 2055}},
        {"Dalo_13", "Shape3(1)", Rect{600, 3840, 4695, 2295}},
        {"Dalo_13", "Shape3(2)", Rect{600, 3840, 4455, 1575}},
        {"Dalo_13", "Shape4(2)", Rect{600, 3840, 4575, 1695}},
        {"Dalo_13", "Shape5", Rect{600, 3840, 7455, 1515}},
        {"Dalo_13", "Image2(0)", QPoint{840, 3960}},
        {"Dalo_13", "Image2(2)", QPoint{840, 3960}},
        {"Dalo_13", "Image3(0)", QPoint{840, 3960}},
        {"Dalo_13", "Image3(2)", QPoint{840, 3960}},
        {"Dalo_13", "Image4(2)", QPoint{840, 3960}},
        {"Dalo_13", "Image5", QPoint{840, 3960}},
        {"Dalo_13", "Image2(1)", QPoint{630, 3960}},
        {"Dalo_13", "Image3(1)", QPoint{660, 3960}},
        {"Dalo_14", "Image1", QPoint{360, 360}},
        {"Dalo_14", "Shape2(0)", Rect{600, 4200, 3015, 1095}},
        {"Dalo_14", "Shape2(1)", Rect{600, 4200, 3855, 1575}},
        {"Dalo_14", "Shape2(2)", Rect{600, 4200, 3015, 1095}},
        {"Dalo_14", "Shape3(0)", Rect{600, 4200, 5175, 2295}},
        {"Dalo_14", "Shape3(1)", Rect{600, 4200, 4935, 1335}},
        {"Dalo_14", "Shape3(2)", Rect{600, 4200, 5295, 1815}},
        {"Dalo_14", "Shape4(0)", Rect{600, 4200, 7095, 3135}},
        {"Dalo_14", "Shape4(2)", Rect{600, 4200, 6375, 2535}},
        {"Dalo_14", "Shape5", Rect{600, 4200, 6495, 2715}},
        {"Dalo_14", "Image2(0)", QPoint{840, 4320}},
        {"Dalo_14", "Image2(1)", QPoint{840, 4320}},
        {"Dalo_14", "Image2(2)", QPoint{840, 4320}},
        {"Dalo_14", "Image3(0)", QPoint{840, 4320}},
        {"Dalo_14", "Image3(1)", QPoint{840, 4320}},
        {"Dalo_14", "Image3(2)", QPoint{840, 4320}},
        {"Dalo_14", "Image4(2)", QPoint{840, 4320}},
        {"Dalo_14", "Image4(0)", QPoint{600, 4320}},
        {"Dalo_14", "Image5", QPoint{840, 4200}},
        {"Dalo_15", "Image1", QPoint{360, 120}},
        {"Dalo_15", "Shape2(0)", Rect{7320, 960, 3255, 2295}},
        {"Dalo_15", "Shape2(1)", Rect{7320, 960, 4335, 4095}},
        {"Dalo_15", "Shape2(2)", Rect{7320, 960, 4335, 3015}},
        {"Dalo_15", "Image2(0)", QPoint{7560, 1080}},
        {"Dalo_15", "Image2(1)", QPoint{7560, 1080}},
        {"Dalo_15", "Image2(2)", QPoint{7560, 1080}},
        {"Dalo_15", "Shape3(0)", Rect{600, 5160, 5415, 1575}},
        {"Dalo_15", "Shape3(1)", Rect{600, 5160, 6615, 1815}},
        {"Dalo_15", "Shape3(2)", Rect{600, 5160, 6735, 1815}},
        {"Dalo_15", "Image3(0)", QPoint{840, 5280}},
        {"Dalo_15", "Image3(1)", QPoint{840, 5280}},
        {"Dalo_15", "Image3(2)", QPoint{840, 5280}},
        {"Dalo_15", "Shape5", Rect{360, 1920, 8295, 4755}},
        {"Dalo_15", "Image5", QPoint{600, 2160}},
    };
    // The entries name only window and control, so the program is supplied here for the whole
    // table. In this table the backdrops have a full Rect and the pictures only a corner, so a
    // picture of another size would still match. Some pictures leave the shared corner: on page 12
    // Image3(1) starts at 660 where the others of its group start at 840.
    rows.add("Amvic", pages12To15);
    for (const auto& o : overlays2) {
        rows.add("Amvic", "Dalo_2", o.control, o.place);
        // Without this condition each picture would be expected to have the colour 0. It also
        // means that a backdrop whose colour really is 0 could not be checked through this table.
        if (o.back) rows.add("Amvic", "Dalo_2", o.control, Back{o.back});
    }
    support::expectCourseValues(rows.values());
}

// The mechanics course's task pages: the fixed controls of its common design on the pages whose
// descriptions set it down, the contents tree on every page, and the places that single pages
// give as their own.
TEST(TaskPageValues, MechanicsPagesShowWhatTheirDescriptionsGive) {
    // The tree and the caption are checked on all pages of this course, but the button row and
    // quit frame only on some of them, so the loop treats the two groups separately.
    Rows rows;
    for (int n = 2; n <= 33; ++n) {
        const QString w = page("Ferun_", n);
        // This follows the same rule as the electricity captions with a shorter title and a larger
        // count: 147 + 1 digit up to page 9, 146 + 2 digits from page 10 on.
        rows.add("Durel", w,
                 spacedTwice("Mechanik", n <= 9 ? 147 : 146, "Seite ", 0, "") + QString::number(n));
        // This takes in pages 2 to 8 and 17 to 25, 16 of the 32. The remaining pages get no rows
        // for these controls, so a change to their buttons would go unnoticed by this test.
        if (n <= 8 || (n >= 17 && n <= 25))
            rows.addButtonsAndQuitFrame("Durel", w, 7200, Rect{8160, 480, 3375, 2775},
                                        Rect{8040, 360, 3615, 3015}, "Label1");
        // The tree moves on two pages only: 120 to the left on page 11 and 120 down on page 33.
        const int treeLeft = n == 11 ? 240 : 360;
        const int treeTop = n == 33 ? 480 : 360;
        // On page 33 the hint goes down with the tree, from 3240 to 3360, but the close button
        // stays at 3600. Page 4 moves only the hint, to 840.
        rows.addTree("Durel", w, Rect{treeLeft, treeTop, 11295, 3855},
                     Rect{n == 4 ? 840 : 720, n == 33 ? 3360 : 3240, 2895, 735}, Rect{9720, 3600, 1575, 375});
    }
    // The picture has the same corner on all the pages listed here, but its size varies by 15: it
    // is 2700 high on page 2 and 2715 from page 3 on, and 3810 wide on pages 4 to 8 instead of
    // 3795. The rows are kept apart so that each page is held to its own size.
    rows.add("Durel", "Ferun_2", "Image7", Rect{7920, 4440, 3795, 2700});
    rows.add("Durel", "Ferun_3", "Image7", Rect{7920, 4440, 3795, 2715});
    for (int n = 4; n <= 8; ++n)
        rows.add("Durel", page("Ferun_", n), "Image7", Rect{7920, 4440, 3810, 2715});
    // Pages 9 to 16 are skipped on purpose of the ranges: this loop starts again at 17, with the
    // width of page 3.
    for (int n = 17; n <= 25; ++n)
        rows.add("Durel", page("Ferun_", n), "Image7", Rect{7920, 4440, 3795, 2715});
    // Place and size are the same as on the first page of the electricity course, whose button row
    // also stands at 7200.
    rows.addButtonHint("Durel", "Ferun_2", Rect{7080, 6480, 4695, 540});
    // Pages 17 to 25 give the task picture, the corners that most overlays share and those of the
    // overlays placed elsewhere.
    const PageValue pages17To25[] = {
        {"Ferun_17", "Image1", Rect{360, 390, 9075, 3585}},
        {"Ferun_17", "Shape2(0)", QPoint{600, 3840}},
        {"Ferun_17", "Image2(0)", QPoint{840, 3960}},
        {"Ferun_17", "Shape3(0)", QPoint{600, 3840}},
        {"Ferun_17", "Image3(0)", QPoint{840, 3960}},
        {"Ferun_17", "Image4(1)", QPoint{600, 3960}},
        {"Ferun_17", "Shape5", QPoint{360, 720}},
        {"Ferun_17", "Image5", QPoint{720, 810}},
        {"Ferun_18", "Image1", Rect{360, 390, 9075, 3915}},
        {"Ferun_18", "Shape2(0)", QPoint{600, 4200}},
        {"Ferun_18", "Image2(0)", QPoint{840, 4320}},
        {"Ferun_18", "Shape3(0)", QPoint{600, 4200}},
        {"Ferun_18", "Image3(0)", QPoint{840, 4320}},
        {"Ferun_18", "Shape2(1)", QPoint{7920, 960}},
        {"Ferun_18", "Image2(1)", QPoint{7920, 1080}},
        {"Ferun_18", "Shape5", QPoint{360, 720}},
        {"Ferun_18", "Image5", QPoint{480, 960}},
        {"Ferun_19", "Image1", Rect{360, 120, 9075, 4155}},
        {"Ferun_19", "Shape2(0)", QPoint{600, 4200}},
        {"Ferun_19", "Image2(0)", QPoint{840, 4320}},
        {"Ferun_19", "Shape3(0)", QPoint{600, 4200}},
        {"Ferun_19", "Image3(0)", QPoint{840, 4320}},
        {"Ferun_19", "Shape4(1)", QPoint{480, 4200}},
        {"Ferun_19", "Image4(1)", QPoint{480, 4320}},
        {"Ferun_19", "Shape4(2)", QPoint{480, 4200}},
        {"Ferun_19", "Image4(2)", QPoint{720, 4320}},
        {"Ferun_19", "Shape5", QPoint{360, 720}},
        {"Ferun_19", "Image5", QPoint{720, 840}},
        {"Ferun_20", "Image1", Rect{390, 120, 9075, 4200}},
        {"Ferun_20", "Shape2(0)", QPoint{600, 4200}},
        {"Ferun_20", "Image2(0)", QPoint{840, 4320}},
        {"Ferun_20", "Shape3(0)", QPoint{600, 4200}},
        {"Ferun_20", "Image3(0)", QPoint{840, 4320}},
        {"Ferun_20", "Image4(0)", QPoint{600, 4320}},
        {"Ferun_20", "Shape5", QPoint{360, 720}},
        {"Ferun_20", "Image5", QPoint{720, 810}},
        {"Ferun_21", "Image1", Rect{360, 360, 9210, 5835}},
        {"Ferun_21", "Shape2(0)", QPoint{600, 6000}},
        {"Ferun_21", "Image2(0)", QPoint{840, 6120}},
        {"Ferun_21", "Shape2(2)", QPoint{600, 6000}},
        {"Ferun_21", "Image2(2)", QPoint{840, 6120}},
        {"Ferun_21", "Shape3(0)", QPoint{600, 5760}},
        {"Ferun_21", "Image3(0)", QPoint{840, 5880}},
        {"Ferun_21", "Shape3(1)", QPoint{600, 5760}},
        {"Ferun_21", "Image3(1)", QPoint{840, 5880}},
        {"Ferun_21", "Shape4(0)", QPoint{480, 2640}},
        {"Ferun_21", "Image4(0)", QPoint{480, 2760}},
        {"Ferun_21", "Shape4(1)", QPoint{480, 4920}},
        {"Ferun_21", "Image4(1)", QPoint{720, 5040}},
        {"Ferun_21", "Shape4(2)", QPoint{480, 5520}},
        {"Ferun_21", "Image4(2)", QPoint{600, 5580}},
        {"Ferun_21", "Shape5", QPoint{480, 720}},
        {"Ferun_21", "Image5", QPoint{840, 810}},
        {"Ferun_22", "Image1", Rect{240, 390, 9240, 4605}},
        {"Ferun_22", "Shape2(0)", QPoint{600, 5040}},
        {"Ferun_22", "Image2(0)", QPoint{840, 5160}},
        {"Ferun_22", "Shape3(0)", QPoint{600, 5040}},
        {"Ferun_22", "Image3(0)", QPoint{840, 5160}},
        {"Ferun_22", "Image4(1)", QPoint{960, 5160}},
        {"Ferun_22", "Shape4(2)", QPoint{360, 2040}},
        {"Ferun_22", "Image4(2)", QPoint{360, 2160}},
        {"Ferun_22", "Shape5", QPoint{360, 720}},
        {"Ferun_22", "Image5", QPoint{600, 840}},
        {"Ferun_23", "Image1", Rect{240, 390, 9210, 5565}},
        {"Ferun_23", "Shape2(0)", QPoint{600, 5760}},
        {"Ferun_23", "Image2(0)", QPoint{840, 5880}},
        {"Ferun_23", "Shape3(0)", QPoint{600, 5760}},
        {"Ferun_23", "Image3(0)", QPoint{840, 5880}},
        {"Ferun_23", "Shape2(2)", QPoint{7680, 840}},
        {"Ferun_23", "Image2(2)", QPoint{7800, 960}},
        {"Ferun_23", "Shape3(1)", QPoint{600, 5490}},
        {"Ferun_23", "Image3(1)", QPoint{840, 5580}},
        {"Ferun_23", "Shape4(0)", QPoint{600, 5640}},
        {"Ferun_23", "Image4(0)", QPoint{840, 5760}},
        {"Ferun_23", "Shape4(1)", QPoint{240, 5040}},
        {"Ferun_23", "Image4(1)", QPoint{480, 5040}},
        {"Ferun_23", "Shape5", QPoint{360, 720}},
        {"Ferun_23", "Image5", QPoint{720, 810}},
        {"Ferun_24", "Image1", Rect{360, 120, 9075, 5130}},
        {"Ferun_24", "Shape2(0)", QPoint{480, 5280}},
        {"Ferun_24", "Image2(0)", QPoint{720, 5400}},
        {"Ferun_24", "Shape3(0)", QPoint{480, 5280}},
        {"Ferun_24", "Image3(0)", QPoint{720, 5400}},
        {"Ferun_24", "Image2(1)", QPoint{600, 5400}},
        {"Ferun_24", "Image3(2)", QPoint{720, 5520}},
        {"Ferun_24", "Shape4(0)", QPoint{360, 2520}},
        {"Ferun_24", "Image4(0)", QPoint{600, 2640}},
        {"Ferun_24", "Shape4(1)", QPoint{360, 3840}},
        {"Ferun_24", "Image4(1)", QPoint{600, 3960}},
        {"Ferun_24", "Shape4(2)", QPoint{360, 840}},
        {"Ferun_24", "Image4(2)", QPoint{360, 960}},
        {"Ferun_24", "Shape5", QPoint{360, 840}},
        {"Ferun_24", "Image5", QPoint{720, 960}},
        {"Ferun_25", "Image1", Rect{360, 120, 9075, 2805}},
        {"Ferun_25", "Shape2(0)", QPoint{600, 3000}},
        {"Ferun_25", "Image2(0)", QPoint{840, 3120}},
        {"Ferun_25", "Shape3(0)", QPoint{600, 3000}},
        {"Ferun_25", "Image3(0)", QPoint{840, 3120}},
        {"Ferun_25", "Image4(0)", QPoint{600, 3120}},
        {"Ferun_25", "Shape5", QPoint{360, 720}},
        {"Ferun_25", "Image5", QPoint{720, 1080}},
    };
    // Index 0 usually stands for the corner that a group shares, and a higher index is listed
    // where an overlay stands elsewhere. On page 18, for example, Shape2(0) is at 600, 4200 while
    // Shape2(1) is at 7920, 960. Overlays without a row are not compared, so a deviating one has
    // to be added to the table to be covered.
    rows.add("Durel", pages17To25);
    // Pages 26 to 33 give the task picture, the corner that solutions and tips share, and the
    // worked calculations that have rectangles of their own.
    const PageValue pages26To33[] = {
        {"Ferun_27", "Image1", Rect{360, 120, 9075, 3285}},
        {"Ferun_27", "Image2(0)", QPoint{840, 3720}},
        {"Ferun_27", "Image2(1)", QPoint{840, 3720}},
        {"Ferun_27", "Image2(2)", QPoint{840, 3720}},
        {"Ferun_27", "Image3(0)", QPoint{840, 3720}},
        {"Ferun_27", "Image3(1)", QPoint{840, 3720}},
        {"Ferun_27", "Image3(2)", QPoint{840, 3720}},
        {"Ferun_28", "Image1", Rect{360, 120, 9075, 3360}},
        {"Ferun_28", "Image2(0)", QPoint{840, 3720}},
        {"Ferun_28", "Image2(1)", QPoint{840, 3720}},
        {"Ferun_28", "Image2(2)", QPoint{840, 3720}},
        {"Ferun_28", "Image3(0)", QPoint{840, 3720}},
        {"Ferun_28", "Image3(1)", QPoint{840, 3720}},
        {"Ferun_28", "Image3(2)", QPoint{840, 3720}},
        {"Ferun_28", "Image4(2)", Rect{600, 3720, 9255, 3615}},
        {"Ferun_29", "Image1", Rect{360, 120, 9075, 3030}},
        {"Ferun_29", "Image2(0)", QPoint{840, 3720}},
        {"Ferun_29", "Image2(1)", QPoint{840, 3720}},
        {"Ferun_29", "Image2(2)", QPoint{840, 3720}},
        {"Ferun_29", "Image3(0)", QPoint{840, 3720}},
        {"Ferun_29", "Image3(1)", QPoint{840, 3720}},
        {"Ferun_29", "Image3(2)", QPoint{840, 3720}},
        {"Ferun_30", "Image1", Rect{360, 360, 9075, 3300}},
        {"Ferun_30", "Image2(0)", QPoint{840, 3720}},
        {"Ferun_30", "Image2(1)", QPoint{840, 3720}},
        {"Ferun_30", "Image2(2)", QPoint{840, 3720}},
        {"Ferun_30", "Image3(0)", QPoint{840, 3720}},
        {"Ferun_30", "Image3(1)", QPoint{840, 3720}},
        {"Ferun_30", "Image3(2)", QPoint{840, 3720}},
        {"Ferun_30", "Image4(0)", Rect{600, 3720, 9255, 2385}},
        {"Ferun_30", "Image4(1)", Rect{360, 3000, 9255, 4320}},
        {"Ferun_30", "Image4(2)", Rect{600, 4080, 9255, 1815}},
        {"Ferun_31", "Image1", Rect{360, 120, 9075, 2775}},
        {"Ferun_31", "Image2(0)", QPoint{840, 3120}},
        {"Ferun_31", "Image2(1)", QPoint{840, 3120}},
        {"Ferun_31", "Image2(2)", QPoint{840, 3120}},
        {"Ferun_31", "Image3(0)", QPoint{840, 3120}},
        {"Ferun_31", "Image3(1)", QPoint{840, 3120}},
        {"Ferun_31", "Image3(2)", QPoint{840, 3120}},
        {"Ferun_32", "Image1", Rect{360, 120, 9075, 3540}},
        {"Ferun_32", "Image2(0)", QPoint{840, 3720}},
        {"Ferun_32", "Image2(1)", QPoint{840, 3720}},
        {"Ferun_32", "Image2(2)", QPoint{840, 3720}},
        {"Ferun_32", "Image3(0)", QPoint{840, 3720}},
        {"Ferun_32", "Image3(1)", QPoint{840, 3720}},
        {"Ferun_32", "Image3(2)", QPoint{840, 3720}},
        {"Ferun_32", "Image4(1)", Rect{600, 3720, 9255, 2940}},
        {"Ferun_33", "Image1", Rect{360, 120, 9075, 4365}},
        {"Ferun_33", "Image2(0)", QPoint{840, 4560}},
        {"Ferun_33", "Image2(1)", QPoint{840, 4560}},
        {"Ferun_33", "Image2(2)", QPoint{840, 4560}},
        {"Ferun_33", "Image3(0)", QPoint{840, 4560}},
        {"Ferun_33", "Image3(1)", QPoint{840, 4560}},
        {"Ferun_33", "Image3(2)", QPoint{840, 4560}},
        {"Ferun_33", "Image4(0)", Rect{600, 2760, 9075, 3585}},
        {"Ferun_33", "Image4(1)", Rect{360, 3600, 9285, 2895}},
        {"Ferun_33", "Image4(2)", Rect{360, 2040, 9285, 4155}},
    };
    // Here all six solutions and tips of a listed page are written out, although they share one
    // corner. That corner is 840, 3720 on most of these pages, but 840, 3120 on page 31 and 840,
    // 4560 on page 33. The worked calculations in Image4 have a full Rect, so their size is
    // checked as well.
    rows.add("Durel", pages26To33);
    // The final test's two pages carry the same tree at places of their own.
    rows.addTree("Durel", "Mech34", Rect{360, 840, 11295, 4575}, Rect{600, 4440, 2895, 735},
                 Rect{9840, 4800, 1575, 375});
    // The names Mech34 and Mech34A do not follow the Ferun_ pattern, so these windows stay outside
    // the loop. This second tree is narrower, 9975 instead of 11295, and its close button stands
    // further left to match.
    rows.addTree("Durel", "Mech34A", Rect{360, 960, 9975, 5175}, Rect{600, 5040, 2895, 735},
                 Rect{8520, 5400, 1575, 375});
    // A choice of overlays from pages 2 and 3, each with its full rectangle. On page 3 the
    // backdrop Shape4(0) starts 120 above and to the left of Image4(0) and is 1695 wide against
    // 1335, so it shows on all sides of the picture.
    const PageValue overlays[] = {
        {"Ferun_2", "Image1", Rect{360, 270, 9075, 2565}},
        {"Ferun_2", "Shape2(0)", Rect{600, 3480, 3015, 1095}},
        {"Ferun_2", "Image3(0)", Rect{840, 3600, 9075, 1515}},
        {"Ferun_2", "Shape3(1)", Rect{600, 3480, 5775, 2175}},
        {"Ferun_2", "Image4(0)", Rect{600, 3360, 9315, 3960}},
        {"Ferun_2", "Shape4(1)", Rect{360, 2040, 7815, 4095}},
        {"Ferun_2", "Image5", Rect{720, 3360, 9210, 3105}},
        {"Ferun_2", "Shape5", Rect{600, 3480, 7575, 2715}},
        {"Ferun_3", "Image1", Rect{180, 390, 9255, 3705}},
        {"Ferun_3", "Image2(0)", Rect{600, 4080, 9255, 4155}},
        {"Ferun_3", "Image4(0)", Rect{360, 6240, 1335, 615}},
        {"Ferun_3", "Shape4(0)", Rect{240, 6120, 1695, 855}},
        {"Ferun_3", "Image5", Rect{600, 600, 9255, 6780}},
        {"Ferun_3", "Shape5", Rect{360, 360, 8535, 6195}},
    };
    rows.add("Durel", overlays);
    // Colours are checked on page 2 only, but for all three indexes of a group, including
    // backdrops whose place is not listed above. The groups use the same values as on page 2 of
    // the electricity course.
    for (const char* backdrop : {"Shape2(0)", "Shape2(1)", "Shape2(2)"})
        rows.add("Durel", "Ferun_2", backdrop, Back{0x00004080});
    for (const char* backdrop : {"Shape3(0)", "Shape3(1)", "Shape3(2)"})
        rows.add("Durel", "Ferun_2", backdrop, Back{0x00C0C0C0});
    for (const char* backdrop : {"Shape4(0)", "Shape4(1)", "Shape4(2)"})
        rows.add("Durel", "Ferun_2", backdrop, Back{0x00C0FFFF});
    // Shape5 has no index, so it needs a single row and no loop.
    rows.add("Durel", "Ferun_2", "Shape5", Back{0x00E0E0E0});
    support::expectCourseValues(rows.values());
}

// The heat course's task pages: their buttons stand lower than the other courses', the quit frame
// further left, the page list reaches down the page, and the table of quantities is an overlay.
TEST(TaskPageValues, HeatPagesShowWhatTheirDescriptionsGive) {
    // The same helpers serve this course; what differs is passed in as arguments, and the extra
    // overlay made of Image6 and Shape6 is added separately.
    Rows rows;
    // The numbered pages end at 17 here. Th18 is left out of the loop because it gets only a tree,
    // at other places.
    for (int n = 2; n <= 17; ++n) {
        const QString w = page("Th", n);
        // The longer title leaves a smaller count, 115 or 114, again one less once the page number
        // has two digits.
        rows.add("Gorvel", w,
                 spacedTwice("Zuvivozezi (Zuruzidozadod)", n <= 9 ? 115 : 114, "Seite ", 0, "") +
                     QString::number(n));
        // Page 13 is the exception the other way round: its frame stands at 8160, where the other
        // two courses usually have it, and the rest of this course at 8040. The backdrop follows
        // with the same condition.
        const Rect frame = n == 13 ? Rect{8160, 480, 3375, 2775} : Rect{8040, 480, 3375, 2775};
        const Rect backdrop = n == 13 ? Rect{8040, 360, 3615, 3015} : Rect{7920, 360, 3615, 3015};
        rows.addButtonsAndQuitFrame("Gorvel", w, 7320, frame, backdrop, "Label10");
        // The tree reaches down to 360 + 7215 = 7575, past the top of the button row at 7320. They
        // do not meet, because the tree ends at 6375 on the right and the first button starts at
        // 8400.
        rows.addTree("Gorvel", w, Rect{360, 360, 6015, 7215}, Rect{600, 6600, 2895, 735},
                     Rect{4560, 6960, 1575, 375});
        // This colour is expected on all pages of the loop, also on those for which no place of
        // Shape6 is listed further down.
        rows.add("Gorvel", w, "Shape6", Back{0x00C0FFC0});
    }
    // The hint is 120 lower than in the other two courses, just as the button row is, so the
    // distance of 180 between them is kept.
    rows.addButtonHint("Gorvel", "Th2", Rect{7080, 6600, 4695, 540});
    // The final test page carries the same page list at places of its own.
    rows.addTree("Gorvel", "Th18", Rect{360, 840, 6015, 6735}, Rect{3240, 6120, 2895, 735},
                 Rect{4560, 7080, 1575, 375});
    // From here on the picture's place is listed page by page, because corner and size change in
    // small steps: pages 2 and 3 start at 7800 and are 3855 wide, page 4 starts at 7860 and is
    // 3870 wide, and page 5 is 3840 wide.
    rows.add("Gorvel", "Th2", "Image7", Rect{7800, 4560, 3855, 2730});
    rows.add("Gorvel", "Th3", "Image7", Rect{7800, 4560, 3855, 2730});
    rows.add("Gorvel", "Th4", "Image7", Rect{7860, 4560, 3870, 2715});
    rows.add("Gorvel", "Th5", "Image7", Rect{7860, 4560, 3840, 2715});
    rows.add("Gorvel", "Th6", "Image7", Rect{7860, 4560, 3840, 2715});
    // On pages 7 and 8 the control at this place is called Image8. That is why these pages cannot
    // be part of a loop over Image7.
    rows.add("Gorvel", "Th7", "Image8", Rect{7860, 4560, 3840, 2715});
    rows.add("Gorvel", "Th8", "Image8", Rect{7860, 4560, 3840, 2715});
    for (int n = 9; n <= 16; ++n)
        rows.add("Gorvel", page("Th", n), "Image7", Rect{7860, 4560, 3840, 2715});
    rows.add("Gorvel", "Th17", "Image7", Rect{7860, 4560, 3840, 2715});
    // Page 7 does have an Image7, but it is another picture with a place of its own. Expecting the
    // usual rectangle for it would fail.
    rows.add("Gorvel", "Th7", "Image7", Rect{9360, 1800, 9075, 4065});
    // Image6 and Shape6 form a pair whose size is the same on all the pages in this table: 9240 x
    // 3540 and 9255 x 3600. The picture starts 120 lower than its backdrop throughout, and 120
    // further right except on page 2, where it is 240. When a pair is moved, both rows have to
    // change.
    const PageValue overlays[] = {
        {"Th2", "Image6", Rect{600, 3600, 9240, 3540}},  {"Th2", "Shape6", Rect{360, 3480, 9255, 3600}},
        {"Th3", "Image6", Rect{600, 3240, 9240, 3540}},  {"Th3", "Shape6", Rect{480, 3120, 9255, 3600}},
        {"Th4", "Image6", Rect{600, 3840, 9240, 3540}},  {"Th4", "Shape6", Rect{480, 3720, 9255, 3600}},
        {"Th17", "Image6", Rect{360, 3720, 9240, 3540}}, {"Th17", "Shape6", Rect{240, 3600, 9255, 3600}},
        {"Th5", "Image1", Rect{360, 120, 9075, 3540}},   {"Th5", "Image5", Rect{840, 3810, 8130, 1770}},
        {"Th5", "Shape5", Rect{600, 3720, 8535, 1875}},  {"Th5", "Image6", Rect{720, 3720, 9240, 3540}},
        {"Th5", "Shape6", Rect{600, 3600, 9255, 3600}},  {"Th13", "Image6", Rect{480, 3600, 9240, 3540}},
        {"Th13", "Shape6", Rect{360, 3480, 9255, 3600}}, {"Th14", "Image6", Rect{720, 3000, 9240, 3540}},
        {"Th14", "Shape6", Rect{600, 2880, 9255, 3600}}, {"Th16", "Image6", Rect{480, 3840, 9240, 3540}},
        {"Th16", "Shape6", Rect{360, 3720, 9255, 3600}},
    };
    rows.add("Gorvel", overlays);
    // Pages 4 to 8 give the places that differ from page 5; a picture takes its own size there.
    const PageValue pages4To8[] = {
        {"Th4", "Image1", Rect{360, 360, 9075, 3570}},
        {"Th4", "Image3(0)", QPoint{840, 3960}},
        {"Th4", "Shape3(0)", QPoint{600, 3840}},
        {"Th4", "Image2(1)", QPoint{840, 3960}},
        {"Th4", "Image4(2)", QPoint{840, 3840}},
        {"Th4", "Shape4(2)", QPoint{600, 3720}},
        {"Th4", "Image5", QPoint{840, 3840}},
        {"Th4", "Shape5", Rect{600, 3720, 9255, 1995}},
        {"Th5", "Image2(0)", QPoint{840, 3840}},
        {"Th5", "Shape2(0)", QPoint{600, 3720}},
        {"Th5", "Image3(2)", QPoint{840, 3840}},
        {"Th5", "Image4(0)", QPoint{780, 3840}},
        {"Th5", "Shape4(0)", QPoint{600, 3720}},
        {"Th6", "Image1", Rect{360, 120, 9075, 3795}},
        {"Th6", "Image2(1)", QPoint{840, 4080}},
        {"Th6", "Shape2(1)", QPoint{600, 3960}},
        {"Th6", "Image5", QPoint{840, 3840}},
        {"Th6", "Shape5", Rect{600, 3720, 8895, 3555}},
        {"Th6", "Image6", QPoint{720, 3780}},
        {"Th6", "Shape6", QPoint{600, 3660}},
        {"Th7", "Image1", Rect{360, 120, 9075, 4245}},
        {"Th7", "Image3(0)", QPoint{840, 4200}},
        {"Th7", "Shape3(0)", QPoint{600, 4080}},
        {"Th7", "Image2(2)", QPoint{840, 4200}},
        {"Th7", "Image4(0)", QPoint{840, 4020}},
        {"Th7", "Shape4(0)", QPoint{600, 3960}},
        {"Th7", "Image4(1)", Rect{600, 1920, 8625, 4440}},
        {"Th7", "Shape4(1)", Rect{360, 1800, 8895, 4695}},
        {"Th7", "Image4(2)", QPoint{600, 4320}},
        {"Th7", "Shape4(2)", QPoint{360, 4200}},
        {"Th7", "Image5", QPoint{600, 4320}},
        {"Th7", "Shape5", Rect{360, 4200, 8535, 1875}},
        {"Th7", "Image6", QPoint{480, 3750}},
        {"Th7", "Shape6", QPoint{360, 3630}},
        {"Th8", "Image1", Rect{360, 120, 9075, 3540}},
        {"Th8", "Image3(1)", QPoint{840, 3840}},
        {"Th8", "Shape3(1)", QPoint{600, 3720}},
        {"Th8", "Image5", QPoint{600, 1200}},
        {"Th8", "Shape5", Rect{360, 840, 8055, 4875}},
        {"Th8", "Image6", QPoint{720, 3720}},
        {"Th8", "Shape6", QPoint{600, 3600}},
    };
    // Page 5 is spread over two tables: the one above has its rows with full rectangles, this one
    // its corners. On page 7 the overlay Image6 is at 480, 3750 and Shape6 at 360, 3630, which
    // again gives the offset of 120 both ways.
    rows.add("Gorvel", pages4To8);
    // The task pictures of pages 2 and 17 are checked by corner alone; the pages in the tables
    // above have a full Rect for theirs.
    rows.add("Gorvel", "Th2", "Image1", QPoint{360, 360});
    rows.add("Gorvel", "Th17", "Image1", QPoint{330, 240});
    // One page stands for the colours of the whole course: the three loops and the row for Shape5
    // name only Th2. A page that used other backdrop colours would need rows of its own.
    for (const char* backdrop : {"Shape2(0)", "Shape2(1)", "Shape2(2)"})
        rows.add("Gorvel", "Th2", backdrop, Back{0x00004080});
    for (const char* backdrop : {"Shape3(0)", "Shape3(1)", "Shape3(2)"})
        rows.add("Gorvel", "Th2", backdrop, Back{0x00C0C0C0});
    for (const char* backdrop : {"Shape4(0)", "Shape4(1)", "Shape4(2)"})
        rows.add("Gorvel", "Th2", backdrop, Back{0x00C0FFFF});
    rows.add("Gorvel", "Th2", "Shape5", Back{0x00E0E0E0});
    // All rows of the course are compared here, so a row added after this call would have no
    // effect.
    support::expectCourseValues(rows.values());
}

} // namespace
