#pragma once

#include "framework/core/DeviceOptimizer.h"
#include "framework/ui/widgets/WithSound.h"

#include <array>

namespace Engine {
class Image;
}

namespace Vantor {

class InputBlocker;
class SafeButton;

/// Chooses the graphics quality. A level applies on the OK of its question, and the save is written on closing when
/// the level differs from the one that the dialog opened with.
class QualitySettingDialog final : public DialogBoxBaseWithSound {
public:
    struct Wiring {
        SafeButton& closeButton;
        SafeButton& buttonLow;
        SafeButton& buttonMiddle;
        SafeButton& buttonHigh;
        Engine::Image& buttonImageLow;
        Engine::Image& buttonImageMiddle;
        Engine::Image& buttonImageHigh;
        InputBlocker& blocker;
        /// Optional: shown on the button of the level in force, Low first.
        std::array<Engine::Object*, 3> currentMarks{};
    };

    QualitySettingDialog(const DialogBoxBaseWithSound::Wiring& dialog, const Wiring& wiring)
        : DialogBoxBaseWithSound(dialog), _wiring(wiring) {}

    void Initialize();

    void OnReceiveBackKeyEvent() override { Close(); }

private:
    struct Level {
        GraphicsQualityType type;
        SafeButton& button;
        Engine::Image& image;
        Engine::Object* mark;
    };

    std::array<Level, 3> Levels() const;
    /// Greys out the level in force, which cannot be chosen again.
    void UpdateButtonColor(GraphicsQualityType current);
    void OnQualityButtonClicked(GraphicsQualityType type);
    void ChangeGraphicsQuality(GraphicsQualityType type);
    void Close();

    Wiring _wiring;
    GraphicsQualityType _originalSetting = GraphicsQualityType::NotDetermined;
};

} // namespace Vantor
