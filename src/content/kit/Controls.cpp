/*
 * Builds the kit's composite controls from the shapes, texts and rectangles of Elements. A builder
 * first lays out a small tree of child objects, then adds the control's component with a Wiring
 * that names the children it drives. The children have to exist before that, since the wiring
 * holds references and pointers to them.
 */
#include "content/kit/Controls.h"

#include "content/kit/KitAssets.h"
#include "content/kit/Motion.h"

#include <glm/gtc/quaternion.hpp>

namespace Vantor {

using namespace Engine;

Slider& AddSlider(Object& parent, std::string name) {
    constexpr float HANDLE = 68;
    Object& object = AddRect(parent, std::move(name), Placement::Band(0.5f, Theme::TOUCH_TARGET));
    object.Add<EmptyGraphics>();

    // Half a handle, 34 units, is left free at either end, so the handle stays inside the object
    // when its centre reaches the end of the track. Above and below, (120 - 28) / 2 = 46 units
    // leave a track 28 high.
    const Placement inset = Placement::Inset(HANDLE / 2, (Theme::TOUCH_TARGET - Theme::TRACK_HEIGHT) / 2);
    Image& track = AddShape(object, "track", Theme::SUNKEN, Theme::RADIUS_FULL, inset);
    Image& fill = AddShape(track.Object(), "fill", Theme::AQUA, Theme::RADIUS_FULL);
    Image& handle =
        AddShape(fill.Object(), "handle", Theme::TEXT, Theme::RADIUS_FULL, Placement::At(CENTER, Vec2(HANDLE)));
    return object.Add<Slider>(Slider::Wiring{.fill = fill, .handle = handle.RectTransform()});
}

ProgressBar& AddGauge(Object& parent, std::string name, const Placement& placement) {
    Object& track = AddShape(parent, std::move(name), Theme::SUNKEN, Theme::RADIUS_FULL, placement).Object();
    Image& fill = AddShape(track, "fill", Color(1), Theme::RADIUS_FULL);
    // The ranges adjoin, so a bar at 0.3 takes the middle sprite. The last one runs to 2, past a
    // full bar, so that 1 still falls inside it.
    return track.Add<ProgressBar>(
        ProgressBar::Wiring{.progressBar = fill,
                            .images = {{KitAssets::Sprite("shapes/gauge_low"), 0, 0.205f},
                                       {KitAssets::Sprite("shapes/gauge_middle"), 0.205f, 0.5f},
                                       {KitAssets::Sprite("shapes/gauge_high"), 0.5f, 2}}});
}

TextField& AddTextField(Object& parent, std::string name, const FieldOptions& options) {
    constexpr float LINE = Theme::TEXT_BODY * 1.5f;
    const bool isMultiLine = options.lines > 1;
    // One line gives 46 * 1.5 + 48 + 12 = 129 units, three give 267. The view takes 24 off the top
    // and the bottom.
    const float height = LINE * static_cast<float>(options.lines) + 2 * Theme::SPACE_S + Theme::SPACE_XS;
    Image& box = AddShape(parent, std::move(name), Theme::SUNKEN, Theme::RADIUS_CARD, Placement::Band(0.5f, height));
    box.SetRaycastTarget(true);
    AddRim(box.Object(), Theme::RADIUS_CARD);

    Object& view = AddRect(box.Object(), "view", Placement::Inset(Theme::SPACE_M, Theme::SPACE_S));
    view.Add<RectMask>();
    const Vec2 alignment(0, isMultiLine ? 1 : 0.5f);
    const TextFit fit = isMultiLine ? TextFit::Lines : TextFit::Line;
    const TextWidget placeholder =
        AddText(view, "placeholder",
                {.key = options.placeholderKey, .color = Theme::TEXT_FAINT, .alignment = alignment, .fit = fit});
    Text& text = AddText(view, "text", {.alignment = alignment, .fit = fit}).text;
    // AddText lets a single line shrink to fit, which would make the letters smaller as the player
    // types. Without that, the view's mask cuts off what runs over.
    text.Style().bestFit = false;
    return box.Object().Add<TextField>(TextField::Wiring{
        .text = text, .placeholder = &placeholder.text.Object(), .isMultiLine = isMultiLine, .accent = Theme::AQUA});
}

ScrollView& AddScrollView(Object& parent, std::string name) {
    constexpr float THUMB_WIDTH = 10;
    Object& object = AddRect(parent, std::move(name));
    object.Add<EmptyGraphics>();

    Object& view = AddRect(object, "view");
    view.Add<RectMask>();
    Placement top = Placement::Band(1, 0);
    top.fitsHeight = true;
    Object& content = AddColumn(view, "content", {.spacing = Theme::SPACE_S}, top);

    // A child of the object and not of the view, whose mask would hide it: it stands 24 to 34
    // units beyond the right edge.
    Image& thumb = AddShape(
        object, "thumb", Theme::RIM, Theme::RADIUS_FULL,
        {.anchorMin = {1, 0}, .offsetMin = {Theme::SPACE_S, 0}, .offsetMax = {Theme::SPACE_S + THUMB_WIDTH, 0}});
    return object.Add<ScrollView>(
        ScrollView::Wiring{.content = content.Get<RectTransform>(), .thumb = &thumb.RectTransform()});
}

LoadingOverlay& AddOverlay(Object& screen) {
    Object& overlay = AddRect(screen, "loadingOverlay");
    overlay.SetActive(false);
    AddShape(overlay, "dim", Theme::DIM, 0);

    Object& plate = AddShape(overlay, "plate", Color(Vec3(Theme::PANEL_TOP), 1), Theme::RADIUS_PANEL,
                             Placement::At(CENTER, Vec2(Theme::PICTURE)))
                        .Object();
    AddRim(plate, Theme::RADIUS_PANEL);
    Image& spinner =
        AddPicture(plate, "spinner", "shapes/spinner", Placement::Inset(Theme::SPACE_L, Theme::SPACE_L), Theme::AQUA);
    // The minus sign turns it clockwise: when Cycle gives 0.25, the angle is -90 degrees.
    AddMotion(spinner.Object(), [](Transform& transform) {
        transform.SetLocalRotation(glm::angleAxis(glm::radians(-360 * Cycle(0.9)), Vec3(0, 0, 1)));
    });

    // The fade covers the whole overlay but scales just the plate, so the dimming still reaches
    // the screen's edges.
    return overlay.Add<LoadingOverlay>(
        LoadingOverlay::Wiring{.blocker = overlay.Add<EmptyGraphics>(),
                               .animator = AddFade(overlay, {.showSeconds = Theme::OPEN_SECONDS,
                                                             .hideSeconds = Theme::CLOSE_SECONDS,
                                                             .popsUp = &plate.Transform()})});
}

} // namespace Vantor
