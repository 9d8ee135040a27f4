#pragma once

#include "data/master/SharkType.h"
#include "engine/core/Math.h"

#include <vector>

// What makes each species look like itself. Unless a field says otherwise, lengths are in body lengths and positions
// along the body (`s`) run from 0 at the tip of the snout to 1 at the tip of the tail.
namespace Vantor::Sharks {

/// How one measure of the cross-section (half its width, its height above the axis, its depth below it) runs along
/// the body: it rises from 0 at the body's front to `most` at `atMost`, falls to `stalk` × `most` at the tail stalk,
/// and closes at the body's end.
struct Profile {
    float most = 0.08f;
    float atMost = 0.33f;
    /// 0.5 gives a rounded front, 1 a pointed cone, below 0.5 a blunt one.
    float point = 0.6f;
    float stalk = 0.22f;
};

/// A fin: a swept blade rooted on the body, drawn as its planform (root, span, sweep, edges) and a thickness.
struct FinShape {
    /// `s` of the root's leading end.
    float root = 0.4f;
    /// The root's length along the body.
    float chord = 0.1f;
    /// From the root to the tip's leading point, across the body.
    float span = 0.1f;
    /// The direction of the span seen from the front, in degrees from straight up toward the right side.
    float angle = 0;
    /// How far the span leans back, in degrees.
    float sweep = 40;
    /// The tip's chord as a fraction of the root's.
    float tip = 0.08f;
    /// How far the leading edge bows forward, and the trailing edge in, as fractions of their lengths.
    float lead = 0.08f;
    float trail = 0.1f;
    /// The greatest thickness as a fraction of the chord.
    float thickness = 0.12f;
    /// The fraction of the span over which the tip rounds off.
    float tipRound = 0.12f;
    /// Mirrored on the left side.
    bool paired = false;
};

enum class Marking { None, Bars, SpotsAndLines, Scars, Blotches };

struct SkinShape {
    /// sRGB.
    Engine::Color back = Engine::Rgb(0x4a5560);
    Engine::Color belly = Engine::Rgb(0xeef0ee);
    /// Blended between back and belly near the border.
    Engine::Color flank = Engine::Rgb(0x7a8590);
    /// Degrees from the top at which the back gives way to the belly.
    float border = 100;
    /// Degrees over which the border blends.
    float softness = 12;
    /// Degrees by which the border wanders along the body.
    float ragged = 0;
    Marking marking = Marking::None;
    Engine::Color mark = Engine::Rgb(0x30353a);
    /// sRGB; the eye's iris.
    Engine::Color eye = Engine::Rgb(0x2a2a22);
    /// Fraction of the eye that is pupil, as seen from outside.
    float pupil = 0.45f;
};

struct MouthShape {
    /// `s` of the front of the mouth and of the jaw joint.
    float front = 0.07f;
    float joint = 0.16f;
    /// The joint's height as a fraction of the depth below the axis there (0 on the axis, 1 at the belly).
    float jointDepth = 0.5f;
    /// The height of the mouth's front as a fraction of the depth below the axis there.
    float frontDepth = 1;
    /// Teeth along each side of each jaw, rows, and a tooth's height as a fraction of the jaw's length.
    int teeth = 14;
    int rows = 2;
    float toothSize = 0.12f;
    /// Width of a tooth's base over its height.
    float toothWidth = 0.7f;
    /// Degrees that the open mouth gapes at most (the tear-off).
    float gape = 34;
};

struct EyeShape {
    float s = 0.12f;
    /// Degrees from the top.
    float angle = 72;
    /// Radius in body lengths.
    float radius = 0.009f;
};

/// The flat blade in front of the head: a hammer (across) or a saw (along).
struct BladeShape {
    /// Length of the blade along its long axis, and its width and thickness at the root.
    float length = 0;
    float width = 0;
    float thickness = 0;
};

struct SharkShape {
    SharkType type = SharkType::None;
    /// Adult length in metres; the shark table has the same.
    float length = 3;

    /// `s` of the body's front (the saw's blade lies before it), of the tail stalk and of the body's end.
    float bodyStart = 0;
    float stalkAt = 0.82f;
    float bodyEnd = 0.9f;
    Profile width;
    Profile back;
    Profile belly;
    /// The height of the snout's tip and of the tail's end relative to the body's axis, in body lengths.
    float snoutLift = 0.01f;
    float tailLift = 0.02f;
    /// Superellipse exponents of the cross-section at the head and behind it: 2 is an ellipse, more is boxier.
    float headSquareness = 2;
    float bodySquareness = 2;
    /// Keels along the tail stalk, as a fraction of the stalk's width.
    float keel = 0;
    /// Ridges along the flanks, their height in body lengths.
    float ridges = 0;

    std::vector<FinShape> fins;
    MouthShape mouth;
    EyeShape eye;
    /// Where the gill slits are: the first one's `s` and the spacing, and their height in degrees around the body.
    float gills = 0.2f;
    float gillSpacing = 0.016f;
    float gillHeight = 44;
    /// The width of a slit at its middle, in body lengths.
    float gillWidth = 0.0017f;
    /// Hammerhead: the cross blade, with the eyes at its tips.
    BladeShape hammer;
    /// Saw: the toothed blade, with two barbels under it.
    BladeShape saw;
    SkinShape skin;
};

/// The eight species, in the order of their numbers.
const std::vector<SharkShape>& SharkShapes();
/// Null for a type that is not a species.
const SharkShape* FindShape(SharkType type);
/// Throws for a type that is not a species.
const SharkShape& ShapeOf(SharkType type);

} // namespace Vantor::Sharks
