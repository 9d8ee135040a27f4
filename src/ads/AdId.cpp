#include "ads/AdId.h"

#include "engine/services/Application.h"

namespace Vantor::AdId {

std::string BannerId() {
    return Engine::Application::Current().Settings().adBannerId;
}

std::string InterstitialId() {
    return Engine::Application::Current().Settings().adInterstitialId;
}

std::string VideoRewardId() {
    return Engine::Application::Current().Settings().adVideoId;
}

} // namespace Vantor::AdId
