// BinaryReadTransfer: the transfer kind that reads an object's fields from a
// block-cached input (little-endian, the platform's order). The caller
// attaches the cursor to a reader and the object's byte range, runs the
// object's Object::VirtualTransferRead, then ends the read and compares the
// bytes consumed with the object's size.
//
// Outside input: every count and length taken from the stream is checked
// against the bytes left in the range before anything is allocated. A
// negative or too large count marks the object corrupt: it is reported once,
// HasError() turns true, and every later read yields zeros, so the caller
// fails the load.
#pragma once

#include "Runtime/Core/Cache/CacheReadCursor.h"
#include "Runtime/Core/Cache/MemoryCacherReadBlocks.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Core/Transfer/TransferBase.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class BinaryReadTransfer : public TransferBase
{
public:
    explicit BinaryReadTransfer(TransferFlags flags) : TransferBase(flags), m_Error(false), m_NextArrayFromImage(false) {}

    static constexpr bool IsReading() { return true; }

    // The cursor the caller attaches (InitRead) before the read and ends after it.
    CacheReadCursor& GetCursor() { return m_Cursor; }

    template<class T>
    void Transfer(T& data, const char*, MetaFlags = kNoMetaFlags) { SerializeTraits<T>::Transfer(data, *this); }
    template<class T>
    void TransferWithTypeString(T& data, const char*, const char*, MetaFlags = kNoMetaFlags) { SerializeTraits<T>::Transfer(data, *this); }

    template<class T>
    void TransferBasicData(T& data)
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            // Any stored byte other than 0 reads as true; a bool never holds
            // another bit pattern.
            uint8_t byte = 0;
            ReadRaw(&byte, 1);
            data = byte != 0;
        }
        else
            ReadRaw(&data, sizeof(T));
    }

    // n bytes into destination; zeros once the read has failed.
    void ReadRaw(void* destination, size_t n)
    {
        if (!m_Error)
            m_Cursor.Read(destination, n);
        else
            std::memset(destination, 0, n);
    }
    // To the next multiple of 4 of the stream position.
    void Align()
    {
        if (!m_Error)
            m_Cursor.Align();
    }

    // int32 length, then the bytes. The class routine aligns after a string
    // field; a string element of an array or map is aligned by the array
    // transfer, since no routine runs between elements (the type tree marks
    // every string's bytes as aligned).
    template<class S>
    void TransferString(S& data)
    {
        int32_t length = ReadCount(1);
        data.resize(static_cast<size_t>(length));
        if (length > 0)
            ReadRaw(&data[0], static_cast<size_t>(length));
    }
    // Resource-image mode: when the file being read carries an in-memory
    // resource image, the array a class marks is stored in the stream as a
    // uint32 element count and a uint32 byte offset into the image, where
    // its elements lie in the stream's own form. The mark holds for that one
    // array; without an image the array is read in place.
    void TakeNextArrayFromResourceImage() { m_NextArrayFromImage = m_Cursor.GetArrayResourceImage() != nullptr; }
    bool IsNextArrayFromResourceImage() const { return m_NextArrayFromImage; }

    // int32 count, then the elements; plain elements in one block.
    template<class Container>
    void TransferSTLStyleArray(Container& data, MetaFlags = kNoMetaFlags)
    {
        typedef SerializeTraits<typename Container::value_type> Traits;
        if (m_NextArrayFromImage)
        {
            m_NextArrayFromImage = false;
            ReadArrayFromResourceImage(data);
            return;
        }
        int32_t count = ReadCount(Traits::kMinimumStreamSize);
        data.clear();
        data.resize(static_cast<size_t>(count));
        ReadElements(data, count);
    }

    // The elements of an array whose count was read, from this stream.
    template<class Container>
    void ReadElements(Container& data, int32_t count)
    {
        typedef typename Container::value_type Element;
        typedef SerializeTraits<Element> Traits;
        if constexpr (std::is_same_v<Container, std::vector<bool, typename Container::allocator_type>>)
        {
            for (int32_t i = 0; i < count; ++i)
            {
                bool value = false;
                TransferBasicData(value);
                data[i] = value;
            }
        }
        else if constexpr (Traits::kIsPlainData)
        {
            if (count > 0)
                ReadRaw(&*data.begin(), static_cast<size_t>(count) * sizeof(Element));
        }
        else
        {
            for (Element& element : data)
            {
                TransferElement(element);
                if (m_Error)
                    break;
            }
        }
    }
    // int32 count, the map cleared, then count pairs inserted.
    template<class Map>
    void TransferSTLStyleMap(Map& data, MetaFlags = kNoMetaFlags)
    {
        typedef std::pair<typename Map::key_type, typename Map::mapped_type> Pair;
        int32_t count = ReadCount(SerializeTraits<Pair>::kMinimumStreamSize);
        data.clear();
        for (int32_t i = 0; i < count && !m_Error; ++i)
        {
            Pair element{};
            TransferElement(element.first);
            TransferElement(element.second);
            data.insert(std::move(element));
        }
    }

    // A vector of strings (each aligned after its bytes).
    template<class Container>
    void TransferStringVector(Container& data) { TransferSTLStyleArray(data); }
    // A byte array: int32 count and the bytes as one block, then aligned.
    template<class Container>
    void TransferByteArray(Container& data)
    {
        TransferSTLStyleArray(data);
        Align();
    }
    // A float colour (any record with float members r, g, b, a): four
    // floats in that order.
    template<class Color>
    void ReadColorRGBA(Color& color)
    {
        TransferBasicData(color.r);
        TransferBasicData(color.g);
        TransferBasicData(color.b);
        TransferBasicData(color.a);
    }
    void ReadDouble(double& value) { TransferBasicData(value); }
    // The engine string form: int32 length and the bytes (the caller pads).
    void ReadStdString(std::string& value) { TransferString(value); }

    // Typeless data, step 1: the int32 byte count into byteCount (0 when it
    // is negative or exceeds the bytes left: the read then fails).
    void TransferTypelessDataSize(int& byteCount, const char* = nullptr, MetaFlags = kNoMetaFlags) { byteCount = ReadCount(1); }
    // Step 2: byteCount bytes into destination, skipped when it is null;
    // then align (also for 0 bytes).
    void ReadTypelessData(int byteCount, void* destination);
    void TransferTypelessDataBytes(int byteCount, void* data) { ReadTypelessData(byteCount, data); }

    // True once a count was corrupt or the cursor left the object's range.
    bool HasError() const { return m_Error || m_Cursor.HasError(); }
    // Reads an int32 count of elements taking at least minimumElementSize
    // stream bytes each; a negative count, or one the bytes left in the
    // range cannot hold, is reported, fails the read and gives 0.
    int32_t ReadCount(size_t minimumElementSize);
    // The same check for a count already read.
    bool ValidateCount(int32_t count, size_t minimumElementSize);

