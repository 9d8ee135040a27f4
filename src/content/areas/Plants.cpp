/*
 * Builds undersea plants and animals as MeshBuilder pieces from a seed and a few sizes. The public
 * functions each start a Scatter, draw sizes, angles and colours from it, shape parts with Tube,
 * Lathe, Ribbon or small solids, and append them into one mesh. Scatter hands out numbers in
 * sequence, so adding, removing or reordering a draw changes what is drawn after it; lower detail
 * therefore drops geometry but keeps the draws. Grass, kelp and the sea fan also write a
 * height-based weight into extra.x.
 */
#include "content/areas/Plants.h"

#include "content/areas/Ground.h"
#include "content/areas/Noise.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Vantor {
namespace {

using namespace Engine;

constexpr float TAU = glm::two_pi<float>();

/// A flat ribbon through `spine`, `widths` wide at each point, across `across`; its front faces spine × across.
MeshBuilder Ribbon(std::span<const Vec3> spine, std::span<const float> widths, Vec3 across,
                   std::span<const Color> colors) {
    MeshBuilder ribbon;
    // Needs at least two points, as t divides by count - 1, and a width and a colour for each of
    // them; the lengths are not compared here.
    const std::size_t count = spine.size();
    const auto first = static_cast<std::uint32_t>(ribbon.vertices.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 along = glm::normalize(spine[std::min(i + 1, count - 1)] - spine[i == 0 ? 0 : i - 1]);
        // Squares across against the local direction, so the ribbon keeps its full width where the
        // spine bends. Across must not run parallel to the spine, or nothing is left to normalize.
        const Vec3 side = glm::normalize(across - along * glm::dot(across, along));
        const Vec3 normal = glm::normalize(glm::cross(along, side));
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // The two edges lie half a width either side of the spine, ordered along u so that Grid
        // puts the front on the same side as the normal.
        for (int k = 0; k < 2; ++k)
            ribbon.Add({.position = spine[i] + side * (widths[i] * (static_cast<float>(k) - 0.5f)),
                        .normal = normal,
                        .uv = {static_cast<float>(k), t},
                        .color = colors[i]});
    }
    ribbon.Grid(first, 1, static_cast<int>(count) - 1);
    return ribbon;
}

/// A branching finger of coral, `depth` forks deep. Every level draws the same numbers, so that the levels of detail
/// (fewer sides, no twigs) keep the same shape.
void Branch(MeshBuilder& coral, Scatter& scatter, Vec3 start, Vec3 direction, float length, float radius, int depth,
            Color color, int sides, int leastDepth) {
    constexpr int POINTS = 3;
    std::vector<Vec3> points;
    std::vector<float> radii;
    for (int i = 0; i < POINTS; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(POINTS - 1);
        // Fingers bend toward the light as they grow.
        const Vec3 bent = glm::normalize(direction + Vec3(0, 0.35f * t, 0));
        // The three points lie at t = 0, 0.5 and 1, over which the radius shrinks to 0.65 of its
        // start.
        points.push_back(start + bent * (length * t));
        radii.push_back(radius * (1 - 0.35f * t));
    }
    const Color tip = Color(Vec3(color) * 1.25f, 1);
    // Skips the mesh alone; the recursion and its draws below go on. From depth 2 a finger has 1 +
    // 3 + 6 = 10 tubes, of which leastDepth 1 keeps 4 and leastDepth 2 keeps 1.
    if (depth >= leastDepth) {
        MeshBuilder piece = Tube(points, radii, {.sides = sides, .color = depth > 0 ? color : tip});
        coral.Append(piece);
    }
    if (depth == 0)
        return;
    const Vec3 end = points.back();
    const int children = depth > 1 ? 3 : 2;
    for (int child = 0; child < children; ++child) {
        const float angle = TAU * (static_cast<float>(child) / static_cast<float>(children) + scatter.Range(0, 0.3f));
        const Vec3 outward{std::cos(angle), 0, std::sin(angle)};
        const Vec3 next = glm::normalize(direction * 0.9f + outward * scatter.Range(0.35f, 0.7f));
        // The child starts half a radius back inside its parent, which hides its open lower end in
        // the joint.
        Branch(coral, scatter, end - direction * (radius * 0.5f), next, length * scatter.Range(0.6f, 0.85f),
               radius * 0.7f, depth - 1, color, sides, leastDepth);
    }
}

} // namespace

