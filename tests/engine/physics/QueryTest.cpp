/*
 * Checks what rays, line casts, sphere casts and sphere overlaps report, in small scenes whose
 * distances can be worked out by hand. RayTest sets two boxes on the z axis and its HitName turns
 * a cast into the name of the object hit; the tests on plain PhysicsTest build their own objects.
 * The usual path is to change a collider, layer, transform or parent and then query at once,
 * without a tick, so these tests hold queries to seeing the scene as it stands now. Later tests
 * cover ties, moving colliders, triangle meshes and rejected meshes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/LogCapture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace zr {
namespace {

using test::PhysicsTest;

// One millimetre, as distances are in metres. Casts against curved shapes and the sphere cast use
// wider limits of their own.
constexpr float kEps = 1e-3f;
const glm::vec3 kForward{0, 0, 1};

// Two boxes straight ahead of the origin: the near face of "Near" is 4.5 m away, of "Far" 9.5 m.
class RayTest : public PhysicsTest {
protected:
    void SetUp() override {
        // The fixture is set up first, so both boxes are made in the world it has prepared.
        PhysicsTest::SetUp();
        nearBox = Box("Near", {0, 0, 5});
        farBox = Box("Far", {0, 0, 10});
    }
    // The ray is 100 m long and starts at the origin, so both boxes are within reach and only the
    // mask, the trigger setting and the state of the colliders decide the answer. UseGlobal leaves
    // triggers to Physics::SetQueriesHitTriggers.
    std::string HitName(int mask = Physics::DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
        RaycastHit hit;
        if (!Physics::Raycast({0, 0, 0}, kForward, hit, 100.0f, mask, triggers)) return "none";
        return hit.gameObject->name();
    }
    // Plain pointers that SetUp fills before each test; nothing here deletes them directly. Once a
    // test has destroyed the box's object, its pointer must not be used again.
    BoxCollider* nearBox = nullptr;
    BoxCollider* farBox = nullptr;
};

TEST_F(RayTest, ReportsTheNearestHitWithItsPointNormalAndDistance) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 3}, hit));  // direction need not be unit length
    EXPECT_EQ(hit.collider.Get(), nearBox);
    EXPECT_EQ(hit.gameObject.Get(), &nearBox->gameObject());
    // Box adds a collider without a Rigidbody, so there is no body to report.
    EXPECT_EQ(hit.rigidbody.Get(), nullptr);
    // Distance is in metres, not in multiples of the direction vector: with {0, 0, 3} those would
    // give 1.5.
    EXPECT_NEAR(hit.distance, 4.5f, kEps);
    EXPECT_NEAR(hit.point.z, 4.5f, kEps);
    EXPECT_NEAR(hit.normal.z, -1.0f, kEps);
    EXPECT_NEAR(glm::length(hit.normal), 1.0f, kEps);
}

TEST_F(RayTest, StopsAtMaxDistanceAndAtTheEndOfALine) {
    // The limits of 4.4 and 4.6 lie on either side of the face at 4.5.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kForward, 4.4f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, kForward, 4.6f));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4.4f}));
    RaycastHit hit;
    // The line runs backwards, so Far is met first, at its rear face: 20 - 10.5 = 9.5. The normal
    // along +z shows that it is this face and not the front one.
    ASSERT_TRUE(Physics::Linecast({0, 0, 20}, {0, 0, 0}, hit));
    EXPECT_EQ(hit.collider.Get(), farBox);
    EXPECT_NEAR(hit.distance, 9.5f, kEps);
    EXPECT_NEAR(hit.normal.z, 1.0f, kEps);
}

TEST_F(RayTest, HonoursTheLayerMask) {
    // Near and Far are now on different layers, so each mask below can pick out one of them.
    nearBox->gameObject().SetLayer(Layers::Player);  // a layer change counts at once
    EXPECT_EQ(HitName(), "Near");
    EXPECT_EQ(HitName(LayerMask::GetMask({"Default"})), "Far");
    EXPECT_EQ(HitName(LayerMask::GetMask({"Player"})), "Near");
    // Neither box is on these layers, so the ray passes through both.
    EXPECT_EQ(HitName(LayerMask::GetMask({"Bot", "HitBox"})), "none");
    nearBox->gameObject().SetLayer(Layers::IgnoreRaycast);
    EXPECT_EQ(HitName(), "Far") << "the default mask leaves Ignore Raycast out";
    EXPECT_EQ(HitName(Physics::AllLayers), "Near");
}

TEST_F(RayTest, SeesTriggersOnlyWhenAsked) {
    // A trigger that is left out does not block the ray either, which is why Far answers in its
    // place.
    nearBox->SetIsTrigger(true);
    EXPECT_EQ(HitName(Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore), "Far");
    EXPECT_EQ(HitName(Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide), "Near");
    EXPECT_EQ(HitName(), "Near");
    // This changes only what UseGlobal means; the explicit Collide two lines down still finds the
    // trigger.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(HitName(), "Far");
    EXPECT_EQ(HitName(Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide), "Near");
}

TEST_F(RayTest, MissesDisabledCollidersAndInactiveObjects) {
    nearBox->SetEnabled(false);
    EXPECT_EQ(HitName(), "Far");
    // Switches off the whole object, where the line for Near switched off just the collider.
    // Either one takes the shape out of queries.
    farBox->gameObject().SetActive(false);
    EXPECT_EQ(HitName(), "none");
    nearBox->SetEnabled(true);
    EXPECT_EQ(HitName(), "Near");
    Object::Destroy(&nearBox->gameObject());
    // The test looks only after a tick, so it makes no claim about when within the frame the
    // destroyed box goes.
    Tick();
    EXPECT_EQ(HitName(), "none");
}

TEST_F(RayTest, RaycastAllListsEachColliderOnceNearestFirst) {
    // Lies on the same line but behind the start, so it must not be in the list.
    Box("Behind", {0, 0, -5});
    auto hits = Physics::RaycastAll({0, 0, 0}, kForward, 100.0f);
    // The ray enters and leaves each box, yet each collider counts once.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider.Get(), nearBox);
    EXPECT_EQ(hits[1].collider.Get(), farBox);
    EXPECT_NEAR(hits[1].distance, 9.5f, kEps);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, kForward, 100.0f, LayerMask::GetMask({"Water"})).size(), 0u);
}

TEST_F(RayTest, SphereCastReportsHowFarTheSphereTravelled) {
    RaycastHit hit;
    // The centre passes 0.3 m beside the box edge at x = 0.5. A sphere of radius 0.5 touches that
    // edge when its centre is sqrt(0.25 - 0.09) = 0.4 m short of it, so it travels 4.5 - 0.4 = 4.1
    // m.
    ASSERT_TRUE(Physics::SphereCast({0.8f, 0, 0}, 0.5f, kForward, hit, 100.0f));
    EXPECT_EQ(hit.collider.Get(), nearBox) << "a ray from x = 0.8 would miss; the sphere grazes the box";
    // The point is where the surfaces touch, on the box edge, and not where the sphere's centre
    // has got to.
    EXPECT_NEAR(hit.point.z, 4.5f, 0.05f);
    EXPECT_GT(hit.distance, 4.0f - 0.05f);
    EXPECT_LT(hit.distance, 4.5f);
    EXPECT_FALSE(Physics::Raycast({0.8f, 0, 0}, kForward, 100.0f));
}

TEST_F(RayTest, ScaledAndRotatedCollidersUseTheirWorldShape) {
    nearBox->transform().SetLocalScale({1, 1, 4});  // now 4 m deep: front face at z = 3
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    EXPECT_NEAR(hit.distance, 3.0f, kEps);
    glm::vec3 min, max;
    // The bounds follow the scale as the ray does: 5 - 2 = 3 and 5 + 2 = 7.
    ASSERT_TRUE(nearBox->TryGetWorldBounds(min, max));
    EXPECT_NEAR(min.z, 3.0f, kEps);
    EXPECT_NEAR(max.z, 7.0f, kEps);
    // Back to a cube first, or the half diagonal used below would not fit.
    nearBox->transform().SetLocalScale({1, 1, 1});
    nearBox->transform().SetEulerAngles({0, 45, 0});  // an edge now points at the origin
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, kForward, hit));
    // Turned by 45°, the 1 m square reaches half its diagonal towards the origin: sqrt(0.5) =
    // 0.707, so the hit is at 4.293.
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(0.5f), kEps);
}

// Moves and scale changes take turns here, so a collider that looked only at its own scale, or
// missed a scale change after a plain move, would give a wrong distance.
TEST_F(PhysicsTest, AColliderTakesAParentsNewScaleAfterMovesThatLeftItsScaleAlone) {
    GameObject* root = GameObject::Create("Crate");
    GameObject* box = GameObject::Create("Box", &root->transform());
    box->AddComponent<BoxCollider>();  // 1 m: the near face 4.5 m from x = -5
    // A miss gives -1, which no expected distance comes near, so it fails the check instead of
    // passing on an old value.
    const auto distance = [] {
        RaycastHit hit;
        return Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, 20.0f) ? hit.distance : -1.0f;
    };
    EXPECT_NEAR(distance(), 4.5f, kEps);
    root->transform().SetPosition({1, 0, 0});  // moves without a scale change
    // The centre is at x = 1 and the near face at 0.5, 5.5 m from the start.
    EXPECT_NEAR(distance(), 5.5f, kEps);
    root->transform().SetLocalScale({3, 1, 1});  // the parent grows: the box is 3 m long
    // The parent stays at x = 1 and the box now reaches 1.5 m to each side, so the near face is at
    // -0.5.
    EXPECT_NEAR(distance(), 4.5f, kEps);
    // 0.2 m along z leaves the ray inside the box's half depth of 0.5, so only a lost scale could
    // change the distance.
    box->transform().SetLocalPosition({0, 0, 0.2f});  // a move alone keeps the grown shape
    EXPECT_NEAR(distance(), 4.5f, kEps);

    GameObject* small = GameObject::Create("Small");
    small->transform().SetLocalScale({0.5f, 1, 1});
    // With false the box keeps its local position and scale and takes the rest from the new
    // parent: centre at x = 0, near face at -0.25, hence 4.75.
    box->transform().SetParent(&small->transform(), false);  // a new parent shrinks it to 0.5 m
    EXPECT_NEAR(distance(), 4.75f, kEps);
}

TEST_F(PhysicsTest, AColliderOnAMovedChildFollowsItsTransform) {
    GameObject* root = GameObject::Create("Bot");
    GameObject* bone = GameObject::Create("Head", &root->transform());
    bone->transform().SetLocalPosition({0, 1.7f, 0});
    bone->AddComponent<SphereCollider>()->SetRadius(0.2f);
    EXPECT_TRUE(Physics::Raycast({-5, 1.7f, 0}, {1, 0, 0}, 10.0f));

    // Only the root is touched; the collider two levels down has to follow before the next query.
    root->transform().SetPosition({0, 0, 3});  // the parent moves: no tick in between
    EXPECT_FALSE(Physics::Raycast({-5, 1.7f, 0}, {1, 0, 0}, 10.0f));
    EXPECT_TRUE(Physics::Raycast({-5, 1.7f, 3}, {1, 0, 0}, 10.0f));

    bone->transform().SetLocalPosition({0, 1.2f, 0});  // the bone itself moves (an animation pose)
    // The sphere now spans 1.0 to 1.4 in height, so the old ray at 1.7 passes above it.
    EXPECT_FALSE(Physics::Raycast({-5, 1.7f, 3}, {1, 0, 0}, 10.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 1.2f, 3}, {1, 0, 0}, hit, 10.0f));
    // The surface is one radius before the centre: 5 - 0.2 = 4.8.
    EXPECT_NEAR(hit.distance, 4.8f, kEps);
}

TEST_F(PhysicsTest, QueriesCatchUpWithCollidersThatMovedWithTheirParentsOrWereHandedToAnother) {
    GameObject* bullet = GameObject::Create("Bullet");  // moves between the queries, carries no collider
    GameObject* root = GameObject::Create("Crate");
    GameObject* box = GameObject::Create("Box", &root->transform());
    box->AddComponent<BoxCollider>();
    EXPECT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 10.0f));
    // A moved object without a collider must not disturb what queries know of the box.
    bullet->transform().SetPosition({1, 2, 3});
    EXPECT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 10.0f));

    GameObject* cart = GameObject::Create("Cart");
    cart->transform().SetPosition({0, 0, 4});
    box->transform().SetParent(&cart->transform(), false);  // now at the cart, 4 m along z
    // Another unrelated move, between the change of parent and the query, which must not hide that
    // the box has gone elsewhere.
    bullet->transform().SetPosition({3, 2, 1});
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 10.0f));
    EXPECT_TRUE(Physics::Raycast({-5, 0, 4}, {1, 0, 0}, 10.0f));
    cart->transform().SetPosition({0, 0, -4});  // the new parent carries it along
    root->transform().SetPosition({0, 0, 9});   // the old one no longer does
    EXPECT_TRUE(Physics::Raycast({-5, 0, -4}, {1, 0, 0}, 10.0f));
    // The box would be here if it still followed its old parent.
    EXPECT_FALSE(Physics::Raycast({-5, 0, 9}, {1, 0, 0}, 10.0f));
}

// A bot: a kinematic body with a movement capsule on layer Bot, and a head hit box on a bone.
TEST_F(PhysicsTest, HitBoxesOfABodyAreHitOneByOneByTheirOwnLayers) {
    GameObject* root = GameObject::Create("Bot");
    root->SetLayer(Layers::Bot);
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.4f);
    // Centred at half its height, so the bot's origin is at its feet.
    capsule->SetCenter({0, 0.9f, 0});
    auto* body = root->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    GameObject* head = GameObject::Create("Head", &root->transform());
    head->SetLayer(Layers::HitBox);
    head->transform().SetLocalPosition({0, 1.6f, 0.5f});  // leaning forwards, out of the capsule
    auto* headBox = head->AddComponent<SphereCollider>();
    headBox->SetRadius(0.15f);

    RaycastHit hit;
    // The capsule stands between the start at z = -5 and the head at z = 0.5. The mask alone lets
    // the ray reach the hit box.
    ASSERT_TRUE(Physics::Raycast({0, 1.6f, -5}, kForward, hit, 20.0f, LayerMask::GetMask({"HitBox"})));
    EXPECT_EQ(hit.collider.Get(), headBox);
    // The collider sits on the child, yet the hit names the body on the root above it.
    EXPECT_EQ(hit.rigidbody.Get(), body);
    EXPECT_EQ(headBox->attachedRigidbody(), body);
    // The capsule's side is one radius before its axis: 5 - 0.4 = 4.6.
    ASSERT_TRUE(Physics::Raycast({0, 1.0f, -5}, kForward, hit, 20.0f, LayerMask::GetMask({"Bot"})));
    EXPECT_EQ(hit.collider.Get(), capsule);
    EXPECT_NEAR(hit.distance, 4.6f, 0.005f) << "curved shapes are hit to within a few millimetres";
    // Even with all layers the head is not in the way: it reaches down to 1.45 and this ray runs
    // at 1.0.
    ASSERT_TRUE(Physics::Raycast({0, 1.0f, -5}, kForward, hit, 20.0f, Physics::AllLayers));
    EXPECT_EQ(hit.collider.Get(), capsule);

    head->transform().SetLocalPosition({0, 1.6f, -0.8f});  // the head bone swings behind the capsule
    ASSERT_TRUE(Physics::Raycast({0, 1.6f, -5}, kForward, hit, 20.0f, LayerMask::GetMask({"HitBox"})));
    EXPECT_NEAR(hit.distance, 5.0f - 0.8f - 0.15f, kEps);
    headBox->SetEnabled(false);
    // The capsule is still there, but it is on layer Bot, so with the hit box disabled this mask
    // finds nothing.
    EXPECT_FALSE(Physics::Raycast({0, 1.6f, -5}, kForward, 20.0f, LayerMask::GetMask({"HitBox"})));
}

// Two bots on one spawn point: hit boxes in one place, so every query finds them at the same
// distance. The first to join the world wins, whatever shape Bullet's tree has taken.
TEST_F(PhysicsTest, HitsAtTheSameDistanceGoToTheColliderThatJoinedTheWorldFirst) {
    std::vector<Collider*> boxes, spheres;
    // Boxes start at x = 0, 2, 4, 1, 3, 0 and balls at x = 0, 3, 1, 4, 2, 0. The boxes are at
    // height 3 and the balls at height 0, so a ray along one row never meets the other.
    for (int i = 0; i < 6; ++i) {
        // Moved about first, so the tree is not simply in creation order.
        BoxCollider* box = Box("Box" + std::to_string(i), {float(i * 7 % 5), 3, 0});
        GameObject* ball = GameObject::Create("Ball" + std::to_string(i));
        ball->transform().SetPosition({float(i * 3 % 5), 0, 0});
        auto* sphere = ball->AddComponent<SphereCollider>();
        // A query after each pair makes the world take in these colliders before the next ones are
        // made.
        EXPECT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, 20.0f));
        boxes.push_back(box);
        spheres.push_back(sphere);
    }
    // All are gathered in one place, the last made moving first. An order taken from the moves
    // would put number 5 in front, while the checks below expect number 0.
    for (int i = 5; i >= 0; --i) {
        boxes[i]->transform().SetPosition({0, 3, 10});
        spheres[i]->transform().SetPosition({0, 0, 10});
        EXPECT_TRUE(Physics::Raycast({-5, 0, 10}, {1, 0, 0}, 20.0f));
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({-5, 3, 10}, {1, 0, 0}, hit, 20.0f));
    EXPECT_EQ(hit.collider.Get(), boxes[0]);
    ASSERT_TRUE(Physics::Raycast({-5, 0, 10}, {1, 0, 0}, hit, 20.0f));
    EXPECT_EQ(hit.collider.Get(), spheres[0]);
    ASSERT_TRUE(Physics::SphereCast({-5, 3, 10}, 0.2f, {1, 0, 0}, hit, 20.0f));
    EXPECT_EQ(hit.collider.Get(), boxes[0]);
    // All six distances are equal, so the list can only follow the order of joining. The overlap
    // below, which has no distances at all, must give the same order.
    auto all = Physics::RaycastAll({-5, 3, 10}, {1, 0, 0}, 20.0f);
    ASSERT_EQ(all.size(), 6u);
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].collider.Get(), boxes[i]);
    auto inside = Physics::OverlapSphere({0, 3, 10}, 0.3f);
    ASSERT_EQ(inside.size(), 6u);
    for (std::size_t i = 0; i < inside.size(); ++i) EXPECT_EQ(inside[i].Get(), boxes[i]);

    boxes[0]->SetEnabled(false);  // back in the world, now the latest to join
    boxes[0]->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast({-5, 3, 10}, {1, 0, 0}, hit, 20.0f));
    // Number 0 went to the end of the line by leaving and coming back, so number 1 is now the
    // earliest.
    EXPECT_EQ(hit.collider.Get(), boxes[1]);
}

// Moving colliders keep a roomy box in Bullet's broadphase; rays still meet the shape where it
// is, whether it moved a little (inside that box) or a lot.
TEST_F(PhysicsTest, AColliderMovedInSmallStepsIsHitExactlyWhereItIsAtEachStep) {
    // 0.1 m wide, so its sides are 0.05 m from the centre.
    BoxCollider* box = Box("Box", {0, 0, 0}, glm::vec3(0.1f));
    RaycastHit hit;
    // 61 positions, 4 cm apart, from x = 0 to x = 2.4.
    for (int step = 0; step <= 60; ++step) {
        const float x = step * 0.04f;
        box->transform().SetPosition({x, 0, 0});
        ASSERT_TRUE(Physics::Raycast({x, 0, -5}, kForward, hit, 10.0f)) << "step " << step;
        EXPECT_NEAR(hit.distance, 4.95f, kEps);
        // 0.06 m off centre is 1 cm past the side. A hit here would mean the ray was tested
        // against the larger broadphase box and not the shape.
        EXPECT_FALSE(Physics::Raycast({x - 0.06f, 0, -5}, kForward, 10.0f)) << "step " << step;
        EXPECT_FALSE(Physics::Raycast({x + 0.06f, 0, -5}, kForward, 10.0f)) << "step " << step;
    }
    box->transform().SetPosition({0, 0, 0});  // and straight back
    EXPECT_TRUE(Physics::Raycast({0, 0, -5}, kForward, 10.0f));
    // Nothing may be left behind at the last position, x = 60 * 0.04 = 2.4.
    EXPECT_FALSE(Physics::Raycast({2.4f, 0, -5}, kForward, 10.0f));
}

TEST_F(PhysicsTest, RaysHitATriangleMeshFromEitherSide) {
    auto mesh = std::make_shared<TriangleMesh>();
    // The two triangles form a 20 m square floor at y = 0, and the box added after them stands on
    // it with its top at y = 2.
    mesh->AddTriangle({-10, 0, -10}, {-10, 0, 10}, {10, 0, 10});
    mesh->AddTriangle({-10, 0, -10}, {10, 0, 10}, {10, 0, -10});
    mesh->AddBox({3, 1, 3}, {2, 2, 2});
    GameObject* map = GameObject::Create("Map");
    auto* collider = map->AddComponent<MeshCollider>();
    collider->SetMesh(mesh);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider.Get(), collider);
    EXPECT_NEAR(hit.distance, 5.0f, kEps);
    EXPECT_NEAR(hit.normal.y, 1.0f, kEps);
    // The ray comes down on the diagonal that both floor triangles share, so either index is right
    // and only its presence is checked.
    EXPECT_GE(hit.triangleIndex, 0);
    ASSERT_TRUE(Physics::Raycast({0, -5, 0}, {0, 1, 0}, hit));
    EXPECT_NEAR(hit.normal.y, -1.0f, kEps) << "the normal faces the ray";
    ASSERT_TRUE(Physics::Raycast({3, 5, 3}, {0, -1, 0}, hit));
    // 5 - 2 = 3; the floor alone would give 5.
    EXPECT_NEAR(hit.distance, 3.0f, kEps) << "top of the merged box";
}

TEST_F(PhysicsTest, ABadMeshIsLoggedAndLeftEmpty) {
    LogCapture log;
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
    // There are two vertices, so index 2 points past the end and the mesh must be refused.
    mesh->indices = {0, 1, 2};
    auto* collider = GameObject::Create("Broken")->AddComponent<MeshCollider>();
    collider->SetMesh(mesh);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[MeshCollider::SetMesh] Bad mesh on Broken"));
    // The refused mesh is not kept, so the collider has no shape for the ray below to hit.
    EXPECT_EQ(collider->mesh(), nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
}

TEST_F(PhysicsTest, OverlapSphereFindsWhatIsInside) {
    auto* touching = Box("Touching", {2.9f, 0, 0});  // near face at x = 2.4
    // Its faces are 5 m from the centre, beyond the sphere's 2.5 m, so it is found by containing
    // the sphere and not by a face touching it.
    auto* inside = Box("Inside", {0, 0, 0}, {10, 10, 10});
    auto* player = Box("Player", {0, 0, 1}, glm::vec3(0.5f), Layers::Player);
    Box("Outside", {6, 0, 0});
    // Its faces start at 2.0 on x and y, so its bounds overlap the sphere's. Only a test against
    // the real shape leaves it out.
    Box("Diagonal", {2.5f, 2.5f, 0});  // its corner is 2.83 m away

    // Sorted, so the checks do not depend on the order of the results; a collider listed twice
    // would still fail them.
    auto names = [](const std::vector<Handle<Collider>>& found) {
        std::vector<std::string> out;
        for (auto& c : found) out.push_back(c->gameObject().name());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 2.5f)),
              (std::vector<std::string>{"Inside", "Player", "Touching"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 2.5f, LayerMask::GetMask({"Player"}))),
              (std::vector<std::string>{"Player"}));
    // The player is still inside the sphere, so only the Ignore setting can drop it from the
    // result.
    player->SetIsTrigger(true);
    EXPECT_EQ(
        names(Physics::OverlapSphere({0, 0, 0}, 2.5f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
        (std::vector<std::string>{"Inside", "Touching"}));
    (void)touching;
    (void)inside;
}

}  // namespace
}  // namespace zr
