/*
 * Turns layer names into numbers and the numbers into single-bit masks. `LayerMask` asks `Layer`,
 * which asks the engine on first use and remembers the answer, so both classes agree on a layer
 * for the whole run.
 */
#pragma once

#include "engine/core/Layers.h"

#include <cstdint>
#include <string_view>

namespace Vantor {

namespace LayerName {
// The engine looks layers up by these strings, so they must match the project's layer names. They
// also serve as template arguments by reference, which requires objects with static storage
// duration.
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view Unit = "Unit";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view Feed = "Feed";
inline constexpr std::string_view FeedFragment = "FeedFragment";
inline constexpr std::string_view Mouth = "Mouth";
inline constexpr std::string_view Obstacle = "Obstacle";
inline constexpr std::string_view Fish = "Fish";
} // namespace LayerName

/// The numbers of the physics layers; -1 for one that the project does not define.
class Layer {
public:
    static int Default() { return Number<LayerName::Default>(); }
    static int UI() { return Number<LayerName::UI>(); }
    static int Unit() { return Number<LayerName::Unit>(); }
    static int Ground() { return Number<LayerName::Ground>(); }
    static int Feed() { return Number<LayerName::Feed>(); }
    static int FeedFragment() { return Number<LayerName::FeedFragment>(); }
    static int Mouth() { return Number<LayerName::Mouth>(); }
    static int Obstacle() { return Number<LayerName::Obstacle>(); }
    static int Fish() { return Number<LayerName::Fish>(); }

private:
    // Taking the name as a template argument gives each layer its own instantiation, and so its
    // own static `number`.
    template <const std::string_view& NAME>
    static int Number() {
        // Looked up once, in a thread-safe initialisation. A -1 is remembered as well, so the
        // layers must be available before the first call.
        static const int number = Engine::Layers::NameToLayer(NAME);
        return number;
    }
};

/// One bit for each layer; bit 31 for one that the project does not define.
class LayerMask {
public:
    static std::int32_t Default() { return Bit(Layer::Default()); }
    static std::int32_t UI() { return Bit(Layer::UI()); }
    static std::int32_t Unit() { return Bit(Layer::Unit()); }
    static std::int32_t Ground() { return Bit(Layer::Ground()); }
    static std::int32_t Feed() { return Bit(Layer::Feed()); }
    static std::int32_t FeedFragment() { return Bit(Layer::FeedFragment()); }
    static std::int32_t Mouth() { return Bit(Layer::Mouth()); }
    static std::int32_t Obstacle() { return Bit(Layer::Obstacle()); }
    static std::int32_t Fish() { return Bit(Layer::Fish()); }

private:
    // Layer 3 gives 8. The mask with 31 keeps the shift in range: -1 becomes 31, the same bit as a
    // real layer 31, and the cast makes that result negative. Masks of several layers can be
    // combined with a bitwise or.
    static std::int32_t Bit(int layer) { return static_cast<std::int32_t>(1u << (layer & 31)); }
};

} // namespace Vantor
