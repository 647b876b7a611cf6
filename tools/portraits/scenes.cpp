/*
 * Paints a fixed table of portraits in grey and turns each into a toned RGB print. A table entry
 * pairs a picture and its print settings with a painter, which is either a wrapper round the
 * common studio routine or a function for one outdoor scene. DrawPicture looks the entry up by
 * key, runs its painter on a fresh supersampled canvas and returns the averaged greys in a plate;
 * Develop then adds dust, contrast, vignette, grain and tone to that plate. Painters work from
 * back to front, so the order of their calls decides what hides what. Noise is drawn from fixed
 * seeds and the picture's size, which makes a repeated call give the same result.
 */
#include "scenes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "raster.h"
#include "sitter.h"

namespace portraits {

namespace {

// Handed to the canvas that DrawPicture makes. Resolve averages the finer samples down to picture
// pixels, and this is what smooths shapes painted with a soft width of 0, such as the rigging in
// Dalmat.
constexpr int Supersample = 4;

// Print tones, from the deepest shadow to the paper's white.
constexpr Tone Sepia{{0.13, 0.075, 0.04}, {0.57, 0.42, 0.28}, {0.95, 0.89, 0.76}};
// Spans less than Sepia at both ends, red running from 0.2 to 0.93 instead of 0.13 to 0.95, so the
// print looks more faded.
constexpr Tone OldSepia{{0.2, 0.12, 0.065}, {0.61, 0.47, 0.32}, {0.93, 0.86, 0.71}};
constexpr Tone WarmGrey{{0.075, 0.068, 0.06}, {0.5, 0.475, 0.44}, {0.95, 0.935, 0.89}};
constexpr Tone Grey{{0.05, 0.05, 0.055}, {0.48, 0.48, 0.475}, {0.955, 0.955, 0.945}};
constexpr Tone Selenium{{0.09, 0.068, 0.078}, {0.48, 0.445, 0.445}, {0.94, 0.925, 0.905}};

// A painted studio backdrop: a lit patch behind the sitter fading to darker
// edges, with the mottle of the brushwork.
struct Backdrop {
    // The table fills this struct by position and its fields are all doubles, so swapping two of
    // them here would still compile and silently change the backdrops.
    double haloX, haloY;  // centre of the patch, as shares of the width and height
    // Used as a divisor in PaintStudio, so it must not be zero. At this distance from the centre
    // the grey has reached `outer` and stays there.
    double radius;        // of the patch, as a share of the height
    double inner, outer;  // grey at the patch's centre and beyond it
    // Multiplies noise less 0.5, so a mottle of 0.12 moves the grey by about 0.06 either way when
    // the noise spans 0 to 1.
    double mottle;
    // Divides the coordinates before the noise lookup: a larger value gives broader blotches, and
    // zero is not allowed.
    double scale;  // of the brushwork, pixels
};

// Proportions rather than pixels, so one layout fits a picture of another size. Callers fill it by
// position with six plain doubles; keep the order of the fields in step with them.
struct Layout {
    double cx, cy;     // head centre, as shares of the width and height
    // The other body sizes derive from this one, so changing it scales the whole sitter and not
    // just the head.
    double head;       // head radius (vertical), as a share of the height
    double aspect;     // rx / ry
    double shoulders;  // shoulder half width in rx
    double drop;       // from the head's centre to the shoulders, in ry
};

// The sitter of `look` placed in the picture as `l` says.
Sitter Place(const Picture& p, const Layout& l, Sitter look) {
    // Works on a copy, so the look can be reused. The six fields set below are overwritten
    // whatever the look held; the rest pass through unchanged.
    Sitter s = look;
    s.cx = p.width * l.cx;
    s.cy = p.height * l.cy;
    // Each size builds on the one before, so the order matters: ry from the height, rx from ry,
    // the shoulders from rx and ry. A 120 by 100 picture with layout {0.5, 0.41, 0.225, 0.8, 2.35,
    // 1.5} gives ry 22.5, rx 18, a shoulder half width of 42.3 and shoulders at y = 41 + 33.75 =
    // 74.75.
    s.ry = p.height * l.head;
    s.rx = s.ry * l.aspect;
    s.shoulderW = s.rx * l.shoulders;
    s.shoulderY = s.cy + s.ry * l.drop;
    return s;
}

// A studio portrait: backdrop, the sitter's shadow on it, the sitter.
struct Studio {
    // The table names these fields in designated initialisers, which C++ accepts only in
    // declaration order, so moving a field here means moving it in the entries too.
    Layout layout;
    Sitter look;  // all but where the sitter sits
    Light light;
    Backdrop backdrop;  // its mottle seeded by the sitter's seed + 1
    // At 1 or above PaintStudio skips the shadow call altogether.
    double shadow;      // how far the cast shadow darkens; 1: none
};

using Painter = std::function<void(const Picture&, Canvas&)>;

// Fills the whole canvas first, then lays the shadow and the sitter over it. Filling later would
// wipe out what had been painted.
void PaintStudio(const Studio& studio, const Picture& p, Canvas& c) {
    const Sitter s = Place(p, studio.layout, studio.look);
    const Backdrop& b = studio.backdrop;
    const double haloX = p.width * b.haloX, haloY = p.height * b.haloY, radius = p.height * b.radius;
    // One past the sitter's own seed, so that the mottle does not repeat noise drawn with that
    // seed. Studio seeds in the table lie at least 100 apart, which keeps neighbouring entries
    // from sharing a backdrop pattern.
    const std::uint64_t seed = s.seed + 1;
    c.Fill([=](double x, double y) {
        const double dx = (x - haloX) / radius;
        const double dy = (y - haloY) / radius;
        // Stops at 1 outside the patch. With inner 0.66 and outer 0.3, a point half a radius from
        // the centre has t = 0.5 and a grey of 0.48 before the mottle.
        const double t = Smoothstep(0.0, 1.0, std::sqrt(dx * dx + dy * dy));
        return Mix(b.inner, b.outer, t) + b.mottle * (FractalNoise(x / b.scale, y / b.scale, seed, 3) - 0.5);
    });
    const Light& light = studio.light;
    // The offset runs against the light's x, so light from the left (negative x) throws the shadow
    // to the right: x = -0.5 with an rx of 18 shifts it by 4.5 pixels. It must come before
    // DrawSitter, which then covers the part behind the body.
    if (studio.shadow < 1) DrawCastShadow(c, s, -light.x * s.rx * 0.5, s.ry * 0.12, studio.shadow);
    DrawSitter(c, s, light);
}

// Captures the studio by value, because the parameter is gone once this returns while the painter
// lives on in the static table.
Painter InStudio(Studio studio) {
    return [studio](const Picture& p, Canvas& c) { PaintStudio(studio, p, c); };
}

// Layers from back to front: sky and ground, trees, sitter, discus, arm, fingers. Reordering them
// would put the hand behind the discus or the trees in front of the sitter.
void Wirgalska(const Picture& p, Canvas& c) {
    const double w = p.width, h = p.height;
    const double horizon = 0.64 * h;
    c.Fill([=](double x, double y) {
        if (y < horizon) {
            const double sky = Mix(0.7, 0.9, Smoothstep(0, horizon, y));
            // Dividing x by more than y stretches the noise sideways, which turns it into flat
            // drifts of cloud.
            return sky + 0.05 * (FractalNoise(x / 30, y / 12, 501, 3) - 0.5);
        }
        // The ground darkens from 0.58 at the horizon to 0.46 at the bottom edge, with finer noise
        // than the sky so that it reads as grass or grit.
        return 0.58 - 0.12 * Smoothstep(horizon, h, y) + 0.1 * (FractalNoise(x / 3, y / 1.5, 502, 2) - 0.5);
    });
    // a line of trees along the far side of the ground
    Shape trees = Implicit(
        [=](double x, double y) {
            // The second noise coordinate is fixed, so the crest changes with x alone and forms a
            // skyline. It rises between 6 and about 16 pixels above the horizon (6 + 7 + 3 with
            // both noises near 1), which stays inside the box's margin of 20. Raise the box if
            // these factors grow.
            const double crest = horizon - 6 - 7 * FractalNoise(x / 9, 0.5, 503, 3) - 3 * ValueNoise(x / 2.5, 3.5, 504);
            // The larger of two signed values is the overlap of two regions: below the crest and
            // above a line one pixel under the horizon. That extra pixel covers the seam between
            // sky and ground.
            return std::max(crest - y, y - horizon - 1);
        },
        0, horizon - 20, w, horizon + 2);
    Ink leaves;
    leaves.shade = [](const Surface& s) { return 0.36 + 0.12 * (FractalNoise(s.x / 2, s.y / 2, 505, 2) - 0.5); };
    c.Paint(trees, leaves);

    const Sitter s = Place(p, {0.3, 0.34, 0.2, 0.8, 2.2, 1.6},
                           {.turn = 0.18,
                            .gaze = 0.25,
                            .skin = 0.7,
                            .hair = Hair::Bob,
                            .hairTone = 0.2,
                            .volume = 0.6,
                            .female = true,
                            .headband = true,
                            .smile = 0.35,
                            .garment = Garment::Blouse,
                            .cloth = 0.86,
                            .trim = 0.3,
                            .seed = 101});
    // One light serves the sitter, the discus and the arm, so their bright sides agree.
    const Light light = MakeLight(-0.45, -0.7, 0.55, 0.38);
    DrawSitter(c, s, light);
    // the throwing arm held out to the side, the discus in the hand
    const double r = s.rx * 0.4;
    // Starts at 0.78 of the shoulder half width, inside the body already drawn, so the arm joins
    // the torso without a gap.
    const Vec shoulder{s.cx + s.shoulderW * 0.78, s.shoulderY + s.shoulderW * 0.28};
    const Vec elbow{s.cx + s.shoulderW * 1.5, s.shoulderY + s.shoulderW * 0.36};
    // The reach has to fit the picture: at 171 by 100 the half width is 35.2, so the hand lands at
    // x = 51.3 + 77.4 = 128.7 and the discus ends near 147.
    const Vec hand{s.cx + s.shoulderW * 2.2, s.shoulderY + s.shoulderW * 0.24};
    const double dr = s.ry * 0.82;
    const Vec disc{hand.x + r * 1.2, hand.y - dr * 0.05};
    Ink metal;
    metal.bevel = dr * 0.2;
    // Lit gives 1 for a surface facing the viewer, so the flat part sits near 0.55 and the
    // highlight can add up to about 0.4 on top.
    metal.shade = [light](const Surface& q) { return 0.55 * Lit(light, q) + 0.4 * Sheen(light, q, 12); };
    // The discus is three stacked ellipses. Metal fills the full outline, the smaller wood ellipse
    // below leaves a rim 0.12 dr wide at the sides and 0.14 dr at top and bottom, and a last metal
    // one makes the hub.
    c.Paint(Ellipse(disc.x, disc.y, dr * 0.62, dr, -0.1), metal);
    Ink wood;
    wood.bevel = dr * 0.7;
    wood.shade = [light](const Surface& q) {
        return 0.36 * Lit(light, q) * (0.9 + 0.2 * ValueNoise(q.x / 1.5, q.y / 6, 506));
    };
    c.Paint(Ellipse(disc.x, disc.y, dr * 0.5, dr * 0.86, -0.1), wood);
    c.Paint(Ellipse(disc.x - dr * 0.02, disc.y, dr * 0.16, dr * 0.28, -0.1), metal);
    // Comes after the discus so that the hand lies in front of it.
    DrawArm(c, light, shoulder, elbow, hand, r, s.skin * 0.95);
    // fingers round the rim
    for (int k = 0; k < 3; ++k) {
        // For k = 0, 1, 2 the fingers start at -0.5, -0.05 and +0.4 r from the hand's height and
        // end at -0.55, -0.05 and +0.45 r, so they spread slightly as they reach over the rim.
        c.Paint(Capsule({hand.x + r * 0.3, hand.y - r * (0.5 - 0.45 * k)},
                        {disc.x - dr * 0.3, hand.y - r * (0.55 - 0.5 * k)}, r * 0.24, r * 0.2),
                SkinInk(light, s.skin * 0.95, r * 0.2, 7));
    }
}

// The sea, sail, mast and rigging go down before the sitter, who then hides whatever runs behind
// him.
void Dalmat(const Picture& p, Canvas& c) {
    const double w = p.width, h = p.height;
    const double horizon = 0.6 * h;
    c.Fill([=](double x, double y) {
        if (y < horizon) {
            const double sky = Mix(0.62, 0.85, Smoothstep(0, horizon, y));
            // Noise below 0.5 gives clear sky and above 0.75 full cloud. The brightest result is
            // 0.85 + 0.14 = 0.99, so clouds do not burn out to flat white.
            const double cloud = Smoothstep(0.5, 0.75, FractalNoise(x / 45, y / 18, 701, 4));
            return sky + 0.14 * cloud;
        }
        const double depth = Smoothstep(horizon, h, y);
        // The cells of the noise grow from 8 by 0.8 pixels at the horizon to 28 by 3.8 at the
        // bottom, so the waves look larger as they come nearer. The constant parts keep both
        // divisors above zero at the horizon, where depth is 0.
        const double ripple = FractalNoise(x / (8 + 20 * depth), (y - horizon) / (0.8 + 3 * depth), 702, 3);
        return Mix(0.5, 0.32, depth) + 0.22 * (ripple - 0.5);
    });
    // A dark line under a pixel thick that separates sky and water where their greys meet.
    c.Flat(Box(0, horizon - 0.4, w, horizon + 0.5), 0.42, 0.6);
    // the sail behind the mast, and the rigging
    const double mastX = 0.2 * w;
    // The near edge lies 2 pixels left of the mast's centre, under the mast's half width of 2.6,
    // so the mast hides the join. The other corners lie above and to the left of the picture, so
    // the sail seems to go on past the frame.
    Shape sail = Polygon({{mastX - 2, -5}, {mastX - 2, 0.93 * h}, {-0.3 * w, 0.95 * h}});
    Ink canvas;
    canvas.shade = [=](const Surface& q) {
        // The absolute sine peaks twice in each period of 14, so a seam falls every 7 units of the
        // slanted coordinate. Going straight down that is 7 / 0.45, about 15.6 pixels.
        const double seam = std::fabs(Sine((q.y * 0.45 + q.x * 0.25) * 2 * Pi / 14));
        // The first Smoothstep has its edges in falling order, which works because numerator and
        // divisor change sign together: it gives 0 at the mast and 1 at the far corner, darkening
        // the sail away from the mast. The second keeps just the peaks of the sine, so the seams
        // stay thin.
        return 0.82 - 0.16 * Smoothstep(mastX, -0.3 * w, q.x) - 0.06 * Smoothstep(0.9, 1.0, seam);
    };
    c.Paint(sail, canvas);
    Ink wood;
    // Larger than the mast's half width of 2.6, so the rounding reaches its middle and it looks
    // like a pole rather than a plank.
    wood.bevel = 3;
    const Light light = MakeLight(-0.55, -0.55, 0.62, 0.34);
    wood.shade = [light](const Surface& q) { return 0.25 + 0.45 * Diffuse(light, q); };
    c.Paint(Box(mastX - 2.6, -2, mastX + 2.6, h + 2), wood);
    c.Paint(Capsule({mastX, 0.93 * h}, {-10, 0.96 * h}, 2.2, 2.6), wood);
    // Both ropes end beyond the frame, so no loose end shows in the picture.
    c.Flat(Capsule({mastX + 2, 0.05 * h}, {0.46 * w, h + 2}, 0.45, 0.55), 0.2, 0);
    c.Flat(Capsule({mastX + 2, 0.02 * h}, {w * 1.02, 0.48 * h}, 0.4, 0.4), 0.28, 0);

    const Sitter s = Place(p, {0.62, 0.42, 0.185, 0.8, 2.4, 1.62},
                           {.jaw = 0.2,
                            .turn = -0.22,
                            .gaze = -0.15,
                            .skin = 0.66,
                            .hair = Hair::Crew,
                            .hairTone = 0.2,
                            .cap = true,
                            .smile = 0.55,
                            .squareness = 0.7,
                            .garment = Garment::Turtleneck,
                            .cloth = 0.3,
                            .seed = 701});
    DrawSitter(c, s, light);
}

// Sky and crowd first, then four runners in the order of the array. Later runners overlap earlier
// ones, so the outer pair must stay ahead of the middle pair in the list.
void Wernal(const Picture& p, Canvas& c) {
    const double w = p.width, h = p.height;
    const double stands = 0.4 * h;
    c.Fill([=](double x, double y) {
        if (y < stands) return Mix(0.8, 0.88, y / stands) + 0.04 * (FractalNoise(x / 40, y / 15, 901, 3) - 0.5);
        // the crowd on the far stand, row above row
        const double crowd = FractalNoise(x / 5, y / 3.5, 902, 2);
        // A sine with a period of 7 pixels, moved into 0 to 1, lightens the crowd in horizontal
        // bands that look like rows of seats.
        const double rows = 0.5 + 0.5 * Sine((y - stands) * 2 * Pi / 7);
        return 0.5 + 0.06 * (crowd - 0.5) + 0.03 * rows - 0.1 * Smoothstep(stands, h, y);
    });
    // Reaches a pixel past both sides so that the soft fade at its ends falls outside the picture.
    c.Flat(Box(-1, stands - 1.5, w + 1, stands + 0.5), 0.34, 0.5);
    const Light light = MakeLight(-0.5, -0.65, 0.58, 0.4);
    struct Runner {
        // Shares of the width and height that go straight into a Layout; the array fills the
        // struct by position.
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
    // Counts up with the loop, giving the runners seeds 911 to 914. Reordering the array therefore
    // changes their noise as well as who stands in front.
    std::uint64_t seed = 911;
    for (const Runner& r : runners) {
        const Sitter s = Place(p, {r.x, r.y, r.head, 0.78, 1.95, 1.6},
                               {.turn = r.turn,
                                .skin = 0.68,
                                .hair = r.hair,
                                .hairTone = r.tone,
                                .volume = 0.4,
                                .female = true,
                                .smile = 0.7,
                                .neck = 0.46,
                                .garment = Garment::Singlet,
                                .pattern = 1,
                                .cloth = 0.88,
                                .trim = 0.22,
                                .seed = seed++});
        DrawSitter(c, s, light);
        // The hair style doubles as the mark of the baton carrier. Giving another runner curly
        // hair would draw a second baton.
        if (r.hair == Hair::Curly) {
            // she holds up the baton
            const double arm = s.rx * 0.42;
            const Vec fist{s.cx + s.shoulderW * 0.42, s.shoulderY + s.shoulderW * 0.62};
            Ink baton;
            baton.bevel = arm * 0.4;
            baton.shade = [light](const Surface& q) { return 0.62 * Lit(light, q) + 0.3 * Sheen(light, q, 10); };
            // Painted before the arm, so the fist closes over it. The lower end passes 0.3 ry
            // below the fist, so the baton shows on both sides of the hand.
            c.Paint(Capsule({fist.x - s.rx * 0.55, fist.y - s.ry * 1.35}, {fist.x + s.rx * 0.1, fist.y + s.ry * 0.3},
                            arm * 0.4, arm * 0.45),
                    baton);
            // A band round the baton: the same capsule made slightly thicker, so that it covers
            // the full width, and cut to a slice from 0.95 to 0.75 ry above the fist. With the
            // head at 0.166 of a 150 pixel height, ry is 24.9 and the band about 5 pixels tall.
            c.Flat(Intersect(Capsule({fist.x - s.rx * 0.55, fist.y - s.ry * 1.35},
                                     {fist.x + s.rx * 0.1, fist.y + s.ry * 0.3}, arm * 0.45, arm * 0.5),
                             Box(fist.x - s.rx, fist.y - s.ry * 0.95, fist.x + s.rx, fist.y - s.ry * 0.75)),
                   0.2, 0.4);
            // Shoulder and elbow sit below the bottom edge, so the visible part is a forearm
            // rising into the frame. The arm need not meet the drawn shoulder.
            DrawArm(c, light, {fist.x + s.rx * 0.5, h + s.ry}, {fist.x + s.rx * 0.3, h + s.ry * 0.2}, fist, arm,
                    s.skin * 0.95);
        }
    }
}

// Adding an entry is enough to list a picture and make it drawable. Keys should be unique, because
// DrawPicture takes the first match.
struct Entry {
    Picture picture;
    Plate print;  // how the picture is toned; its size, grey and seed come later
    // Receives the caller's picture, not the one stored beside it, so it must take its sizes from
    // its argument.
    Painter paint;
};

// Built on the first call and kept until the program ends, so references to it stay valid. As a
// local static it is initialised once even when threads race. Print settings that an entry leaves
// out keep the defaults of Plate.
const std::vector<Entry>& Entries() {
    static const std::vector<Entry> list = {
        {{"wirgalska", 171, 100, 4735},
         {.tone = OldSepia, .contrast = 0.15, .lift = 0.08, .top = 0.95, .vignette = 0.5, .grain = 0.05, .dust = 6},
         Wirgalska},
        {{"bredowski", 120, 100, 2918},
         {.tone = Sepia, .contrast = 0.25, .lift = 0.06, .vignette = 0.45, .grain = 0.05, .dust = 3},
         InStudio({.layout = {0.5, 0.41, 0.225, 0.8, 2.35, 1.5},
                   .look = {.jaw = 0.3,
                            .turn = -0.2,
                            .hair = Hair::Parted,
                            .hairTone = 0.14,
                            .gloss = 0.9,
                            .smile = 0.2,
                            .garment = Garment::Suit,
                            .cloth = 0.2,
                            .trim = 0.9,
                            .seed = 201},
                   .light = MakeLight(0.5, -0.6, 0.62, 0.3),
                   .backdrop = {0.42, 0.35, 0.75, 0.66, 0.3, 0.12, 28},
                   .shadow = 0.8})},
        {{"ornatowicz", 151, 200, 6822},
         {.tone = Sepia, .contrast = 0.2, .vignette = 0.25, .oval = 1, .grain = 0.05, .dust = 4},
         InStudio({.layout = {0.5, 0.4, 0.2, 0.76, 2.5, 1.52},
                   .look = {.jaw = 0.22,
                            .turn = 0.14,
                            .hair = Hair::Waved,
                            .hairTone = 0.22,
                            .volume = 1.2,
                            .female = true,
                            .smile = 0.45,
                            .garment = Garment::Jersey,
                            .cloth = 0.24,
                            .trim = 0.86,
                            .seed = 301},
                   .light = MakeLight(-0.55, -0.55, 0.62, 0.32),
                   .backdrop = {0.6, 0.3, 0.7, 0.78, 0.45, 0.14, 30},
                   .shadow = 0.75})},
        {{"pelnar", 145, 200, 6624},
         {.tone = WarmGrey, .contrast = 0.25, .vignette = 0.35, .grain = 0.05, .dust = 2},
         InStudio({.layout = {0.46, 0.39, 0.2, 0.82, 2.45, 1.5},
                   .look = {.jaw = 0.18,
                            .turn = -0.12,
                            .hair = Hair::Crew,
                            .hairTone = 0.3,
                            .smile = 0.3,
                            .squareness = 0.8,
                            .garment = Garment::Tracksuit,
                            .cloth = 0.22,
                            .trim = 0.9,
                            .seed = 401},
                   .light = MakeLight(0.55, -0.6, 0.6, 0.3),
                   .backdrop = {0.35, 0.4, 0.6, 0.72, 0.4, 0.08, 40},
                   .shadow = 0.75})},
        {{"sotelska", 116, 200, 4972},
         {.tone = Sepia, .contrast = 0.2, .vignette = 0.2, .oval = 1, .grain = 0.05, .dust = 3},
         InStudio({.layout = {0.5, 0.37, 0.18, 0.8, 2.2, 1.52},
                   .look = {.jaw = 0.3,
                            .turn = 0.16,
                            .gaze = -0.2,
                            .skin = 0.76,
                            .eyes = 1.05,
                            .hair = Hair::Waved,
                            .hairTone = 0.26,
                            .gloss = 0.7,
                            .female = true,
                            .smile = 0.5,
                            .neck = 0.45,
                            .garment = Garment::OpenShirt,
                            .trim = 0.88,
                            .seed = 501},
                   .light = MakeLight(-0.5, -0.65, 0.6, 0.35),
                   .backdrop = {0.5, 0.3, 0.55, 0.5, 0.18, 0.1, 25},
                   .shadow = 0.85})},
        {{"tremalak", 99, 150, 3141},
         {.tone = WarmGrey, .contrast = 0.2, .vignette = 0.35, .grain = 0.05, .dust = 2},
         InStudio({.layout = {0.52, 0.38, 0.2, 0.8, 2.3, 1.52},
                   .look = {.turn = 0.08,
                            .hair = Hair::Parted,
                            .hairTone = 0.4,
                            .parting = 0.45,
                            .gloss = 0.5,
                            .smile = 0.6,
                            .garment = Garment::Singlet,
                            .pattern = 2,
                            .cloth = 0.88,
                            .trim = 0.3,
                            .seed = 601},
                   .light = MakeLight(-0.6, -0.5, 0.62, 0.36),
                   .backdrop = {0.55, 0.35, 0.6, 0.4, 0.16, 0.1, 22},
                   .shadow = 0.8})},
        {{"dalmat", 258, 200, 10245},
         {.tone = Grey, .contrast = 0.22, .vignette = 0.3, .grain = 0.05, .dust = 2},
         Dalmat},
        {{"ferlinska", 153, 150, 5213},
         {.tone = Grey, .contrast = 0.2, .vignette = 0.3, .grain = 0.05},
         InStudio({.layout = {0.5, 0.38, 0.21, 0.78, 2.15, 1.5},
                   .look = {.jaw = 0.32,
                            .turn = -0.1,
                            .skin = 0.74,
                            .eyes = 1.08,
                            .hair = Hair::Bun,
                            .hairTone = 0.5,
                            .gloss = 0.6,
                            .female = true,
                            .smile = 0.65,
                            .neck = 0.45,
                            .garment = Garment::Tracksuit,
                            .cloth = 0.78,
                            .trim = 0.2,
                            .seed = 801},
                   .light = MakeLight(0.55, -0.55, 0.63, 0.36),
                   .backdrop = {0.4, 0.4, 0.7, 0.42, 0.2, 0.08, 30},
                   .shadow = 0.8})},
        {{"wernal", 235, 150, 7668},
         {.tone = WarmGrey, .contrast = 0.22, .vignette = 0.3, .grain = 0.05, .dust = 2},
         Wernal},
        {{"holtyn", 121, 200, 7447},
         {.tone = Grey, .contrast = 0.25, .vignette = 0.35, .grain = 0.06},
         InStudio({.layout = {0.5, 0.38, 0.175, 0.84, 2.35, 1.55},
                   .look = {.jaw = 0.2,
                            .turn = 0.12,
                            .hair = Hair::Receding,
                            .hairTone = 0.28,
                            .smile = 0.45,
                            .garment = Garment::Cardigan,
                            .cloth = 0.32,
                            .trim = 0.86,
                            .seed = 1001},
                   .light = MakeLight(-0.5, -0.6, 0.62, 0.34),
                   .backdrop = {0.5, 0.32, 0.65, 0.7, 0.42, 0.12, 35},
                   .shadow = 0.8})},
        {{"dzierbicki", 187, 200, 9495},
         {.tone = Grey, .contrast = 0.3, .vignette = 0.3, .grain = 0.06},
         InStudio({.layout = {0.5, 0.39, 0.18, 0.8, 2.6, 1.55},
                   .look = {.jaw = 0.18,
                            .turn = 0.2,
                            .hair = Hair::Curly,
                            .hairTone = 0.22,
                            .volume = 1.3,
                            .smile = 0.75,
                            .squareness = 0.7,
                            .garment = Garment::Tracksuit,
                            .cloth = 0.18,
                            .trim = 0.86,
                            .seed = 1101},
                   .light = MakeLight(-0.6, -0.5, 0.62, 0.33),
                   .backdrop = {0.6, 0.4, 0.7, 0.62, 0.34, 0.1, 40},
                   .shadow = 0.75})},
        {{"cielmanowski", 150, 200, 6122},
         {.tone = Selenium, .contrast = 0.25, .vignette = 0.35, .grain = 0.05},
         InStudio({.layout = {0.5, 0.39, 0.215, 0.82, 2.4, 1.5},
                   .look = {.jaw = 0.25,
                            .turn = -0.15,
                            .hair = Hair::Parted,
                            .hairTone = 0.18,
                            .gloss = 0.7,
                            .moustache = true,
                            .smile = 0.4,
                            .garment = Garment::Jersey,
                            .cloth = 0.2,
                            .trim = 0.82,
                            .seed = 1201},
                   .light = MakeLight(0.5, -0.6, 0.62, 0.32),
                   .backdrop = {0.45, 0.3, 0.65, 0.74, 0.46, 0.1, 30},
                   .shadow = 0.78})},
        {{"grabert", 166, 200, 8986},
         {.tone = Grey, .contrast = 0.3, .vignette = 0.3, .grain = 0.06},
         InStudio({.layout = {0.52, 0.4, 0.205, 0.84, 2.6, 1.5},
                   .look = {.jaw = 0.15,
                            .turn = 0.1,
                            .hair = Hair::Swept,
                            .hairTone = 0.55,
                            .volume = 0.8,
                            .smile = 0.5,
                            .neck = 0.56,
                            .squareness = 0.75,
                            .garment = Garment::Turtleneck,
                            .cloth = 0.82,
                            .seed = 1301},
                   .light = MakeLight(-0.55, -0.55, 0.62, 0.32),
                   .backdrop = {0.55, 0.35, 0.7, 0.4, 0.14, 0.08, 30},
                   .shadow = 0.8})},
        {{"molterna", 108, 186, 4163},
         {.tone = Grey, .contrast = 0.25, .vignette = 0.28, .grain = 0.05},
         InStudio({.layout = {0.5, 0.37, 0.17, 0.8, 2.2, 1.55},
                   .look = {.jaw = 0.3,
                            .turn = -0.14,
                            .skin = 0.74,
                            .eyes = 1.1,
                            .hair = Hair::Swept,
                            .hairTone = 0.3,
                            .volume = 0.3,
                            .smile = 0.7,
                            .neck = 0.44,
                            .garment = Garment::Jersey,
                            .pattern = 2,
                            .cloth = 0.8,
                            .trim = 0.25,
                            .seed = 1401},
                   .light = MakeLight(0.5, -0.6, 0.62, 0.36),
                   .backdrop = {0.45, 0.35, 0.6, 0.7, 0.48, 0.06, 30},
                   .shadow = 0.82})},
        {{"zadrowski", 146, 200, 6031},
         {.tone = Grey, .contrast = 0.28, .vignette = 0.25, .grain = 0.05},
         InStudio({.layout = {0.48, 0.4, 0.21, 0.8, 2.45, 1.5},
                   .look = {.jaw = 0.22,
                            .turn = 0.18,
                            .hair = Hair::Crew,
                            .hairTone = 0.15,
                            .smile = 0.55,
                            .squareness = 0.6,
                            .garment = Garment::OpenShirt,
                            .trim = 0.5,
                            .seed = 1501},
                   .light = MakeLight(-0.5, -0.6, 0.62, 0.34),
                   .backdrop = {0.5, 0.38, 0.7, 0.78, 0.55, 0.06, 30},
                   .shadow = 0.8})},
        {{"pomurkiewicz", 140, 150, 4297},
         {.tone = Selenium, .contrast = 0.25, .vignette = 0.3, .grain = 0.05},
         InStudio({.layout = {0.5, 0.4, 0.2, 0.78, 2.4, 1.52},
                   .look = {.jaw = 0.26,
                            .turn = -0.08,
                            .hair = Hair::Parted,
                            .hairTone = 0.35,
                            .volume = 1.3,
                            .parting = 0.5,
                            .smile = 0.55,
                            .garment = Garment::Suit,
                            .cloth = 0.42,
                            .trim = 0.9,
                            .seed = 1601},
                   .light = MakeLight(0.45, -0.65, 0.6, 0.34),
                   .backdrop = {0.5, 0.3, 0.8, 0.55, 0.28, 0.06, 40},
                   .shadow = 0.82})},
        {{"wertalski", 127, 200, 6539},
         {.tone = Grey, .contrast = 0.3, .vignette = 0.25, .grain = 0.05},
         InStudio({.layout = {0.5, 0.36, 0.17, 0.8, 2.5, 1.55},
                   .look = {.jaw = 0.2,
                            .turn = -0.18,
                            .hair = Hair::Swept,
                            .hairTone = 0.2,
                            .volume = 0.5,
                            .smile = 0.7,
                            .garment = Garment::Tracksuit,
                            .cloth = 0.72,
                            .trim = 0.15,
                            .seed = 1701},
                   .light = MakeLight(0.55, -0.55, 0.62, 0.36),
                   .backdrop = {0.4, 0.35, 0.7, 0.3, 0.12, 0.05, 30},
                   .shadow = 0.85})},
        {{"mirlan", 110, 130, 2803},
         {.tone = Sepia, .contrast = 0.18, .vignette = 0.3, .grain = 0.05},
         InStudio({.layout = {0.5, 0.4, 0.2, 0.84, 2.3, 1.5},
                   .look = {.jaw = 0.2,
                            .turn = 0.1,
                            .eyes = 1.12,
                            .hair = Hair::Parted,
                            .hairTone = 0.45,
                            .volume = 1.1,
                            .glasses = true,
                            .smile = 0.85,
                            .garment = Garment::Cardigan,
                            .cloth = 0.4,
                            .trim = 0.88,
                            .seed = 1801},
                   .light = MakeLight(-0.5, -0.6, 0.62, 0.38),
                   .backdrop = {0.55, 0.35, 0.7, 0.8, 0.55, 0.08, 30},
                   .shadow = 0.82})},
    };
    return list;
}

// Expects a channel of 0, 1 or 2 and t from 0 to 1; t = 0 gives the shadow tone and t = 1 the
// light one.
double Curve(const Tone& tone, int channel, double t) {
    // a quadratic through shadow, middle and light
    const double a = tone.shadow[channel];
    const double m = tone.middle[channel];
    const double b = tone.light[channel];
    // The control point is solved so that the curve hits the middle tone exactly at t = 0.5, where
    // the weights are 1/4, 1/2 and 1/4. For Sepia's red: 2 * 0.57 - (0.13 + 0.95) / 2 = 0.6, and
    // 0.0325 + 0.3 + 0.2375 = 0.57 again.
    const double control = 2 * m - (a + b) / 2;
    return (1 - t) * (1 - t) * a + 2 * t * (1 - t) * control + t * t * b;
}

}  // namespace

// Returns the pictures in table order. The copy is made once, on the first call, and the reference
// stays valid afterwards.
const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> list = [] {
        std::vector<Picture> out;
        for (const Entry& e : Entries()) out.push_back(e.picture);
        return out;
    }();
    return list;
}

// Matches by key alone and takes the size from the argument, so a known key can be drawn at
// another size. Layouts scale with it, but lengths given in pixels, such as the noise scales and
// the mast's width, do not.
Plate DrawPicture(const Picture& picture) {
    for (const Entry& e : Entries()) {
        if (e.picture.key != picture.key) continue;
        Canvas canvas(picture.width, picture.height, Supersample);
        // A copy, so that filling in size, seed and greys leaves the shared table untouched.
        Plate plate = e.print;
        plate.width = picture.width;
        plate.height = picture.height;
        // Depends on the size alone, so pictures of equal size get the same dust and grain
        // pattern: 120 by 100 gives 120100 before scrambling. Widening before the multiplication
        // keeps it clear of int overflow.
        plate.seed =
            Scramble(static_cast<std::uint64_t>(picture.width) * 1000 + static_cast<std::uint64_t>(picture.height));
        e.paint(picture, canvas);
        // One grey per picture pixel, row by row, which is the layout that Develop indexes. Values
        // may lie slightly outside 0 to 1 here; Develop clamps them.
        plate.grey = canvas.Resolve();
        return plate;
    }
    // Reached when no entry has the key. Failing loudly spares the caller an empty plate.
    throw std::invalid_argument("no such picture: " + picture.key);
}

// Leaves the plate unchanged, so one drawing can be developed several times with different grain;
// a grainScale of 0 gives none. The plate must hold width times height greys. The order of the
// steps matters: dust goes on before contrast and vignette, so it is printed as part of the
// picture, and toning comes last.
std::vector<unsigned char> Develop(const Plate& plate, double grainScale) {
    const int w = plate.width, h = plate.height;
    std::vector<double> grey = plate.grey;
    // specks of dust on the print
    for (int k = 0; k < plate.dust; ++k) {
        // The second hash coordinate (1, 2 or 3) gives each speck separate values for x, y and
        // radius from the same seed.
        const double x = HashUnit(k, 1, plate.seed) * w;
        const double y = HashUnit(k, 2, plate.seed) * h;
        // none on the sitter's face
        if (std::fabs(x / w - 0.5) < 0.3 && y / h < 0.65) continue;
        // Between 0.4 and 1 pixel. Specks skipped above are not placed elsewhere, so `dust` is an
        // upper limit on how many show.
        const double r = 0.4 + 0.6 * HashUnit(k, 3, plate.seed);
        // Visits the five rows round the speck, clipped to the picture: y = 10.3 gives rows 8 to
        // 12. That is enough, since cover falls to zero at most 1.5 pixels from the centre.
        for (int j = std::max(0, static_cast<int>(y - 2)); j < std::min(h, static_cast<int>(y + 3)); ++j) {
            for (int i = std::max(0, static_cast<int>(x - 2)); i < std::min(w, static_cast<int>(x + 3)); ++i) {
                const double dx = i + 0.5 - x, dy = j + 0.5 - y;
                // Fades over one pixel across the speck's edge. With r = 0.8, a pixel centre 0.4
                // away is covered by 0.9 and one 1.0 away by 0.3.
                const double cover = Clamp01(r + 0.5 - std::sqrt(dx * dx + dy * dy));
                double& v = grey[static_cast<std::size_t>(j) * w + i];
                // Pulls towards near white but by 80% at most, so some of the picture shows
                // through: a grey of 0.3 under full cover becomes 0.836.
                v = Mix(v, 0.97, cover * 0.8);
            }
        }
    }
    // Widened before multiplying so that a large picture does not overflow int.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
    const double halfW = w / 2.0, halfH = h / 2.0;
    const double grain = plate.grain * grainScale;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Clamped before the contrast curve, which folds back outside 0 to 1: an input of 1.2
            // would come out as 0.864, darker than white.
            double v = Clamp01(grey[static_cast<std::size_t>(y) * w + x]);
            // Blends towards an S-curve that leaves 0, 0.5 and 1 in place. With contrast 0.2, a
            // grey of 0.25 moves towards 0.156 and ends at about 0.231.
            v = Mix(v, v * v * (3 - 2 * v), plate.contrast);
            // Each axis is scaled by its own half size, so r = 1 is an ellipse touching all four
            // edges and the corners lie near 1.41.
            const double dx = (x + 0.5 - halfW) / halfW;
            const double dy = (y + 0.5 - halfH) / halfH;
            const double r = std::sqrt(dx * dx + dy * dy);
            // Starts halfway out and would be complete at 1.45, so even the corners fall just
            // short of the full darkening.
            v *= 1 - plate.vignette * Smoothstep(0.5, 1.45, r);
            // With oval at 1, whatever lies beyond r = 1.05 turns to blank paper at 0.97. It
            // follows the vignette so that the paper is not darkened along with the picture.
            v = Mix(v, 0.97, plate.oval * Smoothstep(0.8, 1.05, r));
            // Two independent values added and centred give noise from -1 to 1 that favours small
            // amounts, which looks more like film grain than a flat spread.
            const double noise = HashUnit(x, y, plate.seed) + HashUnit(x, y, plate.seed + 1) - 1.0;
            // Grain is strongest in the middle greys: the factor is 1 at v = 0.5 and drops to 0.45
            // at black and white.
            v += noise * grain * (0.45 + 2.2 * v * (1 - v));
            // Clamping first keeps the grain from going past the print's own limits. With lift
            // 0.08 and top 0.95, black becomes 0.08 and white 0.95, so the extremes of the tone
            // are not reached.
            v = Mix(plate.lift, plate.top, Clamp01(v));
            for (int ch = 0; ch < 3; ++ch) {
                // The clamp keeps the result within 0 to 255, so the rounding below cannot
                // overflow the byte: 255 + 0.5 still floors to 255.
                const double out = Clamp01(Curve(plate.tone, ch, v)) * 255.0;
                rgb[(static_cast<std::size_t>(y) * w + x) * 3 + ch] = static_cast<unsigned char>(std::floor(out + 0.5));
            }
        }
    }
    return rgb;
}

}  // namespace portraits
