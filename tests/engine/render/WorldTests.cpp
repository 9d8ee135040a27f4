#include "WorldFixture.h"
#include "engine/render/Capture.h"

#include "engine/render/Culling.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace Tests {
namespace {

using namespace Engine;
using testing::Lt;

TEST(Culling, ALevelIsChosenByTheScreenHeightItNeedsTimesTheBiasOfWhatTheFogLeaves) {
    const std::vector<MeshRenderer::Lod> lods{{nullptr, 0.3f}, {nullptr, 0.1f}, {nullptr, 0.02f}};
    struct Case {
        float screenHeight;
        float lodBias;
        int level;
        float clarity = 1;
    };
    // Fog takes detail off what it fades, but hides nothing that its size would show.
    for (const auto [screenHeight, lodBias, level, clarity] :
         {Case{0.5f, 1, 0}, Case{0.3f, 1, 0}, Case{0.2f, 1, 1}, Case{0.05f, 1, 2}, Case{0.01f, 1, -1}, Case{0.5f, 2, 1},
          Case{0.05f, 2, 2}, Case{0.03f, 2, -1}, Case{0.25f, 0.5f, 0}, Case{0.5f, 1, 1, 0.5f}, Case{0.5f, 1, 2, 0.1f},
          Case{0.5f, 1, 2, 0}, Case{0.05f, 1, 2, 0}, Case{0.01f, 1, -1, 0}})
        EXPECT_EQ(ChooseLod(lods, screenHeight, lodBias, clarity), level)
            << screenHeight << " at bias " << lodBias << " and clarity " << clarity;

    // A sphere of radius 1 at 10 m under a field of 90° spans a tenth of the screen's height.
    EXPECT_NEAR(ScreenHeight({.radius = 1}, 10, 90), 0.1f, 1e-5f);
    // A sphere that holds the camera is drawn at the finest level, under any field and bias.
    for (const float fieldOfView : {40.0f, 60.0f, 90.0f})
        EXPECT_EQ(ChooseLod(lods, ScreenHeight({.radius = 1}, 0.5f, fieldOfView), 5), 0) << fieldOfView;
}

TEST(Culling, TheWaterLeavesAThingTheShareOfItsContrastThatTheShaderDoes) {
    // The clearest channel sets it, as in the shader: 1 at the eye, 0 at the farthest that is drawn and beyond.
    const Vec3 fading{0.5f, 0.02f, 0.04f};
    EXPECT_FLOAT_EQ(Clarity(fading, 100, 0), 1);
    EXPECT_NEAR(Clarity(fading, 100, 50), (std::exp(-1.0f) - std::exp(-2.0f)) / (1 - std::exp(-2.0f)), 1e-6f);
    EXPECT_FLOAT_EQ(Clarity(fading, 100, 100), 0);
    EXPECT_FLOAT_EQ(Clarity(fading, 100, 300), 0);
    // Nearer than nothing, as the near side of a sphere that holds the eye is; and clear water fades nothing.
    EXPECT_FLOAT_EQ(Clarity(fading, 100, -5), 1);
    EXPECT_FLOAT_EQ(Clarity(Vec3(0), INFINITY, 1000), 1);
}

TEST(Culling, ASphereIsKeptWhenAnyOfItMayBeInView) {
    // Looking along +z from the origin with 90° each way, from 1 m to 100 m.
    const Frustum frustum(glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f));
    struct Case {
        Vec3 centre;
        float radius;
        bool seen;
    };
    for (const auto [centre, radius, seen] :
         {Case{{0, 0, 10}, 1, true}, Case{{0, 0, -10}, 1, false}, Case{{0, 0, -1}, 2.5f, true},
          Case{{12, 0, 10}, 1, false}, Case{{10.5f, 0, 10}, 1, true}, Case{{0, -12, 10}, 1, false},
          Case{{0, 0, 102}, 1, false}, Case{{0, 0, 100.5f}, 1, true}})
        EXPECT_EQ(frustum.Overlaps({centre, radius}), seen) << centre.x << " " << centre.y << " " << centre.z;

