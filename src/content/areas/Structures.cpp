#include "content/areas/Structures.h"

#include "content/areas/Noise.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vantor {
namespace {

using namespace Engine;

constexpr float PI = glm::pi<float>();
constexpr float TAU = glm::two_pi<float>();

void FlipWinding(MeshBuilder& mesh, std::size_t firstIndex) {
    for (std::size_t i = firstIndex; i + 2 < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
}

/// Weathering common to wood and stone: a growth of algae on what faces up, as dark as the surface under it, and
/// mottling; `occlusion` darkens the whole.
Color Weathered(Vec3 base, Vec3 algae, Vec3 position, Vec3 normal, std::uint32_t seed, float occlusion) {
    const float up = std::clamp(normal.y * 1.5f - 0.3f, 0.0f, 1.0f) *
                     std::clamp(0.6f + Noise(position * 0.9f, seed + 2), 0.0f, 1.0f);
    const float brightness = (base.r + base.g + base.b) / std::max(algae.r + algae.g + algae.b, 1e-3f);
    const float mottle = 0.8f + 0.2f * Noise(position * 1.7f, seed) + 0.08f * Noise(position * 6.1f, seed + 1);
    return {glm::mix(base, algae * std::min(brightness, 1.5f), up * 0.7f) * mottle * occlusion, 1};
}

/// The lines of a hull that every step of building it follows: its section, sheer and broken end.
struct HullShape {
    explicit HullShape(const HullOptions& options)
        : options(options), columns(std::max(options.columns, 4)), rows(std::max(options.rows, 2)),
          endX(options.length * options.breakAt), ragged(std::min(4, rows)) {}

    /// Where a plank's row lies along x. The broken end is ragged: each plank gives out at its own length, over the
    /// last few rows.
    float RowX(int row, int column) const {
        const float even = endX * static_cast<float>(row) / static_cast<float>(rows);
        if (row <= rows - ragged)
            return even;
        const float from = endX * static_cast<float>(rows - ragged) / static_cast<float>(rows);
        const float to = endX - 0.8f * (endX - from) *
                                    std::abs(Noise(Vec3(static_cast<float>(column) * 0.45f, 0.5f, 0), options.seed));
        return glm::mix(from, to, static_cast<float>(row - rows + ragged) / static_cast<float>(ragged));
    }
    float HalfWidth(float x) const {
        const float s = x / options.length;
        return options.beam * 0.5f *
               (s < 0.4f ? 0.72f + 0.28f * std::sin(s / 0.4f * PI * 0.5f)
                         : std::pow(std::max(0.0f, std::cos((s - 0.4f) / 0.6f * PI * 0.5f)), 0.7f));
    }
    float Sheer(float x) const {
        const float s = x / options.length - 0.45f;
        return options.depth + 1.5f * s * s;
    }
    /// A point of the section: `a` from -1 (port gunwale) through the keel to 1 (starboard), `inset` metres inward.
    Vec3 Section(float x, float a, float inset) const {
        const float angle = a * PI * 0.5f;
        const float w = HalfWidth(x) - inset;
        return Vec3{x, (Sheer(x) - inset) * (1 - std::cos(angle)) + inset, w * std::sin(angle)};
    }
    /// Planks of unequal weathering, a darker seam between each.
    float Strake(int column) const {
        return column % 2 == 0 ? 0.55f : 0.8f + 0.25f * Hash01(options.seed, static_cast<std::uint32_t>(column / 2));
    }
    /// The index of a grid vertex of the outer (0) or inner (1) shell, which are the first vertices of the hull.
    std::uint32_t VertexAt(int shell, int row, int column) const {
        return static_cast<std::uint32_t>(shell * (rows + 1) * (columns + 1) + row * (columns + 1) + column);
    }

    /// Of the shell, in metres.
    static constexpr float THICKNESS = 0.22f;
    const HullOptions& options;
    const int columns, rows;
    const float endX;
    /// The rows over which the broken end frays.
    const int ragged;
};

/// The planking: the outer shell, then the inner one, each a grid of rows along x and columns around the section.
void AddShells(MeshBuilder& hull, const HullShape& shape) {
    for (int shell = 0; shell < 2; ++shell) {
        const float inset = shell == 0 ? 0 : HullShape::THICKNESS;
        const auto first = static_cast<std::uint32_t>(hull.vertices.size());
        for (int row = 0; row <= shape.rows; ++row)
            for (int column = 0; column <= shape.columns; ++column) {
                const float a = static_cast<float>(column) / static_cast<float>(shape.columns) * 2 - 1;
                const float x = shape.RowX(row, column);
                const Vec3 position = shape.Section(x, a, inset);
                const float low = shell == 0 ? 0.55f + 0.45f * std::clamp(position.y / 1.5f, 0.0f, 1.0f)
                                             : 0.25f + 0.2f * std::clamp(position.y / shape.options.depth, 0.0f, 1.0f);
                hull.Add({.position = position, .color = {shape.options.woodColor * shape.Strake(column) * low, 1}});
            }
        const std::size_t firstIndex = hull.indices.size();
        // Columns run port to starboard (+z), rows along +x: v × u = x × z points down and out.
        hull.Grid(first, shape.columns, shape.rows);
        if (shell == 1)
            FlipWinding(hull, firstIndex);
    }
}

/// A strip of the shell's thickness seen end-on, between two outer vertices and the inner ones behind them, facing
/// `normal`.
void AddRim(MeshBuilder& hull, std::uint32_t outerA, std::uint32_t outerB, std::uint32_t innerA, std::uint32_t innerB,
            Vec3 normal) {
    MeshBuilder::Vertex v[4] = {hull.vertices[outerA], hull.vertices[outerB], hull.vertices[innerB],
                                hull.vertices[innerA]};
    std::uint32_t at[4];
    for (int i = 0; i < 4; ++i) {
        v[i].normal = normal;
        v[i].color = Color(Vec3(v[i].color) * 1.2f, 1);
        at[i] = hull.Add(v[i]);
    }
    const Vec3 n = glm::cross(v[1].position - v[0].position, v[2].position - v[0].position);
    if (glm::dot(n, normal) >= 0)
        hull.Quad(at[0], at[1], at[2], at[3]);
    else
        hull.Quad(at[0], at[3], at[2], at[1]);
}

/// The gunwales along both sides, then the broken edge across the last row.
void AddRims(MeshBuilder& hull, const HullShape& shape) {
    for (int row = 0; row < shape.rows; ++row)
        for (int side = 0; side < 2; ++side) {
            const int column = side * shape.columns;
            AddRim(hull, shape.VertexAt(0, row, column), shape.VertexAt(0, row + 1, column),
                   shape.VertexAt(1, row, column), shape.VertexAt(1, row + 1, column), {0, 1, 0});
        }
    for (int column = 0; column < shape.columns; ++column) {
        const Vec3 outward = glm::normalize(Vec3(1, 0.2f, 0));
        AddRim(hull, shape.VertexAt(0, shape.rows, column), shape.VertexAt(0, shape.rows, column + 1),
               shape.VertexAt(1, shape.rows, column), shape.VertexAt(1, shape.rows, column + 1), outward);
    }
}

/// The transom at the stern: a fan across the outer section at x = 0.
void AddTransom(MeshBuilder& hull, const HullShape& shape) {
    const std::uint32_t centre = hull.Add(
        {.position = {0, shape.Sheer(0), 0}, .normal = {-1, 0, 0}, .color = {shape.options.woodColor * 0.8f, 1}});
    const auto ring = static_cast<std::uint32_t>(hull.vertices.size());
    for (int column = 0; column <= shape.columns; ++column) {
        MeshBuilder::Vertex v = hull.vertices[shape.VertexAt(0, 0, column)];
        v.normal = {-1, 0, 0};
        hull.Add(v);
    }
    for (int column = 0; column < shape.columns; ++column)
        hull.Triangle(centre, ring + static_cast<std::uint32_t>(column), ring + static_cast<std::uint32_t>(column + 1));
}

/// Frames inside the hold, from the stern to the break.
void AddFrames(MeshBuilder& hull, const HullShape& shape) {
    for (float x = 1.2f; x < shape.endX - 2.6f; x += 1.5f) {
        std::vector<Vec3> path;
        std::vector<float> radii;
        for (int i = 0; i < 9; ++i) {
            path.push_back(shape.Section(x, static_cast<float>(i) / 4 - 1, HullShape::THICKNESS + 0.08f));
            radii.push_back(0.1f);
        }
        hull.Append(Tube(path, radii, {.sides = 4, .capStart = true, .color = {shape.options.woodColor * 0.75f, 1}}));
    }
}

/// Ribs standing out past the broken planks.
void AddBrokenRibs(MeshBuilder& hull, const HullShape& shape) {
    for (int rib = 0; rib < 4; ++rib) {
        const float x = shape.endX - 2.2f + static_cast<float>(rib) * 1.1f;
        const int points = 9;
        // Some ribs have lost a side.
        const float from = rib == 3 ? 0.0f : -1.0f, to = rib == 2 ? 0.3f : 1.0f;
        std::vector<Vec3> path;
        std::vector<float> radii;
        for (int i = 0; i < points; ++i) {
            const float a = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(points - 1));
            path.push_back(shape.Section(x, a, HullShape::THICKNESS * 0.5f));
            radii.push_back(0.13f);
        }
        MeshBuilder piece =
            Tube(path, radii, {.sides = 5, .capStart = true, .color = {shape.options.woodColor * 0.9f, 1}});
        hull.Append(piece);
    }
}

/// Deck beams across the hold, some gone, each tilted a little.
void AddDeckBeams(MeshBuilder& hull, const HullShape& shape) {
    Scatter scatter(shape.options.seed + 17);
    for (int beam = 0; beam < 6; ++beam) {
        if (beam == 2 || beam == 4)
            continue;
        const float x = 2.5f + static_cast<float>(beam) * (shape.endX - 5) / 5;
        const float width = 2 * shape.HalfWidth(x) - 0.2f;
        MeshBuilder plank = Box({0.3f, 0.25f, width}, {shape.options.woodColor * 0.85f, 1});
        hull.Append(plank, Placement({x, shape.Sheer(x) - 0.35f, 0}, AxisAngle({1, 0, 0}, scatter.Range(-3, 3))));
    }
}

/// A stern deck and the cabin on it.
void AddSternDeck(MeshBuilder& hull, const HullShape& shape) {
    const float w = 2 * shape.HalfWidth(2.5f) - 0.3f;
    MeshBuilder deck = Box({4.6f, 0.2f, w}, {shape.options.woodColor * 0.9f, 1});
    hull.Append(deck, Placement({2.4f, shape.Sheer(2.4f) - 0.1f, 0}));
    MeshBuilder cabin = Box({2.4f, 1.3f, w * 0.55f}, {shape.options.woodColor * 0.75f, 1});
    hull.Append(cabin, Placement({1.6f, shape.Sheer(1.6f) + 0.6f, 0}));
}

} // namespace

