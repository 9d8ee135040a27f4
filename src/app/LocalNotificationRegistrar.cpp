/*
 * Plans local reminders whenever the app is paused, after cancelling the earlier ones, so that
 * they match the save at that moment. One family calls the player back after fixed numbers of
 * days, moved into daytime hours; the other fires when the area with the least fish food runs low.
 * Both reduce their moment to a delay in seconds and pass it to ScheduleNotification.
 */
#include "app/LocalNotificationRegistrar.h"

#include "data/user/UserData.h"
#include "engine/core/Numeric.h"
#include "engine/services/Notifications.h"
#include "framework/core/DateUtility.h"
#include "framework/core/Providers.h"
#include "platform/Constants.h"
#include "platform/TimeProvider.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vantor {
namespace {

using Engine::Notifications;
using std::chrono::hours;
using std::chrono::seconds;

constexpr int HOUR_SECONDS = 3600;
constexpr int IMPORTANCE_HIGH = 4;

bool HasChannel() {
    const std::vector<Notifications::Channel> channels = Notifications::Current().Channels();
    return std::ranges::any_of(
        channels, [](const auto& channel) { return channel.id == LocalNotificationRegistrar::CHANNEL_ID; });
}

} // namespace

void LocalNotificationRegistrar::InitializeIfNeeded() {
    if (!HasChannel())
        Initialize();
}

void LocalNotificationRegistrar::Initialize() {
    Notifications& notifications = Notifications::Current();
    // Checked here too, because Initialize is public and may be called directly; with the channel
    // present, only the permission is left to ask for.
    if (!HasChannel())
        notifications.RegisterChannel({.id = std::string(CHANNEL_ID),
                                       .name = std::string(CHANNEL_ID),
                                       .importance = IMPORTANCE_HIGH,
                                       .description = TextProvider::Find("android_notification_channel_desc")});
    if (!notifications.IsPermitted())
        StartRoutine(RequestAuthorization());
}

Engine::Routine LocalNotificationRegistrar::RequestAuthorization() const {
    // A refusal only means that the reminders are not shown, so the answer is not read.
    const Engine::Task<bool> request = Notifications::Current().RequestPermission();
    while (!request.IsDone())
        co_await Engine::NextFrame();
}

// Resuming changes nothing here: reminders planned at the last pause stay planned.
void LocalNotificationRegistrar::OnPause(bool paused) {
    if (paused)
        ReScheduleAllNotification();
}

void LocalNotificationRegistrar::ReScheduleAllNotification() {
    // Cancelling comes before the tutorial check, so an unfinished tutorial leaves no reminders at
    // all.
    ClearAllNotifications();
    if (!UserData::Instance().Tutorial().IsFinished())
        return;
    // One reading of the clock serves both planners, so their delays count from the same instant.
    const UnixTime now = TimeProvider::UnixTimeNow();
    const std::string title = TextProvider::Find("notification_title");
    ScheduleComeBackNotification(now, title);
    ScheduleFoodShortageNotification(now, title);
}

void LocalNotificationRegistrar::ClearAllNotifications() {
    Notifications::Current().CancelAll();
}

void LocalNotificationRegistrar::ScheduleNotification(const std::string& title, const std::string& message,
                                                      int delayInSeconds, std::string_view group) {
    // The delay is added to the device's local time, not to the game clock value from which the
    // callers worked it out.
    const DateTime fireAt = TimeProvider::Now() + seconds(delayInSeconds);
    Notifications::Current().Send({.title = title,
                                   .text = message,
                                   .smallIcon = std::string(SMALL_ICON),
                                   .fireTime = DateUtility::ToUnixTime(fireAt),
                                   .group = std::string(group)},
                                  std::string(CHANNEL_ID));
}

void LocalNotificationRegistrar::ScheduleComeBackNotification(UnixTime unixTimeNow, const std::string& title) {
    for (const int days : COME_BACK_DAYS)
        ScheduleComeBackNotification(unixTimeNow, title, days);
}

void LocalNotificationRegistrar::ScheduleComeBackNotification(UnixTime unixTimeNow, const std::string& title,
                                                              int interval) {
    const std::string key = fmt::format("notification_come_back_{}", interval);
    // An interval without a text of its own falls back to the default message.
    const bool hasText = TextProvider::Exists(key);
    // The date is moved into the permitted hours before the delay is taken. With an interval of 3
    // at 23:30, the target is 23:30 three days on, which becomes 07:00 the next morning: 79.5
    // hours, or 286200 seconds.
    const DateTime date = ValidatedDate(DateUtility::FromUnixTime(unixTimeNow, true) + hours(24 * interval));
    const int delay = Engine::ClampToInt32(Engine::SaturatingSubtract(DateUtility::ToUnixTime(date), unixTimeNow));
    if (delay >= 1)
        ScheduleNotification(title, TextProvider::Find(hasText ? key : "notification_come_back_default"), delay,
                             COME_BACK_GROUP);
}

void LocalNotificationRegistrar::ScheduleFoodShortageNotification(UnixTime unixTimeNow, const std::string& title) {
    UserData& user = UserData::Instance();
    const UserAreaData* poorest = nullptr;
    for (int index = 0; index < user.AreaCount(); ++index) {
        const UserAreaData* area = user.GetArea(index);
        // Missing areas are skipped, and the strict comparison keeps the first area when two have
        // equal supplies.
        if (area &&
            (!poorest || area->CalcCurrentFishSupply(unixTimeNow) < poorest->CalcCurrentFishSupply(unixTimeNow)))
            poorest = area;
    }
    if (!poorest)
        return;
    const int delay = CalcFoodShortageNotificationDelay(unixTimeNow, *poorest);
    // Drops both special results: 0, when the food is already low, and -1, when no probe found it
    // low.
    if (delay > 0)
        ScheduleNotification(title, TextProvider::Find("notification_food"), delay, FOOD_GROUP);
}

int LocalNotificationRegistrar::CalcFoodShortageNotificationDelay(UnixTime unixTimeNow, const UserAreaData& area) {
    constexpr int TARGET = Constants::GameParams::NOTIFICATION_TARGET_FOOD;
    if (!area.HasPlankton())
        return area.CalcFishSupplyNotificationDelay(unixTimeNow, TARGET);
    // With plankton the supply is sampled at each full hour, from 0 to 199 hours ahead, and the
    // first sample at or below the target wins. If the level is reached after 2.5 hours and stays
    // there, the answer is hour 3, or 10800 seconds, so the reminder can come up to an hour late.
    for (int hour = 0; hour < PLANKTON_PROBES; ++hour)
        if (area.CalcCurrentFishSupply(Engine::SaturatingAdd(unixTimeNow, std::int64_t{hour} * HOUR_SECONDS)) <= TARGET)
            return hour * HOUR_SECONDS;
    return -1;
}

DateTime LocalNotificationRegistrar::ValidatedDate(const DateTime& date) {
    // Minutes are cut off, so 22:59 counts as hour 22 and is kept, while 23:00 is moved.
    const int hour = static_cast<int>(date.TimeOfDay().hours().count());
    if (hour >= FIRST_HOUR && hour <= LAST_HOUR)
        return date;
    // This is 07:00 on the same date: 05:10 moves forward to it, whereas 23:30 would move backward
    // and therefore gets another 24 hours.
    const DateTime morning = DateTime::At(date.Date(), hours(FIRST_HOUR), date.kind);
    return hour < FIRST_HOUR ? morning : morning + hours(24);
}

} // namespace Vantor
