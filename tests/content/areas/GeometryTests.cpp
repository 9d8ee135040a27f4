/*
 * Checks the mesh generators for sand, rock, plants, structures and fish by their output alone,
 * with no scene or physics. One test runs a table of cases, each with a builder and its limits,
 * through the same checks on vertices, indices and winding. The others look at how pieces fit
 * together: edge heights between sand chunks, the share of sand under patches, light baked into
 * vertices, and the way far floor chunks are joined into larger pieces. The generators are called
 * with fixed seeds or none, so the limits can be tight.
 */
#include "content/areas/FeedLook.h"
#include "content/areas/Ground.h"
#include "content/areas/Plants.h"
#include "content/areas/Scenery.h"
#include "content/areas/Structures.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace Vantor {
namespace {

using namespace Engine;

// The table fills this by position, so the order of the fields matters. A case that only wants
// another `mostAgainst` must still spell out `oriented`, as the corals do.
struct Case {
    std::string name;
    // Called inside the loop rather than while the table is made, so that a failure is reported
    // under the case's name.
    std::function<MeshBuilder()> build;
    /// The box that the piece must lie in, and the most triangles it may have.
    Bounds within;
    int mostTriangles;
    /// Whether the triangles' winding must agree with their normals; flat parts seen from both sides may face either
    /// way. A few may disagree where a thin part folds, as a coral's plates do at their rims.
    bool oriented = true;
    // A share of the triangles, not a count: 0.01 of 1,280 lets 12 disagree, while 0.01 of 80 lets
    // none. It has no effect when `oriented` is false.
    float mostAgainst = 0.01f;
};

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(AreaGeometry, IsFiniteWoundToItsNormalsWithinItsBoxAndBudget) {
    // The two sand cases capture this by reference, so it has to outlive the loop that calls them.
    const SandField sand{};
    const Case cases[] = {
        {"fine sand",
         [&] {
             // The corner's second number is z: corner {-10, 20} and size 20 give x from -10 to 10
             // and z from 20 to 40, which is the box below.
             return SandChunk(sand, {-10, 20}, 20, 24);
         },
         {{-10, -3, 20}, {10, 3, 40}},
         2'400},
        {"far sand",
         [&] {
             // This box reaches up to 16 where the one near the middle stops at 3, so sand may
             // rise far out.
             return SandChunk(sand, {120, 120}, 20, 4);
         },
         {{120, -3, 120}, {140, 16, 140}},
         80},
        {"rock", [] { return Rock({.seed = 3}); }, {{-2, -0.3f, -2}, {2, 1.6f, 2}}, 1'280},
        {"far rock", [] { return Rock({.seed = 3, .detail = 1}); }, {{-2, -0.3f, -2}, {2, 1.6f, 2}}, 80},
        {"spire", [] { return Spire({.seed = 5}); }, {{-12, 0, -12}, {12, 32, 12}}, 800},
        {"coral",
         [] { return CoralHead({.seed = 7, .radius = 1.2f}); },
         {{-2.5f, -0.2f, -2.5f}, {2.5f, 2.5f, 2.5f}},
         1'300,
         true,
         0.02f},
        {"far coral",
         [] { return CoralHead({.seed = 7, .radius = 1.2f, .detail = 0}); },
         {{-2.5f, -0.2f, -2.5f}, {2.5f, 2.5f, 2.5f}},
         300,
         true,
         0.02f},
        {"grass", [] { return SeaGrass({.seed = 2}); }, {{-3.6f, -0.1f, -3.6f}, {3.6f, 1.2f, 3.6f}}, 1'500, false},
        {"kelp", [] { return Kelp({.seed = 4, .height = 18}); }, {{-6, -0.05f, -6}, {6, 21, 6}}, 1'400, false},
        {"far kelp",
         [] { return Kelp({.seed = 4, .height = 18, .bladeSpacing = 1.6f, .bladeScale = 1.9f}); },
         {{-7, -0.05f, -7}, {7, 22, 7}},
         400,
         false},
        {"polyps", [] { return GlowPolyps({.seed = 1}); }, {{-1, -0.05f, -1}, {1, 0.5f, 1}}, 2'000},
        {"far polyps", [] { return GlowPolyps({.seed = 1, .detail = -1}); }, {{-1, -0.05f, -1}, {1, 0.5f, 1}}, 48},
        {"jelly",
         [] {
             return Jelly(1, 0.6f, {0.5f, 0.3f, 1});
         },
         {{-0.6f, -1.8f, -0.6f}, {0.6f, 0.1f, 0.6f}},
         600,
         false},
        {"hull", [] { return Hull({}); }, {{-0.5f, -0.5f, -4.5f}, {17, 8, 4.5f}}, 3'000},
        {"mast",
         [] {
             return Mast(1, 12, {0.2f, 0.15f, 0.1f});
         },
         {{-1, -0.1f, -4.5f}, {1, 13, 4.5f}},
         300},
        {"column", [] { return Column({}); }, {{-1, -0.1f, -1}, {1, 8.1f, 1}}, 1'200},
        {"broken column", [] { return Column({.broken = true}); }, {{-1, -0.1f, -1}, {1, 8.1f, 1}}, 1'200},
        {"wall",
         [] {
             // The box is half of each side plus 0.1: sides of 6, 2 and 0.8 give 3.1, 1.1 and 0.5.
             // The wall must therefore be centred on the origin.
             return Wall(3, {6, 2, 0.8f}, Vec3(0.6f));
         },
         {{-3.1f, -1.1f, -0.5f}, {3.1f, 1.1f, 0.5f}},
         400},
        {"distant column", [] { return Column({.flutes = 8, .rings = 2}); }, {{-1, -0.1f, -1}, {1, 8.1f, 1}}, 400},
        {"arch", [] { return Arch({}); }, {{-5.5f, 0, -1}, {5.5f, 9.5f, 1}}, 300},
        {"barrel",
         [] {
             return Barrel(1, {0.3f, 0.2f, 0.1f});
         },
         {{-0.55f, -0.05f, -0.45f}, {0.55f, 0.8f, 0.45f}},
         300},
        {"anchor",
         [] {
             return Anchor({0.2f, 0.15f, 0.1f});
         },
         {{-1.7f, -0.01f, -1.3f}, {1.7f, 0.5f, 1.3f}},
         300},
        {"boat ribs",
         [] {
             return BoatRibs(2, 7, {0.3f, 0.2f, 0.1f});
         },
         {{-3.7f, -0.5f, -1.8f}, {3.7f, 2, 1.8f}},
         900},
        {"sea fan",
         [] {
             return SeaFan(3, 1.2f, {0.6f, 0.2f, 0.5f});
         },
         {{-0.1f, -0.06f, -1.2f}, {0.1f, 1.5f, 1.2f}},
         120},
        {"sponges",
         [] {
             return Sponges(4, 1, {0.7f, 0.5f, 0.2f});
         },
         {{-0.6f, -0.06f, -0.6f}, {0.6f, 1.1f, 0.6f}},
         500},
        {"rubble",
         [] {
             return Rubble(3, 4, 10, {0.5f, 0.5f, 0.5f});
         },
         {{-6, -1, -6}, {6, 2, 6}},
         400},
        {"sardine",
         [] { return FishMesh(SardineShape()); },
         {{-0.05f, -0.05f, -0.01f}, {0.05f, 0.05f, 0.23f}},
         400,
         false},
        {"banded fish",
         [] { return FishMesh(BandedShape()); },
         {{-0.05f, -0.09f, -0.01f}, {0.05f, 0.09f, 0.25f}},
         400,
         false},
        {"distant banded fish",
         [] { return FishMesh(BandedShape(), true); },
         {{-0.05f, -0.09f, -0.01f}, {0.05f, 0.09f, 0.25f}},
         60,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshBuilder mesh = c.build();
        ASSERT_GT(mesh.TriangleCount(), 0);
        EXPECT_LE(mesh.TriangleCount(), c.mostTriangles);
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        // Checked before anything is read through an index. ASSERT leaves the test at the first
        // stray one, so the loop over triangles below never follows it.
        for (const std::uint32_t index : mesh.indices)
            ASSERT_LT(index, mesh.vertices.size());
        for (const MeshBuilder::Vertex& vertex : mesh.vertices) {
            ASSERT_TRUE(Finite(vertex.position) && Finite(vertex.normal));
            ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3f);
            ASSERT_TRUE(glm::all(glm::greaterThanEqual(vertex.position, c.within.min)) &&
                        glm::all(glm::lessThanEqual(vertex.position, c.within.max)))
                << vertex.position.x << " " << vertex.position.y << " " << vertex.position.z;
            // Only negative colour is refused; values above 1 pass.
            ASSERT_TRUE(glm::all(glm::greaterThanEqual(Vec3(vertex.color), Vec3(0))));
        }
        int against = 0, degenerate = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto& a = mesh.vertices[mesh.indices[i]];
            const auto& b = mesh.vertices[mesh.indices[i + 1]];
            const auto& d = mesh.vertices[mesh.indices[i + 2]];
            // Points along the side the triangle faces, with twice its area as length. With a at
            // the origin, b = (0, 0, 1) and d = (1, 0, 0) it is (0, 1, 0), which agrees with
            // normals that point up. Adding the three normals is enough, as only the sign of the
            // dot product counts.
            const Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            if (glm::length(face) < 1e-9f)
                ++degenerate;
            else if (glm::dot(face, a.normal + b.normal + d.normal) < 0)
                ++against;
        }
        // Whole-number division: 1,280 triangles may have 25 without area, and a mesh of fewer
        // than 50 may have none.
        EXPECT_LE(degenerate, mesh.TriangleCount() / 50);
        if (c.oriented) {
            EXPECT_LE(against, c.mostAgainst * static_cast<float>(mesh.TriangleCount()))
                << "of " << mesh.TriangleCount();
        }
    }
}

TEST(AreaGeometry, SandChunksMeetWithoutSteps) {
    // Neighbouring chunks of different detail share their edge heights where their vertices meet.
    const SandField sand{.seed = 9};
    // Over 20 m, 24 steps are 0.83 m each and 4 steps are 5 m each. Every sixth fine vertex along
    // the shared edge at x = 20 thus meets a coarse one, at the z values tried below.
    const MeshBuilder fine = SandChunk(sand, {0, 0}, 20, 24);
    const MeshBuilder coarse = SandChunk(sand, {20, 0}, 20, 4);
    // Returns NAN when no vertex lies at the place. EXPECT_NEAR fails on NAN, so a missing vertex
    // is reported and not passed over.
    const auto heightAt = [](const MeshBuilder& mesh, Vec2 at) {
        for (const MeshBuilder::Vertex& vertex : mesh.vertices)
            if (glm::length(Vec2(vertex.position.x, vertex.position.z) - at) < 1e-4f)
                return vertex.position.y;
        return NAN;
    };
    for (const float z : {0.0f, 5.0f, 10.0f, 15.0f, 20.0f})
        EXPECT_NEAR(heightAt(fine, {20, z}), heightAt(coarse, {20, z}), 0.1f) << z;
}

TEST(AreaGeometry, SandPatchesCoverAboutTheShareAskedFor) {
    // Sand that is red and patches that are blue: a vertex belongs to a patch when it is more blue than red.
    for (const float cover : {0.0f, 0.2f, 0.45f, 0.7f}) {
        // The troughs get the same red as the rest, so that blue can come only from a patch.
        const SandField sand{
            .seed = 4, .color = {1, 0, 0}, .troughColor = {1, 0, 0}, .patchColor = {0, 0, 1}, .patchCover = cover};
        int patched = 0, total = 0;
        // Six by six chunks of 20 m make a square of 120 m, since a single chunk could lie mostly
        // inside or outside a patch.
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 6; ++column)
                for (const MeshBuilder::Vertex& vertex :
                     SandChunk(sand, {20.0f * static_cast<float>(column), 20.0f * static_cast<float>(row)}, 20, 8)
                         .vertices) {
                    // A vertex of 0.4 red and 0.6 blue counts as patch; an even mix does not.
                    patched += vertex.color.b > vertex.color.r;
                    ++total;
                }
        EXPECT_NEAR(static_cast<float>(patched) / static_cast<float>(total), cover, 0.05f) << cover;
    }
}

TEST(AreaGeometry, GlowingLifeLightsOnlyWhatIsNearIt) {
    // The floor and a spire each carry the light in `extra.yzw`: its colour, brightest at the middle and none beyond
    // its radius.
    const LifeLight life{{10, 0, 10}, 4, {0, 1, 0.5f}};
    // Without dunes and ripples the floor is level with the light's middle, so distances along it
    // are plain. Twenty steps over 20 m put a vertex at (10, 0, 10), which the last loop looks
    // for.
    const SandField sand{.seed = 2, .duneHeight = 0, .rippleHeight = 0, .lights = {life}};
    const MeshBuilder floor = SandChunk(sand, {0, 0}, 20, 20);
    // The light sits on the spire's axis at half its height. Its radius of 4 is wider than the
    // base radius of 2, so it reaches the surface.
    const MeshBuilder spire = Spire({.height = 12, .baseRadius = 2, .lights = {{{0, 6, 0}, 4, {0, 1, 0.5f}}}});
    for (const auto& [mesh, middle] : {std::pair{&floor, life.at}, {&spire, Vec3(0, 6, 0)}}) {
        int lit = 0;
        for (const MeshBuilder::Vertex& vertex : mesh->vertices) {
            const Vec3 light{vertex.extra.y, vertex.extra.z, vertex.extra.w};
            const float distance = glm::length(vertex.position - middle);
            // Beyond the radius the light must be exactly zero, not merely faint.
            if (distance >= life.radius) {
                EXPECT_EQ(light, Vec3(0)) << distance << " m off";
                continue;
            }
            // Counted so that the test cannot pass on a mesh where no vertex is lit.
            lit += light.g > 0;
            if (distance < life.radius / 2) {
                EXPECT_GT(light.g, 0.05f) << distance << " m off";
            }
            EXPECT_EQ(vertex.extra.x, 0);
            // The light's colour is {0, 1, 0.5}, so blue must be half of green at any strength:
            // 0.4 of green goes with 0.2 of blue.
            EXPECT_NEAR(light.b, light.g * 0.5f, 1e-5f);
            EXPECT_LE(light.g, 1.0f);
        }
        EXPECT_GT(lit, 4);
    }
    // Under the middle of the floor's light, all of it.
    for (const MeshBuilder::Vertex& vertex : floor.vertices) {
        if (glm::length(vertex.position - life.at) < 0.01f) {
            EXPECT_NEAR(vertex.extra.z, 1, 0.01f);
        }
    }
}

TEST(AreaGeometry, FloorPiecesCoverTheFloorOnceAndJoinOnlyFarChunks) {
    constexpr float RADIUS = 150;
    const std::vector<FloorPiece> pieces = FloorPieces(RADIUS);
    // The middle of every 20 m chunk of the floor's disc lies in exactly one piece.
    int chunks = 0;
    // Middles run from -140 to 140 in steps of 20. The one at (140, 60) is 152 m out and counts;
    // (140, 80) is 161 m out and is skipped.
    for (float x = -RADIUS + 10; x < RADIUS; x += 20)
        for (float z = -RADIUS + 10; z < RADIUS; z += 20) {
            if (glm::length(Vec2(x, z)) > RADIUS + 10)
                continue;
            ++chunks;
            int covering = 0;
            // The piece's corner is its lowest x and z, with z held in `corner.y`.
            for (const FloorPiece& piece : pieces)
                if (x > piece.corner.x && x < piece.corner.x + piece.size && z > piece.corner.y &&
                    z < piece.corner.y + piece.size) {
                    ++covering;
                    // Near where the camera goes, chunks are drawn alone, so that only the near ones are fine.
                    if (glm::length(Vec2(x, z)) < 50) {
                        // A middle at (40, 20) is 44.7 m out and must be a piece of its own; (40,
                        // 40) is 56.6 m out and may be joined.
                        EXPECT_EQ(piece.span, 1) << x << ", " << z;
                    }
                }
            EXPECT_EQ(covering, 1) << x << ", " << z;
        }
    // Joining has to pay: 100 chunks would have to come in 49 pieces or fewer.
    EXPECT_LT(pieces.size() * 2, static_cast<std::size_t>(chunks));
    for (const FloorPiece& piece : pieces)
        EXPECT_FLOAT_EQ(piece.size, 20.0f * static_cast<float>(piece.span));
    // Block after block, each within a square of 3 by 3 chunks: the chunks of a near one are joined into one mesh.
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        // The search always finds something, as pieces[i] itself matches. With block numbers that
        // never fall, the pieces of one block lie next to each other in the list.
        const FloorPiece& first = *std::ranges::find(pieces, pieces[i].block, &FloorPiece::block);
        EXPECT_GE(pieces[i].block, pieces[i - 1].block);
        // Whole-number division names the square: columns 3, 4 and 5 give 1, and column 6 gives 2.
        EXPECT_EQ(pieces[i].column / 3, first.column / 3) << i;
        EXPECT_EQ(pieces[i].row / 3, first.row / 3) << i;
    }
}

} // namespace
} // namespace Vantor
