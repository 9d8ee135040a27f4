#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// The plan of reminders in the data folder, and their delivery by the system while the game may be closed.
///
/// The plan is `notifications.json`, an array of `{"fire_at", "title", "text", "group"}` in Unix seconds. One
/// transient systemd user timer, where the system has one, runs this program with `--deliver-reminders` at the next
/// time in the plan; that shows with `notify-send` what is due, drops it from the plan and arms the timer for what is
/// left. Where either program is missing, nothing is shown and nothing fails.
namespace Desktop::Reminders {

inline constexpr char PLAN_FILE[] = "notifications.json";
inline constexpr char DELIVER_OPTION[] = "--deliver-reminders";

struct Reminder {
    /// Unix seconds.
    std::int64_t fireAt = 0;
    std::string title;
    std::string text;
    /// Empty for one that stands alone.
    std::string group;

    bool operator==(const Reminder&) const = default;
};

struct Delivery {
    std::filesystem::path dataFolder;
    /// The program that the timer runs: this one.
    std::filesystem::path program;
    /// A picture for the notification; none when empty.
    std::filesystem::path icon;
};

/// An unreadable plan reads as empty.
std::vector<Reminder> ReadPlan(const std::filesystem::path& dataFolder);

/// Changes the plan under a lock that the delivering program respects, and arms the timer for its new first time.
/// With `arm` false, the system is not told, as under the driver.
template <class Change>
void ChangePlan(const Delivery& delivery, bool arm, Change&& change);

/// Shows each reminder that is due at `now`, once, and arms the timer for the rest. Of a group, only the latest that
/// is due is shown, so that a machine that was off does not greet the player with a pile. Gives the number shown.
int Deliver(const Delivery& delivery, std::int64_t now);

namespace Detail {
class PlanLock {
public:
    explicit PlanLock(const std::filesystem::path& dataFolder);
    PlanLock(const PlanLock&) = delete;
    PlanLock& operator=(const PlanLock&) = delete;
    ~PlanLock();

private:
    int _descriptor = -1;
};

void WritePlan(const std::filesystem::path& dataFolder, const std::vector<Reminder>& plan);
/// The earliest time in the plan; 0 for an empty one.
std::int64_t FirstTime(const std::vector<Reminder>& plan);
/// Stops any timer of this data folder and, when `fireAt` is not 0, arms one for then.
void Arm(const Delivery& delivery, std::int64_t fireAt);
} // namespace Detail

template <class Change>
void ChangePlan(const Delivery& delivery, bool arm, Change&& change) {
    const Detail::PlanLock lock(delivery.dataFolder);
    std::vector<Reminder> plan = ReadPlan(delivery.dataFolder);
    const std::vector<Reminder> before = plan;
    change(plan);
    if (plan == before)
        return;
    Detail::WritePlan(delivery.dataFolder, plan);
    if (arm && Detail::FirstTime(plan) != Detail::FirstTime(before))
        Detail::Arm(delivery, Detail::FirstTime(plan));
}

} // namespace Desktop::Reminders
