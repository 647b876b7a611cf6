#include "sitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace portraits {

namespace {

double sq(double v) { return v * v; }

// Points on the face: `theta` runs across the head (0 in the middle of the
// face), `v` down it in head radii from the centre.
struct Face {
  const Sitter& s;

  double width(double v) const {
    const double low = std::max(v, 0.0);
    return 1 - s.jaw * low * low;
  }
  double chinShift(double v) const {
    const double low = std::max(v, 0.0);
    return s.turn * 0.35 * low * low;
  }
  Vec at(double theta, double v, double depth = 1) const {
    return {s.cx + s.rx * (width(v) * depth * sine(theta + s.turn) + chinShift(v)), s.cy + s.ry * v};
  }
  double foreshorten(double theta) const { return std::max(0.25, cosine(theta + s.turn)); }
};

Shape headShape(const Sitter& s) {
  const double cx = s.cx, cy = s.cy, rx = s.rx, ry = s.ry, jaw = s.jaw, turn = s.turn;
  return implicit(
      [=](double x, double y) {
        double u = (x - cx) / rx;
        const double v = (y - cy) / ry;
        const double low = std::max(v, 0.0);
        u -= turn * 0.35 * low * low;
        const double uu = u / (1 - jaw * low * low);
        return std::sqrt(uu * uu + v * v) - 1;
      },
      cx - rx * 1.4, cy - ry * 1.2, cx + rx * 1.4, cy + ry * 1.2);
}

// Everything above a curve that dips at the temples, with a little wave along
// it. Its distance is scaled down so that the hairline fades over about
// `soft` pixels.
Shape aboveHairline(const Sitter& s, double line, double dip, double wave, double soft, double temples = 0) {
  const double cx = s.cx + s.rx * sine(s.turn) * 0.8, cy = s.cy, rx = s.rx, ry = s.ry;
  const double scale = std::min(1.0, 0.3 / soft);
  return implicit(
      [=](double x, double y) {
        const double u = (x - cx) / rx;
        const double bay = std::max(0.0, 1 - sq((std::fabs(u) - 0.5) / 0.3));
        return (y - (cy + ry * (line + dip * u * u - temples * bay + wave * sine(u * 13)))) * scale;
      },
      cx - rx * 2.5, cy - ry * 3, cx + rx * 2.5, cy + ry * 1.2);
}

// A shape whose edge wanders by up to `amount` pixels.
Shape ragged(Shape a, double amount, double scale, std::uint64_t seed) {
  a = grow(std::move(a), amount * 0.5);
  a.dist = [d = std::move(a.dist), amount, scale, seed](double x, double y) {
    return d(x, y) + amount * (valueNoise(x / scale, y / scale, seed) - 0.5) * 2;
  };
  return a;
}

// The outline of shoulders and chest: a slope from the neck, the round of the
// shoulder, the upper arm going down out of the picture.
Shape torsoShape(const Sitter& s) {
  const double w = s.shoulderW, sy = s.shoulderY, cx = s.cx;
  const double neckHalf = s.neck * s.rx * 1.2;
  const double top = sy - (0.34 - 0.1 * s.squareness) * w;
  const double round = (0.32 - 0.1 * s.squareness) * w;
  const double x1 = 0.97 * w - round;
  std::vector<Vec> right;
  for (int i = 0; i <= 10; ++i) {
    const double t = i / 10.0;
    right.push_back({mix(neckHalf, x1, t), mix(top, sy, 1 - (1 - t) * (1 - t))});
  }
  for (int i = 1; i <= 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 20;
    right.push_back({x1 + round * cosine(a), sy + round * 1.4 + round * 1.4 * sine(a)});
  }
  right.push_back({x1 + round + 0.04 * w, sy + 4 * w});
  std::vector<Vec> outline;
  for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back({cx - it->x, it->y});
  outline.push_back({cx, top + 0.12 * w});
  for (const Vec& p : right) outline.push_back({cx + p.x, p.y});
  return polygon(std::move(outline));
}

// A band around the neck: a short tube seen from a little above, so its edges
// dip in front.
Shape neckTube(double cx, double top, double bottom, double r, double dip) {
  return implicit(
      [=](double x, double y) {
        const double t = 1 - sq((x - cx) / r);
        const double curve = dip * std::max(0.0, t);
        return std::max({std::fabs(x - cx) - r, top + curve - y, y - bottom - curve});
      },
      cx - r - 1, top - 1, cx + r + 1, bottom + dip + 1);
}

// Shading round a tube about a vertical axis.
Ink roundTube(Ink ink, double cx, double r) {
  ink.bevel = r;
  ink.surface = [cx, r](double x, double) { return std::fabs(x - cx) - r; };
  return ink;
}

Ink clothInk(const Sitter& s, const Light& light, double albedo, double bevel, bool knit, double gloss) {
  const double w = s.shoulderW;
  const std::uint64_t seed = s.seed + 11;
  Ink ink;
  ink.bevel = bevel;
  ink.shade = [=](const Surface& p) {
    double v = albedo * lit(light, p);
    v += gloss * sheen(light, p, 6);
    v *= 0.88 + 0.24 * fractalNoise(p.x / (0.22 * w), p.y / (0.45 * w), seed, 2);
    if (knit) v *= 0.94 + 0.06 * sine(p.x * 2 * kPi / 2.4);
    return v;
  };
  return ink;
}

Ink hairInk(const Sitter& s, const Light& light, Vec crown, double bevel) {
  const double tone = s.hairTone, gloss = s.gloss, rx = s.rx, ry = s.ry, cy = s.cy;
  const std::uint64_t seed = s.seed + 23;
  const Hair style = s.hair;
  const double strands = std::max(5.0, ry * 0.4);
  Ink ink;
  ink.bevel = bevel;
  ink.soft = 0.6;
  ink.shade = [=](const Surface& p) {
    const double dx = p.x - crown.x;
    const double dy = p.y - crown.y;
    const double a = arctan2(dy, dx);
    const double r = std::sqrt(dx * dx + dy * dy);
    double texture = 0.6 * valueNoise(a * strands, r * 0.04, seed) + 0.4 * valueNoise(a * strands * 2.4, r * 0.07, seed + 1);
    texture = smoothstep(0.2, 0.8, texture);
    if (style == Hair::Curly || style == Hair::Crew) {
      const double scale = style == Hair::Curly ? 1.2 : 0.7;
      texture = 0.25 * texture + 0.75 * smoothstep(0.15, 0.85, valueNoise(p.x / scale, p.y / scale, seed + 2));
    }
    if (style == Hair::Waved) {
      const double wave = 0.5 + 0.5 * sine((p.y - cy) / ry * 9 + 2.5 * sine((p.x - crown.x) / rx * 2.2));
      texture = 0.45 * texture + 0.55 * wave;
    }
    double v = tone * lit(light, p) * (0.62 + 0.7 * texture);
    v += gloss * 0.4 * sheen(light, p, 5) * (0.3 + texture);
    return v;
  };
  return ink;
}

struct HairCut {
  Shape cap;  // drawn over the face
  Vec crown;  // where the strands run from
};

HairCut cutHair(const Sitter& s) {
  const double rx = s.rx, ry = s.ry;
  const double shift = rx * sine(s.turn);
  const double soft = std::max(0.6, ry * 0.06);
  const auto dome = [&](double lift, double widen) {
    return ellipse(s.cx + shift * 0.15, s.cy - ry * (0.04 + lift), rx * (1.04 + widen), ry * (1.0 + lift * 0.7));
  };
  HairCut cut;
  cut.crown = {s.cx + rx * (s.parting + sine(s.turn) * 0.5), s.cy - ry * 1.3};
  const std::uint64_t seed = s.seed + 41;
  switch (s.hair) {
    case Hair::Parted:
    case Hair::Swept: {
      const bool swept = s.hair == Hair::Swept;
      Shape cap = intersect(dome(0.08 + 0.04 * s.volume, 0.04), aboveHairline(s, -0.6, 0.55, 0.012, soft));
      // the fuller side of the parting, or the quiff over the forehead
      const double side = swept ? 0 : -s.parting;
      Shape roll = ellipse(s.cx + shift * 0.7 + side * rx * 0.3, s.cy - ry * (0.74 + 0.06 * s.volume), rx * (swept ? 0.8 : 0.7),
                           ry * (0.26 + 0.08 * s.volume), side * 0.3);
      cap = blendUnite(cap, roll, rx * 0.2);
      cut.cap = ragged(cap, rx * 0.025, 3, seed);
      if (swept) cut.crown = {s.cx + shift, s.cy - ry * 2.4};
      break;
    }
    case Hair::Crew:
      cut.cap = ragged(intersect(dome(0.05, 0.02), aboveHairline(s, -0.64, 0.62, 0.01, soft)), rx * 0.03, 1.5, seed);
      cut.crown = {s.cx + shift, s.cy - ry * 0.5};
      break;
    case Hair::Receding:
      cut.cap = ragged(intersect(dome(0.04, 0.02), aboveHairline(s, -0.66, 0.7, 0.01, soft, 0.32)), rx * 0.02, 3, seed);
      break;
    case Hair::Waved: {
      Shape cap = intersect(dome(0.12, 0.1), aboveHairline(s, -0.52, 0.42, 0.02, soft));
      const double cx = s.cx, cy = s.cy;
      cap.dist = [d = cap.dist, cx, cy, rx](double x, double y) {
        return d(x, y) + rx * 0.035 * sine(arctan2(y - cy, x - cx) * 9);
      };
      cut.cap = cap;
      break;
    }
    case Hair::Bob: {
      Shape mass = unite(dome(0.1 + 0.05 * s.volume, 0.12 + 0.06 * s.volume),
                         intersect(ellipse(s.cx + shift * 0.1, s.cy + ry * 0.02, rx * (1.2 + 0.08 * s.volume), ry * 1.06),
                                   box(s.cx - rx * 2, s.cy - ry * 2, s.cx + rx * 2, s.cy + ry * 0.62, rx * 0.1)));
      // the face shows through an opening below the fringe
      const Shape fringe = aboveHairline(s, -0.42, 0.05, 0.025, soft);
      Shape belowFringe{[f = fringe.dist](double x, double y) { return -f(x, y); }, fringe.x0, fringe.y0, fringe.x1, fringe.y1};
      Shape opening = intersect(ellipse(s.cx + shift * 0.95, s.cy + ry * 0.3, rx * 0.86, ry * 0.95), belowFringe);
      cut.cap = ragged(subtract(mass, opening), rx * 0.04, 2.2, seed);
      cut.crown = {s.cx + shift * 0.5, s.cy - ry * 1.6};
      break;
    }
    case Hair::Bun:
    case Hair::Tied:
      cut.cap = ragged(intersect(dome(0.04, 0.03), aboveHairline(s, -0.6, 0.5, 0.012, soft)), rx * 0.03, 2, seed);
      cut.crown = s.hair == Hair::Bun ? Vec{s.cx - rx * 0.1, s.cy - ry * 1.05} : Vec{s.cx, s.cy - ry * 2.0};
      break;
    case Hair::Curly:
      cut.cap = ragged(intersect(dome(0.16 + 0.08 * s.volume, 0.14 + 0.08 * s.volume), aboveHairline(s, -0.56, 0.5, 0.03, soft)),
                       rx * 0.09, 2.4, seed);
      cut.crown = {s.cx + shift, s.cy - ry * 0.3};
      break;
  }
  return cut;
}

void drawHairBack(Canvas& c, const Sitter& s, const Light& light) {
  const double rx = s.rx, ry = s.ry;
  switch (s.hair) {
    case Hair::Waved: {
      Shape mass = ragged(ellipse(s.cx - rx * sine(s.turn) * 0.2, s.cy + ry * 0.08, rx * 1.1, ry * 0.95), rx * 0.05, 2.5, s.seed + 3);
      c.paint(mass, hairInk(s, light, {s.cx, s.cy - ry * 1.2}, rx * 0.5));
      break;
    }
    case Hair::Bun: {
      Shape bun = ragged(ellipse(s.cx - rx * (0.1 + 0.4 * sine(s.turn)), s.cy - ry * 0.98, rx * 0.42, ry * 0.3), rx * 0.03, 2, s.seed + 4);
      c.paint(bun, hairInk(s, light, {s.cx - rx * 0.1, s.cy - ry * 0.98}, rx * 0.3));
      break;
    }
    case Hair::Tied: {
      const double side = s.turn >= 0 ? -1 : 1;
      Shape tail = ragged(ellipse(s.cx + side * rx * 0.95, s.cy + ry * 0.5, rx * 0.24, ry * 0.5, side * 0.3), rx * 0.03, 2, s.seed + 5);
      c.paint(tail, hairInk(s, light, {s.cx + side * rx, s.cy - ry * 0.3}, rx * 0.25));
      break;
    }
    case Hair::Curly: {
      Shape mass = ragged(intersect(ellipse(s.cx, s.cy - ry * 0.1, rx * (1.2 + 0.1 * s.volume), ry * (1.02 + 0.08 * s.volume)),
                                    box(s.cx - rx * 3, s.cy - ry * 3, s.cx + rx * 3, s.cy + ry * 0.3, rx * 0.3)),
                          rx * 0.1, 2.4, s.seed + 6);
      c.paint(mass, hairInk(s, light, {s.cx, s.cy - ry * 0.3}, rx * 0.6));
      break;
    }
    default:
      break;
  }
}

void drawHairFront(Canvas& c, const Sitter& s, const Light& light, const Shape& head) {
  const HairCut cut = cutHair(s);
  // the hair's shadow on the forehead
  c.darken(intersect(moved(cut.cap, s.rx * sine(s.turn) * 0.05 - light.x * s.rx * 0.06, s.ry * 0.07), head), 0.78, s.ry * 0.07);
  c.paint(cut.cap, hairInk(s, light, cut.crown, s.rx * 0.5));
  if (s.hair == Hair::Parted || s.hair == Hair::Receding) {
    const Face f{s};
    const Vec front = f.at(s.parting * 0.9, -0.66);
    Shape part = intersect(capsule(front, {front.x - s.rx * 0.05, s.cy - s.ry * 1.1}, s.rx * 0.02, s.rx * 0.015), cut.cap);
    c.flat(part, s.hairTone * 0.45 + s.skin * 0.45, 0.4, 0.7);
  }
  if (s.headband) {
    Shape band = intersect(ellipse(s.cx + s.rx * sine(s.turn) * 0.3, s.cy - s.ry * 0.72, s.rx * 1.3, s.ry * 0.085, 0, 0.3),
                           grow(cut.cap, 0.3));
    c.paint(band, clothInk(s, light, 0.9, s.ry * 0.08, false, 0.05));
  }
}

void drawEar(Canvas& c, const Sitter& s, const Light& light, double side, bool front) {
  const double azimuth = side * kPi / 2 + s.turn;
  const bool facing = cosine(azimuth) > 0.02;
  if (facing != front) return;
  const double x = s.cx + s.rx * sine(azimuth) * 0.96;
  const double y = s.cy + s.ry * 0.14;
  const double w = s.rx * 0.11 * (facing ? 1.1 : 1.0);
  Shape ear = ellipse(x, y, w, s.ry * 0.19, side * 0.12);
  c.paint(ear, skinInk(light, s.skin * 0.92, w, s.seed + 3));
  c.darken(ellipse(x - side * w * 0.05, y + s.ry * 0.01, w * 0.45, s.ry * 0.09, side * 0.12), 0.88, w * 0.5);
}

void drawFace(Canvas& c, const Sitter& s, const Light& light) {
  const Face f{s};
  const double rx = s.rx, ry = s.ry;
  const double shadowSide = light.x < 0 ? 1 : -1;
  const double pixel = 0.35;
  const double bright = std::min(0.98, s.skin * 1.14);

  // cheekbones catch the light, so do the chin and the brow
  c.lighten(ellipse(f.at(-shadowSide * 0.55, 0.22).x, s.cy + ry * 0.2, rx * 0.22, ry * 0.14), bright, rx * 0.25, 0.35);
  c.lighten(ellipse(f.at(0, 0.86).x, s.cy + ry * 0.84, rx * 0.2, ry * 0.07), bright, rx * 0.15, 0.3);
  c.lighten(ellipse(f.at(0, -0.42).x, s.cy - ry * 0.42, rx * 0.4, ry * 0.12), bright, rx * 0.25, 0.3);
  // the far cheek turns away into shadow
  c.darken(ellipse(f.at(shadowSide * 0.75, 0.3).x, s.cy + ry * 0.3, rx * 0.25, ry * 0.35), 0.9, rx * 0.3);

  for (double side : {-1.0, 1.0}) {
    const double theta = side * 0.42;
    const Vec e = f.at(theta, -0.05);
    const double fs = f.foreshorten(theta);
    const double ew = 0.18 * rx * fs * s.eyes;
    const double eh = 0.08 * ry * s.eyes;
    const double deeper = side == shadowSide ? 0.05 : 0.0;
    c.darken(ellipse(e.x, e.y - eh * 0.4, ew * 1.7, eh * 2.3), 0.84 - deeper, ew * 1.0);
    Shape almond = ellipse(e.x, e.y, ew, eh * 0.62, side * -0.04);
    c.flat(almond, std::min(0.92, s.skin * 1.08), pixel);
    const double ix = e.x + s.gaze * eh + sine(s.turn) * ew * 0.3;
    c.flat(intersect(ellipse(ix, e.y, eh * 0.6, eh * 0.64), almond), 0.12, pixel);
    c.flat(ellipse(e.x, e.y - eh * 0.5, ew * 1.08, eh * 0.2, side * -0.04, 0.28), 0.12, pixel * 1.3);
    c.lighten(ellipse(ix + light.x * eh * 0.3, e.y + light.y * eh * 0.3, eh * 0.16, eh * 0.16), 0.92, pixel, 0.8);
    c.darken(ellipse(e.x, e.y + eh * 0.9, ew * 0.8, eh * 0.25, 0, -0.2), 0.9, eh * 0.4);

    const Vec b = f.at(side * 0.44, -0.27);
    Shape brow = ellipse(b.x, b.y, 0.25 * rx * f.foreshorten(side * 0.44), 0.04 * ry * s.brow, side * 0.1, 0.25);
    c.flat(brow, std::min(0.3, s.hairTone * 0.8), std::max(0.4, ry * 0.025), 0.8);

    if (s.glasses) {
      Shape lens = ellipse(e.x, e.y - eh * 0.1, ew * 1.55, eh * 2.0);
      c.flat(rim(lens, 0, std::max(0.45, rx * 0.035)), 0.12, pixel);
      c.lighten(intersect(ellipse(e.x - ew * 0.6, e.y - eh, ew * 0.5, eh * 0.5), lens), 0.95, ew * 0.4, 0.25);
      const Vec temple = f.at(side * 1.0, -0.06);
      c.flat(capsule({e.x + side * ew * 1.5, e.y - eh * 0.3}, temple, std::max(0.35, rx * 0.02), std::max(0.35, rx * 0.02)), 0.15,
             pixel);
    }
  }
  if (s.glasses) {
    const Vec l = f.at(-0.17, -0.06);
    const Vec r = f.at(0.17, -0.06);
    c.flat(ellipse((l.x + r.x) / 2, l.y, (r.x - l.x) / 2, std::max(0.45, rx * 0.03), 0, 0.3), 0.12, pixel);
  }

  // nose: a shadowed side, a lit ridge, a dark underside
  const Vec top = f.at(0, -0.05, 1.03);
  const Vec tip = f.at(0, 0.35, 1.12);
  c.darken(capsule({top.x + shadowSide * rx * 0.08, top.y}, {tip.x + shadowSide * rx * 0.1, tip.y - ry * 0.02}, rx * 0.05,
                   rx * 0.08),
           0.82, rx * 0.1);
  c.lighten(capsule({top.x - shadowSide * rx * 0.02, top.y + ry * 0.1}, {tip.x - shadowSide * rx * 0.03, tip.y - ry * 0.03},
                    rx * 0.025, rx * 0.045),
            std::min(1.0, s.skin * 1.18), rx * 0.06, 0.45);
  c.darken(ellipse(tip.x, tip.y + ry * 0.075, rx * 0.16, ry * 0.045), 0.7, rx * 0.08);
  for (double side : {-1.0, 1.0}) {
    c.darken(ellipse(tip.x + side * rx * 0.07, tip.y + ry * 0.06, rx * 0.045, ry * 0.025), 0.55, pixel * 1.5);
  }

  // mouth
  const Vec m = f.at(0, 0.61, 1.04);
  const double mw = 0.27 * rx * (1 + 0.25 * s.smile) * f.foreshorten(0);
  const double lip = s.female ? s.skin * 0.56 : s.skin * 0.82;
  if (s.moustache) {
    Shape stache = ragged(ellipse(m.x, m.y - ry * 0.09, mw * 1.05, ry * 0.055, 0, 0.4), rx * 0.02, 1.2, s.seed + 8);
    c.paint(stache, hairInk(s, light, {m.x, m.y - ry * 0.4}, rx * 0.05));
  } else {
    c.flat(ellipse(m.x, m.y - ry * 0.035, mw * 0.88, ry * 0.038, 0, -0.12 * s.smile), lip, pixel * 1.5);
  }
  c.flat(ellipse(m.x, m.y + ry * 0.05, mw * 0.7, ry * 0.046, 0, -0.15 * s.smile), s.female ? s.skin * 0.66 : s.skin * 0.92,
         pixel * 1.5);
  c.lighten(ellipse(m.x - light.x * mw * 0.2, m.y + ry * 0.05, mw * 0.3, ry * 0.018), std::min(1.0, s.skin * 1.2), pixel * 2,
            0.4);
  c.flat(ellipse(m.x, m.y, mw, ry * 0.017, 0, -0.38 * s.smile), 0.18, pixel);
  c.darken(ellipse(m.x, m.y + ry * 0.12, mw * 0.5, ry * 0.03), 0.86, rx * 0.06);
  if (s.smile > 0.55) {
    for (double side : {-1.0, 1.0}) {
      c.darken(capsule({tip.x + side * rx * 0.2, tip.y + ry * 0.06}, {m.x + side * mw * 1.18, m.y + ry * 0.02}, rx * 0.025,
                       rx * 0.02),
               0.9, rx * 0.05);
    }
  }
}

void drawGarment(Canvas& c, const Sitter& s, const Light& light, const Shape& torso) {
  const double w = s.shoulderW, sy = s.shoulderY, cx = s.cx;
  const double nw = s.neck * s.rx;
  const double bottom = sy + 3 * w;
  const double bevel = 0.4 * w;
  const bool knit = s.garment == Garment::Turtleneck || s.garment == Garment::Cardigan;
  const Ink cloth = clothInk(s, light, s.cloth, bevel, knit, 0.04);
  Ink trim = clothInk(s, light, s.trim, bevel, false, 0.03);
  trim.surface = torso.dist;
  const auto onTorso = [&](Ink ink) {
    ink.bevel = bevel;
    ink.surface = torso.dist;
    return ink;
  };
  const double neckY = sy - 0.2 * w;  // about where the neck meets the chest
  const Shape crewHole = ellipse(cx, neckY - 0.02 * w, nw * 1.25, nw * 0.6);
  const auto clip = [&](Shape a) { return intersect(std::move(a), torso); };
  const double chinY = s.cy + s.ry * 0.9;
  const auto seam = [&](const Shape& shape, double factor) { c.darken(rim(shape, 0, 0.02 * w), factor, 0.35); };

  switch (s.garment) {
    case Garment::Tracksuit: {
      c.paint(subtract(torso, crewHole), onTorso(cloth));
      const Shape inner = box(cx - 0.58 * w, sy - w, cx + 0.58 * w, bottom);
      c.paint(subtract(rim(torso, 0.05 * w, 0.085 * w), inner), trim);
      c.paint(subtract(rim(torso, 0.125 * w, 0.16 * w), inner), trim);
      Shape collar = neckTube(cx, chinY + s.ry * 0.12, neckY + 0.04 * w, nw * 1.3, 0.1 * w);
      collar = subtract(collar, polygon({{cx - nw * 0.25, chinY}, {cx + nw * 0.25, chinY}, {cx, neckY + 0.1 * w}}));
      c.paint(collar, roundTube(clothInk(s, light, s.cloth * 1.05, nw, false, 0.05), cx, nw * 1.3));
      c.paint(rim(collar, 0, 0.035 * w), roundTube(clothInk(s, light, s.trim, nw, false, 0.03), cx, nw * 1.3));
      c.paint(clip(box(cx - 0.013 * w, neckY + 0.1 * w, cx + 0.013 * w, bottom)), onTorso(clothInk(s, light, s.trim * 0.9, 0, false, 0)));
      break;
    }
    case Garment::Jersey: {
      c.paint(subtract(torso, crewHole), onTorso(cloth));
      c.paint(clip(subtract(grow(crewHole, 0.07 * w), crewHole)), trim);
      if (s.pattern == 1) c.paint(clip(box(cx - 2 * w, sy + 0.12 * w, cx + 2 * w, sy + 0.34 * w)), trim);
      if (s.pattern == 2) {
        for (int k = 0; k < 3; ++k) {
          const double y = sy + (0.18 + 0.22 * k) * w;
          c.paint(clip(box(cx - 2 * w, y, cx + 2 * w, y + 0.08 * w)), trim);
        }
      }
      break;
    }
    case Garment::Singlet:
    case Garment::Blouse: {
      const bool blouse = s.garment == Garment::Blouse;
      Shape neck = blouse ? ellipse(cx, neckY, nw * 1.8, nw * 1.35) : ellipse(cx, neckY, 0.42 * w, 0.45 * w);
      const double hole = blouse ? 0.34 : 0.38;
      Shape top = subtract(torso, neck);
      for (double side : {-1.0, 1.0}) top = subtract(top, ellipse(cx + side * 1.0 * w, sy + 0.28 * w, hole * w, 0.75 * w));
      c.paint(top, onTorso(cloth));
      c.paint(intersect(rim(top, 0, 0.035 * w), box(cx - 2 * w, sy - w, cx + 2 * w, sy + 0.9 * w)), trim);
      if (s.pattern == 1) c.paint(intersect(top, box(cx - 2 * w, sy + 0.55 * w, cx + 2 * w, sy + 0.72 * w)), trim);
      if (s.pattern == 2) {
        c.paint(intersect(top, polygon({{cx - 1.2 * w, sy + 1.1 * w}, {cx - 1.2 * w, sy + 0.85 * w}, {cx + 1.2 * w, sy - 0.1 * w},
                                        {cx + 1.2 * w, sy + 0.15 * w}})),
                trim);
      }
      break;
    }
    case Garment::Suit: {
      c.paint(torso, cloth);
      Shape shirt = clip(polygon({{cx - 0.34 * w, sy - 0.4 * w}, {cx + 0.34 * w, sy - 0.4 * w}, {cx + 0.05 * w, sy + 0.95 * w},
                                  {cx - 0.05 * w, sy + 0.95 * w}}));
      c.paint(shirt, onTorso(clothInk(s, light, s.trim, bevel, false, 0.02)));
      c.paint(neckTube(cx, chinY + s.ry * 0.1, neckY - 0.02 * w, nw * 1.18, 0.08 * w),
              roundTube(clothInk(s, light, s.trim, nw, false, 0.02), cx, nw * 1.18));
      const double tie = s.cloth * 0.6;
      Ink tieInk;
      tieInk.bevel = 0.08 * w;
      tieInk.shade = [=](const Surface& p) {
        const double stripe = sine((p.x + p.y) * 2 * kPi / (0.1 * w)) > 0.55 ? 1.6 : 1.0;
        return tie * stripe * lit(light, p);
      };
      c.paint(polygon({{cx - 0.045 * w, neckY + 0.12 * w}, {cx + 0.045 * w, neckY + 0.12 * w}, {cx + 0.1 * w, sy + 1.3 * w},
                       {cx, sy + 1.4 * w}, {cx - 0.1 * w, sy + 1.3 * w}}),
              tieInk);
      c.paint(polygon({{cx - 0.075 * w, neckY - 0.0 * w}, {cx + 0.075 * w, neckY}, {cx + 0.045 * w, neckY + 0.13 * w},
                       {cx - 0.045 * w, neckY + 0.13 * w}}),
              tieInk);
      for (double side : {-1.0, 1.0}) {
        Shape point = polygon({{cx + side * nw * 1.12, neckY - 0.06 * w}, {cx + side * 0.06 * w, neckY + 0.14 * w},
                               {cx + side * 0.08 * w, neckY + 0.24 * w}, {cx + side * 0.26 * w, neckY + 0.26 * w}});
        c.paint(point, clothInk(s, light, s.trim * 1.03, 0.05 * w, false, 0.02));
        seam(point, 0.72);
        Shape lapel = clip(polygon({{cx + side * 0.36 * w, sy - 0.32 * w}, {cx + side * 0.05 * w, sy + 0.95 * w},
                                    {cx + side * 0.2 * w, sy + 0.95 * w}, {cx + side * 0.46 * w, sy + 0.36 * w},
                                    {cx + side * 0.56 * w, sy + 0.26 * w}, {cx + side * 0.5 * w, sy + 0.08 * w}}));
        c.paint(lapel, onTorso(clothInk(s, light, s.cloth * 1.25, 0.1 * w, false, 0.08)));
        seam(lapel, 0.6);
      }
      break;
    }
    case Garment::Turtleneck: {
      c.paint(torso, cloth);
      const double top = s.cy + s.ry * 0.72;
      Shape tube = neckTube(cx, top, neckY + 0.06 * w, nw * 1.25, 0.05 * w);
      Ink rolls = roundTube(clothInk(s, light, s.cloth, nw * 1.1, true, 0.02), cx, nw * 1.25);
      const double span = neckY + 0.06 * w - top;
      rolls.shade = [base = rolls.shade, top, span](const Surface& p) {
        return base(p) * (0.92 + 0.1 * cosine((p.y - top) / span * 3.2 * kPi));
      };
      // the collar's shadow on the chest, then the collar
      c.darken(intersect(moved(tube, 0, 0.05 * w), torso), 0.82, 0.06 * w);
      c.paint(tube, rolls);
      break;
    }
    case Garment::OpenShirt:
    case Garment::Cardigan: {
      const bool cardigan = s.garment == Garment::Cardigan;
      const Shape opening = polygon({{cx - nw * 0.95, neckY - 0.3 * w}, {cx + nw * 0.95, neckY - 0.3 * w}, {cx, neckY + 0.55 * w}});
      c.paint(subtract(torso, opening), onTorso(clothInk(s, light, s.trim, bevel, false, 0.03)));
      c.darken(clip(box(cx - 0.012 * w, neckY + 0.55 * w, cx + 0.012 * w, bottom)), 0.78, 0.4);
      for (int k = 0; k < 3; ++k) {
        c.flat(ellipse(cx + 0.035 * w, neckY + (0.75 + 0.4 * k) * w, 0.025 * w, 0.025 * w), s.trim * 0.7, 0.3);
      }
      if (cardigan) {
        Shape knitted = subtract(torso, polygon({{cx - 0.4 * w, sy - 0.5 * w}, {cx + 0.4 * w, sy - 0.5 * w},
                                                 {cx + 0.04 * w, sy + 1.1 * w}, {cx - 0.04 * w, sy + 1.1 * w}}));
        c.paint(knitted, onTorso(cloth));
        c.paint(intersect(rim(knitted, 0, 0.06 * w), box(cx - 0.7 * w, sy - w, cx + 0.7 * w, bottom)),
                onTorso(clothInk(s, light, s.cloth * 1.2, 0.05 * w, true, 0.02)));
      }
      for (double side : {-1.0, 1.0}) {
        Shape flap = polygon({{cx + side * nw * 1.15, neckY - 0.12 * w}, {cx + side * 0.03 * w, neckY + 0.42 * w},
                              {cx + side * 0.12 * w, neckY + 0.4 * w}, {cx + side * 0.34 * w, neckY + 0.16 * w}});
        c.paint(flap, clothInk(s, light, s.trim * 1.02, 0.06 * w, false, 0.02));
        seam(flap, 0.72);
      }
      break;
    }
  }
}

void drawCap(Canvas& c, const Sitter& s, const Light& light) {
  const double cx = s.cx + s.rx * sine(s.turn) * 0.15;
  Shape crown = intersect(ellipse(cx, s.cy - s.ry * 0.82, s.rx * 1.12, s.ry * 0.4),
                          box(cx - s.rx * 2, s.cy - s.ry * 2, cx + s.rx * 2, s.cy - s.ry * 0.52));
  c.paint(crown, clothInk(s, light, 0.88, s.rx * 0.35, false, 0.04));
  Shape band = intersect(crown, box(cx - s.rx * 2, s.cy - s.ry * 0.7, cx + s.rx * 2, s.cy - s.ry * 0.5));
  c.paint(band, clothInk(s, light, 0.16, s.rx * 0.4, false, 0.05));
  c.darken(ellipse(s.cx + s.rx * sine(s.turn) * 0.6, s.cy - s.ry * 0.38, s.rx * 0.7, s.ry * 0.1), 0.72, s.ry * 0.1);
  Shape visor = ellipse(s.cx + s.rx * sine(s.turn) * 0.55, s.cy - s.ry * 0.48, s.rx * 0.8, s.ry * 0.09, 0, -0.12);
  c.paint(visor, clothInk(s, light, 0.1, s.ry * 0.08, false, 0.3));
}

}  // namespace

