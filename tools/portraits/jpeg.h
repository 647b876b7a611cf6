// JFIF and Adobe JPEG encoding through libjpeg.
#pragma once

#include <vector>

namespace portraits {

// What the samples of a pixel are: RGB (stored as YCbCr), grey, or CMYK
// (stored as it is, with an Adobe marker).
enum class ColourSpace { Rgb, Grey, Cmyk };

inline int Components(ColourSpace space) { return space == ColourSpace::Grey ? 1 : space == ColourSpace::Rgb ? 3 : 4; }

// One scan of a progression: the components it holds, its band of
// coefficients and the bits of successive approximation.
struct Scan {
    int ss = 0, se = 63;
    int ah = 0, al = 0;
    std::vector<int> components = {0};
};

// How a picture is coded. The defaults give a baseline, sequential file with
// the standard Huffman tables and 2x2 chroma subsampling.
struct Coding {
    ColourSpace space = ColourSpace::Rgb;
    bool progressive = false;  // libjpeg's own progression
    bool arithmetic = false;
    bool optimize = false;     // Huffman tables made for the picture
    bool fullChroma = false;   // no chroma subsampling
    unsigned restartRows = 0;  // a restart marker after every so many rows of blocks; 0: none
    int quality = 90;
    std::vector<Scan> scans;  // a progression of its own, when given
};

// A file of 8-bit rows of samples, Components(coding.space) to a pixel.
std::vector<unsigned char> EncodeJpeg(const std::vector<unsigned char>& samples, int width, int height,
                                      const Coding& coding);

// A baseline, sequential, Huffman-coded JFIF file of 8-bit rows: RGB samples
// (stored as YCbCr) with 3 components, grey ones with 1.
std::vector<unsigned char> EncodeJpeg(const std::vector<unsigned char>& samples, int width, int height, int quality,
                                      int components = 3);

}  // namespace portraits