private:
    // The array of the resource-image mode: its count and offset from the
    // stream, its elements from the image by a read of the same flags over
    // the image's bytes. A span outside the image, or elements that do not
    // read, mark the object corrupt and leave the array empty.
    template<class Container>
    void ReadArrayFromResourceImage(Container& data)
    {
        typedef SerializeTraits<typename Container::value_type> Traits;
        uint32_t count = 0;
        uint32_t offset = 0;
        TransferBasicData(count);
        TransferBasicData(offset);
        data.clear();
        if (HasError())
            return;
        const ResourceImage* image = m_Cursor.GetArrayResourceImage();
        const size_t elementSize = Traits::kMinimumStreamSize > 0 ? Traits::kMinimumStreamSize : 1;
        const size_t imageSize = ResourceImageSize(image);
        if (image == nullptr || offset > imageSize || count > (imageSize - offset) / elementSize || count > 0x7fffffffu)
        {
            ReportResourceImageSpan(count, offset, imageSize);
            return;
        }
        std::uint8_t* block = const_cast<std::uint8_t*>(m_Cursor.GetResourceImageData(0, imageSize));
        MemoryCacherReadBlocks source(&block, imageSize, imageSize > 0 ? imageSize : 1);
        BinaryReadTransfer imageRead(GetFlags());
        imageRead.SetUserData(GetUserData());
        imageRead.GetCursor().InitRead(source, offset, imageSize - offset);
        data.resize(static_cast<size_t>(count));
        imageRead.ReadElements(data, static_cast<int32_t>(count));
        imageRead.GetCursor().EndRead();
        if (imageRead.HasError())
        {
            data.clear();
            ReportResourceImageSpan(count, offset, imageSize);
        }
    }
    static size_t ResourceImageSize(const ResourceImage* image);
    void ReportResourceImageSpan(uint32_t count, uint32_t offset, size_t imageSize);

    // One element of an array or map (or one half of a map's pair); a string
    // element is followed by its alignment.
    template<class T>
    void TransferElement(T& element)
    {
        SerializeTraits<T>::Transfer(element, *this);
        if constexpr (kIsStringField<T>)
            Align();
    }

    CacheReadCursor m_Cursor;
    bool m_Error;
    bool m_NextArrayFromImage;
};
