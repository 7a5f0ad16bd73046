#pragma once

#include "courses/units1/wexal1b.h"
#include "support/harness.h"

namespace support {

inline Harness wexal1b() {
    return Harness(units1::makeWexal1B);
}

// Starts Wexal1B resumed at page value `page` and position `stelle`.
inline void openWexal1(Harness& h, const QString& page, int stelle = 0) {
    h.writeFile("StartPiroxB.txt", startFileBytes(page, {stelle}));
    h.start();
}

} // namespace support
