#pragma once

#include "courses/catalog/catalog.h"
#include "forms/controls.h"
#include "shell/course_page.h"
#include "shell/course_program.h"
#include "stand_in_lines.h"
#include "support/harness.h"

#include <QSet>

namespace support {

// Stands in for a course page that does not exist yet: an empty window named after the page,
// with the exercise arrays that a position restore shows and hides (exercise 0 visible). Its
// quit frame would write the program's stand-in lines; an exercise page of the resume table
// opens at the stored exercise.
class StubPage : public shell::CoursePage {
  public:
    StubPage(shell::CourseProgram& program, const QString& name) : CoursePage(program, name), p_(program) {}
    static constexpr int kExercises = 5;

    std::vector<long long> startOverLines() const override { return p_.startLineValues(lines().startOver); }
    std::vector<long long> carryOnLines() const override { return p_.startLineValues(lines().carryOn); }

    void restorePosition(int stelle) override {
        if (!isExercisePage()) return;
        for (const char* n : {"Image1", "Frame1", "Shape1"})
            if (!find(n, 0) || !find(n, stelle)) return;
        for (const char* n : {"Image1", "Frame1", "Shape1"})
            find(n, 0)->setVisible(false);
        for (const char* n : {"Image1", "Frame1", "Shape1"})
            find(n, stelle)->setVisible(true);
    }

  protected:
    void design() override {
        setDesign(name(), 0x00C0FFC0, 11880, 8175);
        for (int i = 0; i < kExercises; ++i) {
            add<forms::Frame>("Frame1", {600, 4800, 6000, 1800}, i).setVisible(i == 0);
            add<forms::Image>("Image1", {600, 600, 9000, 3800}, i).setVisible(i == 0);
            add<forms::Shape>("Shape1", {480, 4680, 6240, 2040}, i).setVisible(i == 0);
        }
    }

  private:
    shell::StartFileLines lines() const {
        const StandInProgram& program = standInProgram(QString::fromUtf8(p_.params().program));
        return {standInLinesFor(program.startOver, name()), standInLinesFor(program.carryOn, name())};
    }
    bool isExercisePage() const {
        for (const auto& e : p_.params().resume)
            if (name() == QLatin1String(e.form)) return e.restoresPosition;
        return false;
    }

    shell::CourseProgram& p_;
};

// The stand-in page `page` of the running program, made if need be.
inline shell::CoursePage& standIn(Harness& h, const QString& page) {
    return static_cast<shell::CoursePage&>(h.program().form(page));
}

// Every page window that the shell windows of a program can open.
inline QStringList pagesOpenedByTheShell(const shell::ProgramParams& p) {
    QStringList out;
    auto addOnce = [&](const char* name) {
        if (name && !out.contains(QString::fromUtf8(name))) out << QString::fromUtf8(name);
    };
    addOnce(p.firstPage);
    addOnce(p.backTarget);
    for (const auto& e : p.resume)
        addOnce(e.form);
    for (const auto& c : p.chapters)
        addOnce(c.opens);
    // Pages whose quit frames write lines of their own, such as a test's second part.
    const StandInProgram& standIns = standInProgram(QString::fromUtf8(p.program));
    for (const auto* rules : {&standIns.startOver, &standIns.carryOn})
        for (const auto& rule : *rules)
            for (const char* page : rule.pages)
                addOnce(page);
    return out;
}

// A program of the shell windows alone, as a course is before its pages exist.
inline Harness shellOnly(const char* program) {
    return Harness([program](const QString& folder, forms::Services services) {
        auto p =
            std::make_unique<shell::CourseProgram>(catalog::paramsFor(program), folder, std::move(services));
        shell::registerShellForms(*p);
        return p;
    });
}

// The shell windows with a stand-in for each page that they open.
inline Harness shellWithStubPages(const char* program) {
    return Harness([program](const QString& folder, forms::Services services) {
        auto p =
            std::make_unique<shell::CourseProgram>(catalog::paramsFor(program), folder, std::move(services));
        shell::registerShellForms(*p);
        for (const QString& page : pagesOpenedByTheShell(p->params()))
            p->registerForm(page, [page](forms::Program& prog) {
                return std::make_unique<StubPage>(static_cast<shell::CourseProgram&>(prog), page);
            });
        return p;
    });
}

} // namespace support
