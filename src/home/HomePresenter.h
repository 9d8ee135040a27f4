#pragma once

#include "framework/ui/scene/ScenePresenter.h"

namespace Vantor {

class UserAreaData;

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