MeshBuilder Hull(const HullOptions& options) {
    const HullShape shape(options);
    MeshBuilder hull;
    // The shells come first: the rims and the transom find their vertices by grid index.
    AddShells(hull, shape);
    AddRims(hull, shape);
    AddTransom(hull, shape);
    AddFrames(hull, shape);
    AddBrokenRibs(hull, shape);
    AddDeckBeams(hull, shape);
    AddSternDeck(hull, shape);
    hull.SmoothNormals();
    for (MeshBuilder::Vertex& vertex : hull.vertices)
        vertex.color =
            Weathered(Vec3(vertex.color), options.algaeColor, vertex.position, vertex.normal, options.seed + 5, 1);
    return hull;
}

MeshBuilder Mast(std::uint32_t seed, float height, Vec3 woodColor) {
    MeshBuilder mast;
    Scatter scatter(seed);
    std::vector<Vec3> points;
    std::vector<float> radii;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8;
        points.push_back({0, height * t, 0});
        radii.push_back(0.3f - 0.12f * t);
    }
    const Color wood{woodColor, 1};
    MeshBuilder pole = Tube(points, radii, {.sides = 8, .capEnd = false, .color = wood});
    // The top splinters: the last ring's points reach up by different amounts.
    const std::size_t lastRing = pole.vertices.size() - 9;
    for (std::size_t k = lastRing; k < pole.vertices.size(); ++k)
        pole.vertices[k].position.y += scatter.Range(-0.6f, 0.5f);
    pole.vertices.back().position.y = pole.vertices[lastRing].position.y;
    mast.Append(pole);
    // The yard, sagging at one end where its rigging broke.
    std::vector<Vec3> yard;
    std::vector<float> yardRadii;
    for (int i = 0; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6;
        yard.push_back({0.35f, height * 0.72f - 1.4f * t * t, (t - 0.5f) * 8});
        yardRadii.push_back(0.16f - 0.06f * std::abs(t - 0.5f));
    }
    mast.Append(Tube(yard, yardRadii, {.sides = 6, .capStart = true, .color = wood}));
    for (MeshBuilder::Vertex& vertex : mast.vertices)
        vertex.color = Weathered(woodColor, {0.16f, 0.2f, 0.1f}, vertex.position, vertex.normal, seed, 1);
    return mast;
}

