#pragma once

#include "kinds/chrome_rows.h"
#include "kinds/question_page_row.h"

namespace ohm {

// The six question pages `Ohm1` to `Ohm6`.
const kinds::QuestionPageSet& questionPages();
// What every page of the course shares around its content.
const kinds::CourseChrome& chrome();

} // namespace ohm
