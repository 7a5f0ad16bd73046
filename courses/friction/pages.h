#pragma once

#include "kinds/chrome_rows.h"
#include "kinds/fill_in_page_row.h"

namespace friction {

// The two fill-in pages `Reib1` and `Reib2`.
const kinds::FillInPageSet& fillInPages();
// What every page of the course shares around its content: nothing beyond the kinds' own.
const kinds::CourseChrome& chrome();

} // namespace friction
