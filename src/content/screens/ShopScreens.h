#pragma once

namespace Engine {
class Object;
}

namespace Vantor {

class FeedShopView;
class SharkShopScrollAdapter;
class SharkShopView;

/// The feed shop's panel and view on `root`, for a presenter to drive.
FeedShopView& AddFeedShopView(Engine::Object& root);

struct SharkShopParts {
    SharkShopView& view;
    SharkShopScrollAdapter& scrollAdapter;
    /// The panel's column, which the list fills.
    Engine::Object& body;
};

/// The shark shop's panel, list and view on `root`, for a presenter to drive.
SharkShopParts AddSharkShopView(Engine::Object& root);

/// The feed shop and the shark shop.
void RegisterShopScreens();

} // namespace Vantor
