#pragma once

#include <string>

namespace vt {

/// A width and a height, also used for offsets.
struct Size {
    double width = 0;
    double height = 0;

    double calculateArea() const { return width * height; }
    Size scale(double factor) const { return {width * factor, height * factor}; }

    /// "[Size 10 x 2.5]"
    std::string toString() const;

    friend bool operator==(const Size&, const Size&) = default;
};

} // namespace vt
