// PNG files of 8-bit RGBA rows, compressed by a small deflate of our own.
#pragma once

#include <cstdint>
#include <vector>

namespace portraits {

std::uint32_t Crc32(const unsigned char* data, std::size_t size, std::uint32_t crc = 0);
// A zlib stream: one deflate block with the fixed Huffman codes and LZ77 matches.
std::vector<unsigned char> ZlibCompress(const std::vector<unsigned char>& data);
std::vector<unsigned char> EncodePng(const std::vector<unsigned char>& rgba, int width, int height);

}  // namespace portraits
