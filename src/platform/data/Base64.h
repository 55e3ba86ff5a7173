#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vt {

/// Standard Base64: '+' and '/', padded with '=', no line breaks.
std::string encodeBase64(std::string_view bytes);

/// None for text that is not standard Base64.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace vt
