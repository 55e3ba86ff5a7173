#pragma once

#include "controls/style/Palette.h"
#include "platform/display/TextField.h"

namespace vt::Labels {

// The product's kinds of text. Sizes and widths are those of the reference layout.

using Label = std::shared_ptr<TextField>;

/// A text of the copy file.
std::string copy(std::string_view group, std::string_view id);

/// One line in the display face, in a box that takes the size of its text.
Label line(std::string text, double size, Color color);

/// One line in the display face, aligned in a box of a fixed width.
Label column(std::string text, double size, Color color, double width, TextAlign align = TextAlign::Center);

/// A line in orange, set tight and embossed.
Label heading(std::string text, double size);

/// Centred lines in the display face, embossed, in a box as high as they are.
Label message(std::string text, double size, double width);

/// Running text in a box as high as it is.
Label paragraph(std::string text, double size, double width, TextAlign align);

/// These two return the label: with a crisp white shadow below it, and with its letters a pixel closer.
Label embossed(Label label);
Label tight(Label label);

/// Sets the line at `size`, or as much smaller as it takes to be no wider than `width`.
void shrinkToFit(TextField& label, double size, double width);

} // namespace vt::Labels
