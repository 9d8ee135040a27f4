#pragma once

#include "content/sharks/SharkModel.h"

#include <functional>
#include <numbers>
#include <span>
#include <vector>

// The pieces the shark generator is made of. Everything here works at a body length of 1, snout at z = 0.5 and tail
// at z = -0.5; the model is scaled to metres at the end.
namespace Vantor::Sharks {

inline constexpr float PI = std::numbers::pi_v<float>;

float Smoothstep(float from, float to, float x);
/// `sign(value) × |value|^power`.
float SignedPow(float value, float power);
inline float Radians(float degrees) {
    return degrees * PI / 180;
}

/// The lofted trunk: cross-sections along `s`, each a superellipse with its own height above and depth below the
/// axis. `theta` goes round from the top (0) down the right side (π/2) to the belly (±π).
class Trunk {
public:
    explicit Trunk(const SharkShape& shape);

    float Width(float s) const { return Measure(_shape.width, s); }
    float Back(float s) const { return Measure(_shape.back, s); }
    float Belly(float s) const { return Measure(_shape.belly, s); }
    float Axis(float s) const;

    Engine::Vec3 At(float s, float theta) const;
    /// The height of the bottom of the cross-section at `s`.
    float Bottom(float s) const { return Axis(s) - Belly(s); }

    /// The lower jaw lies below the gape plane, in front of the joint. The plane holds the hinge's x axis.
    float GapeHeight(float s) const;
    /// The angle from the top at which the gape plane meets the cross-section at `s`; π where it does not cut it.
    float GapeAngle(float s) const;
    /// The gape plane's normal, pointing up into the head.
    Engine::Vec3 GapeNormal() const { return _gapeNormal; }
    Engine::Vec3 Hinge() const;

    const SharkShape& Shape() const { return _shape; }

private:
    float Measure(const Profile& profile, float s) const;
    float Squareness(float s) const;
    Engine::Vec3 Section(float s, float theta) const;

    const SharkShape& _shape;
    float _frontY = 0;
    float _jointY = 0;
    Engine::Vec3 _gapeNormal{0, 1, 0};
};

/// Tessellation of one level of detail.
struct Detail {
    int headRings;
    int tailRings;
    /// Columns of the upper arc of the body, and of each half of its lower arc.
    int upper;
    int lowerHalf;
    /// Stations along a fin's span, and round its section.
    int finSpan;
    int finRound;
    /// Columns across the palate and the floor of the mouth.
    int palate;
    /// Rows of teeth drawn (at most the shape's), and the share of teeth per row drawn.
    int toothRows;
    float toothShare;
    /// Rings and segments of an eye; 0 for no eyes.
    int eyeRings;
};

/// Where things go in the skin atlas, in texture coordinates (v = 0 at the top).
namespace Atlas {
inline constexpr int WIDTH = 1024;
inline constexpr int HEIGHT = 512;
/// The body's skin fills v from 0 to this, u being `s` and v the angle round the body from belly to belly.
inline constexpr float BODY = 0.875f;
/// The fins' shades: u from the back's colour (0) to the belly's (1).
inline constexpr float FIN_V = 0.915f;
inline constexpr float FIN_TOP = 0.895f;
inline constexpr float FIN_BOTTOM = 0.935f;
/// Plain white, for parts coloured by their vertices.
inline constexpr float WHITE_TOP = 0.95f;
inline constexpr Engine::Vec2 WHITE{0.5f, 0.975f};

Engine::Vec2 Body(float s, float theta);
/// `shade` from 0 (as the back) to 1 (as the belly).
Engine::Vec2 Fin(float shade);
} // namespace Atlas

/// The shade of a fin's surface facing `normal`: dark facing up, pale facing down.
float FinShade(Engine::Vec3 normal);

/// A surface over a rectangle of parameters.
struct Patch {
    std::function<Engine::Vec3(float a, float b)> at;
    /// Any direction out of the solid at a point; also the normal where the surface pinches to a point.
    std::function<Engine::Vec3(float a, float b, Engine::Vec3 point)> outside;
    /// Sets the uv and colour of a vertex whose position and normal are set.
    std::function<void(Engine::Mesh::Vertex& vertex, float a, float b)> paint;
};

/// Adds the grid of `patch` at every pair of `as` and `bs`, with normals from the surface itself, so that patches
/// that meet along an edge shade as one.
void AddPatch(MeshData& mesh, std::span<const float> as, std::span<const float> bs, const Patch& patch);
/// Adds a triangle, wound to face the way its vertices' normals do.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);
/// `count + 1` values from `from` to `to`, bunched toward the start by `bunching` (1 for even spacing).
std::vector<float> Steps(float from, float to, int count, float bunching = 1);

/// The points round a tooth's outline; the tip is the middle one.
inline constexpr std::uint32_t TOOTH_OUTLINE = 9;
/// A flat, pointed blade of a tooth with notched edges, standing on `base`, its tip `height` along `up`; `along` runs
/// across its width. Its vertices are a point in the middle of each of its two faces, then the outline that they share,
/// from one corner of the base over the tip to the other.
void AddTooth(MeshData& mesh, Engine::Vec3 base, Engine::Vec3 up, Engine::Vec3 along, float height, float width,
              Engine::Color color);
/// A sphere, its first pole toward `pole`; `color(angle from the pole)` paints it.
void AddSphere(MeshData& mesh, Engine::Vec3 center, float radius, Engine::Vec3 pole, int rings,
               const std::function<Engine::Color(float angle)>& color);

/// A fin on the trunk. `side` is 1 on the right, -1 for the mirrored left one.
class Fin {
public:
    Fin(const Trunk& trunk, const FinShape& shape, float side);

    /// The point at `span` (0 at the root, 1 at the tip; below 0 sinks into the body) and `chord` (0 at the leading
    /// edge, 1 at the trailing one) on the middle plane of the blade.
    Engine::Vec3 Middle(float span, float chord) const;
    /// The surface: `round` goes from the leading edge over one face to the trailing edge (0.5) and back.
    Engine::Vec3 Surface(float span, float round) const;
    void Add(MeshData& mesh, const Detail& detail) const;

private:
    Engine::Vec2 Planform(float span, float chord) const;

    const Trunk& _trunk;
    const FinShape& _shape;
    float _side;
    Engine::Vec3 _spanAxis;
    Engine::Vec3 _thicknessAxis;
    float _sink;
};

/// Paints the skin atlas of a species.
Engine::Bitmap PaintSkin(const Trunk& trunk);

} // namespace Vantor::Sharks
