/*
 * Draws grey pictures from shapes given as signed distance functions, negative inside, each with a
 * box that bounds where it is evaluated. Primitives such as Ellipse and Polygon build shapes, and
 * Unite, Subtract, Grow and others wrap them in new distance functions. Canvas::Paint turns
 * distance into coverage, derives a surface normal when a bevel is asked for, and blends the ink's
 * shade into supersampled storage. The light functions serve such shades, the noise functions give
 * repeatable texture, and Resolve averages the samples to picture size. Paint order matters, as
 * each call works on what is already there.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace portraits {

double Sine(double x) {
    const double twoPi = 2.0 * Pi;
    // Removes whole turns, then folds the outer quarters back to [-pi/2, pi/2], where the series
    // converges quickly. For 5pi/6 the fold gives pi/6, whose sine is also 0.5.
    double r = x - std::floor(x / twoPi + 0.5) * twoPi;  // [-pi, pi]
    if (r > Pi / 2) {
        r = Pi - r;
    } else if (r < -Pi / 2) {
        r = -Pi - r;
    }
    const double r2 = r * r;
    double term = r;
    double sum = r;
    // Each term is made from the one before, up to r^15. The first omitted term is about 6e-12 at
    // pi/2.
    for (int k = 1; k <= 7; ++k) {
        term *= -r2 / ((2.0 * k) * (2.0 * k + 1.0));
        sum += term;
    }
    return sum;
}

double Cosine(double x) { return Sine(x + Pi / 2); }

double Arctan2(double y, double x) {
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    if (ax == 0 && ay == 0) return 0;
    // The ratio of the smaller to the larger side stays in [0, 1], the range the polynomial fits;
    // the steps after it restore the octant and quadrant. For y = 1, x = -1 the polynomial gives
    // about 0.7854 and the result is pi minus that, about 2.3562. The origin was returned as 0
    // earlier to avoid 0/0.
    const double a = std::min(ax, ay) / std::max(ax, ay);
    const double s = a * a;
    double r = ((((0.0208351 * s - 0.0851330) * s + 0.1801410) * s - 0.3302995) * s + 0.9998660) * a;
    if (ay > ax) r = Pi / 2 - r;
    if (x < 0) r = Pi - r;
    return y < 0 ? -r : r;
}

double Power(double base, int exponent) {
    // An exponent of zero or below gives 1.
    double r = 1;
    for (int i = 0; i < exponent; ++i) r *= base;
    return r;
}

std::uint64_t Scramble(std::uint64_t z) {
    // Unsigned arithmetic wraps, and each step can be undone, so different inputs give different
    // outputs.
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double HashUnit(std::int64_t x, std::int64_t y, std::uint64_t seed) {
    // y is scrambled before it meets x, so swapping the coordinates does not simply give the same
    // hash. Negative coordinates wrap to large unsigned values.
    const std::uint64_t h = Scramble(seed ^ Scramble(static_cast<std::uint64_t>(x) * 0x632be59bd9b4e019ULL ^
                                                     Scramble(static_cast<std::uint64_t>(y) + 0x7f4a7c159e3779b9ULL)));
    // The top 53 bits fit a double exactly, and scaling by 2^-53 gives a value from 0 up to but
    // not including 1.
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

double ValueNoise(double x, double y, std::uint64_t seed) {
    // Floor, not truncation, keeps cells continuous below zero: x = -0.3 lies in cell -1 with tx =
    // 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    double tx = x - fx;
    double ty = y - fy;
    // The cubic weight has zero slope at both ends, so neighbouring cells join without a crease.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = HashUnit(ix, iy, seed);
    const double b = HashUnit(ix + 1, iy, seed);
    const double c = HashUnit(ix, iy + 1, seed);
    const double d = HashUnit(ix + 1, iy + 1, seed);
    return Mix(Mix(a, b, tx), Mix(c, d, tx), ty);
}

double FractalNoise(double x, double y, std::uint64_t seed, int octaves) {
    double sum = 0;
    double weight = 0;
    double amplitude = 1;
    double scale = 1;
    for (int i = 0; i < octaves; ++i) {
        // Each octave has its own offset and seed, so the lattices do not line up at the origin.
        // Dividing by the total weight, 1.75 for three octaves, keeps the range independent of
        // their number; at least one octave is needed.
        sum += amplitude * ValueNoise(x * scale + 17.3 * i, y * scale - 9.1 * i, seed + static_cast<std::uint64_t>(i));
        weight += amplitude;
        amplitude *= 0.5;
        scale *= 2.0;
    }
    return sum / weight;
}

namespace {

double Length(double x, double y) { return std::sqrt(x * x + y * y); }

struct Bounds {
    double x0, y0, x1, y1;
};

// The box that holds both shapes, widened by `margin`.
Bounds Around(const Shape& a, const Shape& b, double margin = 0) {
    return {std::min(a.x0, b.x0) - margin, std::min(a.y0, b.y0) - margin, std::max(a.x1, b.x1) + margin,
            std::max(a.y1, b.y1) + margin};
}

// A shape within `box` whose distance `join` makes of the distances of `a` and `b`.
template <typename Join>
Shape Joined(Shape a, Shape b, const Bounds& box, Join join) {
    // The distance functions are moved into the new one, so the result owns its operands. The box
    // must cover all that `join` leaves inside, since Paint looks no further than the box and the
    // fade around it.
    auto dist = [da = std::move(a.dist), db = std::move(b.dist), join](double x, double y) {
        const double p = da(x, y);
        const double q = db(x, y);
        return join(p, q);
    };
    return {std::move(dist), box.x0, box.y0, box.x1, box.y1};
}

}  // namespace

Shape Ellipse(double cx, double cy, double rx, double ry, double angle, double bend) {
    const double c = Cosine(angle);
    const double s = Sine(angle);
    // The same reach on all sides holds the ellipse at any angle. The bend shifts the tip at u =
    // rx by bend * rx, and the extra 1 leaves room for the soft edge.
    const double reach = std::max(rx, ry) + std::fabs(bend) * rx + 1;
    Shape shape;
    shape.dist = [=](double x, double y) {
        const double dx = x - cx;
        const double dy = y - cy;
        const double u = dx * c + dy * s;
        double v = -dx * s + dy * c;
        v -= bend * u * u / rx;
        const double k0 = Length(u / rx, v / ry);
        const double k1 = Length(u / (rx * rx), v / (ry * ry));
        // An estimate of the distance, exact for an unbent circle: with radius 10 and u = 5, k0 =
        // 0.5 and k1 = 0.05 give -5. At the centre both terms vanish, so the depth is returned
        // directly.
        if (k1 < 1e-12) return -std::min(rx, ry);
        return k0 * (k0 - 1.0) / k1;
    };
    shape.x0 = cx - reach;
    shape.x1 = cx + reach;
    shape.y0 = cy - reach;
    shape.y1 = cy + reach;
    return shape;
}

Shape Capsule(Vec a, Vec b, double ra, double rb) {
    Shape shape;
    shape.dist = [=](double x, double y) {
        const double ex = b.x - a.x;
        const double ey = b.y - a.y;
        const double wx = x - a.x;
        const double wy = y - a.y;
        const double ee = ex * ex + ey * ey;
        // h is the nearest point's place along the axis, 0 at `a` and 1 at `b`, and also selects
        // the radius. When both ends coincide it stays 0 and the shape is a disc of radius ra.
        const double h = ee > 0 ? Clamp01((wx * ex + wy * ey) / ee) : 0;
        return Length(wx - ex * h, wy - ey * h) - Mix(ra, rb, h);
    };
    const double r = std::max(ra, rb) + 1;
    shape.x0 = std::min(a.x, b.x) - r;
    shape.x1 = std::max(a.x, b.x) + r;
    shape.y0 = std::min(a.y, b.y) - r;
    shape.y1 = std::max(a.y, b.y) + r;
    return shape;
}

Shape Polygon(std::vector<Vec> points) {
    Shape shape;
    // Needs at least one point. The box is taken here because the points are moved into the
    // distance function afterwards.
    shape.x0 = shape.x1 = points.front().x;
    shape.y0 = shape.y1 = points.front().y;
    for (const Vec& p : points) {
        shape.x0 = std::min(shape.x0, p.x - 1);
        shape.x1 = std::max(shape.x1, p.x + 1);
        shape.y0 = std::min(shape.y0, p.y - 1);
        shape.y1 = std::max(shape.y1, p.y + 1);
    }
    shape.dist = [pts = std::move(points)](double x, double y) {
        const std::size_t n = pts.size();
        double best = (x - pts[0].x) * (x - pts[0].x) + (y - pts[0].y) * (y - pts[0].y);
        double sign = 1;
        for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
            const double ex = pts[j].x - pts[i].x;
            const double ey = pts[j].y - pts[i].y;
            const double wx = x - pts[i].x;
            const double wy = y - pts[i].y;
            const double ee = ex * ex + ey * ey;
            const double h = ee > 0 ? Clamp01((wx * ex + wy * ey) / ee) : 0;
            const double bx = wx - ex * h;
            const double by = wy - ey * h;
            best = std::min(best, bx * bx + by * by);
            // A crossing test: each edge crossed by a horizontal ray from the point flips the
            // sign, so the direction of the outline does not matter. The half-open comparison in y
            // counts a vertex shared by two edges once. Squared distances are compared, leaving
            // one root for the end.
            const bool c1 = y >= pts[i].y;
            const bool c2 = y < pts[j].y;
            const bool c3 = ex * wy > ey * wx;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(best);
    };
    return shape;
}

Shape Box(double x0, double y0, double x1, double y1, double radius) {
    const double cx = (x0 + x1) / 2;
    const double cy = (y0 + y1) / 2;
    // The straight part shrinks by the radius, which is subtracted again from the distance to
    // round the corners. Box(0, 0, 10, 6, 1) has hx = 4 and hy = 2; the point (12, 3) gives qx = 3
    // and a distance of 3 - 1 = 2. The radius should not exceed half the shorter side.
    const double hx = (x1 - x0) / 2 - radius;
    const double hy = (y1 - y0) / 2 - radius;
    Shape shape;
    shape.dist = [=](double x, double y) {
        const double qx = std::fabs(x - cx) - hx;
        const double qy = std::fabs(y - cy) - hy;
        return Length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
    };
    shape.x0 = x0 - 1;
    shape.y0 = y0 - 1;
    shape.x1 = x1 + 1;
    shape.y1 = y1 + 1;
    return shape;
}

Shape Implicit(std::function<double(double, double)> f, double x0, double y0, double x1, double y1) {
    Shape shape;
    shape.dist = [f = std::move(f)](double x, double y) {
        const double e = 0.25;
        const double v = f(x, y);
        const double gx = (f(x + e, y) - f(x - e, y)) / (2 * e);
        const double gy = (f(x, y + e) - f(x, y - e)) / (2 * e);
        // Dividing by the slope turns an arbitrary function into an approximate distance near its
        // zero line: x^2 + y^2 - 100 at (12, 0) gives 44 / 24, about 1.83, where the true distance
        // is 2. Where the slope vanishes only the sign is kept, with a large magnitude. Each query
        // calls f five times.
        const double g = Length(gx, gy);
        return g > 1e-9 ? v / g : (v < 0 ? -1e3 : 1e3);
    };
    shape.x0 = x0;
    shape.y0 = y0;
    shape.x1 = x1;
    shape.y1 = y1;
    return shape;
}

Shape Unite(Shape a, Shape b) {
    const Bounds box = Around(a, b);
    return Joined(std::move(a), std::move(b), box, [](double p, double q) { return std::min(p, q); });
}

Shape BlendUnite(Shape a, Shape b, double k) {
    // The fillet can bulge outside both boxes, hence the margin of k.
    const Bounds box = Around(a, b, k);
    return Joined(std::move(a), std::move(b), box, [k](double p, double q) {
        // Where the distances differ by k or more this equals a plain union; where they are equal
        // it is k/4 lower, so with k = 4 two distances of 1 meet at 0. k must be above zero.
        const double h = Clamp01(0.5 + 0.5 * (q - p) / k);
        return Mix(q, p, h) - k * h * (1 - h);
    });
}

Shape Intersect(Shape a, Shape b) {
    // Shapes whose boxes do not meet get an inverted box, for which Paint's loops run only if the
    // fade bridges the gap.
    const Bounds box{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return Joined(std::move(a), std::move(b), box, [](double p, double q) { return std::max(p, q); });
}

Shape Subtract(Shape a, Shape b) {
    // Cutting cannot add area, so the first shape's box is enough wherever the second lies.
    const Bounds box{a.x0, a.y0, a.x1, a.y1};
    return Joined(std::move(a), std::move(b), box, [](double p, double q) { return std::max(p, -q); });
}

Shape Grow(Shape a, double by) {
    // A negative amount shrinks both the shape and its box.
    a.x0 -= by;
    a.y0 -= by;
    a.x1 += by;
    a.y1 += by;
    a.dist = [d = std::move(a.dist), by](double x, double y) { return d(x, y) - by; };
    return a;
}

Shape Moved(Shape a, double dx, double dy) {
    a.x0 += dx;
    a.x1 += dx;
    a.y0 += dy;
    a.y1 += dy;
    // The query point is moved back instead of the shape, while the box moves forward with it.
    a.dist = [d = std::move(a.dist), dx, dy](double x, double y) { return d(x - dx, y - dy); };
    return a;
}

Shape Rim(Shape a, double inner, double outer) {
    a.dist = [d = std::move(a.dist), inner, outer](double x, double y) {
        const double v = d(x, y);
        // Keeps the band between depths `inner` and `outer`: with 1 and 3, a point 2 deep gives -1
        // and is inside, one 4 deep gives 1 and is outside. The box is kept as it was, so a
        // negative `inner` can reach beyond it.
        return std::max(v + inner, -outer - v);
    };
    return a;
}

Light MakeLight(double x, double y, double z, double ambient) {
    // The direction must not be the zero vector. Lit also divides by the normalised z, so that
    // should be positive.
    const double n = std::sqrt(x * x + y * y + z * z);
    Light light;
    light.x = x / n;
    light.y = y / n;
    light.z = z / n;
    light.ambient = ambient;
    return light;
}

double Diffuse(const Light& light, const Surface& s) {
    return std::max(0.0, light.x * s.nx + light.y * s.ny + light.z * s.nz);
}

double Lit(const Light& light, const Surface& s) {
    // Scaled so that a surface facing the viewer, with normal (0, 0, 1), gets exactly 1 whatever
    // the light. Slopes turned to the light go higher but are capped: with ambient 0.4 the most is
    // 0.4 + 0.6 * 1.3 = 1.18.
    const double key = std::min(1.3, Diffuse(light, s) / light.z);
    return light.ambient + (1 - light.ambient) * key;
}

double Sheen(const Light& light, const Surface& s, int sharpness) {
    double hx = light.x;
    double hy = light.y;
    // Adding the viewer's direction (0, 0, 1) to the light's gives the halfway vector; the
    // highlight peaks where the normal matches it, and a higher sharpness narrows it.
    double hz = light.z + 1;
    const double n = std::sqrt(hx * hx + hy * hy + hz * hz);
    hx /= n;
    hy /= n;
    hz /= n;
    return Power(std::max(0.0, hx * s.nx + hy * s.ny + hz * s.nz), sharpness);
}

Canvas::Canvas(int width, int height, int supersample)
    : width_(width),
      height_(height),
      ss_(supersample),
      samples_(static_cast<std::size_t>(width) * supersample * height * supersample, 0.5) {}

void Canvas::Fill(const std::function<double(double, double)>& grey) {
    const int sw = width_ * ss_;
    const int sh = height_ * ss_;
    for (int j = 0; j < sh; ++j) {
        for (int i = 0; i < sw; ++i) {
            // Functions receive picture coordinates at sample centres: with a supersample of 2 the
            // first two samples lie at 0.25 and 0.75.
            samples_[static_cast<std::size_t>(j) * sw + i] = grey((i + 0.5) / ss_, (j + 0.5) / ss_);
        }
    }
}

void Canvas::Paint(const Shape& shape, const Ink& ink) {
    const int sw = width_ * ss_;
    const int sh = height_ * ss_;
    const double fade = ink.soft;
    // The box, widened by the fade, is converted to sample indices and clipped to the canvas, so
    // shapes may lie partly or wholly outside.
    const int i0 = std::max(0, static_cast<int>(std::floor((shape.x0 - fade) * ss_)));
    const int j0 = std::max(0, static_cast<int>(std::floor((shape.y0 - fade) * ss_)));
    const int i1 = std::min(sw - 1, static_cast<int>(std::ceil((shape.x1 + fade) * ss_)));
    const int j1 = std::min(sh - 1, static_cast<int>(std::ceil((shape.y1 + fade) * ss_)));
    const double pixel = 1.0 / ss_;
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            Surface s;
            s.x = (i + 0.5) * pixel;
            s.y = (j + 0.5) * pixel;
            s.d = shape.dist(s.x, s.y);
            double cover;
            if (ink.soft > pixel) {
                cover = Smoothstep(0.5 * ink.soft, -0.5 * ink.soft, s.d);
            } else {
                // A hard edge is a ramp one sample wide: at four samples per pixel, a distance of
                // 0 covers half and 0.05 covers 0.5 - 0.05 / 0.25 = 0.3.
                cover = Clamp01(0.5 - s.d / pixel);
            }
            cover *= ink.opacity;
            if (cover <= 0) continue;
            if (ink.bevel > 0) {
                // The relief follows the ink's own surface field when it has one, so the shading
                // can differ from the painted outline. The gradient points outward, towards
                // growing distance.
                const auto& field = ink.surface ? ink.surface : shape.dist;
                const double e = 0.3;
                double gx = field(s.x + e, s.y) - field(s.x - e, s.y);
                double gy = field(s.x, s.y + e) - field(s.x, s.y - e);
                const double g = Length(gx, gy);
                if (g > 1e-12) {
                    gx /= g;
                    gy /= g;
                }
                const double depth = ink.surface ? field(s.x, s.y) : s.d;
                // The slope falls from 1 at the edge to 0 at a depth of `bevel`, where the surface
                // faces the viewer. At depth -4 with a bevel of 10 it is 0.6, giving nz = 0.8.
                const double slope = Clamp01(1.0 + depth / ink.bevel);
                s.nx = gx * slope;
                s.ny = gy * slope;
                s.nz = std::sqrt(std::max(0.0, 1.0 - slope * slope));
            }
            double& px = samples_[static_cast<std::size_t>(j) * sw + i];
            const double v = ink.shade(s);
            if (ink.blend == Blend::Multiply) {
                // Coverage fades the factor towards 1, so partly covered samples are multiplied
                // less; repeated painting compounds.
                px *= Mix(1.0, v, cover);
            } else {
                px = Mix(px, v, cover);
            }
        }
    }
}

void Canvas::Flat(const Shape& shape, double grey, double soft, double opacity) {
    Ink ink;
    ink.shade = [grey](const Surface&) { return grey; };
    ink.soft = soft;
    ink.opacity = opacity;
    Paint(shape, ink);
}

void Canvas::Darken(const Shape& shape, double factor, double soft) {
    Ink ink;
    ink.shade = [factor](const Surface&) { return factor; };
    ink.soft = soft;
    ink.blend = Blend::Multiply;
    Paint(shape, ink);
}

// Paints towards `grey` just as Flat does, so samples already brighter than it become darker.
void Canvas::Lighten(const Shape& shape, double grey, double soft, double opacity) { Flat(shape, grey, soft, opacity); }

std::vector<double> Canvas::Resolve() const {
    std::vector<double> out(static_cast<std::size_t>(width_) * height_);
    const int sw = width_ * ss_;
    // Each pixel is the plain mean of its square of samples, 16 of them at a supersample of 4.
    // Nothing is clamped, so shades above 1 or below 0 carry through to the result.
    const double norm = 1.0 / (ss_ * ss_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            double sum = 0;
            for (int j = 0; j < ss_; ++j) {
                for (int i = 0; i < ss_; ++i) {
                    sum += samples_[static_cast<std::size_t>(y * ss_ + j) * sw + (x * ss_ + i)];
                }
            }
            out[static_cast<std::size_t>(y) * width_ + x] = sum * norm;
        }
    }
    return out;
}

}  // namespace portraits
