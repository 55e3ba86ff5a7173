#pragma once

#include "kelp/geom/Size.h"

#include <string>
#include <string_view>

namespace vt {

class Json;

/// A page of the general help, or a venue's strategy page.
struct VTHelpPage {
    /// The picture centred, with the text below it.
    static constexpr std::string_view LAYOUT_VERTIAL = "V";
    /// The picture on that side of the text.
    static constexpr std::string_view LAYOUT_HORIZONTAL_LEFT = "HL";
    static constexpr std::string_view LAYOUT_HORIZONTAL_RIGHT = "HR";
    /// The picture alone.
    static constexpr std::string_view LAYOUT_CENTRE = "C";

    /// Throws DataError for an object of another shape.
    static VTHelpPage fromJson(const Json& page);

    std::string title;
    std::string body;
    std::string image;
    /// In reference pixels.
    Size imageOffset;
    std::string layout;
};

} // namespace vt
