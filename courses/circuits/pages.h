/*
 * Declares two accessors of the circuits course, one for the look of its page list and one for its
 * exercise pages; both give out const references.
 */
#pragma once

#include "kinds/exercise_page_row.h"

namespace circuits {

const kinds::PageListChrome& chrome();
const kinds::ExercisePageSet& exercisePages();

} // namespace circuits
