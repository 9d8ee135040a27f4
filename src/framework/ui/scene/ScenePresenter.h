#pragma once

#include "framework/ui/ExecutionOrder.h"
#include "framework/ui/dialogs/ScreenOpener.h"
#include "framework/ui/scene/BackKeyEventDispatcher.h"

namespace Vantor {

/// Base of a scene's root logic. It routes the back key: to the top screen when one is open and the stack is at rest,
/// and otherwise to `OnBack`.
class ScenePresenter : public Engine::Component, public IBasePresenter, public IBackKeyHandler, public ScreenOpener {
public:
    static constexpr int EXECUTION_ORDER = ExecutionOrder::SCENE_PRESENTER;

    struct Wiring {
        Vantor::CanvasStack& canvasStack;
        Vantor::BackKeyEventDispatcher& backKeyEventDispatcher;
    };

    /// Never null.
    Vantor::CanvasStack* CanvasStack() const final { return &_canvasStack; }
    Vantor::BackKeyEventDispatcher& BackKeyEventDispatcher() const { return _backKeyEventDispatcher; }

    void OnReceiveBackKeyEvent() final;

protected:
    explicit ScenePresenter(const Wiring& wiring)
        : _canvasStack(wiring.canvasStack), _backKeyEventDispatcher(wiring.backKeyEventDispatcher) {}

    void OnCreate() override { _backKeyEventDispatcher.SetBackKeyHandler(this); }
    virtual void OnBack() = 0;

    /// False when no screen could take it.
    bool SendBackKeyEventToCanvasStack();

private:
    Vantor::CanvasStack& _canvasStack;
    Vantor::BackKeyEventDispatcher& _backKeyEventDispatcher;
};

} // namespace Vantor
