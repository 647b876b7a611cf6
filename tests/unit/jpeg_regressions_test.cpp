// Replays the decoder's fuzzing corpus: every hand-made seed and every input
// the fuzzer once found troublesome goes through TJPEGImage::Decode, which
// must answer cleanly. Seeds named "good-" must decode, "bad-" must be refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "classlib/jpeg.h"
#include "tests/jpeg_contract.h"

namespace {

namespace fs = std::filesystem;

const fs::path corpus = fs::path(__FILE__).parent_path().parent_path() / "fuzz";

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.')
                files.push_back(entry.path());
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
    const char* broken = FirstBrokenClause(image);
    decoded = image.Decoded();
    if (broken)
        return testing::AssertionFailure()
               << broken << ": " << (decoded ? "decoded" : "refused") << " as " << image.Width() << "x"
               << image.Height() << " with " << image.Pixels().size() << " bytes, error \"" << image.Error() << "\"";
    return testing::AssertionSuccess();
}

// What libjpeg itself makes of a file, with none of the decoder's rules but
// that it stops at the first warning: whether it read the file whole, and the
// scans it read.
struct PlainRead {
    bool complete = false;
    int scans = 0;
    long warnings = 0;
};

struct PlainErrors {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

void Escape(j_common_ptr info) { std::longjmp(reinterpret_cast<PlainErrors*>(info->err)->escape, 1); }

PlainRead ReadPlainly(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& row) {
    jpeg_decompress_struct info;
    PlainErrors err;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = Escape;
    err.base.emit_message = [](j_common_ptr common, int level) {
        if (level >= 0) return;
        ++common->err->num_warnings;
        Escape(common);
    };
    PlainRead read;
    if (setjmp(err.escape)) {
        read.scans = info.input_scan_number;
        read.warnings = err.base.num_warnings;
        jpeg_destroy_decompress(&info);
        return read;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    row.resize(static_cast<std::size_t>(info.output_width) * static_cast<std::size_t>(info.output_components));
    while (info.output_scanline < info.output_height) {
        JSAMPROW r = row.data();
        jpeg_read_scanlines(&info, &r, 1);
    }
    jpeg_finish_decompress(&info);
    read = {true, info.input_scan_number, err.base.num_warnings};
    jpeg_destroy_decompress(&info);
    return read;
}

}  // namespace

// The limit of 64 scans, reached by clean progressive pictures that nothing
// else refuses; the fuzzer's picture of many scans is broken and goes at
// its first warning, long before.
TEST(JpegCorpus, OnlyTheScanLimitRefusesACleanPictureOfManyScans) {
    const struct {
        fs::path file;
        int scans;          // that libjpeg reads, all of them
        const char* error;  // ours; empty when the picture is shown
    } cases[] = {
        {corpus / "seeds" / "good-64-scans.jpg", 64, ""},
        {corpus / "seeds" / "bad-65-scans.jpg", 65, "too many scans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        const std::vector<std::uint8_t> data = Read(c.file);
        ASSERT_FALSE(data.empty());
        std::vector<std::uint8_t> row;
        const PlainRead plain = ReadPlainly(data, row);
        EXPECT_TRUE(plain.complete);
        EXPECT_EQ(plain.scans, c.scans);
        EXPECT_EQ(plain.warnings, 0);
        TJPEGImage image(data);
        EXPECT_EQ(image.Decode(), *c.error == '\0');
        EXPECT_EQ(image.Error(), c.error);
    }

    const std::vector<std::uint8_t> found = Read(corpus / "regressions" / "many-scans.jpg");
    std::vector<std::uint8_t> row;
    EXPECT_GT(ReadPlainly(found, row).warnings, 0);
    TJPEGImage image(found);
    EXPECT_FALSE(image.Decode());
    EXPECT_NE(image.Error(), "too many scans");
}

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
