/*
 * Serialises typed values in one of two modes, chosen by whether a new-state image was given.
 * Without one, values go straight to or from the stream; with one, each typed value is compared
 * with its predecessor in the previous image and then recorded in the new one. Two offsets walk
 * the images in step with the calls, so writer and reader must serialise the same types in the
 * same order. Except for bools and raw bytes, values pass through SerializeDelta, and failures
 * gather in flags that stay set.
 */
#include "Runtime/Networking/ValuePacker.h"

#include "PlatformKit/Net/NetBitStream.h"
#include "PlatformKit/Net/NetStringCodec.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace
{
constexpr unsigned kStringLimit = 4096;
}

// A null previous image forces its size to 0, so a first state is compared with zeros: an int of 0
// then costs just its change bit.
ValuePacker::ValuePacker(plat::NetBitStream& stream, std::vector<uint8_t>* newState, const uint8_t* previous,
                         uint32_t previousSize, bool reading)
    : m_Stream(&stream)
    , m_PreviousData(previous)
    , m_PreviousSize(previous != nullptr ? previousSize : 0)
    , m_NewState(newState)
    , m_Reading(reading)
{
}

ValuePacker::ValuePacker(plat::NetBitStream& stream, bool reading) : m_Stream(&stream), m_Reading(reading)
{
}

template<class T>
T ValuePacker::TakePrevious()
{
    // The copy goes through memcpy because the image is packed: an int recorded after a bool
    // starts at offset 1. Past the end the value stays zero, yet the offset still advances, so
    // later values read as zero too.
    T value {};
    if (m_PreviousOffset + sizeof(T) <= m_PreviousSize)
        std::memcpy(&value, m_PreviousData + m_PreviousOffset, sizeof(T));
    m_PreviousOffset += sizeof(T);
    return value;
}

std::string ValuePacker::TakePreviousString()
{
    const uint32_t length = TakePrevious<uint32_t>();
    std::string value;
    // The first test keeps the subtraction from wrapping below 0 when the length itself lay past
    // the end of the image.
    if (m_PreviousOffset <= m_PreviousSize && length <= m_PreviousSize - m_PreviousOffset)
        value.assign(reinterpret_cast<const char*>(m_PreviousData + m_PreviousOffset), length);
    m_PreviousOffset += length;
    return value;
}

template<class T>
void ValuePacker::Record(const T& value)
{
    // Grows the caller's image only where it is too short; bytes it already holds are overwritten
    // in place.
    if (m_NewState->size() < m_NewOffset + sizeof(T))
        m_NewState->resize(m_NewOffset + sizeof(T));
    std::memcpy(m_NewState->data() + m_NewOffset, &value, sizeof(T));
    m_NewOffset += sizeof(T);
}

void ValuePacker::RecordString(const std::string& value)
{
    Record(static_cast<uint32_t>(value.size()));
    if (m_NewState->size() < m_NewOffset + value.size())
        m_NewState->resize(m_NewOffset + value.size());
    std::memcpy(m_NewState->data() + m_NewOffset, value.data(), value.size());
    m_NewOffset += static_cast<uint32_t>(value.size());
}

template<class T>
void ValuePacker::RecordValue(const T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        RecordString(value);
    else
        Record(value);
}

template<class T, class Equal, class WriteFn, class ReadFn>
void ValuePacker::SerializeDelta(T& value, Equal equal, WriteFn write, ReadFn read)
{
    if (m_NewState == nullptr)
    {
        // read stands before m_Ok so that it runs even after an earlier failure, while the flag
        // stays false.
        if (m_Reading)
            m_Ok = read(value) && m_Ok;
        else
        {
            write(value);
            m_Changed = true;
        }
        return;
    }
    // The predecessor is taken before the change bit is known, because its offset must advance for
    // changed and unchanged values alike.
    T previous;
    if constexpr (std::is_same_v<T, std::string>)
        previous = TakePreviousString();
    else
        previous = TakePrevious<T>();
    if (m_Reading)
    {
        bool changed = false;
        if (!m_Stream->ReadBool(changed))
        {
            m_Ok = false;
            value = previous;
        }
        else if (changed)
            m_Ok = read(value) && m_Ok;
        else
            value = previous;
    }
    else if (equal(value, previous))
    {
        // The receiver keeps its previous value, so the image records that
        // one: slow drifts add up until they cross the threshold.
        m_Stream->WriteBool(false);
        // With a threshold of 0.1 and 1.00 held by the receiver, 1.06 is skipped and 1.00 recorded
        // again; a following 1.12 differs by 0.12 and is sent.
        RecordValue(previous);
        return;
    }
    else
    {
        m_Stream->WriteBool(true);
        write(value);
        m_Changed = true;
    }
    RecordValue(value);
}

