/*
 * Covers feeding: how a rate becomes a particle limit or a wanted number of fish, how the school
 * grows and shrinks toward that number, and how its fish move. The `Feeding` tests mostly go
 * through the feed manager, which passes a level on to the fixture's school; the `Flocking` tests
 * build a school of their own and watch it for a simulated minute. A school already running
 * changes by one fish a step, so steps have to pass between setting a level and counting the fish.
 */
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/Layer.h"
#include "world/AquariumFixture.h"
#include "world/FeedManager.h"
#include "world/FishSchool.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace Vantor {
namespace {

using Engine::Vec3;

// Keeps the school's order, so comparing two snapshots checks both which fish there are and how
// they are lined up. The pointers keep no fish alive.
std::vector<Engine::Object*> FishObjects(const FishSchool& school) {
    std::vector<Engine::Object*> objects;
    for (const FishSchool::Fish& fish : school.Fishes())
        objects.push_back(fish.object);
    return objects;
}

TEST(FeedLevels, AreTruncatedAndClamped) {
    const float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    // The rate runs from the minimum to the maximum, not from zero: 0.3 between 1 and 50 is 1 +
    // 0.3 × 49 = 15.7, cut to 15. Rates beyond 0 to 1 are held at the ends. Not-a-number has to
    // end at the minimum before any conversion, since turning it into an integer is undefined in
    // C++.
    for (const auto& [rate, min, max, count] : {std::tuple{0.3f, 1, 50, 15},
                                                {0.0f, 1, 50, 1},
                                                {1.0f, 1, 50, 50},
                                                {0.5f, 1, 50, 25},
                                                {0.5f, 1, 100, 50},
                                                {-3.0f, 1, 50, 1},
                                                {7.0f, 1, 100, 100},
                                                {NOT_A_NUMBER, 1, 50, 1},
                                                {0.999f, 0, 3, 2}})
        EXPECT_EQ(FeedManager::LevelCount(rate, min, max), count) << rate << " of " << min << " to " << max;
}

class Feeding : public AquariumTest {};

TEST_F(Feeding, SetsThePlanktonCloudsSize) {
    Engine::ParticleSystem& plankton = Background("plankton").Get<Engine::ParticleSystem>();
    // The range is 1 to 100, so a rate of 0.5 gives 1 + 49.5, cut to 50, and even a negative rate
    // leaves one particle.
    for (const auto& [rate, count] : {std::pair{0.5f, 50}, {2.0f, 100}, {-1.0f, 1}}) {
        Feed().SetPlankton(rate);
        EXPECT_EQ(plankton.MaxParticles(), count) << rate;
    }
}

TEST_F(Feeding, GrowsTheSchoolOneFishAFrameAndRestoresEatenFishOnlyWhenSetAgain) {
    // The school must have had its first step before the level is set, or that step would fill it
    // all at once.
    Step();
    Feed().SetFish(0.3f);
    EXPECT_EQ(School().WantedCount(), 15);
    EXPECT_EQ(School().Fishes().size(), 1u) << "the first fish comes at once";
    // Thirteen steps add one fish each to the first, making 14; of the next five steps just one
    // still has a fish to add.
    Step(13);
    EXPECT_EQ(School().Fishes().size(), 14u);
    Step(5);
    EXPECT_EQ(School().Fishes().size(), 15u);

    const std::vector<Engine::Object*> before = FishObjects(School());
    Feed().SetFish(0.3f);
    Step();
    EXPECT_EQ(FishObjects(School()), before) << "the same level changes nothing";

    // Each removal lowers the wanted count along with the list, from 15 to 13, and so the steps
    // that follow add nothing.
    Feed().RemoveFish(*before[3]);
    Feed().RemoveFish(*before[7]);
    Step(5);
    EXPECT_EQ(School().Fishes().size(), 13u) << "eaten fish are not replaced";
    EXPECT_EQ(School().WantedCount(), 13);

    // The same rate changed nothing before, but now its 15 differs from the wanted 13, so the
    // school fills up again.
    Feed().SetFish(0.3f);
    Step(3);
    EXPECT_EQ(School().Fishes().size(), 15u);
}

TEST_F(Feeding, StartsTheSchoolWithItsWantedNumberAtOnce) {
    Feed().SetFish(0.3f);
    // Setting the level brings one fish; the school's first step then adds the other 14 together.
    EXPECT_EQ(School().Fishes().size(), 1u);
    Step();
    EXPECT_EQ(School().Fishes().size(), 15u);
}

TEST_F(Feeding, IgnoresAStrangerAndTheSameFishTwice) {
    School().SetWantedCount(3);
    School().AdjustCount();
    Step(3);
    Engine::Object& stranger = NewObject("fish");
    // With the name and layer of a fish, the stranger can be told apart only by its absence from
    // the school's list.
    stranger.SetLayer(Layer::Fish());
    Feed().RemoveFish(stranger);
    EXPECT_EQ(School().Fishes().size(), 3u);
    EXPECT_EQ(School().WantedCount(), 3);

    // Taken before the removal, because afterwards the school no longer lists the fish. The second
    // call must find nothing to remove, or the wanted count would fall to 1.
    Engine::Object& eaten = *School().Fishes()[1].object;
    Feed().RemoveFish(eaten);
    Feed().RemoveFish(eaten);
    EXPECT_EQ(School().WantedCount(), 2);
    EXPECT_FALSE(eaten.IsActive()) << "gone from the mouths' view at once";
}

TEST_F(Feeding, ShrinksTheSchoolFromItsNewestFishOneAFrame) {
    School().SetWantedCount(10);
    School().AdjustCount();
    Step(10);
    const std::vector<Engine::Object*> all = FishObjects(School());
    ASSERT_EQ(all.size(), 10u);

    // 0.07 between 1 and 50 is 1 + 0.07 × 49 = 4.43, so four fish are wanted. Setting the level
    // takes out the first of the surplus itself, leaving nine, and each step takes one more.
    Feed().SetFish(0.07f);
    EXPECT_EQ(School().Fishes().size(), 9u);
    for (std::size_t left = 8; left >= 4; --left) {
        Step();
        EXPECT_EQ(School().Fishes().size(), left);
    }
    // Three spare steps show that the shrinking ends at four. Those left are the first four of the
    // earlier snapshot in their old order, so fish leave from the back of the list.
    Step(3);
    EXPECT_EQ(FishObjects(School()), std::vector(all.begin(), all.begin() + 4));
}

TEST_F(Feeding, AimsTheSchoolInsideItsRoamingBox) {
    // The aim lies 5 to the side and comes back at 0.2, the edge of the box in x; the -0.1 in y is
    // already inside and stays.
    Feed().SetFishTargetPoint(SCHOOL_PLACE + Vec3(5, -0.1f, 0));
    EXPECT_EQ(School().Waypoint(), SCHOOL_PLACE + Vec3(0.2f, -0.1f, 0));
    EXPECT_GE(School().SpeedFactor(), 1);
}

TEST_F(Feeding, FishDartAsideFromASharkInTheirMidstButNotAllAtOnce) {
    std::vector<Engine::Mesh::Vertex> vertices(3);
    vertices[2].position = {0, 0, 0.2f};
    const auto mesh = std::make_shared<const Engine::Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2});
    const auto material = std::make_shared<const Engine::Material>();
    constexpr Vec3 MIDDLE{0, 5, -40};
    // Both schools get the same place and options except for the mask. A mask of 0 names no layer,
    // which makes that school the yardstick for how many fish pass the body by chance.
    const auto schoolAround = [&](std::uint32_t predatorMask) -> const FishSchool& {
        Engine::Object& object = NewObject("school");
        object.Transform().SetPosition(MIDDLE);
        return object.Add<FishSchool>(
            FishSchool::Options{.kinds = {{.mesh = mesh, .material = material, .length = 0.25f, .speed = 1.2f}},
                                .wantedCount = 40,
                                .roamingHalfExtents = {3, 1, 3},
                                .spawnHalfExtents = {1.5f, 0.5f, 1.5f},
                                .predatorMask = predatorMask});
    };
    const FishSchool& wary = schoolAround(static_cast<std::uint32_t>(LayerMask::Unit()));
    const FishSchool& heedless = schoolAround(0);
    // Both schools get their fish before the shark exists, so it appears among them and they
    // cannot have kept clear of it beforehand.
    Step();
    // A body 3 m long, lying through the middle of both schools.
    Engine::Object& shark = NewObject("shark");
    shark.SetLayer(Layer::Unit());
    shark.Transform().SetPosition(MIDDLE);
    shark.Add<Engine::BoxCollider>(Vec3(0), Vec3(0.4f, 0.4f, 3));
    // Counts the fish in a tube of radius 0.8 round the body's axis, 1.5 m to either side of the
    // middle, which is the body's whole length.
    const auto nearBody = [&](const FishSchool& school) {
        int near = 0;
        for (const FishSchool::Fish& fish : school.Fishes()) {
            const Vec3 from = fish.position - MIDDLE;
            near += std::abs(from.z) < 1.5f && glm::length(Engine::Vec2(from.x, from.y)) < 0.8f;
        }
        return near;
    };
    int waryNear = 0;
    int heedlessNear = 0;
    // Summed over 120 frames, a fish counts once for each frame it spends near the body, so the
    // result does not hang on one moment.
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        waryNear += nearBody(wary);
        heedlessNear += nearBody(heedless);
    }
    // Multiplying before dividing keeps the integer arithmetic exact to within one: 401 × 3 / 4 is
    // 300.
    EXPECT_LT(waryNear, heedlessNear * 3 / 4) << "they keep off its body";
    EXPECT_GT(waryNear, 0) << "some are caught by surprise";
}

