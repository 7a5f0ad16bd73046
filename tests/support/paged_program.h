#pragma once

#include "harness.h"
#include "shell/program_main.h"

#include <QString>

namespace support {

// A program whose pages are the numbered windows `<prefix>1`, `<prefix>2`, ...: started through
// the control centre to its first page, or resumed at a page by its start file.
struct PagedProgram {
    shell::ProgramMaker make;
    const char* startFile;
    const char* pagePrefix;

    Harness harness() const { return Harness(make); }
    QString page(int n) const { return QString("%1%2").arg(QString::fromUtf8(pagePrefix)).arg(n); }
    // Starts the program and goes through the control centre to page 1.
    void openFirstPage(Harness& h) const {
        h.start();
        h.click("Start.Command1");
        h.click("Steuerzentrum.Command2");
    }
    // Starts the program resumed at page `n`.
    void openPage(Harness& h, int n) const {
        h.writeFile(QString::fromUtf8(startFile), startFileBytes(QString::number(n)));
        h.start();
    }
    // The window of page `n`, which must be open.
    template <class Page> Page& window(Harness& h, int n) const {
        return static_cast<Page&>(*h.program().existingForm(page(n)));
    }
};

} // namespace support
