#pragma once

#include "framework/ui/stack/BaseWindow.h"
#include "framework/ui/widgets/WithSound.h"

namespace Engine {
class Slider;
}

namespace Vantor {

class Label;
class SafeButton;

/// The settings window's widgets. Its events start empty, and the presenter sets them.
class SettingView final : public WindowViewWithSound {
public:
    struct Wiring {
        /// Both over 0 to 1.
        Engine::Slider& seSlider;
        Engine::Slider& bgmSlider;
        SafeButton& closeButton;
        SafeButton& licenseButton;
        SafeButton& languageButton;
        SafeButton& qualityButton;
        SafeButton& customerSupportButton;
        SafeButton& moreAppsButton;
        SafeButton& changeBgmButton;
        SafeButton& sharkBiteButton;
        Label& changeBgmButtonText;
        Label& sharkBiteButtonText;
    };

    SettingView(const WindowViewWithSound::Wiring& window, const Wiring& wiring)
        : WindowViewWithSound(window), _wiring(wiring) {}

    /// With the slider's new value.
    Engine::Signal<float> OnSeChanged;
    Engine::Signal<float> OnBgmChanged;
    Engine::Signal<> OnClosed;
    Engine::Signal<> OnLicenseClicked;
    Engine::Signal<> OnLanguageClicked;
    Engine::Signal<> OnQualitySettingClicked;
    Engine::Signal<> OnCustomerSupportClicked;
    Engine::Signal<> OnMoreAppsClicked;
    Engine::Signal<> OnChangeBGM;
    Engine::Signal<> OnChangeSharkBite;

    void UpdateChangeSharkBiteText(bool enableBite);
    /// `bgmIndex` counts from 0, and the button from 1.
    void UpdateChangeBGMText(int bgmIndex);
    /// Each raises its slider's event.
    void UpdateSeVolume(float volume);
    void UpdateBgmVolume(float volume);
    /// The developer's page is offered only where its address is set.
    void SetMoreAppsAvailable(bool available);

private:
    void OnCreate() override;

    Wiring _wiring;
};

/// The working copies of the two volumes, and what each control of the window does.
class SettingPresenter final : public WindowPresenter {
public:
    struct Wiring {
        SettingView& view;
    };

    explicit SettingPresenter(const Wiring& wiring) : _view(wiring.view) {}

    /// Shows the settings in force, and only then listens to the controls.
    void Initialize();

private:
    /// Also the close button and a tap beside the window: keeps the volumes, saves and closes.
    void OnReceiveBackKeyEvent() override;

    void OnSeVolumeChanged(float volume);
    void OnBgmVolumeChanged(float volume);
    void OnChangeBgm();
    void OnChangeSharkBite();
    void OnOpenLicense();
    void OnOpenLanguageSelect();
    void OnOpenQualitySetting();
    void OnOpenCustomerSupport();
    void OpenDeveloperPage();

    /// Seconds between two samples of the effects' volume.
    static constexpr double SAMPLE_INTERVAL = 0.25;

    SettingView& _view;
    /// Unscaled engine time of the last sample; long ago at first.
    double _lastSampleTime = -1000;
    /// Percent, 0 to 100.
    int _seVolume = 0;
    int _bgmVolume = 0;
};

/// The window that the HUD's settings button opens.
class SettingDialog final : public BaseWindow<SettingPresenter, SettingView> {
public:
    using BaseWindow::BaseWindow;

    void Initialize() { Presenter().Initialize(); }
};

} // namespace Vantor
