#pragma once

#include "engine/core/Numeric.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vantor {

namespace LotteryUtil {

/// True `percent` times in 100. Nothing is drawn when the answer is certain.
inline bool Draw(int percent) {
    return percent >= 100 || (percent > 0 && Engine::Random::Range(0, 10'000) < percent * 100);
}

} // namespace LotteryUtil

/// A weighted draw. Weights should not be negative, and their sum should fit 32 bits.
template <class T>
class Lottery {
public:
    struct LotteryItem {
        int weight;
        T item;
    };

    void Add(T item, int weight) { _items.push_back({weight, std::move(item)}); }

    /// An index out of range is ignored.
    void UpdateWeight(int itemIndex, int weight) {
        if (itemIndex >= 0 && itemIndex < Count())
            _items[itemIndex].weight = weight;
    }

    /// Reseeds the global generator, and so every later draw of the whole game.
    void UpdateSeed(int seed) const { Engine::Random::Seed(static_cast<std::uint32_t>(seed)); }

    /// With no weight at all every item has the same chance. An empty lottery gives `T{}` and index 0.
    T Draw(int& itemIndex) const {
        itemIndex = DrawIndex();
        return _items.empty() ? T{} : _items[itemIndex].item;
    }

    T Draw() const {
        int itemIndex = 0;
        return Draw(itemIndex);
    }

private:
    int Count() const { return static_cast<int>(_items.size()); }

    int DrawIndex() const {
        std::int64_t total = 0;
        for (const LotteryItem& entry : _items)
            total += entry.weight;
        if (total == 0)
            return Engine::Random::Range(0, Count());

        std::int64_t remaining = Engine::Random::Range(0, Engine::ClampToInt32(total));
        for (int index = 0; index < Count(); ++index) {
            remaining -= _items[index].weight;
            if (remaining < 0)
                return index;
        }
        return Count() - 1;
    }

    std::vector<LotteryItem> _items;
};

} // namespace Vantor
