/*
 * Writes RGBA pictures as PNG files with its own compressor and checksums. EncodePng filters each
 * row to make its bytes small and repetitive, ZlibCompress turns the filtered rows into a zlib
 * stream, and Chunk frames each part with its length and CRC. Inside the compressor, Symbol and
 * Match choose the codes and BitWriter packs them into bytes. The bit writer appends to the same
 * vector as the byte-level code, so it must be flushed before whole bytes follow.
 */
#include "png.h"

#include <array>
#include <cstdlib>

namespace portraits {

namespace {

class BitWriter {
public:
    explicit BitWriter(std::vector<unsigned char>& out) : out_(out) {}

    // Packs bits from the low end of each byte, as deflate requires. Fewer than 8 bits stay
    // pending between calls, so the 32-bit accumulator has ample room for the largest field here,
    // 13 bits. The value must have no bits above `count`, or they would spill into the next field.
    void Bits(std::uint32_t value, int count) {
        acc_ |= value << fill_;
        fill_ += count;
        while (fill_ >= 8) {
            out_.push_back(static_cast<unsigned char>(acc_ & 0xffu));
            acc_ >>= 8;
            fill_ -= 8;
        }
    }
    // Huffman codes go most significant bit first.
    void Code(std::uint32_t value, int count) {
        std::uint32_t reversed = 0;
        // Mirrors the code so that Bits, which sends the low bit first, emits its top bit first:
        // the 3-bit code 110 is passed on as 011.
        for (int i = 0; i < count; ++i) reversed |= ((value >> i) & 1u) << (count - 1 - i);
        Bits(reversed, count);
    }
    // Pads the last partial byte with zero bits; without pending bits it adds nothing.
    void Flush() {
        if (fill_ > 0) out_.push_back(static_cast<unsigned char>(acc_ & 0xffu));
        acc_ = 0;
        fill_ = 0;
    }

private:
    std::vector<unsigned char>& out_;
    std::uint32_t acc_ = 0;
    int fill_ = 0;
};

// The fixed literal/length code of deflate.
void Symbol(BitWriter& w, int s) {
    // The four ranges have code lengths of 8, 9, 7 and 8 bits. The byte 65 becomes 0x30 + 65 =
    // 0x71 in 8 bits, and the end marker 256 becomes seven zero bits.
    const auto u = static_cast<std::uint32_t>(s);
    if (s < 144) {
        w.Code(0x30u + u, 8);
    } else if (s < 256) {
        w.Code(0x190u + (u - 144), 9);
    } else if (s < 280) {
        w.Code(u - 256, 7);
    } else {
        w.Code(0xc0u + (u - 280), 8);
    }
}

// Each entry is the smallest length its code stands for; the extra bits at the same index add the
// offset. Length 258 has an entry of its own with no extra bits. The distance tables below work
// alike.
constexpr std::array<int, 29> LengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                         31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> LengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                          2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> DistBase{1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                       33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                       1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> DistExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs a length of 3 to 258 and a distance of at least 1, or the downward searches would run off
// the tables. Length 20 at distance 100 gives li = 12, so symbol 269 with 2 extra bits holding 20
// - 19 = 1, then di = 13 with 5 extra bits holding 100 - 97 = 3.
void Match(BitWriter& w, int length, int distance) {
    int li = 28;
    while (LengthBase[static_cast<std::size_t>(li)] > length) --li;
    Symbol(w, 257 + li);
    w.Bits(static_cast<std::uint32_t>(length - LengthBase[static_cast<std::size_t>(li)]),
           LengthExtra[static_cast<std::size_t>(li)]);
    int di = 29;
    while (DistBase[static_cast<std::size_t>(di)] > distance) --di;
    w.Code(static_cast<std::uint32_t>(di), 5);
    w.Bits(static_cast<std::uint32_t>(distance - DistBase[static_cast<std::size_t>(di)]),
           DistExtra[static_cast<std::size_t>(di)]);
}

void PutBig32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>((v >> shift) & 0xffu));
}

void Chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    // The length counts the data alone, while the CRC covers the type and the data; `start` marks
    // where the type begins.
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(type[i]));
    out.insert(out.end(), data.begin(), data.end());
    PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

