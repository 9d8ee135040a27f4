#pragma once

#include "engine/services/Application.h"

#include <functional>

namespace Desktop {

/// Hands an address or an absolute file path to another program.
using Opener = std::function<void(const std::string& target)>;

/// The desktop's own opener. Where there is none, nothing happens.
void OpenWithSystem(const std::string& target);

class DesktopApplication final : public Engine::Application {
public:
    DesktopApplication(Engine::AppSettings settings, std::filesystem::path dataFolder, Opener open)
        : _settings(std::move(settings)), _dataFolder(std::move(dataFolder)), _open(std::move(open)) {}

    const Engine::AppSettings& Settings() const override { return _settings; }
    std::filesystem::path PersistentDataPath() const override { return _dataFolder; }
    void OpenUrl(std::string_view url) override { _open(std::string(url)); }
    void Quit() override { _wantsToQuit = true; }
    void QuitWithFailure() override { _wantsToQuit = _hasFailed = true; }

    bool WantsToQuit() const { return _wantsToQuit; }
    bool HasFailed() const { return _hasFailed; }

private:
    Engine::AppSettings _settings;
    std::filesystem::path _dataFolder;
    Opener _open;
    bool _wantsToQuit = false;
    bool _hasFailed = false;
};

} // namespace Desktop
