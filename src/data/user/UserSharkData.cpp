/*
 * Describes one shark by its species number, arrival time and name, and derives its days, weight
 * and length from the time that the caller passes in. Growth comes from the species' row in the
 * master table, so a change to that table also changes sharks in existing saves.
 */
#include "data/user/UserSharkData.h"

#include "data/master/MasterData.h"
#include "engine/core/Numeric.h"
#include "framework/core/DateUtility.h"

namespace Vantor {

UserSharkData::UserSharkData(int sharkType, UnixTime createdAt, std::string name)
    : _sharkType(sharkType), _createdAt(createdAt), _name(std::move(name)) {}

UserSharkData::UserSharkData(Vantor::SharkType sharkType, UnixTime currentUnixTime, std::string name)
    : UserSharkData(static_cast<int>(sharkType), currentUnixTime, std::move(name)) {}

void UserSharkData::Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                              Engine::JsonKeys keys) const {
    WriteJsonRecord(writer, resolver, keys, _sharkType, _createdAt, _name);
}

int UserSharkData::CalcDaysSpentTogether(UnixTime currentUnixTime) const {
    return DateUtility::ElapsedDays(currentUnixTime, _createdAt);
}

UserSharkData::WeightAndSize UserSharkData::CalcCurrentWeightAndSize(UnixTime currentUnixTime) const {
    const auto row = MasterData::SharkMaster().Find(_sharkType);
    if (!row)
        return {};
    const auto elapsed = static_cast<float>(Engine::SaturatingSubtract(currentUnixTime, _createdAt));
    // A clock set back to before the arrival gives a negative difference, which counts as age 0.
    const int age = Engine::Truncate(std::max(elapsed, 0.0f));
    // The table's length is in centimetres: 250 becomes 2.5 metres.
    return {.weight = row->CalcWeight(age), .size = row->CalcSizeCentimeter(age) * 0.01f};
}

} // namespace Vantor
