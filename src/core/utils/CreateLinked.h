#pragma once

#include "platform/load/ClassRegistry.h"

#include <stdexcept>

namespace vt {

/// Makes an object of a class that the program cannot run without. Throws std::logic_error when it is not registered.
template <class Base>
std::shared_ptr<Base> createLinked(std::string_view className)
{
    auto object = ClassRegistry::instance().create<Base>(className);
    if (!object)
        throw std::logic_error("the class " + std::string(className) + " is not registered");
    return object;
}

} // namespace vt
