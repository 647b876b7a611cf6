// Replays the decoder's fuzzing corpus: every hand-made seed and every input
// the fuzzer once found troublesome goes through TJPEGImage::Decode, which
// must answer cleanly. Seeds named "good-" must decode, "bad-" must be refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "classlib/jpeg.h"

namespace {

namespace fs = std::filesystem;

const fs::path corpus = fs::path(__FILE__).parent_path().parent_path() / "fuzz";

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.') files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool StartsWith(const fs::path& file, const char* prefix) { return file.filename().string().starts_with(prefix); }

// Decodes the file and checks that the answer is whole: a picture whose
// pixels match its size, or a refusal with a reason and no pixels.
testing::AssertionResult DecodesCleanly(const fs::path& file, bool& decoded) {
    const std::vector<std::uint8_t> data = Read(file);
    TJPEGImage image(data);
    decoded = image.Decode();
    if (decoded != image.Decoded()) return testing::AssertionFailure() << "Decoded() disagrees";
    if (image.Decode() != decoded) return testing::AssertionFailure() << "a second Decode() answers differently";
    if (decoded) {
        const auto expected = static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()) * 3;
        if (image.Width() < 1 || image.Height() < 1 || image.Width() > TJPEGImage::MaxSide ||
            image.Height() > TJPEGImage::MaxSide || image.Pixels().size() != expected || !image.Error().empty())
            return testing::AssertionFailure() << "decoded as " << image.Width() << "x" << image.Height() << " with "
                                               << image.Pixels().size() << " bytes";
    } else if (image.Error().empty() || !image.Pixels().empty()) {
        return testing::AssertionFailure() << "refused without a reason, or with pixels left";
    }
    return testing::AssertionSuccess();
}

}  // namespace

TEST(JpegCorpus, SeedsDecodeAsTheirNamesSay) {
    const std::vector<fs::path> seeds = FilesIn(corpus / "seeds");
    ASSERT_FALSE(seeds.empty()) << "no seeds in " << corpus / "seeds";
    for (const fs::path& seed : seeds) {
        bool decoded = false;
        EXPECT_TRUE(DecodesCleanly(seed, decoded)) << seed.filename();
        if (StartsWith(seed, "good-")) {
            EXPECT_TRUE(decoded) << seed.filename() << " was refused";
        } else if (StartsWith(seed, "bad-")) {
            EXPECT_FALSE(decoded) << seed.filename() << " was accepted";
        }
    }
}

TEST(JpegCorpus, FoundInputsAreAnsweredCleanly) {
    for (const fs::path& input : FilesIn(corpus / "regressions")) {
        bool decoded = false;
        EXPECT_TRUE(DecodesCleanly(input, decoded)) << input.filename();
    }
}
