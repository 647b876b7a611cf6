// The application icon: a smiling sun.
#pragma once

#include <vector>

namespace portraits {

// The sun drawn at `size` pixels square: RGBA rows, top-down, not premultiplied.
std::vector<unsigned char> DrawSun(int size);

// An ICO file holding one 32x32 image of 256 colours, transparent through its mask.
std::vector<unsigned char> EncodeIco(const std::vector<unsigned char>& rgba32);

}  // namespace portraits
