/*
 * Builds areas from their templates and checks what the finished scenes must offer: boxes for
 * sharks to swim in, solid ground, the same layout on a rebuild, and a bounded number of triangles
 * in view. The fixture registers the content and turns a template name into a live AreaSetting,
 * from which the area tests read the camera, the shark paths and the objects beneath. One test
 * looks only at the background, which the triangle test adds once and shares among its areas.
 * Where a test destroys an area, it steps the game before it builds the next.
 */
#include "content/Game.h"
#include "content/areas/Areas.h"
#include "content/areas/Background.h"
#include "data/master/MasterData.h"
#include "engine/core/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Culling.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/Layer.h"
#include "framework/core/ResourcePath.h"
#include "support/GameTest.h"
#include "world/AreaSetting.h"
#include "world/SharkPath.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <fmt/format.h>

namespace Vantor {
namespace {

using namespace Engine;

class Areas : public Tests::GameTest {
protected:
    Areas() { RegisterContent(); }

    // The reference points into the new object, so it must not be used after that object's
    // Destroy. Callers that need a clear scene destroy it themselves through area.Object().
    static AreaSetting& Instantiate(std::string_view name) {
        Object& area = Template::Load(fmt::format("{}{}", ResourcePath::AREA_SETTING_ROOT, name)).Instantiate();
        return area.Get<AreaSetting>();
    }
};

/// Triangles drawn from `eye` looking along `forward` in a portrait view, at the levels of detail the renderer picks.
int TrianglesInView(std::span<MeshRenderer* const> renderers, Vec3 eye, Vec3 forward) {
    // In degrees, from top to bottom of the view; at 9:16 that leaves about 29 degrees from side
    // to side. ScreenHeight gets the same angle, so culling and the choice of level agree.
    constexpr float FIELD_OF_VIEW = 50;
    // The up vector must not be parallel to the view, or the cross product inside lookAt is zero
    // and the matrix is not finite. Looking straight down therefore takes z as up.
    const glm::mat4 view =
        glm::lookAtLH(eye, eye + forward, std::abs(forward.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
    const Frustum frustum(glm::perspectiveLH_NO(glm::radians(FIELD_OF_VIEW), 9.0f / 16, 0.1f, 200.0f) * view);
    int triangles = 0;
    for (const MeshRenderer* renderer : renderers) {
        const Transform& transform = renderer->Object().Transform();
        // Read from right to left: scale, then turn, then move.
        const glm::mat4 model = glm::translate(glm::mat4(1), transform.Position()) *
                                glm::mat4_cast(transform.Rotation()) * glm::scale(glm::mat4(1), transform.Scale());
        // The bounds of level 0 serve for culling and for choosing the level, whichever level is
        // drawn, so a renderer needs at least one level.
        const Sphere sphere = BoundingSphere(renderer->Lods()[0].mesh->Bounds(), model);
        // A sphere that only touches the view counts with all its triangles, so the total errs on
        // the high side.
        if (!frustum.Overlaps(sphere))
            continue;
        const float distance = glm::length(sphere.center - eye);
        // A negative level means that nothing is drawn, and it must not reach the index below.
        const int level = ChooseLod(renderer->Lods(), ScreenHeight(sphere, distance, FIELD_OF_VIEW), 1);
        if (level >= 0)
            triangles += renderer->Lods()[level].mesh->TriangleCount();
    }
    return triangles;
}

TEST_F(Areas, LeaveEveryBoughtSpeciesAPathWellUnderTheSurfaceAndInFrontOfTheCamera) {
    const auto species = MasterData::SharkMaster().All();
    ASSERT_EQ(species.size(), 8u);
    for (const std::string_view name : AREA_TEMPLATES) {
        SCOPED_TRACE(name);
        const AreaSetting& area = Instantiate(name);
        const Transform& camera = area.DefaultCameraTransform();
        ASSERT_FALSE(area.SharkPaths().empty());
        for (const auto& row : species) {
            SCOPED_TRACE(static_cast<int>(row->SharkType()));
            // The huge argument stands for a full-grown shark. The result is in centimetres and
            // becomes metres here, which AdultLength must match to within one centimetre.
            const float adult = row->CalcSizeCentimeter(1'000'000'000) / 100;
            EXPECT_NEAR(AdultLength(row->SharkType()), adult, 0.01f);
            int found = 0;
            for (const SharkPath* path : area.SharkPaths()) {
                const auto& types = path->ExplicitSharkTypes();
                if (std::find(types.begin(), types.end(), row->SharkType()) == types.end())
                    continue;
                ++found;
                // Half the shark's length must fit between the box and the surface: for a 6 m
                // adult, the box's top has to be more than 3 m down.
                EXPECT_LT(path->BoxMax().y, area.WaterSurfacePositionY() - adult / 2);
                EXPECT_TRUE(glm::all(glm::lessThan(path->BoxMin(), path->BoxMax())));
                // The box's middle is ahead of the camera and within the view's height.
                const Vec3 toMiddle = glm::normalize((path->BoxMin() + path->BoxMax()) * 0.5f - camera.Position());
                // A larger cosine is a smaller angle, so this asks for less than 25 degrees off
                // the camera's axis, half of the 50 that TrianglesInView uses.
                EXPECT_GT(glm::dot(toMiddle, camera.Forward()), std::cos(glm::radians(25.0f)));
            }
            EXPECT_GE(found, 1);
        }
        // The smallest ones swim nearest.
        const auto nearest = [&](SharkType type) {
            // A species without a path stays at infinity. The count in `found` above is what
            // reports that, as a comparison here could still pass.
            float distance = INFINITY;
            for (const SharkPath* path : area.SharkPaths()) {
                const auto& types = path->ExplicitSharkTypes();
                if (std::find(types.begin(), types.end(), type) != types.end())
                    distance =
                        std::min(distance, glm::length((path->BoxMin() + path->BoxMax()) * 0.5f - camera.Position()));
            }
            return distance;
        };
        EXPECT_LT(nearest(SharkType::SawShark), nearest(SharkType::TigerShark));
        EXPECT_LT(nearest(SharkType::TigerShark), nearest(SharkType::Megalodon));
    }
}

TEST_F(Areas, ShareABackgroundOfThreeSetPiecesUnderASurfaceSeenFromBelow) {
    Object& root = NewObject("background");
    const Background background = AddBackground(root);
    // No set piece may lie within another, or hiding one by SetActive would take the other with
    // it. The triangle test switches them one by one.
    Object* const decorations[] = {&background.deco1, &background.deco2, &background.deco3};
    for (const Object* deco : decorations) {
        SCOPED_TRACE(deco->Name());
        EXPECT_TRUE(deco->IsWithin(root));
        EXPECT_GE(deco->FindAll<MeshRenderer>().size(), 4u);
        for (const Object* other : decorations)
            EXPECT_TRUE(other == deco || !other->IsWithin(*deco));
    }
    EXPECT_FALSE(background.deco2.FindAll<ParticleSystem>().empty()) << "the vents' bubbles";

    const auto& surface = background.waterSurface.Get<MeshRenderer>();
    EXPECT_EQ(surface.Material()->kind, Material::Kind::Surface);
    const Mesh& plane = *surface.Lods()[0].mesh;
    EXPECT_EQ(plane.Bounds().Size().y, 0);
    EXPECT_GT(std::min(plane.Bounds().Size().x, plane.Bounds().Size().z), 400);
    // The cross product gives the side a triangle faces. With a = (0, 0, 0), b = (1, 0, 0) and c =
    // (0, 0, 1) its y is -1, which passes; swapping b and c gives 1. A triangle without area gives
    // 0 and fails too.
    for (std::size_t i = 0; i < plane.Indices().size(); i += 3) {
        const auto& a = plane.Vertices()[plane.Indices()[i]].position;
        const auto& b = plane.Vertices()[plane.Indices()[i + 1]].position;
        const auto& c = plane.Vertices()[plane.Indices()[i + 2]].position;
        ASSERT_LT(glm::cross(b - a, c - a).y, 0) << "faces down, to the water below";
    }
}

TEST_F(Areas, StandOnSolidGroundWithSwimmingBoxesClearOfRock) {
    // The mask takes in both layers so that the ray below can also meet a rock. The layer is then
    // checked on its own, and a rock under the camera fails.
    const auto solid = static_cast<std::uint32_t>(LayerMask::Ground() | LayerMask::Obstacle());
    for (const std::string_view name : AREA_TEMPLATES) {
        SCOPED_TRACE(name);
        AreaSetting& area = Instantiate(name);
        // Each area is built, stepped, queried, destroyed and stepped again, so that the physics
        // queries deal with one area at a time.
        Step();
        // The floor under the camera is ground, not empty water.
        std::array<RaycastHit, 1> hits;
        const Vec3 eye = area.DefaultCameraTransform().Position();
        ASSERT_EQ(Physics::RaycastNonAlloc(eye, {0, -1, 0}, hits, 60, solid), 1);
        EXPECT_EQ(hits[0].collider->Object().Layer(), Layer::Ground());
        // Sharks find room to swim in every box.
        for (const SharkPath* path : area.SharkPaths()) {
            int free = 0, samples = 0;
            // Five steps in x, three in y and five in z make 75 samples. The limit is 75 * 9 / 10
            // = 67 in whole numbers, so up to 8 samples may touch something solid.
            for (float x = 0.1f; x < 1; x += 0.2f)
                for (float y = 0.1f; y < 1; y += 0.4f)
                    for (float z = 0.1f; z < 1; z += 0.2f) {
                        const Vec3 at = glm::mix(path->BoxMin(), path->BoxMax(), Vec3(x, y, z));
                        // One slot is enough, since only a count of zero matters.
                        std::array<Collider*, 1> found;
                        free += Physics::OverlapSphereNonAlloc(at, 1, found, solid) == 0;
                        ++samples;
                    }
            EXPECT_GE(free, samples * 9 / 10) << path->Object().Name();
        }
        int obstacles = 0;
        for (const Collider* collider : area.Object().FindAll<Collider>())
            obstacles += collider->Object().Layer() == Layer::Obstacle();
        EXPECT_GT(obstacles, 10);
        area.Object().Destroy();
        Step();
    }
}

TEST_F(Areas, LookTheSameEachTimeTheyAreBuilt) {
    // Meshes are made once for the run; the second build of an area must still place everything where the first did.
    const auto layout = [](std::string_view name) {
        const AreaSetting& area = Instantiate(name);
        // Pieces are compared by mesh address and exact position, in the order FindAll gives them.
        // The addresses are never followed after the area is gone, only compared.
        std::vector<std::pair<const Mesh*, Vec3>> pieces;
        for (const MeshRenderer* renderer : area.Object().FindAll<MeshRenderer>())
            pieces.emplace_back(renderer->Lods()[0].mesh.get(), renderer->Object().Transform().Position());
        area.Object().Destroy();
        return pieces;
    };
    for (const std::string_view name : AREA_TEMPLATES) {
        SCOPED_TRACE(name);
        const auto first = layout(name);
        // The first build has to be gone before the second is made.
        Step();
        EXPECT_GT(first.size(), 50u);
        EXPECT_EQ(first, layout(name));
        Step();
    }
}

TEST_F(Areas, DrawFewEnoughTrianglesInEveryDirectionForTheSharksAndFish) {
    Object& backgroundRoot = NewObject("background");
    const Background background = AddBackground(backgroundRoot);
    for (const std::string_view name : AREA_TEMPLATES) {
        SCOPED_TRACE(name);
        AreaSetting& area = Instantiate(name);
        // What the area hides is not drawn.
        background.deco1.SetActive(true);
        background.deco2.SetActive(true);
        background.deco3.SetActive(true);
        // The background outlives each area, so all three pieces are switched on first; otherwise
        // one hidden by an earlier area would stay hidden and lower the count. Any value other
        // than Deco1 and Deco2 lands on deco3.
        for (const auto hidden : area.HiddenDecorations())
            (hidden == AreaSetting::DecorationType::Deco1   ? background.deco1
             : hidden == AreaSetting::DecorationType::Deco2 ? background.deco2
                                                            : background.deco3)
                .SetActive(false);
        // Gathered after the switching above, because background renderers are picked by whether
        // they are active at this moment.
        std::vector<MeshRenderer*> renderers;
        for (MeshRenderer* renderer : area.Object().FindAll<MeshRenderer>())
            renderers.push_back(renderer);
        for (MeshRenderer* renderer : backgroundRoot.FindAll<MeshRenderer>())
            if (renderer->Object().IsActiveInHierarchy())
                renderers.push_back(renderer);

        const Vec3 eye = area.DefaultCameraTransform().Position();
        int most = 0;
        // Yaw 0 looks along +z and direction 2, at 90 degrees, along +x. The y of -0.12 tips the
        // view about 7 degrees down.
        for (int direction = 0; direction < 8; ++direction) {
            const float yaw = glm::radians(45.0f * static_cast<float>(direction));
            const int triangles = TrianglesInView(renderers, eye, {std::sin(yaw), -0.12f, std::cos(yaw)});
            EXPECT_LT(triangles, 60'000) << "at " << direction * 45 << " degrees";
            EXPECT_GT(triangles, 1'000) << "at " << direction * 45 << " degrees: an empty direction";
            most = std::max(most, triangles);
        }
        EXPECT_LT(TrianglesInView(renderers, eye, {0, -1, 0}), 60'000) << "looking down";
        std::printf("area %s: at most %d triangles in view\n", std::string(name).c_str(), most);
        area.Object().Destroy();
        Step();
    }
}

} // namespace
} // namespace Vantor
