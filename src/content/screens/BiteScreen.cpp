#include "content/screens/BiteScreen.h"

#include "content/kit/KitAssets.h"
#include "content/kit/Sheet.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "framework/core/ResourcePath.h"
#include "home/focus/BittenWindow.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Vantor {
namespace {

using namespace Engine;

/// The whole bite, from the camera coming round to the jaws shutting again.
constexpr float BITE_SECONDS = 2.9f;
constexpr float FADE_SECONDS = 0.45f;

/// The edges glow warm, never red: the bite has no blood.
const Color FLASH = Rgb(0xFFC8B4);

/// Rises in `rise` seconds from `start`, then dies away over about `fall`: a flash, not a flicker.
float Pulse(float seconds, float start, float rise, float fall) {
    if (seconds < start)
        return 0;
    const float t = seconds - start;
    return t < rise ? t / rise : std::exp(-(t - rise) / fall);
}

/// 0 before `start`, then grows to 1 within `seconds`, overshooting a little as glass gives way.
float Snap(float seconds, float start, float duration) {
    const float t = std::clamp((seconds - start) / duration, 0.0f, 1.0f);
    return t * (1 + 0.25f * std::sin(3.14159f * t));
}

struct Crack {
    Image& image;
    float start;
    float size;
    float turn;
};

Crack AddCrack(Object& root, std::string name, Vec2 impact, float size, float turn, float start) {
    Image& image = AddPicture(root, std::move(name), "pictures/crack", {.anchorMin = impact, .anchorMax = impact});
    image.RectTransform().Placement().offsetMin = Vec2(-size / 2);
    image.RectTransform().Placement().offsetMax = Vec2(size / 2);
    image.Transform().SetLocalRotation(glm::angleAxis(glm::radians(turn), Vec3(0, 0, 1)));
    image.SetColor(Color(1, 1, 1, 0));
    return {image, start, size, turn};
}

void BuildSharkBiteWindow(Object& root) {
    MakeScreen(root);
    Image& flash = AddRect(root, "flash")
                       .Add<Image>(Image::Options{.sprite = KitAssets::Sprite("pictures/vignette"),
                                                  .color = Color(Vec3(FLASH), 0)});
    // The teeth strike first near the top, where the upper jaw comes down, and again lower down as the head shakes.
    const Crack first = AddCrack(root, "crack", {0.62f, 0.64f}, 1500, 0, 1.05f);
    const Crack second = AddCrack(root, "secondCrack", {0.3f, 0.3f}, 1000, 37, 1.75f);
    auto& group = root.Add<CanvasGroup>();

    const auto pose = [&flash, first, second](float seconds) {
        const float glow = std::max(Pulse(seconds, 0.98f, 0.07f, 0.45f), 0.6f * Pulse(seconds, 1.68f, 0.07f, 0.5f));
        flash.SetColor(Color(Vec3(FLASH), std::min(glow, 0.95f)));
        for (const Crack& crack : {first, second}) {
            const float shown = Snap(seconds, crack.start, 0.12f);
            crack.image.SetColor(Color(1, 1, 1, std::min(shown, 1.0f) * 0.92f));
            crack.image.Transform().SetLocalScale(Vec3(0.85f + 0.15f * shown));
        }
    };
    auto& animator = root.Add<Animator>(std::vector<AnimationState>{
        {.name = "Open",
         .seconds = BITE_SECONDS,
         .pose =
             [pose, &group](float time) {
                 group.SetAlpha(1);
                 pose(time * BITE_SECONDS);
             }},
        {.name = "Close",
         .seconds = FADE_SECONDS,
         .pose = [&group](float time) { group.SetAlpha(1 - Ease::In(time)); }},
    });
    root.Add<BittenView>(WindowView::Wiring{.animator = &animator});
    root.Add<BittenPresenter>();
    root.Add<BittenWindow>();
}

} // namespace

void RegisterBiteScreen() {
    Template::Register(ResourcePath::UI::SHARK_BITE_DIALOG, BuildSharkBiteWindow);
}

} // namespace Vantor
