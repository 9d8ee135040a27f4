#include "content/sharks/SharkModel.h"

#include "content/sharks/SharkParts.h"

#include <algorithm>
#include <cmath>

namespace Vantor::Sharks {
namespace {

using Engine::Color;
using Engine::Vec2;
using Engine::Vec3;
using Vertex = Engine::Mesh::Vertex;

constexpr std::array<Detail, LOD_COUNT> DETAILS = {{
    {.headRings = 30,
     .tailRings = 36,
     .upper = 26,
     .lowerHalf = 10,
     .finSpan = 9,
     .finRound = 16,
     .palate = 10,
     .toothRows = 3,
     .toothShare = 1,
     .eyeRings = 10},
    {.headRings = 9,
     .tailRings = 12,
     .upper = 9,
     .lowerHalf = 3,
     .finSpan = 3,
     .finRound = 6,
     .palate = 3,
     .toothRows = 0,
     .toothShare = 0,
     .eyeRings = 4},
    {.headRings = 5,
     .tailRings = 8,
     .upper = 6,
     .lowerHalf = 2,
     .finSpan = 2,
     .finRound = 5,
     .palate = 2,
     .toothRows = 0,
     .toothShare = 0,
     .eyeRings = 0},
    {.headRings = 3,
     .tailRings = 5,
     .upper = 4,
     .lowerHalf = 1,
     .finSpan = 1,
     .finRound = 3,
     .palate = 1,
     .toothRows = 0,
     .toothShare = 0,
     .eyeRings = 0},
}};

Color Linear(Color srgb) {
    return {std::pow(srgb.r, 2.2f), std::pow(srgb.g, 2.2f), std::pow(srgb.b, 2.2f), srgb.a};
}

const Color TOOTH{0.8f, 0.77f, 0.68f, 1};
/// The size of an upper tooth over that of the lower one facing it.
constexpr float UPPER_TOOTH_SCALE = 1.25f;
/// Where the lips meet: a dark crease, so that the shut mouth reads as a line and not as a painted one.
const Color LIP{0.035f, 0.03f, 0.035f, 1};
const Color GUM{0.55f, 0.2f, 0.21f, 1};
const Color MOUTH{0.15f, 0.035f, 0.04f, 1};
const Color THROAT{0.012f, 0.003f, 0.004f, 1};

/// The inside of the mouth: a crease at the lips, gums where the teeth stand, darker inward and toward the back,
/// and folds across the palate that catch the light, so that the mouth has depth rather than one flat colour.
Color MouthColor(float fromLip, float toBack) {
    const Color gum = glm::mix(LIP, GUM, Smoothstep(0.1f, 0.25f, fromLip));
    Color inner = glm::mix(gum, MOUTH, Smoothstep(0.25f, 0.45f, fromLip));
    const float folds = 0.5f + 0.5f * std::cos(toBack * 2 * PI * 5);
    inner *= 1 - 0.35f * folds * Smoothstep(0.2f, 0.45f, fromLip);
    return glm::mix(inner, THROAT, Smoothstep(0.3f, 1.0f, toBack * (0.5f + 0.5f * fromLip)));
}

class Builder {
public:
    explicit Builder(const SharkShape& shape) : _shape(shape), _trunk(shape), _mouth(shape.mouth) {
        _hinge = _trunk.Hinge();
        _up = _trunk.GapeNormal();
        _cornerAngle = _trunk.GapeAngle(_mouth.joint);
    }

