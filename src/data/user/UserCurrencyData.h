#pragma once

#include "engine/core/Observable.h"
#include "engine/io/json/JsonFormatter.h"

#include <algorithm>

namespace Vantor {

/// The player's points. A change leaves them within 0 and `MAX_POINT`, and the totals count what really changed.
class UserCurrencyData {
public:
    static constexpr int MAX_POINT = 99'999'999;

    UserCurrencyData() = default;
    UserCurrencyData(Engine::Observable<int> point, int pointGainHistory, int pointConsumeHistory);

    void Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                   Engine::JsonKeys keys) const;

    const Engine::Observable<int>& Point() const { return _point; }
    int PointGainHistory() const { return _pointGainHistory; }
    int PointConsumeHistory() const { return _pointConsumeHistory; }

    bool HasPoint(int point) const { return _point.Value() >= point; }
    void AddPoint(int point);
    /// Does not refuse: ask `HasPoint` first.
    void ConsumePoint(int point);
    /// Brings points read from a save within the limits, leaving the totals as they are.
    void KeepWithinLimits() { _point.SetValue(std::clamp(_point.Value(), 0, MAX_POINT)); }

private:
    /// Gives the change that was made.
    std::int64_t ChangePoint(std::int64_t amount);

    Engine::Observable<int> _point;
    int _pointGainHistory = 0;
    int _pointConsumeHistory = 0;
};

} // namespace Vantor
