/*
 * Draws a cloth by copying its arrays into a vertex buffer that the renderer owns.
 * UpdateTransformInfo supplies the bounds, while Render decides whether the buffer still serves
 * the request and, if not, runs FillVertexBuffer before it draws. The cloth is looked up through
 * FindCloth on each use, so no pointer to it is kept. Its m_KitVertexCount tells Render that new
 * data waits, and UpdateClothMesh sets it back to zero. The visibility callbacks add and remove
 * one pause, remembered in m_PausedByInvisibility.
 */
#include "Runtime/Physics/Rendering/ClothRenderer.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Physics/Cloth.h"

#include <cstring>

NUVRA_IMPLEMENT_OBJECT_CLASS(ClothRenderer)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ClothRenderer)

ClothRenderer::ClothRenderer(MemoryLabel label, ObjectCreationMode mode)
    : Renderer(kRendererCloth, label, mode)
    , m_PauseWhenNotVisible(true)
    , m_VBO(nullptr)
    , m_BufferChannels(0)
    , m_MissingChannels(0)
    , m_FillCount(0)
    , m_PausedByInvisibility(false)
    , m_MeshDirty(true)
{
}

ClothRenderer::~ClothRenderer()
{
    if (m_VBO != nullptr)
    {
        // The device that made the buffer deletes it; once the device is gone, a plain delete
        // still frees the object.
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            device->DeleteVBO(m_VBO);
        else
            delete m_VBO;
    }
}

void ClothRenderer::Reset()
{
    Super::Reset();
    m_PauseWhenNotVisible = true;
}

void ClothRenderer::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    if (m_VBO == nullptr)
    {
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            m_VBO = device->CreateVBO();
        if (m_VBO != nullptr)
        {
            m_VBO->SetVertexStreamMode(0, kStreamModeDynamic);
            m_VBO->SetBufferHint(true);
        }
    }
    // An empty channel set makes the next Render with a non-empty request refill the buffer, since
    // requested & ~0 is the whole request.
    m_BufferChannels = m_MissingChannels = 0;
}

InteractiveCloth* ClothRenderer::FindCloth() const
{
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr ? gameObject->QueryComponent<InteractiveCloth>() : nullptr;
}

void ClothRenderer::BecameVisible()
{
    Super::BecameVisible();
    // Undoes only the pause taken by BecameInvisible. It tests the flag and not the setting, so a
    // cloth paused before m_PauseWhenNotVisible was switched off still resumes.
    if (!m_PausedByInvisibility)
        return;
    m_PausedByInvisibility = false;
    if (InteractiveCloth* cloth = FindCloth())
        cloth->ChangePauseCount(false);
}

void ClothRenderer::BecameInvisible()
{
    Super::BecameInvisible();
    if (!m_PauseWhenNotVisible || m_PausedByInvisibility)
        return;
    if (InteractiveCloth* cloth = FindCloth())
    {
        // Set only once a cloth was found, so that each resume matches a pause that really
        // happened.
        m_PausedByInvisibility = true;
        cloth->ChangePauseCount(true);
    }
}

void ClothRenderer::UpdateTransformInfo()
{
    m_WorldMatrix.SetIdentity();
    m_InvScale = 1.0f;
    m_TransformType = 0;
    // The bounds must be fresh before they are copied into the world box below.
    if (m_MeshDirty)
        UpdateClothMesh();
    m_WorldAABB = m_ClothBounds;
    GameObject* gameObject = GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->QueryComponent<Transform>() : nullptr;
    // The cloth's box is already in world space, so the local box is worked out backwards from it.
    m_LocalAABB = transform != nullptr ? TransformAABBFast(m_ClothBounds, transform->GetWorldToLocalMatrix())
                                       : m_ClothBounds;
}

void ClothRenderer::UpdateClothMesh()
{
    InteractiveCloth* cloth = FindCloth();
    if (cloth == nullptr)
        return;
    cloth->ProcessTearing();
    cloth->m_KitVertexCount = 0;
    UpdateBounds();
}

void ClothRenderer::UpdateBounds()
{
    InteractiveCloth* cloth = FindCloth();
    const uint32_t n = cloth != nullptr ? cloth->m_SimulatedVertexCount : 0;
    if (n == 0)
        m_ClothBounds = AABB();
    else
    {
        const std::vector<Vector3f>& positions = cloth->GetPositionsToDraw();
        const size_t count = std::min<size_t>(n, positions.size());
        // Starting from the first point keeps the origin out of the box when the cloth lies far
        // from it.
        MinMaxAABB box(positions[0], positions[0]);
        for (size_t i = 1; i < count; ++i)
            box.Encapsulate(positions[i]);
        m_ClothBounds = box.ToAABB();
    }
    BoundsChanged();
    m_MeshDirty = false;
}