// A bool goes out without a change bit, which would cost as much as the value. A difference from
// the previous image shows only in HasChanged, and the image keeps it as one byte of 0 or 1.
void ValuePacker::SerializeBool(bool& value)
{
    if (m_NewState == nullptr)
    {
        if (m_Reading)
            m_Ok = m_Stream->ReadBool(value) && m_Ok;
        else
        {
            m_Stream->WriteBool(value);
            m_Changed = true;
        }
        return;
    }
    const bool previous = TakePrevious<uint8_t>() != 0;
    if (m_Reading)
    {
        if (!m_Stream->ReadBool(value))
        {
            m_Ok = false;
            value = previous;
        }
    }
    else
    {
        m_Stream->WriteBool(value);
        m_Changed = m_Changed || value != previous;
    }
    Record(static_cast<uint8_t>(value ? 1 : 0));
}

void ValuePacker::SerializeChar(char& value)
{
    SerializeDelta(value, [](char a, char b) { return a == b; },
        [this](char v) { m_Stream->WriteU8(static_cast<uint8_t>(v)); },
        [this](char& v) { uint8_t raw; const bool ok = m_Stream->ReadU8(raw); v = static_cast<char>(raw); return ok; });
}

void ValuePacker::SerializeShort(int16_t& value)
{
    SerializeDelta(value, [](int16_t a, int16_t b) { return a == b; },
        [this](int16_t v) { m_Stream->WriteI16(v); }, [this](int16_t& v) { return m_Stream->ReadI16(v); });
}

void ValuePacker::SerializeInt(int32_t& value)
{
    SerializeDelta(value, [](int32_t a, int32_t b) { return a == b; },
        [this](int32_t v) { m_Stream->WriteI32(v); }, [this](int32_t& v) { return m_Stream->ReadI32(v); });
}

void ValuePacker::SerializeFloat(float& value, float maxDelta)
{
    // Unchanged while strictly within the threshold; a threshold of 0 makes
    // every float count as changed.
    SerializeDelta(value, [maxDelta](float a, float b) { return std::fabs(a - b) < maxDelta; },
        [this](float v) { m_Stream->WriteFloat(v); }, [this](float& v) { return m_Stream->ReadFloat(v); });
}

// Each component has its own change bit, so a move along x alone sends three bits and one float.
void ValuePacker::SerializeVector3(Vector3f& value, float maxDelta)
{
    SerializeFloat(value.x, maxDelta);
    SerializeFloat(value.y, maxDelta);
    SerializeFloat(value.z, maxDelta);
}

// Components are compared one by one, not as rotations: the negated quaternion turns the same way
// but counts as changed, and the receiver can hold a mix of old and new components.
void ValuePacker::SerializeQuaternion(Quaternionf& value, float maxDelta)
{
    SerializeFloat(value.x, maxDelta);
    SerializeFloat(value.y, maxDelta);
    SerializeFloat(value.z, maxDelta);
    SerializeFloat(value.w, maxDelta);
}

void ValuePacker::SerializeViewID(NetworkViewID& value)
{
    // A refused ID writes nothing after its change bit, which leaves the record unreadable from
    // there on; m_Encodable therefore stays false for the rest of the packer's life.
    SerializeDelta(value, [](const NetworkViewID& a, const NetworkViewID& b) { return a == b; },
        [this](const NetworkViewID& v) { m_Encodable = v.Write(*m_Stream) && m_Encodable; },
        [this](NetworkViewID& v) { return v.Read(*m_Stream); });
}

void ValuePacker::SerializeString(std::string& value)
{
    SerializeDelta(value, [](const std::string& a, const std::string& b) { return a == b; },
        [this](const std::string& v) { plat::NetStringCodec::Encode(v, kStringLimit, *m_Stream); },
        [this](std::string& v) { return plat::NetStringCodec::Decode(v, kStringLimit, *m_Stream); });
}

// Raw bytes touch neither image and carry no change bit, and writing them counts as a change even
// when they equal the last ones.
void ValuePacker::SerializeBytes(uint8_t* data, size_t length)
{
    if (m_Reading)
        m_Ok = m_Stream->ReadBytes(data, length) && m_Ok;
    else
    {
        m_Stream->WriteBytes(data, length);
        m_Changed = true;
    }
}
