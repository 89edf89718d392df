// The operations that change or read a mesh's geometry from outside: the
// script API's and the engine's own (combining, text meshes, scaled copies).
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Mesh/MeshSkinning.h"

#include "Runtime/Loading/MemorySerialize/MemorySerialize.h"

#include "Runtime/Core/Math/Matrix3x3f.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The position channel's bit in a channel mask, where channel c is bit 1 << c.
constexpr uint32_t kPositionMask = 1u << kShaderChannelVertex;

// Copies tightly packed values into one channel of the vertex data, stepping by the channel's
// stride because other channels may lie between two vertices. Neither the channel nor its element
// size is tested, so the channel must exist and hold at least elementSize bytes per vertex.
void WriteChannel(const VertexData& data, int channel, const void* values, uint32_t count, size_t elementSize)
{
    StrideIterator it = data.GetChannelBegin(channel);
    const uint8_t* src = static_cast<const uint8_t*>(values);
    for (uint32_t v = 0; v < count; ++v)
        std::memcpy(it.pointer + size_t(v) * size_t(it.stride), src + size_t(v) * elementSize, elementSize);
}

uint8_t ColourByte(float c)
{
    // NaN is the one value unequal to itself. It would pass through clamp, and converting it to an
    // integer is undefined.
    if (!(c == c))
        return 0;
    // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255,
    // so the byte cannot overflow.
    return uint8_t(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void AppendStripAsTriangles(const uint16_t* s, uint32_t n, std::vector<int32_t>& out)
{
    // Written as i + 2 < n because n - 2 would wrap around for strips of fewer than two indices.
    for (uint32_t i = 0; i + 2 < n; ++i)
    {
        int32_t a = s[i], b = s[i + 1], c = s[i + 2];
        // A repeated index makes a triangle without area, as used to join strips. It is dropped,
        // but i still advances, so the winding of later triangles stays right.
        if (a == b || b == c || a == c)
            continue;
        // Winding alternates along a strip, so odd triangles are swapped back. The strip 0 1 2 3
        // gives (0, 1, 2) and, from 1 2 3, (2, 1, 3).
        if (i & 1u)
            std::swap(a, b);
        out.insert(out.end(), {a, b, c});
    }
}
}

// Sets the vertex count as well as the positions, so it has to come before the other channel
// setters, which demand a matching count. A refused call leaves the mesh as it was.
void Mesh::SetVertices(const Vector3f* positions, uint32_t count)
{
    if (m_StreamCompression != 0)
        return;
    // Indices are stored in 16 bits. The largest accepted count is 65535, whose last index is
    // 65534.
    if (count >= 65536)
    {
        ErrorStringObject("Mesh.vertices is too large. A mesh may not have more than 65000 vertices.", GetInstanceID());
        return;
    }
    const uint32_t before = GetVertexCount();
    if (count < before)
    {
        // Only shrinking can strand an index, so the whole buffer, across submeshes, is searched
        // then. With count 3, a stored index 3 is enough to refuse.
        const uint16_t* indices = reinterpret_cast<const uint16_t*>(m_IndexBuffer.data());
        for (size_t i = 0; i < m_IndexBuffer.size() / 2; ++i)
        {
            if (indices[i] >= count)
            {
                ErrorStringObject("Mesh.vertices is too small. The supplied vertex array has less vertices than are "
                                  "referenced by the triangles array.",
                    GetInstanceID());
                return;
            }
        }
    }
    const bool countChanged = count != before;
    if (countChanged || !m_VertexData.HasChannel(kShaderChannelVertex))
    {
        // Read before the resize. These are the channels the caller supplies nothing for, so added
        // vertices need defaults in them: growing from 4 to 6 vertices initialises 2 starting at
        // vertex 4.
        const uint32_t others = GetAvailableChannels() & ~kPositionMask;
        ResizeVertices(count, GetAvailableChannels() | kPositionMask);
        if (before != 0 && others != 0 && count > before)
            InitChannelsToDefault(before, count - before, others);
    }
    // Null positions with a count above zero set the size but write no positions.
    if (count != 0 && positions != nullptr)
        WriteChannel(m_VertexData, kShaderChannelVertex, positions, count, sizeof(Vector3f));
    SetChannelsDirty(kPositionMask, false);
    // Bounds follow a change of count only. After moving vertices at an unchanged count, the
    // caller has to call RecalculateBounds itself.
    if (countChanged)
        RecalculateBounds();
}

// The shared path of the normal, tangent, UV and colour setters. True means the vertex data was
// changed, by writing or by removing the channel, and the caller then marks the channel dirty;
// false means nothing was touched. The word serves the error message alone.
bool Mesh::SetChannel(int channel, const char* word, const void* values, uint32_t count, size_t elementSize)
{
    if (m_StreamCompression != 0)
        return false;
    const uint32_t bit = 1u << channel;
    if (values == nullptr || count == 0)
    {
        // No values means the channel is removed from the layout, while the vertex count stays.
        ResizeVertices(GetVertexCount(), GetAvailableChannels() & ~bit);
        return true;
    }
    if (count != GetVertexCount())
    {
        ErrorStringObject(std::string("Mesh.") + word +
                " is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.",
            GetInstanceID());
        return false;
    }
    // The channel must be in the layout before WriteChannel asks for its start.
    if (!m_VertexData.HasChannel(channel))
        ResizeVertices(count, GetAvailableChannels() | bit);
    // Stream-compressed layouts never reach here, so every channel is in its
    // float form (or the packed colour) and takes the values as they are.
    WriteChannel(m_VertexData, channel, values, count, elementSize);
    return true;
}

void Mesh::SetNormals(const Vector3f* normals, uint32_t count)
{
    if (SetChannel(kShaderChannelNormal, "normals", normals, count, sizeof(Vector3f)))
        SetChannelsDirty(1u << kShaderChannelNormal, false);
}

void Mesh::SetTangents(const float* tangents, uint32_t count)
{
    // count is in tangents, not floats: each is four floats.
    if (SetChannel(kShaderChannelTangent, "tangents", tangents, count, 4 * sizeof(float)))
        SetChannelsDirty(1u << kShaderChannelTangent, false);
}

void Mesh::SetUV(int set, const Vector2f* uvs, uint32_t count)
{
    // Any set other than 0 means the second one.
    const int channel = set == 0 ? kShaderChannelTexCoord0 : kShaderChannelTexCoord1;
    if (SetChannel(channel, set == 0 ? "uv" : "uv2", uvs, count, sizeof(Vector2f)))
        SetChannelsDirty(1u << channel, false);
}

void Mesh::SetColors32(const uint32_t* colors, uint32_t count)
{
    if (SetChannel(kShaderChannelColor, "colors", colors, count, 4))
        SetChannelsDirty(1u << kShaderChannelColor, false);
}

void Mesh::SetColors(const float* rgba, uint32_t count)
{
    // Each component is turned into a byte first, since the colour channel holds four bytes per
    // vertex. A null rgba is handed on as null, so that SetChannel removes the channel.
    std::vector<uint8_t> bytes;
    if (rgba != nullptr)
    {
        bytes.resize(size_t(count) * 4);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = ColourByte(rgba[i]);
    }
    if (SetChannel(kShaderChannelColor, "colors", rgba != nullptr ? bytes.data() : nullptr, count, 4))
        SetChannelsDirty(1u << kShaderChannelColor, false);
}

// destination needs room for GetVertexCount() elements, as in the other Extract methods. Without
// the channel the loop ends at once and destination keeps its old contents.
void Mesh::ExtractVertices(Vector3f* destination) const
{
    StrideIterator it = m_VertexData.GetChannelBegin(kShaderChannelVertex);
    for (uint32_t v = 0; it.pointer != nullptr && v < GetVertexCount(); ++v)
        std::memcpy(&destination[v], it.pointer + size_t(v) * size_t(it.stride), sizeof(Vector3f));
}

void Mesh::ExtractUV(int set, Vector2f* destination) const
{
    StrideIterator it = m_VertexData.GetChannelBegin(set == 0 ? kShaderChannelTexCoord0 : kShaderChannelTexCoord1);
    for (uint32_t v = 0; it.pointer != nullptr && v < GetVertexCount(); ++v)
        std::memcpy(&destination[v], it.pointer + size_t(v) * size_t(it.stride), sizeof(Vector2f));
}

void Mesh::ExtractColors32(uint32_t* destination) const
{
    StrideIterator it = m_VertexData.GetChannelBegin(kShaderChannelColor);
    for (uint32_t v = 0; it.pointer != nullptr && v < GetVertexCount(); ++v)
        std::memcpy(&destination[v], it.pointer + size_t(v) * size_t(it.stride), 4);
}

// The reverse of SetColors up to rounding: 0.5 is stored as 128 and comes back as about 0.502.
void Mesh::ExtractColors(float* rgba) const
{
    StrideIterator it = m_VertexData.GetChannelBegin(kShaderChannelColor);
    for (uint32_t v = 0; it.pointer != nullptr && v < GetVertexCount(); ++v)
        for (int c = 0; c < 4; ++c)
            rgba[size_t(v) * 4 + size_t(c)] = float(it.pointer[size_t(v) * size_t(it.stride) + size_t(c)]) / 255.0f;
}

// Replaces one submesh's indices inside the buffer shared by all submeshes. In flags, 0x01 means
// 16-bit input (otherwise 32-bit), 0x08 sizes the range without reading indices, 0x10 gives
// submesh 0 the whole mesh's vertex range and bounds, and 0x20 leaves out the submesh bounds. The
// input must not point into this mesh's own index buffer, which moves before the copy.
bool Mesh::SetIndices(const void* indices, uint32_t count, int submesh, int topology, int flags)
{
    const bool sizeOnly = (flags & 0x08) != 0;
    if (indices == nullptr && count != 0 && !sizeOnly)
    {
        ErrorStringObject("failed setting triangles. triangles is NULL", GetInstanceID());
        return false;
    }
    if (submesh < 0 || submesh >= GetSubMeshCount())
    {
        ErrorStringObject("Failed setting triangles. Submesh index is out of bounds.", GetInstanceID());
        return false;
    }
    if (topology == kMeshTopologyTriangles && count % 3 != 0)
    {
        ErrorStringObject("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.",
            GetInstanceID());
        return false;
    }
    const bool sixteenBit = (flags & 0x01) != 0;
    auto indexAt = [&](uint32_t k) -> uint32_t {
        return sixteenBit ? static_cast<const uint16_t*>(indices)[k] : uint32_t(static_cast<const int32_t*>(indices)[k]);
    };
    // Every index is checked before anything is modified, so a failed call changes nothing. A
    // negative 32-bit index is caught too: as unsigned, -1 becomes 4294967295.
    if (!sizeOnly)
    {
        const uint32_t vertices = GetVertexCount();
        for (uint32_t k = 0; k < count; ++k)
        {
            if (indexAt(k) >= vertices)
            {
                ErrorStringObject("Failed setting triangles. Some indices are referencing out of bounds vertices.",
                    GetInstanceID());
                return false;
            }
        }
    }

    SubMesh& sub = m_SubMeshes[size_t(submesh)];
    // Start and old length are clamped to the buffer, so the insert and erase positions below stay
    // inside it.
    const size_t begin = std::min<size_t>(sub.firstByte, m_IndexBuffer.size());
    const size_t oldBytes = std::min<size_t>(2u * size_t(sub.indexCount), m_IndexBuffer.size() - begin);
    const size_t newBytes = 2u * size_t(count);
    // Room is added or removed at the end of this submesh's range, which shifts the later
    // submeshes' bytes along intact. Going from 6 to 9 indices inserts 18 - 12 = 6 zero bytes at
    // begin + 12.
    if (newBytes > oldBytes)
        m_IndexBuffer.insert(m_IndexBuffer.begin() + std::ptrdiff_t(begin + oldBytes), newBytes - oldBytes, 0);
    else
        m_IndexBuffer.erase(m_IndexBuffer.begin() + std::ptrdiff_t(begin + newBytes),
            m_IndexBuffer.begin() + std::ptrdiff_t(begin + oldBytes));
    sub.firstByte = uint32_t(begin);
    sub.indexCount = count;
    sub.topology = topology;
    // Submeshes lie back to back in order, so each later start follows from the one before. In the
    // example above, with submesh 0 starting at 0, submesh 1 moves from byte 12 to 18.
    for (size_t i = size_t(submesh) + 1; i < m_SubMeshes.size(); ++i)
        m_SubMeshes[i].firstByte = m_SubMeshes[i - 1].firstByte + 2u * m_SubMeshes[i - 1].indexCount;
    if (!sizeOnly)
    {
        // Taken only now, because the insert may have moved the buffer. The narrowing to 16 bits
        // loses nothing, as each index is below the vertex count.
        uint16_t* dst = reinterpret_cast<uint16_t*>(m_IndexBuffer.data() + begin);
        for (uint32_t k = 0; k < count; ++k)
            dst[k] = uint16_t(indexAt(k));
    }
    // Takes the mesh-wide values instead of scanning the indices, so m_LocalAABB has to be up to
    // date beforehand.
    if ((flags & 0x10) != 0 && submesh == 0)
    {
        sub.firstVertex = 0;
        sub.vertexCount = GetVertexCount();
        sub.localAABB = m_LocalAABB;
    }
    else
    {
        RecalculateSubMeshVertexRange(submesh);
        if ((flags & 0x20) == 0)
        {
            RecalculateSubMeshBounds(submesh);
            NotifyUsers(&MeshUser::OnDidModifyMeshBounds);
        }
    }
    SetChannelsDirty(0, true);
    return true;
}

// Dropping submeshes drops their indices too; added ones are to be filled through SetIndices.
void Mesh::SetSubMeshCount(uint32_t count, bool recalculateBounds)
{
    const size_t current = m_SubMeshes.size();
    if (count == 0)
    {
        m_IndexBuffer.clear();
        m_SubMeshes.clear();
    }
    else if (count < current)
    {
        // Cuts at the start of the first dropped submesh, which works because submeshes are stored
        // in order. The min keeps resize from growing the buffer.
        m_IndexBuffer.resize(std::min<size_t>(m_SubMeshes[count].firstByte, m_IndexBuffer.size()));
        m_SubMeshes.resize(count);
    }
    else if (count > current)
    {
        SubMesh added;
        // New submeshes all start at the buffer's end. When SetIndices fills one of them, it moves
        // the starts of those behind it.
        added.firstByte = uint32_t(m_IndexBuffer.size());
        m_SubMeshes.resize(count, added);
        if (recalculateBounds)
            RecalculateBounds();
    }
}

// Returns the indices as stored, whatever the topology; GetTriangles is the one that converts
// strips and quads.
void Mesh::GetIndices(int submesh, std::vector<int32_t>& out) const
{
    out.clear();
    if (submesh < 0 || submesh >= GetSubMeshCount())
    {
        ErrorStringObject("Failed getting indices. Submesh index is out of bounds.", GetInstanceID());
        return;
    }
    const uint16_t* indices = GetSubMeshIndices(submesh);
    if (indices != nullptr)
        out.assign(indices, indices + m_SubMeshes[size_t(submesh)].indexCount);
}

// Adds to out without clearing it, which lets GetAllTriangles collect several submeshes in one
// list.
void Mesh::AppendTriangles(int submesh, std::vector<int32_t>& out) const
{
    if (submesh < 0 || submesh >= GetSubMeshCount())
    {
        ErrorStringObject("Failed getting triangles. Submesh index is out of bounds.", GetInstanceID());
        return;
    }
    const SubMesh& sub = m_SubMeshes[size_t(submesh)];
    const uint16_t* s = GetSubMeshIndices(submesh);
    switch (sub.topology)
    {
        case kMeshTopologyTriangles:
            if (s != nullptr)
                out.insert(out.end(), s, s + sub.indexCount);
            break;
        case kMeshTopologyTriangleStrip:
            if (s != nullptr)
                AppendStripAsTriangles(s, sub.indexCount, out);
            break;
        case kMeshTopologyQuads:
            // Quad 0 1 2 3 becomes 0 1 2 and 0 2 3, both in the quad's winding. Left-over indices
            // are ignored: 6 indices give one quad.
            for (uint32_t q = 0; s != nullptr && q + 4 <= sub.indexCount; q += 4)
                out.insert(out.end(), {int32_t(s[q]), int32_t(s[q + 1]), int32_t(s[q + 2]), int32_t(s[q]),
                                          int32_t(s[q + 2]), int32_t(s[q + 3])});
            break;
        default:
            ErrorStringObject("Failed getting triangles. Submesh topology is lines or points.", GetInstanceID());
            break;
    }
}

void Mesh::GetTriangles(int submesh, std::vector<int32_t>& out) const
{
    out.clear();
    AppendTriangles(submesh, out);
}

void Mesh::GetAllTriangles(std::vector<int32_t>& out) const
{
    out.clear();
    for (int i = 0; i < GetSubMeshCount(); ++i)
        AppendTriangles(i, out);
}

// Numbers triangles across submeshes, after strips and quads are converted. The full list is
// rebuilt on each call, so a loop over triangles should use GetAllTriangles.
bool Mesh::GetTriangle(uint32_t triangle, uint32_t out[3]) const
{
    std::vector<int32_t> all;
    GetAllTriangles(all);
    // The 64-bit factor keeps a large triangle number from wrapping round and passing the test.
    // Triangle 2 needs 9 entries and reads 6 to 8.
    if (all.size() < 3ull * triangle + 3)
        return false;
    for (int k = 0; k < 3; ++k)
        out[k] = uint32_t(all[3ull * triangle + size_t(k)]);
    return true;
}

void Mesh::Clear(bool keepVertexLayout)
{
    // Kept from before the data goes, since the dirty mark at the end must name the channels that
    // existed.
    const uint32_t channels = GetAvailableChannels();
    // One submesh remains, so SetIndices on submesh 0 works straight after. Bind poses and
    // m_LocalAABB are not reset here.
    m_SubMeshes.assign(1, SubMesh());
    m_Shapes = BlendShapeData();
    m_IndexBuffer.clear();
    if (GetVertexCount() != 0)
    {
        if (keepVertexLayout)
            ResizeVertices(0, channels);
        else
        {
            VertexData empty;
            m_VertexData.Swap(empty);
        }
    }
    m_Skin.clear();
    m_CachedSkin2.clear();
    m_CachedSkin1.clear();
    m_MaxBoneIndex = -1;
    m_CachedBonesBounds.clear();
    SetChannelsDirty(channels, true);
}

void Mesh::RecalculateNormals()
{
    if (m_StreamCompression != 0)
        return;
    const uint32_t count = GetVertexCount();
    if (count != 0)
    {
        if (!m_VertexData.HasChannel(kShaderChannelNormal))
            ResizeVertices(count, GetAvailableChannels() | (1u << kShaderChannelNormal));
        // Gathered as plain triangles from every submesh; those made of lines or points add none.
        // Positions and normals go through tightly packed arrays, so the calculation does not
        // depend on the vertex layout.
        std::vector<int32_t> triangles;
        GetAllTriangles(triangles);
        std::vector<Vector3f> positions(count);
        ExtractVertices(positions.data());
        std::vector<Vector3f> normals(count);
        CalculateNormals(reinterpret_cast<const uint8_t*>(positions.data()), int(sizeof(Vector3f)), triangles.data(),
            int(count), int(triangles.size() / 3), reinterpret_cast<uint8_t*>(normals.data()), int(sizeof(Vector3f)));
        WriteChannel(m_VertexData, kShaderChannelNormal, normals.data(), count, sizeof(Vector3f));
    }
    SetChannelsDirty(1u << kShaderChannelNormal, false);
}

bool Mesh::SetBoneWeights(const BoneInfluence* influences, uint32_t count)
{
    // Derived from the old influences, so dropped first, even when the new array is then refused.
    m_CachedSkin2.clear();
    m_CachedSkin1.clear();
    m_MaxBoneIndex = -1;
    m_CachedBonesBounds.clear();
    if (count == 0)
        m_Skin.clear();
    else if (count != GetVertexCount())
    {
        ErrorStringObject("Mesh.boneWeights is out of bounds. The supplied array needs to be the same size as the "
                          "Mesh.vertices array.",
            GetInstanceID());
        return false;
    }
    else
    {
        m_Skin.assign(influences, influences + count);
        NotifyUsers(&MeshUser::OnDidModifyMesh);
    }
    FormatVertices();
    return true;
}

// The matrices are copied. Their number is not compared with the bone indices in the skin.
void Mesh::SetBindposes(const Matrix4x4f* matrices, uint32_t count)
{
    m_CachedBonesBounds.clear();
    m_BindPose.assign(matrices, matrices + count);
}

void Mesh::CopyTransformed(Mesh& destination, const Mesh& source, const Matrix4x4f& matrix)
{
    const uint32_t count = source.GetVertexCount();
    const uint32_t channels = source.GetAvailableChannels();
    destination.ResizeVertices(count, channels);
    // Copies every channel first; positions, normals and tangents are then overwritten, while the
    // rest stay as in the source.
    source.m_VertexData.CopyChannelsTo(destination.m_VertexData, count, channels);

    std::vector<Vector3f> positions(count);
    source.ExtractVertices(positions.data());
    TransformPoints3x4(matrix, positions.data(), positions.data(), int(count));
    WriteChannel(destination.m_VertexData, kShaderChannelVertex, positions.data(), count, sizeof(Vector3f));

    // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
    // Scaling x by 2 turns (1, 1, 0) into (0.5, 1, 0), then (0.447, 0.894, 0) at unit length.
    Matrix3x3f normalMatrix;
    Matrix4x4fToMatrix3x3(matrix, normalMatrix);
    Matrix3x3InvertTranspose(normalMatrix);
    // Normals and the direction part of tangents: turned, then unit length
    // (zero when too short to normalise).
    for (int channel : {int(kShaderChannelNormal), int(kShaderChannelTangent)})
    {
        if (!destination.m_VertexData.HasChannel(channel))
            continue;
        StrideIterator it = destination.m_VertexData.GetChannelBegin(channel);
        for (uint32_t v = 0; it.pointer != nullptr && v < count; ++v)
        {
            float* f = reinterpret_cast<float*>(it.pointer + size_t(v) * size_t(it.stride));
            Vector3f n = normalMatrix.MultiplyVector3(Vector3f(f[0], f[1], f[2]));
            const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
            n = length > 1e-5f ? Vector3f(n.x / length, n.y / length, n.z / length) : Vector3f(0.0f, 0.0f, 0.0f);
            // A tangent's fourth float is left as copied.
            f[0] = n.x, f[1] = n.y, f[2] = n.z;
        }
    }

    destination.m_IndexBuffer = source.m_IndexBuffer;
    destination.m_SubMeshes = source.m_SubMeshes;
    destination.m_Skin = source.m_Skin;
    destination.m_LocalAABB = source.m_LocalAABB;
    destination.SetChannelsDirty(channels, true);
    destination.m_CachedSkin2.clear();
    destination.m_CachedSkin1.clear();
    destination.m_MaxBoneIndex = -1;
    destination.m_CachedBonesBounds.clear();
}

// Gives owner a mesh of its own to edit. m_Owner records whose it is, so asking again with the
// returned mesh yields the same one instead of another copy.
Mesh* Mesh::GetInstantiatedMesh(Mesh* mesh, Object& owner)
{
    if (mesh != nullptr && mesh->m_Owner == owner.GetInstanceID())
        return mesh;
    if (mesh != nullptr && mesh->GetVertexCount() != 0)
    {
        Mesh* copy = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
        copy->Reset();
        CopyObjectBySerialization(*mesh, *copy);
        // Name and owner are set after the copying, so that it cannot replace them with the
        // source's.
        copy->SetName((std::string(mesh->GetName()) + " Instance").c_str());
        copy->m_Owner = owner.GetInstanceID();
        return copy;
    }
    // Null gets a new mesh, while a mesh without vertices is not copied but reset and claimed in
    // place, so the result can be the argument itself.
    if (mesh == nullptr)
        mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    mesh->Reset();
    mesh->SetName(owner.GetName());
    mesh->m_Owner = owner.GetInstanceID();
    mesh->AwakeFromLoad(kAwakeCreatedFromCode);
    return mesh;
}
