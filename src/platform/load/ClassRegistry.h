#pragma once

#include "platform/base/AnyValue.h"
#include "platform/base/Object.h"

#include <functional>
#include <map>
#include <string_view>

namespace vt {

/// Makes objects by class name, for the few ties that would otherwise point up the layers: the application makes its
/// shell, a module's manifest names its main class, a level names its script. Whoever registers a class and whoever
/// makes it state the same base and the same argument types:
/// `add<VTGame, VTView, bool>("VTGame")`, then `create<VTView, bool>("VTGame", false)`.
class ClassRegistry {
public:
    static ClassRegistry& instance();

    template <class T, class Base, class... Arguments>
    void add(std::string_view name)
    {
        _factories[std::string(name)] = Factory<Base, Arguments...>(
            [](Arguments... arguments) { return make<T>(std::forward<Arguments>(arguments)...); });
    }

    bool has(std::string_view name) const { return _factories.contains(name); }

    /// None when no class of that name was registered with that base and those arguments.
    template <class Base, class... Arguments>
    std::shared_ptr<Base> create(std::string_view name, std::type_identity_t<Arguments>... arguments) const
    {
        const auto found = _factories.find(name);
        const auto* factory = found == _factories.end() ? nullptr : found->second.get<Factory<Base, Arguments...>>();
        return factory ? (*factory)(std::forward<Arguments>(arguments)...) : nullptr;
    }

private:
    template <class Base, class... Arguments>
    using Factory = std::function<std::shared_ptr<Base>(Arguments...)>;

    std::map<std::string, AnyValue, std::less<>> _factories;
};

} // namespace vt
