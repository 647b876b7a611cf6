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

#include <jpeglib.h>

#include "classlib/jpeg.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr int MaxSide = TJPEGImage::MaxSide;

struct Coding {
    J_COLOR_SPACE space = JCS_RGB;
    int components = 3;
    bool progressive = false;
    bool arithmetic = false;
    bool optimize = false;
    bool fullChroma = false;  // no chroma subsampling
    unsigned restartRows = 0;
    int quality = 90;
    std::vector<jpeg_scan_info> scans;  // a progression of its own, when given
};

// A picture whose sample c of pixel (x, y) is sample(x, y, c).
Bytes encode(int width, int height, const Coding& coding, const std::function<int(int, int, int)>& sample) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = coding.components;
    info.in_color_space = coding.space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, coding.quality, TRUE);
    if (coding.progressive) jpeg_simple_progression(&info);
    if (!coding.scans.empty()) {
        info.scan_info = coding.scans.data();
        info.num_scans = static_cast<int>(coding.scans.size());
    }
    info.arith_code = coding.arithmetic ? TRUE : FALSE;
    info.optimize_coding = coding.optimize ? TRUE : FALSE;
    info.restart_in_rows = static_cast<int>(coding.restartRows);
    if (coding.fullChroma)
        for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * static_cast<std::size_t>(coding.components));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < coding.components; ++c)
                row[static_cast<std::size_t>(x * coding.components + c)] = static_cast<JSAMPLE>(sample(x, y, c) & 0xff);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    jpeg_destroy_compress(&info);
    return out;
}

int gradient(int x, int y, int c) { return x * 7 + y * 3 + c * 80; }
int noise(int x, int y, int c) { return static_cast<int>((static_cast<unsigned>(x * 73856093 ^ y * 19349663 ^ c * 83492791) >> 7)); }
int flat(int, int, int c) { return 100 + c * 40; }

// Offset of the first marker FF code at or after `from`; size() when none.
std::size_t findMarker(const Bytes& data, std::uint8_t code, std::size_t from = 2) {
    for (std::size_t i = from; i + 1 < data.size(); ++i)
        if (data[i] == 0xff && data[i + 1] == code) return i;
    return data.size();
}

// Rewrites the frame header's height and width.
Bytes withSize(Bytes data, unsigned width, unsigned height) {
    std::size_t sof = findMarker(data, 0xc0);
    if (sof == data.size()) sof = findMarker(data, 0xc2);
    if (sof == data.size()) sof = findMarker(data, 0xc9);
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
std::vector<jpeg_scan_info> scansOfOne(int count) {
    std::vector<jpeg_scan_info> scans;
    auto scan = [&scans](int ss, int se, int ah, int al) {
        jpeg_scan_info s{};
        s.comps_in_scan = 1;
        s.Ss = ss, s.Se = se, s.Ah = ah, s.Al = al;
        scans.push_back(s);
    };
    if (count > 64) {
        scan(0, 0, 0, 1);
        scan(0, 0, 1, 0);
    } else {
        scan(0, 0, 0, 0);
    }
    for (int k = 1; static_cast<int>(scans.size()) < count; ++k) scan(k, k, 0, 0);
    return scans;
}

Bytes prefix(const Bytes& data, std::size_t size) { return Bytes(data.begin(), data.begin() + static_cast<long>(size)); }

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
    const Coding grey{.space = JCS_GRAYSCALE, .components = 1};
    const Coding progressive{.progressive = true};
    const Bytes noisy = encode(64, 48, plain, noise);
    const Bytes noisyProgressive = encode(64, 48, progressive, noise);

    write("good-1x1.jpg", encode(1, 1, plain, gradient));
    write("good-420-odd-size.jpg", encode(17, 9, plain, gradient));
    write("good-444.jpg", encode(16, 16, Coding{.fullChroma = true}, gradient));
    write("good-grey.jpg", encode(13, 7, grey, gradient));
    write("good-progressive.jpg", encode(40, 30, progressive, noise));
    write("good-progressive-grey.jpg", encode(9, 31, Coding{.space = JCS_GRAYSCALE, .components = 1, .progressive = true}, noise));
    write("good-arithmetic.jpg", encode(24, 24, Coding{.arithmetic = true}, noise));
    write("good-restarts.jpg", encode(32, 40, Coding{.optimize = true, .restartRows = 1}, noise));
    // The decoder's limit on scans, just reached and just passed by clean
    // progressive pictures.
    auto scanned = [](int count) { return Coding{.space = JCS_GRAYSCALE, .components = 1, .scans = scansOfOne(count)}; };
    write("good-64-scans.jpg", encode(24, 16, scanned(64), noise));
    write("bad-65-scans.jpg", encode(24, 16, scanned(65), noise));
    write("good-widest.jpg", encode(MaxSide, 1, plain, flat));
    write("good-tallest.jpg", encode(1, MaxSide, grey, flat));

    write("bad-empty.jpg", {});
    write("bad-start-marker-only.jpg", {0xff, 0xd8});
    write("bad-not-a-picture.jpg", {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d, 'I', 'H', 'D', 'R'});
    write("bad-too-wide.jpg", encode(MaxSide + 1, 1, plain, flat));
    write("bad-too-tall.jpg", withSize(encode(8, 8, plain, flat), 8, MaxSide + 1));
    write("bad-zero-height.jpg", withSize(encode(8, 8, plain, flat), 8, 0));
    write("bad-cmyk.jpg", encode(8, 8, Coding{.space = JCS_CMYK, .components = 4}, gradient));
    write("bad-tables-only.jpg", [&] {
        Bytes cut = prefix(noisy, findMarker(noisy, 0xda));
        cut.insert(cut.end(), {0xff, 0xd9});
        return cut;
    }());
    write("bad-truncated.jpg", prefix(noisy, noisy.size() / 2));
    write("bad-truncated-progressive.jpg", prefix(noisyProgressive, noisyProgressive.size() / 2));
    write("bad-corrupt-entropy.jpg", [&] {
        Bytes broken = noisy;
        const std::size_t sos = findMarker(broken, 0xda);
        for (std::size_t i = sos + 20; i < broken.size() - 4; i += 7) broken[i] = 0xff ^ broken[i];
        return broken;
    }());
    // A full-size frame with the data of a small picture: all but the first
    // rows are missing.
    write("bad-largest-with-little-data.jpg", withSize(noisy, MaxSide, MaxSide));
    write("bad-largest-progressive-with-little-data.jpg",
          withSize(noisyProgressive, MaxSide, MaxSide));
    return 0;
}
