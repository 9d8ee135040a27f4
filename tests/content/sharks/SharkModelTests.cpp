/*
 * Builds a model from each shape in SharkShapes() and measures the result: length, smoothness,
 * triangle counts, bounds, mouth, teeth and hinge. The tests share models through ModelOf, which
 * builds one per species on first use. Body vertices lie in the shark's own space while jaw
 * vertices are relative to model.hinge, so a test that compares the two first adds the hinge or
 * places the jaw with a matrix. Teeth and the inside of the mouth are recognised by vertex colour
 * and texture coordinate, which ties those checks to the values the meshes are built with.
 */
#include "content/sharks/SharkModel.h"
#include "content/sharks/SharkParts.h"

#include <glm/gtc/quaternion.hpp>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace Vantor::Sharks {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SharkShape and outside the unnamed namespace below.
void PrintTo(const SharkShape& shape, std::ostream* out) {
    *out << "species " << static_cast<int>(shape.type);
}

namespace {

using Engine::Vec3;

const SharkModel& ModelOf(const SharkShape& shape) {
    // A std::map never moves its nodes, so references handed out earlier stay valid while further
    // species are added. The type alone is the key: two shapes of one type would share the model
    // of the first.
    static std::map<SharkType, SharkModel> models;
    auto found = models.find(shape.type);
    if (found == models.end())
        found = models.emplace(shape.type, BuildSharkModel(shape)).first;
    return found->second;
}

// GoogleTest takes letters, digits and underscores here and needs unique names, so the type's
// number serves: type 7 becomes Species7.
std::string NameOf(const testing::TestParamInfo<SharkShape>& info) {
    return fmt::format("Species{}", static_cast<int>(info.param.type));
}

class EverySpecies : public testing::TestWithParam<SharkShape> {};

INSTANTIATE_TEST_SUITE_P(Sharks, EverySpecies, testing::ValuesIn(SharkShapes()), NameOf);

// Starts inside out, so that the first vertex replaces both corners. A mesh without indices leaves
// it that way, with a size of about -2e9 that fails a length check.
struct Extent {
    Vec3 min{1e9f};
    Vec3 max{-1e9f};
};

/// Of the vertices that triangles use.
Extent ExtentOf(const MeshData& mesh, Vec3 offset = Vec3(0)) {
    Extent extent;
    // A vertex shared by several triangles comes up several times, which changes nothing in a
    // minimum or maximum.
    for (const std::uint32_t index : mesh.indices) {
        extent.min = glm::min(extent.min, mesh.vertices[index].position + offset);
        extent.max = glm::max(extent.max, mesh.vertices[index].position + offset);
    }
    return extent;
}

TEST_P(EverySpecies, IsFiniteSmoothAndAsLongAsItsAdultLength) {
    const SharkShape& shape = GetParam();
    const SharkModel& model = ModelOf(shape);
    for (int level = 0; level < LOD_COUNT; ++level) {
        for (const MeshData* mesh : {&model.body[level], &model.jaw[level]}) {
            ASSERT_FALSE(mesh->indices.empty()) << "level " << level;
            for (const auto& vertex : mesh->vertices) {
                // One infinite or NaN coordinate makes the sum infinite or NaN, so a single call
                // covers all three.
                ASSERT_TRUE(std::isfinite(vertex.position.x + vertex.position.y + vertex.position.z));
                ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3f) << "level " << level;
                ASSERT_GE(vertex.extra.x, 0);
                ASSERT_LE(vertex.extra.x, 1);
                ASSERT_GE(vertex.uv.x, 0);
                ASSERT_LE(vertex.uv.y, 1);
            }
            // ExtentOf follows these indices below, so their range is settled first, with an
            // assertion that ends the test.
            for (const std::uint32_t index : mesh->indices)
                ASSERT_LT(index, mesh->vertices.size());
        }
        const Extent body = ExtentOf(model.body[level]);
        // With a length of 4 the body must measure 4 ± 0.16 and its snout lie at z = 2 ± 0.12.
        // Together they fix the convention that the others rely on: the snout points along +z and
        // the origin is at mid-length.
        EXPECT_NEAR(body.max.z - body.min.z, shape.length, 0.04f * shape.length) << "level " << level;
        EXPECT_NEAR(body.max.z, shape.length / 2, 0.03f * shape.length) << "level " << level;
    }

