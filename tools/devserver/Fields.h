#pragma once

#include "platform/data/Json.h"

// Checks of what a client sent. Each gives the value back, or throws DataError with a message fit for the answer.

namespace vt::devserver {

int checkedWholeNumber(std::string_view what, double value, int least, int most);

/// An id or a name: valid UTF-8, neither empty nor long, without control characters.
std::string checkedLabel(std::string_view what, std::string_view text);

} // namespace vt::devserver
