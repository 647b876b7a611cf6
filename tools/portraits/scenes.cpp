#include "scenes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "raster.h"
#include "sitter.h"

namespace portraits {

namespace {

constexpr int Supersample = 4;

// Print tones, from the deepest shadow to the paper's white.
constexpr Tone Sepia{{0.13, 0.075, 0.04}, {0.57, 0.42, 0.28}, {0.95, 0.89, 0.76}};
constexpr Tone OldSepia{{0.2, 0.12, 0.065}, {0.61, 0.47, 0.32}, {0.93, 0.86, 0.71}};
constexpr Tone WarmGrey{{0.075, 0.068, 0.06}, {0.5, 0.475, 0.44}, {0.95, 0.935, 0.89}};
constexpr Tone Grey{{0.05, 0.05, 0.055}, {0.48, 0.48, 0.475}, {0.955, 0.955, 0.945}};
constexpr Tone Selenium{{0.09, 0.068, 0.078}, {0.48, 0.445, 0.445}, {0.94, 0.925, 0.905}};

using Backdrop = std::function<double(double, double)>;

// A painted studio backdrop: a lit patch behind the sitter fading to darker
// edges, with the mottle of the brushwork.
Backdrop Studio(double haloX, double haloY, double radius, double inner, double outer, double mottle, double scale,
                std::uint64_t seed) {
    return [=](double x, double y) {
        const double dx = (x - haloX) / radius;
        const double dy = (y - haloY) / radius;
        const double t = Smoothstep(0.0, 1.0, std::sqrt(dx * dx + dy * dy));
        return Mix(inner, outer, t) + mottle * (FractalNoise(x / scale, y / scale, seed, 3) - 0.5);
    };
}

struct Layout {
    double cx, cy;     // head centre, as shares of the width and height
    double head;       // head radius (vertical), as a share of the height
    double aspect;     // rx / ry
    double shoulders;  // shoulder half width in rx
    double drop;       // from the head's centre to the shoulders, in ry
};

Sitter Place(const Picture& p, const Layout& l) {
    Sitter s;
    s.cx = p.width * l.cx;
    s.cy = p.height * l.cy;
    s.ry = p.height * l.head;
    s.rx = s.ry * l.aspect;
    s.shoulderW = s.rx * l.shoulders;
    s.shoulderY = s.cy + s.ry * l.drop;
    return s;
}

// A studio portrait: backdrop, the sitter's shadow on it, the sitter.
void Portrait(Canvas& c, const Sitter& s, const Light& light, const Backdrop& backdrop, double shadow) {
    c.Fill(backdrop);
    if (shadow < 1) DrawCastShadow(c, s, -light.x * s.rx * 0.5, s.ry * 0.12, shadow);
    DrawSitter(c, s, light);
}

void Wirgalska(const Picture& p, Canvas& c, Plate& plate) {
    const double w = p.width, h = p.height;
    const double horizon = 0.64 * h;
    c.Fill([=](double x, double y) {
        if (y < horizon) {
            const double sky = Mix(0.7, 0.9, Smoothstep(0, horizon, y));
            return sky + 0.05 * (FractalNoise(x / 30, y / 12, 501, 3) - 0.5);
        }
        return 0.58 - 0.12 * Smoothstep(horizon, h, y) + 0.1 * (FractalNoise(x / 3, y / 1.5, 502, 2) - 0.5);
    });
    // a line of trees along the far side of the ground
    Shape trees = Implicit(
        [=](double x, double y) {
            const double crest = horizon - 6 - 7 * FractalNoise(x / 9, 0.5, 503, 3) - 3 * ValueNoise(x / 2.5, 3.5, 504);
            return std::max(crest - y, y - horizon - 1);
        },
        0, horizon - 20, w, horizon + 2);
    Ink leaves;
    leaves.shade = [](const Surface& s) { return 0.36 + 0.12 * (FractalNoise(s.x / 2, s.y / 2, 505, 2) - 0.5); };
    c.Paint(trees, leaves);

    Sitter s = Place(p, {0.3, 0.34, 0.2, 0.8, 2.2, 1.6});
    s.female = true;
    s.hair = Hair::Bob;
    s.hairTone = 0.2;
    s.volume = 0.6;
    s.headband = true;
    s.garment = Garment::Blouse;
    s.cloth = 0.86;
    s.trim = 0.3;
    s.turn = 0.18;
    s.gaze = 0.25;
    s.smile = 0.35;
    s.skin = 0.7;
    s.seed = 101;
    const Light light = MakeLight(-0.45, -0.7, 0.55, 0.38);
    DrawSitter(c, s, light);

    // the throwing arm held out to the side, the discus in the hand
    const double r = s.rx * 0.4;
    const Vec shoulder{s.cx + s.shoulderW * 0.78, s.shoulderY + s.shoulderW * 0.28};
    const Vec elbow{s.cx + s.shoulderW * 1.5, s.shoulderY + s.shoulderW * 0.36};
    const Vec hand{s.cx + s.shoulderW * 2.2, s.shoulderY + s.shoulderW * 0.24};
    const double dr = s.ry * 0.82;
    const Vec disc{hand.x + r * 1.2, hand.y - dr * 0.05};
    Ink metal;
    metal.bevel = dr * 0.2;
    metal.shade = [light](const Surface& q) { return 0.55 * Lit(light, q) + 0.4 * Sheen(light, q, 12); };
    c.Paint(Ellipse(disc.x, disc.y, dr * 0.62, dr, -0.1), metal);
    Ink wood;
    wood.bevel = dr * 0.7;
    wood.shade = [light](const Surface& q) {
        return 0.36 * Lit(light, q) * (0.9 + 0.2 * ValueNoise(q.x / 1.5, q.y / 6, 506));
    };
    c.Paint(Ellipse(disc.x, disc.y, dr * 0.5, dr * 0.86, -0.1), wood);
    c.Paint(Ellipse(disc.x - dr * 0.02, disc.y, dr * 0.16, dr * 0.28, -0.1), metal);
    DrawArm(c, light, shoulder, elbow, hand, r, s.skin * 0.95);
    // fingers round the rim
    for (int k = 0; k < 3; ++k) {
        c.Paint(Capsule({hand.x + r * 0.3, hand.y - r * (0.5 - 0.45 * k)},
                        {disc.x - dr * 0.3, hand.y - r * (0.55 - 0.5 * k)}, r * 0.24, r * 0.2),
                SkinInk(light, s.skin * 0.95, r * 0.2, 7));
    }

    plate.tone = OldSepia;
    plate.contrast = 0.15;
    plate.lift = 0.08;
    plate.top = 0.95;
    plate.vignette = 0.5;
    plate.grain = 0.05;
    plate.dust = 6;
}

void Bredowski(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.5, 0.41, 0.225, 0.8, 2.35, 1.5});
    s.hair = Hair::Parted;
    s.hairTone = 0.14;
    s.gloss = 0.9;
    s.garment = Garment::Suit;
    s.cloth = 0.2;
    s.trim = 0.9;
    s.jaw = 0.3;
    s.turn = -0.2;
    s.smile = 0.2;
    s.seed = 201;
    const Light light = MakeLight(0.5, -0.6, 0.62, 0.3);
    Portrait(c, s, light, Studio(p.width * 0.42, p.height * 0.35, p.height * 0.75, 0.66, 0.3, 0.12, 28, 202), 0.8);
    plate.tone = Sepia;
    plate.contrast = 0.25;
    plate.lift = 0.06;
    plate.vignette = 0.45;
    plate.grain = 0.05;
    plate.dust = 3;
}

