#pragma once

#include "data/master/SharkType.h"
#include "engine/io/json/JsonFormatter.h"
#include "framework/core/DateTime.h"

namespace Vantor {

/// One of the player's sharks. Its size is not stored: it follows from its age.
class UserSharkData {
public:
    struct WeightAndSize {
        /// Kilograms.
        float weight = 0;
        /// The body's length in metres.
        float size = 0;
    };

    UserSharkData() = default;
    UserSharkData(int sharkType, UnixTime createdAt, std::string name);
    UserSharkData(Vantor::SharkType sharkType, UnixTime currentUnixTime, std::string name);

    void Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                   Engine::JsonKeys keys) const;

    /// A save can hold a number that is no species.
    Vantor::SharkType SharkType() const { return static_cast<Vantor::SharkType>(_sharkType); }
    UnixTime CreateAt() const { return _createdAt; }
    const std::string& Name() const { return _name; }
    void UpdateName(std::string name) { _name = std::move(name); }

    /// The local midnights since it came.
    int CalcDaysSpentTogether(UnixTime currentUnixTime) const;
    /// Zeros for a species that the table lacks.
    WeightAndSize CalcCurrentWeightAndSize(UnixTime currentUnixTime) const;

private:
    int _sharkType = 0;
    UnixTime _createdAt = 0;
    std::string _name;
};

} // namespace Vantor
