/*
 * Grows the sea floor, boulders and pinnacles as meshes out of seeded noise, so the same options
 * give the same shape again. The floor is a height function that can be asked at a point, and its
 * chunks sample it for positions, normals and colours alike. Boulders start from a subdivided
 * sphere and pinnacles from stacked rings. Both are first pushed into shape, then given smooth
 * normals, and only then shaded, because the shading reads the finished normals and how hollow
 * each vertex lies. Light from glowing life is baked into the vertices of floor and pinnacles.
 */
#include "content/areas/Ground.h"

#include "content/areas/Noise.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace Vantor {
namespace {

using namespace Engine;

constexpr float TAU = glm::two_pi<float>();

// Clamping makes it flat outside the edges, which must differ, since their distance is the
// divisor. From 0.1 to 0.9, an x of 0.3 gives t = 0.25 and so 0.0625 × 2.5, about 0.16.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The ripple's phase at a point, 0 to 1 across one ripple; the crests wander with the noise.
float RipplePhase(const SandField& field, float x, float z) {
    // Turned 75 degrees from the dunes' heading, so that ripples cross the dunes aslant instead of
    // lining up with them.
    const float heading = glm::radians(field.duneHeading + 75);
    const float across = x * std::cos(heading) - z * std::sin(heading);
    const float wander = 0.6f * Noise(Vec3(x * 0.12f, 0, z * 0.12f), field.seed + 7);
    const float phase = across / field.rippleLength + wander;
    // Subtracting the floor, not truncating, keeps the phase in range at negative coordinates too:
    // -0.3 becomes 0.7.
    return phase - std::floor(phase);
}

/// Ripples are steep on the lee side: a sawtooth eased into a curve, -1 to 1.
float RippleShape(float phase) {
    // The two pieces meet at both ends, so the sand has no step: the sine climbs from -1 at phase
    // 0 to 1 at 0.7, and the cosine falls from 1 back to -1 at phase 1. A ripple 1.1 m long thus
    // rises over 0.77 m and drops over 0.33 m.
    return phase < 0.7f ? std::sin((phase / 0.7f - 0.5f) * glm::pi<float>())
                        : std::cos((phase - 0.7f) / 0.3f * glm::pi<float>());
}

// Gives the dune's wave itself, -1 in a trough to 1 on a crest, not an angle. Height and the
// sand's colour both take it from here, which keeps the dark troughs where the floor is low.
float DunePhase(const SandField& field, float x, float z) {
    const float heading = glm::radians(field.duneHeading);
    const float across = x * std::cos(heading) - z * std::sin(heading);
    const float warp = 2.5f * Fractal(Vec3(x * 0.03f, 1.5f, z * 0.03f), field.seed + 3, 2);
    return std::sin((across / field.duneLength + warp * 0.3f) * TAU);
}

} // namespace

Vec3 LightOfLife(std::span<const LifeLight> lights, Vec3 at) {
    Vec3 light(0);
    for (const LifeLight& life : lights) {
        // The falloff is squared, so it fades out softly at the radius: halfway there a quarter of
        // the colour is left. The clamp comes before the squaring, or points beyond the radius
        // would be lit again. The radius must be above 0.
        const float near = std::max(0.0f, 1 - glm::length(at - life.at) / life.radius);
        light += life.color * (near * near);
    }
    return light;
}

float SandField::Height(float x, float z, bool withRipples) const {
    const float dunes =
        duneHeight * (0.7f * DunePhase(*this, x, z) + 0.5f * Fractal(Vec3(x * 0.045f, 0.5f, z * 0.045f), seed, 3));
    const float distance = std::sqrt(x * x + z * z);
    // Nothing is added within bowlRadius. With the defaults, 105 m out is midway to farRadius, so
    // the rise there is 12 × 0.5 × 0.7 = 4.2 m where the noise is 0. The noise has the fixed seed
    // 11, not the field's, which keeps the hills alike in every area with the same radii and rise.
    const float rise = farRise * SmoothStep(bowlRadius, farRadius, distance) *
                       (0.7f + 0.6f * Fractal(Vec3(x * 0.02f, 3.1f, z * 0.02f), 11, 2));
    float height = baseHeight + dunes + rise;
    if (withRipples)
        height += rippleHeight * RippleShape(RipplePhase(*this, x, z));
    return height;
}