void Ornatowicz(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.5, 0.4, 0.2, 0.76, 2.5, 1.52});
    s.female = true;
    s.hair = Hair::Waved;
    s.hairTone = 0.22;
    s.volume = 1.2;
    s.garment = Garment::Jersey;
    s.cloth = 0.24;
    s.trim = 0.86;
    s.turn = 0.14;
    s.jaw = 0.22;
    s.smile = 0.45;
    s.seed = 301;
    const Light light = MakeLight(-0.55, -0.55, 0.62, 0.32);
    Portrait(c, s, light, Studio(p.width * 0.6, p.height * 0.3, p.height * 0.7, 0.78, 0.45, 0.14, 30, 302), 0.75);
    plate.tone = Sepia;
    plate.contrast = 0.2;
    plate.vignette = 0.25;
    plate.oval = 1;
    plate.grain = 0.05;
    plate.dust = 4;
}

void Pelnar(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.46, 0.39, 0.2, 0.82, 2.45, 1.5});
    s.hair = Hair::Crew;
    s.hairTone = 0.3;
    s.garment = Garment::Tracksuit;
    s.cloth = 0.22;
    s.trim = 0.9;
    s.turn = -0.12;
    s.jaw = 0.18;
    s.squareness = 0.8;
    s.smile = 0.3;
    s.seed = 401;
    const Light light = MakeLight(0.55, -0.6, 0.6, 0.3);
    Portrait(c, s, light, Studio(p.width * 0.35, p.height * 0.4, p.height * 0.6, 0.72, 0.4, 0.08, 40, 402), 0.75);
    plate.tone = WarmGrey;
    plate.contrast = 0.25;
    plate.vignette = 0.35;
    plate.grain = 0.05;
    plate.dust = 2;
}

