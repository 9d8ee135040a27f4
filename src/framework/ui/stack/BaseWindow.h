#pragma once

#include "framework/ui/input/InputBlocker.h"
#include "framework/ui/stack/CanvasStack.h"
#include "framework/ui/stack/WindowPresenter.h"
#include "framework/ui/stack/WindowView.h"

#include <concepts>

namespace Vantor {

/// A screen made of three components on one object. This one hands the hooks and the back key to the presenter, and
/// the animations to the view.
template <std::derived_from<WindowPresenter> TPresenter, std::derived_from<WindowView> TView>
class BaseWindow : public StackableCanvas, public ICanvasOperation {
public:
    struct Wiring {
        /// Whether a tap on the view's input blocker acts as the back key.
        bool enableBackByTouchOutside = true;
        StackableCanvas::Wiring canvas;
    };

    explicit BaseWindow(Wiring wiring = {})
        : StackableCanvas(std::move(wiring.canvas)), _enableBackByTouchOutside(wiring.enableBackByTouchOutside) {}

    TPresenter& Presenter() const { return Object().template Get<TPresenter>(); }
    TView& View() const { return Object().template Get<TView>(); }

    bool RemoveFromStack(StackableCanvas* canvas) override { return CanvasStack() && CanvasStack()->Remove(canvas); }
    bool RemoveFromStack() override { return RemoveFromStack(this); }
    Vantor::CanvasStack* CanvasStack() const override { return StackableCanvas::CanvasStack(); }

    void OnReceiveBackKeyEvent() override { Logic().OnReceiveBackKeyEvent(); }
    void PlayOpenAnimation(Engine::Callback<> onFinished) override { View().PlayOpenAnimation(onFinished); }
    void PlayCloseAnimation(Engine::Callback<> onFinished) override { View().PlayCloseAnimation(onFinished); }

    void OnCanvasEventBeforePushToStack() override {
        if (InputBlocker* blocker = View().InputBlocker(); blocker && _enableBackByTouchOutside)
            blocker->OnClicked.Add({this, &BaseWindow::OnReceiveBackKeyEvent});
        Logic().InitializePresenter(*this);
        Logic().OnCanvasEventBeforePushToStack();
    }
    void OnCanvasEventAfterPushToStack() override { Logic().OnCanvasEventAfterPushToStack(); }
    void OnCanvasEventOpenAnimationFinished() override { Logic().OnCanvasEventOpenAnimationFinished(); }
    void OnCanvasEventCloseAnimationFinished() override { Logic().OnCanvasEventCloseAnimationFinished(); }
    void OnCanvasEventBeforePoppedFromStack() override { Logic().OnCanvasEventBeforePoppedFromStack(); }
    void OnCanvasEventAfterPoppedFromStack() override { Logic().OnCanvasEventAfterPoppedFromStack(); }
    void OnCanvasEventInvalidateInput() override { Logic().OnCanvasEventInvalidateInput(); }

private:
    /// The presenter as its base, so that it may keep its overrides private.
    WindowPresenter& Logic() const { return Presenter(); }

    bool _enableBackByTouchOutside;
};

} // namespace Vantor
