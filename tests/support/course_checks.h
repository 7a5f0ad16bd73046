#pragma once

#include "content_checks.h"
#include "harness.h"

#include <QRect>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

class QWidget;

namespace forms {
class Control;
class Label;
class OptionButton;
class TreeView;
} // namespace forms

// Checks that every course passes, whatever its pages are: the page chain is closed, every window
// a control opens is there, every picture is there, and every text fits its box in this machine's
// fonts. Each function drives a fresh copy of the program and returns one line per fault.
namespace support {

// From the first page, the buttons of the pages lead on to the closing page with no dead end;
// every page's way back leads to a page before it; every chapter of the control centre lies on
// that chain.
QStringList pageChainFaults(const ProgramFactory& make);
// Every window that a button, menu item or tree node opens, and every page the start file can
// resume, exists in the program.
QStringList missingWindowFaults(const ProgramFactory& make);
// The asset keys of every picture, image and picture button of every window, those of them that
// are not compiled in, and those larger than the button or picture box that cuts them at its edge
// (an image takes its picture's size).
struct PictureCount {
    int total = 0;
    QStringList missing;
    QStringList cut;
};
PictureCount pictureCount(const ProgramFactory& make);
// Every text of a label, an option, a text button and a frame caption fits its box, every word
// broken by a hyphen and a run of blanks ends its line, and no shown label is cut by a control in
// front of it, in every state that the program's buttons,
// menu items, tree nodes, typed answers, running timers and both answers to a question lead to.
QStringList textFitFaults(const ProgramFactory& make);

// The fault of one label's text in its box as it stands, empty when it fits: wider than its box,
// a word wider than the box, more lines than the box holds (or than show of it inside the border of
// its frame), or a number whose unit is wrapped onto the next line. Measured as the label paints
// it, with its own font on its window, word wrap included.
QString labelFitFault(const forms::Label& label);
// A word that the caption breaks with a hyphen and a run of blanks ("Quer-     schnittsfläche"),
// or a blank before its lower-case rest ("Halb- leitern"; "Reihen- und" is no broken word), whose
// hyphen does not end a line of the text as the label draws it in its box.
QString brokenWordFault(const forms::Label& label);
// The same for a caption drawn as `drawn` in a box of the given width.
QString brokenWordFault(const QString& caption, const QString& drawn, const forms::FontSpec& font,
                        QWidget* device, const QRect& box);
// Where a line of a label's text ends though a reader never breaks there: between a number and the
// word or unit after it ("48,5" | "t)"), between the digit groups of a number ("1" | "067 kN"),
// between an ordinal and its noun ("2." | "Takt"), between an abbreviation and its number ("Aufg." |
// "3"), or inside a unit written with a slash ("22m/" | "s²"). The label's drawn text laid out in its
// text box and its font on its window, as the label paints it; a break at the text's own line end
// or after a run of blanks is the text's own.
QString lineBreakFault(const forms::Label& label);
// The same for a text drawn as `drawn` in a box of the given width.
QString lineBreakFault(const QString& drawn, const forms::FontSpec& font, QWidget* device, const QRect& box);
// The lines of a label's text as it paints them, each read as the learner reads it: a no-break space
// as a blank, with no word joiner and no blank at either end.
QStringList drawnLines(const forms::Label& label);
// Line breaks of every label of every final test page (lineBreakFault), in every state that the
// page's buttons, typed answers, menu items and timers lead to.
QStringList testLineBreakFaults(const ProgramFactory& make);
// A line of a shown label's text that runs under a shown control in front of it (a text box, a
// button, a frame, or a label or shape before it that paints a box), which hides it, or a label with
// a backdrop or border that such a control covers in part, so that a cut strip of it shows; the
// named pop-ups (a tree, a quit frame) may cover texts.
QString labelCoveredFault(const forms::Label& label, const QSet<QString>& popUps);
// A frame that a windowed control in front of it covers in part (a pop-up aside).
QString frameCoveredFault(const forms::Control& frame, const QSet<QString>& popUps);
// A shown control inside a frame that is drawn over one of the frame's border lines (a windowed
// control, or a label or shape that paints a box), so that the frame shows with a gap.
QString frameBorderFault(const forms::Control& control);
// As the window paints it now: the stretches of a frame's border line, or of a label's border, that
// are missing (something drawn over them); empty when the border shows whole.
QString frameBorderGaps(const forms::Control& frame);
QString labelBorderGaps(const forms::Label& label);
// As the window paints it now: the pixels of a frame's title that do not show as the title draws
// them alone on the frame's backdrop (a control inside the frame drawn over its letters); empty when
// the title shows whole.
QString frameTitleGaps(const forms::Control& frame);
// A shown tree view that cuts a node's text short, or lets it run past its edge with no way to
// scroll to it.
QString treeFitFault(const forms::TreeView& tree);
QString optionFitFault(const forms::OptionButton& option);
// A text button's caption (word wrap in the button) or a frame's caption (one line on its edge).
QString captionFitFault(const forms::Control& control);

// The page references of the control centre's chapters stand in one column: their left edges,
// where each caption's run of blanks puts them in the options' font (at the option's right end
// where the run would push them past it), lie less than one blank apart. A chapter whose run the
// program gives stands where its run puts it; the others stand at the middle of those.
QStringList chapterColumnFaults(const ProgramFactory& make);

// A text box drawn without a border shows none: the picture under it draws no solid frame round
// it (a dashed one marks a gap, as a table with gaps may).
QStringList borderlessBoxFaults(const ProgramFactory& make);
// The frame that an SVG picture draws round `box` (in the picture's pixels), empty when none.
QString frameUnderBoxFault(const QByteArray& svg, const QRect& box);

void expectNoFaults(const QStringList& faults);

} // namespace support