void Sotelska(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.5, 0.37, 0.18, 0.8, 2.2, 1.52});
    s.female = true;
    s.hair = Hair::Waved;
    s.hairTone = 0.26;
    s.gloss = 0.7;
    s.garment = Garment::OpenShirt;
    s.trim = 0.88;
    s.turn = 0.16;
    s.gaze = -0.2;
    s.jaw = 0.3;
    s.smile = 0.5;
    s.skin = 0.76;
    s.neck = 0.45;
    s.eyes = 1.05;
    s.seed = 501;
    const Light light = MakeLight(-0.5, -0.65, 0.6, 0.35);
    Portrait(c, s, light, Studio(p.width * 0.5, p.height * 0.3, p.height * 0.55, 0.5, 0.18, 0.1, 25, 502), 0.85);
    plate.tone = Sepia;
    plate.contrast = 0.2;
    plate.vignette = 0.2;
    plate.oval = 1;
    plate.grain = 0.05;
    plate.dust = 3;
}

void Tremalak(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.52, 0.38, 0.2, 0.8, 2.3, 1.52});
    s.hair = Hair::Parted;
    s.parting = 0.45;
    s.hairTone = 0.4;
    s.gloss = 0.5;
    s.garment = Garment::Singlet;
    s.pattern = 2;
    s.cloth = 0.88;
    s.trim = 0.3;
    s.turn = 0.08;
    s.smile = 0.6;
    s.seed = 601;
    const Light light = MakeLight(-0.6, -0.5, 0.62, 0.36);
    Portrait(c, s, light, Studio(p.width * 0.55, p.height * 0.35, p.height * 0.6, 0.4, 0.16, 0.1, 22, 602), 0.8);
    plate.tone = WarmGrey;
    plate.contrast = 0.2;
    plate.vignette = 0.35;
    plate.grain = 0.05;
    plate.dust = 2;
}