    // The corners of the close-up skin's triangles turn their normals only a little: no facets.
    const MeshData& close = model.body[0];
    int sharp = 0;
    int skin = 0;
    for (std::size_t i = 0; i < close.indices.size(); i += 3) {
        const auto& a = close.vertices[close.indices[i]];
        const auto& b = close.vertices[close.indices[i + 1]];
        const auto& c = close.vertices[close.indices[i + 2]];
        // One corner above the limit is enough to leave the triangle out, so a triangle across the
        // border does not count as skin.
        if (std::max({a.uv.y, b.uv.y, c.uv.y}) > 0.875f)
            continue;
        ++skin;
        // The normals have unit length, so the smallest dot product belongs to the widest angle.
        // The limit is cos 30°, about 0.866: corners 40° apart give 0.766 and count as sharp.
        const float least =
            std::min({glm::dot(a.normal, b.normal), glm::dot(b.normal, c.normal), glm::dot(c.normal, a.normal)});
        sharp += least < std::cos(glm::radians(30.0f));
    }
    // Makes sure that the share of sharp triangles is taken from a fair part of the mesh.
    EXPECT_GT(skin, close.TriangleCount() / 3);
    // The division is in integers: 4,000 skin triangles allow at most 99 sharp ones.
    EXPECT_LT(sharp, skin / 40) << "triangles whose corners disagree by more than 30°";
}