    SharkModel Build() {
        SharkModel model;
        const float length = _shape.length;
        model.length = length;
        for (int level = 0; level < LOD_COUNT; ++level) {
            const Detail& detail = DETAILS[static_cast<std::size_t>(level)];
            MeshData body;
            MeshData jaw;
            AddTrunk(body, jaw, detail);
            AddMouth(body, jaw, detail);
            for (const FinShape& fin : _shape.fins) {
                Fin(_trunk, fin, 1).Add(body, detail);
                if (fin.paired)
                    Fin(_trunk, fin, -1).Add(body, detail);
            }
            AddHammer(body, detail);
            AddSaw(body, detail);
            AddEyes(body, detail);
            // The jaw is bounded as the body is, so that the two come to the same level of detail.
            Enclose(jaw, body);
            Finish(body, Vec3(0), length);
            Finish(jaw, _hinge, length);
            model.body[static_cast<std::size_t>(level)] = std::move(body);
            model.jaw[static_cast<std::size_t>(level)] = std::move(jaw);
        }
        model.skin = PaintSkin(_trunk);
        model.hinge = _hinge * length;
        const Vec3 front = _trunk.At(_mouth.front, PI);
        model.mouth = (front + _hinge) * 0.5f * length;
        model.mouthRadius = glm::length(_trunk.At(_mouth.joint, _cornerAngle) - (front + _hinge) * 0.5f) * length;
        model.snout = Vec3(0, _trunk.Axis(_shape.bodyStart), 0.5f) * length;
        model.eye = _eye * length;
        float width = 0;
        float height = 0;
        for (float s = _shape.bodyStart; s < _shape.bodyEnd; s += 0.01f) {
            width = std::max(width, 2 * _trunk.Width(s));
            height = std::max(height, _trunk.At(s, 0).y - _trunk.Bottom(s));
        }
        model.trunkSize = Vec3(width, height, 1) * length;
        return model;
    }

private:
    /// Points away from the axis, and away from a point a little inside the body at its two ends.
    Vec3 OutOfTrunk(float s, Vec3 point) const {
        const float inside = std::clamp(s, _shape.bodyStart + 0.08f, _shape.bodyEnd - 0.08f);
        return point - Vec3(0, _trunk.Axis(inside), 0.5f - inside);
    }

    Patch TrunkPatch(const std::function<float(float s, float b)>& angle) const {
        return {
            .at = [this, angle](float s, float b) { return _trunk.At(s, angle(s, b)); },
            .outside = [this](float s, float, Vec3 point) { return OutOfTrunk(s, point); },
            .paint =
                [angle](Vertex& vertex, float s, float b) {
                    vertex.uv = Atlas::Body(s, angle(s, b));
                    vertex.color = Color(1);
                },
        };
    }

    /// The head above the gape, the jaw below it, and the body behind the joint. They meet along shared edges.
    void AddTrunk(MeshData& body, MeshData& jaw, const Detail& detail) {
        _headRings = Steps(_shape.bodyStart, _mouth.joint, detail.headRings, 1.7f);
        // One ring falls on the front of the mouth, where the jaw's rings begin.
        auto nearest = std::ranges::min_element(_headRings, {}, [&](float s) { return std::abs(s - _mouth.front); });
        if (nearest == _headRings.begin())
            nearest = _headRings.begin() + 1;
        *nearest = std::max(_mouth.front, *(nearest - 1) + 1e-4f);
        _jawRings.assign(nearest, _headRings.end());
        if (_mouth.front <= _shape.bodyStart)
            _jawRings.front() = _shape.bodyStart;

        std::vector<float> tail;
        for (int i = 0; i <= detail.tailRings; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(detail.tailRings);
            tail.push_back(_mouth.joint + (_shape.bodyEnd - _mouth.joint) * (1 - std::pow(1 - t, 1.5f)));
        }

        const std::vector<float> upper = Steps(-1, 1, detail.upper);
        const std::vector<float> half = Steps(0, 1, detail.lowerHalf);
        const float corner = _cornerAngle;
        const Trunk& trunk = _trunk;
        const auto gape = [&trunk](float s) { return trunk.GapeAngle(s); };
        const auto right = [gape](float s, float b) { return gape(s) + (PI - gape(s)) * b; };
        const auto left = [gape](float s, float b) { return -PI + (PI - gape(s)) * b; };

        AddPatch(body, _headRings, upper, TrunkPatch([gape](float s, float b) { return b * gape(s); }));
        AddPatch(jaw, _jawRings, half, TrunkPatch(right));
        AddPatch(jaw, _jawRings, half, TrunkPatch(left));
        AddPatch(body, tail, upper, TrunkPatch([corner](float, float b) { return b * corner; }));
        AddPatch(body, tail, half, TrunkPatch([corner](float, float b) { return corner + (PI - corner) * b; }));
        AddPatch(body, tail, half, TrunkPatch([corner](float, float b) { return -PI + (PI - corner) * b; }));
    }

