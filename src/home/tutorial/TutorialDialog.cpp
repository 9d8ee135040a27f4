/*
 * Shows a tutorial message sentence by sentence, each revealed character by character. The
 * presenter queues the sentences from numbered text keys and hands them to the view one at a time.
 * A tap during the reveal completes the sentence, and a tap after it brings the next; when the
 * queue is empty, the window leaves its stack.
 */
#include "home/tutorial/TutorialDialog.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/text/Text.h"
#include "framework/core/AnimationUtility.h"
#include "framework/core/AudioManager.h"
#include "framework/core/Providers.h"
#include "framework/ui/input/InputBlocker.h"

#include <fmt/format.h>

namespace Vantor {

TutorialView::TutorialView(const WindowViewWithSound::Wiring& window, const Wiring& wiring)
    : WindowViewWithSound(window), _text(wiring.text), _textSpeed(wiring.textSpeed), _inputFrame(wiring.inputFrame),
      _finishedIndicator(wiring.finishedIndicator) {}

void TutorialView::OnCreate() {
    _finishedIndicator.SetActive(false);
    _inputFrame.OnClicked.Set({this, [this] { OnClicked.Raise(); }});
}

void TutorialView::UpdateText(std::string_view text) {
    _text.SetValue(text);
    // The old reveal is stopped before the new one starts, or both would set the colours of the
    // same characters.
    _textShowRoutine.Stop();
    _textShowRoutine = StartRoutine(TextShowRoutine());
}

void TutorialView::SetAlpha(int index, float alpha) {
    const Engine::Color color(1, 1, 1, alpha);
    _text.SetCharacterColors(index, {color, color, color, color});
}

void TutorialView::RevealAll() {
    for (int index = 0; index < _text.CharacterCount(); ++index)
        SetAlpha(index, 1);
    _finishedIndicator.SetActive(true);
}

Engine::Routine TutorialView::TextShowRoutine() {
    _finishedIndicator.SetActive(false);
    const int count = _text.CharacterCount();
    // Characters are hidden by their alpha alone, so the whole sentence is in place before the
    // first one appears.
    for (int index = 0; index < count; ++index)
        SetAlpha(index, 0);
    // Spaces take their turn like the rest, so that the pace follows the sentence as it reads.
    float budget = Engine::Time::Delta();
    // The budget is the time in hand, and each character costs _textSpeed seconds. At 0.05 with
    // frames of 0.02, the first leaves -0.03, and two more frames bring it to 0.01, which lets the
    // second appear. A first frame of 0.12 shows three characters at once. What is left over
    // carries on, so the pace does not depend on the frame rate.
    for (int index = 0; index < count; ++index) {
        SetAlpha(index, 1);
        budget -= _textSpeed;
        while (budget < 0) {
            co_await Engine::NextFrame();
            budget += Engine::Time::Delta();
        }
    }
    _finishedIndicator.SetActive(true);
    // Emptied here as in ShowTextImmediately, so a reveal that ran out and one cut short leave the
    // same state.
    _textShowRoutine = {};
}

void TutorialView::ShowTextImmediately() {
    _textShowRoutine.Stop();
    _textShowRoutine = {};
    RevealAll();
}

bool TutorialView::IsHidden() const {
    // Without an animator the view never counts as hidden. With one, it does as soon as the
    // closing state is current, even if its animation is still playing.
    return Animator() && Animator()->CurrentState().fullPathHash == AnimationKey::UI::CLOSE;
}

void TutorialView::ShowUI() {
    if (Animator()) {
        Animator()->SetEnabled(true);
        Animator()->Play(AnimationKey::UI::OPEN);
    }
}

void TutorialView::HideUI() {
    if (Animator()) {
        Animator()->SetEnabled(true);
        Animator()->Play(AnimationKey::UI::CLOSE);
    }
}

void TutorialView::UpdateFinishedIndicator(bool visible) {
    _finishedIndicator.SetActive(visible);
}

void TutorialView::HideBackgroundOverlay() {
    if (Vantor::InputBlocker* blocker = InputBlocker())
        blocker->Object().SetActive(false);
}

void TutorialPresenter::Initialize(int tutorialFlag, int id) {
    _textQueue.clear();
    // Numbers run from 1 to the first gap: for flag 2 and id 1, if tutorial_2_1_3 is missing, two
    // sentences are queued and a tutorial_2_1_4 would not be read.
    for (int n = 1;; ++n) {
        const std::string key = fmt::format("tutorial_{}_{}_{}", tutorialFlag, id, n);
        if (!TextProvider::Exists(key))
            break;
        _textQueue.push_back(TextProvider::Find(key));
    }
    _view.OnClicked.Set({this, &TutorialPresenter::OnClicked});
    if (_textQueue.empty()) {
        // Nothing to say: the message goes as it would after its last sentence.
        _view.OnClicked.Clear();
        RemoveFromStack();
        return;
    }
    // Moved out first, because pop_front destroys the element.
    const std::string first = std::move(_textQueue.front());
    _textQueue.pop_front();
    ProcessSentence(first);
}

void TutorialPresenter::ProcessSentence(const std::string& next) {
    // An empty sentence is passed over without a tap; if it was the last, the window closes.
    if (next.empty()) {
        OnNext();
        return;
    }
    // A view hidden between sentences comes back before its new text starts to appear.
    if (_view.IsHidden())
        _view.ShowUI();
    _view.UpdateText(next);
}

void TutorialPresenter::OnClicked() {
    if (!_view.IsFinishedToShowText())
        _view.ShowTextImmediately();
    else
        OnNext();
}

void TutorialPresenter::OnNext() {
    // Heard on every step forward, including the one that closes the window, but not when a tap
    // only completes a sentence.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlaySE(_seText, 1);
    if (!_textQueue.empty()) {
        const std::string next = std::move(_textQueue.front());
        _textQueue.pop_front();
        ProcessSentence(next);
        return;
    }
    // Cleared before the removal, so a tap while the window is leaving cannot step forward again.
    _view.OnClicked.Clear();
    RemoveFromStack();
}

} // namespace Vantor
