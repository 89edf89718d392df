// OffsetPtr: a pointer inside a constant blob, stored as the signed distance
// from the field's own address to its target (0 = null), so that a blob stays
// valid wherever it is copied.
//
// In-memory layout of this build (what BlobWriter writes for target platform
// -2): the slot is always 8 bytes with 4-byte alignment, so structures keep
// the same size and field offsets on every host.
// - 64-bit hosts: an 8-byte offset, stored as a low and a high 32-bit word.
//   A 32-bit cached pointer cannot hold an address here, so no cached word is
//   kept and every access adds the offset to the field's address.
// - 32-bit hosts: a 4-byte offset followed by a cached pointer that the first
//   access fills in (the writer leaves it 0).
#pragma once

#include <cstddef>
#include <cstdint>

namespace OffsetPtrLayout
{
    // Whether the in-memory layout stores 8-byte offsets (and no cached word).
    constexpr bool kRuntimeUses64BitOffsets = sizeof(void*) == 8;
    constexpr int kRuntimeSlotSize = 8;
}

template<class T>
class OffsetPtr
{
public:
    OffsetPtr() = default;
    // Blobs are moved by copying their bytes only: a field copied on its own
    // would point somewhere else.
    OffsetPtr(const OffsetPtr&) = delete;
    OffsetPtr& operator=(const OffsetPtr&) = delete;

    bool IsNull() const { return GetOffset() == 0; }

    std::int64_t GetOffset() const
    {
        if constexpr (OffsetPtrLayout::kRuntimeUses64BitOffsets)
            return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(m_High)) << 32) | m_Low);
        else
            return static_cast<std::int32_t>(m_Low);
    }

    // The target, or null.
    T* Get() const
    {
        std::int64_t offset = GetOffset();
        if (offset == 0)
            return nullptr;
        T* target = reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(this)) + offset);
        if constexpr (!OffsetPtrLayout::kRuntimeUses64BitOffsets)
            m_High = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(target));
        return target;
    }

    // The cached-pointer word (32-bit hosts; always 0 on 64-bit hosts).
    std::uint32_t GetCachedWord() const
    {
        return OffsetPtrLayout::kRuntimeUses64BitOffsets ? 0u : static_cast<std::uint32_t>(m_High);
    }

    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    T& operator[](size_t index) const { return Get()[index]; }

private:
    std::uint32_t m_Low = 0;
    // The offset's high word on 64-bit hosts, the cached pointer on 32-bit ones.
    mutable std::int32_t m_High = 0;
};

static_assert(sizeof(OffsetPtr<int>) == OffsetPtrLayout::kRuntimeSlotSize, "OffsetPtr slot size");
static_assert(alignof(OffsetPtr<int>) == 4, "OffsetPtr aligns like a word");