MeshBuilder CoralHead(const CoralOptions& options) {
    MeshBuilder coral;
    Scatter scatter(options.seed);
    const float r = options.radius;
    const auto pick = [&](float shade) {
        // The limit stays under 3 so that the cast yields 0, 1 or 2; the palette needs at least
        // three colours. A shade drawn in the call to pick comes out of scatter before this number
        // does.
        const Vec3 base = options.palette[static_cast<int>(scatter.Range(0, 2.999f))];
        return Color(base * shade, 1);
    };

    // A brain dome, grooved.
    {
        MeshBuilder dome = Icosphere(options.detail >= 2 ? 2 : 1);
        const Color color = pick(scatter.Range(0.8f, 1.0f));
        const float domeRadius = r * scatter.Range(0.45f, 0.6f);
        for (MeshBuilder::Vertex& vertex : dome.vertices) {
            const Vec3 p = vertex.position;
            // Folding the sine at zero gives narrow grooves between broad ridges: maze is 0 in a
            // groove and 1 on a crest, and it drives both the height and the colour.
            const float maze = std::abs(std::sin(Noise(p * 2.2f, options.seed + 3) * 9));
            // The buried underside stays smooth, so that squashing it folds nothing.
            const float buried = std::clamp((p.y + 0.5f) * 2, 0.0f, 1.0f);
            Vec3 position = p * (1 + (0.05f * maze + 0.1f * Noise(p * 1.2f, options.seed + 4)) * buried);
            // Presses the underside nearly flat: a point at y = -1 ends at -0.1 - 0.09 = -0.19,
            // and the lift in the next step leaves it at -0.13 dome radii, still below the base
            // level.
            position.y = position.y < -0.1f ? -0.1f + (position.y + 0.1f) * 0.1f : position.y * 0.8f;
            vertex.position = position * domeRadius + Vec3(0, 0.06f * domeRadius, 0);
            vertex.color = Color(Vec3(color) * (0.55f + 0.45f * maze) * (0.6f + 0.4f * std::max(0.0f, p.y)), 1);
        }
        // The vertices have moved, so the sphere's normals no longer fit; they must be worked out
        // before Append carries them over.
        dome.SmoothNormals();
        coral.Append(dome, Placement({scatter.Range(-0.2f, 0.2f) * r, 0, scatter.Range(-0.2f, 0.2f) * r}));
    }

    // Branching fingers around it.
    const int clumps = 2;
    const int sides = options.detail >= 2 ? 4 : 3;
    // Lower detail drops the thinnest forks first: at 1 the tips go, and at 0 just the trunk of
    // each clump is left.
    const int leastDepth = options.detail >= 2 ? 0 : options.detail == 1 ? 1 : 2;
    for (int clump = 0; clump < clumps; ++clump) {
        const float angle = TAU * (static_cast<float>(clump) / static_cast<float>(clumps) + scatter.Range(0, 0.2f));
        const Vec3 base = Vec3(std::cos(angle), 0, std::sin(angle)) * (r * scatter.Range(0.45f, 0.75f));
        // Dividing by r makes the outward lean independent of the head's size. The base lies 0.45
        // to 0.75 radii out, which adds 0.18 to 0.3 sideways to an upward 1, a lean of about 10 to
        // 17 degrees.
        Branch(coral, scatter, base, glm::normalize(Vec3(0, 1, 0) + Vec3(base.x, 0, base.z) * (0.4f / r)),
               r * scatter.Range(0.45f, 0.65f), r * 0.075f, 2, pick(scatter.Range(0.8f, 1)), sides, leastDepth);
    }

    // A vase of plate coral, flaring from a broad foot into a wide, lobed cup, tilted toward the light. It has no
    // stalk, which from a few metres off would make a toadstool of it.
    {
        const float size = r * scatter.Range(0.3f, 0.42f);
        const float height = r * scatter.Range(0.3f, 0.55f);
        // The outside up to the lip and the inside down from it, each of its own vertices, so that the rim's fold
        // stays sharp rather than being smoothed inside out.
        const Vec2 outside[] = {{0.3f * size, 0},
                                {0.34f * size, 0.35f * height},
                                {0.52f * size, 0.68f * height},
                                {0.8f * size, 0.9f * height},
                                {size, height},
                                {size * 1.02f, height + 0.04f * size}};
        // Heights fall along this half, which turns its front into the cup. The last radius is
        // tiny but not zero, so its ring does not collapse to a point.
        const Vec2 inside[] = {{size * 1.02f, height + 0.04f * size},
                               {0.78f * size, 0.9f * height + 0.06f * size},
                               {0.45f * size, 0.66f * height + 0.07f * size},
                               {0.01f * size, 0.52f * height + 0.06f * size}};
        const int around = options.detail >= 2 ? 14 : options.detail == 1 ? 8 : 5;
        const Color color = pick(scatter.Range(0.75f, 0.95f));
        MeshBuilder vase = Lathe(outside, around, color);
        vase.Append(Lathe(inside, around, Color(Vec3(color) * 0.8f, 1)));
        // Too few sides to show the lobes would only twist the rim.
        const float lobes = std::round(scatter.Range(4, 6.99f));
        const float lobeHeight = options.detail >= 1 ? 0.12f * size : 0.0f;
        for (MeshBuilder::Vertex& vertex : vase.vertices) {
            const float angle = std::atan2(vertex.position.z, vertex.position.x);
            const float radial =
                std::sqrt(vertex.position.x * vertex.position.x + vertex.position.z * vertex.position.z);
            // The rim rises and falls in lobes; the foot is darker.
            const float rim = std::clamp(vertex.position.y / height, 0.0f, 1.0f);
            // Squaring rim leaves the foot in place and gathers the movement near the lip: at half
            // the height a quarter of it applies.
            vertex.position.y += lobeHeight * rim * rim * std::sin(angle * lobes);
            vertex.color = Color(Vec3(vertex.color) * (0.65f + 0.35f * std::min(1.0f, radial / size)), 1);
        }
        // Lathe set its normals before the lobes moved the vertices, so they are worked out again.
        vase.SmoothNormals();
        const float at = TAU * scatter.Range(0, 1);
        // The axis lies level and square to the direction of the offset, so the turn tips the top
        // of the vase outward, away from the middle of the head.
        coral.Append(vase, Placement(Vec3(std::cos(at), 0, std::sin(at)) * (r * 0.55f),
                                     AxisAngle({std::sin(at), 0, -std::cos(at)}, scatter.Range(8, 22))));
    }
    return coral;
}

