// Drawing primitives for the portrait generator: deterministic maths and noise,
// shapes given by signed distance, and a supersampled grey canvas.
//
// Everything here uses only +, -, *, / and sqrt on doubles (all exactly rounded
// by IEEE 754), so a picture comes out bit for bit the same on every machine.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace portraits {

constexpr double Pi = 3.14159265358979323846;

double Sine(double x);
double Cosine(double x);
double Arctan2(double y, double x);  // within about 1e-5 rad

inline double ClampTo(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline double Clamp01(double v) { return ClampTo(v, 0.0, 1.0); }
inline double Mix(double a, double b, double t) { return a + (b - a) * t; }
inline double Smoothstep(double e0, double e1, double x) {
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}
double Power(double base, int exponent);

struct Vec {
    double x = 0;
    double y = 0;
};

// Noise from a hash of integer lattice points; seeds keep the layers apart.
std::uint64_t Scramble(std::uint64_t v);
double HashUnit(std::int64_t x, std::int64_t y, std::uint64_t seed);  // [0, 1)
double ValueNoise(double x, double y, std::uint64_t seed);            // smooth, [0, 1)
double FractalNoise(double x, double y, std::uint64_t seed, int octaves);

// A region of the picture: signed distance in picture pixels (negative inside)
// and a box that holds every inside point.
struct Shape {
    std::function<double(double, double)> dist;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// An ellipse; `bend` curves its long axis into an arc (positive: ends drop).
Shape Ellipse(double cx, double cy, double rx, double ry, double angle = 0, double bend = 0);
Shape Capsule(Vec a, Vec b, double ra, double rb);
Shape Polygon(std::vector<Vec> points);
Shape Box(double x0, double y0, double x1, double y1, double radius = 0);
// A region given by an implicit function (negative inside) that is smooth near
// its edge; the distance is estimated from its gradient.
Shape Implicit(std::function<double(double, double)> f, double x0, double y0, double x1, double y1);
Shape Unite(Shape a, Shape b);
Shape BlendUnite(Shape a, Shape b, double k);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Grow(Shape a, double by);
Shape Moved(Shape a, double dx, double dy);
// The strip of `a` lying between depths `inner` and `outer` below its edge.
Shape Rim(Shape a, double inner, double outer);

// Direction towards the key light (y grows downwards, z towards the viewer).
struct Light {
    double x = -0.5, y = -0.6, z = 0.62;
    double ambient = 0.35;
};
Light MakeLight(double x, double y, double z, double ambient);

struct Surface {
    double x = 0, y = 0;  // picture pixels
    double d = 0;         // signed distance to the edge
    double nx = 0, ny = 0, nz = 1;
};

double Diffuse(const Light& light, const Surface& s);
// Ambient plus key light, scaled so that a surface facing the viewer gets 1.
double Lit(const Light& light, const Surface& s);
double Sheen(const Light& light, const Surface& s, int sharpness);

enum class Blend { Over, Multiply };

struct Ink {
    std::function<double(const Surface&)> shade;  // a grey, or a factor for Multiply
    double soft = 0;                              // width of the edge's fade, picture pixels
    double bevel = 0;                             // radius of the rounded edge that the normals follow; 0: flat
    double opacity = 1;
    Blend blend = Blend::Over;
    // When set, normals follow this distance field instead of the shape's own:
    // a stripe shaded as part of the garment it is printed on.
    std::function<double(double, double)> surface;
};

class Canvas {
public:
    Canvas(int width, int height, int supersample);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(const std::function<double(double, double)>& grey);
    void Paint(const Shape& shape, const Ink& ink);
    void Flat(const Shape& shape, double grey, double soft = 0, double opacity = 1);
    void Darken(const Shape& shape, double factor, double soft);
    void Lighten(const Shape& shape, double grey, double soft, double opacity);

    // Box-filtered down to picture pixels, row by row.
    std::vector<double> Resolve() const;

private:
    int width_, height_, ss_;
    std::vector<double> samples_;
};

}  // namespace portraits