// The generic checks of one course program: `LP_COURSE_CHECKS(Amvic, electricity::makeAmvic)`.
#define LP_COURSE_CHECKS(Program, factory)                                                                   \
    TEST(Program##CourseChecks, PageChainIsClosed) {                                                         \
        support::expectNoFaults(support::pageChainFaults(factory));                                          \
    }                                                                                                        \
    TEST(Program##CourseChecks, EveryOpenedWindowExists) {                                                   \
        support::expectNoFaults(support::missingWindowFaults(factory));                                      \
    }                                                                                                        \
    TEST(Program##CourseChecks, EveryPictureIsThere) {                                                       \
        const support::PictureCount count = support::pictureCount(factory);                                  \
        std::printf(#Program ": %d of %d pictures missing; %d larger than their control:\n%s\n",             \
                    int(count.missing.size()), count.total, int(count.cut.size()),                           \
                    qPrintable(count.cut.join('\n')));                                                       \
        EXPECT_GT(count.total, 0);                                                                           \
        support::expectNoFaults(count.missing);                                                              \
        support::expectNoFaults(count.cut);                                                                  \
    }                                                                                                        \
    TEST(Program##CourseChecks, EveryTextFitsItsBox) {                                                       \
        support::expectNoFaults(support::textFitFaults(factory));                                            \
    }                                                                                                        \
    TEST(Program##CourseChecks, PageReferencesStandInOneColumn) {                                            \
        support::expectNoFaults(support::chapterColumnFaults(factory));                                      \
    }                                                                                                        \
    TEST(Program##CourseChecks, BorderlessBoxesShowNoFrame) {                                                \
        support::expectNoFaults(support::borderlessBoxFaults(factory));                                      \
    }                                                                                                        \
    TEST(Program##CourseChecks, TestPicturesLieClearOfTheButtonsAtTheEnd) {                                  \
        support::expectNoFaults(support::content::testEndCoverFaults(factory));                              \
    }                                                                                                        \
    TEST(Program##CourseChecks, TestTextsBreakNoNumberUnitOrOrdinal) {                                       \
        support::expectNoFaults(support::testLineBreakFaults(factory));                                      \
    }
