// How blob records meet the transfers. A record describes itself with
//     static const char* GetTypeString();
//     template<class TransferFunction> void Transfer(TransferFunction&);
// and transfers its scalars, float4, xform and embedded records with
// transfer.Transfer, its counted arrays with TransferBlobArray, its pointers
// to single records with TransferBlobPtr and its fixed inline arrays with
// TransferStaticArray. The same routine then serves five passes:
// - type tree: a pointer is ("name", "OffsetPtr") holding ("data", type); a
//   counted array is a "vector", a fixed array a "staticvector";
// - binary read: every pointee and array is allocated, in field order, from
//   the allocator in the transfer's user data (a kinovar::memory::Allocator);
// - binary write: counts and elements; a null pointer writes a default record;
// - pointer remap: blobs hold no object references, nothing is visited;
// - contiguous copy (BlobCopyTransfer): the record graph is laid out into one
//   byte array by the blob writer, every pointee after its owner, depth
//   first, in the order the reader allocates.
#pragma once

#include "Runtime/Core/Transfer/TransferBase.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "Runtime/Core/Transfer/BinaryReadTransfer.h"
#include "Runtime/Kinovar/KinovarMemory.h"
#include "Runtime/Kinovar/KinovarTypes.h"
#include "Runtime/Loading/MemorySerialize/BlobWriter.h"
#include "Runtime/Loading/MemorySerialize/ByteBuffer.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace kinovar
{
// Points ptr at target (null clears it).
template<class T>
void SetOffsetPtr(OffsetPtr<T>& ptr, T* target)
{
    std::int64_t offset = target == nullptr ? 0
        : static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(target) - reinterpret_cast<std::intptr_t>(&ptr));
    std::uint32_t words[2] = { static_cast<std::uint32_t>(offset), static_cast<std::uint32_t>(static_cast<std::uint64_t>(offset) >> 32) };
    if constexpr (!OffsetPtrLayout::kRuntimeUses64BitOffsets)
        words[1] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(target));
    static_assert(sizeof(ptr) == sizeof(words));
    std::memcpy(static_cast<void*>(&ptr), words, sizeof(words));
}

// The transfer kind of a contiguous copy: drives a BlobWriter over the
// record graph. Scalars go at their aligned place inside the current
// record; embedded records are written in place.
class BlobCopyTransfer : public TransferBase
{
public:
    explicit BlobCopyTransfer(BlobWriter& writer) : TransferBase(0), m_Writer(writer) {}
    static constexpr bool IsBlobCopy() { return true; }

    BlobWriter& GetWriter() { return m_Writer; }

    template<class T>
    void Transfer(T& data, const char*, MetaFlags = kNoMetaFlags)
    {
        if constexpr (std::is_arithmetic_v<T>)
        {
            m_Writer.AlignCursor(static_cast<int>(alignof(T)));
            m_Writer.TransferScalar(data);
        }
        else
            TransferRecord(data);
    }
    // Records end at their size in memory, so the next field of the owner
    // starts where it lies in memory too.
    template<class T>
    void TransferRecord(T& data)
    {
        const bool pushed = m_Writer.IsNewRegion();
        if (pushed)
            m_Writer.Push(static_cast<int>(sizeof(T)), &data, static_cast<int>(alignof(T)));
        m_Writer.AlignCursor(static_cast<int>(alignof(T)));
        const std::int32_t start = m_Writer.Top().cursor;
        m_Writer.BeginFields();
        data.Transfer(*this);
        PadTo(start + static_cast<std::int32_t>(sizeof(T)));
        if (pushed)
            m_Writer.Pop();
    }
    void PadTo(std::int32_t cursor)
    {
        while (m_Writer.Top().cursor < cursor)
            m_Writer.TransferScalar(std::uint8_t(0));
    }
    void Align() {}

private:
    BlobWriter& m_Writer;
};

template<class TF>
constexpr bool IsBlobCopyTransfer()
{
    return std::is_same_v<TF, BlobCopyTransfer>;
}

namespace detail
{
template<class TF>
memory::Allocator* AllocatorOf(TF& transfer)
{
    return static_cast<memory::Allocator*>(transfer.GetUserData());
}
}

