#include "classlib/jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through error_exit, which by default prints
// and calls exit(); ours jumps back to the decoder instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->escape, 1);
}

// A warning (corrupt or truncated data) fails the picture at once: going on
// would only decode more of a picture that is not shown.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) OnError(info);
}

// Each scan of a progressive picture is a pass over the whole frame, so a
// small file of many scans would keep the decoder busy for minutes. Real
// pictures have about ten.
constexpr int MaxScans = 64;

void OnProgress(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxScans) {
        auto* err = reinterpret_cast<ErrorManager*>(info->err);
        std::snprintf(err->message, sizeof err->message, "too many scans");
        std::longjmp(err->escape, 1);
    }
}

// Returns an empty string on success. Kept free of C++ objects with
// destructors between setjmp and longjmp.
const char* decodeInto(const std::uint8_t* data, std::size_t size, int maxSide, std::vector<std::uint8_t>& pixels,
                       int& width, int& height, ErrorManager& err) {
    jpeg_decompress_struct info;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = OnProgress;
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = OnError;
    err.base.emit_message = OnMessage;
    err.message[0] = '\0';
    if (setjmp(err.escape)) {
        jpeg_destroy_decompress(&info);
        return err.message;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (static_cast<int>(info.image_width) > maxSide || static_cast<int>(info.image_height) > maxSide) {
        jpeg_destroy_decompress(&info);
        return "picture too large";
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return "unsupported colour format";
    }
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + static_cast<std::size_t>(info.output_scanline) * width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return "";
}

}  // namespace

void TJPEGImage::LoadFromBytes(std::span<const std::uint8_t> data) { *this = TJPEGImage(data); }

void TJPEGImage::Release() {
    if (!decoded_) return;
    std::vector<std::uint8_t>().swap(pixels_);
    decoded_ = false;
    attempted_ = false;
}

bool TJPEGImage::Decode() {
    if (attempted_) return decoded_;
    attempted_ = true;
    if (data_.empty()) {
        error_ = "no picture data";
        return false;
    }
    ErrorManager err;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    const char* failure = decodeInto(data_.data(), data_.size(), MaxSide, pixels, width, height, err);
    if (*failure) {
        error_ = failure;
        return false;
    }
    pixels_ = std::move(pixels);
    width_ = width;
    height_ = height;
    decoded_ = true;
    return true;
}
