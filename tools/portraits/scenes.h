// The catalogue's pictures: what each shows, and how its print is toned.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace portraits {

struct Picture {
    std::string key;
    int width;
    int height;
    int targetBytes;  // about how large its JPEG file should be
};

const std::vector<Picture>& Pictures();

struct Tone {
    double shadow[3];
    double middle[3];
    double light[3];
};

// A drawn picture in grey, with what the print adds: tone, grain, vignette.
struct Plate {
    int width = 0;
    int height = 0;
    std::vector<double> grey{};
    Tone tone{};
    double contrast = 0.2;  // towards an S-curve, 0 .. 1
    double lift = 0.03;     // the print's deepest black
    double top = 0.97;      // and its brightest white
    double vignette = 0.3;
    double oval = 0;  // fades the corners to the paper, as in a cabinet card
    double grain = 0.05;
    int dust = 0;
    std::uint64_t seed = 1;
};

Plate DrawPicture(const Picture& picture);

// The finished print as 8-bit RGB, rows top-down; `grainScale` scales the grain.
std::vector<unsigned char> Develop(const Plate& plate, double grainScale);

}  // namespace portraits
