/*
 * Covers small services: singletons, caches, languages, providers, layers, animation and screen
 * resolution. Where a result depends on the machine, a DesktopDevice with chosen properties stands
 * for it within its scope. Several tests pin what is remembered, such as a failed lookup, the
 * first language found or the native screen size, so the order of their steps matters.
 */
#include "framework/core/AnimationUtility.h"
#include "framework/core/DeviceOptimizer.h"
#include "framework/core/Layer.h"
#include "framework/core/PlayAnimator.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourceCache.h"
#include "framework/core/SingletonComponent.h"
#include "support/GameTest.h"

namespace Vantor {
namespace {

using Desktop::DesktopDevice;
using Framework = Tests::GameTest;

TEST_F(Framework, ASingletonIsTheLastOneCreatedUntilThatOneIsDestroyed) {
    struct Manager final : SingletonComponent<Manager> {};
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager& first = NewObject().Add<Manager>();
    Manager& second = NewObject().Add<Manager>();

    // Destroying the older one must leave the newer registered, so a component may clear the
    // instance only if it is that instance itself.
    first.Object().Destroy();
    Step();
    EXPECT_EQ(Manager::Instance(), &second);
    second.Object().Destroy();
    Step();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(Framework, AResourceCacheRemembersAMiss) {
    ResourceCache<int> cache;
    EXPECT_EQ(cache.GetOrLoad("Late"), nullptr);
    for (const char* path : {"Late", "Early"})
        Engine::Resources::Register<int>(path, [] { return std::make_shared<int>(4); });
    // The first request stored the miss, so registering the resource later does not help. "Early"
    // was not requested before, so it is found.
    EXPECT_EQ(cache.GetOrLoad("Late"), nullptr);
    EXPECT_EQ(*cache.GetOrLoad("Early"), 4);
}

TEST(Language, CodesMapBothWays) {
    const auto codes = Language::AllLanguageCodes();
    ASSERT_THAT(codes,
                testing::ElementsAre("en", "ja", "zh-tc", "zh-sc", "ko", "de", "fr", "it", "pt", "es", "ru", "id"));
    for (int number = 1; number <= 12; ++number) {
        // Language numbers start at 1 and follow the order of the codes, so reordering either one
        // breaks the mapping.
        EXPECT_EQ(Language::ToLanguageCode(LanguageType{number}), codes[number - 1]);
        EXPECT_EQ(Language::ToLanguageType(codes[number - 1]), LanguageType{number});
    }
    for (const int number : {-1, 0, 13})
        EXPECT_EQ(Language::ToLanguageCode(LanguageType{number}), "none");
    // Codes must match exactly, and anything else becomes English rather than None.
    for (const char* code : {"none", "", "JA", "ja-JP", "zh"})
        EXPECT_EQ(Language::ToLanguageType(code), LanguageType::English);
}

TEST(Language, FollowsTheLocale) {
    using enum LanguageType;
    // Encoding and modifier are ignored and the language is compared whole, so "jam" is not taken
    // for "ja". For Chinese the script outweighs the region: "zh-Hans-HK" is simplified, while
    // "zh_TW" is traditional.
    const std::pair<const char*, LanguageType> cases[] = {
        {"ja_JP.UTF-8", Japanese},
        {"en", English},
        {"pt_BR", Portuguese},
        {"de_DE@euro", German},
        {"pl_PL", None},
        {"zh", ChineseSimplified},
        {"zh_TW", ChineseTraditional},
        {"jam_JM", None},
        {"zh-Hans-HK", ChineseSimplified},
        {"C.UTF-8", None},
    };
    for (const auto& [locale, language] : cases) {
        const DesktopDevice device({.locale = locale});
        EXPECT_EQ(Language::FromSystemLanguage(None), language) << locale;
    }
}

TEST(Providers, AnswerFromDefaultsUntilTheGameRegistersItsOwn) {
    {
        const DesktopDevice device({.locale = "fr"});
        EXPECT_EQ(LanguageProvider::CurrentLanguage(), LanguageType::French);
    }
    const DesktopDevice changed({.locale = "de"});
    // The language was settled by the first request, under the French device, and a later change
    // of locale does not alter it.
    EXPECT_EQ(LanguageProvider::CurrentLanguage(), LanguageType::French);
    EXPECT_THAT(LanguageProvider::SupportedLanguages(), testing::ElementsAre(LanguageType::Japanese));
    // Without registered texts a key stands for itself, although it does not count as existing.
    EXPECT_EQ(TextProvider::Find("ui_messagebox_cancel"), "ui_messagebox_cancel");
    EXPECT_FALSE(TextProvider::Exists("ui_messagebox_cancel"));
    EXPECT_FALSE(FontSettingProvider::NeedCustomFont(LanguageType::Korean));
    EXPECT_EQ(AudioSettingProvider::SeVolume(), 1);

    struct Quiet final : IAudioSettingProvider {
        float BgmVolume() const override { return 0.25f; }
        float SeVolume() const override { return 0.5f; }
    };
    AudioSettingProvider::Register(std::make_unique<Quiet>());
    EXPECT_EQ(AudioSettingProvider::BgmVolume(), 0.25f);
    EXPECT_EQ(AudioSettingProvider::SeVolume(), 0.5f);
}

TEST(LayerMask, IsTheLayersBitOrTheTopOneForAMissingLayer) {
    Engine::Layers::Define({"Default", "1", "2", "3", "4", "5", "6", "7", "Unit"});
    // "Unit" is at index 8, and 1 << 8 is 256.
    EXPECT_EQ(LayerMask::Unit(), 256);
    EXPECT_EQ(Layer::Fish(), -1);
    // A missing layer has index -1, which taken modulo 32 is 31, the sign bit.
    EXPECT_EQ(LayerMask::Fish(), std::numeric_limits<std::int32_t>::min());
}

// The coroutine keeps the pointer, not the animator, so the animator has to outlive the routine.
Engine::Routine PlayOpen(Engine::Animator* animator) {
    co_await PlayAnimator(*animator, "Open");
}

TEST_F(Framework, PlayAnimatorWaitsForItsStateOrForTheOneThatTookOver) {
    auto& animator = NewObject().Add<Engine::Animator>(
        std::vector<Engine::AnimationState>{{.name = "Close", .seconds = 0.49f}, {.name = "Open", .seconds = 0.19f}});
    const auto framesUntilEnd = [&](const Engine::Handle& routine) {
        int frames = 0;
        // The limit turns a routine that never ends into a failed count instead of a hang.
        for (; routine.IsRunning() && frames < 100; ++frames)
            Step();
        return frames;
    };
    // 0.19 seconds are 11.4 frames at 60 a second, so the state takes 12, and the routine ends one
    // frame later.
    EXPECT_EQ(framesUntilEnd(animator.StartRoutine(PlayOpen(&animator))), 13);
    EXPECT_EQ(animator.CurrentState().fullPathHash, AnimationKey::UI::OPEN);

    const Engine::Handle interrupted = animator.StartRoutine(PlayOpen(&animator));
    Step(5);
    animator.Play(AnimationKey::UI::CLOSE);
    // The wait passes to the state that took over, counted from the switch: 0.49 seconds take 30
    // frames, plus one again.
    EXPECT_EQ(framesUntilEnd(interrupted), 31);
}

TEST(DeviceOptimizer, ScalesFromTheNativeSizeDownToTheLevelsDensity) {
    using enum GraphicsQualityType;
    const struct {
        float dpi;
        GraphicsQualityType level;
        Engine::Size expected;
    } cases[] = {
        {480, Middle, {720, 1600}},  {480, Low, {450, 1000}}, {480, High, {1080, 2400}},
        {300, Middle, {1080, 2400}}, {0, Low, {1080, 2400}},  {480, GraphicsQualityType{9}, {720, 1600}},
    };
    Engine::Size screen{1080, 2400};
    for (const auto& c : cases) {
        const DesktopDevice device({.screen = screen, .dpi = c.dpi});
        DeviceOptimizer::OptimizeResolution(c.level);
        // The next device starts with the reduced size, as a real screen would. High still returns
        // to 1080 after Low, so scaling must start from the remembered native size, or the
        // reductions would add up.
        screen = device.Resolution();
        EXPECT_EQ(screen, c.expected) << c.dpi << " dpi: " << screen.width << "x" << screen.height;
        EXPECT_NEAR(DeviceOptimizer::ResolutionScale(), c.expected.width / 1080.0, 1e-6);
    }

    const DesktopDevice strong({.graphicsTier = Engine::GraphicsTier::Top});
    // With no level chosen, the graphics tier decides, and the level picked is returned.
    EXPECT_EQ(DeviceOptimizer::OptimizeResolution(NotDetermined), High);
}

} // namespace
} // namespace Vantor
