// Any byte string given to the picture decoder: it returns true with a
// picture whose pixels match its size, or false with a reason, and a second
// call answers the same without decoding again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "classlib/jpeg.h"

namespace {

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "picture decoder: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TJPEGImage image(std::span<const std::uint8_t>(data, size));
    const bool decoded = image.Decode();
    require(image.Decoded() == decoded, "Decoded() disagrees with Decode()");
    if (decoded) {
        require(image.Error().empty(), "a decoded picture carries an error");
        require(image.Width() >= 1 && image.Width() <= TJPEGImage::MaxSide, "width out of range");
        require(image.Height() >= 1 && image.Height() <= TJPEGImage::MaxSide, "height out of range");
        require(image.Pixels().size() ==
                    static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()) * 3,
                "pixel count does not match the size");
    } else {
        require(!image.Error().empty(), "a failure without a reason");
        require(image.Pixels().empty() && image.Width() == 0 && image.Height() == 0,
                "a failed picture keeps pixels");
    }
    require(image.Decode() == decoded, "a second Decode() answers differently");
    return 0;
}
