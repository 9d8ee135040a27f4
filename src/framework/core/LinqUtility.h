#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>
#include <vector>

/// Sequence helpers. The views they return are lazy: they refer to a named source and own a temporary one.
namespace Vantor::LinqUtility {

/// See `Shuffle`.
template <std::ranges::view Source>
class Shuffled {
public:
    using Element = std::ranges::range_value_t<Source>;

    explicit Shuffled(Source source) : _source(std::move(source)) {}

    /// Starts an enumeration, in a new order.
    auto begin() {
        std::vector<std::pair<int, Element>> keyed;
        for (auto&& element : _source)
            keyed.emplace_back(Engine::Random::Range(0, 10'000), element);
        std::ranges::stable_sort(keyed, {}, &std::pair<int, Element>::first);

        _order.clear();
        for (auto& [key, element] : keyed)
            _order.push_back(std::move(element));
        return std::counted_iterator(_order.cbegin(), std::ssize(_order));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    Source _source;
    std::vector<Element> _order;
};

/// The elements in the order of one random key (0 to 9999) each; equal keys keep their order. Nothing is drawn until
/// the result is enumerated, and each enumeration draws anew.
template <std::ranges::viewable_range Range>
auto Shuffle(Range&& source) {
    return Shuffled(std::views::all(std::forward<Range>(source)));
}

/// A random element, or a default one when there is none: one draw for a list or an array, and the first of a
/// `Shuffle` for any other sequence.
template <std::ranges::viewable_range Range>
std::ranges::range_value_t<Range> RandomOrDefault(Range&& source) {
    using Element = std::ranges::range_value_t<Range>;
    if constexpr (std::ranges::random_access_range<Range> && std::ranges::sized_range<Range>) {
        const int count = static_cast<int>(std::ranges::size(source));
        return count == 0 ? Element{} : std::ranges::begin(source)[Engine::Random::Range(0, count)];
    } else {
        auto shuffled = Shuffle(std::forward<Range>(source));
        const auto first = shuffled.begin();
        return first == shuffled.end() ? Element{} : *first;
    }
}

/// Whether `element` is an empty pointer, handle or optional. A plain value never is.
inline constexpr auto IS_NONE = [](const auto& element) {
    if constexpr (requires { *element, static_cast<bool>(element); })
        return !element;
    else
        return false;
};

template <std::ranges::viewable_range Range, class Predicate>
auto Not(Range&& source, Predicate predicate) {
    return std::views::filter(std::forward<Range>(source), std::not_fn(std::move(predicate)));
}

template <std::ranges::viewable_range Range>
auto NotNull(Range&& source) {
    return Not(std::forward<Range>(source), IS_NONE);
}

template <std::ranges::viewable_range Range>
auto IsNull(Range&& source) {
    return std::views::filter(std::forward<Range>(source), IS_NONE);
}

} // namespace Vantor::LinqUtility
