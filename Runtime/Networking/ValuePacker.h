// The one serialiser of networked values: RPC parameters, the synchronised
// state of network views and what scripts serialise in
// OnSerializeNetworkView. It reads or writes typed values on a kit bit
// stream, and for state updates compresses against the previous state of the
// same object: each value is then preceded by a change bit and only changed
// values travel. The new-state image (host layout, in serialisation order)
// becomes the previous image of the next update.
//
// A packer lives for one serialisation on its user's stack; reads never fail
// loudly: callers test IsOk after the whole record.
#pragma once

#include "Runtime/Networking/NetworkViewID.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat { class NetBitStream; }
struct Vector3f;
struct Quaternionf;

class ValuePacker
{
public:
    // State synchronisation: delta compressed against previous (may be null
    // with size 0), building the new image into newState (caller-owned).
    ValuePacker(plat::NetBitStream& stream, std::vector<uint8_t>* newState, const uint8_t* previous,
                uint32_t previousSize, bool reading);
    // RPCs: no delta compression.
    ValuePacker(plat::NetBitStream& stream, bool reading);

    void SerializeBool(bool& value);
    void SerializeChar(char& value);
    void SerializeShort(int16_t& value);
    void SerializeInt(int32_t& value);
    void SerializeFloat(float& value, float maxDelta);
    void SerializeVector3(Vector3f& value, float maxDelta);
    void SerializeQuaternion(Quaternionf& value, float maxDelta);
    void SerializeViewID(NetworkViewID& value);
    void SerializeString(std::string& value);
    // Without delta compression only.
    void SerializeBytes(uint8_t* data, size_t length);

    bool IsReading() const { return m_Reading; }
    bool IsOk() const { return m_Ok; }
    // A write put on the stream something the receiver did not hold.
    bool HasChanged() const { return m_Changed; }
    // False when a view ID could not be encoded: the message must not go.
    bool IsEncodable() const { return m_Encodable; }

private:
    template<class T> T TakePrevious();
    std::string TakePreviousString();
    template<class T> void Record(const T& value);
    void RecordString(const std::string& value);
    template<class T> void RecordValue(const T& value);
    template<class T, class Equal, class WriteFn, class ReadFn>
    void SerializeDelta(T& value, Equal equal, WriteFn write, ReadFn read);

    plat::NetBitStream* m_Stream;
    uint32_t m_PreviousOffset = 0;
    const uint8_t* m_PreviousData = nullptr;
    uint32_t m_PreviousSize = 0;
    std::vector<uint8_t>* m_NewState = nullptr;
    uint32_t m_NewOffset = 0;
    bool m_Changed = false;
    bool m_Reading;
    bool m_Ok = true;
    bool m_Encodable = true;
};