void Dalmat(const Picture& p, Canvas& c, Plate& plate) {
    const double w = p.width, h = p.height;
    const double horizon = 0.6 * h;
    c.Fill([=](double x, double y) {
        if (y < horizon) {
            const double sky = Mix(0.62, 0.85, Smoothstep(0, horizon, y));
            const double cloud = Smoothstep(0.5, 0.75, FractalNoise(x / 45, y / 18, 701, 4));
            return sky + 0.14 * cloud;
        }
        const double depth = Smoothstep(horizon, h, y);
        const double ripple = FractalNoise(x / (8 + 20 * depth), (y - horizon) / (0.8 + 3 * depth), 702, 3);
        return Mix(0.5, 0.32, depth) + 0.22 * (ripple - 0.5);
    });
    c.Flat(Box(0, horizon - 0.4, w, horizon + 0.5), 0.42, 0.6);
    // the sail behind the mast, and the rigging
    const double mastX = 0.2 * w;
    Shape sail = Polygon({{mastX - 2, -5}, {mastX - 2, 0.93 * h}, {-0.3 * w, 0.95 * h}});
    Ink canvas;
    canvas.shade = [=](const Surface& q) {
        const double seam = std::fabs(Sine((q.y * 0.45 + q.x * 0.25) * 2 * Pi / 14));
        return 0.82 - 0.16 * Smoothstep(mastX, -0.3 * w, q.x) - 0.06 * Smoothstep(0.9, 1.0, seam);
    };
    c.Paint(sail, canvas);
    Ink wood;
    wood.bevel = 3;
    const Light light = MakeLight(-0.55, -0.55, 0.62, 0.34);
    wood.shade = [light](const Surface& q) { return 0.25 + 0.45 * Diffuse(light, q); };
    c.Paint(Box(mastX - 2.6, -2, mastX + 2.6, h + 2), wood);
    c.Paint(Capsule({mastX, 0.93 * h}, {-10, 0.96 * h}, 2.2, 2.6), wood);
    c.Flat(Capsule({mastX + 2, 0.05 * h}, {0.46 * w, h + 2}, 0.45, 0.55), 0.2, 0);
    c.Flat(Capsule({mastX + 2, 0.02 * h}, {w * 1.02, 0.48 * h}, 0.4, 0.4), 0.28, 0);

    Sitter s = Place(p, {0.62, 0.42, 0.185, 0.8, 2.4, 1.62});
    s.hair = Hair::Crew;
    s.hairTone = 0.2;
    s.cap = true;
    s.garment = Garment::Turtleneck;
    s.cloth = 0.3;
    s.turn = -0.22;
    s.gaze = -0.15;
    s.jaw = 0.2;
    s.squareness = 0.7;
    s.smile = 0.55;
    s.skin = 0.66;
    s.seed = 701;
    DrawSitter(c, s, light);
    plate.tone = Grey;
    plate.contrast = 0.22;
    plate.vignette = 0.3;
    plate.grain = 0.05;
    plate.dust = 2;
}

void Ferlinska(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.5, 0.38, 0.21, 0.78, 2.15, 1.5});
    s.female = true;
    s.hair = Hair::Bun;
    s.hairTone = 0.5;
    s.gloss = 0.6;
    s.garment = Garment::Tracksuit;
    s.cloth = 0.78;
    s.trim = 0.2;
    s.turn = -0.1;
    s.jaw = 0.32;
    s.smile = 0.65;
    s.neck = 0.45;
    s.skin = 0.74;
    s.eyes = 1.08;
    s.seed = 801;
    const Light light = MakeLight(0.55, -0.55, 0.63, 0.36);
    Portrait(c, s, light, Studio(p.width * 0.4, p.height * 0.4, p.height * 0.7, 0.42, 0.2, 0.08, 30, 802), 0.8);
    plate.tone = Grey;
    plate.contrast = 0.2;
    plate.vignette = 0.3;
    plate.grain = 0.05;
}

