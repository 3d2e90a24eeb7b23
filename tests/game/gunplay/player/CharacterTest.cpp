// The player's character when it enters a match: the arms or the body from the pool, loaders
// one after another, the weapon switch of phones, and the hands on the weapon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Image.h"
#include "game/GameTypes.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/gunplay/player/CharacterLoader.h"
#include "game/gunplay/player/IKController.h"
#include "game/gunplay/player/MenuIKController.h"
#include "game/gunplay/player/PlayerLoader.h"
#include "game/gunplay/player/zr_WeaponMobileSwitcher.h"
#include "game/match/zr_EventHandler.h"
#include "game/weapons/SceneObjectPool.h"
#include "game/weapons/WeaponData.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Builds a player's character piece by piece and checks each stage by the objects it leaves in the
// scene. Every test starts from the registered game types and one pool that holds a template of
// the arms and one of the body. The tests then load those models, queue loaders behind each other,
// pin hands to a weapon point and switch guns. Where a component works over time, the test steps
// frames with Tick before it reads the result.
class CharacterTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        // The two templates are added between BeginBatch and EndBatch, so the pool's list is
        // already full when the batch closes.
        engine->BeginBatch();
        auto* pool = GameObject::Create("SceneObjectPool")->AddComponent<SceneObjectPool>();
        pool->PoolableTemplates.push_back({"Characters/Character_1/Arms/Character_1_Arms", 0, 1, {}, {}, {}});
        pool->PoolableTemplates.push_back({"Characters/Character_1/Body/Character_1_Body", 0, 1, {}, {}, {}});
        engine->EndBatch();
    }
};