    /// The roof of the mouth (`sign` 1) or the floor of the jaw (-1) at `s`, `t` going across from the left lip.
    /// Each is vaulted into its piece, never further than that piece is thick there.
    Vec3 Palate(float s, float t, float sign) const {
        s = std::clamp(s, _mouth.front, _mouth.joint);
        const float angle = _trunk.GapeAngle(s);
        const Vec3 left = _trunk.At(s, -angle);
        const Vec3 right = _trunk.At(s, angle);
        const float plane = _trunk.GapeHeight(s);
        const float room = sign > 0 ? std::min(0.3f * glm::length(right - left), 0.45f * (_trunk.At(s, 0).y - plane))
                                    : 0.4f * (plane - _trunk.Bottom(s));
        const float span = (s - _mouth.front) / (_mouth.joint - _mouth.front);
        const float depth = std::max(0.0f, room) * std::max(0.0f, std::sin(PI * t)) *
                            std::max(0.0f, std::sin(PI * std::pow(std::clamp(span, 0.0f, 1.0f), 0.8f)));
        // Straight up or down stays within the cross-section, where `room` was measured.
        return glm::mix(left, right, t) + Vec3(0, depth * sign, 0);
    }

    /// The roof of the mouth and the floor of the jaw, and the faces where the two pieces meet behind the mouth, so
    /// that each piece is closed however far the jaw turns.
    void AddMouth(MeshData& body, MeshData& jaw, const Detail& detail) {
        const std::vector<float> across = Steps(0, 1, detail.palate);
        const auto palate = static_cast<std::uint32_t>(body.vertices.size());
        const auto mouthPaint = [this](Vertex& vertex, float s, float t) {
            vertex.uv = Atlas::WHITE;
            // At its front the mouth narrows to a point of the lip.
            const float span = (s - _mouth.front) / (_mouth.joint - _mouth.front);
            vertex.color = MouthColor((1 - std::abs(2 * t - 1)) * Smoothstep(0, 0.3f, span), span);
        };
        AddPatch(body, _jawRings, across,
                 {.at = [this](float s, float t) { return Palate(s, t, 1); },
                  .outside = [](float, float, Vec3) { return Vec3(0, -1, 0); },
                  .paint = mouthPaint});
        FaceOutOfTheMouth(body, palate, Vec3(0, -0.35f, 1));
        const auto floor = static_cast<std::uint32_t>(jaw.vertices.size());
        // A cruising shark's jaw hangs a little open, and the floor shows through the gap from above: it lies in the
        // shade of the head, and reads as the mouth's shadow rather than as a red line.
        AddPatch(jaw, _jawRings, across,
                 {.at = [this](float s, float t) { return Palate(s, t, -1); },
                  .outside = [](float, float, Vec3) { return Vec3(0, 1, 0); },
                  .paint =
                      [mouthPaint](Vertex& vertex, float s, float t) {
                          mouthPaint(vertex, s, t);
                          vertex.color = Color(Vec3(vertex.color) * 0.4f, 1);
                      }});
        FaceOutOfTheMouth(jaw, floor, Vec3(0, 0.35f, 1));

        const std::vector<float> arc = Steps(0, 1, 2 * detail.lowerHalf);
        const std::vector<float> out = Steps(0, 1, std::max(2, detail.lowerHalf / 2));
        const float corner = _cornerAngle;
        const auto seam = [this, corner](float b, float r) {
            const Vec3 rim = _trunk.At(_mouth.joint, corner + (2 * PI - 2 * corner) * b);
            return glm::mix(Vec3(rim.x, _hinge.y, rim.z), rim, r);
        };
        // The open jaw uncovers the head's face behind the mouth: the throat, a pocket that goes on back into the body
        // and darkens as it goes.
        const float deep = 0.7f * (_mouth.joint - _mouth.front);
        const auto throat = [seam, deep](float b, float r) {
            return seam(b, r) - Vec3(0, 0, deep * std::sin(PI * r) * std::sin(PI * b));
        };
        AddPatch(body, arc, Steps(0, 1, std::max(2, detail.lowerHalf)),
                 {.at = throat,
                  .outside = [](float, float, Vec3) { return Vec3(0, 0, 1); },
                  .paint =
                      [](Vertex& vertex, float b, float r) {
                          vertex.uv = Atlas::WHITE;
                          const float in = std::sin(PI * r) * std::sin(PI * b);
                          vertex.color = glm::mix(LIP, MouthColor(0.5f, 0.55f + 0.45f * in), Smoothstep(0, 0.3f, in));
                      }});
        AddPatch(jaw, arc, out,
                 {.at = seam,
                  .outside = [](float, float, Vec3) { return Vec3(0, 0, -1); },
                  .paint =
                      [this, corner](Vertex& vertex, float b, float) {
                          vertex.uv = Atlas::Body(_mouth.joint, corner + (2 * PI - 2 * corner) * b);
                          vertex.color = Color(0.8f, 0.8f, 0.8f, 1);
                      }});

        AddTeeth(body, jaw, detail);
    }

