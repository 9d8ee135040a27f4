/*
 * Builds two dialogs: the view of a single shark, with a name plate on top and a button bar below,
 * and the small sheet for entering a name. The helpers create widgets and return handles to them,
 * which the builders pass on to the view, presenter and dialog components. Sizes are derived from
 * a few constants, so the plate and the bar keep their parts aligned when one of these changes.
 * `RegisterFocusScreens` ties both builders to their resource paths.
 */
#include "content/screens/FocusScreen.h"

#include "content/kit/Motion.h"
#include "content/kit/Sheet.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/input/EmptyGraphics.h"
#include "framework/ui/input/ScreenFitters.h"
#include "home/focus/NameInputDialog.h"
#include "home/focus/SharkFocusDialog.h"
#include "home/focus/SharkFocusScreenInput.h"

namespace Vantor {
namespace {

using namespace Engine;

// Split by `AddNamePlate` into 52 percent for the name, which is 156 units, and the remaining 144
// for weight and length.
constexpr float PLATE_HEIGHT = 300;
constexpr float ROUND_BUTTON = 150;
constexpr float CAPTION_HEIGHT = 64;
/// A third of a panel's width.
constexpr float CAPTION_WIDTH = 300;
// Room for a button with its caption, plus `SPACE_S` above and below. Those two gaps must match
// the vertical inset of the button row, or the captions no longer end where the row does.
constexpr float BAR_HEIGHT = ROUND_BUTTON + CAPTION_HEIGHT + 2 * Theme::SPACE_S;

/// A round icon button with its caption under it, in a slot of a row. The caption belongs to the button, so that a
/// button that is put away takes its caption along.
SafeButton& AddRoundButton(Object& row, std::string name, std::string_view icon, std::string_view captionKey) {
    // Takes its name before the next statement moves from `name`; swapping the two would leave the
    // slot with a name that can't be relied on. The slot takes its place in the row, while the
    // button keeps a fixed size at the slot's top centre.
    Object& slot = AddRect(row, name + "Slot");
    SafeButton& button =
        AddIconButton(slot, std::move(name), icon, Placement::At({0.5f, 1}, Vec2(ROUND_BUTTON)), Look::Secondary);
    // Lies wholly outside the button: shifted down by its own height, its top edge meets the
    // button's bottom edge. At 300 wide against 150 it sticks out 75 on each side.
    Placement under = Placement::At({0.5f, 0}, {CAPTION_WIDTH, CAPTION_HEIGHT}, {0, -CAPTION_HEIGHT});
    under.floats = true;
    // The caption's text key doubles as the name of its object.
    AddText(button.Object(), std::string(captionKey),
            {.key = captionKey, .size = Theme::TEXT_CAPTION, .color = Theme::TEXT_SOFT, .placement = under});
    return button;
}

/// The shark's name with a pencil beside it, and its weight and length below, on a plate at the top.
struct NamePlate {
    TextWidget name;
    // A reference to a component in the object tree, so a `NamePlate` is good for wiring while the
    // dialog exists but does not own the button.
    SafeButton& nameButton;
    TextWidget weight;
    TextWidget size;
};

NamePlate AddNamePlate(Object& parent) {
    const float inset = Theme::SPACE_M;
    // Hangs from the top centre of the parent: the upper edge is `SPACE_L` down, the lower one 300
    // further, and half the panel's width lies on either side.
    Object& plate = AddShape(parent, "namePlate", Color(1), Theme::RADIUS_PANEL,
                             {.anchorMin = {0.5f, 1},
                              .anchorMax = {0.5f, 1},
                              .offsetMin = {-Theme::PANEL_WIDTH / 2, -Theme::SPACE_L - PLATE_HEIGHT},
                              .offsetMax = {Theme::PANEL_WIDTH / 2, -Theme::SPACE_L}})
                        .Object();
    plate.Add<Gradient>(Theme::PANEL_TOP, Theme::PANEL_BOTTOM);
    AddRim(plate, Theme::RADIUS_PANEL);

    // Measured from the plate's top edge and so includes the top inset: 300 * 0.52 = 156, of which
    // the text gets 156 less `inset`.
    const float nameHeight = PLATE_HEIGHT * 0.52f;
    // Keeps the pencil's width free on both sides, although the pencil is on the right, so that
    // the name stays centred on the plate.
    const TextWidget name = AddText(plate, "sharkName",
                                    {.size = Theme::TEXT_TITLE,
                                     .placement = {.anchorMin = {0, 1},
                                                   .offsetMin = {Theme::SPACE_L + Theme::TOUCH_TARGET, -nameHeight},
                                                   .offsetMax = {-Theme::SPACE_L - Theme::TOUCH_TARGET, -inset}}});
    // Centres the pencil on the name's line by halving the height left over. With an inset of 36
    // and a touch target of 80, for example, it would start 36 + (156 - 36 - 80) / 2 = 56 below
    // the plate's top.
    SafeButton& nameButton =
        AddIconButton(plate, "nameButton", "icons/edit",
                      Placement::At({1, 1}, Vec2(Theme::TOUCH_TARGET),
                                    {-Theme::SPACE_M, -inset - (nameHeight - inset - Theme::TOUCH_TARGET) / 2}));

    // The two insets in the upper offset cancel out, so the row reaches 300 - 156 = 144 above the
    // plate's bottom, exactly where the name's box ends.
    Object& facts = AddRow(plate, "facts", {.spacing = Theme::SPACE_S},
                           {.anchorMax = {1, 0},
                            .offsetMin = {Theme::SPACE_L, inset},
                            .offsetMax = {-Theme::SPACE_L, inset + PLATE_HEIGHT - nameHeight - inset}});
    const TextOptions fact{.size = Theme::TEXT_BODY, .color = Theme::TEXT_SOFT};
    const TextWidget weight = AddText(facts, "weight", fact);
    const TextWidget size = AddText(facts, "size", fact);
    // Filled in by position. `weight` and `size` have the same type, so swapping them would still
    // compile but show each value in the other's place.
    return {name, nameButton, weight, size};
}

// Splits the dialog into a touch area and a content object. The fade is put on the content, so the
// touch area is not part of what it animates.
void BuildSharkFocusDialog(Object& root) {
    MakeScreen(root);
    // Behind the rest: what no button takes turns the camera or taps the shark.
    Object& touchArea = AddRect(root, "touchArea");
    touchArea.Add<EmptyGraphics>();
    auto& screenInput = touchArea.Add<SharkFocusScreenInput>();

    Object& content = AddRect(root, "content");
    // Has to come before the view is wired, because the view fetches the `CanvasGroup` from
    // `content` and no other step here adds one explicitly.
    Animator& animator = AddFade(content, {.showSeconds = Theme::OPEN_SECONDS, .hideSeconds = Theme::CLOSE_SECONDS});
    // Plate and bar are both children of this object, so one fitter serves them both.
    Object& safeArea = AddRect(content, "safeArea").Add<SafeArea>().Object();
    const NamePlate plate = AddNamePlate(safeArea);

    // On a bar of their own, so that their captions read over bright sand as well as over deep water.
    Image& bar = AddShape(safeArea, "buttonBar", Color(1), Theme::RADIUS_PANEL,
                          {.anchorMin = {0.5f, 0},
                           .anchorMax = {0.5f, 0},
                           .offsetMin = {-Theme::PANEL_WIDTH / 2, Theme::PANEL_MARGIN},
                           .offsetMax = {Theme::PANEL_WIDTH / 2, Theme::PANEL_MARGIN + BAR_HEIGHT}});
    bar.Object().Add<Gradient>(Theme::PANEL_TOP, Theme::PANEL_BOTTOM);
    AddRim(bar.Object(), Theme::RADIUS_PANEL);
    // The vertical inset takes `SPACE_S` off the bar at top and bottom, which leaves 150 + 64 =
    // 214 for the row: one button and its caption.
    Object& buttons =
        AddRow(bar.Object(), "buttons", {.spacing = Theme::SPACE_S}, Placement::Inset(Theme::SPACE_M, Theme::SPACE_S));
    // The order of these three calls is the order of the buttons in the row: back, photo, next.
    SafeButton& close = AddRoundButton(buttons, "closeButton", "icons/back", "ui_focus_back");
    SafeButton& camera = AddRoundButton(buttons, "cameraButton", "icons/camera", "ui_focus_photo");
    SafeButton& next = AddRoundButton(buttons, "nextButton", "icons/next", "ui_focus_next");

    // The view gets the fade's animator as a window and the widgets as its own wiring. These are
    // handles to objects built above, so this call has to stay below them.
    auto& view = root.Add<SharkFocusView>(WindowView::Wiring{.animator = &animator},
                                          SharkFocusView::Wiring{.sharkName = plate.name,
                                                                 .weight = plate.weight,
                                                                 .size = plate.size,
                                                                 .nameButton = plate.nameButton,
                                                                 .closeButton = close,
                                                                 .nextButton = next,
                                                                 .canvasGroup = content.Get<CanvasGroup>(),
                                                                 .cameraButton = camera});
    // Connects the touch area with the view; both must have been added by now.
    root.Add<SharkFocusPresenter>(SharkFocusPresenter::Wiring{.screenInput = screenInput, .view = view});
    root.Add<SharkFocusDialog>();
}

// Leaves the title and the button's caption without text keys and hands both widgets to
// `NameInputDialog`, so one layout can serve with different wording.
void BuildNameInputDialog(Object& root) {
    const Sheet sheet = AddSheet(root, {});
    Engine::TextField& field = AddTextField(sheet.Body(), "inputField", {.placeholderKey = "ui_name_input_hint"});
    const ButtonWidget ok = sheet.AddButton("okButton", {.look = Look::Primary});
    // Gives the dialog the button twice: as the widget to press and, through `buttonText`, as the
    // caption to write on.
    root.Add<NameInputDialog>(sheet.Dialog(), NameInputDialog::Wiring{.title = sheet.Title(),
                                                                      .inputField = field,
                                                                      .okButton = ok,
                                                                      .closeButton = &sheet.Close(),
                                                                      .buttonText = ok.caption});
}

} // namespace

// Must run before either dialog is requested by its path. The two are registered separately, so
// the name sheet is not a child of the focus view.
void RegisterFocusScreens() {
    Template::Register(ResourcePath::UI::SHARK_FOCUS_DIALOG, BuildSharkFocusDialog);
    Template::Register(ResourcePath::UI::NAME_INPUT_DIALOG, BuildNameInputDialog);
}

} // namespace Vantor
