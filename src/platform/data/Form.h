#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vt {

/// The fields of a form post or a query, in the order in which they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte but letters, digits and "-._~".
std::string encodeUrlComponent(std::string_view text);

/// The fields as application/x-www-form-urlencoded.
std::string encodeForm(const FormFields& fields);

} // namespace vt