    // Swept: in view where any of the sweep is, out where all of it lies beyond one plane.
    struct Swept {
        Vec3 centre;
        Vec3 sweep;
        bool seen;
    };
    for (const auto [centre, sweep, seen] :
         {Swept{{0, 20, 10}, {0, -20, 0}, true}, Swept{{0, 20, 10}, {0, 5, 0}, false},
          Swept{{30, 5, 10}, {0, -40, 0}, false}, Swept{{30, 20, 30}, {-20, -20, 0}, true},
          Swept{{0, 0, 10}, {0, 40, 0}, true}, Swept{{0, 0, -10}, {0, -5, -5}, false}})
        EXPECT_EQ(frustum.Overlaps({centre, 1}, sweep), seen) << centre.x << " " << centre.y << " " << centre.z;

    const Sphere placed = BoundingSphere({.min = {-1, -1, -1}, .max = {1, 1, 1}},
                                         glm::scale(glm::translate(glm::mat4(1), Vec3(5, 0, 0)), Vec3(1, 3, 1)));
    EXPECT_EQ(placed.center, Vec3(5, 0, 0));
    EXPECT_NEAR(placed.radius, 3 * std::sqrt(3.0f), 1e-4f);
}

TEST(Culling, ABoxIsSeenBelowAnAngleWhenTheSteepestWayToItsTopRisesLess) {
    // From the origin, against a sine of 0.3 (about 17.5°).
    struct Case {
        Bounds box;
        bool below;
    };
    for (const auto [box, below] : {Case{{{-5, -3, 5}, {5, -1, 15}}, true}, Case{{{-5, -3, 5}, {5, 0, 15}}, true},
                                    // Its top 2 m up, 10 m away at the nearest (a sine of 0.196), and 5 m away (0.371).
                                    Case{{{-5, -3, 10}, {5, 2, 15}}, true}, Case{{{-5, -3, 5}, {5, 2, 15}}, false},
                                    // The nearest point of the top is a corner, 10 m away: below up to 3.14 m.
                                    Case{{{6, 0, 8}, {9, 3, 12}}, true}, Case{{{6, 0, 8}, {9, 3.3f, 12}}, false},
                                    // Over the eye, however thin and high.
                                    Case{{{-50, 0.5f, -50}, {50, 0.6f, 50}}, false}})
        EXPECT_EQ(SeenBelow(box, Vec3(0), 0.3f), below)
            << box.min.y << " to " << box.max.y << " from x " << box.min.x << ", z " << box.min.z;

    const Bounds turned =
        PlacedBounds({.min = {-1, -1, -1}, .max = {1, 1, 1}},
                     glm::rotate(glm::translate(glm::mat4(1), Vec3(0, 4, 0)), glm::radians(45.0f), Vec3(0, 1, 0)));
    EXPECT_NEAR(turned.max.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(turned.min.z, -std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(turned.max.y, 5, 1e-5f);
}

TEST_F(WorldTest, RaysAndScreenPointsAreInverse) {
    cameraObject.Transform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::normalize(Vec3(1, 2, 0))));
    const Vec3 point{2, 1, 15};
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    EXPECT_NEAR(onScreen.z, glm::dot(point - Vec3(0, 3, 0), cameraObject.Transform().Forward()), 1e-4f);
    const Ray ray = camera.ScreenPointToRay(Vec2(onScreen));
    EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(point - ray.origin))), 0, 1e-4f);
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);

    // Straight ahead is the middle of the screen, and +x is to the right.
    cameraObject.Transform().SetRotation({1, 0, 0, 0});
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint({0, 3, 10})), Vec2(270, 480)), 0.01f);
    EXPECT_GT(camera.WorldToScreenPoint({1, 3, 10}).x, 270);
    EXPECT_LT(camera.WorldToScreenPoint({0, 3, -10}).z, 0);
}

