/*
 * Converts bytes to Base64 and back by shifting them through an integer: three bytes of 8 bits
 * make four digits of 6.
 */
#include "platform/data/Base64.h"

#include <cstdint>

namespace vt {

namespace {

constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string encodeBase64(std::string_view bytes)
{
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::string_view group = bytes.substr(at, 3);
        std::uint32_t bits = 0;
        // A short last group is filled up with zero bits.
        for (std::size_t i = 0; i < 3; ++i)
            bits = (bits << 8U) | (i < group.size() ? static_cast<std::uint8_t>(group[i]) : 0U);
        // A group of n bytes yields n + 1 digits and then padding: "M" is 0x4D, the bits become
        // 0x4D0000, and the digits 19 and 16 give "TQ==".
        for (std::size_t i = 0; i < 4; ++i)
            text += i <= group.size() ? BASE64_DIGITS[(bits >> (18 - 6 * i)) & 0x3FU] : '=';
    }
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    // Drops two signs at most; a third stays in the text and fails the digit lookup.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding)
        text.remove_suffix(1);

    std::string bytes;
    std::uint32_t bits = 0;
    unsigned bitCount = 0;
    for (const char digit : text) {
        const std::size_t value = BASE64_DIGITS.find(digit);
        if (value == std::string_view::npos)
            return std::nullopt;
        bits = (bits << 6U) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        // Fewer than 8 bits wait between digits, so one digit completes at most one byte. Bits
        // already written out stay above bitCount, and the cast cuts them off.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

} // namespace vt
