#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small operations on UTF-8 text.

namespace vt {

/// The text without the white space at its ends.
std::string_view trim(std::string_view text);

/// The pieces between the separators; an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator);

std::string join(const std::vector<std::string>& pieces, std::string_view separator);

bool contains(std::string_view text, std::string_view part);

/// The text with the first occurrence of the placeholder, if any, replaced.
std::string replaceFirst(std::string text, std::string_view placeholder, std::string_view value);

/// Lowers the ASCII letters and leaves the rest.
std::string toLower(std::string text);

/// The text with every invalid UTF-8 sequence replaced by U+FFFD.
std::string validUtf8(std::string_view text);

/// The code points of the text, read as validUtf8() reads it.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

} // namespace vt
