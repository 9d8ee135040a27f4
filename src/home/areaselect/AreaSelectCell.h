#pragma once

#include "engine/core/Component.h"
#include "framework/core/DateTime.h"

#include <memory>
#include <optional>

namespace Engine {
class Object;
} // namespace Engine

namespace Vantor {

class AreaTable;
class Label;
class ProgressBar;
class SafeButton;

/// One area as the list shows it: a snapshot taken when the list was built.
class AreaSelectCellData {
public:
    AreaSelectCellData(std::shared_ptr<const AreaTable> master, int currentUnitCount, bool unlocked, bool canUnlock,
                       bool isCurrentArea, int feedSupply)
        : _master(std::move(master)), _unlocked(unlocked), _canUnlock(canUnlock), _currentUnitCount(currentUnitCount),
          _isCurrentArea(isCurrentArea), _feedSupply(feedSupply) {}

    /// The area's row and the player's records of it at `unixTime`.
    static AreaSelectCellData Create(std::shared_ptr<const AreaTable> areaMaster, UnixTime unixTime);

    const AreaTable& Master() const { return *_master; }
    bool IsUnlocked() const { return _unlocked; }
    /// Whether the area before it is owned, which buying it needs.
    bool CanUnlock() const { return _canUnlock; }
    /// 0 when it is not owned.
    int CurrentUnitCount() const { return _currentUnitCount; }
    bool IsCurrentArea() const { return _isCurrentArea; }
    /// Percent, 0 when it is not owned.
    int FeedSupply() const { return _feedSupply; }

private:
    std::shared_ptr<const AreaTable> _master;
    bool _unlocked;
    bool _canUnlock;
    int _currentUnitCount;
    bool _isCurrentArea;
    int _feedSupply;
};

/// A row of the area list: its number, sharks and fish, and a price to buy it or a button to go there.
class AreaSelectCell final : public Engine::Component {
public:
    class ICellHandler {
    public:
        virtual void OnBuyButtonClicked(const AreaSelectCellData& data) = 0;
        virtual void OnGoButtonClicked(const AreaSelectCellData& data) = 0;

    protected:
        ~ICellHandler() = default;
    };

    struct Wiring {
        Label& title;
        /// Optional: what kind of place it is.
        Label* place = nullptr;
        Engine::Object& buyRoot;
        Label& price;
        Label& unitCount;
        SafeButton& buyButton;
        SafeButton& goButton;
        Engine::Object& goRoot;
        Engine::Object& locked;
        Engine::Object& currentArea;
        /// Filled to the fish supply.
        ProgressBar& feedSupply;
    };

    explicit AreaSelectCell(const Wiring& wiring)
        : _title(wiring.title), _place(wiring.place), _buyRoot(wiring.buyRoot), _price(wiring.price),
          _unitCount(wiring.unitCount), _buyButton(wiring.buyButton), _goButton(wiring.goButton),
          _goRoot(wiring.goRoot), _locked(wiring.locked), _currentArea(wiring.currentArea),
          _feedSupply(wiring.feedSupply) {}

    /// `handler` must outlive the cell.
    void Initialize(const AreaSelectCellData& data, ICellHandler& handler);

private:
    void OnCreate() override;

    Label& _title;
    Label* _place;
    Engine::Object& _buyRoot;
    Label& _price;
    Label& _unitCount;
    SafeButton& _buyButton;
    SafeButton& _goButton;
    Engine::Object& _goRoot;
    Engine::Object& _locked;
    Engine::Object& _currentArea;
    ProgressBar& _feedSupply;
    std::optional<AreaSelectCellData> _data;
    ICellHandler* _handler = nullptr;
};

} // namespace Vantor
