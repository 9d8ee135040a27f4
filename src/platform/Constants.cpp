/*
 * Builds the app's outside addresses from the application settings, read anew at each call.
 */
#include "platform/Constants.h"

#include "engine/services/Application.h"

namespace Vantor::Constants {
namespace {

const Engine::AppSettings& Settings() {
    return Engine::Application::Current().Settings();
}

} // namespace

std::string STORE_URL() {
    // The qualifier matters: without it the function would call itself.
    return Google::STORE_URL();
}

std::string Google::STORE_URL() {
    return "market://details?id=" + Settings().packageId;
}

std::string Google::DEVELOPER_URL() {
    return Settings().developerUrl;
}

std::string Url::CUSTOMER_SUPPORT_URL() {
    return Settings().supportUrl;
}

} // namespace Vantor::Constants
