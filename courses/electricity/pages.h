#pragma once

#include "kinds/contents_tree.h"
#include "kinds/task_page.h"

#include <vector>

namespace electricity {

// The task pages of the course, in page order.
const std::vector<kinds::TaskPageRow>& taskPages();
const kinds::TaskPageRow* taskPageRow(int page);
// The contents tree every page of the course carries.
const kinds::ContentsTreeSpec& contentsTree();

} // namespace electricity
