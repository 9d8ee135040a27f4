/*
 * Takes a support message from the player and posts it as JSON. Initialize has to run first, since
 * it wires the buttons and the length limit. Send checks the input and starts SendRequest as a
 * routine; while _sendingRoutine is running, the send button, closing and a second Send are held
 * back. The request ends in a thanks whose OK closes the dialog, or in a failure notice that
 * leaves it open.
 */
#include "home/settings/CustomerSupportDialog.h"

#include "data/user/UserData.h"
#include "engine/core/Utf8.h"
#include "engine/services/HttpClient.h"
#include "engine/ui/controls/TextField.h"
#include "framework/core/AudioManager.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/dialogs/CanvasHelper.h"
#include "framework/ui/input/InputBlocker.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/widgets/LoadingOverlay.h"
#include "platform/Constants.h"

#include <fmt/core.h>

namespace Vantor {
namespace {

// Code points above U+FFFF take a surrogate pair in UTF-16: U+1F600 counts 2, U+00E9 counts 1.
std::size_t Utf16Units(char32_t codePoint) {
    return codePoint > 0xFFFF ? 2 : 1;
}

/// The first `most` UTF-16 code units of `text`, without half of a pair.
std::string CutToUtf16Units(std::string_view text, std::size_t most) {
    std::u32string codePoints = Engine::Utf8::Decode(text);
    std::size_t units = 0;
    std::size_t kept = 0;
    for (; kept < codePoints.size(); ++kept) {
        // Stops at the first code point that does not fit, and kept is then its index. With most =
        // 3, the letters a and b followed by U+1F600 add up to 1, 2 and 4, so kept is 2 and "ab"
        // remains.
        units += Utf16Units(codePoints[kept]);
        if (units > most)
            break;
    }
    codePoints.resize(kept);
    return Engine::Utf8::Encode(codePoints);
}

/// Refuses what would make the message longer than what is sent, so that the player sees where it ends.
char32_t KeepWithinLimit(std::u32string_view text, int, char32_t character) {
    std::size_t units = Utf16Units(character);
    for (const char32_t codePoint : text)
        units += Utf16Units(codePoint);
    // With 1023 units in the field a letter makes 1024 and is kept; U+1F600 makes 1025 and is
    // refused by the 0.
    return units > CustomerSupportDialog::MAX_MESSAGE_SIZE ? 0 : character;
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::string CustomerSupportDialog::Payload::ToJson() const {
    std::string json = R"({"text":")";
    for (const char c : text) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        case '\b':
            json += "\\b";
            break;
        case '\f':
            json += "\\f";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                json += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
            else
                json += c;
        }
    }
    return json + "\"}";
}

// Only the message counts towards the limit; the three lines above it come on top.
std::string CustomerSupportDialog::MessageText(std::string_view userId, std::string_view message) {
    return fmt::format("app_name: {}\nuser_id: {}\nos: {}\n{}", Constants::DISPLAY_APP_NAME, userId,
                       Constants::PLATFORM, CutToUtf16Units(message, MAX_MESSAGE_SIZE));
}

void CustomerSupportDialog::Initialize() {
    _wiring.loading.Object().SetActive(false);
    _wiring.inputField.SetValidator(KeepWithinLimit);
    _wiring.sendButton.OnClicked.Set({this, &CustomerSupportDialog::Send});
    _wiring.closeButton.OnClicked.Set({this, &CustomerSupportDialog::OnReceiveBackKeyEvent});
    _wiring.blocker.OnClicked.Set({this, &CustomerSupportDialog::OnReceiveBackKeyEvent});
}

void CustomerSupportDialog::OnReceiveBackKeyEvent() {
    if (!_sendingRoutine.IsRunning())
        RemoveFromStack();
}

void CustomerSupportDialog::OnUpdate() {
    DialogBoxBaseWithSound::OnUpdate();
    _wiring.sendButton.SetInteractable(!_sendingRoutine.IsRunning() && !IsBlank(_wiring.inputField.Value()));
}

void CustomerSupportDialog::OnDisable() {
    DialogBoxBaseWithSound::OnDisable();
    _sendingRoutine = {};
}

void CustomerSupportDialog::Send() {
    const std::string message = _wiring.inputField.Value();
    // The button's state is refreshed only in OnUpdate, so both conditions are checked again at
    // the click.
    if (_sendingRoutine.IsRunning() || IsBlank(message))
        return;
    if (Constants::Url::CUSTOMER_SUPPORT_URL().empty()) {
        ShowFailure();
        return;
    }
    UserData& data = UserData::Instance();
    // SendRequest reads the id, so it has to exist by then; the save keeps a new one for later
    // messages.
    if (data.PlayData().GenerateUserIdIfNeeded())
        data.Save(false);

    _wiring.inputField.Unfocus();
    _sendingRoutine = StartRoutine(SendRequest(message));
}

// The message comes by value because the coroutine outlives Send, whose local variable a reference
// would point to.
Engine::Routine CustomerSupportDialog::SendRequest(std::string message) {
    _wiring.loading.Show();
    const Payload payload{MessageText(UserData::Instance().PlayData().UserId(), message)};
    Engine::HttpRequest request{.method = Engine::HttpRequest::Method::Post,
                                .url = Constants::Url::CUSTOMER_SUPPORT_URL(),
                                .headers = {{"Content-Type", "application/json; charset=utf-8"}},
                                .body = payload.ToJson()};
    bool isDelivered = false;
    try {
        const Engine::Task<Engine::HttpResponse> answer = Engine::HttpClient::Current().Send(std::move(request));
        isDelivered = (co_await answer).IsSuccess();
    } catch (const std::exception&) {
        // No connection, no answer in time: the player hears of it below, and the message stays to be sent again.
    }
    _wiring.loading.Hide();
    // Cleared while this routine is still executing, because the OK of the thanks calls
    // OnReceiveBackKeyEvent, which does not close while a send counts as running.
    _sendingRoutine = {};

    if (isDelivered)
        CanvasHelper::OpenMessageBoxOkWithKey(CanvasStack(), "ui_cs_result_body",
                                              {this, &CustomerSupportDialog::OnReceiveBackKeyEvent});
    else
        ShowFailure();
}

void CustomerSupportDialog::ShowFailure() const {
    CanvasHelper::OpenMessageBoxOkWithKey(CanvasStack(), "ui_cs_error_body", {});
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySE(ResourcePath::Audio::SE_ERROR_NOTICE);
}

} // namespace Vantor