    /// Turns the normals of a cavity's vertices from `first` on toward its opening, so that it is lit and rimmed as
    /// seen from in front of the mouth, not edge on. The triangles keep the winding of the true surface.
    static void FaceOutOfTheMouth(MeshData& mesh, std::uint32_t first, Vec3 opening) {
        for (std::size_t i = first; i < mesh.vertices.size(); ++i)
            mesh.vertices[i].normal = glm::normalize(mesh.vertices[i].normal * 0.35f + glm::normalize(opening));
    }

    /// Points along the right lip from the front of the mouth to its corner, `step` body lengths apart or less. At
    /// the front the lip sweeps out sideways within a sliver of `s`, all the way across a blunt or flat-bottomed head,
    /// so the span of `s` between two points that lie too far apart is halved until they do not.
    std::vector<Vec3> Lip(float step) const {
        const auto at = [this](float s) { return _trunk.At(s, _trunk.GapeAngle(s)); };
        std::vector<Vec3> lip{at(_mouth.front)};
        const std::function<void(float, float, Vec3)> walk = [&](float from, float to, Vec3 end) {
            if (glm::distance(lip.back(), end) <= step || to - from < 1e-8f) {
                if (end != lip.back())
                    lip.push_back(end);
                return;
            }
            const float middle = (from + to) / 2;
            walk(from, middle, at(middle));
            walk(middle, to, end);
        };
        walk(_mouth.front, _mouth.joint, at(_mouth.joint));
        return lip;
    }

    void AddTeeth(MeshData& body, MeshData& jaw, const Detail& detail) {
        const int rows = std::min(detail.toothRows, _mouth.rows);
        const int count = static_cast<int>(std::round(static_cast<float>(_mouth.teeth) * detail.toothShare));
        if (rows <= 0 || count <= 0)
            return;
        // The lip on the right, measured along its length.
        const std::vector<Vec3> lip = Lip(0.001f);
        std::vector<float> lengths{0};
        for (std::size_t i = 1; i < lip.size(); ++i)
            lengths.push_back(lengths.back() + glm::distance(lip[i - 1], lip[i]));
        const float jawLength = _mouth.joint - _mouth.front;
        for (int row = 0; row < rows; ++row) {
            // The rows behind the first are the replacements, smaller and folded back into the gum, so that the first
            // row stands clear against the mouth behind it.
            const float rowScale = 1 - 0.3f * static_cast<float>(row);
            for (int k = 0; k < count; ++k) {
                const float along = (static_cast<float>(k) + 0.5f + 0.3f * static_cast<float>(row % 2)) /
                                    static_cast<float>(count) * 0.89f;
                // The rows behind the first leave the narrow front of the mouth to it.
                if (row > 0 && along < 0.12f)
                    continue;
                const float at = along * lengths.back();
                // The sample that ends the stretch of lip on which the tooth stands.
                const auto i = static_cast<std::size_t>(
                    std::clamp<std::ptrdiff_t>(std::ranges::upper_bound(lengths, at) - lengths.begin(), 1,
                                               static_cast<std::ptrdiff_t>(lip.size()) - 1));
                const float f = (at - lengths[i - 1]) / std::max(lengths[i] - lengths[i - 1], 1e-9f);
                const float height = _mouth.toothSize * jawLength * rowScale * (1 - 0.45f * along);
                const float width = height * _mouth.toothWidth;
                for (const float side : {1.0f, -1.0f})
                    for (const float upper : {1.0f, -1.0f}) {
                        // A shark's upper teeth are the broader and the longer, the ones that saw.
                        const float grow = upper > 0 ? UPPER_TOOTH_SCALE : 1;
                        AddTooth(upper > 0 ? body : jaw, glm::mix(lip[i - 1], lip[i], f), lip[i] - lip[i - 1], side,
                                 upper, row, height * grow, width * grow);
                    }
            }
        }
    }

