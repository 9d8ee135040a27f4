/*
 * Builds the feed shop and the shark shop, each in two steps: a function with external linkage
 * makes the sheet and its view, and a builder local to these screens adds the presenter and the
 * dialog component. The split lets other code put up a shop's view without the presenter used
 * here. Rows of the shark shop are not built with the window; the list gets a template for them.
 * Their pictures come from the shared icon atlas, which the painter added with the view fills over
 * several frames.
 */
#include "content/screens/ShopScreens.h"

#include "content/kit/Sheet.h"
#include "content/screens/ShopIcons.h"
#include "engine/core/Template.h"
#include "framework/core/ResourcePath.h"
#include "home/feed/FeedShopDialog.h"
#include "home/sharkshop/SharkShopDialog.h"

namespace Vantor {
namespace {

using namespace Engine;

constexpr float OFFER_PICTURE = 150;
// Used both for the height that the list reserves for a row and for the height of the picture
// inside the cell, so changing it keeps the two in step.
constexpr float SHARK_ROW_HEIGHT = 230;
constexpr float SHARK_ICON_WIDTH = 340;
constexpr float PRICE_BUTTON_WIDTH = 300;

// What AddOffer hands back for the caller to fill: body texts go into text, and the button goes
// into card, below the row that holds the picture. It holds references only, so the objects must
// outlive it.
struct Offer {
    Object& card;
    /// Beside the picture, below the heading.
    Object& text;
};

/// A raised card with a picture and a heading, above what it offers.
Offer AddOffer(Object& panel, std::string name, std::string_view picture, std::string_view headingKey) {
    // The card is a column whose first child is a row, with the picture on one side and the text
    // column on the other. Whatever the caller later adds to the card is stacked under that row.
    Image& card = AddShape(panel, std::move(name), Theme::RAISED, Theme::RADIUS_CARD);
    card.Object().Add<Column>(Stack::Options{.spacing = Theme::SPACE_M, .padding = Vec2(Theme::SPACE_M)});
    Object& top = AddRow(card.Object(), "top", {.spacing = Theme::SPACE_M});
    AddPicture(top, "picture", picture, Placement::At(CENTER, Vec2(OFFER_PICTURE)));
    Object& text = AddColumn(top, "text", {.spacing = Theme::SPACE_XS});
    AddText(
        text, "heading",
        {.key = headingKey, .size = Theme::TEXT_BUTTON, .alignment = {0, 0.5f}, .placement = Placement::Band(1, 64)});
    return {card.Object(), text};
}

TextWidget AddOfferText(Object& text, std::string name, std::string_view key) {
    return AddText(text, std::move(name),
                   {.key = key,
                    .size = Theme::TEXT_CAPTION,
                    .color = Theme::TEXT_SOFT,
                    .alignment = {0, 0.5f},
                    .fit = TextFit::EvenLines});
}

} // namespace

FeedShopView& AddFeedShopView(Object& root) {
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_feed_shop_title"});

    const Offer fish = AddOffer(sheet.Body(), "fishOffer", "icons/fish", "ui_shop_fish_title");
    AddOfferText(fish.text, "fishBody", "ui_shop_fish_body");
    // Only the button is kept, since its caption is fixed by its key. The plankton button below
    // keeps the whole ButtonWidget, because its caption is wired into the view as well.
    SafeButton& feed = AddButton(fish.card, "feedButton", {.textKey = "ui_shop_fish_button", .look = Look::Primary});
    auto& fishView = root.Add<FeedShopFishView>(FeedShopFishView::Wiring{.feedButton = feed});

    const Offer plankton = AddOffer(sheet.Body(), "planktonOffer", "icons/plankton", "ui_shop_plankton_title");
    const TextWidget description = AddOfferText(plankton.text, "planktonBody", "");
    const TextWidget price = AddText(plankton.text, "price",
                                     {.size = Theme::TEXT_BUTTON,
                                      .color = Theme::GOLD,
                                      .alignment = {0, 0.5f},
                                      .placement = Placement::Band(1, 64)});
    const ButtonWidget buy = AddButton(plankton.card, "buyButton", {.icon = "icons/plankton", .look = Look::Points});
    auto& planktonView = root.Add<FeedShopPlanktonView>(FeedShopPlanktonView::Wiring{
        .buyButton = buy, .buttonText = buy.caption, .price = price, .description = description});

    // The two offer views are made before this one, as its wiring takes both. It returns without a
    // presenter, so the caller has to add whatever is to drive the view.
    return root.Add<FeedShopView>(
        sheet.Window(),
        FeedShopView::Wiring{.fishView = fishView, .planktonView = planktonView, .closeButton = sheet.Close()});
}

namespace {

void BuildFeedShopDialog(Object& root) {
    FeedShopView& view = AddFeedShopView(root);
    root.Add<FeedShopPresenter>(FeedShopPresenter::Wiring{.view = view});
    root.Add<FeedShopDialog>();
}

/// A species on a card: its picture, and beside it its name over the button that buys it, which shows the price.
void BuildSharkShopCell(Object& root) {
    root.Add<RectTransform>();
    Object& card = AddShape(root, "card", Theme::RAISED, Theme::RADIUS_CARD).Object();
    // No sprite is set here, as the atlas answers with null until the species' icon is drawn.
    // Icons are cropped to the shark, so their shapes differ from species to species; keeping the
    // aspect fits each one into the same box without stretching it.
    Image& icon =
        AddRect(card, "icon",
                Placement::At({0, 0.5f}, {SHARK_ICON_WIDTH, SHARK_ROW_HEIGHT - Theme::SPACE_S}, {Theme::SPACE_S, 0}))
            .Add<Image>(Image::Options{.preservesAspect = true});
    // The name and the price button share this left edge. The picture starts at SPACE_S and is 340
    // wide, so the gap between it and the text is SPACE_M less SPACE_S.
    const float textLeft = SHARK_ICON_WIDTH + Theme::SPACE_M;
    // The vertical offsets run from -SPACE_S - 64 to -SPACE_S, which makes a strip 64 high, hung
    // SPACE_S below the card's top edge.
    const TextWidget name = AddText(card, "name",
                                    {.size = Theme::TEXT_BUTTON,
                                     .alignment = {0, 0.5f},
                                     .placement = {.anchorMin = {0, 1},
                                                   .offsetMin = {textLeft, -Theme::SPACE_S - 64},
                                                   .offsetMax = {-Theme::SPACE_M, -Theme::SPACE_S}}});
    const ButtonWidget buy = AddButton(
        card, "purchaseButton",
        {.icon = "pictures/coin",
         .look = Look::Points,
         .placement = Placement::At({0, 0}, {PRICE_BUTTON_WIDTH, Theme::TOUCH_TARGET}, {textLeft, Theme::SPACE_S})});
    Image& locked =
        AddPicture(buy.face.Object(), "locked", "icons/lock", Placement::At(CENTER, Vec2(Theme::ICON)), Theme::INK);
    // Over the face, its coin and its price: a price beyond the player's points reads as out of reach.
    Image& outOfReach = AddShape(buy.face.Object(), "outOfReach", Theme::DIM, Theme::RADIUS_FULL);
    // The coin is looked up by the name "icon" among the objects of the button's face. The search
    // must start there and not at the card, whose own "icon" is the shark's picture. The lock has
    // a different name, so the cell can tell the two apart and switch them separately.
    root.Add<SharkShopCell>(SharkShopCell::Wiring{.icon = icon,
                                                  .price = buy.caption,
                                                  .name = name,
                                                  .purchaseButton = buy,
                                                  .locked = &locked.Object(),
                                                  .forSale = buy.face.Object().FindByName("icon"),
                                                  .outOfReach = &outOfReach.Object()});
}

} // namespace

SharkShopParts AddSharkShopView(Object& root) {
    const Sheet sheet = AddSheet(root, {.titleKey = "ui_shark_shop_title"});
    ScrollView& list = AddScrollView(sheet.Body(), "list");
    // The adapter sits on the list's own object and gets the cell's builder as a template, so it
    // can make rows when it needs them. From the top of one row to the next is 230 plus SPACE_S.
    auto& adapter = list.Object().Add<SharkShopScrollAdapter>(
        RecyclingList::Parameters{.scrollView = list,
                                  .itemTemplate = {"SharkShopCell", BuildSharkShopCell},
                                  .itemHeight = SHARK_ROW_HEIGHT,
                                  .spacing = Theme::SPACE_S});
    auto& view = root.Add<SharkShopView>(sheet.Window(), SharkShopView::Wiring{.closeButton = sheet.Close()});
    // The rows in view ask for their icons, and this draws them as the shop opens; then those of the rows below, so
    // that each row has its picture as it scrolls into view.
    root.Add<ShopIcons::SharkIconPainter>(ShopIcons::SharkIconPainter::Options{.drawsAhead = true});
    // The body is returned besides the view and the adapter, so a caller can add to the sheet's
    // contents.
    return {view, adapter, sheet.Body()};
}

namespace {

void BuildSharkShopDialog(Object& root) {
    const SharkShopParts shop = AddSharkShopView(root);
    // The atlas and the painter are not wired to each other, but both reach the same studio. A
    // sprite asked for through the atlas is noted there, and the painter draws it in a later
    // update once its model is ready.
    root.Add<SharkShopPresenter>(SharkShopPresenter::Wiring{
        .view = shop.view, .scrollAdapter = shop.scrollAdapter, .atlas = ShopIcons::SharkIcons()});
    root.Add<SharkShopDialog>();
}

} // namespace

// Only the builders are handed over here; no sheet is made until one of these paths is
// instantiated.
void RegisterShopScreens() {
    Template::Register(ResourcePath::UI::FEED_SHOP_DIALOG, BuildFeedShopDialog);
    Template::Register(ResourcePath::UI::SHARK_SHOP_DIALOG, BuildSharkShopDialog);
}

} // namespace Vantor