void Wernal(const Picture& p, Canvas& c, Plate& plate) {
    const double w = p.width, h = p.height;
    const double stands = 0.4 * h;
    c.Fill([=](double x, double y) {
        if (y < stands) return Mix(0.8, 0.88, y / stands) + 0.04 * (FractalNoise(x / 40, y / 15, 901, 3) - 0.5);
        // the crowd on the far stand, row above row
        const double crowd = FractalNoise(x / 5, y / 3.5, 902, 2);
        const double rows = 0.5 + 0.5 * Sine((y - stands) * 2 * Pi / 7);
        return 0.5 + 0.06 * (crowd - 0.5) + 0.03 * rows - 0.1 * Smoothstep(stands, h, y);
    });
    c.Flat(Box(-1, stands - 1.5, w + 1, stands + 0.5), 0.34, 0.5);
    const Light light = MakeLight(-0.5, -0.65, 0.58, 0.4);
    struct Runner {
        double x, y, head;
        Hair hair;
        double tone, turn;
    };
    // the two outer runners stand a step behind the two in the middle
    const Runner runners[] = {
        {0.13, 0.35, 0.158, Hair::Tied, 0.25, 0.2},
        {0.87, 0.34, 0.156, Hair::Waved, 0.32, -0.2},
        {0.37, 0.38, 0.166, Hair::Curly, 0.16, 0.12},
        {0.63, 0.37, 0.164, Hair::Bob, 0.55, -0.08},
    };
    std::uint64_t seed = 911;
    for (const Runner& r : runners) {
        Sitter s = Place(p, {r.x, r.y, r.head, 0.78, 1.95, 1.6});
        s.female = true;
        s.hair = r.hair;
        s.hairTone = r.tone;
        s.volume = 0.4;
        s.turn = r.turn;
        s.garment = Garment::Singlet;
        s.pattern = 1;
        s.cloth = 0.88;
        s.trim = 0.22;
        s.smile = 0.7;
        s.neck = 0.46;
        s.skin = 0.68;
        s.seed = seed++;
        DrawSitter(c, s, light);
        if (r.hair == Hair::Curly) {
            // she holds up the baton
            const double arm = s.rx * 0.42;
            const Vec fist{s.cx + s.shoulderW * 0.42, s.shoulderY + s.shoulderW * 0.62};
            Ink baton;
            baton.bevel = arm * 0.4;
            baton.shade = [light](const Surface& q) { return 0.62 * Lit(light, q) + 0.3 * Sheen(light, q, 10); };
            c.Paint(Capsule({fist.x - s.rx * 0.55, fist.y - s.ry * 1.35}, {fist.x + s.rx * 0.1, fist.y + s.ry * 0.3},
                            arm * 0.4, arm * 0.45),
                    baton);
            c.Flat(Intersect(Capsule({fist.x - s.rx * 0.55, fist.y - s.ry * 1.35},
                                     {fist.x + s.rx * 0.1, fist.y + s.ry * 0.3}, arm * 0.45, arm * 0.5),
                             Box(fist.x - s.rx, fist.y - s.ry * 0.95, fist.x + s.rx, fist.y - s.ry * 0.75)),
                   0.2, 0.4);
            DrawArm(c, light, {fist.x + s.rx * 0.5, h + s.ry}, {fist.x + s.rx * 0.3, h + s.ry * 0.2}, fist, arm,
                    s.skin * 0.95);
        }
    }
    plate.tone = WarmGrey;
    plate.contrast = 0.22;
    plate.vignette = 0.3;
    plate.grain = 0.05;
    plate.dust = 2;
}

void Holtyn(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.5, 0.38, 0.175, 0.84, 2.35, 1.55});
    s.hair = Hair::Receding;
    s.hairTone = 0.28;
    s.garment = Garment::Cardigan;
    s.cloth = 0.32;
    s.trim = 0.86;
    s.turn = 0.12;
    s.jaw = 0.2;
    s.smile = 0.45;
    s.seed = 1001;
    const Light light = MakeLight(-0.5, -0.6, 0.62, 0.34);
    Portrait(c, s, light, Studio(p.width * 0.5, p.height * 0.32, p.height * 0.65, 0.7, 0.42, 0.12, 35, 1002), 0.8);
    plate.tone = Grey;
    plate.contrast = 0.25;
    plate.vignette = 0.35;
    plate.grain = 0.06;
}

