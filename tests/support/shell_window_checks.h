#pragma once

#include "harness.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace forms {
class Form;
}

// Checks of the windows around the pages: the start screen, the control centre, the closing and
// grading pages, the display-resolution dialog and the picture and fact windows of the menus.
namespace support {

// Every pair of shown pictures of the window whose drawn content overlaps, and every picture drawn
// under a shown button, one line each.
//
// A picture's drawn content is what its image control paints of it: its pixels with an alpha of
// at least a quarter, where its container lets it show. Two pictures overlap where a pixel of one
// lies within two pixels of a pixel of the other, so that lines that merely touch count as well.
// A picture is a backdrop, meant to lie behind the others, when its control covers at least three
// quarters of the window; what is drawn over a backdrop, and a backdrop under a button, is no fault.
QStringList pictureOverlapFaults(forms::Form& window);

// Every shown label that a picture in front of it covers in part, so that a cut strip of its text
// or background shows beside the picture; a label wholly under a picture or wholly beside it is
// no fault.
QStringList cutLabelFaults(forms::Form& window);

// Every text of the window that does not fit its box: labels, options, text buttons and frame
// captions, measured as the course checks measure them.
QStringList windowTextFaults(forms::Form& window);

// The windows of the program that are no course page and no exercise window (crossword,
// matching): the start screen and the windows that the shell and the course open around the pages.
QStringList shellWindowsOf(const ProgramFactory& make);

// Opens each shell window of the program as a learner first meets it (the start screen in an
// empty folder, with the tree component missing where the program looks for it, and with a start
// file that keeps the start screen) and returns its overlapping pictures and its texts that do not
// fit, one line per fault.
QStringList shellWindowFaults(const ProgramFactory& make);

// Not a check: saves each shell window of the program in the states that shellWindowFaults opens,
// as "<folder>/<Window>[_<state>].png", for looking at them.
void saveShellWindowShots(const ProgramFactory& make, const QString& folder);

} // namespace support

// The checks of one program's shell windows, `LP_SHELL_WINDOW_CHECKS(Nurbo, resistance::makeNurbo)`,
// and their shots (the folder in LP_SHOTS, /tmp/<Program>-shell by default), run by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*ShellWindows*'.
#define LP_SHELL_WINDOW_CHECKS(Program, factory)                                                             \
    TEST(Program##ShellWindows, PicturesApartAndTextsFit) {                                                  \
        const QStringList faults = support::shellWindowFaults(factory);                                      \
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();                                    \
    }                                                                                                        \
    TEST(Program##ShellWindows, DISABLED_Shots) {                                                            \
        support::saveShellWindowShots(factory, qEnvironmentVariable("LP_SHOTS", "/tmp/" #Program "-shell")); \
    }
