// Baseline JFIF encoding through libjpeg.
#pragma once

#include <vector>

namespace portraits {

// A baseline, sequential, Huffman-coded JFIF file of 8-bit RGB rows (stored as YCbCr).
std::vector<unsigned char> encodeJpeg(const std::vector<unsigned char>& rgb, int width, int height, int quality);

}  // namespace portraits
