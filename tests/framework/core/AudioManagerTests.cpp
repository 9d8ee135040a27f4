/*
 * Plays music and effects through the manager, records the mix frame by frame and works out from
 * the samples how loud each known track is in it. A Track is a decoded reference with a read
 * position that must move in step with the sound, so it has to start with the playback and pass
 * through GainAfter or GainsAfter for each frame that is heard. The expected gains follow from a
 * one-second fade at 60 frames a second.
 */
#include "framework/core/AudioManager.h"
#include "framework/core/Providers.h"
#include "framework/core/ResourcePath.h"
#include "support/GameTest.h"
#include "support/Microphone.h"

#include <numeric>

namespace Vantor {
namespace {

using namespace Engine;
using namespace ResourcePath::Audio;
using Tests::Samples;

constexpr std::string_view CALM = BGM_LIST[0];
constexpr std::string_view DARK = BGM_LIST[1];
constexpr std::string_view CHASE = BGM_SHARK_BITE;

/// A track as it ought to be playing, to tell how loud it is in a mix.
struct Track {
    explicit Track(std::string_view path) : samples(Tests::Decode(path)) {}

    // Returns the next samples and moves past them. That many must be left, as subspan does not
    // check, and the span is valid only while the track lives.
    std::span<const float> Take(std::size_t count) {
        return std::span(samples).subspan(std::exchange(position, position + count), count);
    }

