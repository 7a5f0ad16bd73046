#pragma once

#include "courses/catalog/catalog.h"
#include "forms/controls.h"
#include "shell/course_program.h"
#include "support/harness.h"

#include <QSet>

namespace support {

// Stands in for a course page that does not exist yet: an empty window named after the page,
// with the exercise arrays that the position restore shows and hides (exercise 0 visible).
class StubPage : public forms::Form {
  public:
    StubPage(shell::CourseProgram& program, const QString& name) : Form(program, name) {}
    static constexpr int kExercises = 5;

  protected:
    void design() override {
        setDesign(name(), 0x00C0FFC0, 11880, 8175);
        for (int i = 0; i < kExercises; ++i) {
            add<forms::Frame>("Frame1", {600, 4800, 6000, 1800}, i).setVisible(i == 0);
            add<forms::Image>("Image1", {600, 600, 9000, 3800}, i).setVisible(i == 0);
            add<forms::Shape>("Shape1", {480, 4680, 6240, 2040}, i).setVisible(i == 0);
        }
    }
};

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
