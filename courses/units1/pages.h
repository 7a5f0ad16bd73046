/*
 * Hands out references to tables that last for the whole run.
 */
#pragma once

#include "kinds/exercise_page_row.h"
#include "kinds/info_page_row.h"

namespace units1 {

const kinds::PageListChrome& chrome();
const kinds::InfoPageSet& infoPages();
const kinds::ExercisePageSet& exercisePages();

} // namespace units1
