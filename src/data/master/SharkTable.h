#pragma once

#include "data/master/SharkType.h"
#include "engine/io/json/JsonFormatter.h"

#include <memory>
#include <string>

namespace Vantor {

/// One species: its price, and how it grows in two phases.
class SharkTable {
public:
    SharkTable() = default;
    /// The formulas need `size1Days` to be 1 or more, and `size2Days` more than that.
    SharkTable(int id, int size0, int size1, int size2, int size1Days, int size2Days, int placeCost, int price,
               int initialWeight, int addWeight1, int addWeight2, int defaultCentimeter);

    void Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                   Engine::JsonKeys keys) const;

    Vantor::SharkType SharkType() const { return static_cast<Vantor::SharkType>(_id); }
    int PrimaryKey() const { return _id; }
    /// The ages in days at which the two phases end.
    int SizeDay1() const { return _size1Days; }
    int SizeDay2() const { return _size2Days; }
    int PlaceCost() const { return _placeCost; }
    int Price() const { return _price; }
    std::string SharkTypeNameKey() const;

    std::shared_ptr<const SharkTable> CloneForTutorial(int price) const;

    /// Stops growing at the end of the second phase. A negative age counts as 0.
    float CalcScale(int elapsedSecFromCreate) const;
    float CalcSizeCentimeter(int elapsedSecFromCreate) const;
    /// Kilograms. It never stops growing.
    float CalcWeight(int elapsedSecFromCreate) const;

private:
    int _id = 0;
    /// The scale in percent at the start, and at the end of each phase.
    int _size0 = 0;
    int _size1 = 0;
    int _size2 = 0;
    int _size1Days = 0;
    int _size2Days = 0;
    int _placeCost = 0;
    int _price = 0;
    int _initialWeight = 0;
    /// Grams a day in the first phase, and after it.
    int _addWeight1 = 0;
    int _addWeight2 = 0;
    /// The length at a scale of 1.
    int _defaultCentimeter = 0;
};

} // namespace Vantor