    /// A tooth on one side (`side` 1 on the right) of the upper (`upper` 1) or lower jaw, inside the point `lip` of
    /// the right lip, where the lip runs along `tangent` from the front of the mouth toward its corner.
    void AddTooth(MeshData& mesh, Vec3 lip, Vec3 tangent, float side, float upper, int row, float height,
                  float width) const {
        // Inward is square to the lip in the gape's plane: across the mouth at its sides, back at its front.
        const Vec3 inward = glm::normalize(glm::cross(_up, tangent));
        const Vec3 inside = lip + inward * ((0.3f + 0.95f * static_cast<float>(row)) * height);
        const float s = std::clamp(0.5f - inside.z, _mouth.front, _mouth.joint);
        const float half = _trunk.At(s, _trunk.GapeAngle(s)).x;
        const float t = std::clamp(0.5f + inside.x / std::max(2 * half, 1e-6f), 0.5f, 1.0f);
        // Set into the gum, an upper tooth the less: the snout above it hides its root as seen from in front.
        const float sunk = (upper > 0 ? 0.1f : 0.3f) * height;
        const Vec3 base = Palate(s, side > 0 ? t : 1 - t, upper) + _up * (sunk * upper);
        const Vec3 mirror{side, 1, 1};
        const float lean = -0.12f + 1.1f * static_cast<float>(row);
        const Vec3 up = glm::normalize(-_up * upper + inward * mirror * lean);
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        // The replacements lie half buried in the gum, which shows through them.
        const Color color = glm::mix(TOOTH, GUM, std::min(0.8f, 0.4f * static_cast<float>(row)));
        Sharks::AddTooth(mesh, base, up, tangent * mirror, height * 1.3f, width, color);
        // An upper tooth faces down, away from the light, and would go as dark as the mouth behind it: it is lit as
        // its mirror in the lower jaw is. A replacement folded back into the gum is lit as if it stood up.
        for (std::size_t i = first; i < mesh.vertices.size(); ++i) {
            Vec3& normal = mesh.vertices[i].normal;
            if (upper > 0)
                normal -= 2 * glm::dot(normal, _up) * _up;
            normal = glm::normalize(normal + _up * (0.5f + static_cast<float>(row)));
        }
    }

    void AddHammer(MeshData& body, const Detail& detail) {
        if (_shape.hammer.length <= 0)
            return;
        const BladeShape& hammer = _shape.hammer;
        // The blade is the head's front edge: it starts a little ahead of the body, thin, bowed forward and swept.
        const float root = _shape.bodyStart - 0.006f;
        _hammer = FinShape{
            .root = root,
            .chord = hammer.width,
            .span = hammer.length / 2 - _trunk.Width(root + hammer.width / 2),
            .angle = 90,
            // Its root runs far back along the head, and its trailing edge sweeps into the head's sides.
            .sweep = 10,
            .tip = 0.4f,
            .lead = 0.1f,
            .trail = 0.14f,
            .thickness = hammer.thickness / hammer.width,
            .tipRound = 0.25f,
            .paired = true,
        };
        Fin(_trunk, _hammer, 1).Add(body, detail);
        Fin(_trunk, _hammer, -1).Add(body, detail);
    }