TEST_F(WorldTest, ALitBoxIsDrawnWhereTheCameraSaysAndFadesIntoTheWaterWithDistance) {
    const auto material = std::make_shared<Material>(Material{.color = {0.9f, 0.5f, 0.3f, 1}});
    const Bitmap empty = Draw();
    const auto mesh = Box(Vec3(2));
    Object& box = Place(mesh, material, {2, 3, 8});
    const Bitmap near = Draw();
    // The graphics card keeps the only copy, and the box goes on being drawn from it below.
    EXPECT_TRUE(mesh->Vertices().empty() && mesh->Indices().empty());
    EXPECT_EQ(mesh->TriangleCount(), 12);

    const Vec2 centre = Vec2(camera.WorldToScreenPoint({2, 3, 8}));
    const Vec2 aside = Vec2(camera.WorldToScreenPoint({-2, 3, 8}));
    EXPECT_GT(glm::length(Vec3(At(near, centre) - At(empty, centre))), 30) << "The box is missing";
    EXPECT_LT(glm::length(Vec3(At(near, aside) - At(empty, aside))), 4) << "Something else was drawn";
    const auto redness = [](glm::ivec3 color) { return color.r - color.b; };
    EXPECT_GT(redness(At(near, centre)), redness(At(empty, centre)) + 40) << "Red should show at 8 m";

    // The same box further away keeps its size on the screen and nears the backdrop behind it, with the fog's ripples
    // or without.
    for (const bool fogRipples : {true, false}) {
        RenderPipeline::SetDefault(
            std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{.fogRipples = fogRipples}));
        float lastDifference = 1e9f;
        for (const float distance : {16.0f, 32.0f, 64.0f}) {
            box.Transform().SetPosition({distance / 4, 3, distance});
            box.Transform().SetLocalScale(Vec3(distance / 8));
            const Bitmap far = Draw();
            const float difference = glm::length(Vec3(At(far, centre) - At(empty, centre)));
            EXPECT_LT(difference, lastDifference) << "at " << distance << " m, ripples " << fogRipples;
            lastDifference = difference;
        }
        EXPECT_LT(lastDifference, 6) << "A far box should all but melt into the backdrop, ripples " << fogRipples;
    }
}

TEST_F(WorldTest, OnlyWhatIsSeenAgainstTheSurfaceTakesItsRipplesIntoItsFog) {
    // From 22 m under the surface, a box 28 m away, looking 45° up at the surface 31 m away, and then 25° down.
    const auto material = std::make_shared<Material>(Material{.color = {0.9f, 0.5f, 0.3f, 1}});
    cameraObject.Transform().SetPosition({0, -10, 0});
    for (const float pitch : {-45.0f, 25.0f}) {
        const Quat turn = glm::angleAxis(glm::radians(pitch), Vec3(1, 0, 0));
        cameraObject.Transform().SetRotation(turn);
        Object& box = Place(Box(Vec3(1)), material, Vec3(0, -10, 0) + turn * Vec3(0, 0, 28), Vec3(3));
        std::array<Bitmap, 2> pictures;
        for (const bool fogRipples : {false, true}) {
            RenderPipeline::SetDefault(
                std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{.fogRipples = fogRipples}));
            pictures[fogRipples] = Draw();
        }
        // Over the middle of the box.
        const Vec2 centre = Vec2(camera.WorldToScreenPoint(box.Transform().Position()));
        int most = 0;
        for (int x = -20; x <= 20; x += 5)
            for (int y = -20; y <= 20; y += 5) {
                const glm::ivec3 change =
                    glm::abs(At(pictures[1], centre + Vec2(x, y)) - At(pictures[0], centre + Vec2(x, y)));
                most = std::max({most, change.r, change.g, change.b});
            }
        if (pitch < 0)
            EXPECT_GT(most, 4) << "The box seen against the surface should take its ripples";
        else
            EXPECT_EQ(most, 0) << "The box seen below the surface should not change";
        box.Destroy();
    }
}

TEST_F(WorldTest, FarObjectsDrawTheirLighterLevelsAndThoseOutOfViewNothing) {
    RenderPipeline::SetDefault(std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{.shadows = false}));
    const auto material = std::make_shared<Material>();
    Object& ball = NewObject("Ball");
    ball.Add<MeshRenderer>(std::vector<MeshRenderer::Lod>{{Ball(24), 0.2f}, {Ball(6), 0.05f}}, material);
    const auto trianglesAt = [&](Vec3 position) {
        ball.Transform().SetPosition(position);
        Draw();
        return stats.triangles;
    };
    const int near = trianglesAt({0, 3, 4});
    const int far = trianglesAt({0, 3, 30});
    const int tiny = trianglesAt({0, 3, 80});
    const int behind = trianglesAt({0, 3, -4});
    EXPECT_EQ(near - far, Ball(24)->TriangleCount() - Ball(6)->TriangleCount());
    EXPECT_EQ(far - tiny, Ball(6)->TriangleCount());
    EXPECT_EQ(behind, tiny);

    ball.SetLayer(3);
    camera.SetCullingMask(~0u << 4);
    EXPECT_EQ(trianglesAt({0, 3, 4}), tiny);
    camera.SetCullingMask(1u << 3);
    EXPECT_EQ(trianglesAt({0, 3, 4}), near);
}