MeshBuilder Column(const ColumnOptions& options) {
    MeshBuilder column;
    const Color stone{options.color, 1};
    const float r = options.radius;
    const float plinth = 0.45f * r, baseHeight = 0.8f * r, capitalHeight = options.broken ? 0 : 1.1f * r;
    const float shaftHeight = options.height - baseHeight - capitalHeight;
    // The base: a square plinth, sunk a little, and a round moulding.
    column.Append(Box({2.5f * r, plinth + 0.1f, 2.5f * r}, stone), Placement({0, plinth * 0.5f - 0.05f, 0}));
    const Vec2 moulding[] = {
        {1.15f * r, plinth}, {1.18f * r, plinth + (baseHeight - plinth) * 0.6f}, {1.02f * r, baseHeight}};
    column.Append(Lathe(moulding, 16, stone));

    // The fluted shaft, slightly swelling, and jagged at the top where it broke.
    const int flutes = std::max(options.flutes, 0);
    const int sides = flutes > 0 ? flutes * 3 : 16;
    const int rings = std::max(options.rings, 1);
    const auto first = static_cast<std::uint32_t>(column.vertices.size());
    std::vector<float> groove;
    for (int ring = 0; ring <= rings; ++ring) {
        const float t = static_cast<float>(ring) / static_cast<float>(rings);
        for (int side = 0; side <= sides; ++side) {
            const float angle = TAU * static_cast<float>(side % sides) / static_cast<float>(sides);
            const float g = flutes > 0 ? 0.5f + 0.5f * std::cos(angle * static_cast<float>(flutes)) : 0;
            // Grooves an eighth of the radius deep: shallower ones melt into a plain tube a few metres off.
            const float radius = r * (1 - 0.12f * t + 0.04f * std::sin(PI * t)) * (1 - 0.12f * g);
            float y = baseHeight + shaftHeight * t;
            if (options.broken && ring == rings)
                y -= 0.9f * r * std::abs(Noise(Vec3(std::cos(angle), std::sin(angle), 0) * 1.7f, options.seed));
            column.Add({.position = {std::cos(angle) * radius, y, std::sin(angle) * radius},
                        .normal = {std::cos(angle), 0, std::sin(angle)},
                        .color = stone});
            groove.push_back(g);
        }
    }
    column.Grid(first, sides, rings);
    if (options.broken) {
        const float topY = baseHeight + shaftHeight - 0.45f * r;
        const std::uint32_t centre =
            column.Add({.position = {0, topY, 0}, .normal = {0, 1, 0}, .color = Color(options.color * 0.9f, 1)});
        groove.push_back(0);
        for (int side = 0; side < sides; ++side) {
            const auto a = first + static_cast<std::uint32_t>(rings * (sides + 1) + side);
            column.Triangle(a, centre, a + 1);
        }
    } else {
        const float top = baseHeight + shaftHeight;
        const Vec2 echinus[] = {
            {0.88f * r, top}, {1.1f * r, top + capitalHeight * 0.35f}, {1.3f * r, top + capitalHeight * 0.55f}};
        column.Append(Lathe(echinus, 16, stone));
        column.Append(Box({2.7f * r, capitalHeight * 0.45f, 2.7f * r}, stone),
                      Placement({0, top + capitalHeight * 0.775f, 0}));
    }
    column.SmoothNormals();
    for (std::size_t i = 0; i < column.vertices.size(); ++i) {
        MeshBuilder::Vertex& vertex = column.vertices[i];
        const bool inShaft = i >= first && i < first + groove.size();
        const float occlusion = (inShaft ? 1 - 0.45f * groove[i - first] : 1.0f) *
                                (0.6f + 0.4f * std::clamp(vertex.position.y / 1.5f, 0.0f, 1.0f));
        vertex.color =
            Weathered(options.color, {0.35f, 0.42f, 0.3f}, vertex.position, vertex.normal, options.seed + 3, occlusion);
    }
    return column;
}

