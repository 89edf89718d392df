// The player interface's service functions: fonts, MD5, headers, URLs, key
// names, displays and multi-touch (see PlayerInterface.h).
#include "Platform/iOS/PlayerInterface.h"

#include "Platform/iOS/PlatformUtilities.h"
#include "PlatformKit/App/Application.h"
#include "PlatformKit/Foundation/Value.h"

#include <openssl/evp.h>

#include <algorithm>

// Each service is handed to the part that owns it: OpenSSL for MD5, the platform application for
// URLs, the engine for key names and the installed shell delegate for the touch setting. MD5Stream
// holds one OpenSSL context between calls, and a null context marks a digest that has failed. With
// no application or delegate, the calls that need one answer false or do nothing.
std::vector<std::string> GetOSFontFolders() { return GetSystemFontFolders(); }

int ComputeMD5(const void* data, size_t length, unsigned char digest[16])
{
    unsigned size = 16;
    // A failure shows only as sixteen zero bytes, since the answer is 1 either way.
    if (EVP_Digest(data, length, digest, &size, EVP_md5(), nullptr) != 1)
        std::fill(digest, digest + 16, 0);
    return 1;
}

MD5Stream::MD5Stream() : m_Context(EVP_MD_CTX_new()) { reset(); }

MD5Stream::~MD5Stream() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_Context)); }

void MD5Stream::reset()
{
    if (m_Context != nullptr && EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(m_Context), EVP_md5(), nullptr) != 1)
    {
        EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_Context));
        m_Context = nullptr;
    }
}

void MD5Stream::append(const void* data, size_t length)
{
    // Dropping the context on failure turns later appends into no-ops, so a digest with a missing
    // piece ends as zeros instead of a plausible wrong value.
    if (m_Context != nullptr && EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_Context), data, length) != 1)
    {
        EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_Context));
        m_Context = nullptr;
    }
}

void MD5Stream::finish(unsigned char digest[16])
{
    unsigned size = 16;
    if (m_Context == nullptr || EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(m_Context), digest, &size) != 1)
        std::fill(digest, digest + 16, 0);
    // A failed stream gets its new context here, because reset leaves a null one alone.
    if (m_Context == nullptr)
        m_Context = EVP_MD_CTX_new();
    reset();
}

plat::Value HeadersToDictionary(const std::map<std::string, std::string>& headers)
{
    plat::Value::Dictionary dictionary;
    for (const auto& [key, value] : headers)
        dictionary.emplace(key, plat::Value(value));
    return plat::Value(std::move(dictionary));
}

bool OpenURLIOS(const char* url)
{
    plat::Application* app = plat::Application::shared();
    return app != nullptr && url != nullptr && app->openURL(url);
}

int GetKeyCodeByName(const std::string& name) { return GetPlayerEngine().StringToKeyCode(name); }

int ActivateDisplayImpl(int, int, int, int) { return 0; }

bool IsMultiTouchEnabled()
{
    PlayerShellDelegate* shell = GetPlayerShellDelegate();
    return shell != nullptr && shell->multipleTouchEnabled();
}

void SetMultiTouchEnabled(bool enabled)
{
    // Without a delegate the setting is dropped, not kept for a shell installed later.
    if (PlayerShellDelegate* shell = GetPlayerShellDelegate())
        shell->setMultipleTouchEnabled(enabled);
}
