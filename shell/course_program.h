#pragma once

#include "forms/program.h"
#include "params.h"

#include <cstdint>

namespace shell {

class CoursePage;

// The module variables that the shell's windows and the course pages share.
struct ShellVars {
    std::int16_t Seite = 0;
    QString StartDatei;
    QString DateiName;
    QString StartSeite;
    QString ZensurDatei;   // grade file of the final test
    QString ErgebnisDatei; // protocol file of the final test
    QString Antwort;       // normalised typed answer of the current test task
    std::int16_t Grenze5 = 0, Grenze4 = 0, Grenze3 = 0, Grenze2 = 0, Grenze1 = 0;
    std::int16_t PktRichtig = 0, PktGesamt = 0;
    std::int16_t AufgNr = 0;
    std::int16_t Zaehler = 0;
    std::int16_t AbbrAufg = 0;
    std::uint8_t Kapitel = 0;
    std::uint8_t SeitenIndex = 0;
    std::int16_t FeldNr = 0;
    std::int16_t SeitenPkt = 0, SeitenAnz = 0;
};

// A course program: the forms runtime plus the shell's parameters and shared variables.
class CourseProgram : public forms::Program {
  public:
    CourseProgram(const ProgramParams& params, QString folder, forms::Services services);

    const ProgramParams& params() const { return params_; }
    ShellVars vars;

    // Builds `StartDatei` from the program folder and the start-file name.
    void buildStartPath();
    // The full path of a file in the program folder; `DateiName` takes the file name.
    QString programFilePath(const QString& fileName);
    // Writes `Seite` as line 1 and the further lines; failures are ignored (false returned).
    bool writeStartFile(const std::vector<long long>& furtherLines = {});
    // The values of further start-file lines, from the shared variables.
    std::vector<long long> startLineValues(const std::vector<StartLine>& lines) const;
    // The quit frame of a page: "... von vorn beginnen" stores 50, "... hier weiterarbeiten" the
    // page value, each with the further lines the page gives; both end the program, also when the
    // file cannot be written.
    void quitStartOver(const CoursePage& page);
    void quitCarryOn(const CoursePage& page);

    // The way back from the first page of a program without control centre: stores 50 (line 1
    // only), shows the start screen, whose start-up then runs again, and closes the page.
    void returnToStartScreen(forms::Form& page);

    // Shows a window if this program has it (pages of later courses may not exist yet).
    bool showForm(const QString& name);
    // Moves from one window to another: `from` closes only when `to` could be opened, so that a
    // program never ends because a window it moves to is missing.
    bool moveTo(forms::Form& from, const QString& to);

    // The course's grade procedure, run when the grading page closes.
    virtual void Zensieren() {}

  private:
    const ProgramParams& params_;
};

// An ordinary file exists at the path (hidden files and folders do not count).
bool DateiDa(const QString& path);

// Registers the shell's windows (start screen, control centre, closing page, display-resolution
// dialog, picture windows).
void registerShellForms(CourseProgram& program);

} // namespace shell
