/*
 * Tests the windows that open from the settings, for quality, language and licence, and the
 * picture dialog. The quality and language tests change a setting through the windows and compare
 * three things: what the buttons or texts show, what is in force, and what has reached the disk.
 * The licence test watches when its text is filled in, and the picture tests cover the fitting
 * arithmetic, the fallback and the cache.
 */
#include "content/Quality.h"
#include "engine/core/Resources.h"
#include "engine/io/TextFile.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "framework/ui/input/SafeButton.h"
#include "home/settings/LanguageSelectDialog.h"
#include "home/settings/LicenseDialog.h"
#include "home/settings/PictureDialog.h"
#include "home/settings/SettingsTest.h"

namespace Vantor {
namespace {

using testing::HasSubstr;
using testing::Not;

class QualityDialog : public Tests::SettingsTest {
protected:
    // The setting, the pipeline and the file all start at High, so that a later difference in any
    // of them comes from the dialog.
    QualityDialog() {
        Settings().UpdateGraphicsQualitySetting(GraphicsQualityType::High);
        Quality::Apply(GraphicsQualityType::High);
        UserData::Instance().Save(false);
    }

    void Open() {
        OpenSettings();
        Run("tap qualityButton\nuntil QualitySettingDialog");
    }

    // Either answer leads back to the quality window, so choices can follow one another without
    // opening it again.
    void Choose(std::string_view level, std::string_view answer = "okButton") {
        Run(fmt::format("tap {}\nuntil MessageBoxOkCancel\ntap {}\nuntil QualitySettingDialog", level, answer));
    }

