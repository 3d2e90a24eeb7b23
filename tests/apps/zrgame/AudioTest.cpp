// The client's sound: the mixer plays voices at their gains and rates, and the scene's audio
// sources start, follow and stop voices through AudioSync.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "apps/zrgame/audio/AudioMixer.h"
#include "apps/zrgame/audio/AudioOutput.h"
#include "apps/zrgame/audio/AudioSync.h"
#include "apps/zrgame/audio/Limiter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// A clip of `frames` stereo frames of full-scale 1.0.
std::shared_ptr<const ClipSamples> Constant(std::size_t frames) {
    // Left and right alternate, two floats a frame: 100 frames make 200 samples. With each sample
    // at 1.0, what a lone voice adds to the mix is its gain.
    auto clip = std::make_shared<ClipSamples>();
    clip->stereo.assign(frames * 2, 1.0f);
    return clip;
}

// Each call moves the playing voices on by `frames`, so even a look at one frame changes where the
// next call starts.
std::vector<float> Mix(AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixer, PlaysAtItsGainsAndRateAndDropsFinishedVoices) {
    AudioMixer mixer;
    mixer.Play(Constant(100), {.left = 0.5f, .right = 0.25f});
    auto out = Mix(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.25f);

    AudioMixer fast;
    fast.Play(Constant(100), {.rate = 2});
    // At rate 2 these 40 frames use up 80 of the clip's 100, so the voice is still there. The next
    // 20 would need 40 more and only 20 are left.
    Mix(fast, 40);
    EXPECT_EQ(fast.voiceCount(), 1u);
    Mix(fast, 20);
    EXPECT_EQ(fast.voiceCount(), 0u) << "twice the pitch ends in half the frames";

    AudioMixer looping;
    looping.Play(Constant(10), {.loop = true});
    // Ten times the length of the clip: without the loop the voice would have been dropped.
    Mix(looping, 100);
    EXPECT_EQ(looping.voiceCount(), 1u);
}

TEST(AudioMixer, PausedVoicesAreSilentAndKeepTheirPlace) {
    AudioMixer mixer;
    const auto voice = mixer.Play(Constant(20), {.paused = true});
    // The 50 frames are more than the clip's 20. Had the paused voice moved on, nothing would be
    // left to hear after it resumes.
    EXPECT_EQ(Mix(mixer, 50)[0], 0.0f);
    // Default parameters replace the old ones as a whole, which lifts the pause and gives full
    // gain.
    mixer.Set(voice, {});
    EXPECT_EQ(Mix(mixer, 5)[0], 1.0f);
    // Zero is the handle that stands for no voice.
    EXPECT_EQ(mixer.Play(Constant(0), {}), 0u) << "an empty clip plays nothing";
}

// Sixteen guns at full scale at once: nothing reaches full scale, and a lone quiet sound passes
// unchanged but for the headroom, also once the loud moment is over.
TEST(Limiter, LeavesHeadroomAndNeverLetsTheLoudestSumClip) {
    Limiter limiter(48000);
    std::vector<float> quiet(2 * 480, 0.4f);
    limiter.Process(quiet.data(), 480);
    // The very first sample is checked too, so the limiter may not delay the signal.
    for (float sample : quiet) EXPECT_FLOAT_EQ(sample, 0.4f * Limiter::kHeadroom);

    std::vector<float> loud(2 * 4800);
    // The sign changes every 40 floats, which is 20 stereo frames, and both channels of a frame
    // get the same value. The wave starts at -16.
    for (std::size_t i = 0; i < loud.size(); ++i) loud[i] = (i / 40) % 2 ? 16.0f : -16.0f;
    limiter.Process(loud.data(), 4800);
    float peak = 0;
    for (std::size_t i = 0; i < loud.size(); ++i) {
        peak = std::max(peak, std::abs(loud[i]));
        // The limiter may scale a sample but not flip it or bring it to zero: odd stretches stay
        // positive and even ones negative.
        EXPECT_EQ(loud[i] > 0, (i / 40) % 2 == 1) << "the wave keeps its shape";
    }
    EXPECT_LE(peak, Limiter::kCeiling);
    EXPECT_GT(peak, Limiter::kCeiling * 0.9f) << "as loud as allowed";

    std::vector<float> after(2 * 48000, 0.4f);  // a second of the quiet sound again
    limiter.Process(after.data(), 48000);
    EXPECT_NEAR(after.back(), 0.4f * Limiter::kHeadroom, 2e-3f) << "the level comes back (within a percent)";
    // The first sample after the loud part must still be below half its usual level, which shows
    // that the gain recovers gradually.
    EXPECT_LT(after.front(), 0.4f * Limiter::kHeadroom * 0.5f) << "slowly, not at once";
}

