// Base of everything that lives in a scene (game objects and components). Objects are owned by
// the engine; other code refers to them through Handle<T>, which reads as null once the object
// has been destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zr {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::int64_t GetInstanceID() const { return _instanceId; }

    // True from the moment Destroy was asked for (the object goes at the end of the frame).
    bool IsDestroying() const { return _destroying; }

    // Destroys a game object (with its children and components) or a single component at the end
    // of the current frame. Null and already destroyed objects are ignored.
    static void Destroy(Object* object);

protected:
    Object();

protected:
    bool _destroying = false;

private:
    friend class Engine;
    friend class GameObject;
    virtual void RequestDestroy() = 0;

    std::int64_t _instanceId;
};

}  // namespace zr
