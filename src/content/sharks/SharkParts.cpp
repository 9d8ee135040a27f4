/*
 * Turns a shark's shape parameters into trunk sections, fins, teeth and spheres, written as
 * vertices and triangles into a MeshData. Trunk tells where the skin lies for a distance s from
 * the snout and an angle theta round the body, and Fin asks a Trunk where its root sits. Fins and
 * spheres go through AddPatch, which samples a surface function on a grid and works out the
 * normals; teeth write their own vertices. Both leave the winding to AddTriangle, which reads the
 * normals, so vertices must be complete before their triangles are added. Trunk lengths are shares
 * of the body's length, with z = 0.5 - s.
 */
#include "content/sharks/SharkParts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Vantor::Sharks {

using Engine::Color;
using Engine::Vec2;
using Engine::Vec3;

// The slope is zero at both ends, so curves joined there show no crease. The two ends must differ,
// since their distance is the divisor. A quarter of the way gives 0.0625 * 2.5 = 0.156.
float Smoothstep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// std::pow gives NaN for a negative base with a fractional power, so the power is taken of the
// magnitude and the sign put back: -0.25 to the power 0.5 gives -0.5.
float SignedPow(float value, float power) {
    return std::copysign(std::pow(std::abs(value), power), value);
}

// ---- Trunk

/// Over this length the trunk's end rounds off.
constexpr float END_ROUNDING = 0.035f;

Trunk::Trunk(const SharkShape& shape) : _shape(shape) {
    const MouthShape& mouth = shape.mouth;
    // A depth of 0 puts the gape on the axis and 1 on the belly's lowest line. With the axis at
    // 0.01, a belly of 0.08 and a depth of 0.5, the height is -0.03.
    _frontY = Axis(mouth.front) - mouth.frontDepth * Belly(mouth.front);
    _jointY = Axis(mouth.joint) - mouth.jointDepth * Belly(mouth.joint);
    // Along the gape from front to back, z falls as s grows.
    const Vec2 along = glm::normalize(Vec2(_jointY - _frontY, -(mouth.joint - mouth.front)));
    // A quarter turn of `along` within the y-z plane. With the joint behind the front, along.y is
    // negative, so the normal points up.
    _gapeNormal = {0, -along.y, along.x};
}

float Trunk::Measure(const Profile& profile, float s) const {
    const float start = _shape.bodyStart;
    const float end = _shape.bodyEnd;
    // Nothing is left at or beyond the ends, so a section there shrinks to a point on the axis. It
    // also keeps the roots and powers below from negative bases.
    if (s <= start || s >= end)
        return 0;
    float value;
    if (s < profile.atMost) {
        // u runs from 0 at the front end to 1 at the fullest place, where u * (2 - u) levels off
        // at 1. A smaller `point` makes a blunter front: halfway along, 0.75 to the power 1 is
        // 0.75, but to the power 0.5 it is 0.87.
        const float u = (s - start) / (profile.atMost - start);
        value = profile.most * std::pow(u * (2 - u), profile.point);
    } else {
        // Starts level at `most`, so it meets the front half without a crease, and falls to `most
        // * stalk` at stalkAt. Behind that it stays constant until the end rounds off.
        value = profile.most * (1 + (profile.stalk - 1) * Smoothstep(profile.atMost, _shape.stalkAt, s));
    }
    // A quarter circle closes the end: v falls from 1 to 0 over the last END_ROUNDING, and at v =
    // 0.5 the value is still 0.87 of its full size.
    const float v = (end - s) / END_ROUNDING;
    if (v < 1)
        value *= std::sqrt(v * (2 - v));
    return value;
}

float Trunk::Axis(float s) const {
    const float start = _shape.bodyStart;
    return _shape.snoutLift * (1 - Smoothstep(start, start + 0.3f, s)) +
           _shape.tailLift * Smoothstep(0.45f, _shape.bodyEnd, s);
}

float Trunk::Squareness(float s) const {
    const float start = _shape.bodyStart;
    return glm::mix(_shape.headSquareness, _shape.bodySquareness, Smoothstep(start + 0.05f, start + 0.3f, s));
}

