// ConstantString: the name field of game objects and named assets. One tagged
// word: untagged it points at an entry of the engine's table of common strings
// ("" and "TextMesh"), which is shared and never freed; with bit 0 set it
// points at an owned copy whose header holds a 16-bit reference count and the
// memory label it was allocated with. Names are set rarely and read often, so
// reading is a mask and a pointer, and copying a name shares its storage.
#pragma once

#include "Runtime/Core/Memory/MemoryManager.h"

#include <cstdint>

class ConstantString
{
public:
    // The shared empty string; allocates nothing.
    ConstantString();
    // Takes the text under label (see assign).
    ConstantString(const char* text, MemoryLabel label);
    // Shares the other's storage (an owned copy gains a reference; when its
    // count is full a fresh copy is made under the same label).
    ConstantString(const ConstantString& other);
    ConstantString& operator=(const ConstantString& other);
    ~ConstantString();

    // Releases the current text, then points at the common entry when the
    // text equals one, else makes an owned copy under label. Null counts as "".
    void assign(const char* text, MemoryLabel label);

    const char* c_str() const { return reinterpret_cast<const char*>(m_Word & ~static_cast<uintptr_t>(1)) + ((m_Word & 1) ? kHeaderSize : 0); }
    bool empty() const { return c_str()[0] == '\0'; }
    // True when the text lives in an owned copy rather than the common table.
    bool IsOwned() const { return (m_Word & 1) != 0; }
    // The reference count of an owned copy; 0 for a common entry.
    int GetReferenceCount() const;

    bool operator==(const char* text) const;

private:
    struct alignas(4) Header
    {
        uint16_t referenceCount;
        uint16_t label;
    };
    static constexpr uintptr_t kHeaderSize = 16; // keeps the text 16-byte aligned
    Header* GetHeader() const { return reinterpret_cast<Header*>(m_Word & ~static_cast<uintptr_t>(1)); }
    void Release();
    void MakeOwnedCopy(const char* text, MemoryLabel label);

    uintptr_t m_Word;
};

// The table of common strings: the entry equal to text, or null.
const char* FindCommonString(const char* text);
