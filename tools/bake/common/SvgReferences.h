#pragma once

#include "bake/common/Task.h"

namespace vt::bake {

/// The SVG text with every `<image href="art:...">`, and those of the plan's other schemes, replaced by the drawing
/// that it names. The renderer would show a linked drawing as a blurred bitmap; this keeps it vectors.
std::string expandSvgReferences(Task& task, std::string_view svg);

/// The SVG text with the prefix put before its ids and class names, so that it can stand inside another drawing.
std::string prefixSvgNames(std::string_view svg, const std::string& prefix);

} // namespace vt::bake