// Theta is 0 at the back, PI / 2 at the +x side and PI at the belly. A squareness of 2 gives the
// power 1 and plain rounded halves; a larger one pushes the outline out toward a box. The height
// passes from `back` to `belly` with the cosine, so the upper and lower halves join smoothly
// though their sizes differ.
Vec3 Trunk::Section(float s, float theta) const {
    const float width = Width(s);
    const float back = Back(s);
    const float belly = Belly(s);
    const float power = 2 / Squareness(s);
    const float height = (back + belly) / 2 + (back - belly) / 2 * std::cos(theta);
    return {width * SignedPow(std::sin(theta), power), Axis(s) + height * SignedPow(std::cos(theta), power), 0.5f - s};
}

Vec3 Trunk::At(float s, float theta) const {
    Vec3 point = Section(s, theta);
    const float width = Width(s);
    const float height = point.y > Axis(s) ? Back(s) : Belly(s);
    // The direction of the lift divides by the squares of both, so a section shrunk to a point
    // returns as it is.
    if (width <= 0 || height <= 0)
        return point;

    // Folds theta to 0 to PI, so that both flanks get the same ridges and keel.
    const float around = std::abs(std::remainder(theta, 2 * PI));
    float lift = 0;
    if (_shape.ridges > 0) {
        const float along = Smoothstep(0.12f, 0.25f, s) * (1 - Smoothstep(0.55f, 0.78f, s));
        float ridge = 0;
        for (const float at : {0.0f, 0.8f, 1.2f, 1.62f})
            ridge += std::exp(-std::pow((around - at) / 0.22f, 2.0f));
        lift += _shape.ridges * along * ridge;
    }
    if (_shape.keel > 0) {
        const float along = Smoothstep(_shape.stalkAt - 0.08f, _shape.stalkAt - 0.02f, s) *
                            (1 - Smoothstep(_shape.bodyEnd - 0.03f, _shape.bodyEnd, s));
        // The keel sits at the widest point of each side and scales with the width there, while
        // the ridges are a fixed share of the body's length.
        lift += _shape.keel * width * along * std::exp(-std::pow((around - PI / 2) / 0.5f, 2.0f));
    }
    if (lift > 0) {
        // The gradient of an ellipse with these half axes, which points straight out of the skin.
        // Only x and y move, so the point keeps its s.
        const Vec2 outward = glm::normalize(Vec2(point.x / (width * width), (point.y - Axis(s)) / (height * height)));
        point.x += outward.x * lift;
        point.y += outward.y * lift;
    }
    return point;
}

// A straight line that also continues in front of the mouth and behind its joint.
float Trunk::GapeHeight(float s) const {
    const MouthShape& mouth = _shape.mouth;
    return glm::mix(_frontY, _jointY, (s - mouth.front) / (mouth.joint - mouth.front));
}

// Finds the theta at which the plain section crosses the gape: the skin from 0 to this angle lies
// above it, the rest below. PI means that the whole section is above, 0 that none is. It measures
// on Section, so ridges and keel do not shift the line.
float Trunk::GapeAngle(float s) const {
    const MouthShape& mouth = _shape.mouth;
    // Beyond the joint the plane goes on, so that the surfaces around it stay smooth to their last ring.
    if (s < mouth.front)
        return PI;
    const float plane = GapeHeight(s);
    if (plane <= Section(s, PI).y)
        return PI;
    if (plane >= Section(s, 0).y)
        return 0;
    // The two early returns guarantee that 0 starts above the plane and PI below it, and each
    // halving keeps that so. Forty halvings go beyond what a float can resolve.
    float above = 0;
    float below = PI;
    for (int i = 0; i < 40; ++i) {
        const float middle = (above + below) / 2;
        (Section(s, middle).y > plane ? above : below) = middle;
    }
    return (above + below) / 2;
}

Vec3 Trunk::Hinge() const {
    return {0, _jointY, 0.5f - _shape.mouth.joint};
}

// ---- Atlas

Vec2 Atlas::Body(float s, float theta) {
    // The back falls in the middle of the band and the belly on both its edges. A triangle across
    // theta = PI would therefore stretch over the whole band, so a ring needs separate vertices on
    // either side of that seam.
    const float around = std::remainder(theta, 2 * PI);
    return {std::clamp(s, 0.001f, 0.999f), BODY * (around / (2 * PI) + 0.5f)};
}

Vec2 Atlas::Fin(float shade) {
    return {0.02f + 0.96f * std::clamp(shade, 0.0f, 1.0f), FIN_V};
}

float FinShade(Vec3 normal) {
    // The clamp keeps a normal rounded slightly past 1 from turning acos into NaN. Facing up gives
    // 0, sideways 0.25 and down 1.
    const float t = std::acos(std::clamp(normal.y, -1.0f, 1.0f)) / PI;
    return t * t;
}

