#pragma once

#include "desktop/services/LogFile.h"
#include "engine/services/CrashReporter.h"

namespace Desktop {

/// The crash report as lines of "crash.log", each a Unix time, a kind and a text. Nothing is sent anywhere.
class CrashFile final : public Engine::CrashReporter {
public:
    explicit CrashFile(const std::filesystem::path& dataFolder) : _file(dataFolder / "crash.log") {}
    ~CrashFile() override;

    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Log(std::string_view message) override;
    /// While it is on, a fatal signal also leaves its stack in the file.
    void SetCollectionEnabled(bool enabled) override;

    /// For an exception that escaped the game's code.
    void RecordException(std::string_view message);

private:
    void Write(std::string_view kind, std::string_view text) const;

    LogFile _file;
    bool _isCollecting = false;
};

} // namespace Desktop
