/*
 * Forwards the path, sharing and review requests by method name to static methods of one plug-in
 * class; the developer page and tracking functions finish here without reaching it.
 */
#include "platform/PlatformUtil.h"

#include "engine/services/NativeBridge.h"

#include <array>

namespace Vantor::PlatformUtil {
namespace {

template <class... Texts>
std::optional<std::string> CallPlugin(std::string_view method, Texts... texts) {
    // Each text is copied into a string of its own, one array element per argument; `WritablePath`
    // passes none and gets an empty array.
    const std::array<std::string, sizeof...(Texts)> arguments{std::string(texts)...};
    return Engine::NativeBridge::Current().OpenClass(PLUGIN_PACKAGE_NAME)->CallStatic(method, arguments);
}

} // namespace

std::optional<std::string> WritablePath() {
    return CallPlugin("GetWritablePath");
}

void ShareImage(std::string_view message, std::string_view imagePath, std::string_view) {
    CallPlugin("ShareImage", message, imagePath);
}

void ShareText(std::string_view message) {
    CallPlugin("ShareText", message);
}

void GotoReview() {
    CallPlugin("GotoReview");
}

void OpenStore() {
    GotoReview();
}

void OpenDeveloperPage() {}

bool ShouldRequestTrackingAuthorization() {
    return false;
}

bool CanRequestAppTrackingAuthorization() {
    return false;
}

void RequestTrackingAuthorization(const Engine::Callback<int>& onCompleted) {
    // Runs before this function returns, so the caller must be ready for the answer when it asks.
    onCompleted(-1);
}

} // namespace Vantor::PlatformUtil
