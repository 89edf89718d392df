// libFuzzer target: the mesh and vertex-data readers over arbitrary bytes.
// The first byte picks the reader (even: a whole mesh, odd: vertex data
// alone); the rest is the stored object. Whatever a read leaves must be
// walkable: every channel lies inside the data block, every submesh inside
// the index buffer with indices below the vertex count, a skin matches the
// vertices and blend-shape ranges fit. The walks touch every byte they
// claim, so the sanitizers catch a claim past an allocation.
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Core/Cache/MemoryCacherReadBlocks.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

void RecordClassCallbacks_EditorExtension();

namespace
{
volatile uint8_t g_Sink;

void Touch(const uint8_t* p, size_t n)
{
    uint8_t x = 0;
    for (size_t i = 0; i < n; ++i)
        x ^= p[i];
    g_Sink = x;
}

void CheckVertexData(const VertexData& data)
{
    if (data.GetDataPtr() == nullptr)
        return;
    const uint8_t* begin = data.GetDataPtr();
    const uint8_t* end = begin + data.GetDataSize();
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if (!data.HasChannel(c))
            continue;
        const MeshChannelInfo& info = data.GetChannel(c);
        const size_t size = size_t(VertexData::GetFormatSize(info.format)) * info.dimension;
        StrideIterator it = data.GetChannelBegin(c);
        for (uint32_t v = 0; v < data.GetVertexCount(); ++v)
        {
            const uint8_t* p = it.pointer + size_t(v) * size_t(it.stride);
            if (p < begin || p + size > end)
                std::abort();
            Touch(p, size);
        }
    }
}

void CheckMesh(Mesh& mesh)
{
    CheckVertexData(mesh.GetVertexData());
    const uint32_t vertices = mesh.GetVertexCount();
    for (int s = 0; s < mesh.GetSubMeshCount(); ++s)
    {
        const SubMesh& sub = mesh.GetSubMesh(s);
        if (sub.indexCount == 0)
            continue;
        if (uint64_t(sub.firstByte) + 2ull * sub.indexCount > mesh.GetIndexBuffer().size())
            std::abort();
        const uint16_t* indices = mesh.GetSubMeshIndices(s);
        for (uint32_t k = 0; k < sub.indexCount; ++k)
            if (indices[k] >= vertices)
                std::abort();
    }
    if (!mesh.GetSkin().empty() && mesh.GetSkin().size() != vertices)
        std::abort();
    const BlendShapeData& shapes = mesh.GetBlendShapeData();
    for (const BlendShapeVertex& v : shapes.vertices)
        if (v.index >= vertices)
            std::abort();
    for (const MeshBlendShape& shape : shapes.shapes)
        if (uint64_t(shape.firstVertex) + shape.vertexCount > shapes.vertices.size())
            std::abort();
    mesh.RecalculateBounds();
    mesh.GetSkinInfo(2);
    mesh.GetSkinInfo(1);
    mesh.GetMaxBoneIndex();
    mesh.GetPrimitiveCount();
}

bool Setup()
{
    SetLogCallback([](const char*, const char*, int) {}, true);
    InitializeObjectRegistry();
    InitializeEventManager();
    RecordClassCallbacks_EditorExtension();
    RecordClassCallbacks_Mesh();
    CallRegisterClassCallbacks();
    CallInitializeClassCallbacks();
    return true;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    static const bool ready = Setup();
    (void)ready;
    if (size < 1)
        return 0;
    const bool vertexDataOnly = (data[0] & 1) != 0;
    std::vector<uint8_t> bytes(data + 1, data + size);
    bytes.resize(std::max<size_t>(bytes.size(), 1));
    uint8_t* block = bytes.data();
    MemoryCacherReadBlocks reader(&block, size - 1, std::max<size_t>(bytes.size(), 1));
    BinaryReadTransfer transfer(TransferFlags(0));
    transfer.GetCursor().InitRead(reader, 0, size - 1);
    if (vertexDataOnly)
    {
        VertexData vertexData;
        vertexData.Transfer(transfer);
        transfer.GetCursor().EndRead();
        CheckVertexData(vertexData);
        return 0;
    }
    Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    mesh->VirtualTransferRead(transfer);
    transfer.GetCursor().EndRead();
    CheckMesh(*mesh);
    ObjectRegistryAutoLock lock;
    Object::DestroySingleObject(mesh);
    return 0;
}
