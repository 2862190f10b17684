#include "SqlScrambler.h"

#include <cstdint>
#include <utility>

namespace {
// The constants are ours; changing them only needs a rebuild, as the tool shares them.
constexpr std::uint8_t kFoldSeed = 0xA7;
constexpr std::uint8_t kFoldMul = 0x3D;

std::uint8_t foldPosition(std::size_t position)
{
    std::uint32_t p = static_cast<std::uint32_t>(position);
    std::uint8_t folded = kFoldSeed;
    for (int shift = 0; shift < 32; shift += 8)
        folded = static_cast<std::uint8_t>((folded ^ ((p >> shift) & 0xFF)) * kFoldMul + 1);
    return folded;
}

unsigned rotation(std::size_t position)
{
    return static_cast<unsigned>(position & 7);
}

std::uint8_t rotl(std::uint8_t v, unsigned n)
{
    n &= 7;
    return n == 0 ? v : static_cast<std::uint8_t>((v << n) | (v >> (8 - n)));
}

std::uint8_t rotr(std::uint8_t v, unsigned n)
{
    n &= 7;
    return n == 0 ? v : static_cast<std::uint8_t>((v >> n) | (v << (8 - n)));
}
} // namespace

std::vector<std::size_t> ScrambleOrder(std::size_t length)
{
    // Taking the middle of the first empty run again and again is a pre-order walk of the
    // halves: the middle, then all of the left half, then the right half.
    std::vector<std::size_t> order;
    order.reserve(length);
    std::vector<std::pair<std::size_t, std::size_t>> runs; // [begin, end)
    if (length > 0)
        runs.emplace_back(0, length);
    while (!runs.empty()) {
        const auto [begin, end] = runs.back();
        runs.pop_back();
        const std::size_t middle = begin + (end - begin) / 2;
        order.push_back(middle);
        if (middle + 1 < end)
            runs.emplace_back(middle + 1, end);
        if (begin < middle)
            runs.emplace_back(begin, middle);
    }
    return order;
}

bool DecipherBuffer(const unsigned char* source, std::size_t length, unsigned char* destination)
{
    if (!source || !destination || length == 0)
        return false;
    const std::vector<std::size_t> order = ScrambleOrder(length);
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t pos = order[i];
        destination[pos] = rotl(static_cast<std::uint8_t>(source[i] ^ foldPosition(pos)), rotation(pos));
    }
    return true;
}

bool EncipherBuffer(const unsigned char* source, std::size_t length, unsigned char* destination)
{
    if (!source || !destination || length == 0)
        return false;
    const std::vector<std::size_t> order = ScrambleOrder(length);
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t pos = order[i];
        destination[i] = static_cast<std::uint8_t>(rotr(source[pos], rotation(pos)) ^ foldPosition(pos));
    }
    return true;
}
