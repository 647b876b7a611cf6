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

constexpr double kPi = 3.14159265358979323846;

double sine(double x);
double cosine(double x);
double arctan2(double y, double x);  // within about 1e-5 rad

inline double clampTo(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline double clamp01(double v) { return clampTo(v, 0.0, 1.0); }
inline double mix(double a, double b, double t) { return a + (b - a) * t; }
inline double smoothstep(double e0, double e1, double x) {
  const double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3.0 - 2.0 * t);
}
double power(double base, int exponent);

struct Vec {
  double x = 0;
  double y = 0;
};

// Noise from a hash of integer lattice points; seeds keep the layers apart.
std::uint64_t scramble(std::uint64_t v);
double hashUnit(std::int64_t x, std::int64_t y, std::uint64_t seed);  // [0, 1)
double valueNoise(double x, double y, std::uint64_t seed);              // smooth, [0, 1)
double fractalNoise(double x, double y, std::uint64_t seed, int octaves);

// A region of the picture: signed distance in picture pixels (negative inside)
// and a box that holds every inside point.
struct Shape {
  std::function<double(double, double)> dist;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// An ellipse; `bend` curves its long axis into an arc (positive: ends drop).
Shape ellipse(double cx, double cy, double rx, double ry, double angle = 0, double bend = 0);
Shape capsule(Vec a, Vec b, double ra, double rb);
Shape polygon(std::vector<Vec> points);
Shape box(double x0, double y0, double x1, double y1, double radius = 0);
// A region given by an implicit function (negative inside) that is smooth near
// its edge; the distance is estimated from its gradient.
Shape implicit(std::function<double(double, double)> f, double x0, double y0, double x1, double y1);
Shape unite(Shape a, Shape b);
Shape blendUnite(Shape a, Shape b, double k);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape grow(Shape a, double by);
Shape moved(Shape a, double dx, double dy);
// The strip of `a` lying between depths `inner` and `outer` below its edge.
Shape rim(Shape a, double inner, double outer);

// Direction towards the key light (y grows downwards, z towards the viewer).
struct Light {
  double x = -0.5, y = -0.6, z = 0.62;
  double ambient = 0.35;
};
Light makeLight(double x, double y, double z, double ambient);

struct Surface {
  double x = 0, y = 0;  // picture pixels
  double d = 0;         // signed distance to the edge
  double nx = 0, ny = 0, nz = 1;
};

double diffuse(const Light& light, const Surface& s);
// Ambient plus key light, scaled so that a surface facing the viewer gets 1.
double lit(const Light& light, const Surface& s);
double sheen(const Light& light, const Surface& s, int sharpness);

enum class Blend { Over, Multiply };

struct Ink {
  std::function<double(const Surface&)> shade;  // a grey, or a factor for Multiply
  double soft = 0;     // width of the edge's fade, picture pixels
  double bevel = 0;    // radius of the rounded edge that the normals follow; 0: flat
  double opacity = 1;
  Blend blend = Blend::Over;
  // When set, normals follow this distance field instead of the shape's own:
  // a stripe shaded as part of the garment it is printed on.
  std::function<double(double, double)> surface;
};

class Canvas {
 public:
  Canvas(int width, int height, int supersample);

  int width() const { return width_; }
  int height() const { return height_; }

  void fill(const std::function<double(double, double)>& grey);
  void paint(const Shape& shape, const Ink& ink);
  void flat(const Shape& shape, double grey, double soft = 0, double opacity = 1);
  void darken(const Shape& shape, double factor, double soft);
  void lighten(const Shape& shape, double grey, double soft, double opacity);

  // Box-filtered down to picture pixels, row by row.
  std::vector<double> resolve() const;

 private:
  int width_, height_, ss_;
  std::vector<double> samples_;
};

}  // namespace portraits
