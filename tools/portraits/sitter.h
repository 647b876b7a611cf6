// A sitter for a studio portrait: head, face, hair, neck, shoulders and clothes,
// drawn in grey onto a canvas with a single key light.
#pragma once

#include "raster.h"

namespace portraits {

enum class Hair { Parted, Crew, Swept, Receding, Waved, Bob, Bun, Curly, Tied };
enum class Garment { Tracksuit, Jersey, Singlet, Suit, Turtleneck, OpenShirt, Blouse, Cardigan };

struct Sitter {
    double cx = 0, cy = 0;    // centre of the head, picture pixels
    double rx = 10, ry = 13;  // radii of the head
    double jaw = 0.25;        // how much the lower face narrows
    double turn = 0;          // radians; positive turns the face towards the picture's right
    double gaze = 0;          // eyes aside, as a share of the eye's height
    double skin = 0.72;
    double eyes = 1;  // size of the eyes
    Hair hair = Hair::Parted;
    double hairTone = 0.25;
    double volume = 1;       // how full the hair stands
    double parting = -0.45;  // across the head, -1 .. 1
    double gloss = 0.5;
    bool female = false;
    bool moustache = false;
    bool glasses = false;
    bool headband = false;
    bool cap = false;
    double smile = 0.4;  // 0 .. 1
    double brow = 1;
    double neck = 0.5;     // half width of the neck, as a share of rx
    double shoulderY = 0;  // top of the shoulders
    double shoulderW = 0;  // half width of the shoulders
    double squareness = 0.5;
    Garment garment = Garment::Jersey;
    int pattern = 0;  // variant of the garment: bands, stripes
    double cloth = 0.3;
    double trim = 0.85;
    std::uint64_t seed = 1;
};

// The soft shadow the sitter casts on the backdrop.
void DrawCastShadow(Canvas& canvas, const Sitter& s, double dx, double dy, double factor);
void DrawSitter(Canvas& canvas, const Sitter& s, const Light& light);
// A bare arm from the shoulder through the elbow to a closed hand.
void DrawArm(Canvas& canvas, const Light& light, Vec shoulder, Vec elbow, Vec hand, double radius, double skin);
Ink SkinInk(const Light& light, double albedo, double bevel, std::uint64_t seed);

}  // namespace portraits
