#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Engine {

/// A map that enumerates its entries in the order they were added.
template <class Key, class Value>
class Dictionary {
public:
    /// False, having changed nothing, when the key is already there.
    bool Add(Key key, Value value) {
        if (!_positions.emplace(key, _entries.size()).second)
            return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    /// Null when the key is absent. Valid until the next `Add`.
    const Value* Find(const auto& key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_entries[found->second].second;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<std::pair<Key, Value>> _entries;
    std::map<Key, std::size_t, std::less<>> _positions;
};

} // namespace Engine