// A school without the aquarium: 30 fish of two kinds in a box of 12 by 4 by 12, with a sphere of
// radius 1.5 in its middle that they have to swim round.
class Flocking : public Tests::GameTest {
protected:
    static constexpr Vec3 MIDDLE{0, 5, 0};
    static constexpr Vec3 HALF{6, 2, 6};

    Flocking() {
        std::vector<Engine::Mesh::Vertex> vertices(3);
        vertices[1].position = {0.1f, 0, 0};
        vertices[2].position = {0, 0, 0.2f};
        const auto mesh = std::make_shared<const Engine::Mesh>(vertices, std::vector<std::uint32_t>{0, 1, 2});
        const auto material = std::make_shared<const Engine::Material>();
        Engine::Object& object = NewObject("school");
        object.Transform().SetPosition(MIDDLE);
        school = &object.Add<FishSchool>(
            FishSchool::Options{.kinds = {{.mesh = mesh, .material = material, .length = 0.25f, .speed = 1.2f},
                                          {.mesh = mesh, .material = material, .length = 0.4f, .speed = 1.6f}},
                                .wantedCount = 30,
                                .roamingHalfExtents = HALF,
                                .minWaypointSeconds = 3,
                                .maxWaypointSeconds = 6,
                                .obstacles = {{.center = MIDDLE, .radius = 1.5f}}});
    }

