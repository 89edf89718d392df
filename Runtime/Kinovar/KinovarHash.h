// Name hashes of animation data: the standard CRC-32 of a '/'-separated
// transform path, a '.'-separated field path or a parameter, state or layer
// name. Paths, name tables and bindings store these numbers.
#pragma once

#include <cstdint>
#include <string>

namespace kinovar
{
std::uint32_t CRC32(const std::string& text);
// Continues a hash over more text (hashing "Body/" then "Arm" equals "Body/Arm").
std::uint32_t CRC32Continue(std::uint32_t hash, const std::string& text);
}
