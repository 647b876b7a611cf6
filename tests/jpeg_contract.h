// What the picture decoder owes any input, however broken: a clean answer or
// a clear refusal. Checked on every input the fuzzer makes up and on the
// corpus the unit tests replay.
#pragma once

#include <cstddef>

#include "classlib/jpeg.h"

// Decodes `image` and returns the first clause its answer breaks, or nullptr
// when it keeps them all:
// - Decode() true: no error, width and height within 1..MaxSide, and
//   width * height * 3 bytes of pixels;
// - Decode() false: a reason, no pixels and no size;
// - Decoded() agrees with Decode(), and a second Decode() answers the same.
inline const char* FirstBrokenClause(TJPEGImage& image) {
    const bool decoded = image.Decode();
    if (image.Decoded() != decoded) return "Decoded() disagrees with Decode()";
    if (decoded) {
        if (!image.Error().empty()) return "a decoded picture carries an error";
        if (image.Width() < 1 || image.Width() > TJPEGImage::MaxSide) return "width out of range";
        if (image.Height() < 1 || image.Height() > TJPEGImage::MaxSide) return "height out of range";
        const auto expected = static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()) * 3;
        if (image.Pixels().size() != expected) return "pixel count does not match the size";
    } else {
        if (image.Error().empty()) return "a failure without a reason";
        if (!image.Pixels().empty()) return "a failed picture keeps pixels";
        if (image.Width() != 0 || image.Height() != 0) return "a failed picture keeps a size";
    }
    if (image.Decode() != decoded) return "a second Decode() answers differently";
    return nullptr;
}
