#pragma once

#include "support/harness.h"

namespace support {

// A small made-up course on the weather, "Tulmo", built from the kinds alone: task pages
// `Wolke_2` to `Wolke_4`, the crosswords `Wolk1` to `Wolk3`, the matching exercises `Zuord1` to
// `Zuord3`, and a final test of two typed and two choice tasks, `Wolke_5` and `Wolke_5A`. Each
// kind is tested on it once, and each option of a kind on its second or third window.
Harness tulmo();

// Starts the course at a page through its start file.
void startAt(Harness& h, int page);

} // namespace support
