/*
 * Lays out the area list: a sheet with a scroll view, whose rows are cards made by
 * `BuildAreaSelectCell`. The builders create widgets and positions, then pass references to a
 * cell, view or presenter component that fills and switches them. Texts without a key, such as the
 * title and the price, start without content from here. `RegisterAreaSelectScreen` makes the
 * dialog available, and the row template reaches the list through the adapter's parameters.
 */
#include "content/screens/AreaSelectScreen.h"

#include "content/kit/Sheet.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/input/EmptyGraphics.h"
#include "home/areaselect/AreaSelectDialog.h"

namespace Vantor {
namespace {

using namespace Engine;

// Serves both as the list's item height and as the space the card's fixed offsets must fit. The
// place line ends 150 below the top, which leaves 100 for the 52 high stats and their bottom
// margin.
constexpr float ROW_HEIGHT = 250;
// Also sets how far the place line stays clear of the right edge, so a wider button shortens that
// text.
constexpr float ACTION_WIDTH = 270;
// The current-area marker and the lock both start where this width ends; a wider title pushes them
// right.
constexpr float TITLE_WIDTH = 230;
constexpr float STAT_ICON = 52;
constexpr float GAUGE_WIDTH = 200;

/// A label on a card that says where the player is.
Object& AddCurrentMarker(Object& card) {
    Image& chip = AddShape(card, "currentArea", Theme::AQUA, Theme::RADIUS_FULL,
                           Placement::At({0, 1}, {236, 64}, {Theme::SPACE_M + TITLE_WIDTH, -Theme::SPACE_M}));
    AddText(chip.Object(), "currentAreaText",
            {.key = "ui_area_current",
             .size = Theme::TEXT_CAPTION,
             .color = Theme::INK,
             .placement = Placement::Inset(Theme::SPACE_S, 0)});
    // Returned so that the cell can be wired to the whole chip, label included.
    return chip.Object();
}

/// An area on a card: its number and kind of place, its sharks over its room and its fish, and on the right either
/// the price that buys it or the button that goes there.
void BuildAreaSelectCell(Object& root) {
    root.Add<RectTransform>();
    Object& card = AddShape(root, "card", Theme::RAISED, Theme::RADIUS_CARD).Object();
    const float left = Theme::SPACE_M;
    const TextWidget title = AddText(card, "title",
                                     {.size = Theme::TEXT_TITLE * 0.85f,
                                      .alignment = {0, 0.5f},
                                      .placement = Placement::At({0, 1}, {TITLE_WIDTH, 64}, {left, -Theme::SPACE_M})});
    Object& current = AddCurrentMarker(card);
    // Stretches with the card. The right inset is the button's width plus two margins, one between
    // button and card edge and one between text and button. The line is 150 - 96 = 54 high.
    const TextWidget place = AddText(card, "place",
                                     {.size = Theme::TEXT_CAPTION,
                                      .color = Theme::TEXT_SOFT,
                                      .alignment = {0, 0.5f},
                                      .placement = {.anchorMin = {0, 1},
                                                    .anchorMax = {1, 1},
                                                    .offsetMin = {left, -150},
                                                    .offsetMax = {-ACTION_WIDTH - 2 * Theme::SPACE_M, -96}}});

    // Measured up from the card's bottom edge, unlike the title and place, which hang from the
    // top.
    const float statsY = Theme::SPACE_M;
    AddPicture(card, "sharkIcon", "icons/shark", Placement::At({0, 0}, Vec2(STAT_ICON), {left, statsY}),
               Theme::TEXT_SOFT);
    const TextWidget count =
        AddText(card, "unitCount",
                {.size = Theme::TEXT_CAPTION,
                 .alignment = {0, 0.5f},
                 .placement = Placement::At({0, 0}, {120, STAT_ICON}, {left + STAT_ICON + Theme::SPACE_XS, statsY})});
    // Skips the shark icon and the 120 wide count. The count itself starts `SPACE_XS` after its
    // icon, so the gap left before the fish is `SPACE_S` less `SPACE_XS`.
    const float fishLeft = left + STAT_ICON + 120 + Theme::SPACE_S;
    AddPicture(card, "fishIcon", "icons/fish", Placement::At({0, 0}, Vec2(STAT_ICON), {fishLeft, statsY}),
               Theme::TEXT_SOFT);
    // Raised by half the difference in height so that the bar is centred on the fish icon: a track
    // 20 high would go up by (52 - 20) / 2 = 16.
    ProgressBar& supply = AddGauge(
        card, "feedSupply",
        Placement::At({0, 0}, {GAUGE_WIDTH, Theme::TRACK_HEIGHT},
                      {fishLeft + STAT_ICON + Theme::SPACE_XS, statsY + (STAT_ICON - Theme::TRACK_HEIGHT) / 2}));

    // Shared by both buttons, which lie in exactly the same spot. Each has a root of its own so
    // that one can be hidden while the other shows.
    const Placement action = Placement::At({1, 0.5f}, {ACTION_WIDTH, Theme::BUTTON_HEIGHT}, {-Theme::SPACE_M, 0});
    Object& goRoot = AddRect(card, "goRoot", action);
    const ButtonWidget go =
        AddButton(goRoot, "goButton", {.textKey = "ui_area_go", .icon = "icons/next", .look = Look::Primary});
    Object& buyRoot = AddRect(card, "buyRoot", action);
    // Has no text key because its caption is the price, passed to the cell below as `price`.
    const ButtonWidget buy = AddButton(buyRoot, "buyButton", {.icon = "pictures/coin", .look = Look::Points});

    // Over the whole card, so that an area that cannot be bought yet looks it; its button still answers why.
    Object& locked = AddShape(card, "locked", Theme::DIM, Theme::RADIUS_CARD, {.floats = true}).Object();
    // The extra 6 centres the 52 high icon on the 64 high title line, as (64 - 52) / 2 = 6. It
    // starts at the same x as the current-area marker, so the two would overlap if shown together.
    AddPicture(locked, "lockIcon", "icons/lock",
               Placement::At({0, 1}, Vec2(STAT_ICON), {left + TITLE_WIDTH, -Theme::SPACE_M - 6}), Theme::TEXT_SOFT);

    root.Add<AreaSelectCell>(AreaSelectCell::Wiring{.title = title,
                                                    .place = &place.label,
                                                    .buyRoot = buyRoot,
                                                    .price = buy.caption,
                                                    .unitCount = count,
                                                    .buyButton = buy,
                                                    .goButton = go,
                                                    .goRoot = goRoot,
                                                    .locked = locked,
                                                    .currentArea = current,
                                                    .feedSupply = supply});
}

void BuildAreaSelectDialog(Object& root) {
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_area_select_title"});
    ScrollView& list = AddScrollView(sheet.Body(), "list");
    // The adapter sits on the scroll view's own object and gets the row builder as a template, so
    // rows are not built here. `itemHeight` has to agree with the height the card was laid out
    // for.
    auto& adapter = list.Object().Add<AreaSelectScrollAdapter>(
        RecyclingList::Parameters{.scrollView = list,
                                  .itemTemplate = {"AreaSelectCell", BuildAreaSelectCell},
                                  .itemHeight = ROW_HEIGHT,
                                  .spacing = Theme::SPACE_S});
    // Over everything, once the player is on the way to another area.
    Object& blocker = AddRect(root, "moveBlocker");
    // Has no picture, so the list stays visible beneath it. The presenter holds the object and so
    // can switch it.
    blocker.Add<EmptyGraphics>();

    // Must exist before the presenter, whose wiring takes a reference to it.
    auto& view = root.Add<AreaSelectView>(sheet.Window(), AreaSelectView::Wiring{.closeButton = sheet.Close()});
    root.Add<AreaSelectPresenter>(
        AreaSelectPresenter::Wiring{.view = view, .scrollAdapter = adapter, .blocker = blocker});
    root.Add<AreaSelectDialog>();
}

} // namespace

void RegisterAreaSelectScreen() {
    Template::Register(ResourcePath::UI::AREA_SELECT_DIALOG, BuildAreaSelectDialog);
}

} // namespace Vantor
