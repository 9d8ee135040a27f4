/*
 * Drives the settings dialog of a running game through its sliders and buttons and compares the
 * record in memory, the record in the save file, and what the player sees and hears. Saved()
 * reloads the user data from disk, so a call to it drops unsaved changes from memory, and the
 * order of checks within a test depends on that. The sliders run from 0 to 1, while the record
 * holds whole percents.
 */
#include "desktop/services/HouseAdNetwork.h"
#include "engine/ui/controls/Slider.h"
#include "framework/core/AudioManager.h"
#include "framework/ui/input/SafeButton.h"
#include "home/settings/SettingsTest.h"
#include "support/Microphone.h"

namespace Vantor {
namespace {

using Engine::Slider;
using testing::HasSubstr;
using testing::Not;

class SettingsWindow : public Tests::SettingsTest {
protected:
    void Slide(std::string_view slider, float value) { Find<Slider>(slider).SetValue(value); }
};

TEST_F(SettingsWindow, OpensOnTheSettingsInForceWithoutRewritingThem) {
    // Both values would change if opening applied the sliders: 37 would come back as 36, and 250,
    // beyond the slider's end at 1, as 100.
    Settings().UpdateSeVolume(37);
    Settings().UpdateBgmVolume(250);
    OpenSettings();
    EXPECT_FLOAT_EQ(Find<Slider>("seSlider").Value(), 0.37f);
    EXPECT_FLOAT_EQ(Find<Slider>("bgmSlider").Value(), 1);
    EXPECT_EQ(Settings().SeVolume(), 37) << "0.37 × 100 truncates to 36: opening must apply nothing";
    EXPECT_EQ(Settings().BgmVolume(), 250);
    const std::string texts = Run("texts");
    EXPECT_THAT(texts, HasSubstr("Music: Track 1"));
    EXPECT_THAT(texts, HasSubstr("Shark bites: On"));
}

TEST_F(SettingsWindow, VolumesReachTheRecordAsTheyMoveAndTheSaveOnClosing) {
    OpenSettings();
    // The percent is truncated, not rounded: 0.999 gives 99.9 and so 99, and only a full 1 gives
    // 100.
    for (const auto& [value, percent] : {std::pair{0.999f, 99}, {1.0f, 100}, {0.5f, 50}, {0.0f, 0}}) {
        Slide("seSlider", value);
        EXPECT_EQ(Settings().SeVolume(), percent) << value;
    }
    Slide("bgmSlider", 0.25f);
    EXPECT_EQ(Settings().BgmVolume(), 25);
    // This reload also drops the 25 for the music from memory. The 25 expected in the file at the
    // end has to come again from the slider, which still stands at 0.25.
    EXPECT_EQ(Saved().SeVolume(), 100) << "moving a slider writes nothing to disk";

    Slide("seSlider", 0.6f);
    Run("tap closeButton\nuntil Home");
    const UserSettingData saved = Saved();
    EXPECT_EQ(saved.SeVolume(), 60);
    EXPECT_EQ(saved.BgmVolume(), 25);
}

TEST_F(SettingsWindow, TheEffectsSliderLetsThePlayerHearTheLevelItSets) {
    OpenSettings();
    // With the music silent, the microphone hears the effects alone.
    Slide("bgmSlider", 0);
    Tests::Microphone microphone;
    std::vector<float> peaks;
    for (const float level : {0.9f, 0.25f, 0.0f}) {
        // The pause lets the previous sound die away, so that a peak belongs to one level.
        Run("wait 0.3");
        Slide("seSlider", level);
        peaks.push_back(Tests::Peak(microphone.Record(0.3)));
    }
    EXPECT_GT(peaks[0], 2 * peaks[1]);
    EXPECT_GT(peaks[1], 0.001f);
    EXPECT_EQ(peaks[2], 0) << "silent at 0";
}

TEST_F(SettingsWindow, APauseOrAQuitWithTheWindowOpenKeepsTheVolumes) {
    OpenSettings();
    Slide("seSlider", 0.2f);
    Slide("bgmSlider", 0.7f);
    // The window is still open, so it is the pause that has to write the save.
    Run("pause");
    const UserSettingData saved = Saved();
    EXPECT_EQ(saved.SeVolume(), 20);
    EXPECT_EQ(saved.BgmVolume(), 70);
}

TEST_F(SettingsWindow, EveryCloseSavesAndTheFirstLetsAnInterstitialThrough) {
    const auto& ads = dynamic_cast<Desktop::HouseAdNetwork&>(Engine::AdNetwork::Current());
    const std::array closes{"tap closeButton", "back", "touch 5 955"};
    for (std::size_t index = 0; index < closes.size(); ++index) {
        OpenSettings();
        // The rounds choose tracks 1, 0 and 1. Each differs from the one saved before it, so a
        // close that did not save would show.
        const int track = static_cast<int>((index + 1) % 2);
        Settings().UpdateBgm(track); // Unsaved, until the window closes.
        Run(closes[index]);
        EXPECT_EQ(ads.FullScreenFace() != nullptr, index == 0) << "at most one in its interval; " << closes[index];
        EXPECT_EQ(Saved().BgmIndex(), track) << closes[index];
        // Runs in each round, with or without an ad, so that the next one starts from Home.
        Run("watch-ad\nuntil Home");
    }
}

TEST_F(SettingsWindow, TheMusicAndTheBiteButtonsTakeEffectAtOnce) {
    OpenSettings();
    // Three taps over two tracks show that the choice wraps round: 1, 0, then 1 again.
    for (const auto& [index, caption] : {std::pair{1, "Track 2"}, {0, "Track 1"}, {1, "Track 2"}}) {
        Run("tap changeBgmButton");
        EXPECT_EQ(Settings().BgmIndex(), index);
        EXPECT_EQ(Find<Label>("changeBgmButtonText").Text(), std::string("Music: ") + caption);
        const std::string_view track = ResourcePath::Audio::BGM_LIST[static_cast<std::size_t>(index)];
        // The clip is named after the last part of the path. Without a slash rfind gives npos, and
        // npos + 1 is 0, which keeps the whole string.
        EXPECT_EQ(AudioManager::Instance()->CurrentAudioSourceBGM().Clip()->Name(), track.substr(track.rfind('/') + 1));
    }
    for (const auto& [canBite, caption] : {std::pair{false, "Shark bites: Off"}, {true, "Shark bites: On"}}) {
        Run("tap sharkBiteButton");
        EXPECT_EQ(Settings().CanSharkBite(), canBite);
        EXPECT_EQ(Find<Label>("sharkBiteButtonText").Text(), caption);
    }
}

TEST_F(SettingsWindow, EachLinkOpensItsDialogAboveTheWindow) {
    OpenSettings();
    for (const auto& [button, dialog] : {std::pair{"licenseButton", "LicenseDialog"},
                                         {"languageButton", "LanguageSelectDialog"},
                                         {"qualityButton", "QualitySettingDialog"},
                                         {"customerSupportButton", "CustomerSupportDialog"}}) {
        Run(fmt::format("tap {}\nuntil {}", button, dialog));
        // The screens are listed from the bottom up, so the settings window must still lie under
        // the dialog.
        EXPECT_EQ(Run("screens"), fmt::format("SettingDialog\n{}\n", dialog));
        Run("back\nuntil SettingDialog");
    }
}

TEST_F(SettingsWindow, TheDevelopersPageIsOfferedOnlyWithAnAddress) {
    OpenSettings();
    EXPECT_FALSE(Find<SafeButton>("moreAppsButton").Interactable());
    EXPECT_THAT(Run("tap moreAppsButton"), Not(HasSubstr("open")));
}

class SettingsWithDeveloperPage : public Tests::SettingsTest {
protected:
    // Called for its side effect while the base's argument is worked out, so the variable is set
    // before the game starts. The constructor's body would be too late.
    static Desktop::DeviceFacts WithAddress() {
        setenv("KORRINO_DEVELOPER_URL", "https://example.org/maker", 1);
        return {};
    }

    SettingsWithDeveloperPage() : SettingsTest(WithAddress()) {}
};

TEST_F(SettingsWithDeveloperPage, TheButtonOpensIt) {
    OpenSettings();
    EXPECT_THAT(Run("tap moreAppsButton"), HasSubstr("open https://example.org/maker\n"));
    // The page opens outside the game, so no screen may appear above the window.
    EXPECT_EQ(Run("screens"), "SettingDialog\n");
}

} // namespace
} // namespace Vantor
