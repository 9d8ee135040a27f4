#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "framework/ui/stack/BaseWindow.h"
#include "framework/ui/widgets/WithSound.h"

#include <deque>
#include <string>

namespace Engine {
class Text;
}

namespace Vantor {

/// A tutorial message: a box at the screen's edge that types its sentences one character at a time. A tap finishes
/// the sentence being typed, or moves on from a finished one.
class TutorialView final : public WindowViewWithSound {
public:
    struct Wiring {
        Engine::Text& text;
        /// Seconds per character.
        float textSpeed = 0.025f;
        /// Covers the message; its taps are the window's.
        Vantor::InputBlocker& inputFrame;
        /// Shown while the sentence stands complete, inviting the next tap.
        Engine::Object& finishedIndicator;
    };

    TutorialView(const WindowViewWithSound::Wiring& window, const Wiring& wiring);

    Engine::Signal<> OnClicked;

    /// Types `text`, replacing what was shown or being typed.
    void UpdateText(std::string_view text);
    void ShowTextImmediately();
    bool IsFinishedToShowText() const { return !_textShowRoutine.IsRunning(); }

    /// Whether the window stands closed, or is closing.
    bool IsHidden() const;
    void ShowUI();
    void HideUI();
    void UpdateFinishedIndicator(bool visible);
    /// Lets taps beside the message through to what lies under it.
    void HideBackgroundOverlay();

private:
    void OnCreate() override;

    Engine::Routine TextShowRoutine();
    void SetAlpha(int index, float alpha);
    void RevealAll();

    Engine::Text& _text;
    float _textSpeed;
    Vantor::InputBlocker& _inputFrame;
    Engine::Object& _finishedIndicator;
    Engine::Handle _textShowRoutine;
};

/// Reads a message's sentences from the texts "tutorial_{flag}_{id}_{n}", for n from 1 while they exist, and closes
/// the window after the last.
class TutorialPresenter final : public WindowPresenter {
public:
    struct Wiring {
        TutorialView& view;
        /// Played on every move to the next sentence.
        Sound seText;
    };

    explicit TutorialPresenter(const Wiring& wiring) : _view(wiring.view), _seText(wiring.seText) {}

    void Initialize(int tutorialFlag, int id);

    /// A message stays until it is read.
    void OnReceiveBackKeyEvent() override {}

private:
    void ProcessSentence(const std::string& next);
    void OnClicked();
    void OnNext();

    TutorialView& _view;
    Sound _seText;
    std::deque<std::string> _textQueue;
};

class TutorialDialog final : public BaseWindow<TutorialPresenter, TutorialView> {
public:
    using BaseWindow::BaseWindow;

    void Initialize(int tutorialFlag, int id) { Presenter().Initialize(tutorialFlag, id); }
    void HideBackgroundOverlay() { View().HideBackgroundOverlay(); }
};

} // namespace Vantor
