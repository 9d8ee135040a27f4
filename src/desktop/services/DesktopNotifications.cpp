/*
 * Keeps two separate things: the channels with the permission, in a JSON file of their own, and
 * the planned reminders, which are changed through Reminders. No settings are held in memory: each
 * query reads the file anew, and each change reads it, edits the result and writes it all back.
 */
#include "desktop/services/DesktopNotifications.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace Desktop {

using nlohmann::json;

// A missing or unreadable file gives no channels and no permission, the same as before the first
// use.
DesktopNotifications::Settings DesktopNotifications::Read() const {
    std::ifstream file(_delivery.dataFolder / CHANNELS_FILE);
    if (!file)
        return {};
    try {
        // As with the plan, a value of the wrong type anywhere makes the whole file unreadable.
        const json document = json::parse(file);
        Settings settings{.channels = {}, .isPermitted = document.value("permitted", false)};
        const json channels = document.value("channels", json::array());
        // get_ref throws for anything but an array, where a plain loop would also walk the values
        // of an object. It returns a reference into the JSON value, so that value is held in a
        // variable that outlives the loop. A channel without an id throws as well; its other
        // fields have defaults.
        for (const json& channel : channels.get_ref<const json::array_t&>())
            settings.channels.push_back({.id = channel.at("id").get_ref<const std::string&>(),
                                         .name = channel.value("name", ""),
                                         .importance = channel.value("importance", 0),
                                         .description = channel.value("description", "")});
        return settings;
    } catch (const json::exception&) {
        return {};
    }
}

void DesktopNotifications::Write(const Settings& settings) const {
    json channels = json::array();
    for (const Channel& channel : settings.channels)
        channels.push_back({{"id", channel.id},
                            {"name", channel.name},
                            {"importance", channel.importance},
                            {"description", channel.description}});
    std::ofstream(_delivery.dataFolder / CHANNELS_FILE, std::ios::trunc)
        << json{{"channels", channels}, {"permitted", settings.isPermitted}}.dump() << '\n';
}

std::vector<Engine::Notifications::Channel> DesktopNotifications::Channels() const {
    return Read().channels;
}

void DesktopNotifications::RegisterChannel(const Channel& channel) {
    Settings settings = Read();
    // An id stays unique: registering A again when A and B are stored leaves B, then the new A.
    std::erase_if(settings.channels, [&](const Channel& old) { return old.id == channel.id; });
    settings.channels.push_back(channel);
    Write(settings);
}

bool DesktopNotifications::IsPermitted() const {
    return Read().isPermitted;
}

Engine::Task<bool> DesktopNotifications::RequestPermission() {
    // Write replaces the whole file, so the stored channels must be read first or they would be
    // lost.
    Settings settings = Read();
    settings.isPermitted = true;
    Write(settings);
    return Engine::Task<bool>::Completed(true);
}

// The channel id is not used: a reminder carries only its time, title, text and group.
void DesktopNotifications::Send(const Notification& notification, const std::string&) {
    Reminders::ChangePlan(_delivery, _armsTimer, [&](std::vector<Reminders::Reminder>& plan) {
        plan.push_back({.fireAt = notification.fireTime,
                        .title = notification.title,
                        .text = notification.text,
                        .group = notification.group});
    });
}

void DesktopNotifications::CancelAll() {
    Reminders::ChangePlan(_delivery, _armsTimer, [](std::vector<Reminders::Reminder>& plan) { plan.clear(); });
}

} // namespace Desktop
