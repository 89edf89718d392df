/*
 * Feeds a string's raw bytes to zlib's crc32, seeded with zero or with the result for preceding
 * text.
 */
#include "Runtime/Kinovar/KinovarHash.h"

#include <zlib.h>

namespace kinovar
{
std::uint32_t CRC32Continue(std::uint32_t hash, const std::string& text)
{
    return static_cast<std::uint32_t>(crc32(hash, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

std::uint32_t CRC32(const std::string& text)
{
    return CRC32Continue(0, text);
}
}
