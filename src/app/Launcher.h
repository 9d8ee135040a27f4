#pragma once

#include "engine/core/Component.h"

namespace Vantor {

/// Moves on from the first scene to "Home".
class Launcher final : public Engine::Component {
public:
    explicit Launcher(float waitSec = 0.25f) : _waitSec(waitSec) {}

private:
    void OnStart() override { StartRoutine(MoveToHome()); }
    Engine::Routine MoveToHome() const;

    float _waitSec;
};

} // namespace Vantor
