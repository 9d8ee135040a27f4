/*
 * Checks that the default font has the current language's font as its only fallback, and that
 * looking up the same language again leaves the font unchanged.
 */
#include "content/kit/KitAssets.h"
#include "desktop/system/Environment.h"
#include "framework/core/Providers.h"
#include "platform/FontSettingCache.h"
#include "support/GameTest.h"

namespace Vantor {
namespace {

using FontCache = Tests::GameTest;

TEST_F(FontCache, GivesTheDefaultFontExactlyTheCurrentLanguagesFallback) {
    // Only Korean asks for a custom font, and no asset is handed out here, so the Korean one has
    // to come from the resource registered below.
    struct KoreanIsCustom final : IFontSettingProvider {
        bool NeedCustomFont(LanguageType language) const override { return language == LanguageType::Korean; }
        std::shared_ptr<FontSettingAsset> FindFontAsset(LanguageType) const override { return nullptr; }
    };
    FontSettingProvider::Register(std::make_unique<KoreanIsCustom>());
    KitAssets::Register();
    // A Japanese file serves as the Korean font, since the test looks at which font object is
    // used, not at its characters.
    const auto korean = Engine::Font::FromFile(Desktop::Environment::ResourceFolder() / "Fonts/Japanese.font");
    Engine::Resources::Register<FontSettingAsset>("ScriptableObjects/Font/FontSetting_ko",
                                                  [&] { return std::make_shared<FontSettingAsset>(korean, korean); });

    FontSettingCache::Initialize(LanguageType::Japanese);
    FontSettingCache::Reload(LanguageType::Japanese);
    Engine::Resources::UnloadUnused();
    // Taken after the setup, so that the lookup below is the only thing that could raise it.
    const int revision = KitAssets::Font()->Revision();
    const auto japanese = FontSettingCache::GetOrLoadFromCache(LanguageType::Japanese)->SdfFont();
    EXPECT_THAT(KitAssets::Font()->Fallbacks(), testing::ElementsAre(japanese));
    EXPECT_EQ(KitAssets::Font()->Revision(), revision);

    // The result is not needed: the lookup itself replaces the Japanese fallback.
    FontSettingCache::GetOrLoadFromCache(LanguageType::Korean);
    EXPECT_THAT(KitAssets::Font()->Fallbacks(), testing::ElementsAre(korean));
}

} // namespace
} // namespace Vantor
