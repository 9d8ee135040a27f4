/*
 * Reads from the live object tree what is on display and where it can be touched. The functions
 * look everything up anew on each call and keep nothing, so their answers hold only until the
 * game's next frame. RestingOn tells when the screens have settled, and FindTouchPoint checks that
 * a touch would arrive before it gives a point.
 */
#include "play/Screens.h"

#include "engine/core/Scenes.h"
#include "engine/core/Stage.h"
#include "engine/services/Device.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/dialogs/DialogBoxBase.h"
#include "framework/ui/input/SafeUserInput.h"
#include "framework/ui/scene/SceneLoadingView.h"
#include "framework/ui/stack/WindowView.h"
#include "home/tutorial/TutorialGuide.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Play {
namespace {

using namespace Engine;
using namespace Vantor;

// Null without a stack, so callers fall back to the scene.
StackableCanvas* TopScreen() {
    const CanvasStack* stack = FindStack();
    return stack ? stack->TopCanvas() : nullptr;
}

/// The stack's own flag is no use here: it clears when the first of several animations ends.
bool IsMoving(const StackableCanvas* screen) {
    const auto* dialog = screen->Object().Find<DialogBoxBase>();
    const auto* view = screen->Object().Find<WindowView>();
    const auto* guide = screen->Object().Find<TutorialGuide>();
    // A canvas that belongs to no stack counts as moving, which covers one that has left its stack
    // but is still in the scene.
    return !screen->CanvasStack() || (dialog && dialog->IsAnimating()) || (view && view->IsPlayingOpenAnimation()) ||
           (guide && guide->IsAnimating());
}

} // namespace

CanvasStack* FindStack() {
    const auto stacks = Stage::SceneRoot().FindAll<CanvasStack>();
    return stacks.empty() ? nullptr : stacks.front();
}

std::vector<std::string> OpenScreens() {
    std::vector<std::string> names;
    if (const CanvasStack* stack = FindStack())
        for (const auto& screen : stack->Canvases())
            names.push_back(screen->Object().Name());
    return names;
}

std::string RestingOn() {
    // Looks at all the scene's canvases and not just the top one, so a screen still closing
    // beneath or beside it also delays the answer.
    if (!SafeUserInput::CanReact() || !Stage::KeptRoot().FindAll<SceneLoadingView>().empty() ||
        std::ranges::any_of(Stage::SceneRoot().FindAll<StackableCanvas>(), IsMoving))
        return "";
    return TopScreen() ? TopScreen()->Object().Name() : Scenes::CurrentName();
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Text* text : Stage::Root().FindAll<Text>()) {
        const RectTransform& rect = text->RectTransform();
        // The rectangle's and the text's own alpha are multiplied, so either one at 0 hides it. A
        // text scrolled wholly out of its clip is left out as well.
        if (text->IsActive() && !text->Value().empty() && rect.Alpha() * text->Color().a > 0 &&
            rect.ScreenBounds().Intersection(rect.Clip()).HasArea())
            std::ranges::replace(texts.emplace_back(text->Value()), '\n', ' ');
    }
    return texts;
}

Vec2 FindTouchPoint(std::string_view name, int index) {
    std::vector<RectTransform*> named =
        (TopScreen() ? TopScreen()->Object() : Stage::SceneRoot()).FindAll<RectTransform>();
    std::erase_if(named,
                  [name](const RectTransform* rect) { return !rect->IsActive() || rect->Object().Name() != name; });
    // Sorts by falling y, as y grows upward: with centres at 900 and 500, index 0 is the one at
    // 900. Equal heights keep the order in which they were found.
    std::ranges::stable_sort(named, std::greater(), [](const auto* rect) { return rect->ScreenBounds().Center().y; });
    if (index < 0 || index >= std::ssize(named))
        throw std::runtime_error(fmt::format("There are {} active objects named \"{}\"", named.size(), name));

    const Vec2 point = named[index]->ScreenBounds().Center();
    if (!Rect{.max = Device::Current().Resolution().AsVec2()}.Contains(point))
        throw std::runtime_error("It is off the screen");
    const Graphic* hit = Canvas::Raycast(point);
    // Hitting a child counts too, such as the label on a button.
    if (!hit || !hit->Object().IsWithin(named[index]->Object()))
        throw std::runtime_error(fmt::format("The touch would go to {}", hit ? hit->Object().Name() : "nothing"));
    return point;
}

} // namespace Play
