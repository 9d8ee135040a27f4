#pragma once

#include "content/Game.h"
#include "content/kit/Sheet.h"
#include "framework/ui/scene/ScenePresenter.h"
#include "play/Gestures.h"
#include "play/Screens.h"
#include "play/Script.h"
#include "support/Microphone.h"
#include "support/Saves.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Tests {

/// The real game in the hands of `korrino-play`, started and at rest on Home. For tests that link `play`.
class ScreenTest : public testing::Test {
protected:
    /// `save` describes a prepared save (docs/driver.md) for the game to start from: by default, that of a player who
    /// has just finished the tutorial.
    explicit ScreenTest(Desktop::DeviceFacts device = {}, std::string save = AFTER_TUTORIAL)
        : player({.device = std::move(device), .unixTime = 1'800'000'000, .save = std::move(save)}, output) {
        Vantor::StartGame();
        Run("until Home");
    }

    /// Carries out driver commands, and gives what they printed. Throws when one fails.
    std::string Run(const std::string& script) {
        std::istringstream lines(script);
        if (Play::RunScript(player, lines))
            throw std::logic_error("Only korrino-play restarts; a test reads the save again with UserData::Reload");
        return std::exchange(output, {}).str();
    }

    /// Whether `microphone` hears a sound that starts now or within a few frames, once it has had time to die away.
    bool Hears(Microphone& microphone) {
        Run("wait 0.05");
        const bool heard = Peak(microphone.Record(1)) > 0.01;
        Run("wait 0.3");
        return heard;
    }

    static Vantor::CanvasStack& Stack() { return *Play::FindStack(); }
    static Vantor::ScenePresenter& Scene() { return Engine::Stage::SceneRoot().Get<Vantor::ScenePresenter>(); }

    /// Opens a dialog whose content `fill` adds, and waits until it is open.
    Engine::Object& OpenSheet(const std::function<void(const Vantor::Sheet&)>& fill) {
        const Engine::Template sheet("Sheet", [&](Engine::Object& root) {
            const Vantor::Sheet made = Vantor::AddSheet(root, {});
            fill(made);
            root.Add<Vantor::DialogBoxBaseWithSound>(made.Dialog());
        });
        Engine::Object& opened = Stack().PushTemplate(sheet).Object();
        Run("until Sheet");
        return opened;
    }

    std::ostringstream output;
    Play::Player player;
};

} // namespace Tests