class AudioSyncTest : public test::EngineTest {
protected:
    // The loader ignores which clip is asked for and returns one second at full scale, matching
    // the 1.0 length of the clips made here. A mixed sample then shows the gain AudioSync chose.
    AudioSync sync{[this](const AudioClip&) {
                       ++loads;
                       return Constant(48000);
                   },
                   48000};
    AudioMixer mixer;
    int loads = 0;

    AudioSource* Source() {
        GameObject* object = GameObject::Create("Speaker");
        auto* source = object->AddComponent<AudioSource>();
        // Without this a source might start by itself, and the tests need silence until they call
        // Play.
        source->SetPlayOnAwake(false);
        source->SetClip(AudioClip::Create("Beep", 1.0f));
        return source;
    }
    float Left() { return Mix(mixer, 1)[0]; }
};

TEST_F(AudioSyncTest, FollowsPlayVolumePauseAndStop) {
    AudioSource* source = Source();
    Tick();
    sync.Update(*engine, mixer);
    EXPECT_EQ(mixer.voiceCount(), 0u);

    source->Play();
    source->SetVolume(0.5f);
    Tick();
    // The mixer learns of changes in the scene only through this call, so each step of the test
    // repeats it before looking at the voices.
    sync.Update(*engine, mixer);
    ASSERT_EQ(mixer.voiceCount(), 1u);
    EXPECT_FLOAT_EQ(Left(), 0.5f);

    AudioListener::SetPause(true);
    sync.Update(*engine, mixer);
    EXPECT_EQ(Left(), 0.0f) << "the listener's pause holds the source";
    AudioListener::SetPause(false);

    source->Play();  // a restart is a new voice, not a second one
    Tick();
    sync.Update(*engine, mixer);
    EXPECT_EQ(mixer.voiceCount(), 1u);

    source->Stop();
    // No Tick comes between Stop and this update, so a stop has to show at once.
    sync.Update(*engine, mixer);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(AudioSyncTest, PlaysEachNewOneShotOnceAndSilencesSourcesThatGo) {
    AudioSource* source = Source();
    source->SetVolume(0.5f);
    Tick();
    source->PlayOneShot(AudioClip::Create("Shot", 1.0f));
    source->PlayOneShot(AudioClip::Create("Shot", 1.0f), 0.5f);
    sync.Update(*engine, mixer);
    EXPECT_EQ(mixer.voiceCount(), 2u);
    // Updated again without a Tick: the same two one-shots are still on the source and must be
    // recognised as already started.
    sync.Update(*engine, mixer);
    EXPECT_EQ(mixer.voiceCount(), 2u) << "one-shots already playing are not started again";
    EXPECT_FLOAT_EQ(Left(), 0.5f + 0.25f) << "each at the source's volume times its own scale";

    Object::Destroy(&source->gameObject());
    Tick();
    sync.Update(*engine, mixer);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST_F(AudioSyncTest, SpatialSourcesFadeWithDistanceAndLeanToTheirSide) {
    GameObject* ear = GameObject::Create("Ear");
    ear->AddComponent<AudioListener>();
    AudioSource* source = Source();
    source->SetSpatialBlend(1);
    source->SetMinDistance(1);
    // With the minimum distance at 1, four metres give 1 / 4 = 0.25, which the right channel gets
    // in full. The left one gets less.
    source->transform().SetPosition({4, 0, 0});  // four metres to the right
    source->Play();
    Tick();
    sync.Update(*engine, mixer);
    std::vector<float> out = Mix(mixer, 1);
    EXPECT_NEAR(out[1], 0.25f, 1e-4f) << "min distance over distance";
    EXPECT_LT(out[0], out[1]);
}

}  // namespace
}  // namespace zr

namespace zr {
namespace {

class AudioOutputTest : public test::EngineTest {};

TEST_F(AudioOutputTest, LoadsTheGamesClipsAtTheDevicesRateInStereo) {
    // The last argument, 0, keeps a driver already set in the environment. This has to come before
    // the output is opened, when SDL picks its driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioOutput output;
    ASSERT_TRUE(output.open());
    auto clip = AudioClip::Load("Pistol_Fire");
    ASSERT_NE(clip, nullptr);
    auto samples = output.Load(*clip);
    ASSERT_NE(samples, nullptr);
    // The tolerance is 960 frames, a fiftieth of a second at 48000 frames a second.
    EXPECT_NEAR(static_cast<double>(samples->frames()), clip->length() * 48000.0, 48000 * 0.02);
    EXPECT_EQ(output.Load(*clip), samples) << "each file is loaded once";
    EXPECT_EQ(output.Load(AudioClip("NoFile", 1.0f)), nullptr);
}

}  // namespace
}  // namespace zr
