// A value that raises Changed after each real change. Setting the value it already holds does
// nothing; an empty value (null pointer, empty optional) always counts as a change.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/Event.h"

namespace zr {

namespace detail {
template <class T>
struct IsNullable : std::false_type {};
template <class U>
struct IsNullable<std::optional<U>> : std::true_type {};
template <class U>
struct IsNullable<std::shared_ptr<U>> : std::true_type {};
template <class U>
struct IsNullable<U*> : std::true_type {};

template <class T>
bool IsNull(const T& value) {
    if constexpr (IsNullable<T>::value) return !static_cast<bool>(value);
    else return false;
}
}  // namespace detail

template <class T>
class ReactiveParameter {
public:
    explicit ReactiveParameter(T defaultValue = T{}) : _defaultValue(defaultValue), _value(std::move(defaultValue)) {}

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (!detail::IsNull(_value) && _value == value) return;
        _value = std::move(value);
        if (Changed.HasSubscribers()) Changed.Raise(_value);
    }
    const T& DefaultValue() const { return _defaultValue; }

    Event<T> Changed;

private:
    T _defaultValue;
    T _value;
};

}  // namespace zr
