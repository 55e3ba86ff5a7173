#pragma once

#include <emscripten/val.h>

#include <string>

namespace vt {

/// A value on the JavaScript side: mostly one of the bridges in web/bridges, which queue what happens in the page until
/// a tick takes it.
using ScriptValue = emscripten::val;

/// Visits the items of a JavaScript array.
template <class Visitor>
void forEachIn(const ScriptValue& array, Visitor visit)
{
    const auto length = array["length"].as<unsigned>();
    for (unsigned index = 0; index < length; ++index)
        visit(array[index]);
}

/// The content of a Uint8Array.
inline std::string bytesOf(const ScriptValue& array)
{
    std::string bytes(array["length"].as<std::size_t>(), '\0');
    ScriptValue(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<unsigned char*>(bytes.data())))
        .call<void>("set", array);
    return bytes;
}

} // namespace vt
