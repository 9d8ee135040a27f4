/*
 * Measures the decoded music and effects and the mixed output. Tracks are checked for length,
 * loudness and headroom and for a smooth join where the end runs into the beginning; effects for a
 * prompt start and a silent end. The last case plays a bite over its music through the audio
 * manager and records it frame by frame, to compare its peak with that of ordinary music.
 */
#include "content/Sound.h"
#include "engine/core/Template.h"
#include "framework/core/AudioManager.h"
#include "framework/core/ResourcePath.h"
#include "support/GameTest.h"
#include "support/Microphone.h"

#include <cmath>
#include <numeric>

namespace Vantor {
namespace {

using namespace ResourcePath::Audio;
using Tests::Peak;
using Tests::Samples;

constexpr std::string_view TRACKS[] = {BGM_LIST[0], BGM_LIST[1], BGM_SHARK_BITE};
constexpr std::string_view EFFECTS[] = {SE_SHARK_BITE,      SE_UNIT_DEAD,       SE_UNIT_NEW,        SE_UNLOCK,
                                        SE_POINT_GET,       SE_POSITIVE_CLEAN,  SE_ERROR_NOTICE,    "Audio/SE/UI/tap",
                                        "Audio/SE/UI/open", "Audio/SE/UI/text", "Audio/SE/UI/close"};

/// The samples in that time, both channels counted.
constexpr std::size_t Milliseconds(std::size_t count) {
    // The doubling comes last, so the result is even and a span cut by it begins on the same
    // channel. At 48000 samples a second, 20 ms would be 960 for each channel, 1920 in all.
    return count * Engine::AudioDevice::SAMPLE_RATE / 1000 * 2;
}

double Decibels(std::span<const float> samples) {
    // The mean of the squares is a power, hence 10 and not 20 times the logarithm: a steady 0.1
    // gives 0.01, or -20 dB. Silence gives minus infinity.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

/// How far each sample lies off the line through the two before it in its channel. A click stands out in this.
Samples Kinks(std::span<const float> samples) {
    Samples kinks(samples.size());
    // Two indices back is the same channel. The run 0.1, 0.2, 0.3 gives 0, but 0.1, 0.2, 0.5 gives
    // 0.2. The first four have too little before them and stay 0.
    for (std::size_t i = 4; i < samples.size(); ++i)
        kinks[i] = samples[i] - 2 * samples[i - 2] + samples[i - 4];
    return kinks;
}

using Sound = Tests::GameTest;

TEST_F(Sound, TracksAreEvenlyLoudLeaveHeadroomAndHaveNoClickOrGapAtTheSeam) {
    for (const std::string_view path : TRACKS) {
        SCOPED_TRACE(path);
        Samples track = Tests::Decode(path);
        EXPECT_GE(track.size(), Milliseconds(path == BGM_SHARK_BITE ? 6'000 : 60'000));
        EXPECT_NEAR(Decibels(track), -25, 1.5);
        EXPECT_LT(Peak(track), 0.5f);

        constexpr std::size_t SEAM = Milliseconds(20);
        // Brings the last 20 ms to the front, so that the place where the loop closes lies at
        // index SEAM.
        std::ranges::rotate(track, track.end() - SEAM);
        const std::span around = std::span(track).first(2 * SEAM);
        const Samples kinks = Kinks(around);
        // Just the four values from SEAM on mix samples from both sides of the join. The largest
        // of the others shows what is normal for this track.
        const float usual = std::max(Peak(std::span(kinks).first(SEAM)), Peak(std::span(kinks).subspan(SEAM + 4)));
        EXPECT_LT(Peak(std::span(kinks).subspan(SEAM, 4)), 1.5f * usual);
        EXPECT_NEAR(Decibels(around.first(SEAM)), Decibels(around.subspan(SEAM, Milliseconds(5))), 6);
        EXPECT_GT(Decibels(around), -45);
    }
}

TEST_F(Sound, EffectsBeginAtOnceDieAwayAndLeaveHeadroom) {
    for (const std::string_view path : EFFECTS) {
        SCOPED_TRACE(path);
        const Samples effect = Tests::Decode(path);
        EXPECT_THAT(Peak(effect), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.5f)));
        // An effect must reach a tenth of its own peak within 50 ms, or it would seem to lag
        // behind what caused it.
        EXPECT_GT(Peak(std::span(effect).first(Milliseconds(50))), Peak(effect) / 10);
        EXPECT_LT(Peak(std::span(effect).last(Milliseconds(2))), 0.001f);
    }
}

TEST_F(Sound, TheBiteOverItsMusicIsLoudAndDoesNotClip) {
    Tests::Microphone microphone;
    RegisterSound();
    Engine::Template::Load(ResourcePath::UI::AUDIO_MANAGER).Instantiate();
    const auto peakOver = [&](int frames) {
        float peak = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            // One recording of a sixtieth of a second goes with each step, so 120 frames cover 2 s
            // and 180 cover 3 s.
            peak = std::max(peak, Peak(microphone.Record(1.0 / 60)));
        }
        return peak;
    };

    AudioManager::Instance()->PlayBGM(BGM_LIST[1]);
    const float before = peakOver(120);
    AudioManager::Instance()->PlayBGM(BGM_SHARK_BITE);
    AudioManager::Instance()->PlaySE(SE_SHARK_BITE);
    EXPECT_THAT(peakOver(180), testing::AllOf(testing::Gt(2 * before), testing::Lt(1)));
}

} // namespace
} // namespace Vantor
