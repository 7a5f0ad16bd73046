/*
 * Builds a harness for Amvic; callers start it themselves.
 */
#pragma once

#include "courses/electricity/amvic.h"
#include "support/harness.h"

namespace support {

inline Harness amvic() {
    return Harness(electricity::makeAmvic);
}

} // namespace support
