// Writes the hand-made seed pictures of the decoder into a folder: small
// pictures of every coding the decoder meets, and broken ones. A name starting
// with "good-" is a picture that decodes; "bad-" is one that must be refused.
// Usage: make_seeds FOLDER
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "classlib/jpeg.h"
#include "tools/portraits/jpeg.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using portraits::Coding;
using portraits::ColourSpace;
using portraits::Scan;
constexpr int MaxSide = TJPEGImage::MaxSide;

// A picture whose sample c of pixel (x, y) is sample(x, y, c).
Bytes Encode(int width, int height, const Coding& coding, const std::function<int(int, int, int)>& sample) {
    const int components = portraits::Components(coding.space);
    Bytes samples;
    samples.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                    static_cast<std::size_t>(components));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c) samples.push_back(static_cast<std::uint8_t>(sample(x, y, c) & 0xff));
    return portraits::EncodeJpeg(samples, width, height, coding);
}

int Gradient(int x, int y, int c) { return x * 7 + y * 3 + c * 80; }
int Noise(int x, int y, int c) {
    return static_cast<int>((static_cast<unsigned>(x * 73856093 ^ y * 19349663 ^ c * 83492791) >> 7));
}
int Flat(int, int, int c) { return 100 + c * 40; }

// Offset of the first marker FF code at or after `from`; size() when none.
std::size_t FindMarker(const Bytes& data, std::uint8_t code, std::size_t from = 2) {
    for (std::size_t i = from; i + 1 < data.size(); ++i)
        if (data[i] == 0xff && data[i + 1] == code) return i;
    return data.size();
}

// Rewrites the frame header's height and width.
Bytes WithSize(Bytes data, unsigned width, unsigned height) {
    std::size_t sof = FindMarker(data, 0xc0);
    if (sof == data.size()) sof = FindMarker(data, 0xc2);
    if (sof == data.size()) sof = FindMarker(data, 0xc9);
    if (sof == data.size()) std::abort();
    data[sof + 5] = static_cast<std::uint8_t>(height >> 8);
    data[sof + 6] = static_cast<std::uint8_t>(height);
    data[sof + 7] = static_cast<std::uint8_t>(width >> 8);
    data[sof + 8] = static_cast<std::uint8_t>(width);
    return data;
}

// A progression of one component in `count` scans (up to 65), each a valid
// step: the DC coefficients, in two passes when 65 scans are wanted, then
// one scan for each AC coefficient, the last ones left out below 64 scans.
std::vector<Scan> ScansOfOne(int count) {
    std::vector<Scan> scans;
    if (count > 64) {
        scans.push_back({.ss = 0, .se = 0, .ah = 0, .al = 1});
        scans.push_back({.ss = 0, .se = 0, .ah = 1, .al = 0});
    } else {
        scans.push_back({.ss = 0, .se = 0});
    }
    for (int k = 1; static_cast<int>(scans.size()) < count; ++k) scans.push_back({.ss = k, .se = k});
    return scans;
}

Bytes Prefix(const Bytes& data, std::size_t size) {
    return Bytes(data.begin(), data.begin() + static_cast<long>(size));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    auto write = [&folder](const std::string& name, const Bytes& data) {
        std::ofstream(folder + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    };

    const Coding plain;
    const Coding grey{.space = ColourSpace::Grey};
    const Coding progressive{.progressive = true};
    const Bytes noisy = Encode(64, 48, plain, Noise);
    const Bytes noisyProgressive = Encode(64, 48, progressive, Noise);

    write("good-1x1.jpg", Encode(1, 1, plain, Gradient));
    write("good-420-odd-size.jpg", Encode(17, 9, plain, Gradient));
    write("good-444.jpg", Encode(16, 16, Coding{.fullChroma = true}, Gradient));
    write("good-grey.jpg", Encode(13, 7, grey, Gradient));
    write("good-progressive.jpg", Encode(40, 30, progressive, Noise));
    write("good-progressive-grey.jpg", Encode(9, 31, Coding{.space = ColourSpace::Grey, .progressive = true}, Noise));
    write("good-arithmetic.jpg", Encode(24, 24, Coding{.arithmetic = true}, Noise));
    write("good-restarts.jpg", Encode(32, 40, Coding{.optimize = true, .restartRows = 1}, Noise));
    // The decoder's limit on scans, just reached and just passed by clean
    // progressive pictures.
    auto scanned = [](int count) { return Coding{.space = ColourSpace::Grey, .scans = ScansOfOne(count)}; };
    write("good-64-scans.jpg", Encode(24, 16, scanned(64), Noise));
    write("bad-65-scans.jpg", Encode(24, 16, scanned(65), Noise));
    write("good-widest.jpg", Encode(MaxSide, 1, plain, Flat));
    write("good-tallest.jpg", Encode(1, MaxSide, grey, Flat));

    write("bad-empty.jpg", {});
    write("bad-start-marker-only.jpg", {0xff, 0xd8});
    write("bad-not-a-picture.jpg", {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d, 'I', 'H', 'D', 'R'});
    write("bad-too-wide.jpg", Encode(MaxSide + 1, 1, plain, Flat));
    write("bad-too-tall.jpg", WithSize(Encode(8, 8, plain, Flat), 8, MaxSide + 1));
    write("bad-zero-height.jpg", WithSize(Encode(8, 8, plain, Flat), 8, 0));
    write("bad-cmyk.jpg", Encode(8, 8, Coding{.space = ColourSpace::Cmyk}, Gradient));
    write("bad-tables-only.jpg", [&] {
        Bytes cut = Prefix(noisy, FindMarker(noisy, 0xda));
        cut.insert(cut.end(), {0xff, 0xd9});
        return cut;
    }());
    write("bad-truncated.jpg", Prefix(noisy, noisy.size() / 2));
    write("bad-truncated-progressive.jpg", Prefix(noisyProgressive, noisyProgressive.size() / 2));
    write("bad-corrupt-entropy.jpg", [&] {
        Bytes broken = noisy;
        const std::size_t sos = FindMarker(broken, 0xda);
        for (std::size_t i = sos + 20; i < broken.size() - 4; i += 7) broken[i] = 0xff ^ broken[i];
        return broken;
    }());
    // A full-size frame with the data of a small picture: all but the first
    // rows are missing.
    write("bad-largest-with-little-data.jpg", WithSize(noisy, MaxSide, MaxSide));
    write("bad-largest-progressive-with-little-data.jpg", WithSize(noisyProgressive, MaxSide, MaxSide));
    return 0;
}
