#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace fuzz {

// Handles one input; returns what went wrong, or the empty text when the input was handled soundly.
using Body = std::string (*)(const std::uint8_t* data, std::size_t size);

// Every target compiled into this executable, by name (the fuzzer holds one, the corpus test all).
inline std::map<std::string, Body>& registry() {
    static std::map<std::string, Body> targets;
    return targets;
}

struct Register {
    Register(const char* name, Body body) { registry()[name] = body; }
};

} // namespace fuzz

// Defines the body of the fuzz target `name`; its seed inputs lie in tests/fuzz/corpus/<name>/.
#define LP_FUZZ_TARGET(name)                                                                                 \
    static std::string lpFuzz_##name(const std::uint8_t* data, std::size_t size);                            \
    static const ::fuzz::Register lpFuzzRegister_##name(#name, lpFuzz_##name);                               \
    static std::string lpFuzz_##name(const std::uint8_t* data, std::size_t size)
