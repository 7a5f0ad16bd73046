/*
 * Lists the captions, texts and colours expected on two windows, Reib1 and Reib2, and hands the
 * whole list to one shared check. Each row names a program, a window or a control in it, and one
 * value whose type says what is compared: a QString for text, Back or Fore for a colour. A control
 * with several properties takes several rows, as Reib1.Label1(0) does for its text, its Back and
 * its Fore.
 */
#include "course_values.h"

#include <gtest/gtest.h>

namespace {

using support::Back;
using support::CourseValue;
using support::Fore;
using support::spacedTwice;

// The friction program's two fill-in pages: the captions and colours that its pages give to what
// the kind builds.
TEST(FillInPageValues, FrictionPagesShowWhatTheirDescriptionsGive) {
    // Label2 is expected to read the same on both pages, so its text is built once and used in two
    // rows.
    const QString wrong = spacedTwice("  Die Zuordnung ist leider", 24, "falsch!", 0, "");
    // The doubled spaces between the words and the two in front are part of the expected text of
    // Label3 on both pages; tidying them up would change what is compared.
    const QString click = QStringLiteral(
        "  Klicke  links  auf  die  Lösung,  die  zu  dem  Feld  gehört,  in  dem  der  Cursor  blinkt.");
    // Back and Fore keep two colours of one control apart: Label1(0) on Reib1 has 0x00C0FFFF as
    // Back and 0x000000FF as Fore, which as bare numbers would look alike.
    const CourseValue values[] = {
        {"Lantur", "Reib1", spacedTwice("Reibung", 149, "Seite 1", 0, "")},
        {"Lantur", "Reib1.Label2", wrong},
        {"Lantur", "Reib1.Label2", Back{0x00FFFFC0}},
        {"Lantur", "Reib1.Label3", click},
        {"Lantur", "Reib1.Label3", Back{0x00C0E0FF}},
        {"Lantur", "Reib1.Label1(0)", QString("Gleitreibung")},
        {"Lantur", "Reib1.Label1(13)", QString("Beschaffenheit")},
        {"Lantur", "Reib1.Label1(0)", Back{0x00C0FFFF}},
        {"Lantur", "Reib1.Label1(0)", Fore{0x000000FF}},
        {"Lantur", "Reib1.Text1(0)", Back{0x00FFFFFF}},
        {"Lantur", "Reib1.Text1(0)", Fore{0x000000FF}},
        {"Lantur", "Reib1.Command2", QString("<<")},
        {"Lantur", "Reib1.Command4", QString(">>")},
        {"Lantur", "Reib1.Frame10", QString("Wie möchtest du beenden?")},
        {"Lantur", "Reib1.Label10", QString("Ich möchte beim nächsten Programmstart ...")},
        {"Lantur", "Reib1.Command10", QString("... von vorn beginnen")},
        {"Lantur", "Reib1.Command11", QString("... hier weiterarbeiten")},
        {"Lantur", "Reib1.Command12", QString("Ich möchte nicht beenden")},
        {"Lantur", "Reib1.Label8",
         QString("Erklärung der Buttons ein- und ausschalten: Menü: Ansicht / Erklärung Steuerbuttons")},
        {"Lantur", "Reib1.Label8", Back{0x00808080}},
        {"Lantur", "Reib1.Label8", Fore{0x0000FF00}},
        {"Lantur", "Reib2", spacedTwice("Reibung", 149, "Seite 2", 0, "")},
        {"Lantur", "Reib2.Label2", wrong},
        {"Lantur", "Reib2.Label4",
         spacedTwice("  Deine Antwort ist nicht falsch. Verwende", 5, "aber hier das Wort \"verringert\".", 0,
                     "")},
        {"Lantur", "Reib2.Label4", Back{0x00FFFFC0}},
        {"Lantur", "Reib2.Label3", click},
        {"Lantur", "Reib2.Label1(0)", QString("geringer")},
        {"Lantur", "Reib2.Label1(13)", QString("erwünscht")},
        {"Lantur", "Reib2.Label1(13)", Back{0x00C0FFFF}},
        {"Lantur", "Reib2.Text1(13)", Fore{0x000000FF}},
        {"Lantur", "Reib2.Frame10", QString("Wie möchtest du beenden?")},
    };
    support::expectCourseValues(values);
}

} // namespace