// ---- Meshes

void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh.vertices;
    const Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Drops triangles without area, such as those where a patch's row shrinks to a point.
    if (glm::dot(face, face) < 1e-16f)
        return;
    const Vec3 normals = v[a].normal + v[b].normal + v[c].normal;
    // The corners may come in any order: they are swapped when the face looks against its
    // vertices' summed normals.
    if (glm::dot(face, normals) < 0)
        std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Both lists need at least one value. `at` must also accept arguments slightly outside them,
// because the slopes at the borders are measured on both sides: a range of 0 to 1 is overstepped
// by 0.0011.
void AddPatch(MeshData& mesh, std::span<const float> as, std::span<const float> bs, const Patch& patch) {
    const float stepA = 1e-4f + 1e-3f * std::abs(as.back() - as.front());
    const float stepB = 1e-4f + 1e-3f * std::abs(bs.back() - bs.front());
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const float a : as) {
        for (const float b : bs) {
            Engine::Mesh::Vertex vertex;
            vertex.position = patch.at(a, b);
            const Vec3 alongA = patch.at(a + stepA, b) - patch.at(a - stepA, b);
            const Vec3 alongB = patch.at(a, b + stepB) - patch.at(a, b - stepB);
            const Vec3 outside = patch.outside(a, b, vertex.position);
            const Vec3 cross = glm::cross(alongA, alongB);
            const float scale = glm::length(alongA) * glm::length(alongB);
            // Where a row shrinks to a point or the two directions run almost parallel, the cross
            // product says nothing, and `outside` stands in. It must not be zero there.
            Vec3 normal = scale > 1e-20f && glm::length(cross) > 1e-3f * scale ? cross : outside;
            normal = glm::normalize(normal);
            vertex.normal = glm::dot(normal, outside) < 0 ? -normal : normal;
            // Runs after position and normal are set, since a painter may read them.
            patch.paint(vertex, a, b);
            mesh.vertices.push_back(vertex);
        }
    }
    const auto columns = static_cast<std::uint32_t>(bs.size());
    for (std::uint32_t i = 0; i + 1 < as.size(); ++i) {
        for (std::uint32_t j = 0; j + 1 < columns; ++j) {
            // Vertices lie row by row, one row for each value of `as`. Three by five values make
            // 15 vertices and at most 16 triangles.
            const std::uint32_t corner = first + i * columns + j;
            AddTriangle(mesh, corner, corner + 1, corner + columns);
            AddTriangle(mesh, corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

std::vector<float> Steps(float from, float to, int count, float bunching) {
    std::vector<float> steps;
    for (int i = 0; i <= count; ++i)
        steps.push_back(from + (to - from) * std::pow(static_cast<float>(i) / static_cast<float>(count), bunching));
    return steps;
}

void AddTooth(MeshData& mesh, Vec3 base, Vec3 up, Vec3 along, float height, float width, Color color) {
    up = glm::normalize(up);
    // Removes the part of `along` that leans with `up`, so the tooth stands square. The two must
    // not be parallel, or nothing is left to normalize.
    along = glm::normalize(along - up * glm::dot(along, up));
    const Vec3 across = glm::cross(up, along);
    // The outline from the base's one corner up to the tip and down to the other. Each edge is cut into notches,
    // a point standing out a little and the next set in, as on a saw.
    std::array<Vec2, TOOTH_OUTLINE> outline{};
    // The outline needs an odd number of points: two mirrored edges and the tip at index EDGE
    // between them.
    constexpr std::size_t EDGE = (TOOTH_OUTLINE - 1) / 2;
    for (std::size_t k = 0; k < EDGE; ++k) {
        const float t = static_cast<float>(k) / EDGE;
        // Across (x, in widths) and up (y, in heights), the edges bowing in a little toward the tip.
        const float notch = k % 2 ? 0.06f * (1 - t) : 0;
        const float x = 0.5f * (1 - t) * (1 - 0.25f * t) - notch;
        outline[k] = {-x, t + 0.5f * notch};
        outline[TOOTH_OUTLINE - 1 - k] = {x, t + 0.5f * notch};
    }
    outline[EDGE] = {0, 1};
    // The middle of each face carries that face's normal, and the outline, which the two faces share, the tooth's
    // own: lit mostly as its tip points, so that a tooth in the shade of the snout still shows white.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    Engine::Mesh::Vertex vertex;
    vertex.uv = Atlas::WHITE;
    vertex.color = color;
    for (const float face : {1.0f, -1.0f}) {
        vertex.position = base + up * (0.3f * height) + across * (face * 0.09f * width);
        vertex.normal = glm::normalize(up * 0.8f + across * (0.6f * face));
        mesh.vertices.push_back(vertex);
    }
    vertex.normal = up;
    for (const Vec2 point : outline) {
        vertex.position = base + along * (point.x * width) + up * (point.y * height);
        mesh.vertices.push_back(vertex);
    }
    // Round the whole outline, the base too, so that the two faces close the tooth between them.
    for (const std::uint32_t centre : {first, first + 1})
        for (std::uint32_t k = 0; k < TOOTH_OUTLINE; ++k)
            AddTriangle(mesh, centre, first + 2 + k, first + 2 + (k + 1) % TOOTH_OUTLINE);
}

void AddSphere(MeshData& mesh, Vec3 center, float radius, Vec3 pole, int rings,
               const std::function<Color(float angle)>& color) {
    pole = glm::normalize(pole);
    // A helper nearly parallel to the pole would make the cross product vanish, so the x axis
    // takes over when the pole is close to vertical.
    const Vec3 helper = std::abs(pole.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 u = glm::normalize(glm::cross(helper, pole));
    const Vec3 v = glm::cross(pole, u);
    const std::vector<float> polar = Steps(0, PI, rings);
    const std::vector<float> round = Steps(0, 2 * PI, 2 * rings);
    AddPatch(mesh, polar, round,
             {
                 .at =
                     [=](float a, float b) {
                         return center +
                                radius * (pole * std::cos(a) + (u * std::cos(b) + v * std::sin(b)) * std::sin(a));
                     },
                 .outside = [=](float, float, Vec3 point) { return point - center; },
                 .paint =
                     [&](Engine::Mesh::Vertex& vertex, float a, float) {
                         vertex.uv = Atlas::WHITE;
                         // The color depends only on the angle from the pole, 0 to PI, so it forms
                         // rings around it.
                         vertex.color = color(a);
                     },
             });
}

// ---- Fins

Fin::Fin(const Trunk& trunk, const FinShape& shape, float side) : _trunk(trunk), _shape(shape), _side(side) {
    const float angle = Radians(shape.angle) * side;
    // The same angle convention as Trunk's theta, so the fin stands out where its root touches the
    // skin; `side` mirrors it.
    _spanAxis = {std::sin(angle), std::cos(angle), 0};
    _thicknessAxis = glm::normalize(glm::cross(Vec3(0, 0, -1), _spanAxis));
    const float middle = shape.root + shape.chord / 2;
    const Vec3 surface = trunk.At(middle, angle);
    const float depth = glm::length(Vec2(surface.x, surface.y - trunk.Axis(middle)));
    // Sinks the root into the body without reaching the axis. A span of 0.1 on a trunk 0.03 deep
    // gives the smaller of 0.025 and 0.018.
    _sink = std::min(0.25f * shape.span, 0.6f * depth);
}

// Gives x as the distance behind the root's front and y as the distance outward. `chord` runs from
// 0 at the leading edge to 1 at the trailing one.
Vec2 Fin::Planform(float span, float chord) const {
    const FinShape& fin = _shape;
    const auto bezier = [](Vec2 a, Vec2 b, Vec2 c, float t) {
        return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
    };
    const auto bowed = [](Vec2 from, Vec2 to, float bow) {
        const Vec2 along = to - from;
        // A positive bow moves the control point toward the snout on an edge that runs straight
        // out. The curve itself moves half as far.
        return (from + to) * 0.5f + Vec2(-along.y, along.x) * bow;
    };
    const Vec2 rootFront{0, 0};
    const Vec2 rootBack{fin.chord, 0};
    const Vec2 tipFront{fin.span * std::tan(Radians(fin.sweep)), fin.span};
    const Vec2 tipBack = tipFront + Vec2(fin.tip * fin.chord, 0);

    const float t = std::clamp(span, 0.0f, 1.0f);
    Vec2 lead = bezier(rootFront, bowed(rootFront, tipFront, fin.lead), tipFront, t);
    Vec2 trail = bezier(rootBack, bowed(rootBack, tipBack, fin.trail), tipBack, t);
    const float rounding = (t - (1 - fin.tipRound)) / fin.tipRound;
    // Draws the trailing edge in to the leading one along a quarter ellipse, so the tip ends in a
    // point. With a tipRound of 0.2, the width at t = 0.9 is 0.87 of what it was.
    if (rounding > 0)
        trail = lead + (trail - lead) * std::sqrt(std::max(0.0f, 1 - rounding * rounding));
    return lead + (trail - lead) * chord;
}

Vec3 Fin::Middle(float span, float chord) const {
    const Vec2 planform = Planform(span, chord);
    const float s = _shape.root + planform.x;
    const SharkShape& shape = _trunk.Shape();
    Vec3 base =
        _trunk.At(std::clamp(s, shape.bodyStart + 0.002f, shape.bodyEnd - 0.002f), Radians(_shape.angle) * _side);
    // The trunk is sampled just inside its ends, where it still has a section, but z follows the
    // true s, so a fin can reach past the body's end.
    base.z = 0.5f - s;
    // Below 0 the span measures depth under the skin, down to _sink at -1.
    const float out = span < 0 ? span * _sink : planform.y;
    return base + _spanAxis * out;
}

Vec3 Fin::Surface(float span, float round) const {
    // One turn of `round` goes from the leading edge along one face to the trailing edge at 0.5
    // and back along the other. The cosine crowds points at both edges.
    const float angle = 2 * PI * round;
    const float chord = (1 - std::cos(angle)) / 2;
    const auto foil = [](float c) {
        // The NACA thickness curve, scaled to peak at about 0.5 near 30% of the chord, so
        // `thickness` is the full thickness as a share of the chord. It closes to 0 at the
        // trailing edge, where the max catches rounding below zero.
        return std::max(0.0f, 5 * (0.2969f * std::sqrt(c) - 0.126f * c - 0.3516f * c * c + 0.2843f * c * c * c -
                                   0.1036f * c * c * c * c));
    };
    const float t = std::clamp(span, 0.0f, 1.0f);
    const float length = glm::length(Planform(t, 1) - Planform(t, 0));
    // Thickens the root by 1.7; halfway out only 1.04 is left.
    const float flare = 1 + 0.7f * std::pow(1 - t, 4.0f);
    const float half = length * _shape.thickness * foil(chord) * flare;
    return Middle(span, chord) + _thicknessAxis * (std::sin(angle) >= 0 ? half : -half);
}

void Fin::Add(MeshData& mesh, const Detail& detail) const {
    std::vector<float> spans = Steps(0, 1, detail.finSpan, 0.9f);
    // An extra ring at full sink depth carries the fin's sides down into the body.
    spans.insert(spans.begin(), -1.0f);
    const std::vector<float> round = Steps(0, 1, detail.finRound);
    AddPatch(mesh, spans, round,
             {
                 .at = [this](float a, float b) { return Surface(a, b); },
                 .outside =
                     [this](float a, float, Vec3 point) {
                         // At the tip the ring shrinks to its own middle and the first difference
                         // is zero. The small second part, measured from a point nearer the root,
                         // still points outward there.
                         return point - Middle(a, 0.5f) + (point - Middle(std::max(a - 0.2f, -1.0f), 0.4f)) * 0.05f;
                     },
                 .paint =
                     [](Engine::Mesh::Vertex& vertex, float, float b) {
                         vertex.uv = Atlas::Fin(FinShade(vertex.normal));
                         // Fins thin out to a darker, nearly clear trailing edge.
                         const float edge = std::pow(std::abs(std::sin(PI * b)), 6.0f);
                         vertex.color = Color(Vec3(1 - 0.25f * edge), 1);
                     },
             });
    // The root's end, deep in the body, is closed too: where the body is thin it may show.
    const Vec3 inward = -_spanAxis;
    // One step from the sunken ring to its middle makes a fan; the triangles collapsed at the
    // middle are dropped.
    AddPatch(mesh, Steps(0, 1, 1), round,
             {
                 .at = [this](float a, float b) { return glm::mix(Surface(-1, b), Middle(-1, 0.5f), a); },
                 .outside = [inward](float, float, Vec3) { return inward; },
                 .paint =
                     [](Engine::Mesh::Vertex& vertex, float, float) {
                         vertex.uv = Atlas::Fin(0.5f);
                         vertex.color = Color(1);
                     },
             });
}

} // namespace Vantor::Sharks
