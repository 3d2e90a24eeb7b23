// The menu's sounds: the music's fades, the bank's look-ups, the fader of a looping sound and
// the controller made once for the whole process.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/GameTypes.h"
#include "game/config/GameOptions.h"
#include "game/gunplay/audio/zr_AudioController.h"
#include "game/gunplay/audio/zr_AudioFader.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Runs the menu's audio controller, its bank and a single fader inside a test engine, letting
// engine time pass with Run and Tick and reading the volumes that result. The controller is
// reached through its one shared instance, while the fader test builds its own object. SetUp fixes
// the background volume at 0.3, and the music test's figures depend on it.
class MenuAudioTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        GameOptions::SetBackgroundsVolume(0.3f);
    }
};

TEST_F(MenuAudioTest, TheMusicFadesUpToTheBackgroundVolumeWithoutOvershootAndDownToSilenceStillPlaying) {
    zr_AudioController* audio = zr_AudioController::Instance();
    ASSERT_NE(audio, nullptr);
    audio->PlayBackground();
    AudioSource* music = audio->backgroundSource.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(music->loop());
    Run(3);
    // Three seconds at 0.05 a second give 0.15, half of the 0.3 target. The other half needs three
    // seconds more, so the next run of four goes on past the end of the fade.
    EXPECT_NEAR(music->volume(), 0.15f, 0.01f) << "0.05 a second";
    Run(4);
    EXPECT_GE(music->volume(), 0.3f);
    EXPECT_LE(music->volume(), 0.3f + 0.05f / 60 + 1e-6f) << "at most one frame's step over";
    audio->StopBackground();
    Run(0.3f);
    // From 0.3 the fall is 0.3 s x 0.5 = 0.15, which leaves 0.15.
    EXPECT_NEAR(music->volume(), 0.15f, 0.01f) << "0.5 a second down";
    Run(1);
    EXPECT_EQ(music->volume(), 0);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(MenuAudioTest, TheBankFindsSoundsByExactNameAndByIndex) {
    zr_AudioController* audio = zr_AudioController::Instance();
    ASSERT_NE(audio->GetAudioInfo("Click"), nullptr);
    EXPECT_EQ(audio->GetAudioInfo("Click")->Clip->name(), "UI_Click");
    EXPECT_EQ(audio->GetAudioInfo("click"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(audio->GetAudioInfo(0), audio->GetAudioInfo("Click"));
    EXPECT_EQ(audio->GetAudioInfo(99), nullptr);
    // Dropping the bank comes last because the look-ups above need it; without one a look-up gives
    // null.
    audio->AudioBank.reset();
    EXPECT_EQ(audio->GetAudioInfo("Click"), nullptr);
}

TEST_F(MenuAudioTest, OneControllerServesTheWholeProcessAcrossScenes) {
    zr_AudioController* first = zr_AudioController::Instance();
    engine->scenes().LoadScene("Nowhere");
    Tick();
    EXPECT_EQ(zr_AudioController::Instance(), first);
    first->Play2DClick();
    EXPECT_TRUE(first->uiSource->isPlaying());
}

TEST_F(MenuAudioTest, AFaderWaitsItsDelayThenRisesAlongItsCurveToTheTarget) {
    // The batch holds back the waking of the object until the clip, delay and target are set.
    engine->BeginBatch();
    GameObject* object = GameObject::Create("Ambience");
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("Wind", 8));
    source->SetPlayOnAwake(false);
    auto* fader = object->AddComponent<zr_AudioFader>();
    fader->TargetVolume = 0.8f;
    fader->Delay = 0.5f;
    fader->FadeDutation = 2;
    engine->EndBatch();
    Run(0.4f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0);
    // 1.5 s have now passed: 0.5 s of delay and 1 s of the 2 s fade, so half of 0.8 is due.
    Run(1.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->volume(), 0.4f, 0.03f) << "half way after a second";
    Run(1.5f);
    EXPECT_NEAR(source->volume(), 0.8f, 1e-5f);
}

}  // namespace
}  // namespace zr
