#pragma once

#include <array>

namespace friction {

// A gap of a text picture, in the picture's pixels: where its blank lies.
struct Gap {
    int x, y, width, height;
};

// Written by tools/fill_in_texts.py from assets/friction/texts/*.json together with the pictures.
const std::array<Gap, 14>& reib1Gaps();
const std::array<Gap, 14>& reib2Gaps();

} // namespace friction
