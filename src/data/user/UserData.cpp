/*
 * Sets up a new game, brings a loaded one into a playable state, and applies the rules that
 * involve several records at once. A new game and a loaded one both pass through
 * EnsureCurrentArea, so the current index refers to an existing area. Time rules run only when
 * called: Login corrects waits against the given time, and RemoveDeadUnits works out past
 * starvation from the clock.
 */
#include "data/user/UserData.h"

#include "data/RemoteConfig.h"
#include "engine/core/Numeric.h"
#include "engine/services/Application.h"
#include "platform/AnalyticsManager.h"
#include "platform/TimeProvider.h"

namespace Vantor {
namespace {

constexpr int FIRST_AREA_SUPPLY = 1;
constexpr int BOUGHT_AREA_SUPPLY = 25;
constexpr int SUPPLY_AFTER_STARVATION = 1;

} // namespace

UserData::UserData(std::string appVersion, UserTutorialData tutorial, UserSettingData setting,
                   UserCurrencyData currency, UserPlayData playData, UserVideoRewardData videoReward, AreaList areas,
                   int currentAreaIndex)
    : _appVersion(std::move(appVersion)), _tutorial(tutorial), _setting(setting), _currency(std::move(currency)),
      _playData(std::move(playData)), _videoReward(videoReward), _areas(std::move(areas)),
      _currentAreaIndex(currentAreaIndex) {}

void UserData::Serialize(Engine::JsonWriter& writer, const Engine::JsonFormatterResolver& resolver,
                         Engine::JsonKeys keys) const {
    WriteJsonRecord(writer, resolver, keys, _appVersion, _tutorial, _setting, _currency, _playData, _videoReward,
                    _areas, _currentAreaIndex);
}

void UserData::Initialize() {
    _playData = UserPlayData::StartingAt(TimeProvider::UnixTimeNow());
    _setting.SetSystemLanguage();
    EnsureCurrentArea();
}

void UserData::EnsureCurrentArea() {
    if (_areas.empty())
        AppendArea(FIRST_AREA_SUPPLY);
    // Needs the area added above: with none, the upper bound would be -1, below the lower one,
    // which std::clamp does not allow. With 3 areas an index of 7 becomes 2.
    _currentAreaIndex = std::clamp(_currentAreaIndex, 0, AreaCount() - 1);
}

void UserData::MakePlayable() {
    // An area keeps every shark, even beyond its room: the tank shows what fits, and the shop lets in no more.
    _currency.KeepWithinLimits();
    EnsureCurrentArea();
}

void UserData::CheckVersion() {
    if (_appVersion.empty() && _setting.GraphicsQualityType() == GraphicsQualityType::Low)
        _setting.UpdateGraphicsQualitySetting(GraphicsQualityType::Middle);
    // Must follow the check above, which relies on the version still being empty.
    _appVersion = Engine::Application::Current().Settings().version;
}

void UserData::ChangeCurrentArea(int areaIndex) {
    if (HasArea(areaIndex))
        _currentAreaIndex = areaIndex;
}

int UserData::GetAreaUnitCount(int areaIndex) const {
    return HasArea(areaIndex) ? static_cast<int>(_areas[areaIndex]->Sharks().size()) : 0;
}

void UserData::AddArea() {
    AppendArea(BOUGHT_AREA_SUPPLY);
}

void UserData::AppendArea(int fishSupply) {
    // A new area's base time is 0, so it reads as long empty, and feeding it sets the supply to
    // just this amount.
    _areas.emplace_back(std::make_shared<UserAreaData>())->RecoverFishSupply(fishSupply, TimeProvider::UnixTimeNow());
}

void UserData::Login(UnixTime currentUnixTime) {
    std::int64_t elapsedSec = 0;
    int elapsedDays = 0;
    _playData.UpdateLoginTime(currentUnixTime, elapsedSec, elapsedDays);
    if (elapsedDays > 0)
        AnalyticsManager::SendLogin(elapsedDays);
    // Where the clock has been set back behind the start of a wait, it starts now, so that it lasts no longer than it
    // should.
    _videoReward.KeepWaitWithinInterval(currentUnixTime);
    for (const std::shared_ptr<UserAreaData>& area : _areas)
        area->KeepPlanktonWithinPeriod(currentUnixTime);
}

int UserData::RemoveDeadUnits(int areaIndex) {
    const UnixTime now = TimeProvider::UnixTimeNow();
    // Throws for an index without an area, unlike GetAreaUnitCount, which gives 0.
    UserAreaData& area = *_areas.at(areaIndex);
    if (area.CalcCurrentFishSupply(now) > 0)
        return 0;
    // Starvation is found on whole hours from the base time, so a supply that has just run out can
    // give none, and nothing dies yet.
    const std::optional<UnixTime> since = area.FindStarvationTime(now);
    if (!since)
        return 0;

    const int intervals = Engine::ClampToInt32(Engine::SaturatingSubtract(now, *since) / RemoteConfig::DEAD_INTERVAL());
    // With an interval of 7200 seconds, 18000 seconds of hunger take 2 sharks. Less than one
    // interval still takes 1.
    const int starved = intervals < 1 ? 1 : std::min(intervals, RemoteConfig::DEAD_COUNT_MAX());
    const int removeCount = std::min(starved, GetAreaUnitCount(areaIndex));
    area.RemoveSharks(removeCount);
    // Also done when the tank held no sharks. Without it the next call would find the same
    // starvation and remove sharks for it again.
    area.RecoverFishSupply(SUPPLY_AFTER_STARVATION, now);
    return removeCount;
}

} // namespace Vantor