MeshBuilder SandChunk(const SandField& field, Vec2 corner, float size, int cells) {
    MeshBuilder mesh;
    // The grid's step decides whether ripples are drawn. At the default ripple length the limit is
    // 0.495 m: a 32 m chunk in 80 cells (0.4 m) has them, one in 64 cells (0.5 m) does not.
    // `cells` must be at least 1.
    const float step = size / static_cast<float>(cells);
    // Ripples finer than the grid would only alias into stripes.
    const bool ripples = step < field.rippleLength * 0.45f;
    const auto vertex = [&](float x, float z, float drop) {
        const float e = step * 0.5f;
        const float h = field.Height(x, z, ripples);
        // The slope comes from the height field half a cell to either side, not from neighbouring
        // vertices, so a vertex on a chunk's border gets the same normal as in the next chunk of
        // equal step. The samples lie 2e apart, which is the normal's y before it is normalized.
        const float dx = field.Height(x + e, z, ripples) - field.Height(x - e, z, ripples);
        const float dz = field.Height(x, z + e, ripples) - field.Height(x, z - e, ripples);
        const Vec3 normal = glm::normalize(Vec3(-dx, 2 * e, -dz));

        const float crest = 0.5f + 0.5f * DunePhase(field, x, z);
        Vec3 color = glm::mix(field.troughColor, field.color, SmoothStep(0.1f, 0.9f, crest));
        if (field.patchCover > 0) {
            // Of this noise, 0.44 lies above 0, and the share above a threshold falls by about 2.1 for each unit
            // that it rises: the threshold for the share asked for.
            const float blotch = Fractal(Vec3(x * 0.09f, 4.2f, z * 0.09f), field.seed + 9, 3);
            // A cover of 0.23 gives (0.44 - 0.23) / 2.1 = 0.1, and the patch then fades in as the
            // blotch noise goes from 0.04 to 0.16.
            const float threshold = (0.44f - field.patchCover) / 2.1f;
            const float grain = 0.8f + 0.4f * Noise(Vec3(x * 2.3f, 1.7f, z * 2.3f), field.seed + 10);
            color = glm::mix(color, field.patchColor * grain, SmoothStep(threshold - 0.06f, threshold + 0.06f, blotch));
        }
        if (ripples)
            color *= 0.93f + 0.07f * RippleShape(RipplePhase(field, x, z));
        color *= 0.92f + 0.08f * Noise(Vec3(x * 0.7f, 0.2f, z * 0.7f), field.seed + 5) +
                 0.05f * Noise(Vec3(x * 3.1f, 0.9f, z * 3.1f), field.seed + 6);
        // The far hills are older, darker silt.
        color *= 1 - 0.25f * SmoothStep(field.bowlRadius, field.farRadius, std::sqrt(x * x + z * z));
        return MeshBuilder::Vertex{.position = {x, h - drop, z},
                                   .normal = normal,
                                   .uv = {x / 4, z / 4},
                                   .color = {color, 1},
                                   .extra = {0, LightOfLife(field.lights, {x, h, z})}};
    };

    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= cells; ++row)
        for (int column = 0; column <= cells; ++column)
            mesh.Add(
                vertex(corner.x + step * static_cast<float>(column), corner.y + step * static_cast<float>(row), 0));
    mesh.Grid(first, cells, cells);

    // The skirt: each edge again, 0.6 m lower, facing out of the chunk.
    const auto at = [&](int column, int row) { return first + static_cast<std::uint32_t>(row * (cells + 1) + column); };
    const auto skirt = [&](auto edgePoint) {
        const Vec3 along = mesh.vertices[edgePoint(1)].position - mesh.vertices[edgePoint(0)].position;
        // Along the first edge `along` points to +x, so this gives -z, away from the chunk.
        // Leaving out the height keeps it level on sloping sand. An edge walked the other way
        // would turn both this and the faces inward.
        const Vec3 out = glm::normalize(Vec3(along.z, 0, -along.x));
        const auto top = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int i = 0; i <= cells; ++i) {
            // A copy, not a reference, since the calls to Add below append to the same array.
            MeshBuilder::Vertex high = mesh.vertices[edgePoint(i)];
            // Lit as the floor, but leaning out so that it is a face of its own.
            high.normal = glm::normalize(high.normal + out);
            MeshBuilder::Vertex low = high;
            low.position.y -= 0.6f;
            mesh.Add(high);
            mesh.Add(low);
        }
        // High and low vertices alternate, so edge point i has its high one at top + 2i and its
        // low one right after. The first quad is 0, 2, 3, 1 counted from `top`.
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cells); ++i)
            mesh.Quad(top + 2 * i, top + 2 * i + 2, top + 2 * i + 3, top + 2 * i + 1);
    };
    // Each runs clockwise around the chunk seen from above, so the skirt faces outward.
    skirt([&](int i) { return at(i, 0); });
    skirt([&](int i) { return at(cells, i); });
    skirt([&](int i) { return at(cells - i, cells); });
    skirt([&](int i) { return at(0, cells - i); });
    return mesh;
}

