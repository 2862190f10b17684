#include "DatabasePassword.h"

#include <array>
#include <cstring>

std::string BuildPasswordFromText(std::string_view text)
{
    // The text goes into a buffer of 100 characters that is cut at fixed places; four of
    // the pieces are joined in a fixed order.
    std::array<char, 100> buffer{};
    std::memcpy(buffer.data(), text.data(), std::min(text.size(), buffer.size() - 1));
    struct Piece { std::size_t start, end; };
    constexpr std::array<Piece, 4> pieces{{{7, 17}, {23, 33}, {39, 52}, {66, 73}}};
    for (const Piece& p : pieces)
        buffer[p.end] = '\0';
    constexpr std::array<int, 4> order{2, 0, 3, 1};
    std::string password;
    for (int i : order)
        password += buffer.data() + pieces[i].start; // up to the cut (or an earlier end of text)
    return password;
}
