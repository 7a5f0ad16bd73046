#pragma once

#include "courses/heat/gorvel.h"
#include "support/harness.h"

namespace support {

inline Harness gorvel() {
    return Harness(heat::makeGorvel);
}

// Starts Gorvel resumed at page `page`.
inline void openTh(Harness& h, int page) {
    h.writeFile("startGorvel.txt", startFileBytes(QString::number(page)));
    h.start();
}

inline QString th(int page) {
    return QString("Th%1").arg(page);
}

} // namespace support
