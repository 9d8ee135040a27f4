#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>

/// The bridge to the native plug-in. A call that fails there throws to the caller.
namespace Vantor::PlatformUtil {

inline constexpr std::string_view PLUGIN_PACKAGE_NAME = "com.fernwick.plugin.PlatformUtil";

/// The app's private folder, asked for anew each time; none when the plug-in has no answer.
std::optional<std::string> WritablePath();

/// Opens the share sheet. This platform asks for no permission, so the third text is not used.
void ShareImage(std::string_view message, std::string_view imagePath, std::string_view permissionMessage);
void ShareText(std::string_view message);

/// Both open the app's page in the store.
void GotoReview();
void OpenStore();
/// Does nothing on this platform.
void OpenDeveloperPage();

// This platform has no tracking authorization: both questions answer false, and a request ends at once with -1.
bool ShouldRequestTrackingAuthorization();
bool CanRequestAppTrackingAuthorization();
void RequestTrackingAuthorization(const Engine::Callback<int>& onCompleted);

} // namespace Vantor::PlatformUtil
