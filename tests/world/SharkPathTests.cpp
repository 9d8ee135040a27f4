/*
 * Checks where sharks may swim and which path a species gets. A path draws points from a box
 * placed round its object, optionally far from a point or near an aim; the manager takes its paths
 * from an area's setting and picks one by shark type. The draws are random, so the tests repeat
 * them or run the same seed twice.
 */
#include "engine/core/Random.h"
#include "support/GameTest.h"
#include "world/AreaSetting.h"
#include "world/SharkPath.h"
#include "world/SharkPathManager.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using Engine::Vec3;

class SharkPaths : public Tests::GameTest {
protected:
    SharkPath& AddPath(Vec3 at, SharkPath::Wiring wiring) {
        Engine::Object& object = NewObject("path");
        object.Transform().SetPosition(at);
        return object.Add<SharkPath>(std::move(wiring));
    }

    // The manager learns of its paths through an area's setting, so both are made here, afresh on
    // each call. `Initialize` has to come before the manager is asked for a path.
    SharkPathManager& ManagerOf(std::vector<SharkPath*> paths) {
        Engine::Object& area = NewObject("area");
        AreaSetting& setting =
            area.Add<AreaSetting>(AreaSetting::Wiring{.defaultCameraTransform = area.Transform(), .sharkPaths = paths});
        SharkPathManager& manager = NewObject("manager").Add<SharkPathManager>();
        manager.Initialize(setting);
        return manager;
    }
};

TEST_F(SharkPaths, BoxIsAroundTheObjectAndSamplesStayInIt) {
    // The corners are relative to the object: x from -1 to 3 round 100 gives 99 to 103.
    const SharkPath& path = AddPath({100, 0, 0}, {.minPos = {-1, 2, 0}, .maxPos = {3, 4, 10}});
    EXPECT_EQ(path.BoxMin(), Vec3(99, 2, 0));
    EXPECT_EQ(path.BoxMax(), Vec3(103, 4, 10));
    for (int draw = 0; draw < 200; ++draw) {
        const Vec3 point = path.SampleNextTargetPoint();
        ASSERT_TRUE(glm::all(glm::greaterThanEqual(point, path.BoxMin())) &&
                    glm::all(glm::lessThanEqual(point, path.BoxMax())))
            << point.x << " " << point.y << " " << point.z;
    }
}

TEST_F(SharkPaths, FarPointIsFarHorizontallyAndTheThirtyFirstDrawIsTakenUntested) {
    const SharkPath& wide = AddPath({0, 0, 0}, {});
    for (int draw = 0; draw < 100; ++draw) {
        const Vec3 point = wide.SampleNextTargetPoint({0, 0, 0}, 5);
        ASSERT_GT(point.x * point.x + point.z * point.z, 25) << "only x and z count";
    }

    // Half a metre wide: no point lies 2 m away, so all 30 tested draws miss.
    const SharkPath& narrow = AddPath({0, 0, 0}, {.minPos = {-0.25f, -10, -0.25f}, .maxPos = {0.25f, 10, 0.25f}});
    // The same seed is played twice: once for the far point, once for 31 plain draws. Equal points
    // show that the last draw was taken, and the equal number read afterwards shows that both runs
    // used up the same amount of randomness.
    Engine::Random::Seed(11);
    const Vec3 taken = narrow.SampleNextTargetPoint({0, 0, 0}, 2);
    const float after = Engine::Random::Range(0.0f, 1.0f);

    Engine::Random::Seed(11);
    Vec3 thirtyFirst{0};
    for (int draw = 0; draw < 31; ++draw)
        thirtyFirst = narrow.SampleNextTargetPoint();
    EXPECT_EQ(taken, thirtyFirst);
    EXPECT_EQ(after, Engine::Random::Range(0.0f, 1.0f)) << "31 draws of three, no more";
}

TEST_F(SharkPaths, TrySamplePointStaysNearTheAimOrFallsBackToTheCurrentPosition) {
    const SharkPath& path = AddPath({0, 0, 0}, {.minPos = {-5, -5, -5}, .maxPos = {5, 5, 5}});
    Vec3 result{0};
    ASSERT_TRUE(path.TrySamplePoint({0, 0, 0}, {0, 0, 1}, 3, result));
    // The aim is (0, 0, 3) and a draw may be off by 1 along each axis, so the farthest corner is
    // √3 away.
    EXPECT_LE(glm::length(result - Vec3(0, 0, 3)), std::sqrt(3.0f) + 1e-5f);

    const Vec3 current{1, 2, 3};
    // An aim at x = 51 is far outside the box, so no draw can succeed; the result is still
    // written, with the current position.
    EXPECT_FALSE(path.TrySamplePoint(current, {1, 0, 0}, 50, result));
    EXPECT_EQ(result, current);

    // Near a face, most draws miss, but the aim itself is inside.
    EXPECT_TRUE(path.TrySamplePoint({0, 0, 0}, {1, 0, 0}, 5, result));
    EXPECT_LE(result.x, 5);
}

TEST_F(SharkPaths, ReservedPathsComeFirstAndOpenPathsMayRefuse) {
    using enum SharkType;
    SharkPath& reserved = AddPath({}, {.explicitSharkTypes = {Megalodon, WhaleShark}});
    SharkPath& open = AddPath({}, {});
    SharkPath& refusing = AddPath({}, {.disabledSharkTypes = {SawShark}});
    SharkPath& reservedForOthers = AddPath({}, {.explicitSharkTypes = {TigerShark}});
    // The open path is listed first, yet the Megalodon gets the reserved one, so a reservation
    // outweighs the order.
    const SharkPathManager& manager = ManagerOf({&open, &reserved, &refusing, &reservedForOthers});

    std::set<SharkPath*> blue;
    for (int draw = 0; draw < 100; ++draw) {
        ASSERT_EQ(manager.FindEmptyPath(Megalodon), &reserved);
        ASSERT_EQ(manager.FindEmptyPath(SawShark), &open);
        blue.insert(manager.FindEmptyPath(BlueShark));
    }
    EXPECT_EQ(blue, (std::set<SharkPath*>{&open, &refusing})) << "both open paths, at random";
}

TEST_F(SharkPaths, SpeciesThatEveryOpenPathRefusesGetsNone) {
    SharkPath& first = AddPath({}, {.disabledSharkTypes = {SharkType::BullShark}});
    SharkPath& second = AddPath({}, {.disabledSharkTypes = {SharkType::BlueShark, SharkType::BullShark}});
    // Reserved for another species, this path must not serve the bull shark as a last resort
    // either.
    SharkPath& reserved = AddPath({}, {.explicitSharkTypes = {SharkType::BlueShark}});
    const SharkPathManager& manager = ManagerOf({&first, &second, &reserved});
    EXPECT_EQ(manager.FindEmptyPath(SharkType::BullShark), nullptr);
    EXPECT_EQ(ManagerOf({}).FindEmptyPath(SharkType::BullShark), nullptr);
}

} // namespace
} // namespace Vantor