TEST_F(WorldTest, TheWaterHidesTheDetailOfWhatItFogsButNotOfAddedLight) {
    RenderPipeline::SetDefault(std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{.shadows = false}));
    Draw();
    const int without = stats.triangles;
    const auto trianglesOf = [&](Material material) {
        Object& ball = NewObject("Ball");
        ball.Add<MeshRenderer>(std::vector<MeshRenderer::Lod>{{Ball(24), 0.2f}, {Ball(6), 0.05f}},
                               std::make_shared<Material>(material));
        // Big enough on the screen for the finer level in clear water, but the water has taken about half of its
        // contrast.
        ball.Transform().SetPosition({0, 3, 16});
        Draw();
        ball.SetActive(false);
        return stats.triangles - without;
    };
    EXPECT_EQ(trianglesOf({}), Ball(6)->TriangleCount());
    EXPECT_EQ(trianglesOf({.emission = Vec3(0.03f)}), Ball(6)->TriangleCount())
        << "a surface's own faint light fades into the fog with the rest of its colour";
    EXPECT_EQ(trianglesOf({.kind = Material::Kind::Glow, .blend = Material::Blend::Additive, .emission = Vec3(0.5f)}),
              Ball(24)->TriangleCount());
}

TEST_F(WorldTest, EachInstanceDrawsTheLevelOfItsOwnSize) {
    RenderPipeline::SetDefault(std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{.shadows = false}));
    camera.SetWater(std::make_shared<WaterMaterial>(WaterMaterial{.lightShafts = 0}));
    Object& school = NewObject("School");
    auto& instanced = school.Add<InstancedRenderer>(std::vector<MeshRenderer::Lod>{{Ball(24), 0.2f}, {Ball(6), 0.05f}},
                                                    std::make_shared<Material>());
    instanced.Instances() = {
        {.position = {0, 3, 4}}, {.position = {0.5f, 3, 5}}, {.position = {0, 3, 30}}, {.position = {0, 3, 80}}};
    Draw();
    EXPECT_EQ(stats.triangles, 2 * Ball(24)->TriangleCount() + Ball(6)->TriangleCount() + 1);
    EXPECT_EQ(stats.draws, 3) << "A draw for each level in use, and the backdrop";
}

TEST_F(WorldTest, RenderersThatShareAMeshAndAMaterialAreDrawnTogether) {
    RenderPipeline::SetDefault(std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{.shadows = false}));
    camera.SetWater(std::make_shared<WaterMaterial>(WaterMaterial{.lightShafts = 0}));
    const auto box = Box(Vec3(1));
    const auto material = std::make_shared<Material>(Material{.color = {0.9f, 0.5f, 0.3f, 1}});
    const auto x = [](int i) { return (static_cast<float>(i) - 4.5f) * 0.4f; };
    for (int i = 0; i < 10; ++i)
        Place(box, material, {x(i), 3, 8}, Vec3(0.2f));
    const Bitmap picture = Draw();
    EXPECT_EQ(stats.draws, 2) << "The boxes and the backdrop";
    EXPECT_EQ(stats.triangles, 10 * 12 + 1);
    // Each box is still at its own place, and no larger than it should be.
    const auto redness = [&](float worldX) {
        const glm::ivec3 color = At(picture, Vec2(camera.WorldToScreenPoint({worldX, 3, 8})));
        return color.r - color.b;
    };
    for (int i = 0; i < 10; ++i) {
        EXPECT_GT(redness(x(i)), redness(x(i) + 0.2f) + 30) << "box " << i;
        EXPECT_GT(redness(x(i)), redness(x(i) - 0.2f) + 30) << "box " << i;
    }

    Place(box, material, {0, 4, 8}, {0.2f, 0.4f, 0.2f});
    Place(box, std::make_shared<Material>(), {0, 2, 8});
    Draw();
    EXPECT_EQ(stats.draws, 4) << "An uneven scale and another material each draw on their own";

    // Added light is the same in any order, so it joins up too; blended light must keep its order and does not.
    const auto added = std::make_shared<Material>(
        Material{.kind = Material::Kind::Glow, .blend = Material::Blend::Additive, .emission = Vec3(0.4f)});
    const auto blended = std::make_shared<Material>(
        Material{.kind = Material::Kind::Glow, .blend = Material::Blend::Alpha, .color = {0.4f, 0.4f, 0.4f, 0.5f}});
    for (int i = 0; i < 3; ++i) {
        Place(box, added, {x(i), 1.5f, 8}, Vec3(0.2f));
        Place(box, blended, {x(i), 1, 8}, Vec3(0.2f));
    }
    const Bitmap lit = Draw();
    EXPECT_EQ(stats.draws, 4 + 1 + 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(At(lit, Vec2(camera.WorldToScreenPoint({x(i), 1.5f, 8}))).g,
                  At(lit, Vec2(camera.WorldToScreenPoint({x(i) + 0.2f, 1.5f, 8}))).g + 20)
            << "glowing box " << i;
}

