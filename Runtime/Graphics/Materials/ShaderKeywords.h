// Shader keywords: names numbered into bit indices of a 64-bit keyword set.
// Program variants are compiled for keyword sets; the global set is what the
// render loop and scripts switch, and a material ORs its own keywords into it
// while one of its passes is applied.
#pragma once

#include <cstdint>
#include <string>

namespace ShaderKeyword
{
enum
{
    // Keywords a set can hold; the index answered for names past the limit.
    kMaxKeywords = 64,
};
}

class ShaderKeywordSet
{
public:
    // Indices of 64 or more (names past the registry's limit) change nothing.
    void Enable(int index)
    {
        if (unsigned(index) < ShaderKeyword::kMaxKeywords)
            m_Bits |= uint64_t(1) << index;
    }
    void Disable(int index)
    {
        if (unsigned(index) < ShaderKeyword::kMaxKeywords)
            m_Bits &= ~(uint64_t(1) << index);
    }
    bool IsEnabled(int index) const
    {
        return unsigned(index) < ShaderKeyword::kMaxKeywords && (m_Bits >> index) & 1;
    }
    void Reset() { m_Bits = 0; }

    uint64_t GetMask() const { return m_Bits; }
    void SetMask(uint64_t bits) { m_Bits = bits; }

    ShaderKeywordSet& operator|=(const ShaderKeywordSet& other)
    {
        m_Bits |= other.m_Bits;
        return *this;
    }
    friend ShaderKeywordSet operator|(ShaderKeywordSet a, const ShaderKeywordSet& b) { return a |= b; }
    friend bool operator==(const ShaderKeywordSet& a, const ShaderKeywordSet& b) { return a.m_Bits == b.m_Bits; }

private:
    uint64_t m_Bits = 0;
};

// The index of a keyword name (case-sensitive). The 19 built-in keywords
// ("SPOT" 0 ... "HDR_LIGHT_PREPASS_ON" 18) have fixed indices; other names
// are numbered from 19 in the order they are first seen. Once 64 names are
// registered, new names answer 64 and are not registered. Main thread.
int GetKeywordIndex(const std::string& name);

// The process-wide keyword set, all clear at start.
ShaderKeywordSet& GetGlobalKeywords();
void SetGlobalKeywords(const ShaderKeywordSet& keywords);
void EnableGlobalKeyword(const std::string& name);
void DisableGlobalKeyword(const std::string& name);

// Forgets every registered name; the next GetKeywordIndex starts over with
// the built-ins. Part of the shader system's clean-up.
void ShutdownKeywords();
