#include "Runtime/Graphics/Mesh/Mesh.h"

#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

NUVRA_IMPLEMENT_OBJECT_CLASS(Mesh)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Mesh)

namespace
{
struct MinMax
{
    Vector3f min{INFINITY, INFINITY, INFINITY};
    Vector3f max{-INFINITY, -INFINITY, -INFINITY};
    void Extend(const Vector3f& p)
    {
        min = Vector3f(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
        max = Vector3f(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
    }
    AABB ToAABB() const { return AABB::FromMinMax(min, max); }
};

Vector3f PositionAt(const VertexData& data, uint32_t vertex)
{
    StrideIterator it = data.GetChannelBegin(kShaderChannelVertex);
    Vector3f p;
    std::memcpy(&p, it.pointer + size_t(vertex) * size_t(it.stride), sizeof(Vector3f));
    return p;
}

std::string Describe(const Mesh& mesh)
{
    return std::string("Mesh '") + mesh.GetName() + "'";
}
}

Mesh::Mesh(MemoryLabel label, ObjectCreationMode mode)
    : NamedObject(label, mode)
    , m_SubMeshes(1)
{
}

Mesh::~Mesh()
{
    ReleaseMainThreadResources();
    m_ObjectUsers.Clear();
    m_CollisionMeshUsers.Clear();
}

bool Mesh::ReleaseMainThreadResources()
{
    NotifyUsers(&MeshUser::OnDidModifyMeshDelete);
    // A collider drops its shape and unlinks itself: step before sending.
    for (IntrusiveListNode<Object>* node = m_CollisionMeshUsers.First(); node != m_CollisionMeshUsers.End();)
    {
        IntrusiveListNode<Object>* next = node->Next();
        MessageData data;
        SendMessageDirect(*node->GetOwner(), kOnDidModifyMeshDelete, data);
        node->Unlink();
        node = next;
    }
    DeleteVBO();
    ReleaseCollisionShapes();
    return true;
}

void Mesh::ReleaseCollisionShapes()
{
    IPhysics* physics = GetIPhysics();
    if (m_CollisionMesh.triangle != nullptr && physics != nullptr)
        physics->ReleaseNxTriangleMesh(m_CollisionMesh.triangle);
    if (m_CollisionMesh.convex != nullptr && physics != nullptr)
        physics->ReleaseNxConvexMesh(m_CollisionMesh.convex);
    m_CollisionMesh.triangle = nullptr;
    m_CollisionMesh.convex = nullptr;
}

void* Mesh::GetCollisionTriangleMesh()
{
    if (m_CollisionMesh.triangle == nullptr)
        if (IPhysics* physics = GetIPhysics())
            m_CollisionMesh.triangle = physics->CreateNxMeshFromMesh(*this, 0, 0, 0);
    return m_CollisionMesh.triangle;
}

void* Mesh::GetCollisionConvexMesh()
{
    if (m_CollisionMesh.convex == nullptr)
        if (IPhysics* physics = GetIPhysics())
            m_CollisionMesh.convex = physics->CreateNxMeshFromMesh(*this, 1, 0, 0);
    return m_CollisionMesh.convex;
}

void Mesh::AwakeFromLoadThreaded()
{
    Super::AwakeFromLoadThreaded();
    IPhysics* physics = GetIPhysics();
    if (physics == nullptr)
        return;
    if ((m_MeshUsageFlags & 4) != 0 && m_CollisionMesh.triangle == nullptr)
        m_CollisionMesh.triangle = physics->CookMeshToNewStream(*this, 0);
    if ((m_MeshUsageFlags & 2) != 0 && m_CollisionMesh.convex == nullptr)
        m_CollisionMesh.convex = physics->CookMeshToNewStream(*this, 1);
}

void Mesh::DeleteVBO()
{
    if (m_VBO == nullptr)
        return;
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->DeleteVBO(m_VBO);
    m_VBO = nullptr;
}

void Mesh::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    const bool hasShapes = m_CollisionMesh.triangle != nullptr || m_CollisionMesh.convex != nullptr;
    if (hasShapes && (mode & kAwakeLoadedFromFile) == 0)
        m_CollisionMesh.stale = true;
    // After a load on the loading thread the handles hold cooked streams.
    IPhysics* physics = GetIPhysics();
    if ((mode & kAwakeOffMainThread) != 0 && physics != nullptr)
    {
        for (int kind = 0; kind < 2; ++kind)
        {
            void*& handle = kind == 0 ? m_CollisionMesh.triangle : m_CollisionMesh.convex;
            if (handle == nullptr)
                continue;
            void* stream = handle;
            handle = physics->CreateNxMeshFromStream(kind, stream);
            physics->DeleteStream(stream);
        }
    }
    UploadMeshData(!m_IsReadable);
}

void NotifyMeshUsers(IntrusiveList<MeshUser>& users, void (MeshUser::*hook)())
{
    // A user may unlink itself from its hook: step before calling.
    for (IntrusiveListNode<MeshUser>* node = users.First(); node != users.End();)
    {
        IntrusiveListNode<MeshUser>* next = node->Next();
        (node->GetOwner()->*hook)();
        node = next;
    }
}

void Mesh::NotifyUsers(void (MeshUser::*hook)())
{
    NotifyMeshUsers(m_ObjectUsers, hook);
}

const uint16_t* Mesh::GetSubMeshIndices(int index) const
{
    const SubMesh& sub = m_SubMeshes[size_t(index)];
    if (m_IndexBuffer.empty() || sub.firstByte >= m_IndexBuffer.size())
        return nullptr;
    return reinterpret_cast<const uint16_t*>(m_IndexBuffer.data() + sub.firstByte);
}

uint32_t Mesh::GetPrimitiveCount(int topology, uint32_t n)
{
    switch (topology)
    {
        case kMeshTopologyTriangles: return n / 3;
        case kMeshTopologyTriangleStrip: return n >= 2 ? n - 2 : 0;
        case kMeshTopologyQuads: return (n / 4) * 2;
        case kMeshTopologyLines: return n / 2;
        case kMeshTopologyLineStrip: return n >= 1 ? n - 1 : 0;
        case kMeshTopologyPoints: return n;
        default: return 0;
    }
}

uint32_t Mesh::GetPrimitiveCount() const
{
    uint32_t total = 0;
    for (const SubMesh& sub : m_SubMeshes)
        total += GetPrimitiveCount(sub.topology, sub.indexCount);
    return total;
}

VertexStreamsLayout Mesh::GetStreamsLayout() const
{
    return !m_Skin.empty() || !m_Shapes.channels.empty() ? kVertexStreamsSkinnedHotColdSplit : kVertexStreamsDefault;
}

VertexChannelsLayout Mesh::GetChannelsLayout() const
{
    // Without a device (the data build) the float layout is the answer.
    const bool halfVertices = GetGfxDeviceBase() != nullptr && GetGraphicsCaps().hasHalfFloatVertex;
    if (halfVertices && m_StreamCompression == 2)
        return kVertexChannelsCompressedAggressive;
    if (halfVertices && m_StreamCompression == 1)
        return kVertexChannelsCompressed;
    return kVertexChannelsDefault;
}

void Mesh::ValidateLoadedData()
{
    const uint32_t vertexCount = GetVertexCount();
    const uint64_t indexBytes = m_IndexBuffer.size();
    const uint16_t* indices = reinterpret_cast<const uint16_t*>(m_IndexBuffer.data());
    for (size_t i = 0; i < m_SubMeshes.size(); ++i)
    {
        SubMesh& sub = m_SubMeshes[i];
        bool good = sub.topology >= 0 && sub.topology <= kMeshTopologyPoints && (sub.firstByte & 1u) == 0 &&
            uint64_t(sub.firstByte) + 2ull * sub.indexCount <= indexBytes;
        if (good)
        {
            const uint16_t* first = indices + sub.firstByte / 2;
            for (uint32_t k = 0; k < sub.indexCount && good; ++k)
                good = first[k] < vertexCount;
        }
        if (!good)
        {
            ErrorStringObject(Describe(*this) + " submesh " + std::to_string(i) +
                    " does not fit its index buffer or vertices and is emptied",
                GetInstanceID());
            sub = SubMesh();
            sub.firstByte = uint32_t(std::min<uint64_t>(indexBytes, std::numeric_limits<uint32_t>::max())) & ~1u;
        }
    }

    if (!m_Skin.empty())
    {
        bool good = m_Skin.size() == vertexCount;
        for (const BoneInfluence& influence : m_Skin)
        {
            for (int k = 0; k < 4 && good; ++k)
                good = influence.boneIndex[k] >= 0;
            if (!good)
                break;
        }
        if (!good)
        {
            ErrorStringObject(Describe(*this) + " skin does not match its vertices and is dropped", GetInstanceID());
            m_Skin.clear();
        }
    }

    if (!m_Shapes.IsEmpty())
    {
        bool good = m_Shapes.fullWeights.size() == m_Shapes.shapes.size();
        for (const BlendShapeVertex& v : m_Shapes.vertices)
            good = good && v.index < vertexCount;
        for (const MeshBlendShape& shape : m_Shapes.shapes)
            good = good && uint64_t(shape.firstVertex) + shape.vertexCount <= m_Shapes.vertices.size();
        for (const MeshBlendShapeChannel& channel : m_Shapes.channels)
            good = good && channel.frameIndex >= 0 && channel.frameCount >= 0 &&
                uint64_t(channel.frameIndex) + uint64_t(channel.frameCount) <= m_Shapes.shapes.size();
        if (!good)
        {
            ErrorStringObject(Describe(*this) + " blend shapes do not fit the mesh and are dropped", GetInstanceID());
            m_Shapes = BlendShapeData();
        }
    }
    m_MaxBoneIndex = -1;
    m_CachedBonesBounds.clear();
    m_CachedSkin1.clear();
    m_CachedSkin2.clear();
    m_VerticesDirty = true;
    m_IndicesDirty = true;
}

int Mesh::GetMaxBoneIndex()
{
    if (m_MaxBoneIndex == -1)
    {
        // A negative index (a skin set from code) matches no bone either:
        // it answers the largest index, so that no bone count passes.
        int largest = 0;
        for (const BoneInfluence& influence : m_Skin)
            for (int k = 0; k < 4; ++k)
                largest = influence.boneIndex[k] < 0 ? std::numeric_limits<int32_t>::max()
                                                      : std::max(largest, int(influence.boneIndex[k]));
        m_MaxBoneIndex = largest;
    }
    return m_MaxBoneIndex;
}

const std::vector<Mesh::BoneBounds>& Mesh::GetCachedBonesBounds()
{
    if (!m_CachedBonesBounds.empty() || m_BindPose.empty() || m_Skin.size() != GetVertexCount() ||
        !m_VertexData.HasChannel(kShaderChannelVertex))
        return m_CachedBonesBounds;
    std::vector<MinMax> boxes(m_BindPose.size());
    for (uint32_t v = 0; v < GetVertexCount(); ++v)
    {
        const Vector3f p = PositionAt(m_VertexData, v);
        const BoneInfluence& influence = m_Skin[v];
        for (int k = 0; k < 4; ++k)
        {
            const int32_t bone = influence.boneIndex[k];
            if (influence.weight[k] > 0.0f && bone >= 0 && size_t(bone) < boxes.size())
                boxes[size_t(bone)].Extend(m_BindPose[size_t(bone)].MultiplyPoint3(p));
        }
    }
    m_CachedBonesBounds.resize(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        m_CachedBonesBounds[i] = BoneBounds{boxes[i].min, boxes[i].max};
    return m_CachedBonesBounds;
}

const void* Mesh::GetSkinInfo(int bonesPerVertex)
{
    if (m_Skin.empty())
        return nullptr;
    if (bonesPerVertex == 4)
        return m_Skin.data();
    if (bonesPerVertex == 2)
    {
        if (m_CachedSkin2.empty())
        {
            m_CachedSkin2.resize(m_Skin.size());
            for (size_t i = 0; i < m_Skin.size(); ++i)
            {
                const BoneInfluence& s = m_Skin[i];
                const float sum = s.weight[0] + s.weight[1];
                const float inv = sum != 0.0f ? 1.0f / sum : 0.0f;
                m_CachedSkin2[i].weight[0] = s.weight[0] * inv;
                m_CachedSkin2[i].weight[1] = s.weight[1] * inv;
                m_CachedSkin2[i].boneIndex[0] = s.boneIndex[0];
                m_CachedSkin2[i].boneIndex[1] = s.boneIndex[1];
            }
        }
        return m_CachedSkin2.data();
    }
    if (bonesPerVertex == 1)
    {
        if (m_CachedSkin1.empty())
        {
            m_CachedSkin1.resize(m_Skin.size());
            for (size_t i = 0; i < m_Skin.size(); ++i)
                m_CachedSkin1[i] = m_Skin[i].boneIndex[0];
        }
        return m_CachedSkin1.data();
    }
    return nullptr;
}

uint32_t Mesh::ResizeVertices(uint32_t count, uint32_t channelMask)
{
    const VertexStreamsLayout streams = GetStreamsLayout();
    const VertexChannelsLayout formats = GetChannelsLayout();
    const uint32_t before = m_VertexData.GetChannelMask();
    if (count == GetVertexCount() && channelMask == before && m_VertexData.ConformsToStreamsLayout(streams) &&
        m_VertexData.ConformsToChannelsLayout(formats) && (count == 0 || m_VertexData.GetDataPtr() != nullptr))
        return 0;
    m_VertexData.Resize(count, channelMask, streams, formats);
    if (!m_Skin.empty())
        m_Skin.resize(count);
    return m_VertexData.GetChannelMask() & ~before;
}

void Mesh::InitChannelsToDefault(uint32_t first, uint32_t count, uint32_t channelMask)
{
    const VertexData& data = m_VertexData;
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if ((channelMask & (1u << c)) == 0 || !data.HasChannel(c))
            continue;
        StrideIterator it = data.GetChannelBegin(c);
        const MeshChannelInfo& info = data.GetChannel(c);
        const size_t size = size_t(VertexData::GetFormatSize(info.format)) * info.dimension;
        const bool copyUV = c == kShaderChannelTexCoord1 && data.HasChannel(kShaderChannelTexCoord0) &&
            data.GetChannel(kShaderChannelTexCoord0).format == info.format;
        StrideIterator uv = data.GetChannelBegin(kShaderChannelTexCoord0);
        for (uint32_t v = first; v < first + count; ++v)
        {
            uint8_t* dst = it.pointer + size_t(v) * size_t(it.stride);
            if (c == kShaderChannelColor)
                std::memset(dst, 0xFF, size);
            else if (copyUV)
                std::memcpy(dst, uv.pointer + size_t(v) * size_t(uv.stride), size);
            else
                std::memset(dst, 0, size);
        }
    }
}

void Mesh::FormatVertices()
{
    ResizeVertices(GetVertexCount(), GetAvailableChannels());
}

void Mesh::SetChannelsDirty(uint32_t changedChannels, bool indicesChanged)
{
    if (changedChannels != 0)
        m_VerticesDirty = true;
    if (indicesChanged)
        m_IndicesDirty = true;
    // Collision shapes follow the positions and the triangles only.
    const bool geometryChanged = (changedChannels & (1u << kShaderChannelVertex)) != 0 || indicesChanged;
    if (geometryChanged && (m_CollisionMesh.triangle != nullptr || m_CollisionMesh.convex != nullptr))
        m_CollisionMesh.stale = true;
    NotifyUsers(&MeshUser::OnDidModifyMesh);
}

void Mesh::RecalculateSubMeshVertexRange(int index)
{
    SubMesh& sub = m_SubMeshes[size_t(index)];
    if (sub.indexCount == 0)
    {
        sub.firstVertex = 0;
        sub.vertexCount = 0;
        return;
    }
    const uint16_t* indices = GetSubMeshIndices(index);
    uint32_t lowest = 0xFFFF, highest = 0;
    for (uint32_t k = 0; indices != nullptr && k < sub.indexCount; ++k)
    {
        lowest = std::min<uint32_t>(lowest, indices[k]);
        highest = std::max<uint32_t>(highest, indices[k]);
    }
    sub.firstVertex = lowest;
    sub.vertexCount = highest - lowest + 1;
}

void Mesh::RecalculateSubMeshBounds(int index)
{
    SubMesh& sub = m_SubMeshes[size_t(index)];
    const uint16_t* indices = GetSubMeshIndices(index);
    if (sub.indexCount == 0 || indices == nullptr || !m_VertexData.HasChannel(kShaderChannelVertex) ||
        m_VertexData.GetDataPtr() == nullptr)
    {
        sub.localAABB = AABB();
        return;
    }
    MinMax box;
    for (uint32_t k = 0; k < sub.indexCount; ++k)
    {
        if (indices[k] < GetVertexCount())
            box.Extend(PositionAt(m_VertexData, indices[k]));
    }
    sub.localAABB = box.ToAABB();
}

void Mesh::RecalculateBoundsInternal()
{
    const uint32_t count = GetVertexCount();
    const bool positions = m_VertexData.HasChannel(kShaderChannelVertex) && m_VertexData.GetDataPtr() != nullptr;
    MinMax box;
    if (positions)
    {
        for (uint32_t v = 0; v < count; ++v)
            box.Extend(PositionAt(m_VertexData, v));
        for (const BlendShapeVertex& delta : m_Shapes.vertices)
        {
            if (delta.index < count)
            {
                const Vector3f p = PositionAt(m_VertexData, delta.index);
                box.Extend(Vector3f(p.x + delta.vertex.x, p.y + delta.vertex.y, p.z + delta.vertex.z));
            }
        }
    }
    m_LocalAABB = count != 0 && positions ? box.ToAABB() : AABB();
    for (int i = 0; i < GetSubMeshCount(); ++i)
        RecalculateSubMeshBounds(i);
}

void Mesh::RecalculateBounds()
{
    RecalculateBoundsInternal();
    NotifyUsers(&MeshUser::OnDidModifyMeshBounds);
}

void Mesh::SetBounds(const AABB& bounds)
{
    m_LocalAABB = bounds;
    NotifyUsers(&MeshUser::OnDidModifyMeshBounds);
}

void Mesh::UploadMeshData(bool markNoLongerReadable)
{
    if (markNoLongerReadable)
        m_IsReadable = false;
    m_CachedSkin2.clear();
    m_CachedSkin1.clear();
    m_MaxBoneIndex = -1;
    m_CachedBonesBounds.clear();
    FormatVertices();
    if (GetGfxDeviceBase() == nullptr)
        return;
    if (m_IsReadable)
    {
        if (m_Skin.empty())
            UpdateVBO(GetAvailableChannels());
        return;
    }
    if (!m_Skin.empty())
        return;
    UpdateVBO(GetAvailableChannels() | (m_KeepVertices ? 0u : (1u << kShaderChannelColor)));
    if (!m_KeepVertices && m_VBO != nullptr && !m_VBO->IsUsingSourceVertices())
    {
        m_VertexData.Deallocate();
        m_VBO->UnloadSourceVertices();
    }
    if (!m_KeepIndices && m_VBO != nullptr && !m_VBO->IsUsingSourceIndices())
        std::vector<uint8_t>().swap(m_IndexBuffer);
}

VBO* Mesh::GetSharedVBO(uint32_t wanted)
{
    if (wanted == 0)
        wanted = 1u << kShaderChannelVertex;
    if (!m_IsReadable && !m_KeepVertices && m_VBO != nullptr)
        return m_VBO;
    if (m_IsDynamic && m_VBO != nullptr && m_VBO->IsVertexBufferLost())
        m_VerticesDirty = true;
    if ((wanted & ~m_ChannelsInVBO) != 0 || m_VerticesDirty || m_IndicesDirty)
        UpdateVBO(wanted);
    return m_VBO;
}

void Mesh::FillVertexBufferData(uint32_t wanted, VertexBufferData& out)
{
    const uint32_t colour = 1u << kShaderChannelColor;
    if ((wanted & colour) != 0 && !m_VertexData.HasChannel(kShaderChannelColor) && m_VertexData.GetDataPtr() != nullptr)
    {
        ResizeVertices(GetVertexCount(), GetAvailableChannels() | colour);
        InitChannelsToDefault(0, GetVertexCount(), colour);
    }
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        const MeshChannelInfo& info = m_VertexData.GetChannel(c);
        out.channels[c].stream = info.stream;
        out.channels[c].offset = info.offset;
        out.channels[c].format = info.format;
        out.channels[c].dimension = info.dimension;
    }
    for (int s = 0; s < kMaxVertexStreams; ++s)
    {
        const MeshStreamInfo& info = m_VertexData.GetStream(s);
        out.streams[s].channelMask = info.channelMask;
        out.streams[s].offset = info.offset;
        out.streams[s].stride = info.stride;
    }
    // The second texture coordinate falls back to the first in the upload.
    if (!m_VertexData.HasChannel(kShaderChannelTexCoord1) && m_VertexData.HasChannel(kShaderChannelTexCoord0))
    {
        out.channels[kShaderChannelTexCoord1] = out.channels[kShaderChannelTexCoord0];
        out.streams[out.channels[kShaderChannelTexCoord0].stream].channelMask |= 1u << kShaderChannelTexCoord1;
    }
    out.buffer = m_VertexData.GetDataPtr();
    out.bufferSize = m_VertexData.GetDataSize();
    out.vertexCount = int(GetVertexCount());
}

