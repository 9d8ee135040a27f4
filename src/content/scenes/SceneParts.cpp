/*
 * Builds the pieces that scenes share: a root canvas, the stack that shows screens, a water
 * backdrop and the emblem. The scene builders call these functions with an object to fill, and the
 * parts become its children or components. Nothing is kept between calls. Movement comes from
 * closures handed to `AddMotion`, which work out a pose from `Cycle` and `Wave` instead of adding
 * to the previous one.
 */
#include "content/scenes/SceneParts.h"

#include "content/kit/Motion.h"
#include "content/kit/Sheet.h"
#include "engine/ui/EventSystem.h"
#include "framework/ui/input/ScreenFitters.h"
#include "platform/Constants.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Vantor {
namespace {

using namespace Engine;

// Takes whole turns, not radians: `Wave(0.25f)` is about 1 and `Wave(0.5f)` about 0. Adding a
// fraction of a turn therefore shifts the phase.
float Wave(float turns) {
    return std::sin(glm::radians(360 * turns));
}

void BuildSeparator(Object& root) {
    root.Add<RectTransform>();
    root.Add<EmptyGraphics>();
    root.Add<StackableCanvasSeparator>();
}

// One `height` from 0 to 1 drives the climb, the sway and the fade. The alpha factor `Wave(height
// / 2)` is half a sine, near 0 at both ends and 1 halfway, so the jump back to the bottom is not
// seen.
void AddBubble(Object& water, int number) {
    // Steps by irrational fractions scatter the bubbles evenly, and leave the game's random draws alone.
    const auto scatter = [number](float step) { return std::fmod(static_cast<float>(number) * step, 1.0f); };
    // Ties size, pace and opacity together, so that big bubbles also climb faster and look more
    // solid. Bubble 1 gets 0.414: about 33 units wide, a 20 second cycle and a peak alpha near
    // 0.34.
    const float nearness = scatter(0.414f);
    Image& bubble = AddPicture(water, "bubble", "pictures/bubble", Placement::At(CENTER, Vec2(16 + 40 * nearness)));
    AddMotion(bubble.Object(), [&bubble, nearness, x = scatter(0.618f), phase = scatter(0.755f)](Transform& transform) {
        const float height = Cycle(26 - 14 * nearness, phase);
        Placement& placement = bubble.RectTransform().Placement();
        placement.anchorMin = placement.anchorMax = {x, height};
        transform.SetLocalPosition({14 * Wave(5 * height + phase), 0, 0});
        bubble.SetColor({1, 1, 1, (0.2f + 0.35f * nearness) * Wave(height / 2)});
    });
}

} // namespace

void MakeRootCanvas(Object& object, int sortingOrder) {
    MakeScreen(object);
    // Needs the canvas to be on the object already, so `MakeScreen` has to run first.
    object.Get<Canvas>().SetSortingOrder(sortingOrder);
    object.Add<CanvasScaler>(Theme::REFERENCE_SCREEN);
    object.Add<CanvasScaleFitter>();
}

ScenePresenter::Wiring AddScreenStack(Object& scene) {
    Object& input = scene.AddChild("input");
    input.Add<EventSystem>();
    input.Add<DragThreshold>();

    Object& screens = scene.AddChild("canvasStack");
    MakeRootCanvas(screens, Theme::SCREENS_SORTING_ORDER);
    // The base order equals the sorting order given to the root canvas above; change the two
    // together.
    return {.canvasStack =
                screens.Add<CanvasStack>(CanvasStack::Wiring{.root = screens,
                                                             .separatorTemplate = {"separator", BuildSeparator},
                                                             .baseOrderInLayer = Theme::SCREENS_SORTING_ORDER}),
            .backKeyEventDispatcher = input.Add<BackKeyEventDispatcher>()};
}

void AddOpenWater(Object& parent) {
    constexpr int BUBBLES = 18;
    Image& water = AddShape(parent, "water", Color(1), 0);
    water.SetRaycastTarget(true);
    water.Object().Add<Gradient>(Theme::SEA_SHALLOW, Theme::SEA_DEEP);
    AddPicture(water.Object(), "sunlight", "shapes/glow", Placement::At({0.5f, 1}, Vec2(2000), {0, 1100}),
               Theme::SUNLIGHT);
    // Counts from 1, since number 0 would make each scatter fraction 0 and pin that bubble to the
    // left edge.
    for (int number = 1; number <= BUBBLES; ++number)
        AddBubble(water.Object(), number);
}

void AddEmblem(Object& parent) {
    Image& shark = AddPicture(parent, "emblem", "pictures/emblem", Placement::At(CENTER, {640, 320}, {0, 160}));
    // The tilt runs a quarter turn ahead of the bob: the shark is level at the top and bottom of
    // its path and leans the full 2.5 degrees as it passes the middle.
    AddMotion(shark.Object(), [](Transform& transform) {
        const float time = Cycle(2.6);
        transform.SetLocalPosition({0, 14 * Wave(time), 0});
        transform.SetLocalRotation(glm::angleAxis(glm::radians(2.5f * Wave(time + 0.25f)), Vec3(0, 0, 1)));
    });
    const Placement below = Placement::At(CENTER, {Theme::PANEL_WIDTH, 200}, {0, -120});
    AddText(parent, "name", {.size = Theme::TEXT_DISPLAY, .placement = below})
        .text.SetValue(Constants::DISPLAY_APP_NAME);
}

} // namespace Vantor
