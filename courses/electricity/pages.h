#pragma once

#include "kinds/chrome_rows.h"
#include "kinds/task_page_row.h"

#include <vector>

namespace electricity {

// Rows of the later task pages, appended in page order.
void appendPages3To18(std::vector<kinds::TaskPageRow>& pages);
void appendPages19To33(std::vector<kinds::TaskPageRow>& pages);

// The task pages of the course, "Dalo_2" to "Dalo_33".
const kinds::TaskPageSet& taskPages();
// The contents tree on every page and the menu of exercise windows on the task pages.
const kinds::CourseChrome& chrome();

} // namespace electricity