    void AddSaw(MeshData& body, const Detail& detail) {
        const BladeShape& saw = _shape.saw;
        if (saw.length <= 0)
            return;
        const float axis = _trunk.Axis(_shape.bodyStart);
        const float end = _shape.bodyStart + 0.07f;
        const auto halfWidth = [&saw](float s) {
            return saw.width / 2 * (0.3f + 0.7f * std::min(s / saw.length, 1.0f)) *
                   std::sqrt(std::min(1.0f, s / 0.008f));
        };
        const auto halfThickness = [&saw](float s) {
            return saw.thickness / 2 * (0.55f + 0.45f * std::min(s / saw.length, 1.0f)) *
                   std::sqrt(std::min(1.0f, s / 0.008f));
        };
        // Round the thin blade the steps bunch toward its edges, where it turns fastest.
        const auto at = [=](float s, float b) {
            const float clamped = std::clamp(s, 0.0f, end);
            const float theta = b + 0.4f * std::sin(2 * b);
            return Vec3(halfWidth(clamped) * std::sin(theta), axis + halfThickness(clamped) * std::cos(theta),
                        0.5f - s);
        };
        std::vector<float> along = Steps(0, end, detail.headRings / 2 + 3, 1.8f);
        AddPatch(body, along, Steps(-PI, PI, detail.upper),
                 {.at = at,
                  .outside = [=](float s, float, Vec3 point) { return point - Vec3(0, axis, 0.5f - (s + 0.02f)); },
                  .paint =
                      [](Vertex& vertex, float s, float b) {
                          vertex.uv = Atlas::Body(s, b + 0.4f * std::sin(2 * b));
                          vertex.color = Color(1);
                      }});

        // Teeth along both edges, long and short in turn, and two barbels hanging halfway along.
        const int teeth = detail.toothRows > 0 ? 24 : detail.eyeRings > 0 ? 7 : 0;
        for (int k = 0; k < teeth; ++k) {
            const float s = saw.length * (0.05f + 0.9f * static_cast<float>(k) / static_cast<float>(teeth));
            // Large and small in turn, larger toward the root.
            const float height = (k % 2 ? 0.5f : 1.0f) * (0.016f + 0.01f * s / saw.length);
            for (const float side : {1.0f, -1.0f})
                Sharks::AddTooth(body, Vec3(side * halfWidth(s) * 0.85f, axis, 0.5f - s), Vec3(side, 0, -0.45f),
                                 Vec3(0, 0, 1), height, height * 0.45f, Linear(Engine::Rgb(0xe8dcc0)));
        }
        if (detail.eyeRings <= 0)
            return;
        const float barbel = saw.length * 0.55f;
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 root{side * halfWidth(barbel) * 0.45f, axis - halfThickness(barbel) * 0.8f, 0.5f - barbel};
            const Vec3 down = glm::normalize(Vec3(side * 0.15f, -1, -0.55f));
            const Vec3 across = glm::normalize(glm::cross(down, Vec3(1, 0, 0)));
            const Vec3 other = glm::cross(down, across);
            const float length = 0.055f;
            const float radius = 0.0032f;
            const auto center = [=](float u) {
                return root + down * (u * length) + Vec3(0, 0, -0.3f * length * u * u);
            };
            const auto thickness = [=](float u) {
                const float tip = std::max(0.0f, (u - 0.88f) / 0.12f);
                return radius * (1 - 0.5f * std::max(u, 0.0f)) * std::sqrt(std::max(0.0f, 1 - tip * tip));
            };
            AddPatch(
                body, Steps(-0.1f, 1, 6), Steps(0, 2 * PI, 6),
                {.at = [=](float u,
                           float b) { return center(u) + (across * std::cos(b) + other * std::sin(b)) * thickness(u); },
                 .outside = [=](float u, float, Vec3 point) { return point - center(u - 0.05f); },
                 .paint =
                     [](Vertex& vertex, float, float) {
                         vertex.uv = Atlas::Fin(0.7f);
                         vertex.color = Color(1);
                     }});
        }
    }

