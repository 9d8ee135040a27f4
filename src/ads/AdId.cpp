/*
 * Looks up each ad unit's id in the current application's settings on every call, so nothing is
 * cached here.
 */
#include "ads/AdId.h"

#include "engine/services/Application.h"

namespace Vantor::AdId {

std::string Banner::ID() {
    return Engine::Application::Current().Settings().adBannerId;
}

std::string Interstitial::ID() {
    return Engine::Application::Current().Settings().adInterstitialId;
}

std::string VideoReward::ID() {
    return Engine::Application::Current().Settings().adVideoId;
}

} // namespace Vantor::AdId
