/*
 * Builds the dialog that shows one picture over a dimmed screen, without the sheet that the other
 * dialogs of the settings use, and registers it under the path that the dialog class itself names.
 */
#include "content/kit/KitAssets.h"
#include "content/kit/Motion.h"
#include "content/kit/Sheet.h"
#include "content/screens/SettingsScreens.h"
#include "engine/core/Template.h"
#include "home/settings/PictureDialog.h"

namespace Vantor {
namespace {

using namespace Engine;

/// The most that a picture takes of the reference screen, which leaves the dimmed tank around it to tap.
constexpr Vec2 MOST_PICTURE_SIZE{Theme::PANEL_WIDTH, 1920 - 2 * Theme::PANEL_MARGIN};

void BuildPictureDialog(Object& root) {
    MakeScreen(root);
    // Added before the picture, so that it lies behind it. As a raycast target it takes the
    // touches that would otherwise reach what is below.
    Image& dim = AddShape(root, "inputBlocker", Theme::DIM, 0);
    dim.SetRaycastTarget(true);
    auto& blocker = dim.Object().Add<InputBlocker>();

    Object& maxSize = AddRect(root, "maxSize", Placement::At(CENTER, MOST_PICTURE_SIZE));
    Image& image =
        maxSize.AddChild("image").Add<RectTransform>().Object().Add<Image>(Image::Options{.preservesAspect = true});

    // The fade is set on the root, but the pop moves only the picture's frame, so the dimming
    // keeps covering the screen.
    Animator& animator = AddFade(
        root,
        {.showSeconds = Theme::OPEN_SECONDS, .hideSeconds = Theme::CLOSE_SECONDS, .popsUp = &maxSize.Transform()});
    root.Add<PictureDialog>(
        DialogBoxBaseWithSound::Wiring{{.animator = animator}, KitAssets::DialogSounds()},
        PictureDialog::Wiring{.image = image, .maxSize = maxSize.Get<RectTransform>(), .inputBlocker = blocker});
}

} // namespace

void RegisterPictureScreen() {
    Template::Register(PictureDialog::TEMPLATE_PATH, BuildPictureDialog);
}

} // namespace Vantor
