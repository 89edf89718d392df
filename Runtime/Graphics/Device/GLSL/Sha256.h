// SHA-256 digests, used to name program binary cache files after the texts
// they were built from and to check that a file still holds what was stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class Sha256
{
public:
    enum { kDigestSize = 32 };

    Sha256();
    void Update(const void* data, size_t length);
    void Update(const std::string& text) { Update(text.data(), text.size()); }
    // Finishes the digest; the object must not be updated afterwards.
    void Final(uint8_t digest[kDigestSize]);

    // The digest of `text` as 64 lower-case hexadecimal characters.
    static std::string HexDigest(const std::string& text);

private:
    void Block(const uint8_t* block);

    uint32_t m_State[8];
    uint64_t m_Length = 0;
    uint8_t m_Buffer[64];
    size_t m_Buffered = 0;
};