void Dzierbicki(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.5, 0.39, 0.18, 0.8, 2.6, 1.55});
    s.hair = Hair::Curly;
    s.hairTone = 0.22;
    s.volume = 1.3;
    s.garment = Garment::Tracksuit;
    s.cloth = 0.18;
    s.trim = 0.86;
    s.turn = 0.2;
    s.jaw = 0.18;
    s.squareness = 0.7;
    s.smile = 0.75;
    s.seed = 1101;
    const Light light = MakeLight(-0.6, -0.5, 0.62, 0.33);
    Portrait(c, s, light, Studio(p.width * 0.6, p.height * 0.4, p.height * 0.7, 0.62, 0.34, 0.1, 40, 1102), 0.75);
    plate.tone = Grey;
    plate.contrast = 0.3;
    plate.vignette = 0.3;
    plate.grain = 0.06;
}

void Cielmanowski(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.5, 0.39, 0.215, 0.82, 2.4, 1.5});
    s.hair = Hair::Parted;
    s.hairTone = 0.18;
    s.gloss = 0.7;
    s.moustache = true;
    s.garment = Garment::Jersey;
    s.cloth = 0.2;
    s.trim = 0.82;
    s.turn = -0.15;
    s.jaw = 0.25;
    s.smile = 0.4;
    s.seed = 1201;
    const Light light = MakeLight(0.5, -0.6, 0.62, 0.32);
    Portrait(c, s, light, Studio(p.width * 0.45, p.height * 0.3, p.height * 0.65, 0.74, 0.46, 0.1, 30, 1202), 0.78);
    plate.tone = Selenium;
    plate.contrast = 0.25;
    plate.vignette = 0.35;
    plate.grain = 0.05;
}

void Grabert(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.52, 0.4, 0.205, 0.84, 2.6, 1.5});
    s.hair = Hair::Swept;
    s.hairTone = 0.55;
    s.volume = 0.8;
    s.garment = Garment::Turtleneck;
    s.cloth = 0.82;
    s.turn = 0.1;
    s.jaw = 0.15;
    s.squareness = 0.75;
    s.smile = 0.5;
    s.neck = 0.56;
    s.seed = 1301;
    const Light light = MakeLight(-0.55, -0.55, 0.62, 0.32);
    Portrait(c, s, light, Studio(p.width * 0.55, p.height * 0.35, p.height * 0.7, 0.4, 0.14, 0.08, 30, 1302), 0.8);
    plate.tone = Grey;
    plate.contrast = 0.3;
    plate.vignette = 0.3;
    plate.grain = 0.06;
}

void Molterna(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.5, 0.37, 0.17, 0.8, 2.2, 1.55});
    s.hair = Hair::Swept;
    s.hairTone = 0.3;
    s.volume = 0.3;
    s.garment = Garment::Jersey;
    s.pattern = 2;
    s.cloth = 0.8;
    s.trim = 0.25;
    s.turn = -0.14;
    s.jaw = 0.3;
    s.smile = 0.7;
    s.neck = 0.44;
    s.skin = 0.74;
    s.eyes = 1.1;
    s.seed = 1401;
    const Light light = MakeLight(0.5, -0.6, 0.62, 0.36);
    Portrait(c, s, light, Studio(p.width * 0.45, p.height * 0.35, p.height * 0.6, 0.7, 0.48, 0.06, 30, 1402), 0.82);
    plate.tone = Grey;
    plate.contrast = 0.25;
    plate.vignette = 0.28;
    plate.grain = 0.05;
}

void Zadrowski(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.48, 0.4, 0.21, 0.8, 2.45, 1.5});
    s.hair = Hair::Crew;
    s.hairTone = 0.15;
    s.garment = Garment::OpenShirt;
    s.trim = 0.5;
    s.turn = 0.18;
    s.jaw = 0.22;
    s.squareness = 0.6;
    s.smile = 0.55;
    s.seed = 1501;
    const Light light = MakeLight(-0.5, -0.6, 0.62, 0.34);
    Portrait(c, s, light, Studio(p.width * 0.5, p.height * 0.38, p.height * 0.7, 0.78, 0.55, 0.06, 30, 1502), 0.8);
    plate.tone = Grey;
    plate.contrast = 0.28;
    plate.vignette = 0.25;
    plate.grain = 0.05;
}

