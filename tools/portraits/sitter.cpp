/*
 * Paints a head-and-shoulders figure in grey tones, layer over layer, so a later call hides what
 * an earlier one left. Shapes here are distance functions, negative inside, and inks are closures
 * that turn a surface point into a brightness. The drawing functions read one Sitter and place
 * features in units of its head radii or its shoulder width, so a figure scales as a whole. The
 * outlines of head and torso are shared between passes: they are painted, they clip shadows, and
 * they supply the depth by which clothing is shaded. DrawSitter fixes the order of the passes, and
 * the cast shadow and the arms are separate entry points for the caller to place around it.
 */
#include "sitter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace portraits {

namespace {

double Sq(double v) { return v * v; }

// Points on the face: `theta` runs across the head (0 in the middle of the
// face), `v` down it in head radii from the centre.
struct Face {
    // Held by reference, so a Face must not outlive its sitter; here it is made as a local inside
    // one drawing call.
    const Sitter& s;

    // The half-width is 1 down to the centre and then shrinks with the square of the depth: with a
    // jaw of 0.2 it is 0.95 at v = 0.5 and 0.8 at the chin, v = 1.
    double Width(double v) const {
        const double low = std::max(v, 0.0);
        return 1 - s.jaw * low * low;
    }
    // A turned head carries its chin sideways as well: with a turn of 0.4 the chin, v = 1, moves
    // by 0.14 of rx, while points above the centre stay put.
    double ChinShift(double v) const {
        const double low = std::max(v, 0.0);
        return s.turn * 0.35 * low * low;
    }
    // The turn is added to the angle before the sine, so features crowd together on the side
    // turning away. A `depth` above 1 stands a point off the face; it changes x alone, and for a
    // point on the middle line it shows once the head turns. The oval's narrowing towards top and
    // bottom is not applied, so a wide angle near the chin can land outside the head.
    Vec At(double theta, double v, double depth = 1) const {
        return {s.cx + s.rx * (Width(v) * depth * Sine(theta + s.turn) + ChinShift(v)), s.cy + s.ry * v};
    }
    // How much of its width a feature keeps. With a turn of 0.5 the eye at +0.42 keeps 0.61 and
    // the one at -0.42 nearly 1. The floor of 0.25 keeps a far feature from shrinking to nothing
    // or going negative.
    double Foreshorten(double theta) const { return std::max(0.25, Cosine(theta + s.turn)); }
};

// The inverse of Face::At: it takes off the chin's shift, then divides by the width, and tests the
// result against a unit circle. Both must use the same jaw and chin formulas, or the features
// slide off the outline.
Shape HeadShape(const Sitter& s) {
    const double cx = s.cx, cy = s.cy, rx = s.rx, ry = s.ry, jaw = s.jaw, turn = s.turn;
    // The value is -1 at the centre and 0 on the outline. The divisor has to stay positive down to
    // the box's lower edge at v = 1.2, which asks for a jaw below about 0.69. Plain numbers are
    // captured, so the shape does not need the sitter to stay alive.
    return Implicit(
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
Shape AboveHairline(const Sitter& s, double line, double dip, double wave, double soft, double temples = 0) {
    // The middle of the hairline follows the face as it turns, so that the dips stay at the
    // temples.
    const double cx = s.cx + s.rx * Sine(s.turn) * 0.8, cy = s.cy, rx = s.rx, ry = s.ry;
    // A larger `soft` flattens the distance: 0.6 gives a scale of 0.5 and 3 gives 0.1, while
    // anything up to 0.3 leaves it at 1.
    const double scale = std::min(1.0, 0.3 / soft);
    return Implicit(
        [=](double x, double y) {
            const double u = (x - cx) / rx;
            // A bump that is 1 at half the head's width and 0 by 0.2 and 0.8. Subtracting it moves
            // the line up: with line -0.66, dip 0.7 and temples 0.32, the hair at u = 0.5 starts
            // at -0.66 + 0.175 - 0.32 = -0.805, before the wave.
            const double bay = std::max(0.0, 1 - Sq((std::fabs(u) - 0.5) / 0.3));
            return (y - (cy + ry * (line + dip * u * u - temples * bay + wave * Sine(u * 13)))) * scale;
        },
        cx - rx * 2.5, cy - ry * 3, cx + rx * 2.5, cy + ry * 1.2);
}

// A shape whose edge wanders by up to `amount` pixels.
Shape Ragged(Shape a, double amount, double scale, std::uint64_t seed) {
    // The shape is taken by value, so the caller's copy keeps its smooth edge. Growing comes first
    // because the noise is to be added to the grown distance.
    a = Grow(std::move(a), amount * 0.5);
    // The old function is moved into the capture before the assignment puts the new one in its
    // place, so the closure wraps the former distance and not itself. The bounding box stays as
    // Grow left it.
    a.dist = [d = std::move(a.dist), amount, scale, seed](double x, double y) {
        return d(x, y) + amount * (ValueNoise(x / scale, y / scale, seed) - 0.5) * 2;
    };
    return a;
}

// The outline of shoulders and chest: a slope from the neck, the round of the
// shoulder, the upper arm going down out of the picture.
Shape TorsoShape(const Sitter& s) {
    // Builds the right-hand profile from the neck outwards, with x as an offset from the middle
    // and y absolute, then mirrors it. A squareness of 0.5 puts the neck end 0.29 w above the
    // shoulder line, the rounding radius at 0.27 w and the start of the rounding at 0.70 w.
    const double w = s.shoulderW, sy = s.shoulderY, cx = s.cx;
    const double neckHalf = s.neck * s.rx * 1.2;
    const double top = sy - (0.34 - 0.1 * s.squareness) * w;
    const double round = (0.32 - 0.1 * s.squareness) * w;
    const double x1 = 0.97 * w - round;
    std::vector<Vec> right;
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        // The height eases out: halfway along, three quarters of the drop is done, so the slope
        // arrives level where the arc takes over.
        right.push_back({Mix(neckHalf, x1, t), Mix(top, sy, 1 - (1 - t) * (1 - t))});
    }
    // Starts at 1 because step 0 would repeat the slope's last point. Ten steps of 9 degrees go
    // from the top of the shoulder to its outermost point, 0.97 w from the middle.
    for (int i = 1; i <= 10; ++i) {
        const double a = -Pi / 2 + i * Pi / 20;
        right.push_back({x1 + round * Cosine(a), sy + round * 1.4 + round * 1.4 * Sine(a)});
    }
    // Runs far below the shoulders so that the closing edge of the polygon lies well under the
    // chest.
    right.push_back({x1 + round + 0.04 * w, sy + 4 * w});
    std::vector<Vec> outline;
    // The left side is walked backwards, from the bottom up to the neck, so that the points form
    // one continuous outline with the right side walked down.
    for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back({cx - it->x, it->y});
    outline.push_back({cx, top + 0.12 * w});
    for (const Vec& p : right) outline.push_back({cx + p.x, p.y});
    return Polygon(std::move(outline));
}

// A band around the neck: a short tube seen from a little above, so its edges
// dip in front.
Shape NeckTube(double cx, double top, double bottom, double r, double dip) {
    return Implicit(
        [=](double x, double y) {
            // The dip is full on the axis and falls to zero at the sides. Clamping at zero keeps
            // the curve from bending back the other way beyond the radius.
            const double t = 1 - Sq((x - cx) / r);
            const double curve = dip * std::max(0.0, t);
            // The largest of the three is negative just where the point is between the sides,
            // below the upper edge and above the lower one.
            return std::max({std::fabs(x - cx) - r, top + curve - y, y - bottom - curve});
        },
        cx - r - 1, top - 1, cx + r + 1, bottom + dip + 1);
}

// Shading round a tube about a vertical axis.
Ink RoundTube(Ink ink, double cx, double r) {
    // The depth is taken from the sides alone, reaching -r on the axis to match the bevel. Without
    // this surface the top and bottom edges of a collar would be rounded off too.
    ink.bevel = r;
    ink.surface = [cx, r](double x, double) { return std::fabs(x - cx) - r; };
    return ink;
}

// Makes cloth of a given brightness; `bevel` is merely stored in the ink, so a caller can replace
// it afterwards without touching the shading. The closure copies the light and the few numbers it
// needs.
Ink ClothInk(const Sitter& s, const Light& light, double albedo, double bevel, bool knit, double gloss) {
    const double w = s.shoulderW;
    const std::uint64_t seed = s.seed + 11;
    Ink ink;
    ink.bevel = bevel;
    ink.shade = [=](const Surface& p) {
        double v = albedo * Lit(light, p);
        v += gloss * Sheen(light, p, 6);
        // Soft folds, about twice as tall as they are wide. Noise from 0 to 1 gives a factor from
        // 0.88 to 1.12; the shoulder width must not be zero here.
        v *= 0.88 + 0.24 * FractalNoise(p.x / (0.22 * w), p.y / (0.45 * w), seed, 2);
        // Upright ribs 2.4 pixels apart, which take up to 12 per cent off the brightness.
        if (knit) v *= 0.94 + 0.06 * Sine(p.x * 2 * Pi / 2.4);
        return v;
    };
    return ink;
}

// Strands come from noise in polar coordinates about `crown`: it changes fast with the angle and
// slowly with the distance, so it streaks outwards from that point. Moving the crown therefore
// changes the direction in which the hair is combed.
Ink HairInk(const Sitter& s, const Light& light, Vec crown, double bevel) {
    const double tone = s.hairTone, gloss = s.gloss, rx = s.rx, ry = s.ry, cy = s.cy;
    const std::uint64_t seed = s.seed + 23;
    const Hair style = s.hair;
    // Streaks per radian, tied to the head's size: a ry of 20 gives 8, and below 12.5 the floor of
    // 5 holds so that a small head still shows some.
    const double strands = std::max(5.0, ry * 0.4);
    Ink ink;
    ink.bevel = bevel;
    ink.soft = 0.6;
    ink.shade = [=](const Surface& p) {
        const double dx = p.x - crown.x;
        const double dy = p.y - crown.y;
        const double a = Arctan2(dy, dx);
        const double r = std::sqrt(dx * dx + dy * dy);
        double texture =
            0.6 * ValueNoise(a * strands, r * 0.04, seed) + 0.4 * ValueNoise(a * strands * 2.4, r * 0.07, seed + 1);
        texture = Smoothstep(0.2, 0.8, texture);
        // Short and curly hair gets three quarters of its texture from fine grains that have no
        // direction, and keeps a quarter of the strands.
        if (style == Hair::Curly || style == Hair::Crew) {
            const double scale = style == Hair::Curly ? 1.2 : 0.7;
            texture = 0.25 * texture + 0.75 * Smoothstep(0.15, 0.85, ValueNoise(p.x / scale, p.y / scale, seed + 2));
        }
        if (style == Hair::Waved) {
            // Bands down the head, with their phase pushed to and fro across it so that they do
            // not run straight.
            const double wave = 0.5 + 0.5 * Sine((p.y - cy) / ry * 9 + 2.5 * Sine((p.x - crown.x) / rx * 2.2));
            texture = 0.45 * texture + 0.55 * wave;
        }
        // Texture from 0 to 1 scales the tone from 0.62 to 1.32. The sheen below grows with it as
        // well, so the highlight breaks up along the strands.
        double v = tone * Lit(light, p) * (0.62 + 0.7 * texture);
        v += gloss * 0.4 * Sheen(light, p, 5) * (0.3 + texture);
        return v;
    };
    return ink;
}

// The cap and its crown are chosen together, because strands drawn from the wrong point would run
// across the cut.
struct HairCut {
    Shape cap;  // drawn over the face
    Vec crown;  // where the strands run from
};

// Most cuts are a dome a little larger than the skull, cut off by a hairline; the bob instead has
// an opening taken out for the face. The raggedness is seeded from the sitter, so the same sitter
// gets the same edge.
HairCut CutHair(const Sitter& s) {
    const double rx = s.rx, ry = s.ry;
    const double shift = rx * Sine(s.turn);
    const double soft = std::max(0.6, ry * 0.06);
    // A lift raises the centre and also stretches the height, so the top sits 1.04 + 1.7 * lift
    // radii above the head's centre: 1.244 for a lift of 0.12.
    const auto dome = [&](double lift, double widen) {
        return Ellipse(s.cx + shift * 0.15, s.cy - ry * (0.04 + lift), rx * (1.04 + widen), ry * (1.0 + lift * 0.7));
    };
    HairCut cut;
    // The default crown lies above the parting. Parted, receding and waved hair keep it; the other
    // cuts set their own below.
    cut.crown = {s.cx + rx * (s.parting + Sine(s.turn) * 0.5), s.cy - ry * 1.3};
    const std::uint64_t seed = s.seed + 41;
    switch (s.hair) {
    case Hair::Parted:
    case Hair::Swept: {
        const bool swept = s.hair == Hair::Swept;
        Shape cap = Intersect(dome(0.08 + 0.04 * s.volume, 0.04), AboveHairline(s, -0.6, 0.55, 0.012, soft));
        // the fuller side of the parting, or the quiff over the forehead
        const double side = swept ? 0 : -s.parting;
        Shape roll = Ellipse(s.cx + shift * 0.7 + side * rx * 0.3, s.cy - ry * (0.74 + 0.06 * s.volume),
                             rx * (swept ? 0.8 : 0.7), ry * (0.26 + 0.08 * s.volume), side * 0.3);
        cap = BlendUnite(cap, roll, rx * 0.2);
        cut.cap = Ragged(cap, rx * 0.025, 3, seed);
        if (swept) cut.crown = {s.cx + shift, s.cy - ry * 2.4};
        break;
    }
    case Hair::Crew:
        cut.cap = Ragged(Intersect(dome(0.05, 0.02), AboveHairline(s, -0.64, 0.62, 0.01, soft)), rx * 0.03, 1.5, seed);
        cut.crown = {s.cx + shift, s.cy - ry * 0.5};
        break;
    case Hair::Receding:
        cut.cap =
            Ragged(Intersect(dome(0.04, 0.02), AboveHairline(s, -0.66, 0.7, 0.01, soft, 0.32)), rx * 0.02, 3, seed);
        break;
    case Hair::Waved: {
        Shape cap = Intersect(dome(0.12, 0.1), AboveHairline(s, -0.52, 0.42, 0.02, soft));
        const double cx = s.cx, cy = s.cy;
        // Nine shallow lobes round the head, each up to 0.035 rx deep, take the place of the
        // random edge used by the other cuts.
        cap.dist = [d = cap.dist, cx, cy, rx](double x, double y) {
            return d(x, y) + rx * 0.035 * Sine(Arctan2(y - cy, x - cx) * 9);
        };
        cut.cap = cap;
        break;
    }
    // The side hair is an ellipse cut straight by the box at 0.62 ry below the centre, which gives
    // the bob its level hem.
    case Hair::Bob: {
        Shape mass =
            Unite(dome(0.1 + 0.05 * s.volume, 0.12 + 0.06 * s.volume),
                  Intersect(Ellipse(s.cx + shift * 0.1, s.cy + ry * 0.02, rx * (1.2 + 0.08 * s.volume), ry * 1.06),
                            Box(s.cx - rx * 2, s.cy - ry * 2, s.cx + rx * 2, s.cy + ry * 0.62, rx * 0.1)));
        // the face shows through an opening below the fringe
        const Shape fringe = AboveHairline(s, -0.42, 0.05, 0.025, soft);
        // Negating the distance swaps inside and outside, and the box is carried over unchanged.
        // The opening thus starts under the fringe and the hair above it stays whole.
        Shape belowFringe{[f = fringe.dist](double x, double y) { return -f(x, y); }, fringe.x0, fringe.y0, fringe.x1,
                          fringe.y1};
        Shape opening = Intersect(Ellipse(s.cx + shift * 0.95, s.cy + ry * 0.3, rx * 0.86, ry * 0.95), belowFringe);
        cut.cap = Ragged(Subtract(mass, opening), rx * 0.04, 2.2, seed);
        cut.crown = {s.cx + shift * 0.5, s.cy - ry * 1.6};
        break;
    }
    case Hair::Bun:
    case Hair::Tied:
        cut.cap = Ragged(Intersect(dome(0.04, 0.03), AboveHairline(s, -0.6, 0.5, 0.012, soft)), rx * 0.03, 2, seed);
        // The strands of a bun gather close to the top of the head, while those of tied hair come
        // from far above it and so run nearly parallel.
        cut.crown = s.hair == Hair::Bun ? Vec{s.cx - rx * 0.1, s.cy - ry * 1.05} : Vec{s.cx, s.cy - ry * 2.0};
        break;
    case Hair::Curly:
        cut.cap = Ragged(
            Intersect(dome(0.16 + 0.08 * s.volume, 0.14 + 0.08 * s.volume), AboveHairline(s, -0.56, 0.5, 0.03, soft)),
            rx * 0.09, 2.4, seed);
        cut.crown = {s.cx + shift, s.cy - ry * 0.3};
        break;
    }
    return cut;
}

// Hair that belongs behind the head, so it has to be painted before neck, clothes and face. Cuts
// without such a part fall to the default and draw nothing.
void DrawHairBack(Canvas& c, const Sitter& s, const Light& light) {
    const double rx = s.rx, ry = s.ry;
    switch (s.hair) {
    case Hair::Waved: {
        Shape mass = Ragged(Ellipse(s.cx - rx * Sine(s.turn) * 0.2, s.cy + ry * 0.08, rx * 1.1, ry * 0.95), rx * 0.05,
                            2.5, s.seed + 3);
        c.Paint(mass, HairInk(s, light, {s.cx, s.cy - ry * 1.2}, rx * 0.5));
        break;
    }
    case Hair::Bun: {
        Shape bun = Ragged(Ellipse(s.cx - rx * (0.1 + 0.4 * Sine(s.turn)), s.cy - ry * 0.98, rx * 0.42, ry * 0.3),
                           rx * 0.03, 2, s.seed + 4);
        c.Paint(bun, HairInk(s, light, {s.cx - rx * 0.1, s.cy - ry * 0.98}, rx * 0.3));
        break;
    }
    case Hair::Tied: {
        // The tail hangs on the side away from the turn; a sitter looking straight ahead has it on
        // the left of the picture.
        const double side = s.turn >= 0 ? -1 : 1;
        Shape tail = Ragged(Ellipse(s.cx + side * rx * 0.95, s.cy + ry * 0.5, rx * 0.24, ry * 0.5, side * 0.3),
                            rx * 0.03, 2, s.seed + 5);
        c.Paint(tail, HairInk(s, light, {s.cx + side * rx, s.cy - ry * 0.3}, rx * 0.25));
        break;
    }
    case Hair::Curly: {
        Shape mass =
            Ragged(Intersect(Ellipse(s.cx, s.cy - ry * 0.1, rx * (1.2 + 0.1 * s.volume), ry * (1.02 + 0.08 * s.volume)),
                             Box(s.cx - rx * 3, s.cy - ry * 3, s.cx + rx * 3, s.cy + ry * 0.3, rx * 0.3)),
                   rx * 0.1, 2.4, s.seed + 6);
        c.Paint(mass, HairInk(s, light, {s.cx, s.cy - ry * 0.3}, rx * 0.6));
        break;
    }
    default:
        break;
    }
}

// The shadow goes down before the hair, which then covers its upper part; in the other order it
// would darken the hair itself. It is clipped to the head so that it does not spill on the
// background.
void DrawHairFront(Canvas& c, const Sitter& s, const Light& light, const Shape& head) {
    const HairCut cut = CutHair(s);
    // the hair's shadow on the forehead
    c.Darken(Intersect(Moved(cut.cap, s.rx * Sine(s.turn) * 0.05 - light.x * s.rx * 0.06, s.ry * 0.07), head), 0.78,
             s.ry * 0.07);
    c.Paint(cut.cap, HairInk(s, light, cut.crown, s.rx * 0.5));
    if (s.hair == Hair::Parted || s.hair == Hair::Receding) {
        const Face f{s};
        const Vec front = f.At(s.parting * 0.9, -0.66);
        Shape part =
            Intersect(Capsule(front, {front.x - s.rx * 0.05, s.cy - s.ry * 1.1}, s.rx * 0.02, s.rx * 0.015), cut.cap);
        // The parting mixes hair and skin, since the scalp shows through: hair 0.2 and skin 0.7
        // give 0.09 + 0.315 = 0.405.
        c.Flat(part, s.hairTone * 0.45 + s.skin * 0.45, 0.4, 0.7);
    }
    // The band is wider than the head and is cut to the hair's outline, grown a little so that it
    // lies on top of it.
    if (s.headband) {
        Shape band =
            Intersect(Ellipse(s.cx + s.rx * Sine(s.turn) * 0.3, s.cy - s.ry * 0.72, s.rx * 1.3, s.ry * 0.085, 0, 0.3),
                      Grow(cut.cap, 0.3));
        c.Paint(band, ClothInk(s, light, 0.9, s.ry * 0.08, false, 0.05));
    }
}

// Called for both sides in two passes, once behind the head and once in front, and paints in the
// pass that fits. With a turn of 0.3 the left ear has a cosine of 0.30 and goes in front, the
// right one -0.30 and goes behind. Looking straight ahead, both are near 0, under the 0.02 limit,
// and are drawn behind.
void DrawEar(Canvas& c, const Sitter& s, const Light& light, double side, bool front) {
    const double azimuth = side * Pi / 2 + s.turn;
    const bool facing = Cosine(azimuth) > 0.02;
    if (facing != front) return;
    const double x = s.cx + s.rx * Sine(azimuth) * 0.96;
    const double y = s.cy + s.ry * 0.14;
    const double w = s.rx * 0.11 * (facing ? 1.1 : 1.0);
    Shape ear = Ellipse(x, y, w, s.ry * 0.19, side * 0.12);
    c.Paint(ear, SkinInk(light, s.skin * 0.92, w, s.seed + 3));
    c.Darken(Ellipse(x - side * w * 0.05, y + s.ry * 0.01, w * 0.45, s.ry * 0.09, side * 0.12), 0.88, w * 0.5);
}

// Adds features to a head that is already painted. Broad light and shade come first, because they
// would otherwise wash over the sharp lines of eyes and mouth.
void DrawFace(Canvas& c, const Sitter& s, const Light& light) {
    const Face f{s};
    const double rx = s.rx, ry = s.ry;
    // The side opposite the light, as a sign for x; a light from straight ahead counts the left as
    // the shadow side.
    const double shadowSide = light.x < 0 ? 1 : -1;
    const double pixel = 0.35;
    const double bright = std::min(0.98, s.skin * 1.14);

    // cheekbones catch the light, so do the chin and the brow
    c.Lighten(Ellipse(f.At(-shadowSide * 0.55, 0.22).x, s.cy + ry * 0.2, rx * 0.22, ry * 0.14), bright, rx * 0.25,
              0.35);
    c.Lighten(Ellipse(f.At(0, 0.86).x, s.cy + ry * 0.84, rx * 0.2, ry * 0.07), bright, rx * 0.15, 0.3);
    c.Lighten(Ellipse(f.At(0, -0.42).x, s.cy - ry * 0.42, rx * 0.4, ry * 0.12), bright, rx * 0.25, 0.3);
    // the far cheek turns away into shadow
    c.Darken(Ellipse(f.At(shadowSide * 0.75, 0.3).x, s.cy + ry * 0.3, rx * 0.25, ry * 0.35), 0.9, rx * 0.3);

    // Each eye is built from the socket's shadow up: white, iris, upper lid, glint, lower lid. The
    // lid must follow the iris to cover its top edge, and the glint must follow both.
    for (double side : {-1.0, 1.0}) {
        const double theta = side * 0.42;
        const Vec e = f.At(theta, -0.05);
        const double fs = f.Foreshorten(theta);
        const double ew = 0.18 * rx * fs * s.eyes;
        const double eh = 0.08 * ry * s.eyes;
        const double deeper = side == shadowSide ? 0.05 : 0.0;
        c.Darken(Ellipse(e.x, e.y - eh * 0.4, ew * 1.7, eh * 2.3), 0.84 - deeper, ew * 1.0);
        Shape almond = Ellipse(e.x, e.y, ew, eh * 0.62, side * -0.04);
        c.Flat(almond, std::min(0.92, s.skin * 1.08), pixel);
        const double ix = e.x + s.gaze * eh + Sine(s.turn) * ew * 0.3;
        // The iris is slightly taller than the eye, 0.64 against 0.62 of `eh`, so cutting it to
        // the almond makes the lids touch it. The same cut holds it inside the eye when the gaze
        // goes far to one side.
        c.Flat(Intersect(Ellipse(ix, e.y, eh * 0.6, eh * 0.64), almond), 0.12, pixel);
        c.Flat(Ellipse(e.x, e.y - eh * 0.5, ew * 1.08, eh * 0.2, side * -0.04, 0.28), 0.12, pixel * 1.3);
        c.Lighten(Ellipse(ix + light.x * eh * 0.3, e.y + light.y * eh * 0.3, eh * 0.16, eh * 0.16), 0.92, pixel, 0.8);
        c.Darken(Ellipse(e.x, e.y + eh * 0.9, ew * 0.8, eh * 0.25, 0, -0.2), 0.9, eh * 0.4);

        const Vec b = f.At(side * 0.44, -0.27);
        Shape brow = Ellipse(b.x, b.y, 0.25 * rx * f.Foreshorten(side * 0.44), 0.04 * ry * s.brow, side * 0.1, 0.25);
        // The cap of 0.3 keeps brows visible under fair hair: a hair tone of 0.5 would give 0.4
        // and is held at 0.3.
        c.Flat(brow, std::min(0.3, s.hairTone * 0.8), std::max(0.4, ry * 0.025), 0.8);

        if (s.glasses) {
            Shape lens = Ellipse(e.x, e.y - eh * 0.1, ew * 1.55, eh * 2.0);
            // The frame has a least width in pixels, so that it does not vanish on a small head.
            c.Flat(Rim(lens, 0, std::max(0.45, rx * 0.035)), 0.12, pixel);
            c.Lighten(Intersect(Ellipse(e.x - ew * 0.6, e.y - eh, ew * 0.5, eh * 0.5), lens), 0.95, ew * 0.4, 0.25);
            const Vec temple = f.At(side * 1.0, -0.06);
            c.Flat(Capsule({e.x + side * ew * 1.5, e.y - eh * 0.3}, temple, std::max(0.35, rx * 0.02),
                           std::max(0.35, rx * 0.02)),
                   0.15, pixel);
        }
    }
    // The bridge waits until both lenses are drawn. Its half-width stays positive as long as the
    // head is turned by less than a right angle.
    if (s.glasses) {
        const Vec l = f.At(-0.17, -0.06);
        const Vec r = f.At(0.17, -0.06);
        c.Flat(Ellipse((l.x + r.x) / 2, l.y, (r.x - l.x) / 2, std::max(0.45, rx * 0.03), 0, 0.3), 0.12, pixel);
    }

    // nose: a shadowed side, a lit ridge, a dark underside
    const Vec top = f.At(0, -0.05, 1.03);
    // The tip stands further off the face than the top of the nose, so the ridge slants when the
    // head turns: at 0.4 the depths alone put them 0.44 and 0.40 of rx from the middle.
    const Vec tip = f.At(0, 0.35, 1.12);
    c.Darken(Capsule({top.x + shadowSide * rx * 0.08, top.y}, {tip.x + shadowSide * rx * 0.1, tip.y - ry * 0.02},
                     rx * 0.05, rx * 0.08),
             0.82, rx * 0.1);
    c.Lighten(Capsule({top.x - shadowSide * rx * 0.02, top.y + ry * 0.1},
                      {tip.x - shadowSide * rx * 0.03, tip.y - ry * 0.03}, rx * 0.025, rx * 0.045),
              std::min(1.0, s.skin * 1.18), rx * 0.06, 0.45);
    c.Darken(Ellipse(tip.x, tip.y + ry * 0.075, rx * 0.16, ry * 0.045), 0.7, rx * 0.08);
    for (double side : {-1.0, 1.0}) {
        c.Darken(Ellipse(tip.x + side * rx * 0.07, tip.y + ry * 0.06, rx * 0.045, ry * 0.025), 0.55, pixel * 1.5);
    }

    // mouth
    const Vec m = f.At(0, 0.61, 1.04);
    const double mw = 0.27 * rx * (1 + 0.25 * s.smile) * f.Foreshorten(0);
    const double lip = s.female ? s.skin * 0.56 : s.skin * 0.82;
    // A moustache replaces the upper lip; the lower lip is drawn either way.
    if (s.moustache) {
        Shape stache = Ragged(Ellipse(m.x, m.y - ry * 0.09, mw * 1.05, ry * 0.055, 0, 0.4), rx * 0.02, 1.2, s.seed + 8);
        c.Paint(stache, HairInk(s, light, {m.x, m.y - ry * 0.4}, rx * 0.05));
    } else {
        c.Flat(Ellipse(m.x, m.y - ry * 0.035, mw * 0.88, ry * 0.038, 0, -0.12 * s.smile), lip, pixel * 1.5);
    }
    c.Flat(Ellipse(m.x, m.y + ry * 0.05, mw * 0.7, ry * 0.046, 0, -0.15 * s.smile),
           s.female ? s.skin * 0.66 : s.skin * 0.92, pixel * 1.5);
    c.Lighten(Ellipse(m.x - light.x * mw * 0.2, m.y + ry * 0.05, mw * 0.3, ry * 0.018), std::min(1.0, s.skin * 1.2),
              pixel * 2, 0.4);
    // The line between the lips comes after both of them, or they would cover it.
    c.Flat(Ellipse(m.x, m.y, mw, ry * 0.017, 0, -0.38 * s.smile), 0.18, pixel);
    c.Darken(Ellipse(m.x, m.y + ry * 0.12, mw * 0.5, ry * 0.03), 0.86, rx * 0.06);
    // Creases from the nostrils to the corners of the mouth appear past this threshold at full
    // strength, not gradually.
    if (s.smile > 0.55) {
        for (double side : {-1.0, 1.0}) {
            c.Darken(Capsule({tip.x + side * rx * 0.2, tip.y + ry * 0.06}, {m.x + side * mw * 1.18, m.y + ry * 0.02},
                             rx * 0.025, rx * 0.02),
                     0.9, rx * 0.05);
        }
    }
}

// Dresses the torso in layers, from the cloth to the trim. Holes are left unpainted and not filled
// with skin, so the skin must already be on the canvas.
void DrawGarment(Canvas& c, const Sitter& s, const Light& light, const Shape& torso) {
    const double w = s.shoulderW, sy = s.shoulderY, cx = s.cx;
    const double nw = s.neck * s.rx;
    const double bottom = sy + 3 * w;
    const double bevel = 0.4 * w;
    const bool knit = s.garment == Garment::Turtleneck || s.garment == Garment::Cardigan;
    const Ink cloth = ClothInk(s, light, s.cloth, bevel, knit, 0.04);
    Ink trim = ClothInk(s, light, s.trim, bevel, false, 0.03);
    // A narrow stripe shaded by its own outline would look like a cord. Borrowing the torso's
    // depth makes it lie flat on the body.
    trim.surface = torso.dist;
    // Does the same for a given ink, and replaces its bevel with the torso's. A bevel passed to
    // ClothInk inside an onTorso call therefore has no effect.
    const auto onTorso = [&](Ink ink) {
        ink.bevel = bevel;
        ink.surface = torso.dist;
        return ink;
    };
    const double neckY = sy - 0.2 * w;  // about where the neck meets the chest
    const Shape crewHole = Ellipse(cx, neckY - 0.02 * w, nw * 1.25, nw * 0.6);
    const auto clip = [&](Shape a) { return Intersect(std::move(a), torso); };
    const double chinY = s.cy + s.ry * 0.9;
    const auto seam = [&](const Shape& shape, double factor) { c.Darken(Rim(shape, 0, 0.02 * w), factor, 0.35); };
    // the pointed end of a collar on one side, its corners given across and down from the neck's middle
    const auto collarPoint = [&](double side, std::initializer_list<Vec> corners, double albedo, double round) {
        std::vector<Vec> points;
        for (const Vec& q : corners) points.push_back({cx + side * q.x, neckY + q.y});
        const Shape point = Polygon(std::move(points));
        c.Paint(point, ClothInk(s, light, albedo, round, false, 0.02));
        seam(point, 0.72);
    };

    switch (s.garment) {
    case Garment::Tracksuit: {
        c.Paint(Subtract(torso, crewHole), onTorso(cloth));
        // Masks out the middle, so that the two stripes that follow the torso's edge start 0.58 w
        // from the centre and run down the sleeves.
        const Shape inner = Box(cx - 0.58 * w, sy - w, cx + 0.58 * w, bottom);
        c.Paint(Subtract(Rim(torso, 0.05 * w, 0.085 * w), inner), trim);
        c.Paint(Subtract(Rim(torso, 0.125 * w, 0.16 * w), inner), trim);
        Shape collar = NeckTube(cx, chinY + s.ry * 0.12, neckY + 0.04 * w, nw * 1.3, 0.1 * w);
        collar = Subtract(collar, Polygon({{cx - nw * 0.25, chinY}, {cx + nw * 0.25, chinY}, {cx, neckY + 0.1 * w}}));
        c.Paint(collar, RoundTube(ClothInk(s, light, s.cloth * 1.05, nw, false, 0.05), cx, nw * 1.3));
        c.Paint(Rim(collar, 0, 0.035 * w), RoundTube(ClothInk(s, light, s.trim, nw, false, 0.03), cx, nw * 1.3));
        // The zip starts at the point where the collar's notch ends, so the two must be moved
        // together.
        c.Paint(clip(Box(cx - 0.013 * w, neckY + 0.1 * w, cx + 0.013 * w, bottom)),
                onTorso(ClothInk(s, light, s.trim * 0.9, 0, false, 0)));
        break;
    }
    case Garment::Jersey: {
        c.Paint(Subtract(torso, crewHole), onTorso(cloth));
        c.Paint(clip(Subtract(Grow(crewHole, 0.07 * w), crewHole)), trim);
        if (s.pattern == 1) c.Paint(clip(Box(cx - 2 * w, sy + 0.12 * w, cx + 2 * w, sy + 0.34 * w)), trim);
        if (s.pattern == 2) {
            // Three hoops, 0.18 w, 0.40 w and 0.62 w below the shoulder line, each 0.08 w high.
            for (int k = 0; k < 3; ++k) {
                const double y = sy + (0.18 + 0.22 * k) * w;
                c.Paint(clip(Box(cx - 2 * w, y, cx + 2 * w, y + 0.08 * w)), trim);
            }
        }
        break;
    }
    case Garment::Singlet:
    case Garment::Blouse: {
        const bool blouse = s.garment == Garment::Blouse;
        Shape neck = blouse ? Ellipse(cx, neckY, nw * 1.8, nw * 1.35) : Ellipse(cx, neckY, 0.42 * w, 0.45 * w);
        const double hole = blouse ? 0.34 : 0.38;
        Shape top = Subtract(torso, neck);
        for (double side : {-1.0, 1.0})
            top = Subtract(top, Ellipse(cx + side * 1.0 * w, sy + 0.28 * w, hole * w, 0.75 * w));
        c.Paint(top, onTorso(cloth));
        // The rim is taken after neck and armholes are cut, so the trim follows them too. The box
        // stops it at 0.9 w, which keeps it off the lower part of the sides.
        c.Paint(Intersect(Rim(top, 0, 0.035 * w), Box(cx - 2 * w, sy - w, cx + 2 * w, sy + 0.9 * w)), trim);
        if (s.pattern == 1) c.Paint(Intersect(top, Box(cx - 2 * w, sy + 0.55 * w, cx + 2 * w, sy + 0.72 * w)), trim);
        if (s.pattern == 2) {
            c.Paint(Intersect(top, Polygon({{cx - 1.2 * w, sy + 1.1 * w},
                                            {cx - 1.2 * w, sy + 0.85 * w},
                                            {cx + 1.2 * w, sy - 0.1 * w},
                                            {cx + 1.2 * w, sy + 0.15 * w}})),
                    trim);
        }
        break;
    }
    // Jacket, shirt front, collar band, tie and knot go down in that order, then the collar points
    // over the knot's edges and the lapels over the shirt.
    case Garment::Suit: {
        c.Paint(torso, cloth);
        Shape shirt = clip(Polygon({{cx - 0.34 * w, sy - 0.4 * w},
                                    {cx + 0.34 * w, sy - 0.4 * w},
                                    {cx + 0.05 * w, sy + 0.95 * w},
                                    {cx - 0.05 * w, sy + 0.95 * w}}));
        c.Paint(shirt, onTorso(ClothInk(s, light, s.trim, bevel, false, 0.02)));
        c.Paint(NeckTube(cx, chinY + s.ry * 0.1, neckY - 0.02 * w, nw * 1.18, 0.08 * w),
                RoundTube(ClothInk(s, light, s.trim, nw, false, 0.02), cx, nw * 1.18));
        const double tie = s.cloth * 0.6;
        Ink tieInk;
        tieInk.bevel = 0.08 * w;
        tieInk.shade = [=](const Surface& p) {
            // Slanting stripes, as x + y is constant along each. The sine exceeds 0.55 for about
            // 31 per cent of the period, and there the tie rises from 0.6 to 0.96 of the suit's
            // brightness.
            const double stripe = Sine((p.x + p.y) * 2 * Pi / (0.1 * w)) > 0.55 ? 1.6 : 1.0;
            return tie * stripe * Lit(light, p);
        };
        c.Paint(Polygon({{cx - 0.045 * w, neckY + 0.12 * w},
                         {cx + 0.045 * w, neckY + 0.12 * w},
                         {cx + 0.1 * w, sy + 1.3 * w},
                         {cx, sy + 1.4 * w},
                         {cx - 0.1 * w, sy + 1.3 * w}}),
                tieInk);
        c.Paint(Polygon({{cx - 0.075 * w, neckY - 0.0 * w},
                         {cx + 0.075 * w, neckY},
                         {cx + 0.045 * w, neckY + 0.13 * w},
                         {cx - 0.045 * w, neckY + 0.13 * w}}),
                tieInk);
        for (double side : {-1.0, 1.0}) {
            collarPoint(side,
                        {{nw * 1.12, -0.06 * w}, {0.06 * w, 0.14 * w}, {0.08 * w, 0.24 * w}, {0.26 * w, 0.26 * w}},
                        s.trim * 1.03, 0.05 * w);
            Shape lapel = clip(Polygon({{cx + side * 0.36 * w, sy - 0.32 * w},
                                        {cx + side * 0.05 * w, sy + 0.95 * w},
                                        {cx + side * 0.2 * w, sy + 0.95 * w},
                                        {cx + side * 0.46 * w, sy + 0.36 * w},
                                        {cx + side * 0.56 * w, sy + 0.26 * w},
                                        {cx + side * 0.5 * w, sy + 0.08 * w}}));
            c.Paint(lapel, onTorso(ClothInk(s, light, s.cloth * 1.25, 0.1 * w, false, 0.08)));
            seam(lapel, 0.6);
        }
        break;
    }
    case Garment::Turtleneck: {
        c.Paint(torso, cloth);
        // The tube reaches above the chin, which is harmless because the head is painted
        // afterwards and covers it.
        const double top = s.cy + s.ry * 0.72;
        Shape tube = NeckTube(cx, top, neckY + 0.06 * w, nw * 1.25, 0.05 * w);
        Ink rolls = RoundTube(ClothInk(s, light, s.cloth, nw * 1.1, true, 0.02), cx, nw * 1.25);
        const double span = neckY + 0.06 * w - top;
        // The old shade is captured before it is replaced. Over the collar's height the cosine
        // runs through 1.6 cycles, with a factor between 0.82 and 1.02; the height must not be
        // zero.
        rolls.shade = [base = rolls.shade, top, span](const Surface& p) {
            return base(p) * (0.92 + 0.1 * Cosine((p.y - top) / span * 3.2 * Pi));
        };
        // the collar's shadow on the chest, then the collar
        c.Darken(Intersect(Moved(tube, 0, 0.05 * w), torso), 0.82, 0.06 * w);
        c.Paint(tube, rolls);
        break;
    }
    case Garment::OpenShirt:
    case Garment::Cardigan: {
        const bool cardigan = s.garment == Garment::Cardigan;
        // The shirt is painted in the trim's tone for both garments. The cloth's tone appears on
        // the cardigan, which goes over the shirt with a wider opening of its own.
        const Shape opening =
            Polygon({{cx - nw * 0.95, neckY - 0.3 * w}, {cx + nw * 0.95, neckY - 0.3 * w}, {cx, neckY + 0.55 * w}});
        c.Paint(Subtract(torso, opening), onTorso(ClothInk(s, light, s.trim, bevel, false, 0.03)));
        c.Darken(clip(Box(cx - 0.012 * w, neckY + 0.55 * w, cx + 0.012 * w, bottom)), 0.78, 0.4);
        for (int k = 0; k < 3; ++k) {
            c.Flat(Ellipse(cx + 0.035 * w, neckY + (0.75 + 0.4 * k) * w, 0.025 * w, 0.025 * w), s.trim * 0.7, 0.3);
        }
        if (cardigan) {
            Shape knitted = Subtract(torso, Polygon({{cx - 0.4 * w, sy - 0.5 * w},
                                                     {cx + 0.4 * w, sy - 0.5 * w},
                                                     {cx + 0.04 * w, sy + 1.1 * w},
                                                     {cx - 0.04 * w, sy + 1.1 * w}}));
            c.Paint(knitted, onTorso(cloth));
            c.Paint(Intersect(Rim(knitted, 0, 0.06 * w), Box(cx - 0.7 * w, sy - w, cx + 0.7 * w, bottom)),
                    onTorso(ClothInk(s, light, s.cloth * 1.2, 0.05 * w, true, 0.02)));
        }
        // The collar comes last so that it lies over the cardigan's edge as well as the shirt.
        for (double side : {-1.0, 1.0}) {
            collarPoint(side, {{nw * 1.15, -0.12 * w}, {0.03 * w, 0.42 * w}, {0.12 * w, 0.4 * w}, {0.34 * w, 0.16 * w}},
                        s.trim * 1.02, 0.06 * w);
        }
        break;
    }
    }
}

// Goes over finished hair, with fixed tones that do not depend on the sitter's clothes. The
// visor's shadow is laid on the forehead before the visor, which then hides its upper edge.
void DrawCap(Canvas& c, const Sitter& s, const Light& light) {
    const double cx = s.cx + s.rx * Sine(s.turn) * 0.15;
    Shape crown = Intersect(Ellipse(cx, s.cy - s.ry * 0.82, s.rx * 1.12, s.ry * 0.4),
                            Box(cx - s.rx * 2, s.cy - s.ry * 2, cx + s.rx * 2, s.cy - s.ry * 0.52));
    c.Paint(crown, ClothInk(s, light, 0.88, s.rx * 0.35, false, 0.04));
    Shape band = Intersect(crown, Box(cx - s.rx * 2, s.cy - s.ry * 0.7, cx + s.rx * 2, s.cy - s.ry * 0.5));
    c.Paint(band, ClothInk(s, light, 0.16, s.rx * 0.4, false, 0.05));
    c.Darken(Ellipse(s.cx + s.rx * Sine(s.turn) * 0.6, s.cy - s.ry * 0.38, s.rx * 0.7, s.ry * 0.1), 0.72, s.ry * 0.1);
    Shape visor = Ellipse(s.cx + s.rx * Sine(s.turn) * 0.55, s.cy - s.ry * 0.48, s.rx * 0.8, s.ry * 0.09, 0, -0.12);
    c.Paint(visor, ClothInk(s, light, 0.1, s.ry * 0.08, false, 0.3));
}

}  // namespace

// Skin with a faint mottling of 2 per cent either way, in patches about 2.5 pixels wide. Callers
// pass different seeds for head, neck and ears, so the pattern does not repeat between them.
Ink SkinInk(const Light& light, double albedo, double bevel, std::uint64_t seed) {
    Ink ink;
    ink.bevel = bevel;
    ink.shade = [=](const Surface& p) {
        double v = albedo * Lit(light, p);
        v += 0.08 * Sheen(light, p, 10);
        v *= 0.98 + 0.04 * ValueNoise(p.x * 0.4, p.y * 0.4, seed);
        return v;
    };
    return ink;
}

// Darkens what is already on the canvas, so it belongs after the background and before the sitter.
// Head and torso are two separate passes, and the place where they overlap is darkened twice.
void DrawCastShadow(Canvas& c, const Sitter& s, double dx, double dy, double factor) {
    const double soft = s.rx * 0.8;
    c.Darken(Moved(Grow(HeadShape(s), s.rx * 0.1), dx, dy), factor, soft);
    c.Darken(Moved(TorsoShape(s), dx, dy), factor, soft * 1.3);
}

// The order is what makes the figure right: back hair, skin of neck and chest, clothes, the jaw's
// shadow, far ears, head, face, near ear, front hair and cap. Moving a step changes what covers
// what.
void DrawSitter(Canvas& c, const Sitter& s, const Light& light) {
    const double nw = s.neck * s.rx;
    DrawHairBack(c, s, light);
    const Shape torso = TorsoShape(s);
    const Shape neck =
        Capsule({s.cx + s.rx * Sine(s.turn) * 0.3, s.cy + s.ry * 0.3}, {s.cx, s.shoulderY}, nw, nw * 1.1);
    if (s.garment == Garment::OpenShirt || s.garment == Garment::Cardigan) {
        // the back of an open collar, seen either side of the neck
        const double w = s.shoulderW;
        c.Paint(NeckTube(s.cx, s.cy + s.ry * 0.98, s.shoulderY - 0.2 * w, nw * 1.25, 0.04 * w),
                RoundTube(ClothInk(s, light, s.trim * 0.85, nw, false, 0.02), s.cx, nw * 1.25));
    }
    // Neck and chest are one blended shape, so no joint shows in an open collar. The neck starts
    // inside the head, which later hides its upper end.
    c.Paint(BlendUnite(neck, torso, nw * 0.5), SkinInk(light, s.skin * 0.92, nw * 1.1, s.seed + 2));
    const Shape head = HeadShape(s);
    // Clothes come before the jaw's shadow so that a high collar receives it too, and before the
    // head so that the chin lies over the collar.
    DrawGarment(c, s, light, torso);
    // the jaw's shadow on the neck
    c.Darken(Intersect(Moved(head, s.rx * Sine(s.turn) * 0.2 - light.x * s.rx * 0.08, s.ry * 0.12), Grow(neck, 0.5)),
             s.garment == Garment::Turtleneck ? 0.86 : 0.74, s.ry * 0.12);
    for (double side : {-1.0, 1.0}) DrawEar(c, s, light, side, false);
    c.Paint(head, SkinInk(light, s.skin, s.rx * 0.7, s.seed + 1));
    DrawFace(c, s, light);
    for (double side : {-1.0, 1.0}) DrawEar(c, s, light, side, true);
    DrawHairFront(c, s, light, head);
    if (s.cap) DrawCap(c, s, light);
}

// Needs no sitter, so the caller chooses the pose and whether the arm goes before or behind the
// body. Both capsules have 0.8 of the radius at the elbow, which lets them meet evenly before the
// blend rounds the bend.
void DrawArm(Canvas& c, const Light& light, Vec shoulder, Vec elbow, Vec hand, double radius, double skin) {
    const Ink ink = SkinInk(light, skin, radius, 77);
    c.Paint(BlendUnite(Capsule(shoulder, elbow, radius, radius * 0.8),
                       Capsule(elbow, hand, radius * 0.8, radius * 0.62), radius * 0.3),
            ink);
    // The hand is wider than the wrist, 0.75 against 0.62 of the radius, and is painted last to
    // cover the arm's rounded end.
    c.Paint(Ellipse(hand.x, hand.y, radius * 0.75, radius * 0.68), ink);
}

}  // namespace portraits
