/*
 * Finds a scene's roots by scanning all objects of the current engine, as the scene keeps no list;
 * objects being destroyed are left out.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace zr {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& object : Engine::Current().objects())
        if (object->scene() == this && !object->transform().parent() && !object->IsDestroying())
            roots.push_back(object.get());
    return roots;
}

}  // namespace zr
