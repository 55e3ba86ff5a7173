#pragma once

#include "platform/display/Color.h"

#include <string>

namespace vt {

enum class TextAlign { Left, Center, Right };

/// How a text is set.
struct TextFormat {
    /// The name of no particular face; the fallback serves it.
    static constexpr const char* SANS = "_sans";

    std::string font = SANS;
    /// The height of the em.
    double size = 12;
    Color color = 0x000000;
    TextAlign align = TextAlign::Left;
    double letterSpacing = 0;

    /// How much of the room that a line leaves free lies before it.
    double indent(double room) const
    {
        return align == TextAlign::Left ? 0 : align == TextAlign::Center ? room / 2 : room;
    }

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace vt
