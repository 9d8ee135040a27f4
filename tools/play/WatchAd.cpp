/*
 * Handles a full-screen house ad as a player would, stepping the game frame by frame until the ad
 * reaches the awaited state. WatchAd waits for it to play out and LeaveAd goes early; both end in
 * CloseAd, which needs an ad on show.
 */
#include "play/WatchAd.h"

#include "desktop/services/HouseAdNetwork.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "play/Gestures.h"

#include <stdexcept>

namespace Play {
namespace {

constexpr double APPEARS_WITHIN = 3;
/// Longer than any house ad lasts.
constexpr double PLAYS_WITHIN = 30;

// Tests before each frame and once after the last, so a condition already met costs no frame and
// one met by the final frame still counts. False means that time ran out.
bool RunFor(Player& player, double seconds, const std::function<bool()>& until) {
    for (int frame = 0; frame < Player::FramesIn(seconds); ++frame) {
        if (until())
            return true;
        player.Step();
    }
    return until();
}

/// Touches the close button of the full-screen ad on show, and waits for it to close.
void CloseAd(Player& player, Desktop::HouseAdNetwork& network) {
    Engine::Object* close = network.FullScreenFace()->Object().FindByName("closeButton");
    if (!close || !close->IsActiveInHierarchy())
        throw std::runtime_error("The ad has no close button");
    const Engine::Vec2 point = close->Get<Engine::RectTransform>().ScreenBounds().Center();
    // A touch lands on the topmost graphic, which may be a child of the button, so anything within
    // the button counts as a hit.
    const Engine::Graphic* hit = Engine::Canvas::Raycast(point);
    if (!hit || !hit->Object().IsWithin(*close))
        throw std::runtime_error("The touch would not reach the ad's close button");
    Touch(player, point);
    if (!RunFor(player, 1, [&] { return network.FullScreenFace() == nullptr; }))
        throw std::runtime_error("The ad did not close");
    player.Step(); // For the game to hear of it.
}

} // namespace

void WatchAd(Player& player) {
    // Throws std::bad_cast when the current network is of another type.
    auto& network = dynamic_cast<Desktop::HouseAdNetwork&>(Engine::AdNetwork::Current());
    if (!RunFor(player, APPEARS_WITHIN, [&] { return network.FullScreenFace() != nullptr; }))
        return;
    if (!RunFor(player, PLAYS_WITHIN, [&] { return network.HasPlayedOut(); }))
        throw std::runtime_error("The ad did not play out");
    player.Step(); // For its face to show that it may close.
    CloseAd(player, network);
}

void LeaveAd(Player& player) {
    constexpr double WATCHED = 1;
    auto& network = dynamic_cast<Desktop::HouseAdNetwork&>(Engine::AdNetwork::Current());
    if (!RunFor(player, APPEARS_WITHIN, [&] { return network.FullScreenFace() != nullptr; }))
        return;
    player.Wait(WATCHED);
    // Leaving early means something only while the ad is unfinished, so one that ended within the
    // wait is an error.
    if (network.HasPlayedOut())
        throw std::runtime_error("The ad has already played out");
    CloseAd(player, network);
}

} // namespace Play