MeshBuilder Arch(const ArchOptions& options) {
    MeshBuilder arch;
    Scatter scatter(options.seed);
    const float pier = 1.1f, course = options.pierHeight / 3;
    const float radius = options.span * 0.5f;
    for (int side = -1; side <= 1; side += 2)
        for (int block = 0; block < 3; ++block) {
            const Vec3 size{pier + scatter.Range(-0.05f, 0.05f), course - 0.04f,
                            options.depth + scatter.Range(-0.1f, 0.05f)};
            MeshBuilder stone = Box(size, {options.color * scatter.Range(0.85f, 1.05f), 1});
            arch.Append(stone,
                        Placement({static_cast<float>(side) * (radius + pier * 0.5f) + scatter.Range(-0.04f, 0.04f),
                                   course * (static_cast<float>(block) + 0.5f), scatter.Range(-0.05f, 0.05f)},
                                  Yaw(scatter.Range(-2, 2))));
        }
    // Voussoirs round a half circle from the left pier to the right: wedges, each filling its share of the ring but
    // for a joint, the keystone standing proud.
    constexpr int STONES = 11;
    constexpr float JOINT = 0.05f;
    const float ring = 0.9f;
    for (int stone = 0; stone < STONES - options.missing; ++stone) {
        const float angle = PI * (1 - (static_cast<float>(stone) + 0.5f) / STONES);
        const bool key = stone == STONES / 2;
        const float middle = radius + ring * 0.5f;
        const float share = PI / STONES - JOINT / middle;
        const float depth = key ? ring * 1.2f : ring;
        MeshBuilder block = Box({1, 1, options.depth}, {options.color * scatter.Range(0.85f, 1.05f), 1});
        // The unit box's x runs along the ring, its y out from the middle: bent round the arch's centre.
        const Quat turn = AxisAngle({0, 0, 1}, glm::degrees(angle) - 90);
        for (MeshBuilder::Vertex& vertex : block.vertices) {
            const float a = angle - vertex.position.x * share;
            const float r = middle + (vertex.position.y + (key ? 0.08f : 0.0f)) * depth;
            vertex.position = {std::cos(a) * r, options.pierHeight + std::sin(a) * r, vertex.position.z};
            vertex.normal = AxisAngle({0, 0, 1}, glm::degrees(a - angle)) * (turn * vertex.normal);
        }
        arch.Append(block);
    }
    for (MeshBuilder::Vertex& vertex : arch.vertices)
        vertex.color = Weathered(Vec3(vertex.color), {0.33f, 0.4f, 0.3f}, vertex.position, vertex.normal,
                                 options.seed + 2, 0.6f + 0.4f * std::clamp(vertex.position.y / 2, 0.0f, 1.0f));
    return arch;
}