/// A flat rectangle facing up, 10 m across x and `length` along z, in cells of 10 / `across` metres.
std::shared_ptr<Mesh> Flat(float length, int across) {
    Tests::MeshBuilder builder;
    const float cell = 10.0f / static_cast<float>(across);
    const auto at = [&](int i, int j) {
        return Mesh::Vertex{
            .position = {-5 + cell * static_cast<float>(i), 0, -length / 2 + cell * static_cast<float>(j)},
            .normal = {0, 1, 0}};
    };
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < static_cast<int>(std::lround(length / cell)); ++j) {
            builder.Add(at(i, j), at(i + 1, j), at(i + 1, j + 1), {0, 1, 0});
            builder.Add(at(i, j), at(i + 1, j + 1), at(i, j + 1), {0, 1, 0});
        }
    return builder.Build();
}

TEST_F(WorldTest, AWholeStandsInForItsPartsOnlyWhileAllOfThemShowTheirLastLevel) {
    RenderPipeline::SetDefault(std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{.shadows = false}));
    camera.SetWater(std::make_shared<WaterMaterial>(WaterMaterial{.lightShafts = 0}));
    const auto material = std::make_shared<Material>(Material{.color = {0.8f, 0.7f, 0.5f, 1}});
    // Two squares of ground, one behind the other, each with meshes of its own, and the two at their coarser level
    // as one.
    std::vector<MeshRenderer*> parts;
    for (const float z : {15.0f, 25.0f}) {
        Object& part = NewObject("Part");
        part.Transform().SetPosition({0, 0, z});
        parts.push_back(
            &part.Add<MeshRenderer>(std::vector<MeshRenderer::Lod>{{Flat(10, 16), 1.5f}, {Flat(10, 2), 0}}, material));
    }
    Object& whole = NewObject("Whole");
    whole.Transform().SetPosition({0, 0, 20});
    const auto joined = Flat(20, 2);
    whole.Add<MeshRenderer>(joined, material).Join(parts);
    const int fine = parts[0]->Lods()[0].mesh->TriangleCount();
    const int coarse = parts[0]->Lods()[1].mesh->TriangleCount();

    const auto drawnFrom = [&](Vec3 eye) {
        cameraObject.Transform().SetPosition(eye);
        return Draw();
    };
    const Bitmap together = drawnFrom({0, 3, -10});
    EXPECT_EQ(stats.draws, 2) << "The whole and the backdrop";
    EXPECT_EQ(stats.triangles, joined->TriangleCount() + 1);
    whole.SetActive(false);
    const Bitmap apart = drawnFrom({0, 3, -10});
    EXPECT_EQ(stats.draws, 3) << "Without their whole, the parts draw on their own";
    int most = 0;
    for (std::size_t i = 0; i < apart.pixels.size(); ++i)
        most = std::max(most, std::abs(static_cast<int>(apart.pixels[i]) - static_cast<int>(together.pixels[i])));
    EXPECT_LE(most, 4) << "The whole should look as its parts do";
    whole.SetActive(true);

    // Over the first part, it shows its finer level, so each is drawn at its own.
    drawnFrom({0, 3, 12});
    EXPECT_EQ(stats.draws, 3);
    EXPECT_EQ(stats.triangles, fine + coarse + 1);

    // The whole would draw the part that is gone.
    parts[1]->Object().SetActive(false);
    drawnFrom({0, 3, -10});
    EXPECT_EQ(stats.draws, 2);
    EXPECT_EQ(stats.triangles, coarse + 1);
}

