// Written by tools/fill_in_texts.py; do not edit.
#include "blank_places.h"

namespace friction {

const std::array<Gap, 14>& reib1Gaps() {
    static const std::array<Gap, 14> gaps = {
        Gap{60, 9, 60, 20},    Gap{8, 65, 92, 20},    Gap{500, 65, 95, 20},  Gap{244, 91, 90, 20},
        Gap{304, 121, 73, 20}, Gap{8, 147, 66, 20},   Gap{365, 177, 68, 20}, Gap{8, 203, 113, 20},
        Gap{389, 203, 57, 20}, Gap{126, 229, 61, 20}, Gap{291, 259, 82, 20}, Gap{96, 285, 99, 20},
        Gap{483, 285, 83, 20}, Gap{384, 311, 83, 20},
    };
    return gaps;
}

const std::array<Gap, 14>& reib2Gaps() {
    static const std::array<Gap, 14> gaps = {
        Gap{8, 35, 92, 20},    Gap{61, 61, 95, 20},   Gap{103, 91, 105, 20}, Gap{432, 91, 77, 20},
        Gap{123, 121, 53, 20}, Gap{398, 121, 82, 20}, Gap{8, 147, 83, 20},   Gap{538, 177, 58, 20},
        Gap{488, 203, 62, 20}, Gap{265, 229, 58, 20}, Gap{401, 255, 68, 20}, Gap{181, 285, 69, 20},
        Gap{8, 311, 105, 20},  Gap{279, 311, 74, 20},
    };
    return gaps;
}

} // namespace friction
