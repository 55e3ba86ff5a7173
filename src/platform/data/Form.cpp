/*
 * Writes name and value pairs as one line of text, encoding both sides so that a bare '&' or '='
 * can only be a separator.
 */
#include "platform/data/Form.h"

#include <cctype>

namespace vt {

std::string encodeUrlComponent(std::string_view text)
{
    constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
    constexpr std::string_view UNRESERVED_MARKS = "-._~";

    std::string encoded;
    for (const char letter : text) {
        // Unsigned, so that bytes from 0x80 up give valid indexes into the digits: 0xE9 becomes
        // "%E9".
        const auto byte = static_cast<unsigned char>(letter);
        // The range test limits isalnum() to ASCII, as a locale may count higher bytes as letters.
        if ((byte < 0x80 && std::isalnum(byte)) || UNRESERVED_MARKS.find(letter) != std::string_view::npos)
            encoded += letter;
        else
            encoded += {'%', HEX_DIGITS[byte >> 4U], HEX_DIGITS[byte & 0xFU]};
    }
    return encoded;
}

std::string encodeForm(const FormFields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields) {
        // Every field adds at least its '=', so an empty body means the first field.
        if (!body.empty())
            body += '&';
        body += encodeUrlComponent(name) + '=' + encodeUrlComponent(value);
    }
    return body;
}

} // namespace vt