TEST_F(WorldTest, WhatCastsAShadowDarkensWhatIsBelowItOnlyWhileShadowsAreOn) {
    camera.SetWater(std::make_shared<WaterMaterial>(WaterMaterial{.sunDirection = {0, -1, 0}, .lightShafts = 0}));
    cameraObject.Transform().SetRotation(glm::angleAxis(glm::radians(20.0f), Vec3(1, 0, 0)));
    Place(Ground(60, 4, false), std::make_shared<Material>(Material{.castsShadow = false}), {0, 0, 10});
    Object& box = Place(Box(Vec3(1.5f)), std::make_shared<Material>(), {0, 3, 10});
    const Vec2 below = Vec2(camera.WorldToScreenPoint({0, 0, 10}));
    const Vec2 aside = Vec2(camera.WorldToScreenPoint({3, 0, 10}));
    const auto brightness = [](glm::ivec3 color) { return color.r + color.g + color.b; };
    // The shadow map is drawn after each frame for the next one, so a caster shows its change a frame late.
    const auto settled = [&] {
        Draw();
        return Draw();
    };

    for (const bool shadows : {true, false}) {
        RenderPipeline::SetDefault(
            std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{.caustics = false, .shadows = shadows}));
        box.SetActive(true);
        const Bitmap shaded = settled();
        box.SetActive(false);
        const Bitmap open = settled();
        EXPECT_EQ(brightness(At(shaded, below)) < brightness(At(open, below)) - 30, shadows) << shadows;
        EXPECT_NEAR(brightness(At(shaded, aside)), brightness(At(open, aside)), 6) << shadows;
    }
}

TEST_F(WorldTest, AShadowStaysUnderItsCasterWhileTheCameraMovesAndAnotherCameraLooksElsewhere) {
    camera.SetWater(std::make_shared<WaterMaterial>(WaterMaterial{.sunDirection = {0, -1, 0}, .lightShafts = 0}));
    cameraObject.Transform().SetRotation(glm::angleAxis(glm::radians(20.0f), Vec3(1, 0, 0)));
    RenderPipeline::SetDefault(std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{.caustics = false}));
    Place(Ground(60, 4, false), std::make_shared<Material>(Material{.castsShadow = false}), {0, 0, 10});
    Place(Box(Vec3(1.5f)), std::make_shared<Material>(), {0, 3, 10});
    const auto brightness = [](glm::ivec3 color) { return color.r + color.g + color.b; };
    // Far off, so that the shadow map that it draws for itself covers other ground.
    Object& other = NewObject("Other camera");
    Camera* const others[] = {&other.Add<Camera>(Camera::Options{})};
    others[0]->SetWater(camera.Water());
    other.Transform().SetPosition({40, 3, 0});
    other.SetActive(false);

    // Toward the box, two metres a frame, which moves the part of the ground that the map covers as far.
    for (int frame = 0; frame < 5; ++frame) {
        cameraObject.Transform().SetPosition({0, 3, -3.0f + 2.0f * static_cast<float>(frame)});
        if (frame == 2)
            CaptureCameras(others, {.size = {64, 64}});
        const Bitmap picture = Draw();
        const int below = brightness(At(picture, Vec2(camera.WorldToScreenPoint({0, 0, 10}))));
        const int aside = brightness(At(picture, Vec2(camera.WorldToScreenPoint({1.8f, 0, 10}))));
        EXPECT_LT(below, aside - 30) << "frame " << frame;
    }
}

TEST_F(WorldTest, SandRockAndPlantsLitAtTheirVerticesLookAsTheyDoLitAtEachPixel) {
    // Without shine, which a coarse mesh only shows at its vertices.
    Place(Ground(60, 30, true), std::make_shared<Material>(Material{.gloss = 0}), {0, 0, 25});
    Place(Ball(12), std::make_shared<Material>(Material{.color = {0.9f, 0.5f, 0.3f, 1}, .gloss = 0}), {-2, 2.5f, 12});
    // A plant's leaf seen from below, lit on the side that faces the eye.
    Place(Ground(2, 2, false),
          std::make_shared<Material>(Material{.kind = Material::Kind::Foliage, .gloss = 0, .doubleSided = true}),
          {1.5f, 4.5f, 9});

    std::vector<Bitmap> pictures;
    for (const bool vertexLighting : {false, true}) {
        RenderPipeline::SetDefault(std::make_shared<RenderPipelineAsset>(
            RenderPipelineAsset{.caustics = false, .shadows = false, .vertexLighting = vertexLighting}));
        pictures.push_back(Draw());
    }
    int most = 0;
    for (float x = 10; x < 540; x += 20)
        for (float y = 10; y < 960; y += 20) {
            const glm::ivec3 difference = glm::abs(At(pictures[0], {x, y}) - At(pictures[1], {x, y}));
            most = std::max({most, difference.r, difference.g, difference.b});
        }
    EXPECT_LE(most, 6);
}

