/*
 * Holds the fixed parameters of the programs and looks them up by name. makeAmvic() fills one
 * ProgramParams, allPrograms() keeps it in a static and hands out its address, and paramsFor()
 * searches those addresses. The references handed out stay valid until the process exits.
 */
#include "params.h"

#include <QString>
#include <stdexcept>

namespace shell {

namespace {

const char* const kSubtitleCourse = "Ein Lernprogramm zum selbständigen Üben und Wiederholen";

// Makes one entry per number from `from` to `to`, both included: numbered(2, 34, "Dalo_") gives 33
// entries, from {"2", "Dalo_2"} to {"34", "Dalo_34"}.
std::vector<ResumeEntry> numbered(int from, int to, const char* prefix) {
    std::vector<ResumeEntry> out;
    static std::vector<std::string> storage; // keeps the generated strings alive
    // The entries keep raw pointers into these strings, so the vector must not reallocate. Each
    // number takes two slots, and the storage is shared by all calls: the range 2 to 34 uses 66 of
    // the 400.
    storage.reserve(400);
    for (int n = from; n <= to; ++n) {
        storage.push_back(std::to_string(n));
        const char* value = storage.back().c_str();
        storage.push_back(std::string(prefix) + std::to_string(n));
        out.push_back({value, storage.back().c_str(), false});
    }
    return out;
}

ProgramParams makeAmvic() {
    ProgramParams p{};
    p.program = "Amvic";
    p.assetFolder = "electricity";
    p.title = "Elektrizitätslehre";
    p.subtitle = kSubtitleCourse;
    p.variant = StartVariant::Course;
    p.startFileName = "StartAmvic.txt";
    p.firstPage = "Dalo_2";
    p.finalTests = {"Dalo_34", "Dalo_34A"};
    p.closingPage = "Dalo_50";
    p.backTarget = "Dalo_34";
    p.resume = numbered(2, 34, "Dalo_");
    p.chapters = {
        {0, "Gesetze im Gleichstromkreis", "- Seite 2", "Dalo_2"},
        {1, "Reihen- und Parallelschaltung", "- Seite 8", "Dalo_8"},
        {2, "Induktion und Transformator", "- Seite 16", "Dalo_16"},
        {3, "Elektrische Leitungsvorgänge", "- Seite 24", "Dalo_24"},
        {4, "Aufgaben aus mehrereren Bereichen", "- Seite 30", "Dalo_30"},
        {5, "Abschlusstest", "- Seite 34", "Dalo_34"},
    };
    p.controlCentreBlanks = 125;
    p.controlCentreMaximized = false;
    p.pictureWindows = {
        {"ArbWei", "Arbeitsweise", nullptr, 127, {600, 480, 10635, 6930}},
        {"Autor", "Autor und Version", nullptr, 119, {2040, 1080, 7260, 4935}},
        {"Voraus", "Voraussetzungen und Besonderheiten", nullptr, 88, {1320, 600, 9075, 6690}},
        {"Tabelle", "Größen und Einheiten", nullptr, 113, {960, 1200, 9075, 4845}},
    };
    p.gradingWindow = "ELehreZens";
    p.gradingTitle = "Elektrizitätslehre";
    p.gradingTestPage = 34;
    p.resolutionTitle = "Elektrizitätslehre";
    p.resolutionBlanks = 115;
    return p;
}

} // namespace

std::vector<const ProgramParams*> allPrograms() {
    // Built on the first call and kept, so every later call returns the same address in a new
    // vector.
    static const ProgramParams amvic = makeAmvic();
    return {&amvic};
}

const ProgramParams& paramsFor(const QString& program) {
    for (const ProgramParams* p : allPrograms())
        if (program == QLatin1String(p->program)) return *p;
    // The comparison is case-sensitive, and an unknown name throws instead of falling back to a
    // default program.
    throw std::invalid_argument(("unknown program " + program).toStdString());
}

} // namespace shell
