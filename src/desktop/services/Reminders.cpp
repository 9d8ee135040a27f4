#include "desktop/services/Reminders.h"

#include "desktop/system/Process.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>

namespace Desktop::Reminders {
namespace {

using nlohmann::json;
using std::filesystem::path;

/// Each data folder has timers of its own, named after a digest of its path that stays the same from build to build.
std::string UnitPrefix(const path& dataFolder) {
    std::uint32_t hash = 2'166'136'261u;
    for (const unsigned char c : dataFolder.string())
        hash = (hash ^ c) * 16'777'619u;
    return fmt::format("korrino-reminders-{:08x}", hash);
}

/// The whole number that `key` names in `object`; throws when there is none.
std::int64_t WholeNumber(const json& object, const char* key) {
    const json& value = object.at(key);
    if (!value.is_number_integer())
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", key));
    return value.get<std::int64_t>();
}

} // namespace

std::vector<Reminder> ReadPlan(const path& dataFolder) {
    std::ifstream file(dataFolder / PLAN_FILE);
    if (!file)
        return {};
    try {
        // A member left out takes its default; a value of the wrong type anywhere makes the whole plan unreadable.
        const json document = json::parse(file);
        std::vector<Reminder> plan;
        for (const json& entry : document.get_ref<const json::array_t&>())
            plan.push_back({.fireAt = WholeNumber(entry, "fire_at"),
                            .title = entry.value("title", ""),
                            .text = entry.value("text", ""),
                            .group = entry.value("group", "")});
        return plan;
    } catch (const std::exception&) {
        return {};
    }
}

int Deliver(const Delivery& delivery, std::int64_t now) {
    const Detail::PlanLock lock(delivery.dataFolder);
    std::vector<Reminder> plan = ReadPlan(delivery.dataFolder);
    const auto due = std::ranges::stable_partition(plan, [now](const Reminder& r) { return r.fireAt > now; });
    std::vector<Reminder> shown(due.begin(), due.end());
    plan.erase(due.begin(), due.end());
    // Sorted, a group's latest is its last; of two at the same time, the one planned last.
    std::ranges::stable_sort(shown, {}, &Reminder::fireAt);
    for (auto reminder = shown.begin(); reminder != shown.end();) {
        const auto isSameGroup = [&reminder](const Reminder& later) { return later.group == reminder->group; };
        const bool isOvertaken = !reminder->group.empty() && std::any_of(std::next(reminder), shown.end(), isSameGroup);
        reminder = isOvertaken ? shown.erase(reminder) : std::next(reminder);
    }
    // Dropped first, so that a failure to show one never shows it twice.
    Detail::WritePlan(delivery.dataFolder, plan);
    for (const Reminder& reminder : shown) {
        std::vector<std::string> arguments = {"notify-send", "--app-name=Korrino"};
        if (!delivery.icon.empty())
            arguments.push_back("--icon=" + delivery.icon.string());
        arguments.insert(arguments.end(), {"--", reminder.title, reminder.text});
        Process::Run(std::move(arguments));
    }
    Detail::Arm(delivery, Detail::FirstTime(plan));
    return static_cast<int>(shown.size());
}

namespace Detail {

PlanLock::PlanLock(const path& dataFolder)
    : _descriptor(open((dataFolder / "notifications.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (_descriptor >= 0)
        flock(_descriptor, LOCK_EX);
}

PlanLock::~PlanLock() {
    if (_descriptor >= 0)
        close(_descriptor); // Which drops the lock.
}

void WritePlan(const path& dataFolder, const std::vector<Reminder>& plan) {
    json document = json::array();
    for (const Reminder& reminder : plan)
        document.push_back({{"fire_at", reminder.fireAt},
                            {"title", reminder.title},
                            {"text", reminder.text},
                            {"group", reminder.group}});
    const path file = dataFolder / PLAN_FILE;
    const path temporary = dataFolder / (std::string(PLAN_FILE) + ".tmp");
    // Most of the text reaches the disk only as the file closes, which is when a full one says so.
    std::ofstream out(temporary, std::ios::trunc);
    out << document.dump() << '\n';
    out.close();
    std::error_code ignored;
    if (!out)
        std::filesystem::remove(temporary, ignored);
    else
        std::filesystem::rename(temporary, file, ignored);
}

std::int64_t FirstTime(const std::vector<Reminder>& plan) {
    const auto first = std::ranges::min_element(plan, {}, &Reminder::fireAt);
    return first == plan.end() ? 0 : first->fireAt;
}

void Arm(const Delivery& delivery, std::int64_t fireAt) {
    const std::string prefix = UnitPrefix(delivery.dataFolder);
    Process::Run({"systemctl", "--user", "stop", "--quiet", prefix + "-*.timer"});
    if (fireAt == 0)
        return;
    Process::Run({"systemd-run", "--user", "--quiet", "--collect", fmt::format("--unit={}-{}", prefix, fireAt),
                  fmt::format("--on-calendar=@{}", fireAt), "--timer-property=AccuracySec=1s", "--",
                  delivery.program.string(), DELIVER_OPTION, "--data-dir", delivery.dataFolder.string()});
}

} // namespace Detail
} // namespace Desktop::Reminders
