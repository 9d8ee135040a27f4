/*
 * Runs the engine frame by frame on a clock that the test moves by hand. The host's callbacks
 * append to `opened` and `errors` instead of acting on the system, and the destructor fails the
 * test if errors are left in the list.
 */
#include "support/GameTest.h"

#include <cmath>
#include <fstream>

namespace Tests {

GameTest::GameTest(Desktop::DeviceFacts device)
    : host({.dataFolder = dataFolder.Path(),
            .device = std::move(device),
            .open = [this](const std::string& target) { opened.push_back(target); },
            .picturesFolder = [this] { return DataFile("Pictures"); },
            .onError = [this](const std::string& message) { errors.push_back(message); }}) {
    SetTimeZone("UTC");
}

GameTest::~GameTest() {
    EXPECT_THAT(errors, testing::IsEmpty()) << "Exceptions escaped";
}

void GameTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves first, so the host's step already sees the time of the new frame.
        clock.Advance(FRAME);
        host.Step(FRAME);
    }
}

void GameTest::Wait(double seconds) {
    // Rounds up, so that a part of a frame counts as a whole one: 0.05 s is 2.99999994 frames and
    // becomes 3.
    Step(static_cast<int>(std::ceil(std::chrono::duration<double>(seconds) / FRAME)));
}

Engine::Object& GameTest::NewObject(std::string name) {
    return Engine::Stage::SceneRoot().AddChild(std::move(name));
}

std::string ReadText(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary) << text;
}

void SetTimeZone(const char* name) {
    setenv("TZ", name, 1);
    tzset();
}

} // namespace Tests
