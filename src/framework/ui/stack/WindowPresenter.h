#pragma once

#include "framework/ui/dialogs/ScreenOpener.h"

namespace Vantor {

/// What a window lends its presenter.
class ICanvasOperation {
public:
    /// False when `canvas` is not on the window's stack.
    virtual bool RemoveFromStack(StackableCanvas* canvas) = 0;
    virtual bool RemoveFromStack() = 0;
    virtual Vantor::CanvasStack* CanvasStack() const = 0;

protected:
    ~ICanvasOperation() = default;
};

/// The logic half of a window.
class WindowPresenter : public Engine::Component,
                        public IStackableCanvasHook,
                        public IBackKeyHandler,
                        public IBasePresenter,
                        public ScreenOpener {
public:
    /// Called by the window when it is pushed.
    void InitializePresenter(ICanvasOperation& canvasOperation) { _canvasOperation = &canvasOperation; }

    Vantor::CanvasStack* CanvasStack() const final {
        return _canvasOperation ? _canvasOperation->CanvasStack() : nullptr;
    }

    /// Closes the window. False when it is not on a stack, so a second request is harmless.
    bool RemoveFromStack() { return _canvasOperation && _canvasOperation->RemoveFromStack(); }

    void OnReceiveBackKeyEvent() override {}

private:
    ICanvasOperation* _canvasOperation = nullptr;
};

} // namespace Vantor