MeshBuilder Wall(std::uint32_t seed, Vec3 size, Vec3 color) {
    MeshBuilder wall;
    Scatter scatter(seed);
    constexpr float COURSE = 0.5f, JOINT = 0.04f;
    const int courses = std::max(1, static_cast<int>(std::round(size.y / COURSE)));
    const float course = size.y / static_cast<float>(courses);
    for (int row = 0; row < courses; ++row) {
        const bool top = row == courses - 1;
        // Each course's joints fall between those of the course below, as a mason lays them.
        float x = -size.x * 0.5f - (row % 2 == 1 ? 0.55f : 0.0f);
        while (x < size.x * 0.5f) {
            const float length = scatter.Range(0.9f, 1.4f);
            const float from = std::max(x, -size.x * 0.5f), to = std::min(x + length, size.x * 0.5f);
            x += length;
            // The top course has lost blocks, and those left have shifted.
            if (to - from < 0.2f || (top && scatter.Range(0, 1) < 0.35f))
                continue;
            const Vec3 block{to - from - JOINT, course - JOINT, size.z * scatter.Range(0.94f, 1.0f)};
            const Vec3 at{(from + to) * 0.5f, -size.y * 0.5f + course * (static_cast<float>(row) + 0.5f),
                          top ? scatter.Range(-0.06f, 0.06f) : 0.0f};
            wall.Append(Box(block, {color * scatter.Range(0.85f, 1.05f), 1}),
                        Placement(at, AxisAngle({0, 1, 0}, top ? scatter.Range(-4, 4) : 0.0f)));
        }
    }
    for (MeshBuilder::Vertex& vertex : wall.vertices)
        vertex.color = Weathered(Vec3(vertex.color), {0.35f, 0.42f, 0.3f}, vertex.position, vertex.normal, seed + 3,
                                 0.65f + 0.35f * std::clamp(vertex.position.y / size.y + 0.5f, 0.0f, 1.0f));
    return wall;
}

