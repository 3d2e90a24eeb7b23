/*
 * Loads a map scene chosen by name or index and, when it has neither a main camera nor a
 * zr_GameManager, builds a camera that is flown by hand. Open loads the scene first, because the
 * search for spawn points runs over the loaded objects and casts a ray from each to measure its
 * view. FreeCamera takes its starting angles from the transform on its first Update; after that
 * its own yaw and pitch decide the rotation.
 */
#include "apps/zrgame/MapView.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include <glm/common.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/match/SpawnPoint.h"
#include "game/match/SpawnPointsManager.h"
#include "game/match/zr_GameManager.h"
#include "game/match/zr_GameData.h"

namespace zr {
namespace {

std::string SceneOf(const std::string& map) {
    int index = -1;
    auto r = std::from_chars(map.data(), map.data() + map.size(), index);
    // Only a string that is a number from end to end counts as an index: "3" picks the fourth map,
    // while "3rd" is passed on as a scene name. An index out of range gives an empty string, which
    // Open reports as no such map.
    if (r.ec != std::errc() || r.ptr != map.data() + map.size()) return map;
    const auto& maps = zr_GameData::Instance()->AllScenes;
    return index >= 0 && index < static_cast<int>(maps.size()) ? maps[static_cast<std::size_t>(index)].RealSceneName
                                                               : std::string();
}

// How far one sees from the eye at a spawn point before geometry is in the way.
float ClearView(const Transform& point) {
    constexpr float kFar = 200;
    RaycastHit hit;
    const glm::vec3 eye = point.position() + glm::vec3(0, FreeCamera::kEyeHeight, 0);
    return Physics::Raycast(eye, point.forward(), hit, kFar) ? hit.distance : kFar;
}

// The player spawn point that looks furthest into the map: the best first view of it.
Transform* BestSpawnPoint(const Engine& engine) {
    std::vector<SpawnPoint*> points;
    if (const auto* manager = engine.FindObjectOfType<SpawnPointsManager>())
        for (const auto* list : {&manager->teamOnePoints(), &manager->teamTwoPoints(), &manager->commonPoints()})
            points.insert(points.end(), list->begin(), list->end());
    // Loose spawn points are looked up only when there is no manager or its three lists are all
    // empty.
    if (points.empty()) points = engine.FindObjectsOfType<SpawnPoint>();
    Transform* best = nullptr;
    // Below any real distance, so the first point is taken even if its view is blocked at once; on
    // a tie the earlier point stays.
    float bestView = -1;
    for (SpawnPoint* point : points)
        if (const float view = ClearView(point->transform()); view > bestView) {
            best = &point->transform();
            bestView = view;
        }
    return best;
}

}  // namespace

void FreeCamera::Update() {
    Transform& t = transform();
    if (!_started) {
        const glm::vec3 e = t.eulerAngles();
        _yaw = e.y;
        // Brings the angle into a signed range for the clamp below: 350 becomes -10, where an
        // unconverted 350 would be clamped to 85 and throw the view to the other extreme.
        _pitch = e.x > 180 ? e.x - 360 : e.x;
        _started = true;
    }
    if (look) {
        _yaw += Input::GetAxis("Mouse X") * turn;
        _pitch = glm::clamp(_pitch - Input::GetAxis("Mouse Y") * turn, -85.0f, 85.0f);
    }
    t.SetEulerAngles({_pitch, _yaw, 0});
    glm::vec3 move{Input::GetAxisRaw("Horizontal"), 0, Input::GetAxisRaw("Vertical")};
    if (Input::GetKey(KeyCode::E)) move.y += 1;
    if (Input::GetKey(KeyCode::Q)) move.y -= 1;
    const float pace = speed * (Input::GetKey(KeyCode::LeftShift) ? 3.0f : 1.0f) * Time::deltaTime();
    // Sideways and forward movement follow the view, pitch included, while E and Q move along the
    // world's vertical. At speed 5 with Shift held, a frame of 1/60 s covers 5 * 3 / 60 = 0.25
    // metres.
    t.SetPosition(t.position() + (t.right() * move.x + glm::vec3(0, move.y, 0) + t.forward() * move.z) * pace);
}

bool MapView::Open(Engine& engine, const std::string& map) {
    const std::string scene = SceneOf(map);
    if (scene.empty() || !engine.scenes().LoadSceneNow(scene)) {
        std::fprintf(stderr, "zrgame: no map \"%s\" (a scene name such as Map_Warehouse, or a map index)\n", map.c_str());
        return false;
    }
    // A map with its match objects brings the player, and the player's camera.
    if (Camera::main() || engine.FindObjectOfType<zr_GameManager>()) return true;
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>()->SetBackgroundColor({0.52f, 0.62f, 0.74f, 1});
    eye->AddComponent<AudioListener>();
    eye->AddComponent<FreeCamera>();
    if (Transform* spawn = BestSpawnPoint(engine))
        eye->transform().SetPositionAndRotation(spawn->position() + glm::vec3(0, FreeCamera::kEyeHeight, 0),
                                                spawn->rotation());
    return true;
}

}  // namespace zr
