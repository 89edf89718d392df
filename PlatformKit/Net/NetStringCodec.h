// The kit's string compressor as the engine uses it: a 16-bit length, most
// significant byte first, then the UTF-8 bytes. Texts are cut to at most
// maxLength - 1 bytes (4,095 for the engine's limit of 4096), on a UTF-8
// character boundary, so the receiver's buffer of maxLength holds them.
#pragma once

#include <string>

namespace plat
{
class NetBitStream;

namespace NetStringCodec
{
inline constexpr unsigned kDefaultMaxLength = 4096;

// The longest prefix of text that fits limit bytes and ends on a character
// boundary.
std::string CutOnCharacterBoundary(const std::string& text, size_t limit);
void Encode(const std::string& text, unsigned maxLength, NetBitStream& out);
// False, with out empty, when the length does not fit maxLength - 1 or the
// bytes run past the stream.
bool Decode(std::string& out, unsigned maxLength, NetBitStream& in);
}
}
