// Reads of what peers send, below the manager: view-ID codes, the value
// packer with and without a previous image, the string codec and the kit's
// RPC packets with a handler that decodes its parameters. The first byte
// splits the rest into a previous image and the stream.
#include "PlatformKit/Net/NetBitStream.h"
#include "PlatformKit/Net/NetPeer.h"
#include "PlatformKit/Net/NetStringCodec.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Networking/ValuePacker.h"

#include <cstddef>
#include <cstdint>

namespace
{
void ReadEveryKind(ValuePacker& packer)
{
    bool flag;
    char c;
    int16_t s;
    int32_t i;
    float f;
    Vector3f v;
    Quaternionf q;
    NetworkViewID id;
    std::string text;
    uint8_t bytes[16];
    packer.SerializeBool(flag);
    packer.SerializeChar(c);
    packer.SerializeShort(s);
    packer.SerializeInt(i);
    packer.SerializeFloat(f, 0.1f);
    packer.SerializeVector3(v, 0.1f);
    packer.SerializeQuaternion(q, 0.1f);
    packer.SerializeViewID(id);
    packer.SerializeString(text);
    packer.SerializeBytes(bytes, sizeof bytes);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t split = data[0] % size;
    const uint8_t* previous = data + 1;
    const size_t previousSize = split > 0 ? split - 1 : 0;
    const uint8_t* body = data + split;
    const size_t bodySize = size - split;

    {
        plat::NetBitStream stream(body, bodySize);
        NetworkViewID id;
        while (id.Read(stream))
        {
        }
    }
    {
        plat::NetBitStream stream(body, bodySize);
        std::vector<uint8_t> image;
        ValuePacker delta(stream, &image, previous, static_cast<uint32_t>(previousSize), true);
        ReadEveryKind(delta);
        plat::NetBitStream plainStream(body, bodySize);
        ValuePacker plain(plainStream, true);
        ReadEveryKind(plain);
    }
    {
        plat::NetBitStream stream(body, bodySize);
        std::string text;
        plat::NetStringCodec::Decode(text, 4096, stream);
    }
    {
        static plat::NetPeer* peer = [] {
            auto* made = new plat::NetPeer();
            made->RegisterRPC("Hit", [](plat::NetRPCCall& call) {
                plat::NetBitStream parameters(call.input, (call.numberOfBits + 7) / 8);
                ValuePacker packer(parameters, true);
                ReadEveryKind(packer);
            });
            return made;
        }();
        peer->HandleRPCPacket(body, bodySize, plat::SystemAddress());
    }
    return 0;
}