void Mesh::FillIndexBufferData(IndexBufferData& out) const
{
    out.indices = m_IndexBuffer.empty() ? nullptr : reinterpret_cast<const uint16_t*>(m_IndexBuffer.data());
    out.count = int(GetIndexCount());
    out.primitiveTypeMask = 0;
    for (const SubMesh& sub : m_SubMeshes)
        if (sub.topology >= 0 && sub.topology < 32)
            out.primitiveTypeMask |= 1u << sub.topology;
}

void Mesh::UpdateVBO(uint32_t wanted)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    if (m_IndexBuffer.empty())
    {
        DeleteVBO();
        return;
    }
    if (m_VBO == nullptr)
    {
        m_VBO = device->CreateVBO();
        if (m_VBO == nullptr)
            return;
    }
    const uint32_t channels = wanted | m_ChannelsInVBO;
    if (m_VerticesDirty || channels != m_ChannelsInVBO)
    {
        if (m_IsDynamic)
            m_VBO->SetVertexStreamMode(0, kStreamModeDynamic);
        VertexBufferData data;
        FillVertexBufferData(channels, data);
        m_VBO->UpdateVertexData(data);
    }
    if (m_IndicesDirty)
    {
        if (m_IsDynamic)
            m_VBO->SetIndicesDynamic(true);
        IndexBufferData data;
        FillIndexBufferData(data);
        m_VBO->UpdateIndexData(data);
    }
    m_VerticesDirty = false;
    m_IndicesDirty = false;
    m_ChannelsInVBO = channels;
}

bool Mesh::CopyToVBO(uint32_t wanted, VBO& target)
{
    if (m_IndexBuffer.empty())
        return false;
    VertexBufferData vertices;
    FillVertexBufferData(wanted, vertices);
    target.UpdateVertexData(vertices);
    IndexBufferData indices;
    FillIndexBufferData(indices);
    target.UpdateIndexData(indices);
    return true;
}