MeshBuilder SeaGrass(const GrassOptions& options) {
    MeshBuilder grass;
    Scatter scatter(options.seed);
    constexpr int POINTS = 4;
    for (int blade = 0; blade < options.count; ++blade) {
        // Denser toward the middle of the patch.
        const float distance = options.radius * std::sqrt(scatter.Range(0, 1)) * scatter.Range(0.6f, 1);
        const float angle = scatter.Range(0, TAU);
        const Vec3 root{std::cos(angle) * distance, -0.05f, std::sin(angle) * distance};
        // Blades at the edge are up to 40 percent shorter than those in the middle. The floor on
        // the divisor keeps a patch of radius 0 from dividing by zero.
        const float height = scatter.Range(options.minHeight, options.maxHeight) *
                             (1 - 0.4f * distance / std::max(options.radius, 0.01f));
        const float facing = scatter.Range(0, TAU);
        const Vec3 lean = Vec3(std::cos(facing), 0, std::sin(facing)) * scatter.Range(0.1f, 0.45f);
        Vec3 spine[POINTS];
        float widths[POINTS];
        Color colors[POINTS];
        const float shade = scatter.Range(0.75f, 1.1f);
        for (int i = 0; i < POINTS; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(POINTS - 1);
            // Height grows with t and lean with its square, so the blade leaves its root upright
            // and bends more toward the tip. With height 1 and a lean of 0.3, t = 0.5 is 0.5 up
            // and 0.075 out.
            spine[i] = root + Vec3(0, height * t, 0) + lean * (height * t * t);
            widths[i] = options.width * (i == POINTS - 1 ? 0.25f : 1 - 0.2f * t);
            colors[i] = Color(glm::mix(options.rootColor, options.tipColor, t) * shade, 1);
        }
        // This across is square to the lean, which turns the front of the blade the way it leans.
        MeshBuilder piece = Ribbon(spine, widths, Vec3(-std::sin(facing), 0, std::cos(facing)), colors);
        // Measured from the blade's own root over its own height, so short and tall blades alike
        // go from 0 at the root to 1 at the tip. The power holds the lower part back: a third of
        // the way up gives about 0.19. The clamp matters because pow of a negative base with such
        // an exponent is NaN.
        for (MeshBuilder::Vertex& vertex : piece.vertices)
            vertex.extra.x = std::pow(std::clamp((vertex.position.y - root.y) / height, 0.0f, 1.0f), 1.5f);
        grass.Append(piece);
    }
    return grass;
}