    void AddEyes(MeshData& body, const Detail& detail) {
        const EyeShape& eye = _shape.eye;
        const float radius = eye.radius;
        Vec3 center;
        Vec3 look;
        if (_shape.hammer.length > 0) {
            const Fin tip(_trunk, _hammer, 1);
            center = tip.Middle(0.97f, 0.35f);
            look = glm::normalize(Vec3(1, 0.1f, 0.25f));
        } else {
            const float theta = Radians(eye.angle);
            const Vec3 surface = _trunk.At(eye.s, theta);
            const Vec3 alongS = _trunk.At(eye.s + 1e-3f, theta) - _trunk.At(eye.s - 1e-3f, theta);
            const Vec3 around = _trunk.At(eye.s, theta + 1e-3f) - _trunk.At(eye.s, theta - 1e-3f);
            Vec3 normal = glm::normalize(glm::cross(alongS, around));
            if (normal.x < 0)
                normal = -normal;
            // Set well into the head: a shark's eye shows as a lens in the skin, not as a ball on it.
            center = surface - normal * (0.6f * radius);
            look = glm::normalize(normal + Vec3(0, 0, 0.25f));
        }
        _eye = center;
        if (detail.eyeRings <= 0)
            return;
        const Color iris = Linear(_shape.skin.eye);
        const float pupil = _shape.skin.pupil * 1.1f;
        const auto paint = [=](float angle) {
            if (angle < pupil)
                return Color(0.005f, 0.005f, 0.007f, 1);
            if (angle < 1.3f)
                return glm::mix(iris, iris * 0.4f, Smoothstep(pupil, 1.3f, angle));
            return Color(0.02f, 0.02f, 0.025f, 1);
        };
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 mirror{side, 1, 1};
            const Vec3 sideCenter = center * mirror;
            const Vec3 sideLook = look * mirror;
            AddSphere(body, sideCenter, radius, sideLook, detail.eyeRings, paint);
            const Vec3 glint = glm::normalize(sideLook + Vec3(0, 0.55f, 0.3f));
            AddSphere(body, sideCenter + glint * (radius * 0.95f), radius * 0.16f, glint,
                      std::max(3, detail.eyeRings / 2), [](float) { return Color(1.6f, 1.6f, 1.6f, 1); });
        }
    }

    /// Gives `mesh` the bounds of `other` as well, with two vertices that no triangle uses.
    static void Enclose(MeshData& mesh, const MeshData& other) {
        Vec3 least(INFINITY);
        Vec3 most(-INFINITY);
        for (const Vertex& vertex : other.vertices) {
            least = glm::min(least, vertex.position);
            most = glm::max(most, vertex.position);
        }
        for (const Vec3 corner : {least, most}) {
            Vertex vertex;
            vertex.position = corner;
            mesh.vertices.push_back(vertex);
        }
    }

    /// Fills in the skin's `extra`, makes the bounds span the body's length, moves the mesh from body lengths about
    /// `origin` to metres, and gives back the room that it does not fill.
    static void Finish(MeshData& mesh, Vec3 origin, float length) {
        for (const float end : {0.5f, -0.5f}) {
            Vertex vertex;
            vertex.position = Vec3(0, origin.y, end);
            mesh.vertices.push_back(vertex);
        }
        for (Vertex& vertex : mesh.vertices) {
            const float s = std::clamp(0.5f - vertex.position.z, 0.0f, 1.0f);
            vertex.extra = {s, s * s, 0, 0};
            vertex.position = (vertex.position - origin) * length;
        }
        // The mesh keeps these for the run: the room that they grew into as they were built would stay with them.
        mesh.vertices.shrink_to_fit();
        mesh.indices.shrink_to_fit();
    }

    const SharkShape& _shape;
    Trunk _trunk;
    const MouthShape& _mouth;
    Vec3 _hinge{0};
    Vec3 _up{0, 1, 0};
    Vec3 _eye{0};
    float _cornerAngle = PI / 2;
    std::vector<float> _headRings;
    std::vector<float> _jawRings;
    FinShape _hammer;
};

} // namespace

SharkModel BuildSharkModel(const SharkShape& shape) {
    return Builder(shape).Build();
}

} // namespace Vantor::Sharks