TEST_P(EverySpecies, StaysWithinEachLevelsTriangleBudget) {
    const SharkModel& model = ModelOf(GetParam());
    std::array<int, LOD_COUNT> triangles{};
    for (int level = 0; level < LOD_COUNT; ++level)
        triangles[level] = model.body[level].TriangleCount() + model.jaw[level].TriangleCount();
    // Fifteen sharks in view at the middle level, and again for their shadows, stay well under 80,000.
    EXPECT_LE(triangles[0], 16'000);
    // This works out to at most 2,666 triangles for one shark, body and jaw together.
    EXPECT_LE(2 * 15 * triangles[1], 80'000);
    EXPECT_LE(triangles[2], 650);
    EXPECT_LE(triangles[3], 300);
    // Each level must also be a real saving over the one before. If the last had 200 triangles,
    // the others would need at least 401, 803 and 2,410.
    EXPECT_GT(triangles[0], 3 * triangles[1]);
    EXPECT_GT(triangles[1], 2 * triangles[2]);
    EXPECT_GT(triangles[2], 2 * triangles[3]);
}

TEST_P(EverySpecies, BoundsTheJawAsTheBodySoThatBothComeToOneLevel) {
    const SharkModel& model = ModelOf(GetParam());
    for (int level = 0; level < LOD_COUNT; ++level) {
        // Takes in all vertices, unlike ExtentOf, which follows the indices. The jaw's triangles
        // reach back no further than about the hinge, yet its bounds must equal the body's, so the
        // jaw mesh has to carry vertices that no triangle uses. Removing them as waste fails here.
        Extent body;
        Extent jaw;
        for (const auto& vertex : model.body[level].vertices) {
            body.min = glm::min(body.min, vertex.position);
            body.max = glm::max(body.max, vertex.position);
        }
        for (const auto& vertex : model.jaw[level].vertices) {
            jaw.min = glm::min(jaw.min, vertex.position + model.hinge);
            jaw.max = glm::max(jaw.max, vertex.position + model.hinge);
        }
        // The errors of both corners are added, so neither can hide behind the other. For a length
        // of 4 the sum must stay below 0.0004.
        EXPECT_LT(glm::distance(jaw.min, body.min) + glm::distance(jaw.max, body.max), 1e-4f * model.length)
            << "level " << level;
    }
}

/// The nearest triangle that the ray meets, and whether it is met from the front.
struct Hit {
    // Measured in lengths of the ray's direction, so it is a true distance when the caller passes
    // a unit vector.
    float distance;
    bool front;
};

// The Möller–Trumbore test against each triangle in turn. The matrix brings the vertices into the
// ray's space. Triangles met from behind are kept as hits, because finding those is what the
// caller is after.
std::optional<Hit> Cast(const MeshData& mesh, const glm::mat4& place, Vec3 origin, Vec3 direction) {
    std::optional<Hit> nearest;
    const auto& v = mesh.vertices;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3 a = place * glm::vec4(v[mesh.indices[i]].position, 1);
        const Vec3 b = place * glm::vec4(v[mesh.indices[i + 1]].position, 1);
        const Vec3 c = place * glm::vec4(v[mesh.indices[i + 2]].position, 1);
        const Vec3 ab = b - a;
        const Vec3 ac = c - a;
        const Vec3 p = glm::cross(direction, ac);
        const float determinant = glm::dot(ab, p);
        // The ray runs parallel to the triangle, or the triangle has no area; the divisions below
        // would blow up.
        if (std::abs(determinant) < 1e-12f)
            continue;
        const Vec3 t = origin - a;
        const float u = glm::dot(t, p) / determinant;
        const Vec3 q = glm::cross(t, ab);
        const float w = glm::dot(direction, q) / determinant;
        const float distance = glm::dot(ac, q) / determinant;
        // u and w are the weights of corners b and c. Weights 0.2 and 0.3 lie inside; 0.7 and 0.6
        // add up to 1.3, past the edge between b and c. A distance of zero or less is behind the
        // origin, and on a tie the earlier triangle stays.
        if (u < 0 || w < 0 || u + w > 1 || distance <= 0 || (nearest && nearest->distance <= distance))
            continue;
        // The front is the side from which the corners run counterclockwise. A matrix that mirrors
        // would swap the sides; the rotation and translation used here do not.
        nearest = Hit{distance, glm::dot(glm::cross(ab, ac), direction) < 0};
    }
    return nearest;
}

TEST_P(EverySpecies, ShowsNoInsideThroughTheOpenMouth) {
    const SharkShape& shape = GetParam();
    const SharkModel& model = ModelOf(shape);
    const float length = shape.length;
    for (const float gape : {0.0f, shape.mouth.gape * 0.5f, shape.mouth.gape}) {
        // The turn is applied first and the move to the hinge second, which works because jaw
        // vertices are relative to the hinge. A positive angle about x takes +z towards -y, so the
        // jaw swings down: at 30° a point 1 ahead of the hinge drops by 0.5.
        const glm::mat4 jaw = glm::translate(glm::mat4(1), model.hinge) *
                              glm::mat4_cast(glm::angleAxis(glm::radians(gape), Vec3(1, 0, 0)));
        // From in front of the mouth, from below it and from each side, rays fanned over the mouth's opening.
        const Vec3 mouth = model.mouth;
        const float reach = model.mouthRadius;
        for (const Vec3 from : {Vec3(0, -0.3f, 1), Vec3(0, -1, 0.4f), Vec3(1, -0.3f, 0.3f), Vec3(-1, -0.2f, 0.2f)}) {
            // With a radius of 0.3 and a length of 4 the eye stands 1.1 from the mouth's middle.
            const Vec3 eye = mouth + glm::normalize(from) * (reach * 3 + 0.05f * length);
            int inside = 0;
            int rays = 0;
            // Off the midline by a little, where the patches' edges meet in a point that a ray could slip past.
            for (float x = -1.19f; x <= 1.2f; x += 0.2f) {
                // Both loops take twelve values, from -1.19 to 1.01, so each eye position casts
                // 144 rays.
                for (float y = -1.19f; y <= 1.2f; y += 0.2f) {
                    const Vec3 target = mouth + Vec3(x, y, 0.3f * x * y) * reach;
                    const Vec3 direction = glm::normalize(target - eye);
                    const auto body = Cast(model.body[0], glm::mat4(1), eye, direction);
                    const auto lower = Cast(model.jaw[0], jaw, eye, direction);
                    // The condition covers the whole expression before the question mark: the
                    // body's hit is taken if the ray misses the jaw or meets the body sooner. If
                    // both are missed the result is empty and counts as nothing seen.
                    const auto hit = !lower || (body && body->distance < lower->distance) ? body : lower;
                    inside += hit && !hit->front;
                    ++rays;
                }
            }
            EXPECT_EQ(inside, 0) << "of " << rays << " rays from " << from.x << "," << from.y << "," << from.z
                                 << " with the jaw open " << gape << "°";
        }
    }
}

TEST_P(EverySpecies, ShutsItsMouthOnADarkLineThatTurnsDownAtTheCorners) {
    const SharkShape& shape = GetParam();
    const SharkModel& model = ModelOf(shape);
    // The corners, at the hinge, lie below the front of the mouth: seen from in front the mouth is an arch, never a
    // smile.
    const Vec3 front = 2.0f * model.mouth - model.hinge;
    // front is the hinge mirrored through the mouth's middle: with the hinge at z = 1 and the
    // middle at 1.3 it lies at 1.6. For a length of 4 the hinge must be more than 0.016 lower.
    EXPECT_LT(model.hinge.y, front.y - 0.004f * shape.length);

    // Where the inside of the mouth meets the skin it is nearly black, a crease and not a painted red line.
    int lips = 0;
    for (const auto& [mesh, offset] : {std::pair{&model.body[0], Vec3(0)}, std::pair{&model.jaw[0], model.hinge}}) {
        std::vector<Vec3> skin;
        for (const auto& vertex : mesh->vertices)
            if (vertex.uv.y < Atlas::BODY &&
                glm::distance(vertex.position + offset, model.mouth) < 2 * model.mouthRadius)
                skin.push_back(vertex.position + offset);
        for (const auto& vertex : mesh->vertices) {
            // An exact comparison, so it holds only while the mesh carries this constant
            // unchanged.
            const bool mouth = vertex.uv == Atlas::WHITE;
            // The seam is stored twice, once as skin and once as mouth, each with its own colour.
            // A mouth vertex is on the lip if a skin vertex shares its place to within 0.0004 for
            // a length of 4.
            if (!mouth || std::ranges::none_of(skin, [&](Vec3 point) {
                    return glm::distance(point, vertex.position + offset) < 1e-4f * shape.length;
                }))
                continue;
            ++lips;
            EXPECT_LT(std::max({vertex.color.r, vertex.color.g, vertex.color.b}), 0.1f)
                << (mesh == &model.jaw[0] ? "jaw" : "head") << " at " << vertex.position.x << "," << vertex.position.y
                << "," << vertex.position.z;
        }
    }
    // If the seam were no longer recognised, the colour check would never run; this count makes
    // that a failure.
    EXPECT_GT(lips, 10);
}

struct Tooth {
    Vec3 base;
    float height;
    Vec3 tipNormal;
};

/// A tooth's vertices, in its colour, are the middles of its two faces and then its outline.
std::vector<Tooth> TeethOf(const MeshData& mesh) {
    // Matched exactly against the vertex colour, so a new tooth colour in the mesh has to be
    // repeated here or no teeth are found.
    const Vec3 toothColor{0.8f, 0.77f, 0.68f};
    constexpr std::size_t SIZE = TOOTH_OUTLINE + 2;
    std::vector<Tooth> teeth;
    const auto& v = mesh.vertices;
    for (std::size_t i = 0; i + SIZE <= v.size(); ++i) {
        if (Vec3(v[i].color) != toothColor)
            continue;
        // The outline runs from one end of the base over the tip to the other end. If
        // TOOTH_OUTLINE were 7, the outline would be vertices i + 2 to i + 8, the base the middle
        // of those two and the tip i + 5.
        const Vec3 base = (v[i + 2].position + v[i + 1 + TOOTH_OUTLINE].position) / 2.0f;
        const auto& tip = v[i + 2 + TOOTH_OUTLINE / 2];
        teeth.push_back({base, glm::distance(base, tip.position), tip.normal});
        // With the loop's own increment this lands on the vertex after the tooth. Otherwise its
        // remaining vertices, in the same colour, would be read as further teeth.
        i += SIZE - 1;
    }
    return teeth;
}

TEST_P(EverySpecies, LinesBothJawsWithTeethRightAcrossTheFront) {
    const SharkModel& model = ModelOf(GetParam());
    for (const MeshData* mesh : {&model.body[0], &model.jaw[0]}) {
        const std::vector<Tooth> teeth = TeethOf(*mesh);
        ASSERT_GT(teeth.size(), 4u);
        // The two teeth nearest the midline stand no further apart than neighbours in a row, which are teeth of
        // about the same height on the same side.
        std::vector<float> spacings;
        float front = INFINITY;
        for (const Tooth& a : teeth) {
            float spacing = INFINITY;
            for (const Tooth& b : teeth)
                if (&a != &b && a.base.x * b.base.x > 0 && std::abs(a.height - b.height) < 0.1f * a.height)
                    spacing = std::min(spacing, glm::distance(a.base, b.base));
            // A tooth without a match keeps an infinite spacing, which sorts to the end and hardly
            // touches the median.
            spacings.push_back(spacing);
            // Twice the distance from the midline is the gap to a mirror image: a tooth at x =
            // 0.01 gives 0.02.
            front = std::min(front, 2 * std::abs(a.base.x));
        }
        // Puts the median in its place without sorting the rest. If it is 0.02, the front gap must
        // stay below 0.03.
        std::ranges::nth_element(spacings, spacings.begin() + spacings.size() / 2);
        const float usual = spacings[spacings.size() / 2];
        EXPECT_LT(front, 1.5f * usual) << (mesh == &model.body[0] ? "upper" : "lower") << " jaw";
    }
}

TEST_P(EverySpecies, BaresUpperTeethLargerThanTheLowerAndAsBrightlyLit) {
    const SharkModel& model = ModelOf(GetParam());
    const std::vector<Tooth> upper = TeethOf(model.body[0]);
    const std::vector<Tooth> lower = TeethOf(model.jaw[0]);
    // Compares by height but returns the whole tooth; the list must not be empty.
    const auto tallest = [](const std::vector<Tooth>& teeth) { return std::ranges::max(teeth, {}, &Tooth::height); };
    EXPECT_GT(tallest(upper).height, 1.1f * tallest(lower).height);
    // The light comes from above: a tooth whose tip were lit as it faces, downward, would be as dark as the mouth.
    for (const std::vector<Tooth>* teeth : {&upper, &lower})
        for (const Tooth& tooth : *teeth)
            ASSERT_GT(tooth.tipNormal.y, 0.5f) << (teeth == &upper ? "upper" : "lower") << " tooth at " << tooth.base.x
                                               << "," << tooth.base.y << "," << tooth.base.z;
}

TEST_P(EverySpecies, HingesTheJawAtTheBackOfTheMouth) {
    const SharkShape& shape = GetParam();
    const SharkModel& model = ModelOf(shape);
    const float length = shape.length;
    const Extent jaw = ExtentOf(model.jaw[0], model.hinge);
    const Extent body = ExtentOf(model.body[0]);
    // The jaw lies in front of its hinge, which is low on the head, behind the mouth's middle and below the eyes.
    EXPECT_GT(jaw.min.z, model.hinge.z - 0.01f * length);
    EXPECT_LT(jaw.min.y, model.hinge.y);
    EXPECT_LT(model.hinge.z, model.mouth.z);
    // The origin is at mid-length, so this puts the hinge in the front half of the body.
    EXPECT_GT(model.hinge.z, 0);
    EXPECT_LT(model.hinge.y, model.eye.y);
    EXPECT_GT(model.hinge.y, body.min.y);
    EXPECT_NEAR(model.hinge.x, 0, 1e-4f);
}

} // namespace
} // namespace Vantor::Sharks
