#pragma once

#include "engine/core/Object.h"
#include "engine/ui/controls/Button.h"

namespace Vantor {

/// Raises `OnClicked` for those clicks of the button beside it that pass the click guard.
class SafeButton final : public Engine::Component {
public:
    Engine::Signal<> OnClicked;

    Engine::Button& Button() const { return Object().Get<Engine::Button>(); }
    bool Interactable() const { return Button().IsInteractable(); }
    void SetInteractable(bool interactable) { Button().SetInteractable(interactable); }

private:
    void OnCreate() override;
    void OnButtonClicked();
};

} // namespace Vantor
