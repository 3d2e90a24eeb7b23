// Weak, checked reference to a scene object: compares equal to null once the object is gone.
#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace zr {

// Holds a weak_ptr, so a handle doesn't keep its object alive and reads as null once the last
// owner lets go.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the object,
        // so a handle can't be made inside the object's own constructor.
        if (object) _ref = std::static_pointer_cast<T>(object->shared_from_this());
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _ref(std::static_pointer_cast<T>(other.Lock())) {}

    // The temporary shared_ptr ends with this call; use Lock where the object must outlive the
    // expression.
    T* Get() const { return _ref.lock().get(); }
    std::shared_ptr<T> Lock() const { return _ref.lock(); }
    explicit operator bool() const { return !_ref.expired(); }
    T* operator->() const {
        T* object = Get();
        assert(object && "dereferencing a handle to a destroyed object");
        return object;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(std::nullptr_t) const { return _ref.expired(); }
    bool operator==(const T* other) const { return Get() == other; }
    template <class U>
    bool operator==(const Handle<U>& other) const {
        // Expired handles give null here, so two handles to different destroyed objects compare
        // equal.
        return Get() == other.Get();
    }

    void Reset() { _ref.reset(); }

private:
    std::weak_ptr<T> _ref;
};

}  // namespace zr
