// BinaryWriteTransfer: the transfer kind that appends an object's fields to a
// block-cached output, in the platform's (little-endian) order. The caller
// attaches the cursor to a writer (InitWrite), runs the object's
// Object::VirtualTransferWrite and completes the cursor.
#pragma once

#include "Runtime/Core/Cache/BlockMemoryCacheWriter.h"
#include "Runtime/Core/Cache/CacheWriteCursor.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transfer/TransferBase.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class BinaryWriteTransfer : public TransferBase
{
public:
    explicit BinaryWriteTransfer(TransferFlags flags) : TransferBase(flags) {}

    static constexpr bool IsWriting() { return true; }

    CacheWriteCursor& GetCursor() { return m_Cursor; }

    // Resource-image mode: with an image attached (the bytes of the file's
    // "res" side file being built, not owned), the array a class marks goes
    // into the image in the stream's form, at a 4-aligned offset, and the
    // stream gets a uint32 element count and that uint32 offset (read back
    // by BinaryReadTransfer's mode). Without an image the array is written
    // in place.
    void SetResourceImage(std::vector<uint8_t>* image) { m_ResourceImage = image; }
    void TakeNextArrayFromResourceImage() { m_NextArrayToImage = m_ResourceImage != nullptr; }

    template<class T>
    void Transfer(T& data, const char*, MetaFlags = kNoMetaFlags) { SerializeTraits<T>::Transfer(data, *this); }
    template<class T>
    void TransferWithTypeString(T& data, const char*, const char*, MetaFlags = kNoMetaFlags) { SerializeTraits<T>::Transfer(data, *this); }

    template<class T>
    void TransferBasicData(T& data)
    {
        if constexpr (std::is_same_v<T, bool>)
            m_Cursor.WriteByte(data ? 1 : 0);
        else
            m_Cursor.Write(&data, sizeof(T));
    }

    void WriteRaw(const void* source, size_t n) { m_Cursor.Write(source, n); }
    // Zero bytes up to the next multiple of 4 of the stream position.
    void Align() { m_Cursor.Align(); }

    // int32 length, then each byte; aligned by the class routine, or by the
    // array transfer for a string element (see BinaryReadTransfer::TransferString).
    template<class S>
    void TransferString(S& data)
    {
        m_Cursor.WriteInt(static_cast<int32_t>(data.size()));
        if (!data.empty())
            m_Cursor.Write(data.data(), data.size());
    }
    // int32 count, then the elements back to back.
    template<class Container>
    void TransferSTLStyleArray(Container& data, MetaFlags = kNoMetaFlags)
    {
        if (m_NextArrayToImage)
        {
            m_NextArrayToImage = false;
            WriteArrayToResourceImage(data);
            return;
        }
        m_Cursor.WriteInt(static_cast<int32_t>(data.size()));
        WriteElements(data);
    }

    // The elements of an array, after its count.
    template<class Container>
    void WriteElements(Container& data)
    {
        typedef typename Container::value_type Element;
        typedef SerializeTraits<Element> Traits;
        if constexpr (std::is_same_v<Container, std::vector<bool, typename Container::allocator_type>>)
        {
            for (bool value : data)
                TransferBasicData(value);
        }
        else if constexpr (Traits::kIsPlainData)
        {
            if (!data.empty())
                m_Cursor.Write(&*data.begin(), data.size() * sizeof(Element));
        }
        else
        {
            for (Element& element : data)
                TransferElement(element);
        }
    }
    // int32 count, then each pair in container order.
    template<class Map>
    void TransferSTLStyleMap(Map& data, MetaFlags = kNoMetaFlags)
    {
        m_Cursor.WriteInt(static_cast<int32_t>(data.size()));
        for (auto& element : data)
        {
            TransferElement(const_cast<typename Map::key_type&>(element.first));
            TransferElement(element.second);
        }
    }

    template<class Container>
    void TransferStringVector(Container& data) { TransferSTLStyleArray(data); }
    template<class Container>
    void TransferByteArray(Container& data)
    {
        TransferSTLStyleArray(data);
        Align();
    }
    // A float colour: r, g, b, a as four floats.
    template<class Color>
    void WriteColorRGBA(const Color& color)
    {
        m_Cursor.WriteFloat(color.r);
        m_Cursor.WriteFloat(color.g);
        m_Cursor.WriteFloat(color.b);
        m_Cursor.WriteFloat(color.a);
    }
    void WriteDouble(double value) { m_Cursor.Write(&value, sizeof(value)); }
    void WriteStdString(const std::string& value)
    {
        m_Cursor.WriteInt(static_cast<int32_t>(value.size()));
        if (!value.empty())
            m_Cursor.Write(value.data(), value.size());
    }

    // Typeless data, step 1: the int32 byte count.
    void TransferTypelessDataSize(const int& byteCount, const char* = nullptr, MetaFlags = kNoMetaFlags) { m_Cursor.WriteInt(byteCount); }
    // Step 2: byteCount bytes of source, then align (also for 0 bytes).
    void WriteTypelessData(int byteCount, const void* source);
    void TransferTypelessDataBytes(int byteCount, void* data) { WriteTypelessData(byteCount, data); }

    bool HasError() const { return false; }

private:
    template<class Container>
    void WriteArrayToResourceImage(Container& data)
    {
        BlockMemoryCacheWriter sink(kMemSerialization);
        BinaryWriteTransfer imageWrite(GetFlags());
        imageWrite.SetUserData(GetUserData());
        imageWrite.GetCursor().InitWrite(sink);
        imageWrite.WriteElements(data);
        imageWrite.GetCursor().CompleteWriting();
        std::vector<uint8_t> bytes;
        sink.CopyTo(bytes);
        std::vector<uint8_t>& image = *m_ResourceImage;
        image.resize((image.size() + 3) & ~static_cast<size_t>(3), 0);
        const uint32_t offset = static_cast<uint32_t>(image.size());
        image.insert(image.end(), bytes.begin(), bytes.end());
        m_Cursor.WriteUInt32(static_cast<uint32_t>(data.size()));
        m_Cursor.WriteUInt32(offset);
    }

    template<class T>
    void TransferElement(T& element)
    {
        SerializeTraits<T>::Transfer(element, *this);
        if constexpr (kIsStringField<T>)
            Align();
    }

    CacheWriteCursor m_Cursor;
    std::vector<uint8_t>* m_ResourceImage = nullptr;
    bool m_NextArrayToImage = false;
};