Ink skinInk(const Light& light, double albedo, double bevel, std::uint64_t seed) {
  Ink ink;
  ink.bevel = bevel;
  ink.shade = [=](const Surface& p) {
    double v = albedo * lit(light, p);
    v += 0.08 * sheen(light, p, 10);
    v *= 0.98 + 0.04 * valueNoise(p.x * 0.4, p.y * 0.4, seed);
    return v;
  };
  return ink;
}

void drawCastShadow(Canvas& c, const Sitter& s, double dx, double dy, double factor) {
  const double soft = s.rx * 0.8;
  c.darken(moved(grow(headShape(s), s.rx * 0.1), dx, dy), factor, soft);
  c.darken(moved(torsoShape(s), dx, dy), factor, soft * 1.3);
}

void drawSitter(Canvas& c, const Sitter& s, const Light& light) {
  const double nw = s.neck * s.rx;
  drawHairBack(c, s, light);
  const Shape torso = torsoShape(s);
  const Shape neck = capsule({s.cx + s.rx * sine(s.turn) * 0.3, s.cy + s.ry * 0.3}, {s.cx, s.shoulderY}, nw, nw * 1.1);
  if (s.garment == Garment::OpenShirt || s.garment == Garment::Cardigan) {
    // the back of an open collar, seen either side of the neck
    const double w = s.shoulderW;
    c.paint(neckTube(s.cx, s.cy + s.ry * 0.98, s.shoulderY - 0.2 * w, nw * 1.25, 0.04 * w),
            roundTube(clothInk(s, light, s.trim * 0.85, nw, false, 0.02), s.cx, nw * 1.25));
  }
  c.paint(blendUnite(neck, torso, nw * 0.5), skinInk(light, s.skin * 0.92, nw * 1.1, s.seed + 2));
  const Shape head = headShape(s);
  drawGarment(c, s, light, torso);
  // the jaw's shadow on the neck
  c.darken(intersect(moved(head, s.rx * sine(s.turn) * 0.2 - light.x * s.rx * 0.08, s.ry * 0.12), grow(neck, 0.5)),
           s.garment == Garment::Turtleneck ? 0.86 : 0.74,
           s.ry * 0.12);
  for (double side : {-1.0, 1.0}) drawEar(c, s, light, side, false);
  c.paint(head, skinInk(light, s.skin, s.rx * 0.7, s.seed + 1));
  drawFace(c, s, light);
  for (double side : {-1.0, 1.0}) drawEar(c, s, light, side, true);
  drawHairFront(c, s, light, head);
  if (s.cap) drawCap(c, s, light);
}

void drawArm(Canvas& c, const Light& light, Vec shoulder, Vec elbow, Vec hand, double radius, double skin) {
  const Ink ink = skinInk(light, skin, radius, 77);
  c.paint(blendUnite(capsule(shoulder, elbow, radius, radius * 0.8), capsule(elbow, hand, radius * 0.8, radius * 0.62), radius * 0.3),
          ink);
  c.paint(ellipse(hand.x, hand.y, radius * 0.75, radius * 0.68), ink);
}

}  // namespace portraits