    FishSchool* school = nullptr;
};

TEST_F(Flocking, KeepsThirtyFishFiniteApartAndInTheirBox) {
    Step();
    ASSERT_EQ(school->Fishes().size(), 30u);
    std::set<int> kinds;
    std::set<float> scales;
    Vec3 firstWaypoint = school->Waypoint();
    int waypointChanges = 0;
    float travelled = 0;
    Vec3 lastMiddle = MIDDLE;
    float closestToObstacle = 1e9f;
    // Each turn lets one second pass and then looks at the school once; what happens between two
    // looks is not checked.
    for (int second = 0; second < 60; ++second) {
        Step(60);
        Vec3 middle{0};
        for (const FishSchool::Fish& fish : school->Fishes()) {
            ASSERT_TRUE(std::isfinite(fish.position.x) && std::isfinite(fish.position.y) &&
                        std::isfinite(fish.position.z));
            // The small allowance is for rounding when a fish is right at a face of the box.
            ASSERT_TRUE(glm::all(glm::lessThanEqual(glm::abs(fish.position - MIDDLE), HALF + 1e-4f)))
                << fish.position.x << " " << fish.position.y << " " << fish.position.z;
            EXPECT_LT(glm::distance(fish.object->Transform().Position(), fish.position), 1e-4f);
            // A thirtieth of each position adds up to the mean only because the size was asserted
            // to be 30; the two numbers have to change together.
            middle += fish.position / 30.0f;
            closestToObstacle = std::min(closestToObstacle, glm::distance(fish.position, MIDDLE));
            kinds.insert(fish.kind);
            scales.insert(fish.scale);
        }
        travelled += glm::distance(middle, lastMiddle);
        lastMiddle = middle;
        // `firstWaypoint` moves on with each change, so it holds the last one seen. A waypoint
        // lasts 3 to 6 s, which makes at least about ten in a minute, and the eight asked for
        // below leave some room.
        if (school->Waypoint() != firstWaypoint) {
            ++waypointChanges;
            firstWaypoint = school->Waypoint();
        }

        // The lower limit holds for each fish, the upper one for the mean, so a single straggler
        // does not fail the test but a scattered school does.
        float nearestSum = 0;
        for (const FishSchool::Fish& fish : school->Fishes()) {
            float nearest = 1e9f;
            for (const FishSchool::Fish& other : school->Fishes())
                if (&other != &fish)
                    nearest = std::min(nearest, glm::distance(fish.position, other.position));
            EXPECT_GT(nearest, 0.08f) << "at " << second << " s";
            nearestSum += nearest;
        }
        EXPECT_LT(nearestSum / 30, 1.5f) << "they swim together, at " << second << " s";
    }
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_GT(scales.size(), 20u);
    EXPECT_GE(waypointChanges, 8);
    EXPECT_GT(travelled, 30) << "the school moves about";
    EXPECT_GE(closestToObstacle, 1.5f - 1e-4f) << "round the obstacle";
}

TEST_F(Flocking, DrawsEachKindInOneGo) {
    Step(2);
    const std::vector<Engine::InstancedRenderer*> renderers = school->Object().FindAll<Engine::InstancedRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    // A sum of exactly 30 over both renderers means that no fish is left out or drawn by both
    // kinds.
    EXPECT_EQ(renderers[0]->Instances().size() + renderers[1]->Instances().size(), 30u);
    EXPECT_GT(renderers[0]->Instances().size(), 5u);
}

} // namespace
} // namespace Vantor
