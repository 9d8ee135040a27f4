#pragma once

#include "data/master/SharkType.h"
#include "framework/ui/scene/ScenePresenter.h"

#include <array>

namespace Vantor {

class UserAreaData;

/// What a new player's tank holds until the tutorial gives the first sharks: a newborn of each.
inline constexpr std::array NEW_PLAYERS_SPECIES = {SharkType::BlueShark, SharkType::HammerHeadShark,
                                                   SharkType::SawShark, SharkType::TigerShark, SharkType::BullShark};

/// The root logic of "Home", the game's one scene.
class HomePresenter final : public ScenePresenter {
public:
    explicit HomePresenter(const ScenePresenter::Wiring& scene) : ScenePresenter(scene) {}

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnBack() override;

    /// The fish school and the plankton cloud as the area's feed is now.
    void ShowFeed(const UserAreaData& area);
    void PlayBGM();
};

} // namespace Vantor