// A pointer to one record.
template<class TF, class T>
void TransferBlobPtr(TF& transfer, OffsetPtr<T>& ptr, const char* name)
{
    if constexpr (TF::IsTypeTreeTransfer())
    {
        T scratch {};
        transfer.OpenNode(name, "OffsetPtr", &ptr, kNoMetaFlags);
        transfer.Transfer(scratch, "data");
        transfer.CloseNode();
    }
    else if constexpr (TF::IsReading())
    {
        if (ptr.IsNull())
        {
            memory::Allocator* allocator = detail::AllocatorOf(transfer);
            T* record = allocator != nullptr ? allocator->template Construct<T>() : nullptr;
            if (record == nullptr)
            {
                // Keep the stream in step.
                T scratch {};
                transfer.Transfer(scratch, "data");
                return;
            }
            SetOffsetPtr(ptr, record);
        }
        transfer.Transfer(*ptr.Get(), "data");
    }
    else if constexpr (TF::IsWriting())
    {
        if (ptr.IsNull())
        {
            T scratch {};
            transfer.Transfer(scratch, "data");
        }
        else
            transfer.Transfer(*ptr.Get(), "data");
    }
    else if constexpr (IsBlobCopyTransfer<TF>())
    {
        BlobWriter& writer = transfer.GetWriter();
        writer.AlignCursor(4);
        writer.TransferPtr(!ptr.IsNull(), nullptr, static_cast<int>(alignof(T)));
        if (!ptr.IsNull())
            transfer.TransferRecord(*ptr.Get());
    }
}

// A counted array: count and ptr are the record's two fields, the count
// declared right before the pointer. countInRecord false: the record holds
// only the pointer and shares another array's count (the stream still
// stores the size; a contiguous copy lays out the pointer alone).
template<class TF, class T>
void TransferBlobArray(TF& transfer, std::uint32_t& count, OffsetPtr<T>& ptr, const char* name, bool countInRecord = true)
{
    typedef SerializeTraits<T> Traits;
    if constexpr (TF::IsTypeTreeTransfer())
    {
        T scratch {};
        int size = 0;
        transfer.OpenNode(name, "vector", &ptr, kNoMetaFlags);
        transfer.OpenArrayNode("Array", "Array", &size, kNoMetaFlags);
        transfer.Transfer(scratch, "data");
        transfer.CloseArrayNode();
        transfer.CloseNode();
    }
    else if constexpr (TF::IsReading())
    {
        std::int32_t stored = transfer.ReadCount(Traits::kMinimumStreamSize);
        SetOffsetPtr<T>(ptr, nullptr);
        count = 0;
        if (stored <= 0)
            return;
        memory::Allocator* allocator = detail::AllocatorOf(transfer);
        T* elements = allocator != nullptr ? allocator->template ConstructArray<T>(static_cast<size_t>(stored)) : nullptr;
        if (elements == nullptr)
        {
            // The reader fails rather than leave the stream mid-array.
            transfer.ValidateCount(-1, 1);
            return;
        }
        if constexpr (Traits::kIsPlainData)
            transfer.ReadRaw(elements, static_cast<size_t>(stored) * sizeof(T));
        else
        {
            for (std::int32_t i = 0; i < stored && !transfer.HasError(); ++i)
                transfer.Transfer(elements[i], "data");
        }
        SetOffsetPtr(ptr, elements);
        count = static_cast<std::uint32_t>(stored);
    }
    else if constexpr (TF::IsWriting())
    {
        std::int32_t stored = ptr.IsNull() ? 0 : static_cast<std::int32_t>(count);
        transfer.TransferBasicData(stored);
        for (std::int32_t i = 0; i < stored; ++i)
            transfer.Transfer(ptr.Get()[i], "data");
    }
    else if constexpr (IsBlobCopyTransfer<TF>())
    {
        BlobWriter& writer = transfer.GetWriter();
        const bool hasElements = count != 0 && !ptr.IsNull();
        if (countInRecord)
            transfer.Transfer(count, "size");
        writer.AlignCursor(4);
        writer.TransferPtr(hasElements, nullptr, static_cast<int>(alignof(T)));
        if (!hasElements)
            return;
        writer.Push(static_cast<int>(count * sizeof(T)), ptr.Get(), static_cast<int>(alignof(T)));
        for (std::uint32_t i = 0; i < count; ++i)
        {
            transfer.PadTo(static_cast<std::int32_t>(i * sizeof(T)));
            transfer.Transfer(ptr.Get()[i], "data");
        }
        writer.Pop();
    }
}