    /// Which of the three can be chosen, and whether each is grey, Low first.
    std::string Buttons() {
        std::string state;
        for (const char* level : {"buttonLow", "buttonMiddle", "buttonHigh"}) {
            const bool isGrey = Find<SafeButton>(level).Object().FindByName("face")->Get<Engine::Image>().Color() ==
                                Engine::Color(0.7f, 0.7f, 0.7f, 1);
            // A button that works is o and one that is off is -, if their colours agree with that.
            // A working button in grey gives ? and a dead one in full colour gives !, so a wrong
            // look fails too. With High in force the result is "oo-".
            state += Find<SafeButton>(level).Interactable() ? (isGrey ? "?" : "o") : (isGrey ? "-" : "!");
        }
        return state;
    }
};

TEST_F(QualityDialog, TheLevelInForceCannotBeChosenAndOkPutsAnotherInForce) {
    Open();
    EXPECT_EQ(Buttons(), "oo-");
    Run("tap buttonLow\nuntil MessageBoxOkCancel");
    EXPECT_THAT(Run("texts"), HasSubstr("Switch to low quality?"));
    Run("tap cancelButton\nuntil QualitySettingDialog");
    // Cancelling must leave both the pipeline and the setting alone; checking one would miss a
    // half-made change.
    EXPECT_EQ(Engine::RenderPipeline::Default(), Quality::High());
    EXPECT_EQ(Settings().GraphicsQualityType(), GraphicsQualityType::High);

    for (const auto& [level, type, pipeline, buttons] :
         {std::tuple{"buttonLow", GraphicsQualityType::Low, Quality::Low(), "-oo"},
          {"buttonMiddle", GraphicsQualityType::Middle, Quality::Middle(), "o-o"}}) {
        Choose(level);
        EXPECT_EQ(Engine::RenderPipeline::Default(), pipeline) << level;
        EXPECT_EQ(Settings().GraphicsQualityType(), type);
        EXPECT_EQ(Buttons(), buttons);
    }
}

TEST_F(QualityDialog, ClosingSavesOnlyWhenTheLevelEndsDifferent) {
    // A change that the dialog does not make shows whether closing it saved.
    for (const auto& [levels, saves] : {std::pair{std::vector<const char*>{"buttonLow", "buttonHigh"}, false},
                                        {std::vector<const char*>{}, false},
                                        {std::vector<const char*>{"buttonMiddle"}, true}}) {
        Open();
        // The volume goes down by one in memory only. If the file shows the new number after
        // closing, the dialog has saved; if it shows another, it has not. Going to Low and back to
        // High ends where it began and must not save, while Middle must.
        Settings().UpdateSeVolume(Settings().SeVolume() - 1);
        const int volume = Settings().SeVolume();
        for (const char* level : levels)
            Choose(level);
        Run("tap closeButton\nuntil SettingDialog");
        EXPECT_EQ(Saved().SeVolume() == volume, saves) << levels.size() << " changes";
        Run("back\nwatch-ad\nuntil Home");
    }
    EXPECT_EQ(Saved().GraphicsQualityType(), GraphicsQualityType::Middle);
}

/// A device in one language, with the game set to another.
struct LanguageCase {
    const char* device;
    LanguageType current;
    std::vector<LanguageType> offered;
};

class LanguageOffer : public Tests::SettingsTest, public testing::WithParamInterface<LanguageCase> {
protected:
    LanguageOffer() : SettingsTest({.locale = GetParam().device}) {}
};

TEST_P(LanguageOffer, ListsTheCurrentOneFirstThenTheDevicesAndOnlyThoseWithTexts) {
    Settings().SetLanguage(GetParam().current);
    OpenSettings();
    Run("tap languageButton\nuntil LanguageSelectDialog");
    std::vector<LanguageType> shown;
    // The dialog can hold buttons that it does not offer, so the inactive ones are passed over.
    for (const LanguageSelectButton* button : Stack().TopCanvas()->Object().FindAll<LanguageSelectButton>())
        if (button->Object().IsActiveInHierarchy())
            shown.push_back(button->Language());
    EXPECT_EQ(shown, GetParam().offered);
    EXPECT_THAT(Run("texts"), Not(HasSubstr("ui_")));
}

using enum LanguageType;

// The French device shows that a language without texts is not offered, so Japanese follows
// English there. Korean as the current language is left out as well, and the device's own language
// then moves to the front.
INSTANTIATE_TEST_SUITE_P(Settings, LanguageOffer,
                         testing::Values(LanguageCase{"ja", English, {English, Japanese}},
                                         LanguageCase{"en", Japanese, {Japanese, English}},
                                         LanguageCase{"fr", English, {English, Japanese}},
                                         LanguageCase{"ja", Korean, {Japanese, English}},
                                         LanguageCase{"en", Korean, {English, Japanese}}));

class LanguageChange : public Tests::SettingsTest {
protected:
    void Open() {
        OpenSettings();
        Run("tap languageButton\nuntil LanguageSelectDialog");
    }
};

TEST_F(LanguageChange, TheCurrentLanguageOnlySaysSoAndCancelChangesNothing) {
    Open();
    // The current language is listed first, so button 0 is English here and button 1 Japanese.
    Run("tap languageButton 0\nuntil MessageBoxOk");
    EXPECT_THAT(Run("texts"), HasSubstr("The game is already in English."));
    Run("tap okButton\nuntil LanguageSelectDialog\ntap languageButton 1\nuntil LanguageSelectConfirmDialog");
    // The question comes in the language to switch to, while the game itself is still in English.
    const std::string question = Run("texts");
    EXPECT_THAT(question, HasSubstr("言語を日本語に切り替えますか？"));
    EXPECT_THAT(question, HasSubstr("キャンセル"));
    Run("tap cancelButton\nuntil LanguageSelectDialog");
    EXPECT_EQ(Settings().Language(), English);
    EXPECT_EQ(Run("screens"), "SettingDialog\nLanguageSelectDialog\n");
}

TEST_F(LanguageChange, ConfirmingSavesAndRedrawsEverythingKeepingTheVolumesJustMoved) {
    OpenSettings();
    // Moved just before the change of language, so the value has to be saved along with it: 0.3 on
    // the slider is the 30 checked below.
    Find<Engine::Slider>("bgmSlider").SetValue(0.3f);
    Run("tap languageButton\nuntil LanguageSelectDialog\ntap languageButton 1\nuntil LanguageSelectConfirmDialog");
    Run("tap okButton\nwait 0.3");
    EXPECT_EQ(Saved().Language(), Japanese) << "saved before the scene reloads";
    Run("until Home");
    // The reload must leave no window open, neither the settings nor the two language dialogs.
    EXPECT_EQ(Run("screens"), "");
    const UserSettingData saved = Saved();
    EXPECT_EQ(saved.BgmVolume(), 30);

    OpenSettings();
    const std::string texts = Run("texts");
    EXPECT_THAT(texts, HasSubstr("設定"));
    EXPECT_THAT(texts, HasSubstr("BGM：1曲目"));
    EXPECT_THAT(texts, Not(HasSubstr("Settings")));
}

class Licence : public Tests::SettingsTest {};

TEST_F(Licence, ShowsTheWholeTextOnlyOnceTheDialogHasOpened) {
    OpenSettings();
    Play::Touch(player, Play::FindTouchPoint("licenseButton", 0)); // With no wait after it.
    // Short enough that the dialog is still opening when its text is looked at.
    Run("wait 0.1");
    auto& text = Find<Engine::Text>("text");
    EXPECT_EQ(text.Value(), "") << "nothing is read while it opens";
    Run("until LicenseDialog");
    const std::string& whole = Engine::Resources::Require<Engine::TextFile>(ResourcePath::LICENSE_TEXT)->text;
    // Compared by hand because EXPECT_EQ would print both licence texts in full on a failure; the
    // two sizes are enough.
    EXPECT_TRUE(text.Value() == whole) << text.Value().size() << " bytes of " << whole.size();
    for (const char* name : {"Quicksand", "M PLUS 2", "Symbola", "Fluid (R3)", "SDL", "Bullet", "OpenAL Soft",
                             "FreeType", "OpenSSL", "curl", "GNU LIBRARY GENERAL PUBLIC LICENSE"})
        EXPECT_THAT(whole, HasSubstr(name));
    Run("back\nuntil SettingDialog");
}

// The smaller of the two ratios decides, and a small picture is enlarged too. For 600×800 in
// 960×1520 the ratios are 1.6 and 1.9, so 1.6 gives 960×1280.
TEST(PictureFit, FillsTheAreaInOneDirectionAndKeepsTheProportions) {
    using Engine::Vec2;
    for (const auto& [area, picture, fitted] : {std::tuple{Vec2(100, 100), Vec2(400, 200), Vec2(100, 50)},
                                                {Vec2(100, 100), Vec2(200, 400), Vec2(50, 100)},
                                                {Vec2(300, 400), Vec2(600, 800), Vec2(300, 400)},
                                                {Vec2(960, 1520), Vec2(600, 800), Vec2(960, 1280)}})
        EXPECT_EQ(PictureDialog::FittedSize(area, picture), fitted) << picture.x << "×" << picture.y;
}

class Picture : public Tests::SettingsTest {};

TEST_F(Picture, AMissingPictureShowsTheFallbackAndEachIsLoadedOnce) {
    const auto first = ImageCache::GetOrLoad(7);
    // Asserted because the texture is read through this pointer below.
    ASSERT_TRUE(first);
    EXPECT_EQ(ImageCache::GetOrLoad(7), first);
    EXPECT_EQ(first->texture, ImageLoader::Load(8)) << "both missing: both the fallback";
    EXPECT_EQ(ImageLoader::GetResourcePath(7), "Images/Mirra/cat_7");

    Scene().PushCanvasTemplate<PictureDialog>(PictureDialog::TEMPLATE_PATH)->Initialize(7);
    Run("until PictureDialog");
    auto& image = Find<Engine::Image>("image");
    EXPECT_EQ(image.Sprite(), first);
    // The fitted 960×1280 units appear as 480×640 pixels, half a pixel to the unit.
    EXPECT_EQ(image.RectTransform().ScreenBounds().Size(), Engine::Vec2(480, 640)) << "600×800 in 960×1520 units";
    // A touch near the edge, beside the picture, closes it. It was pushed without the settings
    // under it, so Home comes next.
    Run("touch 5 955\nuntil Home");
}

} // namespace
} // namespace Vantor
