#include "icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>

#include "raster.h"

namespace portraits {

namespace {

struct Colour {
    double r, g, b;
};

Colour Rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

struct Layer {
    Shape shape;
    std::function<Colour(double, double)> colour;
    double opacity = 1;
    double soft = 0;  // in icon units
};

Layer Solid(Shape shape, Colour c, double opacity = 1, double soft = 0) {
    return {std::move(shape), [c](double, double) { return c; }, opacity, soft};
}

// The sun in a 32-unit square, back to front.
std::vector<Layer> SunLayers() {
    const double cx = 16, cy = 16;
    const Colour outline = Rgb(190, 84, 18);
    const Colour face = Rgb(96, 42, 12);
    std::vector<Layer> layers;

    Shape longRays, shortRays;
    bool first[2] = {true, true};
    for (int k = 0; k < 12; ++k) {
        const double a = k * Pi / 6 - Pi / 2;
        const bool isLong = k % 2 == 0;
        const double tip = isLong ? 14.6 : 12.9;
        const double half = isLong ? 2.3 : 1.9;
        const double ux = Cosine(a), uy = Sine(a);
        Shape ray = Grow(Polygon({{cx + ux * 8 - uy * half, cy + uy * 8 + ux * half},
                                  {cx + ux * tip, cy + uy * tip},
                                  {cx + ux * 8 + uy * half, cy + uy * 8 - ux * half}}),
                         0.45);
        Shape& all = isLong ? longRays : shortRays;
        bool& fresh = first[isLong ? 0 : 1];
        all = fresh ? ray : Unite(all, ray);
        fresh = false;
    }
    layers.push_back(Solid(Grow(longRays, 0.8), outline));
    layers.push_back(Solid(Grow(shortRays, 0.8), outline));
    layers.push_back(Solid(longRays, Rgb(246, 146, 30)));
    layers.push_back(Solid(shortRays, Rgb(252, 192, 44)));

    layers.push_back(Solid(Ellipse(cx, cy, 10.4, 10.4), outline));
    layers.push_back({Ellipse(cx, cy, 9.5, 9.5),
                      [](double x, double y) {
                          const double d = std::sqrt((x - 13.2) * (x - 13.2) + (y - 12.4) * (y - 12.4)) / 12.5;
                          const double t = Smoothstep(0.0, 1.0, d);
                          return Colour{1.0, Mix(0.94, 0.72, t), Mix(0.5, 0.13, t)};
                      },
                      1, 0});
    for (double side : {-1.0, 1.0}) {
        layers.push_back(Solid(Ellipse(cx + side * 5.3, cy + 2.6, 1.8, 1.4), Rgb(244, 124, 66), 0.5, 1.0));
        layers.push_back(Solid(Ellipse(cx + side * 3.5, cy - 1.8, 1.3, 1.9), face));
        layers.push_back(Solid(Ellipse(cx + side * 3.5 - 0.45, cy - 2.6, 0.5, 0.5), Rgb(255, 250, 235), 0.9));
    }
    // the smile: an arc below the eyes with round ends
    const double r = 5.0, thick = 0.85, mouthY = cy + 0.2;
    const double a0 = 0.2 * Pi, a1 = 0.8 * Pi;
    Shape smile;
    smile.x0 = cx - r - 2;
    smile.x1 = cx + r + 2;
    smile.y0 = mouthY - 1;
    smile.y1 = mouthY + r + 2;
    smile.dist = [=](double x, double y) {
        const double dx = x - cx, dy = y - mouthY;
        const double a = Arctan2(dy, dx);
        if (a >= a0 && a <= a1) return std::fabs(std::sqrt(dx * dx + dy * dy) - r) - thick;
        double best = 1e9;
        for (double end : {a0, a1}) {
            const double ex = cx + r * Cosine(end), ey = mouthY + r * Sine(end);
            best = std::min(best, std::sqrt((x - ex) * (x - ex) + (y - ey) * (y - ey)));
        }
        return best - thick;
    };
    layers.push_back(Solid(smile, face));
    return layers;
}

void PutLittle(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xffu));
}

using Key = std::uint32_t;  // 0xRRGGBB

