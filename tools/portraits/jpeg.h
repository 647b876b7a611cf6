// Baseline JFIF encoding through libjpeg.
#pragma once

#include <vector>

namespace portraits {

// A baseline, sequential, Huffman-coded JFIF file of 8-bit rows: RGB samples
// (stored as YCbCr) with 3 components, grey ones with 1.
std::vector<unsigned char> EncodeJpeg(const std::vector<unsigned char>& samples, int width, int height, int quality,
                                      int components = 3);

// The same under its former name, for the callers that still use it.
inline std::vector<unsigned char> encodeJpeg(const std::vector<unsigned char>& samples, int width, int height,
                                             int quality, int components = 3) {
    return EncodeJpeg(samples, width, height, quality, components);
}

}  // namespace portraits
