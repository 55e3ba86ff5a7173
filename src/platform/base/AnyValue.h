#pragma once

#include "platform/base/TypeKey.h"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace vt {

/// Asked for a value as a type that it is not.
class WrongValueType : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// One value of any type, or none, for what passes through a layer that cannot know its type: notification bodies,
/// the records that components show, factories by name. It is read back as exactly the type it was given, known by
/// `typeKey`, so it reads the same on every compiler. Copies share the value, which is never changed.
class AnyValue {
public:
    AnyValue() = default;

    template <class T>
    requires(!std::same_as<std::decay_t<T>, AnyValue>)
        AnyValue(T&& value) // NOLINT(google-explicit-constructor): it stands for the value, as a parameter of any type
        : _value(std::make_shared<const std::decay_t<T>>(std::forward<T>(value)))
        , _key(typeKey<std::decay_t<T>>())
        , _type(&typeid(std::decay_t<T>))
    {
    }

    bool hasValue() const { return _value != nullptr; }

    /// The value, or none when it is no T.
    template <class T>
    const T* get() const
    {
        return _key == typeKey<T>() ? static_cast<const T*>(_value.get()) : nullptr;
    }

    /// The value, which must be a T.
    template <class T>
    const T& as() const
    {
        if (const T* value = get<T>())
            return *value;
        throw WrongValueType(std::string("a value of type ") + (_type ? _type->name() : "none") + " was read as "
                             + typeid(T).name());
    }

private:
    std::shared_ptr<const void> _value;
    TypeKey _key = nullptr;
    // For messages only: its identity is not to be trusted across files.
    const std::type_info* _type = nullptr;
};

} // namespace vt
