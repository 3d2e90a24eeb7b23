/*
 * Drives an AudioSource with simulated time and checks its clock, its one-shots and its loudness.
 * A test gives the source a clip, starts it, and calls Run to move time on before it reads the
 * state back. Pause and volume on AudioListener and the time scale are set outside the source, yet
 * the first two act on it and the last must not. The later tests reach a source by other ways,
 * through a prefab and through PlayClipAtPoint.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class AudioSourceTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = GameObject::Create("Gun")->AddComponent<AudioSource>();
        Tick();  // started
    }
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipThatDoesNotLoopStopsAfterItsLength) {
    source->SetClip(AudioClip::Create("Reload", 0.5f));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Run(0.4f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4f, 1e-3f);
    // Makes 0.55 seconds in all, just past the clip's 0.5.
    Run(0.15f);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    // With looping on, 1.2 seconds is two full rounds of 0.5 and 0.2 into the third.
    Run(1.2f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
}

TEST_F(AudioSourceTest, ClockFollowsPitchAndRealTimeAndHoldsWhilePaused) {
    source->SetClip(AudioClip::Create("Music", 10.0f));
    source->SetPitch(2);
    source->Play();
    Time::SetTimeScale(0);  // a paused game still plays its sounds
    Run(1.0f);
    // One real second at pitch 2 moves the clip on by 2 seconds.
    EXPECT_NEAR(source->time(), 2.0f, 1e-3f);
    source->Pause();
    Run(1.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    source->UnPause();
    // The source is released and the listener paused with no time between, so the next second
    // tests the listener's pause alone. The clock stays at 2.0, then half a second at pitch 2
    // brings it to 3.0.
    AudioListener::SetPause(true);
    Run(1.0f);
    EXPECT_NEAR(source->time(), 2.0f, 1e-3f);
    AudioListener::SetPause(false);
    Run(0.5f);
    EXPECT_NEAR(source->time(), 3.0f, 1e-3f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAreRecordedAndEndWithTheirClips) {
    auto shot = AudioClip::Create("Shot", 0.2f);
    source->PlayOneShot(shot, 0.5f);
    Run(0.1f);
    source->PlayOneShot(shot);
    EXPECT_EQ(source->oneShots().size(), 2u);
    EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's clip";
    // Now at 0.25 seconds: the first shot ended at 0.2, and the second, begun at 0.1, lasts until
    // 0.3.
    Run(0.15f);
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_FLOAT_EQ(source->oneShots()[0].volumeScale, 1.0f);
    // The count and the played list keep shots that have ended, while oneShots holds just those
    // still sounding.
    EXPECT_EQ(source->oneShotCount(), 2u);
    EXPECT_FLOAT_EQ(source->playedOneShots().front().volumeScale, 0.5f);
    source->Stop();
    EXPECT_TRUE(source->oneShots().empty());

    LogCapture log;
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PlayOneShot was called with a null AudioClip"));
    EXPECT_EQ(source->oneShotCount(), 2u);
}

TEST_F(AudioSourceTest, MuteAndListenerVolumeScaleLoudness) {
    source->SetVolume(0.8f);
    AudioListener::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.4f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.0f);
}

TEST_F(AudioSourceTest, PrefabSourceLoadsItsClipByNameAndPlaysOnAwake) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "Audio");
    // The table alone describes the clip. The audio file it names is not written here, and the
    // source still counts as playing.
    std::ofstream(dir / "Audio" / "Clips.json") << R"({"clips": [{"name": "Menu", "length": 30, "file": "Audio/menu.ogg"}]})";
    std::ofstream(dir / "Music.json") << R"({"name": "Music", "components": [
        {"type": "AudioSource", "clip": "Menu", "loop": true, "volume": 0.3, "spatialBlend": 2}]})";
    Resources::SetRoot(dir.path());
    GameObject* music = Resources::Instantiate("Music");
    ASSERT_TRUE(music);
    auto* s = music->GetComponent<AudioSource>();
    ASSERT_TRUE(s && s->clip());
    EXPECT_EQ(s->clip()->file(), "Audio/menu.ogg");
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(s->loop());
    // The prefab asks for 2, which is brought down to 1.
    EXPECT_FLOAT_EQ(s->spatialBlend(), 1.0f);
    music->SetActive(false);
    EXPECT_FALSE(s->isPlaying()) << "a source switched off falls silent";

    LogCapture log;
    EXPECT_EQ(AudioClip::Load("Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No audio clip named 'Missing'"));
}

TEST_F(AudioSourceTest, ClipAtPointRemovesItsObjectWhenDone) {
    AudioSource* played = AudioSource::PlayClipAtPoint(AudioClip::Create("Hit", 0.1f), {1, 2, 3});
    ASSERT_TRUE(played);
    // A handle can still be asked after its object is gone, where the raw pointer would dangle.
    Handle<GameObject> object(&played->gameObject());
    EXPECT_EQ(object->transform().position(), glm::vec3(1, 2, 3));
    Run(0.3f);
    EXPECT_TRUE(object == nullptr);
}

}  // namespace
}  // namespace zr