    Samples samples;
    std::size_t position = 0;
};

double Dot(std::span<const float> a, std::span<const float> b) {
    // The 0.0 makes the sum a double; a float zero would lose precision over a frame of samples.
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

class Audio : public Tests::GameTest {
protected:
    /// Steps a frame and records it.
    Samples HearFrame() {
        Step();
        return microphone.Record(1.0 / 60);
    }

    /// The gain with which `track` alone makes up the last of that many frames.
    double GainAfter(int frames, Track& track) {
        double gain = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const Samples heard = HearFrame();
            const std::span played = track.Take(heard.size());
            // Projects the sound onto the reference: a recording of half the reference gives 0.5.
            // The reference must not be silent in the last frame, or this divides by zero.
            gain = Dot(heard, played) / Dot(played, played);
        }
        return gain;
    }

    /// The same for a mix of two, by least squares.
    std::array<double, 2> GainsAfter(int frames, Track& first, Track& second) {
        std::array<double, 2> gains{};
        for (int frame = 0; frame < frames; ++frame) {
            const Samples heard = HearFrame();
            const std::span a = first.Take(heard.size());
            const std::span b = second.Take(heard.size());
            // Solves the two normal equations by Cramer's rule: a mix of 0.75 a + 0.25 b yields
            // exactly those two factors. It needs two different, audible tracks, as otherwise the
            // determinant is zero.
            const double determinant = Dot(a, a) * Dot(b, b) - Dot(a, b) * Dot(a, b);
            gains = {(Dot(heard, a) * Dot(b, b) - Dot(heard, b) * Dot(a, b)) / determinant,
                     (Dot(heard, b) * Dot(a, a) - Dot(heard, a) * Dot(a, b)) / determinant};
        }
        return gains;
    }

    /// Plays a track until it has faded in.
    Track Establish(std::string_view path) {
        Track track(path);
        audio.PlayBGM(path);
        // Sixty frames complete the fade and two are spare. The returned track has moved on by the
        // same 62, so it still matches the music.
        EXPECT_NEAR(GainAfter(62, track), 1, 1e-4);
        return track;
    }

    /// Within the change of one frame of a fade, over which the mixer smooths it.
    static auto AreAbout(double first, double second) {
        // One frame of a one-second fade changes a gain by 1/60, about 0.0167.
        return testing::ElementsAre(testing::DoubleNear(first, 0.017), testing::DoubleNear(second, 0.017));
    }

    Tests::Microphone microphone;
    AudioManager& audio = NewObject().Add<AudioManager>(AudioManager::Wiring{
        std::make_shared<AudioMixer>(std::vector<AudioMixerGroup>{{"BGM", "bgm_volume"}, {"SE", "se_volume"}})});
};

TEST_F(Audio, TracksCrossFadeLinearlyOverOneSecondOfGameTime) {
    Track calm = Establish(CALM);
    Track chase(CHASE);
    audio.PlayBGM(CHASE);
    // 15 of 60 frames have passed, a quarter of the fade.
    EXPECT_THAT(GainsAfter(15, calm, chase), AreAbout(0.75, 0.25));

    Time::SetScale(0);
    // With game time stopped the fade holds, but the music plays on, so the references keep
    // advancing with it.
    EXPECT_THAT(GainsAfter(30, calm, chase), AreAbout(0.75, 0.25));
    Time::SetScale(1);

    // The fade resumes where it stood: 30 frames make a half, and the 24 after them make 54, or
    // 0.9.
    EXPECT_THAT(GainsAfter(15, calm, chase), AreAbout(0.5, 0.5));
    EXPECT_THAT(GainsAfter(24, calm, chase), AreAbout(0.1, 0.9));
    EXPECT_THAT(GainsAfter(8, calm, chase), AreAbout(0, 1));
    EXPECT_FALSE(audio.Object().FindAll<AudioSource>()[1]->IsEnabled()) << "The old track is still being decoded";
}

TEST_F(Audio, TheCurrentTrackAndMissingOnesChangeNothing) {
    Track calm = Establish(CALM);
    Track chase(CHASE);
    audio.PlayBGM(CHASE);
    GainsAfter(15, calm, chase);

    audio.PlayBGM(CHASE);
    // A copy is a different object with the same content, and it must still count as the current
    // track.
    audio.PlayBGM(std::make_shared<AudioClip>(*Resources::Require<AudioClip>(CHASE)));
    for (const std::string_view path : {"", "Audio/missing"}) {
        audio.PlayBGM(path);
        audio.PlaySE(path);
    }
    // 30 frames after the first call the fade is half done, so none of the calls in between
    // restarted it.
    EXPECT_THAT(GainsAfter(15, calm, chase), AreAbout(0.5, 0.5));
}

TEST_F(Audio, AThirdTrackReplacesTheFirstAndTheSecondFadesFromFull) {
    Track calm = Establish(CALM);
    Track chase(CHASE);
    Track dark(DARK);
    audio.PlayBGM(CHASE);
    GainsAfter(15, calm, chase);

    audio.PlayBGM(DARK);
    // The second track had reached only 0.25, but its fade out starts from 1: six frames later it
    // stands at 0.9.
    EXPECT_THAT(GainsAfter(6, chase, dark), AreAbout(0.9, 0.1));
    EXPECT_THAT(GainsAfter(48, chase, dark), AreAbout(0.1, 0.9));
}

TEST_F(Audio, FadesStartFromThePresentVolumeAndLeaveNoOldTrackPlaying) {
    Track calm = Establish(CALM);
    Track chase(CHASE);
    audio.PlayBGM(CHASE);
    GainsAfter(24, calm, chase);

    audio.FadeOutBGM();
    // After 24 frames the gains were 0.6 and 0.4, and half of the fade out halves both.
    EXPECT_THAT(GainsAfter(30, calm, chase), AreAbout(0.3, 0.2));
    EXPECT_THAT(GainsAfter(32, calm, chase), AreAbout(0, 0));
    audio.FadeInBGM();
    // Only the current track returns. It still matches its reference, so it ran on silently while
    // faded out.
    EXPECT_THAT(GainsAfter(30, calm, chase), AreAbout(0, 0.5));
    EXPECT_THAT(GainsAfter(32, calm, chase), AreAbout(0, 1));
}

TEST_F(Audio, PausingHoldsTheMusicButNotTheEffects) {
    Track chase = Establish(CHASE);
    Track effect(SE_POINT_GET);
    audio.PauseBGM();
    audio.PlaySE(SE_POINT_GET);
    EXPECT_NEAR(GainAfter(10, effect), 1, 1e-4);
    audio.ResumeBGM();
    // The music's reference did not advance during the pause, so this matches only if playback
    // resumes at the very sample where it stopped.
    EXPECT_THAT(GainsAfter(10, chase, effect), AreAbout(1, 1));
}

TEST_F(Audio, EachVolumeSetsItsOwnGroupBetweenMinus80And0Decibels) {
    Track chase = Establish(CHASE);
    Track effect(SE_UNIT_DEAD);
    audio.PlaySE(SE_UNIT_DEAD);
    // Gains follow the volume within limits: 1.5 is held to 1, or 0 decibels, and -1 to 0.0001, or
    // -80 decibels.
    for (auto [volume, gain] : {std::pair{0.5f, 0.5}, {1.5f, 1}, {0.01f, 0.01}, {-1.0f, 0.0001}, {0.1f, 0.1}}) {
        // The tolerance is one percent of the gain, so that the quietest case is tested as
        // strictly as the loudest.
        const auto expected = testing::DoubleNear(gain, gain / 100);
        const auto full = testing::DoubleNear(1, 0.01);
        audio.UpdateBgmVolume(volume);
        audio.UpdateSeVolume(1);
        EXPECT_THAT(GainsAfter(2, chase, effect), testing::ElementsAre(expected, full)) << volume;
        audio.UpdateBgmVolume(1);
        audio.UpdateSeVolume(volume);
        EXPECT_THAT(GainsAfter(2, chase, effect), testing::ElementsAre(full, expected)) << volume;
    }
}

TEST_F(Audio, StartsAtThePlayersVolumes) {
    struct Quiet final : IAudioSettingProvider {
        float BgmVolume() const override { return 0.25f; }
        float SeVolume() const override { return 0.5f; }
    };
    // The fixture has already created the manager, so the volumes must be read later than its
    // construction.
    AudioSettingProvider::Register(std::make_unique<Quiet>());
    Track chase(CHASE);
    Track effect(SE_UNIT_DEAD);
    audio.PlayBGM(CHASE);
    audio.PlaySE(SE_UNIT_DEAD);
    EXPECT_THAT(GainsAfter(62, chase, effect), AreAbout(0.25, 0.5));
}

TEST_F(Audio, MutedEffectsAreDroppedAndOthersScaledByTheirFactor) {
    const auto clip = Resources::Require<AudioClip>(SE_POINT_GET);
    Step();
    audio.UpdateSeVolume(0);
    audio.PlaySE(SE_POINT_GET);
    audio.PlaySE(clip, 1);
    // The volume is restored before anything is heard, so silence shows that the effects were
    // dropped when requested, not merely played at zero.
    audio.UpdateSeVolume(1);
    EXPECT_EQ(Tests::Peak(HearFrame()), 0);

    Track effect(SE_POINT_GET);
    audio.PlaySE(clip, 0.25f);
    EXPECT_NEAR(GainAfter(10, effect), 0.25, 1e-4);
}

TEST_F(Audio, TheCacheKeepsClipsUntilClearedAndRetriesMissingOnes) {
    AudioCache cache;
    EXPECT_EQ(cache.GetOrLoadFromResources("late"), nullptr);
    Resources::Register<AudioClip>("late", [] { return std::make_shared<AudioClip>("loaded", Bytes()); });
    // A weak pointer does not keep the clip alive, so after the unloading only the cache can be
    // holding it.
    const std::weak_ptr loaded = cache.GetOrLoadFromResources("late");
    Resources::UnloadUnused();
    EXPECT_FALSE(loaded.expired());

    // Registering replaces the loaded clip. Clearing then drops this one as well, and the next
    // request loads from the resources again.
    cache.Register("late", std::make_shared<AudioClip>("registered", Bytes()));
    EXPECT_EQ(cache.GetOrLoadFromResources("late")->Name(), "registered");
    cache.Clear();
    EXPECT_EQ(cache.GetOrLoadFromResources("late")->Name(), "loaded");
}

} // namespace
} // namespace Vantor
