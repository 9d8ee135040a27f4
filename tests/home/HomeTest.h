#pragma once

#include "content/Game.h"
#include "data/serialize/Container.h"
#include "data/serialize/JsonResolver.h"
#include "data/user/UserData.h"
#include "engine/core/Stage.h"
#include "engine/io/File.h"
#include "engine/io/json/JsonSerializer.h"
#include "play/Player.h"
#include "play/Script.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Tests {

/// The real game from a prepared save (docs/driver.md), started and left wherever it has got to after its first frame.
class HomeTest : public testing::Test {
protected:
    static constexpr std::int64_t START_TIME = 1'800'000'000;

    explicit HomeTest(std::string save = "", std::map<std::string, std::string, std::less<>> remoteValues = {},
                      Desktop::DeviceFacts device = {})
        : player({.device = std::move(device),
                  .unixTime = START_TIME,
                  .save = std::move(save),
                  .remoteValues = std::move(remoteValues)},
                 output) {
        Vantor::StartGame();
        player.Step();
    }

    /// Carries out driver commands, and gives what they printed. Throws when one fails.
    std::string Run(const std::string& script) {
        std::istringstream lines(script);
        Play::RunScript(player, lines);
        return std::exchange(output, {}).str();
    }

    /// What the save on the disk holds now, leaving the game's own records alone.
    static Vantor::UserData OnDisk() {
        Vantor::Serialize::JsonResolver::InitializeResolverIfNeeded();
        const auto json = Vantor::Container::Unpack(Engine::File::Read(Vantor::UserData::SavePath()));
        return Engine::JsonSerializer::Deserialize<Vantor::UserData>(Engine::AsText(json.value())).value();
    }

    template <class T>
    static T& Find() {
        return *Engine::Stage::SceneRoot().FindAll<T>().at(0);
    }

    std::ostringstream output;
    Play::Player player;
};

} // namespace Tests
