#pragma once

#include "engine/core/Service.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Reminders that the device shows at a set time, also while the game is closed.
class Notifications : public Service<Notifications> {
public:
    struct Channel {
        std::string id;
        std::string name;
        /// 4 is high.
        int importance = 4;
        std::string description;
    };

    struct Notification {
        std::string title;
        std::string text;
        /// The name of the icon among the app's own resources.
        std::string smallIcon;
        /// Unix seconds.
        std::int64_t fireTime = 0;
        /// Of the notifications of one group that come due together, as after the device was off at their times,
        /// only the latest is shown: each tells the player the same thing, only more up to date.
        std::string group;
    };

    virtual ~Notifications() = default;

    virtual std::vector<Channel> Channels() const = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;

    virtual bool IsPermitted() const = 0;
    /// Ends with the player's answer, true for yes.
    virtual Task<bool> RequestPermission() = 0;

    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
    /// Both the planned ones and those on show.
    virtual void CancelAll() = 0;
};

} // namespace Engine
