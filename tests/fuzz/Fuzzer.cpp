// libFuzzer's entry points for every harness in one program: NR_FUZZ_HARNESS names the harness
// (tools/fuzz.sh sets it), and each input goes to it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FuzzHarnesses.inc"

namespace {
int (*chosen)(const uint8_t*, size_t) = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("NR_FUZZ_HARNESS");
    for (const auto& h : HARNESSES)
        if (name && std::strcmp(name, h.name) == 0) chosen = h.run;
    if (!chosen) {
        std::fprintf(stderr, "NR_FUZZ_HARNESS must name a harness:");
        for (const auto& h : HARNESSES) std::fprintf(stderr, " %s", h.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return chosen(data, size); }
