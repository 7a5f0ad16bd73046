#pragma once

#include "kinds/contents_tree.h"
#include "kinds/task_page.h"

#include <vector>

namespace electricity {

// Rows of the later task pages, appended in page order.
void appendPages3To18(std::vector<kinds::TaskPageRow>& pages);
void appendPages19To33(std::vector<kinds::TaskPageRow>& pages);

// The task pages of the course, in page order.
const std::vector<kinds::TaskPageRow>& taskPages();
const kinds::TaskPageRow* taskPageRow(int page);
// The contents tree every page of the course carries.
const kinds::ContentsTreeSpec& contentsTree();

} // namespace electricity