void Pomurkiewicz(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.5, 0.4, 0.2, 0.78, 2.4, 1.52});
    s.hair = Hair::Parted;
    s.parting = 0.5;
    s.hairTone = 0.35;
    s.volume = 1.3;
    s.garment = Garment::Suit;
    s.cloth = 0.42;
    s.trim = 0.9;
    s.turn = -0.08;
    s.jaw = 0.26;
    s.smile = 0.55;
    s.seed = 1601;
    const Light light = MakeLight(0.45, -0.65, 0.6, 0.34);
    Portrait(c, s, light, Studio(p.width * 0.5, p.height * 0.3, p.height * 0.8, 0.55, 0.28, 0.06, 40, 1602), 0.82);
    plate.tone = Selenium;
    plate.contrast = 0.25;
    plate.vignette = 0.3;
    plate.grain = 0.05;
}

void Wertalski(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.5, 0.36, 0.17, 0.8, 2.5, 1.55});
    s.hair = Hair::Swept;
    s.hairTone = 0.2;
    s.volume = 0.5;
    s.garment = Garment::Tracksuit;
    s.cloth = 0.72;
    s.trim = 0.15;
    s.turn = -0.18;
    s.jaw = 0.2;
    s.smile = 0.7;
    s.seed = 1701;
    const Light light = MakeLight(0.55, -0.55, 0.62, 0.36);
    Portrait(c, s, light, Studio(p.width * 0.4, p.height * 0.35, p.height * 0.7, 0.3, 0.12, 0.05, 30, 1702), 0.85);
    plate.tone = Grey;
    plate.contrast = 0.3;
    plate.vignette = 0.25;
    plate.grain = 0.05;
}

void Mirlan(const Picture& p, Canvas& c, Plate& plate) {
    Sitter s = Place(p, {0.5, 0.4, 0.2, 0.84, 2.3, 1.5});
    s.hair = Hair::Parted;
    s.hairTone = 0.45;
    s.volume = 1.1;
    s.glasses = true;
    s.garment = Garment::Cardigan;
    s.cloth = 0.4;
    s.trim = 0.88;
    s.turn = 0.1;
    s.jaw = 0.2;
    s.smile = 0.85;
    s.eyes = 1.12;
    s.seed = 1801;
    const Light light = MakeLight(-0.5, -0.6, 0.62, 0.38);
    Portrait(c, s, light, Studio(p.width * 0.55, p.height * 0.35, p.height * 0.7, 0.8, 0.55, 0.08, 30, 1802), 0.82);
    plate.tone = Sepia;
    plate.contrast = 0.18;
    plate.vignette = 0.3;
    plate.grain = 0.05;
}

using Painter = void (*)(const Picture&, Canvas&, Plate&);

struct Entry {
    Picture picture;
    Painter paint;
};

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> list = {
        {{"wirgalska", 171, 100, 4735}, Wirgalska},   {{"bredowski", 120, 100, 2918}, Bredowski},
        {{"ornatowicz", 151, 200, 6822}, Ornatowicz}, {{"pelnar", 145, 200, 6624}, Pelnar},
        {{"sotelska", 116, 200, 4972}, Sotelska},     {{"tremalak", 99, 150, 3141}, Tremalak},
        {{"dalmat", 258, 200, 10245}, Dalmat},        {{"ferlinska", 153, 150, 5213}, Ferlinska},
        {{"wernal", 235, 150, 7668}, Wernal},         {{"holtyn", 121, 200, 7447}, Holtyn},
        {{"dzierbicki", 187, 200, 9495}, Dzierbicki}, {{"cielmanowski", 150, 200, 6122}, Cielmanowski},
        {{"grabert", 166, 200, 8986}, Grabert},       {{"molterna", 108, 186, 4163}, Molterna},
        {{"zadrowski", 146, 200, 6031}, Zadrowski},   {{"pomurkiewicz", 140, 150, 4297}, Pomurkiewicz},
        {{"wertalski", 127, 200, 6539}, Wertalski},   {{"mirlan", 110, 130, 2803}, Mirlan},
    };
    return list;
}