MeshBuilder Kelp(const KelpOptions& options) {
    MeshBuilder kelp;
    Scatter scatter(options.seed);
    const float h = options.height;
    constexpr float GOLDEN_ANGLE = 2.39996f;
    // At least one stipe grows whatever the option says. The first stands in the middle at full
    // height; the others start 0.12 out and reach 0.65 to 0.9 of it.
    for (int stipe = 0; stipe < std::max(options.stipes, 1); ++stipe) {
        const float base = scatter.Range(0, TAU);
        const Vec3 foot = Vec3(std::cos(base), 0, std::sin(base)) * (stipe == 0 ? 0.0f : 0.12f);
        const float height = h * (stipe == 0 ? 1.0f : scatter.Range(0.65f, 0.9f));
        const std::uint32_t seed = options.seed * 7 + static_cast<std::uint32_t>(stipe);
        // Each stipe wanders as it climbs, and leans out a little from its neighbours.
        const Vec3 lean = foot * 6.0f;
        // Gives the same point for the same t, since it uses seeded noise and takes no draws;
        // stalk, blades and canopy call it separately and still meet. Multiplying the wander by t
        // pins the foot.
        const auto stalkAt = [&](float t) {
            return foot + lean * t +
                   Vec3(Noise(Vec3(t * 1.6f, 0.3f, 0), seed) * t * h * 0.07f, t * height,
                        Noise(Vec3(t * 1.6f, 2.7f, 0), seed) * t * h * 0.07f);
        };
        constexpr int STALK_POINTS = 9;
        std::vector<Vec3> points;
        std::vector<float> radii;
        for (int i = 0; i < STALK_POINTS; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(STALK_POINTS - 1);
            points.push_back(stalkAt(t));
            // The foot is about twice as thick as the stalk above it, which thins from 0.038 at
            // the second point to 0.024 at the top.
            radii.push_back(i == 0 ? 0.08f : 0.04f * (1 - 0.4f * t));
        }
        kelp.Append(
            Tube(points, radii, {.sides = options.bladeScale > 1.2f ? 3 : 5, .color = Color(options.stalkColor, 1)}));

        // Blades all the way up, turning round the stipe, each rising as it floats.
        constexpr int BLADE_POINTS = 4;
        // The blade loop steps by this, so without the floor a spacing of zero would keep it from
        // ending.
        const float spacing = std::max(options.bladeSpacing, 0.1f);
        float angle = scatter.Range(0, TAU);
        // The current that every blade of the plant trails in.
        const Vec3 current = Vec3(0.6f, 0, 0.25f);
        // Here y is a height, not a fraction, so a stipe of 1.7 or less gets no blades from this
        // loop. The number of blades depends on height and spacing, so changing either option
        // shifts the draws for the canopy and the stipes after it.
        for (float y = 1.2f; y < height - 0.5f; y += spacing * scatter.Range(0.8f, 1.2f)) {
            const float t = y / height;
            const Vec3 root = stalkAt(t);
            // Turns about 137.5 degrees further for the next blade, an angle that keeps successive
            // blades from lining up in columns.
            angle += GOLDEN_ANGLE;
            const Vec3 out{std::cos(angle), 0, std::sin(angle)};
            const float length = scatter.Range(0.9f, 1.5f) * options.bladeScale;
            const float rise = scatter.Range(0.7f, 1.0f);
            Vec3 spine[BLADE_POINTS];
            float widths[BLADE_POINTS];
            Color colors[BLADE_POINTS];
            const float shade = scatter.Range(0.8f, 1.15f);
            for (int i = 0; i < BLADE_POINTS; ++i) {
                const float s = static_cast<float>(i) / static_cast<float>(BLADE_POINTS - 1);
                // Out from the stipe, then streaming up and away with the current.
                spine[i] = root + (out * (1 - rise * s * 0.6f) + current * s) * (length * s) +
                           Vec3(0, length * rise * s * s, 0);
                widths[i] = 0.2f * options.bladeScale * (i == 0 ? 0.3f : i == BLADE_POINTS - 1 ? 0.25f : 1.0f);
                colors[i] = Color(glm::mix(options.bladeColor, options.tipColor, s * 0.7f + 0.3f * t) * shade, 1);
            }
            // Up × out is level and square to out, so the front faces mainly upward; the added 0.3
            // rolls the blade a little to one side.
            kelp.Append(Ribbon(spine, widths, glm::cross(Vec3(0, 1, 0), out) + Vec3(0, 0.3f, 0), colors));
        }
        // At the top, long blades trail off along the surface.
        for (int canopy = 0; canopy < 4; ++canopy) {
            angle += GOLDEN_ANGLE;
            const Vec3 out{std::cos(angle), 0, std::sin(angle)};
            const Vec3 root = stalkAt(1);
            const float length = scatter.Range(2, 3.2f) * std::sqrt(options.bladeScale);
            Vec3 spine[BLADE_POINTS];
            float widths[BLADE_POINTS];
            Color colors[BLADE_POINTS];
            for (int i = 0; i < BLADE_POINTS; ++i) {
                const float s = static_cast<float>(i) / static_cast<float>(BLADE_POINTS - 1);
                // The vertical term lifts the blade and then lets it sag: about 0.08 up at a
                // third, 0.04 at two thirds, and 0.1 below the root at the tip.
                spine[i] = root + out * (length * s) + Vec3(0, 0.4f * s - 0.5f * s * s, 0);
                widths[i] = 0.3f * (i == BLADE_POINTS - 1 ? 0.4f : 1.0f);
                colors[i] = Color(options.tipColor * scatter.Range(0.85f, 1.1f), 1);
            }
            kelp.Append(Ribbon(spine, widths, glm::cross(Vec3(0, 1, 0), out) + Vec3(0, 0.6f, 0), colors));
        }
    }
    // Runs over the finished plant and divides by its full height h, unlike the grass, so the top
    // of a stipe 0.65 as tall gets about 0.6. It also replaces the 0 to 1 that Tube wrote along
    // the stalks.
    for (MeshBuilder::Vertex& vertex : kelp.vertices)
        vertex.extra = {std::pow(std::clamp(vertex.position.y / h, 0.0f, 1.0f), 1.2f), 0, 0, 0};
    return kelp;
}

