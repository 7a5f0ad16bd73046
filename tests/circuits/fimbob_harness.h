#pragma once

#include "courses/circuits/fimbob.h"
#include "support/harness.h"

namespace support {

inline Harness fimbob() {
    return Harness(circuits::makeFimboB);
}

// Starts FimboB with a start file holding `page` and the never-read second line `second`.
inline void openFimbo(Harness& h, const QString& page, int second = 0) {
    h.writeFile("StartFimboB.txt", startFileBytes(page, {second}));
    h.start();
}

} // namespace support
