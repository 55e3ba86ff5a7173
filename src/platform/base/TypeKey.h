#pragma once

namespace vt {

/// Tells types apart by an address that every file of the program agrees on. The standard type_info does not serve
/// for that: a pointer to a class that a file only declares gets a type_info of that file's own, and the web's library
/// compares type_infos by address, so there the same type would differ from one file to the next.
using TypeKey = const void*;

namespace detail {

template <class T>
struct TypeKeyOf {
    // Not constant, so that no linker folds two of them into one address.
    static inline char key = 0;
};

} // namespace detail

template <class T>
TypeKey typeKey()
{
    return &detail::TypeKeyOf<T>::key;
}

} // namespace vt