MeshBuilder Rubble(std::uint32_t seed, float radius, int count, Vec3 color) {
    MeshBuilder rubble;
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        const float distance = radius * std::sqrt(scatter.Range(0, 1));
        const float angle = scatter.Range(0, TAU);
        const Vec3 at{std::cos(angle) * distance, 0, std::sin(angle) * distance};
        const Color stone{color * scatter.Range(0.75f, 1.0f), 1};
        if (scatter.Range(0, 1) < 0.35f) {
            // A column drum lying on its side.
            const float r = scatter.Range(0.4f, 0.55f), length = scatter.Range(0.8f, 1.6f);
            const Vec2 profile[] = {{0.01f, 0}, {r, 0}, {r, length}, {0.01f, length}};
            MeshBuilder drum = Lathe(profile, 14, stone);
            rubble.Append(drum,
                          Placement(at + Vec3(0, r * 0.8f, 0),
                                    Yaw(scatter.Range(0, 360)) * AxisAngle({1, 0, 0}, 90 + scatter.Range(-8, 8))));
        } else {
            const Vec3 size{scatter.Range(0.6f, 1.5f), scatter.Range(0.4f, 0.8f), scatter.Range(0.5f, 1.0f)};
            MeshBuilder block = Box(size, stone);
            rubble.Append(block, Placement(at + Vec3(0, size.y * 0.35f, 0),
                                           Yaw(scatter.Range(0, 360)) * AxisAngle({1, 0, 1}, scatter.Range(-15, 15))));
        }
    }
    for (MeshBuilder::Vertex& vertex : rubble.vertices)
        vertex.color = Weathered(Vec3(vertex.color), {0.33f, 0.4f, 0.3f}, vertex.position, vertex.normal, seed + 1,
                                 0.55f + 0.45f * std::clamp(vertex.position.y, 0.0f, 1.0f));
    return rubble;
}

} // namespace Vantor