TEST_F(WorldTest, EveryKindOfMaterialDrawsOnceAndInstanced) {
    using enum Material::Kind;
    const Bitmap empty = Draw();
    const Vec3 place{0, 3, 6};
    const Vec2 centre = Vec2(camera.WorldToScreenPoint(place));
    for (const Material::Kind kind : {Lit, Skin, Foliage, Surface, Particle, Glow}) {
        const auto material = std::make_shared<Material>(Material{
            .kind = kind,
            .blend = kind == Glow ? Material::Blend::Additive : Material::Blend::Opaque,
            .color = {0.9f, 0.6f, 0.2f, 1},
            .emission = Vec3(kind == Glow ? 0.5f : 0),
        });
        Object& single = Place(Box(Vec3(1)), material, place);
        single.Get<MeshRenderer>().SetParameters({0.25f, 0.1f, 0.5f, 1});
        EXPECT_GT(glm::length(Vec3(At(Draw(), centre) - At(empty, centre))), 20) << "kind " << static_cast<int>(kind);
        single.Destroy();

        Object& many = NewObject("Many");
        auto& instanced = many.Add<InstancedRenderer>(Box(Vec3(1)), material);
        instanced.Instances() = {{.position = place, .parameters = Vec4(1)}, {.position = place + Vec3(0, 0, 200)}};
        const int before = stats.triangles;
        EXPECT_GT(glm::length(Vec3(At(Draw(), centre) - At(empty, centre))), 20) << "kind " << static_cast<int>(kind);
        EXPECT_EQ(stats.triangles, before) << "The far instance should be culled";
        many.Destroy();
    }
}

TEST_F(WorldTest, TheWorldIsDrawnAsThePipelineSaysAndScreensStaySharpOnTop) {
    Object& screen = NewObject("Screen");
    screen.Add<Canvas>();
    screen.Add<RectTransform>(Placement::Band(1, 241));
    screen.Add<Image>(Image::Options{});
    Place(Box(Vec3(3)), std::make_shared<Material>(Material{.color = {0.9f, 0.5f, 0.3f, 1}}), {0, 3, 10})
        .Transform()
        .SetRotation(glm::angleAxis(glm::radians(20.0f), Vec3(0, 0, 1)));

    // Along a row, the pixels that are neither of the two colours on either side of an edge.
    const auto blended = [](const Bitmap& picture, int y, int from, int to) {
        const glm::ivec3 left = At(picture, {from, y});
        const glm::ivec3 right = At(picture, {to, y});
        int count = 0;
        for (int x = from; x <= to; ++x) {
            const glm::ivec3 color = At(picture, {x, y});
            count += glm::length(Vec3(color - left)) > 6 && glm::length(Vec3(color - right)) > 6;
        }
        return count;
    };
    struct Case {
        float renderScale;
        int multisampling;
        bool smoothEdges;
        bool softEdges;
    };
    for (const auto [renderScale, multisampling, smoothEdges, softEdges] :
         {Case{1, 1, false, false}, Case{1, 4, false, true}, Case{1, 1, true, true}, Case{0.5f, 1, false, true},
          Case{0.8f, 1, true, true}}) {
        RenderPipeline::SetDefault(std::make_shared<RenderPipelineAsset>(RenderPipelineAsset{
            .renderScale = renderScale,
            .multisampling = multisampling,
            .smoothEdges = smoothEdges,
            .lightShafts = false,
            .shadows = false,
        }));
        const Bitmap picture = Draw();
        // The box's slanted left side crosses the middle rows in the left third.
        int edges = 0;
        for (int y = 470; y < 490; ++y)
            edges += blended(picture, y, 5, 200);
        EXPECT_EQ(edges > 0, softEdges) << "at scale " << renderScale << " with " << multisampling
                                        << " samples, smoothing " << smoothEdges;
        for (const int x : {10, 270, 530}) {
            EXPECT_EQ(At(picture, {x, 719}), glm::ivec3(255)) << "The screen should be drawn at full resolution";
            EXPECT_NE(At(picture, {x, 718}), glm::ivec3(255));
        }
    }
}

} // namespace
} // namespace Tests
