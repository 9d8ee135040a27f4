/*
 * Puts together a whole dialog screen under one root: a dimming blocker, a panel in the safe area,
 * a title and an animator that fades the root and scales the panel. The constructor builds these
 * once, and the Add methods then append rows to the panel's column, so the order of calls is the
 * order on the screen. The Window and Dialog methods hand the finished parts to the view classes
 * as wirings.
 */
#include "content/kit/Sheet.h"

#include "content/kit/KitAssets.h"
#include "content/kit/Motion.h"
#include "framework/ui/input/ScreenFitters.h"

#include <stdexcept>

namespace Vantor {
namespace {

using namespace Engine;

InputBlocker& AddBlocker(Object& root) {
    Image& dim = AddShape(root, "blocker", Theme::DIM, 0);
    dim.SetRaycastTarget(true);
    return dim.Object().Add<InputBlocker>();
}

Object& AddPanel(Object& root) {
    Object& safeArea = AddRect(root, "safeArea").Add<SafeArea>().Object();
    // Both horizontal anchors sit in the middle, so the panel is 960 wide on any screen.
    // Vertically it has the space from 500 above the bottom to 200 below the top, within which it
    // fits its height to the content.
    Image& panel = AddShape(safeArea, "panel", Color(1), Theme::RADIUS_PANEL,
                            {.anchorMin = {0.5f, 0},
                             .anchorMax = {0.5f, 1},
                             .offsetMin = {-Theme::PANEL_WIDTH / 2, Theme::SHEET_MARGIN_BOTTOM},
                             .offsetMax = {Theme::PANEL_WIDTH / 2, -Theme::PANEL_MARGIN},
                             .fitsHeight = true});
    panel.SetRaycastTarget(true);
    Object& object = panel.Object();
    object.Add<Gradient>(Theme::PANEL_TOP, Theme::PANEL_BOTTOM);
    object.Add<Column>(Stack::Options{.spacing = Theme::SPACE_M, .padding = Vec2(Theme::SPACE_L)});
    AddRim(object, Theme::RADIUS_PANEL);
    return object;
}

TextWidget AddTitle(Object& panel, const SheetOptions& options) {
    // Clears the close button: its far side is 40 + 120 = 160 units from the panel's edge, and so
    // is the title's, with 64 of padding and 96 of margin. Both sides get the margin, which keeps
    // the title centred.
    const float margin = options.hasCloseButton ? Theme::TOUCH_TARGET - Theme::SPACE_S : 0;
    return AddText(panel, "title",
                   {.key = options.titleKey, .size = Theme::TEXT_TITLE, .placement = Placement::Inset(margin, 0)});
}

Animator& AddOpenAndClose(Object& root, Object& panel, bool withSounds) {
    FadeOptions fade{
        .showSeconds = Theme::OPEN_SECONDS, .hideSeconds = Theme::CLOSE_SECONDS, .popsUp = &panel.Transform()};
    if (withSounds) {
        // The receiver is added before the animator, since the callbacks hold its address.
        auto& receiver = root.Add<DialogSoundAnimationReceiver>(KitAssets::DialogSounds());
        fade.onShow = {&receiver, &DialogSoundAnimationReceiver::PlayOpenSE};
        fade.onHide = {&receiver, &DialogSoundAnimationReceiver::PlayCloseSE};
    }
    return AddFade(root, fade);
}

} // namespace

void MakeScreen(Object& root) {
    root.Add<RectTransform>();
    root.Add<Canvas>();
    root.Add<GraphicRaycaster>();
}

// Members are initialised in the order in which the class declares them. The title and the
// animator use `_panel`, so it has to stay declared ahead of them.
Sheet::Sheet(Object& root, const SheetOptions& options)
    : _blocker(AddBlocker(root)), _panel(AddPanel(root)), _title(AddTitle(_panel, options)),
      _animator(AddOpenAndClose(root, _panel, options.soundsInAnimation)) {
    MakeScreen(root);
    if (options.hasCloseButton) {
        Placement corner = Placement::At({1, 1}, Vec2(Theme::TOUCH_TARGET), Vec2(-Theme::SPACE_M));
        // Takes the button out of the panel's column, so that it can sit in the corner beside the
        // title.
        corner.floats = true;
        _close = &AddIconButton(_panel, "closeButton", "icons/close", corner);
    }
}

SafeButton& Sheet::Close() const {
    if (!_close)
        throw std::logic_error("This sheet has no close button");
    return *_close;
}

WindowView::Wiring Sheet::Window() const {
    // The members are references, so these are the addresses of the components themselves, and the
    // wiring stays valid after the Sheet object is gone.
    return {.animator = &_animator, .inputBlocker = &_blocker};
}

WindowViewWithSound::Wiring Sheet::WindowWithSound() const {
    return {Window(), KitAssets::DialogSounds()};
}

DialogBoxBaseWithSound::Wiring Sheet::Dialog() const {
    return {{.animator = _animator}, KitAssets::DialogSounds()};
}

Image& Sheet::AddPicture(std::string_view sprite) const {
    return Vantor::AddPicture(_panel, "picture", sprite, Placement::Band(0.5f, Theme::PICTURE));
}

TextWidget Sheet::AddParagraph(std::string_view key, std::string name) const {
    // The scroll view's name is built before `name` is moved from below: "paragraph" gives
    // "paragraphScroll" and, inside it, "paragraph".
    Object& content = AddScrollView(_panel, name + "Scroll").Content().Object();
    return AddText(content, std::move(name),
                   {.key = key,
                    .color = Theme::TEXT_SOFT,
                    .fit = TextFit::Paragraph,
                    .placement = Placement::Inset(0, Theme::SPACE_XS)});
}

ButtonWidget Sheet::AddButton(std::string name, const ButtonOptions& options) const {
    // The qualified name is needed, because the member of the same name hides the free function.
    return Vantor::AddButton(_panel, std::move(name), options);
}

Object& Sheet::AddRow(std::string name) const {
    return Vantor::AddRow(_panel, std::move(name), {.spacing = Theme::SPACE_S});
}

} // namespace Vantor
