#pragma once

#include "kinds/chrome_rows.h"
#include "kinds/task_page_row.h"

#include <vector>

namespace heat {

// A task page in the design that every heat page shares: the tall contents tree with its hint and
// "Schließen" in its lower part, the quit frame at the upper right, the button explanation at the
// lower right; `table` is where the table of quantities and units lies over its backdrop.
kinds::TaskPageRow heatPage(int page, int kapitel, forms::Rect image1, kinds::Overlay table);

// The table of quantities and units at its place: the picture and its backdrop keep their sizes
// on every page.
kinds::Overlay tableAt(int left, int top, int backLeft, int backTop);

// Rows of the pages 9 to 17, appended in page order.
void appendPages9To17(std::vector<kinds::TaskPageRow>& pages);

// The task pages of the course, "Th2" to "Th17".
const kinds::TaskPageSet& taskPages();
// The contents tree of every page and the menu of the table and exercise windows on the task pages.
const kinds::CourseChrome& chrome();

} // namespace heat