Key KeyOf(const unsigned char* p) {
    return (static_cast<Key>(p[0]) << 16) | (static_cast<Key>(p[1]) << 8) | static_cast<Key>(p[2]);
}
int Channel(Key k, int c) { return static_cast<int>((k >> (16 - 8 * c)) & 0xffu); }

// Median cut over the colours in use, into at most `limit` colours.
std::vector<Key> ReducePalette(const std::map<Key, int>& counts, std::size_t limit) {
    std::vector<std::vector<std::pair<Key, int>>> boxes(1,
                                                        std::vector<std::pair<Key, int>>(counts.begin(), counts.end()));
    const auto widest = [](const std::vector<std::pair<Key, int>>& b, int& which) {
        int best = -1;
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (const auto& e : b) {
                lo = std::min(lo, Channel(e.first, c));
                hi = std::max(hi, Channel(e.first, c));
            }
            if (hi - lo > best) {
                best = hi - lo;
                which = c;
            }
        }
        return best;
    };
    while (boxes.size() < limit) {
        std::size_t pick = boxes.size();
        long pickScore = 0;
        int pickChannel = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].size() < 2) continue;
            int c = 0;
            long weight = 0;
            for (const auto& e : boxes[i]) weight += e.second;
            const long score = widest(boxes[i], c) * weight;
            if (score > pickScore) {
                pickScore = score;
                pick = i;
                pickChannel = c;
            }
        }
        if (pick == boxes.size()) break;
        auto& b = boxes[pick];
        std::sort(b.begin(), b.end(), [pickChannel](const auto& p, const auto& q) {
            const int a = Channel(p.first, pickChannel), c = Channel(q.first, pickChannel);
            return a != c ? a < c : p.first < q.first;
        });
        long total = 0;
        for (const auto& e : b) total += e.second;
        long run = 0;
        std::size_t cut = 1;
        for (std::size_t i = 0; i + 1 < b.size(); ++i) {
            run += b[i].second;
            cut = i + 1;
            if (2 * run >= total) break;
        }
        std::vector<std::pair<Key, int>> upper(b.begin() + static_cast<long>(cut), b.end());
        b.resize(cut);
        boxes.push_back(std::move(upper));
    }
    std::vector<Key> palette;
    for (const auto& b : boxes) {
        long sum[3] = {0, 0, 0};
        long weight = 0;
        for (const auto& e : b) {
            for (int c = 0; c < 3; ++c) sum[c] += static_cast<long>(Channel(e.first, c)) * e.second;
            weight += e.second;
        }
        Key k = 0;
        for (int c = 0; c < 3; ++c) k = (k << 8) | static_cast<Key>((sum[c] + weight / 2) / weight);
        palette.push_back(k);
    }
    return palette;
}

}  // namespace

std::vector<unsigned char> DrawSun(int size) {
    const std::vector<Layer> layers = SunLayers();
    const int ss = size <= 64 ? 8 : 4;
    const double unit = 32.0 / size;  // icon units per pixel
    const double sample = unit / ss;  // icon units per sample
    std::vector<unsigned char> out(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double acc[4] = {0, 0, 0, 0};  // premultiplied
            for (int j = 0; j < ss; ++j) {
                for (int i = 0; i < ss; ++i) {
                    const double px = (x + (i + 0.5) / ss) * unit;
                    const double py = (y + (j + 0.5) / ss) * unit;
                    double c[4] = {0, 0, 0, 0};
                    for (const Layer& l : layers) {
                        if (px < l.shape.x0 - l.soft || px > l.shape.x1 + l.soft || py < l.shape.y0 - l.soft ||
                            py > l.shape.y1 + l.soft)
                            continue;
                        const double d = l.shape.dist(px, py);
                        double a =
                            l.soft > sample ? Smoothstep(0.5 * l.soft, -0.5 * l.soft, d) : Clamp01(0.5 - d / sample);
                        a *= l.opacity;
                        if (a <= 0) continue;
                        const Colour k = l.colour(px, py);
                        c[0] = k.r * a + c[0] * (1 - a);
                        c[1] = k.g * a + c[1] * (1 - a);
                        c[2] = k.b * a + c[2] * (1 - a);
                        c[3] = a + c[3] * (1 - a);
                    }
                    for (int k = 0; k < 4; ++k) acc[k] += c[k];
                }
            }
            const double n = ss * ss;
            const double alpha = acc[3] / n;
            unsigned char* p = out.data() + (static_cast<std::size_t>(y) * size + x) * 4;
            for (int k = 0; k < 3; ++k) {
                const double v = alpha > 0 ? acc[k] / acc[3] : 0;
                p[k] = static_cast<unsigned char>(std::floor(Clamp01(v) * 255 + 0.5));
            }
            p[3] = static_cast<unsigned char>(std::floor(Clamp01(alpha) * 255 + 0.5));
        }
    }
    return out;
}

