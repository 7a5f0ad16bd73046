#pragma once

#include "kinds/chrome_rows.h"
#include "kinds/task_page_row.h"

#include <vector>

namespace mechanics {

// A task page in the design that every mechanics page shares: the wide contents tree with its
// hint and "Schließen" below it, and the button explanation at the right.
kinds::TaskPageRow mechanicsPage(int page, int kapitel, forms::Rect image1);

// Rows of the pages 8 to 16, appended in page order.
void appendPages8To16(std::vector<kinds::TaskPageRow>& pages);
// Rows of the pages 17 to 33, appended in page order.
void appendPages17To33(std::vector<kinds::TaskPageRow>& pages);

// The task pages of the course, "Ferun_2" onwards.
const kinds::TaskPageSet& taskPages();
// The contents tree on every page and the menu of exercise windows on the task pages.
const kinds::CourseChrome& chrome();

} // namespace mechanics
