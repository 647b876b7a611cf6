// A JPEG picture: holds the compressed byte stream and decodes it once, on
// first use, into 24-bit RGB pixels at full size, which it then keeps.
// Bad data never ends the program: decoding fails with a readable reason.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TJPEGImage {
public:
    TJPEGImage() = default;
    explicit TJPEGImage(std::span<const std::uint8_t> data) : data_(data) {}

    void LoadFromBytes(std::span<const std::uint8_t> data);
    bool Empty() const { return data_.empty(); }

    // Decodes if not done yet; false when the data cannot be decoded, with
    // the reason in Error(). Warnings (such as a truncated stream) count as
    // failures: a picture is shown whole or not at all.
    bool Decode();
    bool Decoded() const { return decoded_; }
    // Gives back the decoded pixels; the next Decode decodes them again.
    void Release();
    const std::string& Error() const { return error_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Rows top to bottom, 3 bytes (R, G, B) per pixel, no padding.
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

    static constexpr int MaxSide = 8192;  // larger pictures are refused

private:
    std::span<const std::uint8_t> data_;
    bool attempted_ = false;
    bool decoded_ = false;
    std::string error_;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};
