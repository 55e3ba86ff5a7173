#pragma once

#include <string_view>

namespace vt {

/// A number of a T that tweens can read and write. Two tweens of one object compete when their properties have the
/// same name. A class declares its own as constants: `static const Property<Prop> ANCHOR_X;`.
template <class T>
struct Property {
    std::string_view name;
    double (*get)(const T&);
    void (*set)(T&, double);
};

} // namespace vt
