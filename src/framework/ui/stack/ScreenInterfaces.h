#pragma once

#include "engine/core/Callback.h"

namespace Vantor {

class IBackKeyHandler {
public:
    virtual void OnReceiveBackKeyEvent() = 0;

protected:
    ~IBackKeyHandler() = default;
};

class IStackableCanvasAnimation {
public:
    virtual void PlayOpenAnimation(Engine::Callback<> onFinished) = 0;
    virtual void PlayCloseAnimation(Engine::Callback<> onFinished) = 0;

protected:
    ~IStackableCanvasAnimation() = default;
};

/// The moments of a screen's life. Each hook is called just before the screen's event of the same moment.
class IStackableCanvasHook {
public:
    /// The screen already knows its stack.
    virtual void OnCanvasEventBeforePushToStack() {}
    virtual void OnCanvasEventAfterPushToStack() {}
    virtual void OnCanvasEventOpenAnimationFinished() {}
    virtual void OnCanvasEventCloseAnimationFinished() {}
    virtual void OnCanvasEventBeforePoppedFromStack() {}
    /// The screen still knows its stack.
    virtual void OnCanvasEventAfterPoppedFromStack() {}
    /// First of all at removal: the screen must stop reacting to input.
    virtual void OnCanvasEventInvalidateInput() {}

protected:
    ~IStackableCanvasHook() = default;
};

class IBasePresenter {};
class IBaseView {};

} // namespace Vantor
