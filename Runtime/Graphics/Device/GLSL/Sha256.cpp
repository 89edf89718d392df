// SHA-256 through OpenSSL's digest calls.
#include "Runtime/Graphics/Device/GLSL/Sha256.h"

#include <openssl/evp.h>

#include <cstdlib>

Sha256::Sha256()
    : m_Context(EVP_MD_CTX_new())
{
    // Without a digest context there is no safe way on: the cache would
    // name files after garbage.
    if (m_Context == nullptr || EVP_DigestInit_ex(m_Context, EVP_sha256(), nullptr) != 1)
        std::abort();
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(m_Context);
}

void Sha256::Update(const void* data, size_t length)
{
    if (length != 0)
        EVP_DigestUpdate(m_Context, data, length);
}

void Sha256::Final(uint8_t digest[kDigestSize])
{
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_Context, digest, &length);
}

std::string Sha256::HexDigest(const std::string& text)
{
    Sha256 sha;
    sha.Update(text);
    uint8_t digest[kDigestSize];
    sha.Final(digest);
    static const char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * kDigestSize);
    for (uint8_t byte : digest)
    {
        hex += kHex[byte >> 4];
        hex += kHex[byte & 15];
    }
    return hex;
}
