#pragma once

#include "support/harness.h"

namespace support {

// A small made-up course on the weather, "Tulmo", built from the kinds alone: task pages
// `Wolke_2` to `Wolke_4`, the crosswords `Wolk1` to `Wolk3`, the matching exercises `Zuord1` to
// `Zuord3`, and a final test of two typed and two choice tasks, `Wolke_5` and `Wolke_5A`. Each
// kind is tested on it once, and each option of a kind on its second or third window.
Harness tulmo();
// The same course whose final test sets every look option of both parts away from its default.
Harness tulmo(bool dressedTest);

// The course with a ten-task final test `Wolke_6` in place of the two-part one, its grading page
// `WolkeZens` and the closing page's "Zurück" leading to it. `Reference` has the options of the
// reference page (contents tree, 2000 ms, restart at the end, a picture gone after task 1);
// `Later` those of the later courses (label-row page list, 3000 ms, restart after task 1,
// figures following the tasks, picture options, two right options, lower-case verdicts, other
// names, a position in the start file); `NoList` is `Later` without any page list.
enum class TenTaskVariant { Reference, Later, NoList };
Harness tulmoTen(TenTaskVariant variant);
// The same program for checks that start their own copies of it.
ProgramFactory tulmoTenProgram(TenTaskVariant variant);

// Starts the course at a page through its start file.
void startAt(Harness& h, int page);

} // namespace support