// Packs the requested channels into one interleaved stream, then uploads the indices. Position is
// written even when it was not asked for.
void ClothRenderer::FillVertexBuffer(uint32_t requested)
{
    InteractiveCloth* cloth = FindCloth();
    if (cloth == nullptr || m_VBO == nullptr)
        return;
    const std::vector<Vector3f>& positions = cloth->GetPositionsToDraw();
    const std::vector<Vector3f>& normals = cloth->GetNormalsToDraw();
    const size_t n = positions.size();
    // Existing colours are kept and added ones have all bits set, so the colour channel can be
    // offered for each cloth. The optional arrays count only when they match the vertex count.
    if (cloth->m_Colors.size() != n)
        cloth->m_Colors.resize(n, 0xFFFFFFFFu);
    uint32_t available = kPositionChannel | kNormalChannel | kColorChannel;
    if (cloth->m_TexCoords0.size() == n)
        available |= kTexCoord0Channel;
    if (cloth->m_TexCoords1.size() == n)
        available |= kTexCoord1Channel;
    if (cloth->m_Tangents.size() == n)
        available |= kTangentChannel;
    // For example, request 43 (1+2+8+32) on a cloth with texture coordinates 0 but no tangents:
    // available is 15, missing is 32 and channels becomes 11.
    m_MissingChannels = requested & ~available;
    const uint32_t channels = (requested & available) | kPositionChannel;

    VertexBufferData layout;
    uint32_t offset = 0;
    // Offsets grow in channel order. The put calls below have to write the same order and sizes;
    // channels 11 write 12 + 12 + 8 = 32 bytes per vertex.
    for (int c = 0; c < kShaderChannelCount; ++c)
    {
        if ((channels & (1u << c)) == 0)
            continue;
        ChannelInfo& info = layout.channels[c];
        info.stream = 0;
        info.offset = uint8_t(offset);
        info.format = uint8_t(GetDefaultChannelFormat(c));
        info.dimension = uint8_t(GetDefaultChannelDimension(c));
        offset += uint32_t(GetDefaultChannelByteSize(c));
    }
    const uint32_t vertexCount = std::min<uint32_t>(cloth->m_RenderVertexCount, uint32_t(n));
    layout.streams[0].channelMask = channels;
    layout.streams[0].offset = 0;
    layout.streams[0].stride = uint8_t(offset);
    layout.vertexCount = int(vertexCount);
    m_VBO->SetVertexStreamMode(0, kStreamModeWritePersist);
    m_VBO->UpdateVertexData(layout);

    VertexStreamData stream;
    if (!m_VBO->MapVertexStream(stream, 0))
        return;
    for (uint32_t i = 0; i < vertexCount && int(i) < stream.vertexCount; ++i)
    {
        uint8_t* out = stream.buffer + size_t(stream.stride) * i;
        auto put = [&](uint32_t bit, const void* value, size_t size) {
            if ((channels & bit) == 0)
                return;
            std::memcpy(out, value, size);
            out += size;
        };
        put(kPositionChannel, &positions[i], 12);
        const Vector3f normal = i < normals.size() ? normals[i] : Vector3f::zero();
        put(kNormalChannel, &normal, 12);
        put(kColorChannel, &cloth->m_Colors[i], 4);
        // The outer test matters: without the channel the array may be shorter than i, and its
        // element must not be addressed.
        if (channels & kTexCoord0Channel)
            put(kTexCoord0Channel, &cloth->m_TexCoords0[i], 8);
        if (channels & kTexCoord1Channel)
            put(kTexCoord1Channel, &cloth->m_TexCoords1[i], 8);
        if (channels & kTangentChannel)
            put(kTangentChannel, &cloth->m_Tangents[i], 16);
    }
    m_VBO->UnmapVertexStream(0);
    m_BufferChannels = channels;
    ++m_FillCount;
    const std::vector<uint16_t>& indices = cloth->GetIndicesToDraw();
    IndexBufferData indexData;
    indexData.indices = indices.data();
    indexData.count = int(std::min<size_t>(cloth->m_RenderIndexCount, indices.size()));
    indexData.primitiveTypeMask = 1u << kPrimitiveTriangles;
    m_VBO->UpdateIndexData(indexData);
}

void ClothRenderer::Render(int /*subsetIndex*/, const VertexChannelMap& channels)
{
    InteractiveCloth* cloth = FindCloth();
    if (cloth == nullptr || m_VBO == nullptr)
        return;
    if (cloth->m_SimulatedVertexCount == 0 && cloth->m_KitVertexCount == 0)
        return;
    const uint32_t requested = channels.sourceMap;
    // A buffer holding 11 serves request 3, as 3 & ~11 is 0, but request 5 leaves 4 and refills.
    // The refill holds this request's channels, not a union with the old ones.
    if ((requested & ~m_BufferChannels) != 0 || cloth->m_KitVertexCount != 0 || m_VBO->IsVertexBufferLost())
    {
        // Bounds are recomputed only for new cloth data; a lost buffer or a new channel just needs
        // the copy.
        if (cloth->m_KitVertexCount != 0)
            UpdateClothMesh();
        FillVertexBuffer(requested);
    }
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        ApplyCustomProperties(*device);
    // The split layout draws the mesh's own triangles; the shared one the
    // simulated ones.
    const uint32_t indexCount = cloth->IsSplitLayout() ? cloth->m_RenderIndexCount : cloth->m_SimulatedIndexCount;
    m_VBO->Draw(channels, 0, indexCount, kPrimitiveTriangles, 0, cloth->m_RenderVertexCount);
}
