#pragma once

#include "framework/core/DateTime.h"
#include "framework/core/SingletonComponent.h"

#include <array>
#include <string>
#include <string_view>

namespace Vantor {

class UserAreaData;

/// The reminders that call the player back. They are planned afresh from the game's state each time it goes to the
/// background, once the tutorial is over, and all cancelled when it starts.
class LocalNotificationRegistrar final : public SingletonComponent<LocalNotificationRegistrar> {
public:
    static constexpr std::string_view CHANNEL_ID = "default";
    static constexpr std::string_view SMALL_ICON = "default_icon";
    /// Days away after which the player is called back.
    static constexpr std::array<int, 12> COME_BACK_DAYS = {3, 5, 7, 10, 14, 30, 60, 100, 150, 200, 250, 350};
    /// Local hours in which a come-back reminder may fire: from 07:00 to the end of 22:00.
    static constexpr int FIRST_HOUR = 7;
    static constexpr int LAST_HOUR = 22;
    static constexpr int PLANKTON_PROBES = 200;
    /// A reminder replaces the ones of its group that came before it.
    static constexpr std::string_view COME_BACK_GROUP = "come_back";
    static constexpr std::string_view FOOD_GROUP = "food";

    /// Registers the channel and asks for permission, unless the channel is there already.
    void InitializeIfNeeded();
    void Initialize();

    /// Cancels every reminder, then plans them from now if the tutorial is finished.
    void ReScheduleAllNotification();
    /// Both those planned and those on show.
    void ClearAllNotifications();
    /// Fires `delayInSeconds` from the device's present local time.
    void ScheduleNotification(const std::string& title, const std::string& message, int delayInSeconds,
                              std::string_view group = {});

    /// Seconds until the area's fish supply is down to the reminder's level: 0 when it is there already, and -1 when
    /// plankton keeps it above that for the next 200 hours.
    static int CalcFoodShortageNotificationDelay(UnixTime unixTimeNow, const UserAreaData& area);

    /// Moves a local date-time into the hours in which a reminder may fire.
    static DateTime ValidatedDate(const DateTime& date);

private:
    void OnPause(bool paused) override;

    void ScheduleComeBackNotification(UnixTime unixTimeNow, const std::string& title);
    void ScheduleComeBackNotification(UnixTime unixTimeNow, const std::string& title, int interval);
    void ScheduleFoodShortageNotification(UnixTime unixTimeNow, const std::string& title);
    Engine::Routine RequestAuthorization() const;
};

} // namespace Vantor
