#pragma once

#include "courses/mechanics/durel.h"
#include "support/harness.h"

namespace support {

inline Harness durel() {
    return Harness(mechanics::makeDurel);
}

// Starts Durel resumed at task page `page`.
inline void openFerun(Harness& h, int page) {
    h.writeFile("StartDurel.txt", startFileBytes(QString::number(page)));
    h.start();
}

} // namespace support