TEST_F(CharacterTest, ThePlayersOwnCopyTakesTheArmsAndOthersTheBody) {
    GameObject* player = GameObject::Create("Player");
    GameObject* fp = GameObject::Create("FirstPerson", &player->transform());
    GameObject* tp = GameObject::Create("ThirdPerson", &player->transform());
    // The root is raised so that the position check below means something: arms that kept their
    // world position when parented would read -1.6 in local y instead of 0.
    fp->transform().SetLocalPosition({0, 1.6f, 0});
    auto* loader = player->AddComponent<CharacterLoader>();
    loader->SetRoots(fp, tp);
    EXPECT_EQ(loader->ArmsPath(), "Characters/Character_1/Arms/Character_1_Arms");
    EXPECT_EQ(loader->BodyPath(), "Characters/Character_1/Body/Character_1_Body");
    LogCapture log;
    int calls = 0;
    // No frame is run after Load, so the callback must have come, exactly once, before Load
    // returned.
    loader->Load([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(loader->IsReady);
    ASSERT_EQ(fp->transform().childCount(), 1);
    Transform& arms = *fp->transform().GetChild(0);
    EXPECT_EQ(arms.gameObject().name(), loader->ArmsPath());
    EXPECT_EQ(arms.localPosition(), glm::vec3(0.0f));
    EXPECT_NE(loader->RightHand(), nullptr);
    // The body comes from its own call and hangs under the third-person root, while the arms stay
    // the single child of the first-person one.
    GameObject* body = loader->InstantiateBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->transform().parent(), &tp->transform());
    EXPECT_NE(loader->Pelvis(), nullptr);
    // The capture has been open since before Load, so a warning from either the arms or the body
    // fails here, with the log printed.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning) + log.CountLevel(LogLevel::Error), 0) << log.Dump();
}

// A loader that finishes when told to.
class SlowLoader : public PlayerLoaderComponent {
public:
    // Must be set before the first frame, because Load writes through it without a check.
    std::vector<std::string>* order = nullptr;
    std::function<void()> finish;
    void Load(std::function<void()> onEnd) override {
        order->push_back(name() + " starts");
        // The callback is copied into finish, so it outlives the call to Load. Until Load has run,
        // finish is empty and calling it would throw, which is why the test waits for the start of
        // a loader before it ends it.
        finish = [this, onEnd] {
            order->push_back(name() + " ends");
            onEnd();
        };
    }
};

TEST_F(CharacterTest, LoadersRunOneAfterAnother) {
    std::vector<std::string> order;
    GameObject* first = GameObject::Create("Arms");
    GameObject* second = GameObject::Create("Weapons");
    auto* a = first->AddComponent<SlowLoader>();
    auto* b = second->AddComponent<SlowLoader>();
    // Both loaders write to one list, so the order between them shows as well as the order within
    // each.
    a->order = b->order = &order;
    auto* loader = GameObject::Create("Player")->AddComponent<PlayerLoader>();
    loader->SetLoaders({a, b});
    // Several frames pass with the first loader still open; the second must not start however long
    // that takes.
    Tick(3);
    EXPECT_EQ(order, std::vector<std::string>{"Arms starts"});
    a->finish();
    Tick(2);
    EXPECT_EQ(order, (std::vector<std::string>{"Arms starts", "Arms ends", "Weapons starts"}));
    b->finish();
    Tick(2);
    EXPECT_TRUE(loader->isLoaded());
}

TEST_F(CharacterTest, TheLeftHandIsPinnedToTwoHandedWeaponsOnly) {
    GameObject* arms = Resources::Instantiate("Characters/Character_1/Arms/Character_1_Arms");
    auto* hands = arms->GetComponent<IKController>();
    ASSERT_NE(hands, nullptr);
    GameObject* point = GameObject::Create("LeftHandPoint");
    point->transform().SetPosition({-0.1f, -0.2f, 0.5f});
    auto* animator = arms->GetComponent<Animator>();
    hands->Init(point, true);
    Tick();
    EXPECT_FLOAT_EQ(animator->GetIKState(IKController::HandsLayer).goal(AvatarIKGoal::LeftHand).positionWeight, 1);
    EXPECT_EQ(animator->GetIKState(IKController::HandsLayer).goal(AvatarIKGoal::LeftHand).position,
              point->transform().position());
    // The same point is passed again with only the flag changed, so the weight of 0 comes from the
    // one-handed weapon and not from a missing point.
    hands->Init(point, false);
    Tick();
    EXPECT_FLOAT_EQ(animator->GetIKState(IKController::HandsLayer).goal(AvatarIKGoal::LeftHand).positionWeight, 0);
}

TEST_F(CharacterTest, TheMenusCharacterHoldsAPistolWithOneHand) {
    GameObject* character = Resources::Instantiate("Characters/Character_1/Body/Character_1_Body");
    auto* hands = character->AddComponent<MenuIKController>();
    struct Case {
        int weapon;
        bool twoHanded;
    };
    // One controller is given both weapons in turn, so the second Init must replace all that the
    // first one set: the flag, the animator's Primary and the hand point.
    for (const Case& c : {Case{0, false}, Case{8, true}}) {
        GameObject* model = Resources::Instantiate(WeaponData::GetGunPath(c.weapon));
        auto* gun = model->GetComponent<zr_Gun>();
        hands->Init(*gun);
        EXPECT_EQ(hands->twoHandedWeapon(), c.twoHanded) << c.weapon;
        EXPECT_EQ(character->GetComponent<Animator>()->GetBool("Primary"), c.twoHanded);
        EXPECT_EQ(hands->leftHandPoint(), gun->leftHandPoint.Get());
    }
}

TEST_F(CharacterTest, TheWeaponSwitchDoesNothingUntilTheGunsAreReady) {
    auto* switcher = GameObject::Create("WeaponSwitcher")->AddComponent<zr_WeaponMobileSwitcher>();
    auto* preview = GameObject::Create("Preview")->AddComponent<Image>();
    switcher->PreviewImage = preview;
    switcher->ChangeWeapon(true);  // no gun manager at all
    GameObject* player = GameObject::Create("Player");
    auto* guns = player->AddComponent<zr_GunManager>();
    // Set before the first frame, since the guns are made from this loadout only once frames run.
    zr_GunManager::SetNextLoadout({0, 8});
    switcher->GunManager = guns;
    switcher->ChangeWeapon(true);
    // The manager exists here but has not had a frame, so no gun is selected and the index is
    // still -1.
    EXPECT_EQ(guns->CurrentIndex(), -1) << "before the guns are made nothing happens";
    Tick(2);
    ASSERT_TRUE(guns->isReady());
    switcher->ChangeWeapon(true);
    // The index is a place in the loadout {0, 8}, not a weapon number: index 1 is weapon 8, whose
    // icon the preview must show.
    EXPECT_EQ(guns->CurrentIndex(), 1);
    EXPECT_EQ(preview->sprite(), WeaponData::Instance().GetWeapon(8).GunIcon);
}

}  // namespace
}  // namespace zr
