#pragma once

#include "kinds/chrome_rows.h"
#include "kinds/question_page_row.h"

namespace resistance {

// The six question pages `Wid1` to `Wid6`.
const kinds::QuestionPageSet& questionPages();
// What every page of the course shares around its content.
const kinds::CourseChrome& chrome();

} // namespace resistance
