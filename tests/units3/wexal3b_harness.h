#pragma once

#include "courses/units3/wexal3b.h"
#include "support/harness.h"

namespace support {

inline Harness wexal3b() {
    return Harness(units3::makeWexal3B);
}

inline QString wexal3(int page) {
    return QString("Wexal3%1").arg(page);
}

// Starts Wexal3B resumed at page `page` and position `stelle`.
inline void openWexal3(Harness& h, int page, int stelle = 0) {
    h.writeFile("StartPirox3B.txt", startFileBytes(QString::number(page), {stelle}));
    h.start();
}

} // namespace support
