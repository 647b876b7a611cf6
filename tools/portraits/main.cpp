// Draws the catalogue's pictures and its application icon:
//   portraits OUTPUT_DIR
// writes OUTPUT_DIR/photos/<key>.jpg, OUTPUT_DIR/icon/wenderal.ico and
// OUTPUT_DIR/icon/wenderal-<size>.png. The same bytes come out on every run.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "icon.h"
#include "jpeg.h"
#include "png.h"
#include "scenes.h"

namespace fs = std::filesystem;
using namespace portraits;

namespace {

// Replaces any file already at the path. The folder must exist, since opening a stream does not
// create one; main makes both folders first. A failure ends the whole run with status 1.
void Save(const fs::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "portraits: cannot write %s\n", path.string().c_str());
        std::exit(1);
    }
}

// The chosen encoding together with the settings that produced it, which main reports.
struct Print {
    std::vector<unsigned char> jpeg;
    int quality = 0;
    double grain = 0;
};

// The grain is set so that a quality of 85 lands near the wanted size, then the
// quality closest to it is taken.
Print PrintToSize(const Plate& plate, int target) {
    constexpr int ReferenceQuality = 92;
    // The search assumes that more grain makes a larger file. A target outside what these two ends
    // can reach takes the nearer end.
    double lo = 0.1, hi = 4.0;
    const auto sizeAt = [&](double grain, int quality) {
        return static_cast<long>(EncodeJpeg(Develop(plate, grain), plate.width, plate.height, quality).size());
    };
    double grain = 1.0;
    if (sizeAt(lo, ReferenceQuality) >= target) {
        grain = lo;
    } else if (sizeAt(hi, ReferenceQuality) <= target) {
        grain = hi;
    } else {
        // Bisects on a ratio scale, since the geometric mean splits the range into equal factors:
        // the first trial is sqrt(0.1 * 4.0), about 0.63. Sixteen halvings shrink the fortyfold
        // range to a ratio within about 0.006 percent of 1.
        for (int i = 0; i < 16; ++i) {
            grain = std::sqrt(lo * hi);
            (sizeAt(grain, ReferenceQuality) < target ? lo : hi) = grain;
        }
        grain = std::sqrt(lo * hi);
    }
    // The grain is now fixed, so the plate is developed once and only the encoding is repeated for
    // each quality.
    const std::vector<unsigned char> rgb = Develop(plate, grain);
    Print best;
    long bestError = -1;
    // Tries all 81 qualities instead of bisecting, so it does not rely on size rising steadily
    // with quality. The strict comparison keeps the lower quality on a tie, and the -1 start makes
    // the first trial win.
    for (int q = 20; q <= 100; ++q) {
        std::vector<unsigned char> jpeg = EncodeJpeg(rgb, plate.width, plate.height, q);
        const long error = std::labs(static_cast<long>(jpeg.size()) - target);
        if (bestError < 0 || error < bestError) {
            bestError = error;
            best.jpeg = std::move(jpeg);
            best.quality = q;
        }
    }
    best.grain = grain;
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: portraits OUTPUT_DIR\n");
        return 2;
    }
    const fs::path root = argv[1];
    fs::create_directories(root / "photos");
    fs::create_directories(root / "icon");

    for (const Picture& picture : Pictures()) {
        const Plate plate = DrawPicture(picture);
        const Print print = PrintToSize(plate, picture.targetBytes);
        Save(root / "photos" / (picture.key + ".jpg"), print.jpeg);
        std::printf("photos/%s.jpg  %dx%d  %zu bytes (target %d)  quality %d  grain %.2f\n", picture.key.c_str(),
                    picture.width, picture.height, print.jpeg.size(), picture.targetBytes, print.quality, print.grain);
    }

    // EncodeIco takes a 32x32 image, so the sun is drawn at exactly that size.
    Save(root / "icon" / "wenderal.ico", EncodeIco(DrawSun(32)));
    std::printf("icon/wenderal.ico\n");
    for (int size : {32, 48, 64, 128, 256}) {
        const std::string name = "wenderal-" + std::to_string(size) + ".png";
        Save(root / "icon" / name, EncodePng(DrawSun(size), size, size));
        std::printf("icon/%s\n", name.c_str());
    }
    return 0;
}
