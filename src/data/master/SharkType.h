#pragma once

#include <cstdint>

namespace Vantor {

/// Saved as its number, which also ends the species' resource paths and text key.
enum class SharkType : std::int32_t {
    None = 0,
    BlueShark = 1,
    HammerHeadShark = 2,
    TigerShark = 3,
    SawShark = 4,
    GreatWhiteShark = 5,
    WhaleShark = 6,
    BullShark = 7,
    Megalodon = 8,
};

} // namespace Vantor