double Curve(const Tone& tone, int channel, double t) {
    // a quadratic through shadow, middle and light
    const double a = tone.shadow[channel];
    const double m = tone.middle[channel];
    const double b = tone.light[channel];
    const double control = 2 * m - (a + b) / 2;
    return (1 - t) * (1 - t) * a + 2 * t * (1 - t) * control + t * t * b;
}

}  // namespace

const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> list = [] {
        std::vector<Picture> out;
        for (const Entry& e : Entries()) out.push_back(e.picture);
        return out;
    }();
    return list;
}

Plate DrawPicture(const Picture& picture) {
    for (const Entry& e : Entries()) {
        if (e.picture.key != picture.key) continue;
        Canvas canvas(picture.width, picture.height, Supersample);
        Plate plate;
        plate.width = picture.width;
        plate.height = picture.height;
        plate.seed =
            Scramble(static_cast<std::uint64_t>(picture.width) * 1000 + static_cast<std::uint64_t>(picture.height));
        e.paint(picture, canvas, plate);
        plate.grey = canvas.Resolve();
        return plate;
    }
    throw std::invalid_argument("no such picture: " + picture.key);
}

std::vector<unsigned char> Develop(const Plate& plate, double grainScale) {
    const int w = plate.width, h = plate.height;
    std::vector<double> grey = plate.grey;
    // specks of dust on the print
    for (int k = 0; k < plate.dust; ++k) {
        const double x = HashUnit(k, 1, plate.seed) * w;
        const double y = HashUnit(k, 2, plate.seed) * h;
        // none on the sitter's face
        if (std::fabs(x / w - 0.5) < 0.3 && y / h < 0.65) continue;
        const double r = 0.4 + 0.6 * HashUnit(k, 3, plate.seed);
        for (int j = std::max(0, static_cast<int>(y - 2)); j < std::min(h, static_cast<int>(y + 3)); ++j) {
            for (int i = std::max(0, static_cast<int>(x - 2)); i < std::min(w, static_cast<int>(x + 3)); ++i) {
                const double dx = i + 0.5 - x, dy = j + 0.5 - y;
                const double cover = Clamp01(r + 0.5 - std::sqrt(dx * dx + dy * dy));
                double& v = grey[static_cast<std::size_t>(j) * w + i];
                v = Mix(v, 0.97, cover * 0.8);
            }
        }
    }
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
    const double halfW = w / 2.0, halfH = h / 2.0;
    const double grain = plate.grain * grainScale;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double v = Clamp01(grey[static_cast<std::size_t>(y) * w + x]);
            v = Mix(v, v * v * (3 - 2 * v), plate.contrast);
            const double dx = (x + 0.5 - halfW) / halfW;
            const double dy = (y + 0.5 - halfH) / halfH;
            const double r = std::sqrt(dx * dx + dy * dy);
            v *= 1 - plate.vignette * Smoothstep(0.5, 1.45, r);
            v = Mix(v, 0.97, plate.oval * Smoothstep(0.8, 1.05, r));
            const double noise = HashUnit(x, y, plate.seed) + HashUnit(x, y, plate.seed + 1) - 1.0;
            v += noise * grain * (0.45 + 2.2 * v * (1 - v));
            v = Mix(plate.lift, plate.top, Clamp01(v));
            for (int ch = 0; ch < 3; ++ch) {
                const double out = Clamp01(Curve(plate.tone, ch, v)) * 255.0;
                rgb[(static_cast<std::size_t>(y) * w + x) * 3 + ch] = static_cast<unsigned char>(std::floor(out + 0.5));
            }
        }
    }
    return rgb;
}

}  // namespace portraits
