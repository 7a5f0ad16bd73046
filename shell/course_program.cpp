/*
 * Holds the state that the windows share, writes the start file from which a later run resumes,
 * and switches between windows. `buildStartPath` has to run before the start file is written,
 * because `StartDatei` is empty until then. On quitting, the page names its further lines,
 * `writeStartFile` puts them after `Seite`, and the program ends. Window changes go through
 * `showForm`, which finds only what has been registered, for the shell's own windows by
 * `registerShellForms`.
 */
#include "course_program.h"

#include "closing_page.h"
#include "control_centre.h"
#include "course_page.h"
#include "forms/form.h"
#include "grading_page.h"
#include "picture_window.h"
#include "resolution_dialog.h"
#include "start_screen.h"

#include <QDir>
#include <QFileInfo>

namespace shell {

// `params_` is a reference, so the caller's parameters must outlive the program.
CourseProgram::CourseProgram(const ProgramParams& params, QString folder, forms::Services services)
    : forms::Program(std::move(folder), std::move(services)), params_(params) {}

void CourseProgram::buildStartPath() {
    vars.StartDatei = programFilePath(QString::fromUtf8(params_.startFileName));
}

QString CourseProgram::programFilePath(const QString& fileName) {
    const QString dir = QDir::toNativeSeparators(folder());
    vars.DateiName = fileName;
    // The folder may already end in a separator, as a drive root does, and must not get a second
    // one.
    const QChar sep = QDir::separator();
    return dir.endsWith(sep) ? dir + vars.DateiName : dir + sep + vars.DateiName;
}

bool CourseProgram::writeStartFile(const std::vector<long long>& furtherLines) {
    auto& f = files();
    bool ok = f.openOutput(2, vars.StartDatei);
    // The call stands before `&& ok`, so the later writes and the close still run after a failure,
    // while `ok` remembers it.
    ok = f.write(2, {QString::number(vars.Seite)}) && ok;
    for (long long v : furtherLines)
        ok = f.write(2, {v}) && ok;
    ok = f.close(2) && ok;
    return ok;
}

// Reads the variables at the moment of the call and keeps the given order: {Zero, AufgNr} with
// `AufgNr` 7 gives 0, 7.
std::vector<long long> CourseProgram::startLineValues(const std::vector<StartLine>& lines) const {
    std::vector<long long> out;
    for (StartLine l : lines) {
        switch (l) {
        case StartLine::Zero:
            out.push_back(0);
            break;
        case StartLine::AufgNr:
            out.push_back(vars.AufgNr);
            break;
        case StartLine::AbbrAufg:
            out.push_back(vars.AbbrAufg);
            break;
        case StartLine::SeitenPkt:
            out.push_back(vars.SeitenPkt);
            break;
        case StartLine::SeitenAnz:
            out.push_back(vars.SeitenAnz);
            break;
        }
    }
    return out;
}

void CourseProgram::quitStartOver(const CoursePage& page) {
    vars.Seite = 50;
    writeStartFile(page.startOverLines());
    End();
}

// Leaves `Seite` as it is, so the page must have set its own value before this call.
void CourseProgram::quitCarryOn(const CoursePage& page) {
    writeStartFile(page.carryOnLines());
    End();
}

void CourseProgram::returnToStartScreen(forms::Form& page) {
    vars.Seite = 50;
    writeStartFile();
    moveTo(page, "Start");
}

bool CourseProgram::moveTo(forms::Form& from, const QString& to) {
    if (!showForm(to)) return false;
    from.unload();
    return true;
}

bool CourseProgram::showForm(const QString& name) {
    if (!hasFormType(name)) return false;
    form(name).show();
    return true;
}

bool DateiDa(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

void registerShellForms(CourseProgram& program) {
    program.registerForm("Start", [](forms::Program& p) {
        return std::make_unique<StartScreen>(static_cast<CourseProgram&>(p));
    });
    if (program.params().hasControlCentre())
        program.registerForm("Steuerzentrum", [](forms::Program& p) {
            return std::make_unique<ControlCentre>(static_cast<CourseProgram&>(p));
        });
    program.registerForm(program.params().closingPage, [](forms::Program& p) {
        return std::make_unique<ClosingPage>(static_cast<CourseProgram&>(p));
    });
    program.registerForm("Auflösung", [](forms::Program& p) {
        return std::make_unique<ResolutionDialog>(static_cast<CourseProgram&>(p));
    });
    if (program.params().gradingWindow)
        program.registerForm(program.params().gradingWindow, [](forms::Program& p) {
            return std::make_unique<GradingPage>(static_cast<CourseProgram&>(p));
        });
    for (const auto& row : program.params().pictureWindows) {
        // The factory keeps a pointer into the parameters' vector and uses it when the window is
        // created, so the rows must not be added to, removed or moved after registration.
        const PictureWindowRow* r = &row;
        program.registerForm(row.form, [r](forms::Program& p) {
            return std::make_unique<PictureWindow>(static_cast<CourseProgram&>(p), *r);
        });
    }
}

} // namespace shell
