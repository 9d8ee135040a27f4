#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "framework/core/DateTime.h"
#include "framework/ui/stack/WindowView.h"

namespace Vantor {

class Label;
class SafeButton;

/// The free refill's offer.
class FeedShopFishView final : public Engine::Component {
public:
    struct Wiring {
        SafeButton& feedButton;
    };

    explicit FeedShopFishView(const Wiring& wiring) : _feedButton(wiring.feedButton) {}

    Engine::Signal<> OnFishAdded;

    void Initialize();

private:
    SafeButton& _feedButton;
};

/// The plankton's offer. While plankton runs, its button is disabled and counts the time that is left.
class FeedShopPlanktonView final : public Engine::Component {
public:
    struct Wiring {
        SafeButton& buyButton;
        Label& buttonText;
        /// What the offer costs and how long it lasts.
        Label& price;
        Label& description;
    };

    explicit FeedShopPlanktonView(const Wiring& wiring)
        : _buyButton(wiring.buyButton), _buttonText(wiring.buttonText), _price(wiring.price),
          _description(wiring.description) {}

    Engine::Signal<> OnPlanktonAdded;

    /// `finishTime` in Unix seconds of the game clock, 0 for none.
    void Initialize(UnixTime finishTime);
    /// The button waits no longer than a plankton period, though the clock be set back behind the purchase.
    void SetFinishTime(UnixTime finishTime);
    void ShowOffer(int price, int hours);
    /// Keeps the button disabled for as long as the view lives, for a shop in which plankton is not for sale.
    void Withhold();

private:
    void OnDestroy() override { ClearTimer(); }

    /// Seconds of plankton left, the finish time brought within a period of now first.
    std::int64_t RemainingTime();
    void UpdateRemainTime();
    /// Stops the countdown and labels the button for buying again.
    void ClearTimer();

    SafeButton& _buyButton;
    Label& _buttonText;
    Label& _price;
    Label& _description;
    UnixTime _finishTime = 0;
    bool _isWithheld = false;
    Engine::Handle _timer;
};

class FeedShopView final : public WindowView {
public:
    struct Wiring {
        FeedShopFishView& fishView;
        FeedShopPlanktonView& planktonView;
        SafeButton& closeButton;
    };

    FeedShopView(const WindowView::Wiring& window, const Wiring& wiring)
        : WindowView(window), _fishView(wiring.fishView), _planktonView(wiring.planktonView),
          _closeButton(wiring.closeButton) {}

    FeedShopFishView& FishView() const { return _fishView; }
    FeedShopPlanktonView& PlanktonView() const { return _planktonView; }
    SafeButton& CloseButton() const { return _closeButton; }

private:
    FeedShopFishView& _fishView;
    FeedShopPlanktonView& _planktonView;
    SafeButton& _closeButton;
};

} // namespace Vantor
