#pragma once
// The scrambler of the statement texts kept inside the program. Plain C++ so that the
// build-time packing tool (tools/) shares it with the program.
#include <cstddef>
#include <vector>

// The order in which the source bytes fill the destination: each byte goes to the middle
// (rounded up) of the first run of still empty positions. For 3 bytes: 1, 0, 2.
std::vector<std::size_t> ScrambleOrder(std::size_t length);

// Source byte i lands at ScrambleOrder(length)[i] after a transform keyed by that position.
// False, and nothing written, for a null pointer or a length of 0.
bool DecipherBuffer(const unsigned char* source, std::size_t length, unsigned char* destination);
// The exact inverse of DecipherBuffer, used when the program is built.
bool EncipherBuffer(const unsigned char* source, std::size_t length, unsigned char* destination);
