#pragma once

#include "engine/core/Object.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <vector>

namespace Engine {

/// Keeps returned instances, inactive, for the next rent. The scene still owns them.
template <std::derived_from<Component> T>
class ObjectPool {
public:
    explicit ObjectPool(std::function<T&()> create) : _create(std::move(create)) {}

    /// An active instance: one that was returned, or else a new one.
    T& Rent() {
        std::erase_if(_kept, [](const Ref<T>& kept) { return !kept; });
        if (_kept.empty())
            _kept.emplace_back(_create());
        T& instance = *_kept.back();
        _kept.pop_back();
        instance.Object().SetActive(true);
        return instance;
    }

    void Return(T& instance) {
        instance.Object().SetActive(false);
        if (std::ranges::find(_kept, &instance, &Ref<T>::Get) == _kept.end())
            _kept.emplace_back(instance);
    }

    /// Destroys the kept instances.
    void Clear() {
        for (const Ref<T>& kept : std::exchange(_kept, {}))
            if (kept)
                kept->Object().Destroy();
    }

private:
    std::function<T&()> _create;
    std::vector<Ref<T>> _kept;
};

} // namespace Engine
