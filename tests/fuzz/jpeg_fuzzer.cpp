// Any byte string given to the picture decoder must get a clean answer or a
// clear refusal (tests/jpeg_contract.h); a broken clause ends the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "classlib/jpeg.h"
#include "tests/jpeg_contract.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TJPEGImage image(std::span<const std::uint8_t>(data, size));
    if (const char* broken = FirstBrokenClause(image)) {
        std::fprintf(stderr, "picture decoder: %s\n", broken);
        std::abort();
    }
    return 0;
}
