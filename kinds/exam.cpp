/*
 * Counts points, keeps the test protocol and works out the grade for a course's tests.
 * buildTestPaths must run first, since the protocol and the grade file are opened by the paths it
 * stores in program.vars. protocol::begin opens the log, answerChoice adds points and lines, and
 * finish writes the totals and closes it, after which printAndEnd can read it back. zensieren
 * turns the same counters, PktRichtig and PktGesamt, into a grade and writes that to its own file.
 */
#include "exam.h"
#include "page_chrome.h"

#include "forms/form.h"
#include "forms/palette.h"

#include <limits>

using namespace forms;

namespace kinds {

void addCapped(std::int16_t& counter, int amount) {
    // The sum is taken as int and then clamped, so 32767 + 1 stays 32767 instead of wrapping to a
    // negative count.
    const int sum = counter + amount;
    counter = std::int16_t(std::clamp(sum, int(std::numeric_limits<std::int16_t>::min()),
                                      int(std::numeric_limits<std::int16_t>::max())));
}

void buildTestPaths(shell::CourseProgram& program, const FinalTestContent& test) {
    program.vars.ZensurDatei = program.programFilePath(test.gradeFile);
    program.vars.ErgebnisDatei = program.programFilePath(test.protocolFile);
}

namespace protocol {

void begin(shell::CourseProgram& program, const QString& title, int titleBlanks) {
    auto& f = program.files();
    // A run left unfinished keeps the channel open: the new run follows it in the same file,
    // so the abandoned answers stay on record.
    if (!f.isOpen(kChannel)) f.openLog(kChannel, program.vars.ErgebnisDatei);
    line(program, QString(titleBlanks, QLatin1Char(' ')) + title);
    line(program, QString());
}

void begin(shell::CourseProgram& program, const FinalTestContent& test) {
    begin(program, test.protocolTitle, 12);
}

void line(shell::CourseProgram& program, const QString& text) {
    program.files().print(kChannel, {ptext(text)});
}

void finish(shell::CourseProgram& program, const ProtocolEnding& ending, bool firstAnswer) {
    auto& f = program.files();
    // With emptyLines 2 and the flag set, a first answer gets 2 empty lines and a later one none;
    // without the flag both get 2.
    const int emptyLines = ending.emptyLinesOnlyAtFirstAnswer && !firstAnswer ? 0 : ending.emptyLines;
    for (int k = 0; k < emptyLines; ++k)
        line(program, QString());
    f.print(kChannel, {pnum(program.vars.PktRichtig), ptext(ending.between), pnum(program.vars.PktGesamt),
                       ptext(ending.after)});
    f.print(kChannel, {pdate(program.services().clock->now())});
    f.close(kChannel);
}

void printAndEnd(shell::CourseProgram& program) {
    auto& f = program.files();
    bool printed = false;
    // If the log cannot be opened or there is no printer, printed stays false and the message
    // follows; the program ends either way.
    if (f.openInput(kChannel, program.vars.ErgebnisDatei)) {
        QStringList lines;
        QString text;
        while (f.lineInput(kChannel, text))
            lines << text;
        lines << QString(); // the print call ends with one more line end
        printed =
            program.services().printer && program.services().printer->printText(lines, "Arial", 10, 20, 10);
        f.close(kChannel);
    }
    if (!printed)
        program.MsgBox("Das Testprotokoll wurde nicht gedruckt: Es ist kein Drucker bereit oder das "
                       "Protokoll lässt sich nicht lesen.",
                       48, "Ausdrucken");
    program.End();
}

} // namespace protocol

int gradeFor(int right, int given, const std::int16_t thresholds[5]) {
    // 0 means no grade: nothing was answered, so there is no ratio to form.
    if (given == 0) return 0;
    const double r = double(right) / double(given);
    // Thresholds are percentages, Grenze5 first and Grenze1 last, so g(5) reads thresholds[0] and
    // g(1) thresholds[4]; a stored 70 becomes 0.7.
    auto g = [&](int grade) { return thresholds[5 - grade] / 100.0; }; // thresholds[0] is Grenze5
    int grade = 0;
    // The thresholds must not fall from Grenze5 to Grenze1, so that exactly one band fits; a ratio
    // right on a threshold gets the better grade. With 20, 40, 50, 70, 90 and 15 right of 20, r is
    // 0.75, between 0.7 and 0.9, which gives grade 2.
    if (r < g(5)) grade = 6;
    if (g(5) <= r && r < g(4)) grade = 5;
    if (g(4) <= r && r < g(3)) grade = 4;
    if (g(3) <= r && r < g(2)) grade = 3;
    if (g(2) <= r && r < g(1)) grade = 2;
    if (r >= g(1)) grade = 1;
    return grade;
}

void zensieren(shell::CourseProgram& program, const GradeTarget& target) {
    auto& v = program.vars;
    const std::int16_t thresholds[5] = {v.Grenze5, v.Grenze4, v.Grenze3, v.Grenze2, v.Grenze1};
    const int grade = gradeFor(v.PktRichtig, v.PktGesamt, thresholds);
    if (grade == 0) return;
    const QString text = QString("Zensur:   %1").arg(grade);
    // The grade shows only on a test page that is there; none is created for it.
    Form* page = program.existingForm(target.page);
    // A page that exists but is not loaded counts as absent; the grade file is still written.
    if (page && !page->loaded()) page = nullptr;
    if (page) page->ctl<Label>("Label15").setCaption(text);

    auto& f = program.files();
    f.openOutput(3, v.ZensurDatei);
    f.print(3, {ptext(target.title), PrintItem::zone(), ptext(text)});
    // Date writes title, grade and date only; EmptyLinePointsDate adds an empty line and the
    // points, any other layout just the empty line.
    if (target.layout != GradeFileLayout::Date) f.print(3, {});
    if (target.layout == GradeFileLayout::EmptyLinePointsDate)
        f.print(3, {pnum(v.PktRichtig), ptext(" von "), pnum(v.PktGesamt)});
    f.print(3, {pdate(program.services().clock->now())});
    f.close(3);

    if (page) {
        page->ctl<Label>("Label15").setVisible(true);
        page->setFocus(page->ctl<CommandButton>("Command1"));
    }
}

void zensieren(shell::CourseProgram& program, const FinalTestContent& test) {
    zensieren(program, {test.choiceForm, test.gradeTitle, GradeFileLayout::EmptyLinePointsDate});
}

void answerChoice(shell::CourseProgram& program, Form& page, const ChoiceAnswer& a, ChoiceCounts c,
                  const std::function<void()>& beforeHead) {
    auto& v = program.vars;
    auto& verdict = page.ctl<Label>("Label16", a.option);
    verdict.setVisible(true);

    // Each attempt counts as a point given, so a wrong answer followed by the right one adds 1 to
    // PktRichtig and 2 to PktGesamt.
    addCapped(c.Pkt, 1);
    addCapped(v.PktGesamt, 1);
    if (a.right) addCapped(v.PktRichtig, 1);
    c.vPkt = a.right ? 1 : 0;

    // FAnz 1 marks a repeat after a wrong answer, whose head is already in the log; only the
    // answer line is added then.
    const bool withHead = c.FAnz != 1;
    if (withHead) {
        if (beforeHead) beforeHead();
        protocol::line(program, a.frame);
        protocol::line(program, a.text);
    }
    protocol::line(program, QString(withHead ? a.blanksWithHead : a.blanks, QLatin1Char(' ')) + a.name +
                                " - " + verdict.caption());
    if (a.right) protocol::line(program, QString());
    c.FAnz = a.right ? 0 : 1;
    // Only a right answer to the last task closes the protocol; after a wrong one it stays open
    // for the next try.
    if (a.right && a.last) protocol::finish(program, a.ending, withHead);

    page.ctl<Label>("Label6").setCaption(QString::number(a.shownTask));
    page.ctl<Label>("Label10").setCaption(QString::number(c.vPkt));
    page.ctl<Label>("Label12").setCaption(QString::number(c.Pkt));
    page.ctl<Label>("Label7").setCaption(QString::number(v.PktRichtig));
    page.ctl<Label>("Label9").setCaption(QString::number(v.PktGesamt));
    page.ctl<Label>("Label14", a.option).setVisible(true);
}

void openTestEnd(Form& page) {
    for (const char* name : {"Command1", "Command5", "Command4"}) {
        auto& b = page.ctl<CommandButton>(name);
        b.setEnabled(true);
        b.setBackColor(palette::kLightGrey);
    }
    page.setFocus(page.ctl<CommandButton>("Command5"));
    page.ctl<CommandButton>("Command7").setVisible(true);
    page.ctl<Label>("Label17").setVisible(false);
}

// The button stays hidden until openTestEnd shows it. Its click handler refers to program, which
// must outlive the page.
CommandButton& addPrintButton(shell::CourseProgram& program, Form& page, const Rect& place, int tabIndex) {
    auto& print = page.add<CommandButton>("Command7", place);
    print.setCaption("Ausdrucken und Lernprogramm beenden");
    print.setFont({"Arial", 9});
    print.setBackColor(palette::kLightGrey);
    print.setVisible(false);
    print.tabIndex = tabIndex;
    print.Click = [&program] { protocol::printAndEnd(program); };
    return print;
}

void addRestartButton(PageChrome& chrome, shell::CourseProgram& program, Form& page, const QString& firstForm,
                      const Rect& place, int tabIndex) {
    chrome.addButton({"Command4", place, tabIndex, nullptr, "common/restart", "Test neu beginnen", false})
        .Click = [&program, &page, firstForm] {
        // The points are cleared only after showForm returns, so code that runs inside it still
        // sees the old ones. The log is not closed here.
        page.unload();
        program.showForm(firstForm);
        program.vars.PktRichtig = 0;
        program.vars.PktGesamt = 0;
    };
}

void askForGrade(shell::CourseProgram& program, Form& page, const QString& gradingPage) {
    // On Yes the grading page takes over and nothing is graded here; any other answer grades at
    // once with the present thresholds.
    if (program.MsgBox("Punkttabelle anzeigen bzw. ändern?", 4 + 32 + 256, "Punktetabelle für Zensierung") ==
        MsgResult::Yes) {
        program.showForm(gradingPage);
        return;
    }
    program.Zensieren();
    page.menu("mnuSteuer")->setChecked(false);
    page.ctl<Image>("Image1").setVisible(false);
}

} // namespace kinds
