#pragma once

#include "desktop/Host.h"
#include "desktop/services/Clocks.h"
#include "desktop/system/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Tests {

/// The engine with the real desktop services, a temporary data folder and a clock that follows the frames. It has no
/// window. An exception that escapes a hook or a routine fails the test, unless the test takes it with `TakeErrors`.
class GameTest : public testing::Test {
protected:
    static constexpr std::chrono::nanoseconds FRAME{16'666'667};
    /// 2027-01-15 08:00:00 UTC.
    static constexpr std::int64_t START_TIME = 1'800'000'000;

    explicit GameTest(Desktop::DeviceFacts device = {});
    ~GameTest() override;

    void Step(int frames = 1);
    void Wait(double seconds);

    /// A new object at the top of the scene.
    static Engine::Object& NewObject(std::string name = "Object");

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::filesystem::path DataFile(std::string_view name) const { return dataFolder.Path() / name; }

    /// The addresses and files handed to other programs.
    std::vector<std::string> opened;
    std::vector<std::string> errors;
    Desktop::TemporaryFolder dataFolder;
    Desktop::ManualClock clock{START_TIME};
    Desktop::Host host;
};

/// Empty when there is no such file.
std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, std::string_view text);

/// Takes a name such as "Asia/Tokyo".
void SetTimeZone(const char* name);

} // namespace Tests
