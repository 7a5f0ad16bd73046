#pragma once

#include "support/harness.h"

namespace support {

// A small made-up course on fog, "Nebel", whose pages have a page list instead of a contents
// tree: info pages `Nebel1` (the first page, with the explanation's timers) and `Nebel2`, and
// exercise pages `Nebel3` (help hint; a task of four options, one of choice pictures that go on
// answering, one of choice pictures that an answer covers) and `Nebel4`. Its list leaves row
// indexes out and has a row of two lines; its picture window `NebelBild` has the unit-conversion
// style. It resumes at a task inside a page.
Harness nebel();

// Starts the course at a page and a position through its start file.
void startNebelAt(Harness& h, int page, int position = 0);

} // namespace support
