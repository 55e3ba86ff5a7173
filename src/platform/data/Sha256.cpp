/*
 * Hashes a byte string in one call and keeps nothing between calls. sha256Hex() runs all whole
 * 64-byte blocks of the input through absorbBlock(), then builds the padded end in a string of its
 * own and absorbs that the same way. The eight state words carry the result from block to block,
 * so blocks must be absorbed in order. The words are printed as hexadecimal only after the padding
 * has gone in.
 */
#include "platform/data/Sha256.h"

#include <array>
#include <cstdint>

namespace vt {

namespace {

using DigestState = std::array<std::uint32_t, 8>;

constexpr std::size_t DIGEST_BLOCK_SIZE = 64;

// The first 32 bits of the fractions of the square roots of the first 8 primes, and of the cube roots of the first 64.
constexpr DigestState INITIAL_DIGEST{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
constexpr std::array<std::uint32_t, 64> ROUND_CONSTANTS{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// `bits` must lie between 1 and 31, since a shift by 32 is undefined; the calls here use 2 to 25.
constexpr std::uint32_t rotateRight(std::uint32_t word, unsigned bits)
{
    return (word >> bits) | (word << (32 - bits));
}

// Reads just the first 64 bytes of `block`, which may be a longer view but never a shorter one.
void absorbBlock(DigestState& state, std::string_view block)
{
    std::array<std::uint32_t, 64> schedule{};
    // Packs four bytes into each of the first 16 words, the first byte highest: 'a', 'b', 'c',
    // 0x80 gives 0x61626380. The cast keeps a byte above 0x7f from being sign-extended over the
    // bytes already packed.
    for (std::size_t i = 0; i < DIGEST_BLOCK_SIZE; ++i)
        schedule[i / 4] = (schedule[i / 4] << 8U) | static_cast<std::uint8_t>(block[i]);
    for (std::size_t i = 16; i < schedule.size(); ++i) {
        const std::uint32_t far = schedule[i - 15];
        const std::uint32_t near = schedule[i - 2];
        schedule[i] = schedule[i - 16] + (rotateRight(far, 7) ^ rotateRight(far, 18) ^ (far >> 3U)) + schedule[i - 7]
                      + (rotateRight(near, 17) ^ rotateRight(near, 19) ^ (near >> 10U));
    }

    DigestState work = state;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
        // The names are bound to a copy of the array, so assigning `work` below doesn't disturb
        // them. The sums rely on unsigned wrap-around.
        const auto [a, b, c, d, e, f, g, h] = work;
        const std::uint32_t first = h + (rotateRight(e, 6) ^ rotateRight(e, 11) ^ rotateRight(e, 25))
                                    + ((e & f) ^ (~e & g)) + ROUND_CONSTANTS[i] + schedule[i];
        const std::uint32_t second =
            (rotateRight(a, 2) ^ rotateRight(a, 13) ^ rotateRight(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        work = {first + second, a, b, c, d + first, e, f, g};
    }
    for (std::size_t i = 0; i < state.size(); ++i)
        state[i] += work[i];
}

void absorbWholeBlocks(DigestState& state, std::string_view& bytes)
{
    for (; bytes.size() >= DIGEST_BLOCK_SIZE; bytes.remove_prefix(DIGEST_BLOCK_SIZE))
        absorbBlock(state, bytes);
}

} // namespace

std::string sha256Hex(std::string_view bytes)
{
    // Must be taken before absorbWholeBlocks() shortens `bytes`, because the padding states the
    // length of the whole input.
    const std::uint64_t bitCount = std::uint64_t{bytes.size()} * 8;
    DigestState state = INITIAL_DIGEST;
    absorbWholeBlocks(state, bytes);

    std::string padded = std::string(bytes) + '\x80';
    // Leaves 8 bytes of the last block for the length. "abc" gets 0x80 and 52 zeros, which makes
    // one block; a rest of 56 bytes no longer fits and spills into a second one.
    while (padded.size() % DIGEST_BLOCK_SIZE != DIGEST_BLOCK_SIZE - sizeof bitCount)
        padded += '\0';
    for (int shift = 56; shift >= 0; shift -= 8)
        padded += static_cast<char>(bitCount >> shift);
    std::string_view tail = padded;
    absorbWholeBlocks(state, tail);

    std::string hex;
    for (const std::uint32_t word : state) {
        // Going from the top four bits down keeps leading zeros, so a word always gives 8 digits.
        for (int shift = 28; shift >= 0; shift -= 4)
            hex += "0123456789abcdef"[(word >> shift) & 0xFU];
    }
    return hex;
}

} // namespace vt