namespace Vantor {

using namespace Engine;

MeshBuilder Barrel(std::uint32_t seed, Vec3 woodColor) {
    const float r = 0.38f, half = 0.5f;
    std::vector<Vec2> profile;
    for (int i = 0; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6;
        profile.push_back({r * (0.85f + 0.15f * std::sin(t * glm::pi<float>())), half * (2 * t - 1)});
    }
    profile.insert(profile.begin(), {0.01f, -half});
    profile.push_back({0.01f, half});
    MeshBuilder barrel = Lathe(profile, 12, {woodColor, 1});
    for (MeshBuilder::Vertex& vertex : barrel.vertices) {
        // Hoops near both ends and round the middle.
        const float y = std::abs(vertex.position.y);
        const bool hoop = (y > 0.33f && y < 0.4f) || y < 0.04f;
        vertex.color =
            Color(hoop ? Vec3(0.08f, 0.07f, 0.06f)
                       : woodColor * (0.85f + 0.3f * Hash01(seed, static_cast<std::uint32_t>(vertex.uv.x * 12))),
                  1);
    }
    MeshBuilder lying;
    lying.Append(barrel, Placement({0, r * 0.9f, 0}, AxisAngle({0, 0, 1}, 90)));
    return lying;
}

MeshBuilder Anchor(Vec3 ironColor) {
    MeshBuilder anchor;
    const Color iron{ironColor, 1};
    const Vec3 shank[] = {{-1.5f, 0.12f, 0}, {1.3f, 0.12f, 0}};
    const float shankRadii[] = {0.09f, 0.1f};
    anchor.Append(Tube(shank, shankRadii, {.sides = 6, .capStart = true, .color = iron}));
    // The arms curve back from the crown at +x.
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> arm;
        std::vector<float> radii;
        for (int i = 0; i <= 5; ++i) {
            const float angle = glm::radians(90.0f * static_cast<float>(i) / 5);
            arm.push_back({1.3f - 0.9f * std::sin(angle), 0.12f + 0.1f * static_cast<float>(i) / 5,
                           side * 0.9f * (1 - std::cos(angle))});
            radii.push_back(0.08f - 0.01f * static_cast<float>(i) / 5);
        }
        anchor.Append(Tube(arm, radii, {.sides = 5, .color = iron}));
        // A flat fluke at the end of each arm.
        anchor.Append(Box({0.5f, 0.06f, 0.35f}, iron),
                      Placement(arm.back() + Vec3(0.1f, 0, side * 0.05f), Yaw(side * 30)));
    }
    // The stock, at right angles, propping the shank up at its ring end.
    const Vec3 stock[] = {{-1.3f, 0.12f, -1.1f}, {-1.3f, 0.35f, 1.1f}};
    const float stockRadii[] = {0.07f, 0.07f};
    anchor.Append(Tube(stock, stockRadii, {.sides = 5, .capStart = true, .color = iron}));
    for (MeshBuilder::Vertex& vertex : anchor.vertices)
        vertex.color = Weathered(ironColor, {0.3f, 0.18f, 0.1f}, vertex.position, vertex.normal, 17, 1);
    return anchor;
}

MeshBuilder BoatRibs(std::uint32_t seed, float length, Vec3 woodColor) {
    MeshBuilder ribs;
    Scatter scatter(seed);
    const int count = std::max(3, static_cast<int>(length / 0.9f));
    for (int i = 0; i < count; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float x = length * (t - 0.5f);
        // Narrower toward the ends; some ribs have lost a side or broken short.
        const float width = 1.6f * std::sin(glm::pi<float>() * (0.15f + 0.7f * t));
        const float height = 1.4f * width / 1.6f + 0.3f;
        for (const float side : {-1.0f, 1.0f}) {
            if (scatter.Range(0, 1) < 0.2f)
                continue;
            const float reach = scatter.Range(0.55f, 1.0f);
            std::vector<Vec3> points;
            std::vector<float> radii;
            for (int k = 0; k <= 5; ++k) {
                const float a = glm::radians(90.0f * reach * static_cast<float>(k) / 5);
                points.push_back({x, -0.3f + height * std::sin(a) * 1.1f, side * width * (1 - std::cos(a) * 0.95f)});
                radii.push_back(0.07f * (1 - 0.3f * static_cast<float>(k) / 5));
            }
            ribs.Append(Tube(points, radii, {.sides = 4, .color = {woodColor * scatter.Range(0.8f, 1.1f), 1}}));
        }
    }
    const Vec3 keel[] = {{-length * 0.5f, -0.1f, 0}, {length * 0.5f, 0.0f, 0}};
    const float keelRadii[] = {0.12f, 0.1f};
    ribs.Append(Tube(keel, keelRadii, {.sides = 4, .capStart = true, .color = {woodColor * 0.8f, 1}}));
    for (MeshBuilder::Vertex& vertex : ribs.vertices)
        vertex.color = Weathered(Vec3(vertex.color), {0.17f, 0.21f, 0.11f}, vertex.position, vertex.normal, seed, 1);
    return ribs;
}

} // namespace Vantor