std::vector<unsigned char> EncodeIco(const std::vector<unsigned char>& rgba) {
    constexpr int IconSize = 32;
    if (rgba.size() != static_cast<std::size_t>(IconSize) * IconSize * 4)
        throw std::invalid_argument("the icon is 32x32");
    const auto opaque = [&](int i) { return rgba[static_cast<std::size_t>(i) * 4 + 3] >= 128; };

    // index 0 stays black: the colour under the mask
    std::map<Key, int> counts;
    for (int i = 0; i < IconSize * IconSize; ++i) {
        if (opaque(i)) ++counts[KeyOf(&rgba[static_cast<std::size_t>(i) * 4])];
    }
    std::vector<Key> palette{0};
    for (Key k : ReducePalette(counts, 255)) palette.push_back(k);
    palette.resize(256, 0);

    std::vector<unsigned char> index(IconSize * IconSize, 0);
    for (int i = 0; i < IconSize * IconSize; ++i) {
        if (!opaque(i)) continue;
        const Key k = KeyOf(&rgba[static_cast<std::size_t>(i) * 4]);
        int best = 1;
        long bestDist = -1;
        for (std::size_t p = 1; p < palette.size(); ++p) {
            long d = 0;
            for (int c = 0; c < 3; ++c) {
                const long e = Channel(k, c) - Channel(palette[p], c);
                d += e * e;
            }
            if (bestDist < 0 || d < bestDist) {
                bestDist = d;
                best = static_cast<int>(p);
            }
        }
        index[static_cast<std::size_t>(i)] = static_cast<unsigned char>(best);
    }

    const std::uint32_t xorBytes = IconSize * IconSize;
    const std::uint32_t andBytes = IconSize * 4;  // 32 bits a row, already a multiple of 4 bytes
    const std::uint32_t imageBytes = 40 + 256 * 4 + xorBytes + andBytes;
    std::vector<unsigned char> out;
    PutLittle(out, 0, 2);  // reserved
    PutLittle(out, 1, 2);  // an icon
    PutLittle(out, 1, 2);  // one image
    out.push_back(IconSize);
    out.push_back(IconSize);
    out.push_back(0);  // 256 colours
    out.push_back(0);
    PutLittle(out, 1, 2);  // planes
    PutLittle(out, 8, 2);  // bits per pixel
    PutLittle(out, imageBytes, 4);
    PutLittle(out, 6 + 16, 4);

    PutLittle(out, 40, 4);
    PutLittle(out, IconSize, 4);
    PutLittle(out, IconSize * 2, 4);  // the colour bitmap and the mask
    PutLittle(out, 1, 2);
    PutLittle(out, 8, 2);
    PutLittle(out, 0, 4);  // uncompressed
    PutLittle(out, xorBytes + andBytes, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, 256, 4);
    PutLittle(out, 0, 4);
    for (Key k : palette) {
        out.push_back(static_cast<unsigned char>(Channel(k, 2)));
        out.push_back(static_cast<unsigned char>(Channel(k, 1)));
        out.push_back(static_cast<unsigned char>(Channel(k, 0)));
        out.push_back(0);
    }
    for (int y = IconSize - 1; y >= 0; --y) {
        for (int x = 0; x < IconSize; ++x) out.push_back(index[static_cast<std::size_t>(y * IconSize + x)]);
    }
    for (int y = IconSize - 1; y >= 0; --y) {
        std::uint32_t bits = 0;
        for (int x = 0; x < IconSize; ++x) {
            if (!opaque(y * IconSize + x)) bits |= 1u << (31 - x);
        }
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>((bits >> shift) & 0xffu));
    }
    return out;
}

}  // namespace portraits
