#pragma once

#include "kinds/chrome_rows.h"
#include "kinds/question_page_row.h"

namespace conduction {

// The ten question pages `Lei1` to `Lei10`.
const kinds::QuestionPageSet& questionPages();
// What every page of the course shares around its content.
const kinds::CourseChrome& chrome();

} // namespace conduction
