/*
 * Turns functions of time into movement, either without end through a component that poses its
 * object in every late update, or as the two states of an Animator that fade an object in and out.
 */
#include "content/kit/Motion.h"

#include "engine/core/Tween.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Vantor {
namespace {

using namespace Engine;

class Motion final : public Component {
public:
    explicit Motion(std::function<void(Engine::Transform&)> pose) : _pose(std::move(pose)) {}

private:
    void OnLateUpdate() override { _pose(Transform()); }

    std::function<void(Engine::Transform&)> _pose;
};

} // namespace

void AddMotion(Object& object, std::function<void(Transform&)> pose) {
    object.Add<Motion>(std::move(pose));
}

float Cycle(double seconds, double phase) {
    // At 5 seconds, a cycle of 2 with a phase of 0.25 gives 2.75, hence 0.75. The sum stays a
    // double until the whole turns are gone, which keeps it smooth late in a long session.
    return static_cast<float>(std::fmod(Time::Now() / seconds + phase, 1));
}

Animator& AddFade(Object& object, const FadeOptions& options) {
    constexpr float SMALLEST_SCALE = 0.9f;
    auto& group = object.Add<CanvasGroup>();
    const auto pose = [&group, popsUp = options.popsUp](float presence) {
        group.SetAlpha(presence);
        if (popsUp)
            popsUp->SetLocalScale(Vec3(std::lerp(SMALLEST_SCALE, 1.0f, presence)));
    };
    // Hiding takes the lower of the present alpha and the falling curve. Closed at an alpha of
    // 0.5, the object waits there until the curve drops below 0.5, and so does not flash up.
    return object.Add<Animator>(std::vector<AnimationState>{
        {.name = options.showState,
         .seconds = options.showSeconds,
         .pose = [pose](float time) { pose(Ease::Out(time)); },
         .events = {{0, options.onShow}}},
        {.name = options.hideState,
         .seconds = options.hideSeconds,
         .pose = [pose, &group](float time) { pose(std::min(group.Alpha(), 1 - Ease::In(time))); },
         .events = {{0, options.onHide}}},
    });
}

} // namespace Vantor
