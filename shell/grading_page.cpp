/*
 * Builds the page that shows five grade limits and lets the learner replace them. `Form_Activate`
 * copies the shared limits into the fields. `changeTable` empties the fields and starts editing,
 * after which `fieldChanged` judges each change and enables the OK button of that row. Only
 * `okClicked` writes a limit back, so a field that is cleared but not confirmed leaves its old
 * limit in force. Field i, its OK button and `threshold(i)` belong together through the same
 * index.
 */
#include "grading_page.h"

#include "forms/palette.h"
#include <QLocale>
#include <cmath>
#include <limits>

using namespace forms;

namespace shell {

namespace {

// The blank runs of the scale's first and last lines put their "Zensur" into the column of the
// lines between.
QString explanation(int testPage) {
    // The percent signs of the scale are followed by a blank or a colon, so `arg` does not take
    // them for place markers. A digit directly after one would be replaced. The page number fills
    // %1 first, then the two texts fill %2 and %3.
    return QString("Der Zensierung des Tests auf Seite %1 liegt folgendes Prinzip zugrunde: Für jede "
                   "richtig gelöste Aufgabe gibt es einen Punkt (bei 10 Aufgaben also 10 mögliche "
                   "Punkte). Wird eine falsche Lösung angeklickt, erhöht sich die Gesamtpunktzahl um 1. "
                   "Die nächste Aufgabe wird erst sichtbar, wenn die richtige Lösung angeklickt wird.\n"
                   "Beispiel:\n"
                   "8 Aufgaben wurden richtig gelöst ; also 8 von 8 Punkten,\n"
                   "bei der 9. Aufgabe werden 2 Fehler gemacht:  nach dem 1. Fehler: 8 von 9;\n"
                   "                                                                          "
                   "nach dem 2. Fehler: 8 von 10;\n"
                   "                                                                          "
                   "nach richtiger Lösung: 9 von 11 usw.\n"
                   "Zunächst wurde folgende Zensurenskala festgelegt:\n"
                   "%2\n"
                   "mindestens 20% bis unter 40%:  Zensur 5,\n"
                   "mindestens 40% bis unter 60%:  Zensur 4,\n"
                   "mindestens 60% bis unter 80%:  Zensur 3,\n"
                   "mindestens 80% bis unter 96%:  Zensur 2,\n"
                   "%3")
        .arg(testPage)
        .arg(spaced("bis unter 20%:", 30, "Zensur 6,"), spaced("mindestens 96%:", 25, "Zensur 1."));
}

// Accepts ASCII digits only, unlike `QChar::isDigit`, which also takes the digits of other
// scripts.
bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

std::optional<std::int16_t> percentFromText(const QString& text) {
    bool ok = false;
    // The comma is the decimal sign here: "59,5" is read as 59.5 and becomes 60, and "60,5"
    // becomes 60 as well.
    const double value = QLocale(QLocale::German, QLocale::Germany).toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value); // the default rounding mode: a half to even
    // Checked before the cast, because converting a double outside the target range is undefined.
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(rounded);
}

// The window name comes from `gradingWindow`, which must not be null; `registerShellForms`
// registers this page only when it is set.
GradingPage::GradingPage(CourseProgram& program)
    : Form(program, program.params().gradingWindow), p_(program) {}

// Returns a reference so that the same mapping serves reading and writing. The order runs against
// the grades: field 0 is the limit for grade 5, field 4 the one for grade 1.
std::int16_t& GradingPage::threshold(int field) {
    auto& v = p_.vars;
    switch (field) {
    case 0:
        return v.Grenze5;
    case 1:
        return v.Grenze4;
    case 2:
        return v.Grenze3;
    case 3:
        return v.Grenze2;
    default:
        return v.Grenze1;
    }
}

void GradingPage::design() {
    const ProgramParams& pp = p_.params();
    setDesign(QString::fromUtf8(pp.title) + " - Punktetabelle und Zensierung  ", palette::kGrey, 11880, 8355);

    auto& close = add<CommandButton>("Command1", {10920, 7560, 735, 375});
    close.picture = "common/close";
    close.pictureRole = "schließen";
    close.setBackColor(palette::kLightGrey);
    close.tabIndex = 0;
    close.Click = [this] {
        unload();
        p_.Zensieren();
    };

    auto& change = add<CommandButton>("Command4", {8520, 7560, 2295, 375});
    change.setCaption("Zensurentabelle ändern");
    change.setFont({"Arial", 9.75});
    change.setBackColor(palette::kLightGrey);
    change.tabIndex = 11;
    change.Click = [this] { changeTable(); };

    // Each row lies 480 below the one before, so field 2 is at 4770 + 960 = 5730. The tab order
    // takes the five fields first (1 to 5), then their OK buttons (6 to 10).
    for (int i = 0; i < 5; ++i) {
        auto& t = add<TextBox>("Text2", {4320, 4770 + 480 * i, 1095, 375}, i);
        t.setFont({"Arial", 11.25});
        t.setForeColor(palette::kRed);
        t.alignment = Align::Center;
        t.tabIndex = 1 + i;
        t.Change = [this, i] { fieldChanged(i); };

        auto& ok = add<CommandButton>("Command2", {5640, 4800 + 480 * i, 615, 375}, i);
        ok.setCaption("OK");
        ok.setEnabled(false);
        ok.setBackColor(kButtonFace);
        ok.tabIndex = 6 + i;
        ok.Click = [this, i] { okClicked(i); };
    }

    // The blank hint lies in front of the nonsense hint and covers it.
    auto& blankHint = add<Label>("Label3", {480, 7200, 3375, 735}, 1);
    blankHint.setCaption(spaced(spaced(" Hinweis:", 61, "Diese Eingabe wurde automatisch gelöscht."), 5,
                                "Bitte keine Leerzeichen eingeben."));
    auto& nonsenseHint = add<Label>("Label3", {480, 7200, 3015, 735}, 0);
    nonsenseHint.setCaption(
        spaced(spaced(" Hinweis:", 53, "Diese Eingabe war unsinnig und wurde"), 4, "automatisch gelöscht."));
    for (Label* hint : {&blankHint, &nonsenseHint}) {
        hint->setFont({"Arial", 8.25});
        hint->setForeColor(palette::kRed);
        hint->setBackColor(palette::kLightYellow);
        hint->border = true;
        hint->setVisible(false);
    }

    auto& l1 = add<Label>("Label1", {480, 240, 11055, 4215});
    l1.setCaption(explanation(pp.gradingTestPage));
    l1.setFont({"Arial", 11.25});
    l1.setBackColor(palette::kGrey);
    auto& l6 = add<Label>("Label6", {480, 4440, 4935, 255});
    l6.setCaption("Eingestellte Zensurenskala:");
    l6.setFont({"Arial", 11.25, true});
    l6.setForeColor(palette::kRed);
    l6.setBackColor(palette::kGrey);
    for (int i = 0; i < 5; ++i) {
        // A little wider than designed, so that this machine's Arial does not wrap the line.
        auto& l = add<Label>("Label2", {480, 4800 + 480 * i, 3825, 255}, i);
        l.setCaption(QString("Mindest-Prozentsatz für die Zensur %1:").arg(5 - i));
        l.setFont({"Arial", 11.25});
        l.setForeColor(palette::kBlue);
        l.setBackColor(palette::kGrey);
    }
    auto& frame = add<Shape>("Shape1", {120, 120, 11750, 8040});
    frame.borderColor = palette::kWhite;
    frame.filled = true;
    frame.fillColor = palette::kGrey;
}

// OK buttons stay disabled until `changeTable` sets the flag, so filling the fields on activation
// right after loading does not enable them.
void GradingPage::Form_Load() {
    editing_ = false;
}

void GradingPage::Form_Activate() {
    for (int i = 0; i < 5; ++i)
        ctl<TextBox>("Text2", i).setText(QString::number(threshold(i)));
}

void GradingPage::setOk(int i, bool enabled) {
    auto& ok = ctl<CommandButton>("Command2", i);
    ok.setEnabled(enabled);
    ok.setBackColor(enabled ? palette::kLightGrey : kButtonFace);
}

// Judges the text by its last character, which must be a digit or a percent sign, and by blanks
// anywhere in it. A text such as "x6" passes here and is turned down by `okClicked`.
void GradingPage::fieldChanged(int i) {
    auto& field = ctl<TextBox>("Text2", i);
    const QString text = field.text();
    // Comes before the checks; both rejecting branches below switch the button off again.
    if (!text.isEmpty() && editing_) setOk(i, true);
    const bool blank = text.contains(QLatin1Char(' '));
    // `isEmpty` has to be tested before `back`, which must not be called on an empty text.
    if (!blank && (text.isEmpty() || !(isDigit(text.back()) || text.back() == QLatin1Char('%')))) {
        ctl<Label>("Label3", 0).setVisible(true);
        field.setText(QString());
        setOk(i, false);
        return;
    }
    if (blank) {
        ctl<Label>("Label3", 1).setVisible(true);
        field.setText(QString());
        setOk(i, false);
        return;
    }
    // Reached only with an acceptable text, so a hint stays visible until the learner enters one.
    ctl<Label>("Label3", 0).setVisible(false);
    ctl<Label>("Label3", 1).setVisible(false);
}

void GradingPage::okClicked(int i) {
    auto& field = ctl<TextBox>("Text2", i);
    // One percent sign is removed, so "45%" becomes 45; "45%%" or a lone "%" still fails the
    // conversion and is treated as nonsense.
    if (field.text().endsWith(QLatin1Char('%'))) field.setText(field.text().chopped(1));
    const std::optional<std::int16_t> value = percentFromText(field.text());
    if (!value) {
        ctl<Label>("Label3", 0).setVisible(true);
        field.setText(QString());
        setOk(i, false);
        return;
    }
    threshold(i) = *value;
    // After clearing the table, the focus walks down the empty fields. If the next field is
    // already filled, or this was the last one, it goes to the closing button.
    Control& next = i < 4 && ctl<TextBox>("Text2", i + 1).text().isEmpty()
                        ? static_cast<Control&>(ctl<TextBox>("Text2", i + 1))
                        : static_cast<Control&>(ctl<CommandButton>("Command1"));
    setFocus(next);
    setOk(i, false);
    // One confirmed limit is enough to allow the table to be cleared again.
    ctl<CommandButton>("Command4").setEnabled(true);
}

void GradingPage::changeTable() {
    // The counter is the shared `Zaehler`, which stands at 5 afterwards; code called inside the
    // loop must not change it.
    for (p_.vars.Zaehler = 0; p_.vars.Zaehler <= 4; ++p_.vars.Zaehler)
        ctl<TextBox>("Text2", p_.vars.Zaehler).setText(QString());
    // An empty text counts as nonsense in `fieldChanged`, so the hints are hidden after the
    // clearing, not before.
    ctl<Label>("Label3", 0).setVisible(false);
    ctl<Label>("Label3", 1).setVisible(false);
    setFocus(ctl<TextBox>("Text2", 0));
    ctl<CommandButton>("Command4").setEnabled(false);
    editing_ = true;
}

} // namespace shell
