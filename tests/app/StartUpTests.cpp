/*
 * Checks, in a started game, that settings, texts and fonts agree with one another. The cases
 * write to the player's settings and ask the providers for the result, read the text tables and
 * look up their characters in the font, or pause the host and load the save again. Language
 * numbers outside the known ones are tried too, since a save may hold one.
 */
#include "content/Game.h"
#include "content/kit/KitAssets.h"
#include "data/master/MasterData.h"
#include "data/master/MasterDataLoader.h"
#include "data/user/UserData.h"
#include "engine/core/Utf8.h"
#include "framework/core/Providers.h"
#include "platform/FontSettingCache.h"
#include "support/GameTest.h"

namespace Vantor {
namespace {

class StartUp : public Tests::GameTest {
protected:
    StartUp() { StartGame(); }

    UserSettingData& Setting() { return UserData::Instance().Setting(); }
};

TEST_F(StartUp, TheProvidersAnswerFromThePlayersSettings) {
    // 55 percent gives 0.55, while 150 and -5 are held to the ends of the range, 1 and 0. The
    // effects' volume must not follow the music's.
    for (const auto& [percent, volume] : {std::pair{55, 0.55f}, {150, 1}, {-5, 0}}) {
        Setting().UpdateBgmVolume(percent);
        EXPECT_FLOAT_EQ(AudioSettingProvider::BgmVolume(), volume);
        EXPECT_EQ(AudioSettingProvider::SeVolume(), 1);
    }
    EXPECT_EQ(TextProvider::Find("no_such_key"), "no_such_key");
    EXPECT_FALSE(TextProvider::Exists("no_such_key"));

    // Whatever language a save names, there are fonts and texts for it.
    for (int number = -1; number <= 13; ++number) {
        Setting().SetLanguage(LanguageType{number});
        // Texts already read belong to the language before, so they are dropped before the next
        // lookup.
        MasterData::Reset();
        const LanguageType language = LanguageProvider::CurrentLanguage();
        EXPECT_EQ(FontSettingProvider::NeedCustomFont(language), number >= 3 && number <= 5);
        EXPECT_TRUE(FontSettingProvider::FindFontAsset(language));
        EXPECT_EQ(TextProvider::Find("ui_messagebox_cancel"),
                  language == LanguageType::Japanese ? "キャンセル" : "Cancel");
    }
}

TEST_F(StartUp, TheFontsHaveEveryCharacterOfEveryText) {
    const auto font = KitAssets::Font();
    for (const LanguageType language : LanguageProvider::SupportedLanguages()) {
        FontSettingCache::Reload(language);
        const std::string path = fmt::format("Master/StringMaster_{}", Language::ToLanguageCode(language));
        const Engine::Bytes table = MasterDataLoader::Load(path).value();
        // The lookup may settle on a fallback font; what counts is that the font it picked really
        // has the character.
        for (const char32_t c : Engine::Utf8::Decode(Engine::AsText(table)))
            EXPECT_TRUE(font->FindGlyph(c).font->HasCharacter(c)) << Engine::Utf8::Encode({&c, 1}) << " in " << path;
    }
}

TEST_F(StartUp, APauseOnHomeSaves) {
    UserData::Instance().Tutorial().UpdateFlag(100);
    Setting().UpdateBgm(-7);
    Wait(2);
    host.SetPaused(true);
    // Loads the save again, so the -7 can only be there if the pause wrote it.
    UserData::Reload();
    EXPECT_EQ(Setting().BgmIndex(), -7);
}

} // namespace
} // namespace Vantor
