#include "play/Read.h"

#include "framework/ui/stack/CanvasStack.h"
#include "play/Gestures.h"
#include "play/Screens.h"

#include <stdexcept>

namespace Play {

void Read(Player& player) {
    constexpr std::string_view MESSAGE = "TutorialDialog";
    // More than the longest message takes: two taps a sentence, one to finish its typing and one to move on.
    constexpr int MOST_TAPS = 40;
    RunUntil(player, MESSAGE);
    const Engine::Ref<Vantor::StackableCanvas> message = FindStack()->TopCanvas();
    for (int taps = 0; message && message->CanvasStack(); ++taps) {
        if (taps == MOST_TAPS)
            throw std::runtime_error("The message does not leave");
        Tap(player, "inputFrame", 0);
    }
}

} // namespace Play
