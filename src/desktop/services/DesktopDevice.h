#pragma once

#include "engine/services/Device.h"

#include <string>

namespace Desktop {

struct DeviceFacts {
    /// The native size of the phone's screen, which stays the same when the window is resized.
    Engine::Size screen{540, 960};
    float dpi = 160;
    /// Such as "ja", "pt_BR.UTF-8" or "zh-Hant".
    std::string locale = "en";
    Engine::GraphicsTier graphicsTier = Engine::GraphicsTier::Middle;
};

class DesktopDevice final : public Engine::Device {
public:
    explicit DesktopDevice(DeviceFacts facts) : _facts(std::move(facts)), _resolution(_facts.screen) {}

    Engine::SystemLanguage Language() const override;
    Engine::GraphicsTier GraphicsTier() const override { return _facts.graphicsTier; }
    Engine::Size Resolution() const override { return _resolution; }
    void SetResolution(Engine::Size resolution) override { _resolution = resolution; }
    float Dpi() const override { return _facts.dpi; }
    Engine::Rect SafeArea() const override { return {.max = _resolution.AsVec2()}; }

private:
    DeviceFacts _facts;
    Engine::Size _resolution;
};

} // namespace Desktop
