#pragma once

namespace Vantor {

/// The feed shop and the shark shop.
void RegisterShopScreens();

} // namespace Vantor
