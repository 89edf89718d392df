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
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(const void* data, size_t length);
    void Update(const std::string& text) { Update(text.data(), text.size()); }
    // Finishes the digest; the object must not be updated afterwards.
    void Final(uint8_t digest[kDigestSize]);

    // The digest of `text` as 64 lower-case hexadecimal characters.
    static std::string HexDigest(const std::string& text);

private:
    struct evp_md_ctx_st* m_Context;
};
