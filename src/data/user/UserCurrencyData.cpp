/*
 * Changes the point balance and keeps separate totals of points gained and spent. Both kinds of
 * change go through ChangePoint, whose result feeds the totals.
 */
#include "data/user/UserCurrencyData.h"

#include "engine/core/Numeric.h"

namespace Vantor {

UserCurrencyData::UserCurrencyData(Engine::Observable<int> point, int pointGainHistory, int pointConsumeHistory)
    : _point(std::move(point)), _pointGainHistory(pointGainHistory), _pointConsumeHistory(pointConsumeHistory) {}

void UserCurrencyData::Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                                 Engine::JsonKeys keys) const {
    WriteJsonRecord(writer, resolver, keys, _point, _pointGainHistory, _pointConsumeHistory);
}

void UserCurrencyData::AddPoint(int point) {
    const std::int64_t change = ChangePoint(point);
    _pointGainHistory = Engine::ClampToInt32(_pointGainHistory + change);
}

void UserCurrencyData::ConsumePoint(int point) {
    // Widened before the sign changes, since the lowest int has no positive counterpart. Spending
    // 50 with only 30 left gives -30, so the total grows by 30.
    const std::int64_t change = ChangePoint(-std::int64_t{point});
    _pointConsumeHistory = Engine::ClampToInt32(_pointConsumeHistory - change);
}

std::int64_t UserCurrencyData::ChangePoint(std::int64_t amount) {
    const std::int64_t before = _point.Value();
    // At 99,999,990 a gain of 20 stops at the limit and counts as 9.
    const int after = std::clamp(Engine::ClampToInt32(before + amount), 0, MAX_POINT);
    _point.SetValue(after);
    return after - before;
}

} // namespace Vantor
