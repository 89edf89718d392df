// ConstantString storage: the common-string table and owned, reference-counted
// copies.
#include "Runtime/Core/Objects/ConstantString.h"

#include <atomic>
#include <cstring>

namespace ConstantStringTable
{
    // Shared names that many objects carry; pointing at them costs no memory.
    // Aligned so that bit 0 of their address is free for the owned-copy tag
    // (plain string literals may sit at odd addresses).
    alignas(4) const char kEmpty[] = "";
    alignas(4) const char kTextMesh[] = "TextMesh";
    const char* const kCommonStrings[] = { kEmpty, kTextMesh };
}

const char* FindCommonString(const char* text)
{
    if (text == nullptr)
        return ConstantStringTable::kCommonStrings[0];
    for (const char* common : ConstantStringTable::kCommonStrings)
    {
        if (std::strcmp(common, text) == 0)
            return common;
    }
    return nullptr;
}

ConstantString::ConstantString()
    : m_Word(reinterpret_cast<uintptr_t>(ConstantStringTable::kCommonStrings[0]))
{
}

ConstantString::ConstantString(const char* text, MemoryLabel label)
    : ConstantString()
{
    assign(text, label);
}

ConstantString::ConstantString(const ConstantString& other)
    : m_Word(other.m_Word)
{
    if (IsOwned())
    {
        // Handles sharing a block may be copied on different threads: the
        // count only moves by compare-and-swap, and a full count makes a
        // fresh block instead of wrapping.
        Header* header = GetHeader();
        std::atomic_ref<uint16_t> count(header->referenceCount);
        uint16_t seen = count.load();
        while (seen != UINT16_MAX && !count.compare_exchange_weak(seen, uint16_t(seen + 1)))
        {
        }
        if (seen == UINT16_MAX)
            MakeOwnedCopy(other.c_str(), static_cast<MemoryLabel>(header->label));
    }
}

ConstantString& ConstantString::operator=(const ConstantString& other)
{
    if (this != &other && m_Word != other.m_Word)
    {
        ConstantString copy(other);
        Release();
        m_Word = copy.m_Word;
        copy.m_Word = reinterpret_cast<uintptr_t>(ConstantStringTable::kCommonStrings[0]);
    }
    return *this;
}

ConstantString::~ConstantString()
{
    Release();
}

void ConstantString::assign(const char* text, MemoryLabel label)
{
    if (text == nullptr)
        text = "";
    // The text may be this string's own storage: copy before releasing.
    if (const char* common = FindCommonString(text))
    {
        Release();
        m_Word = reinterpret_cast<uintptr_t>(common);
        return;
    }
    ConstantString fresh;
    fresh.MakeOwnedCopy(text, label);
    Release();
    m_Word = fresh.m_Word;
    fresh.m_Word = reinterpret_cast<uintptr_t>(ConstantStringTable::kCommonStrings[0]);
}

int ConstantString::GetReferenceCount() const
{
    return IsOwned() ? std::atomic_ref<uint16_t>(GetHeader()->referenceCount).load() : 0;
}

bool ConstantString::operator==(const char* text) const
{
    return std::strcmp(c_str(), text ? text : "") == 0;
}

void ConstantString::Release()
{
    if (!IsOwned())
        return;
    Header* header = GetHeader();
    if (std::atomic_ref<uint16_t>(header->referenceCount).fetch_sub(1) == 1)
        FreeWithLabel(header, static_cast<MemoryLabel>(header->label));
    m_Word = reinterpret_cast<uintptr_t>(ConstantStringTable::kCommonStrings[0]);
}

void ConstantString::MakeOwnedCopy(const char* text, MemoryLabel label)
{
    const size_t length = std::strlen(text);
    void* memory = AllocateWithLabel(kHeaderSize + length + 1, 16, label, kAllocateOptionNone, __FILE__, __LINE__);
    Header* header = static_cast<Header*>(memory);
    header->referenceCount = 1;
    header->label = static_cast<uint16_t>(label);
    std::memcpy(static_cast<char*>(memory) + kHeaderSize, text, length + 1);
    m_Word = reinterpret_cast<uintptr_t>(memory) | 1;
}