// A counted array of pointers to separately allocated records: a "vector"
// whose elements are ("data", "OffsetPtr") holding ("data", T). Reading
// allocates the pointer array and then each record, in stream order.
template<class TF, class T>
void TransferBlobPtrArray(TF& transfer, std::uint32_t& count, OffsetPtr<OffsetPtr<T>>& ptr, const char* name)
{
    if constexpr (TF::IsTypeTreeTransfer())
    {
        OffsetPtr<T> scratch;
        int size = 0;
        transfer.OpenNode(name, "vector", &ptr, kNoMetaFlags);
        transfer.OpenArrayNode("Array", "Array", &size, kNoMetaFlags);
        TransferBlobPtr(transfer, scratch, "data");
        transfer.CloseArrayNode();
        transfer.CloseNode();
    }
    else if constexpr (TF::IsReading())
    {
        // Each element takes at least the smallest record's bytes.
        std::int32_t stored = transfer.ReadCount(4);
        SetOffsetPtr<OffsetPtr<T>>(ptr, nullptr);
        count = 0;
        if (stored <= 0)
            return;
        memory::Allocator* allocator = detail::AllocatorOf(transfer);
        OffsetPtr<T>* elements = allocator != nullptr ? allocator->template ConstructArray<OffsetPtr<T>>(static_cast<size_t>(stored)) : nullptr;
        if (elements == nullptr)
        {
            transfer.ValidateCount(-1, 1);
            return;
        }
        for (std::int32_t i = 0; i < stored; ++i)
            SetOffsetPtr<T>(elements[i], nullptr);
        for (std::int32_t i = 0; i < stored && !transfer.HasError(); ++i)
            TransferBlobPtr(transfer, elements[i], "data");
        SetOffsetPtr(ptr, elements);
        // A failed read leaves records behind the error point unread; the
        // owner drops the whole blob then.
        count = static_cast<std::uint32_t>(stored);
    }
    else if constexpr (TF::IsWriting())
    {
        std::int32_t stored = ptr.IsNull() ? 0 : static_cast<std::int32_t>(count);
        transfer.TransferBasicData(stored);
        for (std::int32_t i = 0; i < stored; ++i)
            TransferBlobPtr(transfer, ptr.Get()[i], "data");
    }
    else if constexpr (IsBlobCopyTransfer<TF>())
    {
        BlobWriter& writer = transfer.GetWriter();
        const bool hasElements = count != 0 && !ptr.IsNull();
        transfer.Transfer(count, "size");
        writer.AlignCursor(4);
        writer.TransferPtr(hasElements, nullptr, static_cast<int>(alignof(OffsetPtr<T>)));
        if (!hasElements)
            return;
        writer.Push(static_cast<int>(count * sizeof(OffsetPtr<T>)), ptr.Get(), static_cast<int>(alignof(OffsetPtr<T>)));
        for (std::uint32_t i = 0; i < count; ++i)
        {
            transfer.PadTo(static_cast<std::int32_t>(i * sizeof(OffsetPtr<T>)));
            TransferBlobPtr(transfer, ptr.Get()[i], "data");
        }
        writer.Pop();
    }
}

// A fixed inline array: stored with its capacity as the count; a larger
// stored count keeps the capacity's worth and skips the rest.
template<class TF, class T, size_t N>
void TransferStaticArray(TF& transfer, T (&data)[N], const char* name)
{
    typedef SerializeTraits<T> Traits;
    if constexpr (TF::IsTypeTreeTransfer())
    {
        T scratch {};
        int size = 0;
        transfer.OpenNode(name, "staticvector", &data, kNoMetaFlags);
        transfer.OpenArrayNode("Array", "Array", &size, kNoMetaFlags);
        transfer.Transfer(scratch, "data");
        transfer.CloseArrayNode();
        transfer.CloseNode();
    }
    else if constexpr (TF::IsReading())
    {
        std::int32_t stored = transfer.ReadCount(Traits::kMinimumStreamSize);
        for (std::int32_t i = 0; i < stored && !transfer.HasError(); ++i)
        {
            if (static_cast<size_t>(i) < N)
                transfer.Transfer(data[i], "data");
            else
            {
                T scratch {};
                transfer.Transfer(scratch, "data");
            }
        }
    }
    else if constexpr (TF::IsWriting())
    {
        std::int32_t stored = static_cast<std::int32_t>(N);
        transfer.TransferBasicData(stored);
        for (size_t i = 0; i < N; ++i)
            transfer.Transfer(data[i], "data");
    }
    else if constexpr (IsBlobCopyTransfer<TF>())
    {
        for (size_t i = 0; i < N; ++i)
            transfer.Transfer(data[i], "data");
    }
}

// Lays the blob rooted at root out contiguously in output (runtime layout,
// no byte swapping); returns the byte count.
template<class T>
size_t WriteContiguousBlob(T& root, ByteBuffer& output)
{
    BlobWriter writer(output, 0, kBlobRuntimeLayout);
    BlobCopyTransfer transfer(writer);
    transfer.TransferRecord(root);
    return output.Size();
}

// Copies the blob rooted at source into allocator as one run; returns the
// copy's root (null when the allocation fails) and its size in size.
template<class T>
T* CopyBlob(T& source, memory::Allocator& allocator, std::uint32_t& size)
{
    ByteBuffer buffer(kMemSerialization);
    WriteContiguousBlob(source, buffer);
    size = 0;
    void* memory = allocator.Allocate(buffer.Size(), 16);
    if (memory == nullptr)
        return nullptr;
    std::memcpy(memory, buffer.Data(), buffer.Size());
    size = static_cast<std::uint32_t>(buffer.Size());
    return static_cast<T*>(memory);
}
}
