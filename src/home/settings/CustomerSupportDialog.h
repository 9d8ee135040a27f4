#pragma once

#include "engine/core/Routine.h"
#include "framework/ui/widgets/WithSound.h"

#include <string>
#include <string_view>

namespace Engine {
class TextField;
}

namespace Vantor {

class InputBlocker;
class LoadingOverlay;
class SafeButton;

/// Sends the player's message to the support channel, with the app's name, the player's id and the platform. It
/// closes on the OK of the thanks, and stays open with the message when the message did not arrive.
class CustomerSupportDialog final : public DialogBoxBaseWithSound {
public:
    /// UTF-16 code units of the message that are sent.
    static constexpr std::size_t MAX_MESSAGE_SIZE = 1024;

    struct Wiring {
        Engine::TextField& inputField;
        SafeButton& sendButton;
        SafeButton& closeButton;
        InputBlocker& blocker;
        LoadingOverlay& loading;
    };

    /// The whole request body.
    struct Payload {
        std::string text;

        /// One compact JSON object, with the escapes that every reader takes.
        std::string ToJson() const;
    };

    CustomerSupportDialog(const DialogBoxBaseWithSound::Wiring& dialog, const Wiring& wiring)
        : DialogBoxBaseWithSound(dialog), _wiring(wiring) {}

    /// The text that is sent for `message`: three lines about the sender, then the message, cut between characters.
    static std::string MessageText(std::string_view userId, std::string_view message);

    void Initialize();

    /// Not while the message is on its way.
    void OnReceiveBackKeyEvent() override;

private:
    /// Sending is offered while there is something to send and nothing on its way.
    void OnUpdate() override;
    void OnDisable() override;

    void Send();
    Engine::Routine SendRequest(std::string message);
    /// The message stays in the form, to be sent again.
    void ShowFailure() const;

    Wiring _wiring;
    Engine::Handle _sendingRoutine;
};

} // namespace Vantor
