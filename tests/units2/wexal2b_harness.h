#pragma once

#include "courses/units2/wexal2b.h"
#include "support/harness.h"

namespace support {

inline Harness wexal2b() {
    return Harness(units2::makeWexal2B);
}

inline QString wexal(int page) {
    return QString("Wexal2%1").arg(page);
}

// Starts Wexal2B resumed at page `page` and position `stelle`.
inline void openWexal(Harness& h, int page, int stelle = 0) {
    h.writeFile("StartPirox2B.txt", startFileBytes(QString::number(page), {stelle}));
    h.start();
}

} // namespace support
