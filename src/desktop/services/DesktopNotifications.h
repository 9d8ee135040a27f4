#pragma once

#include "desktop/services/Reminders.h"
#include "engine/services/Notifications.h"

namespace Desktop {

/// Reminders planned in the data folder and shown by the system's timer, also after the game has closed. A desktop
/// lets every program post, so the permission is granted when asked. Channels are remembered in the data folder.
class DesktopNotifications final : public Engine::Notifications {
public:
    static constexpr char CHANNELS_FILE[] = "notification-channels.json";

    /// With `armsTimer` false, the plan is kept but the system is never told, as under the driver.
    DesktopNotifications(Reminders::Delivery delivery, bool armsTimer)
        : _delivery(std::move(delivery)), _armsTimer(armsTimer) {}

    std::vector<Channel> Channels() const override;
    void RegisterChannel(const Channel& channel) override;
    bool IsPermitted() const override;
    Engine::Task<bool> RequestPermission() override;
    void Send(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;

private:
    struct Settings {
        std::vector<Channel> channels;
        bool isPermitted = false;
    };

    Settings Read() const;
    void Write(const Settings& settings) const;

    Reminders::Delivery _delivery;
    bool _armsTimer;
};

} // namespace Desktop
