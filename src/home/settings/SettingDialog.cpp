/*
 * Runs the settings window: two volume sliders, buttons that change the music track and the shark
 * bite, and buttons that lead elsewhere. SettingView passes widget events on as signals, and
 * SettingPresenter answers them by updating the user's record, the audio or the view, or by
 * opening a dialog. Volumes are whole percents from 0 to 100 in the presenter and 0 to 1 on the
 * sliders. Initialize has to run before the window is used, as it loads the volumes and sets the
 * handlers. The save is written on closing.
 */
#include "home/settings/SettingDialog.h"

#include "ads/AdManager.h"
#include "data/user/UserData.h"
#include "engine/core/Format.h"
#include "engine/core/Numeric.h"
#include "engine/core/Time.h"
#include "engine/services/Application.h"
#include "engine/ui/controls/Slider.h"
#include "framework/core/AudioManager.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"
#include "framework/ui/input/SafeButton.h"
#include "framework/ui/text/Label.h"
#include "home/settings/CustomerSupportDialog.h"
#include "home/settings/LanguageSelectDialog.h"
#include "home/settings/LicenseDialog.h"
#include "home/settings/QualitySettingDialog.h"
#include "platform/Constants.h"

#include <algorithm>

namespace Vantor {
namespace {

UserSettingData& Settings() {
    return UserData::Instance().Setting();
}

// The clamp keeps a saved number out of range on the slider: 45 becomes 0.45 and 130 becomes 1.
float ToSliderValue(int percent) {
    return std::clamp(static_cast<float>(percent) * 0.01f, 0.0f, 1.0f);
}

// Fractions of a percent are cut off, so 0.456 becomes 45, not 46.
int ToPercent(float value) {
    return std::clamp(Engine::Truncate(value * 100), 0, 100);
}

} // namespace

void SettingView::OnCreate() {
    WindowViewWithSound::OnCreate();
    // The callback refers to the signal and does not copy it, so that a handler the presenter sets
    // later is reached as well.
    const auto raise = [this](Engine::Signal<>& event) {
        return Engine::Callback<>(this, [&event] { event.Raise(); });
    };
    _wiring.seSlider.OnValueChanged.Set({this, [this](float value) { OnSeChanged.Raise(value); }});
    _wiring.bgmSlider.OnValueChanged.Set({this, [this](float value) { OnBgmChanged.Raise(value); }});
    _wiring.closeButton.OnClicked.Set(raise(OnClosed));
    _wiring.licenseButton.OnClicked.Set(raise(OnLicenseClicked));
    _wiring.languageButton.OnClicked.Set(raise(OnLanguageClicked));
    _wiring.qualityButton.OnClicked.Set(raise(OnQualitySettingClicked));
    _wiring.customerSupportButton.OnClicked.Set(raise(OnCustomerSupportClicked));
    _wiring.moreAppsButton.OnClicked.Set(raise(OnMoreAppsClicked));
    _wiring.changeBgmButton.OnClicked.Set(raise(OnChangeBGM));
    _wiring.sharkBiteButton.OnClicked.Set(raise(OnChangeSharkBite));
}

void SettingView::UpdateChangeSharkBiteText(bool enableBite) {
    _wiring.sharkBiteButtonText.SetText(
        TextProvider::Find(enableBite ? "ui_setting_enable_shark_bite" : "ui_setting_disable_shark_bite"));
}

void SettingView::UpdateChangeBGMText(int bgmIndex) {
    // The index counts from 0 and the text from 1: index 2 is shown as 3.
    _wiring.changeBgmButtonText.SetText(Engine::Format(TextProvider::Find("ui_setting_change_bgm"), bgmIndex + 1));
}

void SettingView::UpdateSeVolume(float volume) {
    _wiring.seSlider.SetValue(volume);
}

void SettingView::UpdateBgmVolume(float volume) {
    _wiring.bgmSlider.SetValue(volume);
}

void SettingView::SetMoreAppsAvailable(bool available) {
    _wiring.moreAppsButton.SetInteractable(available);
}

void SettingPresenter::Initialize() {
    UserSettingData& settings = Settings();
    _seVolume = settings.SeVolume();
    _bgmVolume = settings.BgmVolume();

    // Before the events are set, so that showing the levels applies nothing.
    _view.UpdateSeVolume(ToSliderValue(_seVolume));
    _view.UpdateBgmVolume(ToSliderValue(_bgmVolume));

    _view.OnClosed.Set({this, &SettingPresenter::OnReceiveBackKeyEvent});
    _view.OnSeChanged.Set({this, &SettingPresenter::OnSeVolumeChanged});
    _view.OnBgmChanged.Set({this, &SettingPresenter::OnBgmVolumeChanged});
    _view.OnLicenseClicked.Set({this, &SettingPresenter::OnOpenLicense});
    _view.OnLanguageClicked.Set({this, &SettingPresenter::OnOpenLanguageSelect});
    _view.OnQualitySettingClicked.Set({this, &SettingPresenter::OnOpenQualitySetting});
    _view.OnCustomerSupportClicked.Set({this, &SettingPresenter::OnOpenCustomerSupport});
    _view.OnMoreAppsClicked.Set({this, &SettingPresenter::OpenDeveloperPage});
    _view.OnChangeBGM.Set({this, &SettingPresenter::OnChangeBgm});
    _view.OnChangeSharkBite.Set({this, &SettingPresenter::OnChangeSharkBite});

    _view.UpdateChangeSharkBiteText(settings.CanSharkBite());
    // The track that Home plays for a saved index out of range.
    const auto count = static_cast<int>(ResourcePath::Audio::BGM_LIST.size());
    // In C++ the remainder of a negative number is not positive, hence the second step: with five
    // tracks, -1 gives -1, then 4, then 4, while 7 gives 2. count is an int because a std::size_t
    // would turn the index unsigned. The list must not be empty, as its size divides.
    _view.UpdateChangeBGMText((settings.BgmIndex() % count + count) % count);
    // Without an address the button is still there but cannot be pressed.
    _view.SetMoreAppsAvailable(!Constants::Google::DEVELOPER_URL().empty());
}

void SettingPresenter::OnReceiveBackKeyEvent() {
    UserSettingData& settings = Settings();
    // Writes the members back, so they have to hold what Initialize or the sliders put there.
    settings.UpdateSeVolume(_seVolume);
    settings.UpdateBgmVolume(_bgmVolume);
    // Also covers the track and the shark bite, whose handlers here do not save. It comes before
    // the ad, so that it does not depend on how the ad ends.
    UserData::Instance().Save(false);
    if (AdManager* ads = AdManager::Instance())
        ads->ShowInterstitialIfNeeded(Constants::GameParams::INTERSTITIAL_AD_RATE_AT_SETTING_CLOSE);
    RemoveFromStack();
}

// The record takes each level as it moves, so that a language change, a pause or a quit with the window open keeps
// what the player hears.
void SettingPresenter::OnSeVolumeChanged(float volume) {
    _seVolume = ToPercent(volume);
    Settings().UpdateSeVolume(_seVolume);
    AudioManager* audio = AudioManager::Instance();
    if (!audio)
        return;
    // The audio gets the slider's exact value, while the record holds whole percents: 0.456 is
    // heard as 0.456 and kept as 45. It is set before the tap below, which would otherwise sound
    // at the old level.
    audio->UpdateSeVolume(volume);
    // Now and then while the slider moves, a tap at the new level, so that the player hears what it sets.
    const double now = Engine::Time::Now(Engine::TimeMode::Unscaled);
    // Measured in unscaled time, so that the gap between taps stays the same when the game's time
    // is slowed or stopped.
    if (now - _lastSampleTime >= SAMPLE_INTERVAL) {
        audio->PlaySE(ResourcePath::Audio::SE_TAP);
        _lastSampleTime = now;
    }
}

void SettingPresenter::OnBgmVolumeChanged(float volume) {
    _bgmVolume = ToPercent(volume);
    Settings().UpdateBgmVolume(_bgmVolume);
    if (AudioManager* audio = AudioManager::Instance())
        audio->UpdateBgmVolume(volume);
}

void SettingPresenter::OnChangeBgm() {
    using ResourcePath::Audio::BGM_LIST;
    UserSettingData& settings = Settings();
    // Unsigned, so that any number in a save leads to a track.
    const auto next = static_cast<int>((static_cast<unsigned>(settings.BgmIndex()) + 1) % BGM_LIST.size());
    // With five tracks, 4 is followed by 0. A saved -1 becomes the largest unsigned number, and
    // adding 1 wraps it to 0 as well.
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayBGM(BGM_LIST[static_cast<std::size_t>(next)]);
    settings.UpdateBgm(next);
    _view.UpdateChangeBGMText(next);
}

void SettingPresenter::OnChangeSharkBite() {
    UserSettingData& settings = Settings();
    const bool allowsNow = !settings.CanSharkBite();
    settings.UpdateSharkBite(!allowsNow);
    _view.UpdateChangeSharkBiteText(allowsNow);
}

void SettingPresenter::OnOpenLicense() {
    // The push may yield no dialog. One that opens has its buttons wired by Initialize, so the
    // call must not be left out.
    if (auto* dialog = PushCanvasTemplate<LicenseDialog>(ResourcePath::UI::LICENSE_DIALOG))
        dialog->Initialize();
}

void SettingPresenter::OnOpenLanguageSelect() {
    // Needs no Initialize from here: this dialog sets itself up in OnCreate.
    PushCanvasTemplate<LanguageSelectDialog>(ResourcePath::UI::LANGUAGE_SELECT_DIALOG);
}

void SettingPresenter::OnOpenQualitySetting() {
    if (auto* dialog = PushCanvasTemplate<QualitySettingDialog>(ResourcePath::UI::QUALITY_SETTING_DIALOG))
        dialog->Initialize();
}

void SettingPresenter::OnOpenCustomerSupport() {
    if (auto* dialog = PushCanvasTemplate<CustomerSupportDialog>(ResourcePath::UI::CUSTOMER_SUPPORT_DIALOG))
        dialog->Initialize();
}

void SettingPresenter::OpenDeveloperPage() {
    // Checked here too, so that an empty address is not opened whatever state the button is in.
    if (const std::string url = Constants::Google::DEVELOPER_URL(); !url.empty())
        Engine::Application::Current().OpenUrl(url);
}

} // namespace Vantor