// The corners are shared between faces, so the surface is closed and can be pushed about without
// tearing. A `detail` of 0 or less gives the plain icosahedron, 1 gives 80 triangles on 42
// vertices.
MeshBuilder Icosphere(int detail) {
    const float t = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vec3> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::uint32_t> faces = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                                        4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                                        6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
    for (Vec3& point : points)
        point = glm::normalize(point);
    for (int level = 0; level < detail; ++level) {
        // Two faces share each edge, and the map hands the second the midpoint that the first one
        // made. The key is ordered because the two faces walk the edge in opposite directions. It
        // starts empty at each level, since the split edges are not used again.
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
        const auto middle = [&](std::uint32_t a, std::uint32_t b) {
            const auto key = std::minmax(a, b);
            if (auto found = middles.find(key); found != middles.end())
                return found->second;
            points.push_back(glm::normalize(points[a] + points[b]));
            const auto index = static_cast<std::uint32_t>(points.size() - 1);
            middles.emplace(key, index);
            return index;
        };
        std::vector<std::uint32_t> finer;
        finer.reserve(faces.size() * 4);
        for (std::size_t i = 0; i < faces.size(); i += 3) {
            const std::uint32_t a = faces[i], b = faces[i + 1], c = faces[i + 2];
            const std::uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            // Three corner triangles and the middle one, each wound like the face they replace.
            finer.insert(finer.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        faces = std::move(finer);
    }
    MeshBuilder sphere;
    for (const Vec3& point : points)
        sphere.Add({.position = point, .normal = point});
    sphere.indices = std::move(faces);
    return sphere;
}

namespace {

/// How far each vertex lies in a hollow: positive where its neighbours stand out past it along its normal.
std::vector<float> Hollowness(const MeshBuilder& mesh) {
    // Takes the mean of the other corners of all triangles at a vertex. A neighbour shared by two
    // triangles counts twice, which evens out on a closed surface. The result is in metres along
    // the normal: 0 on a flat face, negative on a bulge. The normals must be up to date.
    std::vector<Vec3> sums(mesh.vertices.size(), Vec3(0));
    std::vector<int> counts(mesh.vertices.size(), 0);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t self = mesh.indices[i + k];
            for (std::size_t other = 1; other < 3; ++other) {
                sums[self] += mesh.vertices[mesh.indices[i + (k + other) % 3]].position;
                ++counts[self];
            }
        }
    std::vector<float> hollowness(mesh.vertices.size(), 0);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        if (counts[i] > 0) {
            const Vec3 around = sums[i] / static_cast<float>(counts[i]) - mesh.vertices[i].position;
            hollowness[i] = glm::dot(around, mesh.vertices[i].normal);
        }
    return hollowness;
}

} // namespace

MeshBuilder Rock(const RockOptions& options) {
    MeshBuilder rock = Icosphere(std::clamp(options.detail, 0, 4));
    // Kept for the shading pass, since the cracks are found from the point on the unit sphere,
    // which the displaced position overwrites.
    std::vector<float> crevice(rock.vertices.size());
    for (std::size_t i = 0; i < rock.vertices.size(); ++i) {
        const Vec3 p = rock.vertices[i].position;
        const float bumps = Fractal(p * 1.4f, options.seed, 4);
        // Cracks: thin valleys where a noise crosses zero.
        const float crack = 1 - std::min(1.0f, std::abs(Noise(p * 2.6f, options.seed + 31)) * 6);
        // The buried underside stays smooth, so that squashing it folds nothing.
        const float buried = SmoothStep(-0.75f, -0.1f, p.y);
        // Ridges and flat faces: a folded noise gives edges where plain noise gives only bumps.
        const float ridge = 1 - std::abs(Noise(p * 2.1f, options.seed + 17));
        // At full effect and roughness 0.35, with no bumps, a ridge's edge lies at 1 + 0.35 ×
        // 0.25, about 1.09, and the same spot in a crack at about 0.97.
        const float radius = 1 + options.roughness * (bumps + 0.45f * ridge * ridge - 0.2f - 0.35f * crack) * buried;
        Vec3 position = p * radius * options.stretch;
        // Sit flat and a little sunk: squash what is below the base.
        if (position.y < -0.15f)
            position.y = -0.15f + (position.y + 0.15f) * 0.3f;
        // The lift puts the squashing level of -0.15 at -0.03. A point at -0.75 is squashed to
        // -0.33 and ends at -0.21, below the ground.
        rock.vertices[i].position = position + Vec3(0, 0.12f, 0);
        crevice[i] = crack;
    }
    // The sphere's own normals no longer fit the displaced surface, and Hollowness measures along
    // them, so this has to come first.
    rock.SmoothNormals();
    const std::vector<float> hollowness = Hollowness(rock);
    // Coarse meshes have longer edges, so their neighbours lie farther off and the hollowness
    // comes out larger for the same shape.
    const float scale = options.detail >= 2 ? 1.0f : 0.5f;
    for (std::size_t i = 0; i < rock.vertices.size(); ++i) {
        MeshBuilder::Vertex& vertex = rock.vertices[i];
        // At `detail` 3, a hollowness of 0.02 without a crack gives 1 - 0.28 = 0.72. That holds
        // from 0.5 m up and falls to about 0.4 at the foot.
        const float occlusion = std::clamp(1 - hollowness[i] * 14 * scale - 0.45f * crevice[i], 0.25f, 1.0f) *
                                (0.55f + 0.45f * SmoothStep(-0.05f, 0.5f, vertex.position.y));
        const float top = SmoothStep(0.55f, 0.95f, vertex.normal.y);
        const float mottle = 0.85f + 0.15f * Noise(vertex.position * 3.0f, options.seed + 9);
        vertex.color = Color(glm::mix(options.color, options.topColor, top) * occlusion * mottle, 1);
    }
    return rock;
}

MeshBuilder Spire(const SpireOptions& options) {
    MeshBuilder spire;
    const int sides = std::max(options.sides, 3), rings = std::max(options.rings, 1);
    const auto first = static_cast<std::uint32_t>(spire.vertices.size());
    std::vector<float> crevice;
    for (int ring = 0; ring <= rings; ++ring) {
        const float t = static_cast<float>(ring) / static_cast<float>(rings);
        const float y = t * options.height;
        // The power below 1 narrows the rock faster near its foot: halfway up, a top fraction of
        // 0.15 leaves about 0.53 of the base radius.
        const float taper = glm::mix(1.0f, options.topFraction, std::pow(t, 0.85f));
        // The pinnacle leans and kinks as it climbs.
        const Vec3 lean{options.baseRadius * 0.8f * Fractal(Vec3(0.5f, t * 1.8f, 0), options.seed + 1, 2), 0,
                        options.baseRadius * 0.8f * Fractal(Vec3(3.5f, t * 1.8f, 0), options.seed + 2, 2)};
        // Ledges: the radius steps out at a few heights.
        const float ledge = 0.12f * std::max(0.0f, std::sin(t * 23 + 1.3f));
        for (int side = 0; side <= sides; ++side) {
            // The last vertex of a ring repeats the first, and the modulo gives both exactly the
            // same angle and noise, so the seam closes.
            const float angle = TAU * static_cast<float>(side % sides) / static_cast<float>(sides);
            const Vec3 around{std::cos(angle), 0, std::sin(angle)};
            const Vec3 sample = around * 2.2f + Vec3(0, y / options.baseRadius * 0.9f, 0);
            const float bumps = Fractal(sample, options.seed, 5);
            const float crack = 1 - std::min(1.0f, std::abs(Noise(sample * 2.2f, options.seed + 5)) * 5);
            // Ribs running up the rock, where softer layers between them wore away.
            const float rib =
                std::abs(Noise(Vec3(around.x * 2.5f, y / options.height * 1.5f, around.z * 2.5f), options.seed + 9));
            const float radius = options.baseRadius * taper * (1 + 0.38f * bumps + ledge + 0.18f * rib - 0.14f * crack);
            spire.Add({.position = around * radius + lean + Vec3(0, y, 0)});
            // One entry for each vertex added, the tip's included below, because the shading reads
            // both arrays by the same index.
            crevice.push_back(crack);
        }
    }
    // Rows of sides along u (turning from +x toward +z), rings along v (up): v × u points out.
    spire.Grid(first, sides, rings);
    Vec3 centre{0};
    // Leaves out the ring's repeated vertex, which would pull the centre toward the seam.
    for (int side = 0; side < sides; ++side)
        centre += spire.vertices[first + static_cast<std::uint32_t>(rings * (sides + 1) + side)].position;
    centre /= static_cast<float>(sides);
    // The tip stands above `height` by the nominal top radius: 0.75 m with the defaults.
    const std::uint32_t top = spire.Add({.position = centre + Vec3(0, options.baseRadius * options.topFraction, 0)});
    crevice.push_back(0);
    for (int side = 0; side < sides; ++side) {
        const std::uint32_t a = first + static_cast<std::uint32_t>(rings * (sides + 1) + side);
        spire.Triangle(a, top, a + 1);
    }
    spire.SmoothNormals();
    const std::vector<float> hollowness = Hollowness(spire);
    for (std::size_t i = 0; i < spire.vertices.size(); ++i) {
        MeshBuilder::Vertex& vertex = spire.vertices[i];
        // The factor is far below a boulder's 14, as hollowness is in metres and a pinnacle's
        // vertices lie much farther apart. The second term darkens the lowest 4 m, down to half at
        // the foot.
        const float occlusion = std::clamp(1 - hollowness[i] * 3 - 0.5f * crevice[i], 0.2f, 1.0f) *
                                (0.5f + 0.5f * SmoothStep(0, 4, vertex.position.y));
        const float top01 = SmoothStep(0.35f, 0.9f, vertex.normal.y);
        // Bands of paler and darker stone, and streaks down the faces.
        const float band = 0.2f * Noise(Vec3(0, vertex.position.y * 0.35f, 0.5f), options.seed + 12);
        // Height is scaled to a tenth here, which draws the noise out into upright streaks, while
        // the band depends on height alone and so runs level around the rock.
        const float streak = band + 0.85f +
                             0.15f * Noise(Vec3(vertex.position.x, vertex.position.y * 0.1f, vertex.position.z) * 0.8f,
                                           options.seed + 8);
        vertex.color = Color(glm::mix(options.color, options.topColor, top01) * occlusion * streak, 1);
        // Crevices keep some of it from the life on the ledges, as they keep the water's light.
        const Vec3 life = LightOfLife(options.lights, vertex.position) * (0.4f + 0.6f * occlusion);
        vertex.extra = {0, life};
    }
    return spire;
}

} // namespace Vantor
