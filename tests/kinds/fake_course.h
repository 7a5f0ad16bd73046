#pragma once

#include "support/harness.h"

namespace support {

// A small made-up course on the weather, "Tulmo", built from the kinds alone: task pages
// `Wolke_2` to `Wolke_4`, the crossword `Wolk1`, the matching exercise `Zuord1`, and a final test
// of two typed and two choice tasks, `Wolke_5` and `Wolke_5A`. Each kind is tested on it once.
Harness tulmo();

// Starts the course at a page through its start file.
void startAt(Harness& h, int page);

} // namespace support
