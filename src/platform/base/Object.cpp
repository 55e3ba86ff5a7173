/*
 * Counts the live objects of each thread and shortens type names to bare class names.
 */
#include "platform/base/Object.h"

#include <cstdlib>
#include <cxxabi.h>

namespace vt {

namespace {

// Needs no lock, but the counts only add up if an object dies on the thread that made it.
thread_local std::size_t liveObjects = 0;

} // namespace

Object::Object()
{
    ++liveObjects;
}

Object::~Object()
{
    --liveObjects;
}

std::size_t Object::liveCount()
{
    return liveObjects;
}

std::string detail::unqualifiedName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    // Template arguments go first, so that a "::" inside them is not taken for the scope:
    // "a::B<c::D>" gives "B".
    name = name.substr(0, name.find('<'));
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

} // namespace vt
