#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace vt {

/// The base of everything that has an identity and is built in two steps: display nodes, mediators, models and
/// commands. A constructor cannot call overrides, so make() constructs the object and then runs its construct().
/// Every such class is abstract until make() completes it, which is why no other way of making one compiles.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The name of the most derived class without its namespace. Only make() overrides this.
    virtual std::string className() const = 0;

    /// How many objects this thread has alive; a leak shows as a count that keeps growing.
    static std::size_t liveCount();

    /// Wraps a callback so that it does nothing once this object is gone, and keeps the object alive while it runs.
    template <class Callback>
    auto guarded(Callback callback)
    {
        return
            [weak = weak_from_this(), callback = std::move(callback)](
                auto&&... arguments) -> std::enable_if_t<std::is_invocable_v<const Callback&, decltype(arguments)...>> {
                if (const auto alive = weak.lock())
                    callback(std::forward<decltype(arguments)>(arguments)...);
            };
    }

protected:
    Object();

    /// The second step of construction, in which overrides work and shared() answers.
    virtual void construct() { }
};

/// The shared pointer that owns the object. Not available inside its constructor.
template <class T>
std::shared_ptr<T> shared(T& object)
{
    return std::shared_ptr<T>(object.shared_from_this(), &object);
}

namespace detail {

std::string unqualifiedName(const std::type_info& type);

template <class T>
class Made final : public T {
public:
    template <class... Arguments>
    explicit Made(std::in_place_t, Arguments&&... arguments)
        : T(std::forward<Arguments>(arguments)...)
    {
    }

    std::string className() const override { return unqualifiedName(typeid(T)); }
    void finishConstruction() { this->construct(); }
};

} // namespace detail

/// Like make(), but hands the object to `prepare` between the two steps.
template <class T, class Prepare, class... Arguments>
std::shared_ptr<T> makePrepared(Prepare&& prepare, Arguments&&... arguments)
{
    auto object = std::make_shared<detail::Made<T>>(std::in_place, std::forward<Arguments>(arguments)...);
    prepare(static_cast<T&>(*object));
    object->finishConstruction();
    return object;
}

/// Constructs a T from the arguments and runs its construction hooks.
template <class T, class... Arguments>
std::shared_ptr<T> make(Arguments&&... arguments)
{
    return makePrepared<T>([](T&) {}, std::forward<Arguments>(arguments)...);
}

} // namespace vt