namespace {

/// Eight faces round the origin at a radius of 1.
MeshBuilder Octahedron() {
    MeshBuilder octahedron;
    const Vec3 corners[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
    for (int i = 0; i < 4; ++i)
        for (const float pole : {1.0f, -1.0f}) {
            const Vec3 face[] = {{0, pole, 0}, corners[i], corners[(i + 1) % 4]};
            // The sum of the corners points out through the middle of the face. It serves to test
            // the winding below and is not stored; the vertices take their own positions as
            // normals, which shades the solid as if round.
            const Vec3 normal = glm::normalize(face[0] + face[1] + face[2]);
            const auto first = static_cast<std::uint32_t>(octahedron.vertices.size());
            for (const Vec3& corner : face)
                octahedron.Add({.position = corner, .normal = corner});
            // Upper faces fail this test and are swapped, lower ones pass: +y, +x, +z cross to
            // (-1, -1, -1), against the outward (1, 1, 1).
            if (glm::dot(glm::cross(face[1] - face[0], face[2] - face[0]), normal) >= 0)
                octahedron.Triangle(first, first + 1, first + 2);
            else
                octahedron.Triangle(first, first + 2, first + 1);
        }
    return octahedron;
}

/// Four faces round the origin, their corners at a radius of 1.
MeshBuilder Tetrahedron() {
    MeshBuilder tetrahedron;
    const Vec3 corners[] = {glm::normalize(Vec3(1, 1, 1)), glm::normalize(Vec3(1, -1, -1)),
                            glm::normalize(Vec3(-1, 1, -1)), glm::normalize(Vec3(-1, -1, 1))};
    for (const Vec3& corner : corners)
        tetrahedron.Add({.position = corner, .normal = corner});
    for (std::uint32_t opposite = 0; opposite < 4; ++opposite) {
        std::uint32_t face[3];
        for (std::uint32_t corner = 0, n = 0; corner < 4; ++corner)
            if (corner != opposite)
                face[n++] = corner;
        // The four corners sum to zero, so the middle of a face lies directly opposite the corner
        // left out.
        const Vec3 normal = -corners[opposite];
        if (glm::dot(glm::cross(corners[face[1]] - corners[face[0]], corners[face[2]] - corners[face[0]]), normal) >= 0)
            tetrahedron.Triangle(face[0], face[1], face[2]);
        else
            tetrahedron.Triangle(face[0], face[2], face[1]);
    }
    return tetrahedron;
}

} // namespace

MeshBuilder GlowPolyps(const GlowOptions& options) {
    MeshBuilder polyps;
    Scatter scatter(options.seed);
    // Made once and copied for the polyps. Its shape depends on detail alone and takes no draws.
    const MeshBuilder bulb = options.detail > 0 ? Icosphere(0) : options.detail == 0 ? Octahedron() : Tetrahedron();
    // A tetrahedron shows less of itself than a rounder head of the same radius.
    const float bulbScale = options.detail < 0 ? 1.3f : 1.0f;
    for (int i = 0; i < options.count; ++i) {
        const float distance = options.radius * std::sqrt(scatter.Range(0, 1));
        const float angle = scatter.Range(0, TAU);
        const Vec3 root{std::cos(angle) * distance, 0, std::sin(angle) * distance};
        const float height = scatter.Range(0.08f, 0.3f);
        const Vec3 tip = root + Vec3(scatter.Range(-0.05f, 0.05f), height, scatter.Range(-0.05f, 0.05f));
        // The mix weight is exactly 0 or 1, so a polyp takes one colour or the other unblended,
        // the second about three times in ten.
        const Vec3 light = glm::mix(options.color, options.otherColor, scatter.Range(0, 1) < 0.3f ? 1.0f : 0.0f) *
                           scatter.Range(0.6f, 1.0f);
        const Vec3 points[] = {root, tip};
        const float radii[] = {0.015f, 0.01f};
        // From afar a stalk is thinner than a pixel: only the heads are left.
        if (options.detail >= 0)
            polyps.Append(
                Tube(points, radii,
                     {.sides = options.detail > 0 ? 4 : 3, .capEnd = false, .color = Color(light * 0.25f, 1)}));
        MeshBuilder head = bulb;
        for (MeshBuilder::Vertex& vertex : head.vertices)
            vertex.color = Color(light * (0.6f + 0.4f * std::max(0.0f, vertex.normal.y)), 1);
        polyps.Append(head, Placement(tip, {1, 0, 0, 0}, Vec3(scatter.Range(0.04f, 0.07f) * bulbScale)));
    }
    return polyps;
}

MeshBuilder Jelly(std::uint32_t seed, float size, Vec3 color) {
    MeshBuilder jelly;
    Scatter scatter(seed);
    const float r = size * 0.5f;
    // Up the outside of the bell to its crown, then back down inside it.
    const Vec2 profile[] = {
        {r, -0.55f * r}, {r * 0.95f, -0.25f * r}, {r * 0.75f, 0.05f * r}, {r * 0.4f, 0.0f}, {0.01f * r, 0.0f}};
    MeshBuilder bell = Lathe(profile, 12, Color(color * 0.5f, 1));
    for (MeshBuilder::Vertex& vertex : bell.vertices) {
        // This shift must come before rim is read: it puts the lowest ring at -0.6 r, which gives
        // 1, and the highest at 0, which gives 0. A plain shift leaves normals as they are, so
        // SmoothNormals is not needed again.
        vertex.position.y -= 0.05f * r;
        // Brightest at the rim, where the light collects.
        const float rim = std::clamp(-vertex.position.y / (0.6f * r), 0.0f, 1.0f);
        vertex.color = Color(color * (0.3f + 0.7f * rim), 1);
    }
    jelly.Append(bell);
    const int tentacles = 6;
    for (int i = 0; i < tentacles; ++i) {
        // The random turn of up to 0.5 radians is less than the 1.05 between neighbours, so the
        // tentacles keep their order round the rim.
        const float angle = TAU * static_cast<float>(i) / static_cast<float>(tentacles) + scatter.Range(0, 0.5f);
        const Vec3 start = Vec3(std::cos(angle), 0, std::sin(angle)) * (r * 0.8f) + Vec3(0, -0.55f * r, 0);
        std::vector<Vec3> points;
        std::vector<float> radii;
        const float length = size * scatter.Range(1.2f, 2.2f);
        for (int k = 0; k < 5; ++k) {
            const float t = static_cast<float>(k) / 4;
            // The different rates in x and z make the strand curl instead of swinging in one
            // plane. Its steady fall keeps neighbouring points apart, as Tube needs.
            points.push_back(start + Vec3(0.1f * size * std::sin(t * 5 + angle), -length * t,
                                          0.1f * size * std::cos(t * 4 + angle)));
            // The constant keeps the tips from thinning to nothing on a small jelly.
            radii.push_back(0.012f * size * (1 - 0.7f * t) + 0.003f);
        }
        jelly.Append(Tube(points, radii, {.sides = 3, .color = Color(color * 0.35f, 1)}));
    }
    return jelly;
}

} // namespace Vantor

