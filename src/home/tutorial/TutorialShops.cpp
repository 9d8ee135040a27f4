/*
 * Drives two shops that a new player leaves by taking the free offer. The shark shop fills its
 * list once the scroll adapter is ready, then pushes a message whose closing unlocks the cells; a
 * confirmed purchase adds the shark, closes the shop and reports it. The feed shop keeps the same
 * order with a refill: change the area's data, leave the stack, then notify.
 */
#include "home/tutorial/TutorialShops.h"

#include "data/RemoteConfig.h"
#include "data/master/MasterData.h"
#include "data/user/UserData.h"
#include "engine/core/Format.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/input/SafeButton.h"
#include "home/tutorial/TutorialDialog.h"
#include "platform/TimeProvider.h"

#include <algorithm>

namespace Vantor {
namespace {

/// How many species a new player chooses from.
constexpr std::size_t FIRST_SPECIES = 3;

} // namespace

void TutorialSharkShopPresenter::OnStart() {
    // The only way out is a shark: the close button is shown, greyed, as in the real shop.
    _view.CloseButton().SetInteractable(false);
    _iconCache.emplace(_atlas);
    _scrollAdapter.SetDelegate(this);
    _tutorialRoot.SetActive(false);
    // The adapter may be ready already or become so later; the cells are loaded in either case.
    if (_scrollAdapter.IsInitialized())
        LoadCell();
    else
        _scrollAdapter.Initialized.Add({this, &TutorialSharkShopPresenter::LoadCell});
}

void TutorialSharkShopPresenter::OnDestroy() {
    // The cache exists only once OnStart has run.
    if (_iconCache)
        _iconCache->Dispose();
}

void TutorialSharkShopPresenter::LoadCell() {
    auto rows = MasterData::SharkMaster().All();
    std::ranges::sort(rows, {}, &SharkTable::PrimaryKey);
    _cells.clear();
    for (std::size_t index = 0; index < std::min(rows.size(), FIRST_SPECIES); ++index)
        _cells.push_back(rows[index]->CloneForTutorial(0));
    // _cells must be filled first, because OnUpdateCell looks rows up there by index.
    _scrollAdapter.ResetItems(static_cast<int>(_cells.size()));
    CreateTutorialDialog(3, 0);
}

void TutorialSharkShopPresenter::CreateTutorialDialog(int tutorialFlag, int id) {
    auto* dialog = PushCanvasTemplate<TutorialDialog>(ResourcePath::UI::TUTORIAL_DIALOG);
    if (!dialog)
        return;
    // Purchases stay locked until the message's closing animation has ended, not merely until its
    // last tap.
    dialog->Event().OnAfterCloseAnimation.Add({this, [this] {
                                                   _disableClickCel = false;
                                                   _tutorialRoot.SetActive(true);
                                               }});
    dialog->Initialize(tutorialFlag, id);
}

void TutorialSharkShopPresenter::OnUpdateCell(SharkShopCell& cell, int index) {
    cell.Initialize(_cells.at(static_cast<std::size_t>(index)), *_iconCache, true);
    cell.OnPurchaseClicked = {this, &TutorialSharkShopPresenter::OnPurchaseShark};
}

void TutorialSharkShopPresenter::OnPurchaseShark(const std::shared_ptr<const SharkTable>& master) {
    if (_disableClickCel)
        return;
    const std::string name = TextProvider::Find(master->SharkTypeNameKey());
    // Runs only on OK. It holds its own copies of the row pointer and the name, since this method
    // has returned by the time the player answers.
    const auto take = [this, master, name] {
        auto shark = UserData::Instance().GetCurrentArea()->AddShark(*master, TimeProvider::UnixTimeNow(), name);
        // Closing comes first, so the listener can open its next window without this shop on the
        // stack.
        Close();
        OnSharkAdded(shark);
    };
    OpenMessageBoxOkCancel(Engine::Format(TextProvider::Find("tutorial_confirm_shop"), name), {this, take}, {});
}

void TutorialSharkShopPresenter::Close() {
    _view.OnClosed = {};
    RemoveFromStack();
}

void TutorialFeedShopPresenter::Initialize() {
    // Must be set before the fish can be taken, as OnAddFishClicked refills this area.
    _areaData = UserData::Instance().GetCurrentArea();
    _view.FishView().Initialize();
    _view.PlanktonView().Initialize(_areaData->PlankFinishTime());
    _view.PlanktonView().ShowOffer(RemoteConfig::PLANKTON_PRICE(), RemoteConfig::PLANKTON_INTERVAL());
    // Plankton is shown as what points will buy later, and the only way out is the free fish: both other buttons
    // are greyed.
    _view.PlanktonView().Withhold();
    _view.CloseButton().SetInteractable(false);
    _view.FishView().OnFishAdded.Add({this, &TutorialFeedShopPresenter::OnAddFishClicked});
}

void TutorialFeedShopPresenter::OnAddFishClicked() {
    _areaData->RecoverFishSupply(UserAreaData::MAX_FISH_SUPPLY, TimeProvider::UnixTimeNow());
    Close();
    OnFishAdded.Raise();
}

void TutorialFeedShopPresenter::Close() {
    // This clears the fish view's signal, not the presenter's own OnFishAdded, which
    // OnAddFishClicked still raises after closing.
    _view.FishView().OnFishAdded.Clear();
    _view.PlanktonView().OnPlanktonAdded.Clear();
    _view.CloseButton().OnClicked.Clear();
    RemoveFromStack();
}

} // namespace Vantor
