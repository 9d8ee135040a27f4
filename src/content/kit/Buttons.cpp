#include "content/kit/Buttons.h"

#include "content/kit/KitAssets.h"
#include "framework/ui/input/EmptyGraphics.h"

#include <cmath>

namespace Vantor {
namespace {

using namespace Engine;

struct Palette {
    Color top;
    Color bottom;
    Color ink;
};

Palette PaletteOf(Look look) {
    switch (look) {
    case Look::Primary:
        return {Theme::AQUA, Theme::AQUA_SHADE, Theme::INK};
    case Look::Points:
        return {Theme::GOLD, Theme::GOLD_SHADE, Theme::INK};
    case Look::Warning:
        return {Theme::CORAL, Theme::CORAL_SHADE, Theme::INK};
    default:
        return {Theme::RAISED, Theme::RAISED, Theme::TEXT};
    }
}

/// Eases a button's face toward the size and the colours of its state.
class ButtonFeel final : public Component {
public:
    /// The colours go into a gradient, which leaves the face's own colour for a screen to tint.
    ButtonFeel(const Button& button, Image& face, Look look)
        : _button(button), _shading(face.Object().Add<Gradient>(Color(1), Color(1))), _palette(PaletteOf(look)) {}

    void AddInk(Graphic& graphic) { _inked.push_back(&graphic); }

private:
    static constexpr float PRESSED_SCALE = 0.94f;
    /// Per second. Colours are the slower, so that the buttons of a closing box do not flash.
    static constexpr float SCALE_RATE = 30;
    static constexpr float COLOR_RATE = 6;

    void OnStart() override { _liveness = _button.IsInteractable() ? 1 : 0; }

    void OnLateUpdate() override {
        const auto toward = [](float from, float to, float rate) {
            return std::lerp(to, from, std::exp(-rate * Time::Delta(TimeMode::Unscaled)));
        };
        Engine::Transform& face = _shading.Transform();
        face.SetLocalScale(Vec3(toward(face.LocalScale().x, _button.IsPressed() ? PRESSED_SCALE : 1, SCALE_RATE)));

        // A disabled caption stays easy to read, since some count down the time until they work again.
        _liveness = toward(_liveness, _button.IsInteractable() ? 1 : 0, COLOR_RATE);
        _shading.SetColors(glm::mix(Theme::DISABLED, _palette.top, _liveness),
                           glm::mix(Theme::DISABLED, _palette.bottom, _liveness));
        for (Graphic* graphic : _inked)
            graphic->SetColor(glm::mix(Theme::TEXT_FAINT, _palette.ink, _liveness));
    }

    const Button& _button;
    Gradient& _shading;
    Palette _palette;
    std::vector<Graphic*> _inked;
    /// 0 disabled, 1 interactable.
    float _liveness = 1;
};

/// Makes `object` a button and returns its face. The area that takes the touch does not shrink with the face.
Image& MakeButton(Object& object, Look look, const Placement& facePlacement) {
    Image& face = AddShape(object, "face", Color(1), Theme::RADIUS_FULL, facePlacement);
    if (look == Look::Secondary)
        AddRim(face.Object(), Theme::RADIUS_FULL);

    object.Add<EmptyGraphics>();
    object.Add<ButtonFeel>(object.Add<Button>(), face, look);
    object.Add<ButtonSound>(KitAssets::ButtonSounds());
    object.Add<SafeButton>();
    return face;
}

/// An icon takes the button's ink, and a picture keeps its own colours.
void AddSymbol(Image& face, std::string_view sprite, const Placement& placement) {
    Image& symbol = AddPicture(face.Object(), "icon", sprite, placement);
    if (sprite.starts_with("icons/"))
        face.Object().FindInParents<ButtonFeel>()->AddInk(symbol);
}

} // namespace

ButtonWidget AddButton(Object& parent, std::string name, const ButtonOptions& options) {
    const std::string captionName = name + "Text";
    Object& object = AddRect(parent, std::move(name), options.placement);
    Image& face = MakeButton(object, options.look, {});

    Placement captionPlacement = Placement::Inset(Theme::SPACE_M, 0);
    if (!options.icon.empty()) {
        AddSymbol(face, options.icon, Placement::At({0, 0.5f}, Vec2(Theme::ICON), {Theme::SPACE_M, 0}));
        captionPlacement.offsetMin.x += Theme::ICON + Theme::SPACE_XS;
    }
    const TextWidget caption =
        AddText(face.Object(), captionName,
                {.key = options.textKey, .size = Theme::TEXT_BUTTON, .placement = captionPlacement});
    object.Get<ButtonFeel>().AddInk(caption.text);
    return {object.Get<SafeButton>(), face, caption};
}

SafeButton& AddIconButton(Object& parent, std::string name, std::string_view icon, const Placement& placement,
                          Look look) {
    constexpr float ICON_MARGIN = 0.22f;
    Object& object = AddRect(parent, std::move(name), placement);
    Image& face = MakeButton(object, look, Placement::Inset(Theme::SPACE_XS, Theme::SPACE_XS));
    AddSymbol(face, icon, {.anchorMin = Vec2(ICON_MARGIN), .anchorMax = Vec2(1 - ICON_MARGIN)});
    return object.Get<SafeButton>();
}

} // namespace Vantor