int Paeth(int a, int b, int c) {
    // Picks the neighbour closest to a + b - c. The order of the tests settles ties as a, b, c,
    // which PNG readers repeat, so it must not change. With a = 10, b = 20 and c = 15 the estimate
    // is 15 and c is returned.
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace

std::uint32_t Crc32(const unsigned char* data, std::size_t size, std::uint32_t crc) {
    // The inversion on entry undoes the one on exit, so passing an earlier result as `crc`
    // continues that checksum over more data. The inner mask is all ones when the low bit is set
    // and zero otherwise, which applies the polynomial without a branch.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::vector<unsigned char> ZlibCompress(const std::vector<unsigned char>& data) {
    // The two bytes announce deflate with a 32 KB window; read as one big-endian number they are a
    // multiple of 31, as zlib demands.
    std::vector<unsigned char> out{0x78, 0x01};
    BitWriter w(out);
    w.Bits(1, 1);  // the final block
    w.Bits(1, 2);  // fixed Huffman codes
    constexpr int Window = 32768, HashSize = 1 << 15, Chain = 64;
    // `head` holds the newest position for each hash, and `prev` links each position to the one
    // before it with the same hash. `prev` is a ring of Window entries, so links older than the
    // window get overwritten.
    std::vector<int> head(HashSize, -1), prev(Window, -1);
    const int n = static_cast<int>(data.size());
    const auto hashAt = [&](int i) {
        const auto at = [&](int k) { return static_cast<std::uint32_t>(data[static_cast<std::size_t>(k)]); };
        return static_cast<int>(((at(i) << 10) ^ (at(i + 1) << 5) ^ at(i + 2)) & (HashSize - 1));
    };
    const auto insert = [&](int i) {
        // The hash reads three bytes, so the last two positions are not indexed.
        if (i + 2 >= n) return;
        const int h = hashAt(i);
        prev[static_cast<std::size_t>(i % Window)] = head[static_cast<std::size_t>(h)];
        head[static_cast<std::size_t>(h)] = i;
    };
    int i = 0;
    while (i < n) {
        int bestLength = 0, bestDistance = 0;
        if (i + 2 < n) {
            int candidate = head[static_cast<std::size_t>(hashAt(i))];
            // Walks from the newest candidate to older ones, at most 64 of them, and stops before
            // a distance whose ring slot could have been reused.
            for (int tries = 0; candidate >= 0 && i - candidate <= Window - 1 && tries < Chain; ++tries) {
                int length = 0;
                // Bytes are compared in full because different triples can share a hash. A match
                // may run past i into bytes it produces itself: eight equal bytes become one
                // literal and a match of length 7 at distance 1.
                while (length < 258 && i + length < n &&
                       data[static_cast<std::size_t>(candidate + length)] ==
                           data[static_cast<std::size_t>(i + length)]) {
                    ++length;
                }
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = i - candidate;
                }
                const int next = prev[static_cast<std::size_t>(candidate % Window)];
                if (next >= candidate) break;
                candidate = next;
            }
        }
        if (bestLength >= 3) {
            Match(w, bestLength, bestDistance);
            // Every position inside the match is indexed too, so later data can refer to its
            // middle.
            for (int k = 0; k < bestLength; ++k) insert(i + k);
            i += bestLength;
        } else {
            Symbol(w, data[static_cast<std::size_t>(i)]);
            insert(i);
            ++i;
        }
    }
    Symbol(w, 256);
    w.Flush();
    // Adler-32 of the uncompressed data, stored big-endian after the flushed bit stream.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : data) {
        a = (a + c) % 65521u;
        b = (b + a) % 65521u;
    }
    PutBig32(out, (b << 16) | a);
    return out;
}

std::vector<unsigned char> EncodePng(const std::vector<unsigned char>& rgba, int width, int height) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> raw;
    raw.reserve((stride + 1) * static_cast<std::size_t>(height));
    std::vector<unsigned char> best, trial;
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba.data() + static_cast<std::size_t>(y) * stride;
        const unsigned char* up = y > 0 ? row - stride : nullptr;
        long bestCost = -1;
        // each row takes the filter whose output is smallest in absolute value
        for (int filter = 0; filter < 5; ++filter) {
            trial.assign(1, static_cast<unsigned char>(filter));
            long cost = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                // Neighbours are the original bytes, four back for the same channel of the
                // previous pixel. Those beyond the left or top edge count as zero.
                const int a = i >= 4 ? row[i - 4] : 0;
                const int b = up ? up[i] : 0;
                const int c = (up && i >= 4) ? up[i - 4] : 0;
                int predicted = 0;
                switch (filter) {
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    predicted = (a + b) / 2;
                    break;
                case 4:
                    predicted = Paeth(a, b, c);
                    break;
                default:
                    break;
                }
                const auto value = static_cast<unsigned char>((row[i] - predicted) & 0xff);
                trial.push_back(value);
                // Residuals wrap modulo 256 and are costed as signed values: 5 predicted as 8 is
                // stored as 253 and costs 3. On a tie the lower filter number stays.
                cost += value < 128 ? value : 256 - value;
            }
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                best = trial;
            }
        }
        raw.insert(raw.end(), best.begin(), best.end());
    }
    std::vector<unsigned char> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    PutBig32(header, static_cast<std::uint32_t>(width));
    PutBig32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive filters, no interlace
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", ZlibCompress(raw));
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace portraits