namespace Vantor {

using namespace Engine;

MeshBuilder SeaFan(std::uint32_t seed, float size, Vec3 color) {
    MeshBuilder fan;
    Scatter scatter(seed);
    constexpr int SPOKES = 9, RINGS = 4;
    const auto first = static_cast<std::uint32_t>(fan.vertices.size());
    // Lays down 5 rows of 10 vertices in the order Grid reads them, so the loops must keep spokes
    // inside rings.
    for (int ring = 0; ring <= RINGS; ++ring) {
        const float t = static_cast<float>(ring) / RINGS;
        for (int spoke = 0; spoke <= SPOKES; ++spoke) {
            // A half disc standing on its stem, its rim ragged.
            const float angle = glm::radians(-75.0f + 150.0f * static_cast<float>(spoke) / SPOKES);
            // Just the outer ring draws a random reach. Ring 0 keeps a twentieth of the size as
            // its radius, so the inner cells do not shrink to a point.
            const float reach = size * (0.05f + 0.95f * t) * (ring == RINGS ? scatter.Range(0.8f, 1.0f) : 1.0f);
            const Vec3 p{scatter.Range(-0.03f, 0.03f) * t * size, 0.15f * size + std::cos(angle) * reach,
                         std::sin(angle) * reach};
            fan.Add({.position = p,
                     .normal = {1, 0, 0},
                     .color = {color * (0.6f + 0.5f * t) * scatter.Range(0.9f, 1.1f), 1},
                     .extra = {t, 0, 0, 0}});
        }
    }
    // Spokes along u (+z across the fan), rings along v (outward, mostly up): v × u is +x.
    fan.Grid(first, SPOKES, RINGS);
    const Vec3 stem[] = {{0, -0.05f, 0}, {0, 0.17f * size, 0}};
    const float radii[] = {0.03f * size, 0.02f * size};
    fan.Append(Tube(stem, radii, {.sides = 4, .capEnd = false, .color = {color * 0.5f, 1}}));
    // Puts fan and stem on one scale of height over size, replacing both the value per ring and
    // the one Tube wrote along the stem. The rim can reach 1.15 sizes, hence the clamp.
    for (MeshBuilder::Vertex& vertex : fan.vertices)
        vertex.extra.x = std::clamp(vertex.position.y / size, 0.0f, 1.0f);
    return fan;
}

MeshBuilder Sponges(std::uint32_t seed, float size, Vec3 color) {
    MeshBuilder sponges;
    Scatter scatter(seed);
    for (int i = 0; i < 5; ++i) {
        const float angle = scatter.Range(0, glm::two_pi<float>());
        const Vec3 at =
            Vec3(std::cos(angle), 0, std::sin(angle)) * (i == 0 ? 0.0f : size * scatter.Range(0.15f, 0.35f));
        const float height = size * scatter.Range(0.4f, 1.0f);
        const float r = size * scatter.Range(0.07f, 0.12f);
        // Up the outside, over the lip and down into the dark inside.
        const Vec2 profile[] = {{r * 0.7f, -0.05f},
                                {r, height * 0.5f},
                                {r * 1.1f, height},
                                {r * 0.8f, height * 1.01f},
                                {r * 0.65f, height * 0.6f}};
        MeshBuilder tube = Lathe(profile, 8, {color * scatter.Range(0.8f, 1.1f), 1});
        // Here uv.y steps by 0.25 per profile point: the fourth, at 0.75, is dimmed to 0.8 and the
        // fifth, at 1, to 0.25, while the first three keep their colour. Adding a profile point
        // changes these values, so the limits must change with it.
        for (MeshBuilder::Vertex& vertex : tube.vertices)
            if (vertex.uv.y > 0.7f)
                vertex.color = Color(Vec3(vertex.color) * (vertex.uv.y > 0.9f ? 0.25f : 0.8f), 1);
        sponges.Append(tube, Placement(at));
    }
    return sponges;
}

} // namespace Vantor
