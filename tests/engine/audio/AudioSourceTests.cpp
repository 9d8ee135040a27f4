/*
 * Plays clips through an AudioSource and compares what a test microphone records with the decoded
 * samples, so an error of a single sample shows. Listen alternates a game frame with a stretch of
 * recorded sound, and Deviation lines that recording up with the clip from a chosen sample on. The
 * stall and pause tests listen twice and use the length of the first recording as the starting
 * sample of the next.
 */
#include "engine/audio/AudioSource.h"
#include "support/GameTest.h"
#include "support/Microphone.h"

namespace Engine {
namespace {

using Tests::Samples;

constexpr std::string_view LOOP = "Audio/BGM/BGM16_RunAway1_1Loop";
constexpr std::string_view EFFECT = "Audio/SE/UI/open";

class Playback : public Tests::GameTest {
protected:
    static AudioSource& NewSource() {
        return NewObject().Add<AudioSource>(
            AudioSource::Options{.group = std::make_shared<AudioMixerGroup>(), .loops = true});
    }

    /// Records that many frames, each `seconds` long.
    Samples Listen(int frames, double seconds) {
        Samples heard;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            std::ranges::copy(microphone.Record(seconds), std::back_inserter(heard));
        }
        return heard;
    }

    /// The largest difference between `heard` and `clip` repeated from the sample `start` on.
    static float Deviation(Samples heard, const Samples& clip, std::size_t start = 0) {
        // Subtracts in place, which is why `heard` is a copy. The index wraps at the clip's end:
        // with a clip of 8 samples and a start of 6, the third recorded sample is compared with
        // sample 0.
        for (std::size_t i = 0; i < heard.size(); ++i)
            heard[i] -= clip[(start + i) % clip.size()];
        return Tests::Peak(heard);
    }

    static constexpr float EXACT = 1e-6f;

    Tests::Microphone microphone;
    AudioSource& source = NewSource();
    const std::shared_ptr<AudioClip> loop = Resources::Require<AudioClip>(LOOP);
    const Samples loopSamples = Tests::Decode(LOOP);
};

TEST_F(Playback, ALoopRepeatsSampleForSampleEvenAtOneFrameASecond) {
    ASSERT_EQ(loopSamples.size(), 12 * AudioDevice::SAMPLE_RATE * 2) << "Coding must not pad the eight bars";
    // Twenty-six seconds cross the end of the 12-second clip twice, so a gap or a dropped sample
    // at either seam would shift the rest.
    source.Play(loop);
    EXPECT_LT(Deviation(Listen(26, 1), loopSamples), EXACT);
}

TEST_F(Playback, GoesOnWhereItRanDryAfterALongStall) {
    source.Play(loop);
    Samples heard = Listen(1, 3);
    // The zeros at the end came after the source ran dry; without them, the size is the sample
    // where playback must go on.
    while (!heard.empty() && heard.back() == 0)
        heard.pop_back();
    EXPECT_LT(Deviation(Listen(2, 1), loopSamples, heard.size()), EXACT);
}

TEST_F(Playback, HoldsItsPlaceWhileItOrTheApplicationIsPaused) {
    const std::function<void(bool)> pauses[] = {
        [&](bool paused) { paused ? source.Pause() : source.Resume(); },
        [&](bool paused) { host.SetPaused(paused); },
    };
    for (const auto& setPaused : pauses) {
        source.Play(loop);
        const std::size_t played = Listen(1, 0.5).size();
        setPaused(false); // Without a pause before it, this must not rewind.
        setPaused(true);
        EXPECT_EQ(Tests::Peak(Listen(3, 1)), 0);
        setPaused(false);
        EXPECT_LT(Deviation(Listen(3, 1), loopSamples, played), EXACT);
    }
}

TEST_F(Playback, OneShotsAddUpAndEnd) {
    const auto effect = Resources::Require<AudioClip>(EFFECT);
    const auto idleUseCount = effect.use_count();
    source.SetVolume(0.5f);
    // Forty voices at 0.05 times the source's 0.5 add up to the clip's own level: 40 * 0.025 = 1.
    for (int i = 0; i < 40; ++i)
        source.PlayOneShot(effect, 0.05f);

    Samples once = Tests::Decode(EFFECT);
    // Matches the two seconds recorded below, so Deviation does not wrap and the silence after the
    // voices is compared too.
    once.resize(2 * AudioDevice::SAMPLE_RATE * 2);
    EXPECT_LT(Deviation(Listen(4, 0.5), once), EXACT);
    EXPECT_EQ(effect.use_count(), idleUseCount) << "Voices that have ended are kept";
}

TEST_F(Playback, ASourceThatIsNotActiveIsSilent) {
    source.Play(loop);
    source.SetEnabled(false);
    source.PlayOneShot(loop, 1);
    AudioSource& doomed = NewSource();
    doomed.Play(loop);
    doomed.Object().Destroy();
    EXPECT_EQ(Tests::Peak(Listen(2, 0.1)), 0);
}

TEST_F(Playback, AFileThatIsNotVorbisIsNoClip) {
    // The second content starts like a real clip but breaks off after 100 bytes.
    for (const std::string_view content : {std::string_view(), AsText(loop->Vorbis().first(100))}) {
        Tests::WriteText(DataFile("broken.ogg"), content);
        EXPECT_EQ(AudioClip::FromFile(DataFile("broken.ogg")), nullptr);
    }
}

} // namespace
} // namespace Engine
