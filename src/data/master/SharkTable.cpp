/*
 * Computes a shark's scale, length and weight from its age in seconds and its species' growth
 * data. Scale and weight both change pace where the first phase ends. Length is derived from scale
 * and so stops growing with it, while weight goes on.
 */
#include "data/master/SharkTable.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vantor {
namespace {

constexpr double SECONDS_PER_DAY = 86'400;

float Interpolate(int from, int to, double fraction) {
    // The clamp is what holds the scale at `_size2` once the second phase is over.
    const float t = std::clamp(static_cast<float>(fraction), 0.0f, 1.0f);
    return static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
}

} // namespace

SharkTable::SharkTable(int id, int size0, int size1, int size2, int size1Days, int size2Days, int placeCost, int price,
                       int initialWeight, int addWeight1, int addWeight2, int defaultCentimeter)
    : _id(id), _size0(size0), _size1(size1), _size2(size2), _size1Days(size1Days), _size2Days(size2Days),
      _placeCost(placeCost), _price(price), _initialWeight(initialWeight), _addWeight1(addWeight1),
      _addWeight2(addWeight2), _defaultCentimeter(defaultCentimeter) {}

void SharkTable::Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                           Engine::JsonKeys keys) const {
    WriteJsonRecord(writer, resolver, keys, _id, _size0, _size1, _size2, _size1Days, _size2Days, _placeCost, _price,
                    _initialWeight, _addWeight1, _addWeight2, _defaultCentimeter);
}

std::string SharkTable::SharkTypeNameKey() const {
    return fmt::format("shark_name_{0}", _id);
}

std::shared_ptr<const SharkTable> SharkTable::CloneForTutorial(int price) const {
    // Changes a copy, so the row in the table keeps its own price.
    const auto clone = std::make_shared<SharkTable>(*this);
    clone->_price = price;
    return clone;
}

float SharkTable::CalcScale(int elapsedSecFromCreate) const {
    const double age = std::max(elapsedSecFromCreate, 0);
    const double firstEnd = _size1Days * SECONDS_PER_DAY;
    const double secondEnd = _size2Days * SECONDS_PER_DAY;
    // With sizes 50 and 100 and a first phase of 10 days, an age of 5 days gives 75 percent, a
    // scale of 0.75. At the boundary both branches give `_size1`, so the scale does not jump.
    const float percent = age <= firstEnd ? Interpolate(_size0, _size1, age / firstEnd)
                                          : Interpolate(_size1, _size2, (age - firstEnd) / (secondEnd - firstEnd));
    return percent * 0.01f;
}

float SharkTable::CalcSizeCentimeter(int elapsedSecFromCreate) const {
    return CalcScale(elapsedSecFromCreate) * static_cast<float>(_defaultCentimeter);
}

float SharkTable::CalcWeight(int elapsedSecFromCreate) const {
    // The divisor is a double, so part of a day counts: 43,200 seconds are 0.5 days.
    const auto days = static_cast<float>(elapsedSecFromCreate / SECONDS_PER_DAY);
    const float firstDays = std::min(days, static_cast<float>(_size1Days));
    return static_cast<float>(_initialWeight) + static_cast<float>(_addWeight1) * 0.001f * firstDays +
           (days - firstDays) * (static_cast<float>(_addWeight2) * 0.001f);
}

} // namespace Vantor
