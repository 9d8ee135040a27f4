/*
 * Finds a point on a swimming shark where a finger would reach it, and taps there. TapShark asks
 * FindSharkTouchPoint once a frame and steps the game until a point turns up or the time is over.
 * A point must be on the screen, pass through the user interface and hit the shark with a margin
 * around it, as the shark moves on before the finger lands.
 */
#include "play/SharkTap.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/services/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/Layer.h"
#include "framework/ui/input/InputBlocker.h"
#include "framework/ui/stack/CanvasStack.h"
#include "play/Gestures.h"
#include "world/CameraController.h"
#include "world/GameService.h"
#include "world/SharkManager.h"
#include "world/SharkView.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <stdexcept>

namespace Play {
namespace {

using namespace Engine;
using namespace Vantor;

/// Whether a finger there would reach the world: the nearest thing that takes pointers is no button, blocker or
/// screen's back.
bool ReachesTheWorld(Vec2 point) {
    const Graphic* hit = Canvas::Raycast(point);
    // Climbs from the graphic that was hit to the nearest object that handles presses or drags,
    // and that one decides. Where no graphic is hit the answer is false.
    for (const Engine::Object* object = hit ? &hit->Object() : nullptr; object; object = object->Parent()) {
        const bool takes = std::ranges::any_of(object->Components(), [](const auto& component) {
            return dynamic_cast<const IPressHandler*>(component.get()) ||
                   dynamic_cast<const IDragHandler*>(component.get());
        });
        if (takes)
            return !object->Find<Button>() && !object->Find<InputBlocker>() &&
                   !object->Find<StackableCanvasSeparator>();
    }
    return false;
}

} // namespace

std::optional<Vec2> FindSharkTouchPoint(const SharkView& shark, std::optional<float> margin) {
    const Camera& camera = GameService::CameraController().WorldCamera();
    // A camera on its way from one view to another would have moved on by the time the finger lands.
    if (const auto* brain = camera.Object().Find<CameraBrain>(); brain && brain->IsBlending())
        return std::nullopt;
    const Rect screen{.max = Device::Current().Resolution().AsVec2()};
    const Transform& body = shark.Transform();
    const float length = shark.ApproximateLength();
    std::array<RaycastHit, 8> hits{};
    const auto isOnShark = [&](Vec2 point) {
        const Ray ray = camera.ScreenPointToRay(point);
        const int count = Physics::RaycastNonAlloc(ray.origin, ray.direction, hits, camera.FarPlane(),
                                                   static_cast<std::uint32_t>(LayerMask::Unit()));
        // The collider may sit on a child, so the view is sought among its parents. Another shark
        // as the first hit rules the point out.
        return count > 0 && hits[0].collider->Object().FindInParents<SharkView>() == &shark;
    };
    // Without a margin from the caller it is 1.5% of the screen height, 28.8 pixels at 1920.
    const float off = margin.value_or(0.015f * screen.max.y);
    // The point itself and one to each side must all hit, so a thin fin or an outline does not
    // qualify.
    const std::array<Vec2, 5> around{Vec2(0), {off, 0}, {-off, 0}, {0, off}, {0, -off}};
    // The middle of the body first, then toward the head and the tail.
    for (const float along : {0.0f, 0.2f, -0.2f, 0.35f, -0.35f}) {
        // along is a share of the body's length: for a length of 4, 0.35 lies 1.4 ahead of the
        // middle.
        const Vec3 screenPoint = camera.WorldToScreenPoint(body.Position() + body.Forward() * (along * length));
        const Vec2 point(screenPoint);
        // The depth test comes first because a point behind the camera can still project to a
        // place on the screen.
        if (screenPoint.z > camera.NearPlane() && screen.Contains(point) && ReachesTheWorld(point) &&
            std::ranges::all_of(around, [&](Vec2 step) { return isOnShark(point + step); }))
            return point;
    }
    return std::nullopt;
}

void TapShark(Player& player, int index) {
    std::optional<Vec2> before;
    for (int frames = Player::FramesIn(60);; --frames) {
        // Looked up again each frame, since a step of the game can change the list.
        const auto& sharks = GameService::SharkManager().Sharks();
        if (index < 0 || index >= std::ssize(sharks) || !sharks[static_cast<std::size_t>(index)])
            throw std::runtime_error(fmt::format("The tank has {} sharks", sharks.size()));
        const SharkView& shark = *sharks[static_cast<std::size_t>(index)];
        // The finger lands two frames later: it aims wider of the edges the faster the shark crosses the screen.
        const Vec2 now(GameService::CameraController().WorldCamera().WorldToScreenPoint(shark.Transform().Position()));
        // With no earlier position the full screen height stands in, which forces the widest
        // margin.
        const float motion = before ? glm::distance(now, *before) : Device::Current().Resolution().AsVec2().y;
        before = now;
        // Three frames of motion plus 2 pixels, capped at 2% of the height. At 1920, a shark
        // moving 5 pixels a frame gets 17, and one moving 20 gets 38.4 instead of 62.
        const float margin = std::min(2 + 3 * motion, 0.02f * Device::Current().Resolution().AsVec2().y);
        if (const auto point = FindSharkTouchPoint(shark, margin)) {
            Touch(player, *point);
            player.Wait(0.3);
            return;
        }
        // Tested after the attempt, so the frame reached by the last step still gets its try.
        if (frames == 0)
            throw std::runtime_error("The shark has not come into view for a finger in 60 s");
        player.Step();
    }
}

} // namespace Play
