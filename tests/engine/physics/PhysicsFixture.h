// Small scenes for physics tests: boxes, spheres and floors placed by hand in a fresh engine.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestEngine.h"

namespace zr::test {

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider* Box(const std::string& name, const glm::vec3& position,
                            const glm::vec3& size = glm::vec3(1.0f), int layer = Layers::Default) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // A 40 × 40 m floor whose top is at y = 0.
    static BoxCollider* Floor(int layer = Layers::Default) {
        return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, layer);
    }
    static Rigidbody* Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f,
                           int layer = Layers::Default) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        object->AddComponent<SphereCollider>()->SetRadius(radius);
        return object->AddComponent<Rigidbody>();
    }
    // Runs `seconds` of fixed steps (the engine's 0.02 s) through whole frames.
    void Simulate(float seconds) { Run(seconds, 0.02f); }
};

}  // namespace zr::test
