#include "exam.h"

#include "forms/form.h"

#include <limits>

using namespace forms;

namespace kinds {

void addCapped(std::int16_t& counter, int amount) {
    const int sum = counter + amount;
    counter = std::int16_t(std::clamp(sum, int(std::numeric_limits<std::int16_t>::min()),
                                      int(std::numeric_limits<std::int16_t>::max())));
}

void buildTestPaths(shell::CourseProgram& program, const FinalTestContent& test) {
    program.vars.ZensurDatei = program.programFilePath(test.gradeFile);
    program.vars.ErgebnisDatei = program.programFilePath(test.protocolFile);
}

namespace protocol {

void begin(shell::CourseProgram& program, const FinalTestContent& test) {
    auto& f = program.files();
    // A run left unfinished keeps the channel open: the new run follows it in the same file,
    // so the abandoned answers stay on record.
    if (!f.isOpen(kChannel)) f.openLog(kChannel, program.vars.ErgebnisDatei);
    line(program, QString(12, QLatin1Char(' ')) + test.protocolTitle);
    line(program, QString());
}

void line(shell::CourseProgram& program, const QString& text) {
    program.files().print(kChannel, {ptext(text)});
}

void finish(shell::CourseProgram& program) {
    auto& f = program.files();
    line(program, QString());
    f.print(kChannel, {pnum(program.vars.PktRichtig), ptext("von "), pnum(program.vars.PktGesamt)});
    f.print(kChannel, {pdate(program.services().clock->now())});
    f.close(kChannel);
}

void printAndEnd(shell::CourseProgram& program) {
    auto& f = program.files();
    bool printed = false;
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
    if (given == 0) return 0;
    const double r = double(right) / double(given);
    auto g = [&](int grade) { return thresholds[5 - grade] / 100.0; }; // thresholds[0] is Grenze5
    int grade = 0;
    if (r < g(5)) grade = 6;
    if (g(5) <= r && r < g(4)) grade = 5;
    if (g(4) <= r && r < g(3)) grade = 4;
    if (g(3) <= r && r < g(2)) grade = 3;
    if (g(2) <= r && r < g(1)) grade = 2;
    if (r >= g(1)) grade = 1;
    return grade;
}

void zensieren(shell::CourseProgram& program, const FinalTestContent& test) {
    auto& v = program.vars;
    const std::int16_t thresholds[5] = {v.Grenze5, v.Grenze4, v.Grenze3, v.Grenze2, v.Grenze1};
    const int grade = gradeFor(v.PktRichtig, v.PktGesamt, thresholds);
    if (grade == 0) return;
    const QString text = grade > 0 ? QString("Zensur:   %1").arg(grade) : QString();
    // The grade shows only on a test page that is there; none is created for it.
    Form* page = program.existingForm(test.choiceForm);
    if (page && !page->loaded()) page = nullptr;
    if (page) page->ctl<Label>("Label15").setCaption(text);

    auto& f = program.files();
    f.openOutput(3, v.ZensurDatei);
    f.print(3, {ptext(test.gradeTitle), PrintItem::zone(), ptext(text)});
    f.print(3, {});
    f.print(3, {pnum(v.PktRichtig), ptext(" von "), pnum(v.PktGesamt)});
    f.print(3, {pdate(program.services().clock->now())});
    f.close(3);

    if (page) {
        page->ctl<Label>("Label15").setVisible(true);
        page->setFocus(page->ctl<CommandButton>("Command1"));
    }
}

} // namespace kinds
