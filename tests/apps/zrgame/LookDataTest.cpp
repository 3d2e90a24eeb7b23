// The generators' look data as the client reads it: meshes (vertices, bones, the far mesh) and
// body clips (keys sampled, held at the end or wrapped, laid on a pose), and broken files
// refused with a reason instead of drawn wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "apps/zrgame/anim/PoseClips.h"
#include "apps/zrgame/render/MeshLibrary.h"

namespace zr {
namespace {

// Feeds small JSON texts to the mesh reader and the clip reader and checks the data they produce.
// The mesh tests cover the flat number lists split into vertices, the bones and the far mesh, and
// the reason given for each kind of broken text. The clip tests sample rotations at chosen times,
// blend them into a pose by weight and add one clip onto another. All data is written out here, so
// no asset files are needed.
constexpr const char* kTriangle =
    R"({"bones": [{"name": "Hips", "at": [0, 1, 0]}, {"name": "Head", "at": [0, 1.6, 0]}],
  "positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "colors": [1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0.5],
  "bone": [0, 1, 1], "indices": [0, 1, 2], "lod": {"mesh": "Meshes/Far", "distance": 20}})";

TEST(LookData, AMeshKeepsItsVerticesBonesAndFarMesh) {
    MeshData data;
    LoadedMesh info;
    std::string error;
    ASSERT_TRUE(ParseMesh(kTriangle, data, info, error)) << error;
    ASSERT_EQ(data.vertices.size(), 3u);
    EXPECT_EQ(data.indices.size(), 3u);
    // Positions are a flat list, three numbers a vertex, so vertex 1 takes the fourth to sixth.
    // Colours take four numbers each.
    EXPECT_EQ(data.vertices[1].position, glm::vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(data.vertices[2].colour.a, 0.5f) << "the tint weight";
    EXPECT_FLOAT_EQ(data.vertices[2].bone, 1.0f);
    ASSERT_EQ(info.boneNames.size(), 2u);
    EXPECT_EQ(info.boneNames[1], "Head");
    EXPECT_EQ(info.bindPositions[1], glm::vec3(0, 1.6f, 0));
    EXPECT_FALSE(info.baked) << "no light in its vertices: the scene lights it";
    EXPECT_EQ(info.lodMesh, "Meshes/Far");
    EXPECT_FLOAT_EQ(info.lodDistance, 20.0f);
}

TEST(LookData, BrokenMeshesAreRefusedWithTheReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"not json", "not a mesh"},
        {R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 3]})", "points past"},
        {R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1]})", "whole triangles"},
        {R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "uvs": [0, 0], "indices": [0, 1, 2]})",
         "\"uvs\" holds 2"},
        {R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "bones": [{"name": "Hips"}], "bone": [0, 0, 1],
             "indices": [0, 1, 2]})",
         "bone 1"},
    };
    // Each row after the first breaks one rule: index 3 with vertices 0 to 2, two indices where a
    // triangle needs three, two texture numbers for three vertices, and bone 1 where only bone 0
    // exists.
    for (const auto& c : cases) {
        MeshData data;
        LoadedMesh info;
        std::string error;
        EXPECT_FALSE(ParseMesh(c.text, data, info, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

constexpr const char* kClips = R"({"clips": {
  "Swing": {"length": 1, "loop": true, "bones": {"Spine": [[0, 0, 0, 0], [0.5, 90, 0, 0], [1, 0, 0, 0]]}},
  "Fall": {"length": 1, "loop": false, "drop": 0.8, "bones": {"Hips": [[0, 0, 0, 0], [1, -90, 0, 0]]}}}})";

// A turn by an angle about X has x = sin(angle / 2) and w = cos(angle / 2), so the arc tangent
// gives half the angle. At 90 degrees both are about 0.707, giving 45, doubled to 90. It holds
// only for turns purely about X.
float AngleAboutX(const glm::quat& q) {
    return glm::degrees(2 * std::atan2(q.x, q.w));
}

TEST(LookData, ClipsAreSampledBetweenKeysWrappedOrHeldAndLaidOnAPose) {
    PoseClips clips;
    std::string error;
    ASSERT_TRUE(clips.Parse(kClips, error)) << error;
    const PoseClip* swing = clips.Find("Swing");
    const PoseClip* fall = clips.Find("Fall");
    ASSERT_TRUE(swing && fall);
    EXPECT_EQ(clips.Find("Dance"), nullptr);
    const auto spine = static_cast<std::size_t>(PoseBone::Spine),
               hips = static_cast<std::size_t>(PoseBone::Hips);
    // 0.25 s lies halfway between the keys at 0 s and 0.5 s, hence 45 degrees. 1.5 s wraps round
    // the one-second loop to 0.5 s, hence 90.
    for (const auto& [time, degrees] : {std::pair{0.25f, 45.0f}, {0.5f, 90.0f}, {1.5f, 90.0f}}) {
        BodyPose pose;
        swing->BlendInto(pose, time, 1);
        EXPECT_NEAR(AngleAboutX(pose.rotation[spine]), degrees, 0.5f) << "at " << time << " s (a loop wraps)";
    }
    BodyPose half;
    swing->BlendInto(half, 0.5f, 0.5f);
    EXPECT_NEAR(AngleAboutX(half.rotation[spine]), 45.0f, 0.5f) << "half the weight, half the turn";
    BodyPose fallen;
    // Three seconds is past the one-second clip, which does not loop, so its last key counts: -90
    // degrees and the full drop.
    fall->BlendInto(fallen, 3.0f, 1);
    EXPECT_NEAR(AngleAboutX(fallen.rotation[hips]), -90.0f, 0.5f) << "held at its end";
    EXPECT_NEAR(fallen.drop, 0.8f, 1e-4f);
    // Swing has keys for the spine alone, so the hips must keep the turn that Fall gave them.
    swing->AddOnto(fallen, 0.5f);
    EXPECT_NEAR(AngleAboutX(fallen.rotation[spine]), 90.0f, 0.5f) << "laid on top, the other bones kept";
    EXPECT_NEAR(AngleAboutX(fallen.rotation[hips]), -90.0f, 0.5f);
    PoseClips broken;
    // The key has two numbers, where the good clips above have four: a time and three angles.
    EXPECT_FALSE(broken.Parse(R"({"clips": {"Bad": {"bones": {"Head": [[0, 1]]}}}})", error));
    EXPECT_NE(error.find("Bad"), std::string::npos) << error;
}

}  // namespace
}  // namespace zr
