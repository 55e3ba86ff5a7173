/*
 * Trims, splits, searches and replaces text byte by byte, and leaves work on whole code points to
 * the utf8cpp library. Decoding is lenient because it repairs its input first; encoding is strict.
 */
#include "platform/base/Strings.h"

#include <iterator>
#include <utf8cpp/utf8.h>

namespace vt {

// The result points into the caller's characters and must not outlive them.
std::string_view trim(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // For blank or empty text there is no first character, and substr() would throw on npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // Each round cuts off one piece and its separator, and whatever remains is the last piece,
    // even if empty: "a,b," gives "a", "b" and "".
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

// Undoes split() when given the same separator; an empty list gives an empty text.
std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            text += separator;
        text += pieces[i];
    }
    return text;
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string replaceFirst(std::string text, std::string_view placeholder, std::string_view value)
{
    // An empty placeholder is found at position 0, so the value then lands in front of the text.
    if (const std::size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string toLower(std::string text)
{
    for (char& letter : text) {
        // Compares ranges instead of asking the locale; the bytes of multi-byte characters all lie
        // above 'Z' and stay intact.
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

std::string validUtf8(std::string_view text)
{
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    return valid;
}

std::u32string decodeUtf8(std::string_view text)
{
    // utf8to32() throws on invalid sequences, so they are replaced beforehand.
    const std::string valid = validUtf8(text);
    std::u32string codePoints;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints)
{
    std::string text;
    // Throws for a surrogate or a value above U+10FFFF.
    utf8::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(text));
    return text;
}

} // namespace vt
