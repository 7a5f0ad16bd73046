#include "fuzz_target.h"

#include <cstdio>
#include <cstdlib>

// libFuzzer's entry: runs the one target linked into this executable and stops at its first finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Body body = fuzz::registry().size() == 1 ? fuzz::registry().begin()->second : nullptr;
    if (!body) {
        std::fprintf(stderr, "a fuzz executable holds exactly one target\n");
        std::abort();
    }
    const std::string finding = body(data, size);
    if (!finding.empty()) {
        std::fprintf(stderr, "finding: %s\n", finding.c_str());
        std::abort();
    }
    return 0;
}
