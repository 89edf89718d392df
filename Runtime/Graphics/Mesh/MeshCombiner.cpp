/*
 * Builds one mesh out of several placed ones in two passes. The vertex pass counts the entries
 * that take part, settles the union of their channels, resizes the target and fills one channel
 * after another; the index pass then rebases each entry's triangles onto those merged vertices.
 * The two passes share no state but the target, so they must walk the same entry list and skip the
 * same entries for the running offsets to agree. Vertices have to be merged first, because the
 * index pass checks indices against the target's vertex count. CombineMeshes checks its input and
 * runs both passes, which can also be called separately.
 */
#include "Runtime/Graphics/Mesh/MeshCombiner.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Graphics/Device/VertexChannelMap.h"
#include "Runtime/Graphics/Mesh/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace MeshCombinerDetail
{
// The highest index value, not a count: indices 0 to 65535 reach 65536 vertices, which is why the
// messages print this plus one.
constexpr uint32_t kMaxIndexedVertices = 65535;

uint32_t Bit(int channel) { return 1u << channel; }

// The comparison is exact on purpose of use: a value that is off by a rounding error merely goes
// through the multiplication, while a true identity copies coordinates bit for bit.
bool IsIdentityTilingOffset(const Vector4f& v)
{
    return v.x == 1.0f && v.y == 1.0f && v.z == 0.0f && v.w == 0.0f;
}

// Column-major 3x3: element (row r, column c) at r + 3c.
struct Normal3x3
{
    // Starts as all zeros, and NormalMatrixOf returns it that way for a singular matrix; Apply
    // then yields zero vectors.
    float m[9] = {};
    bool renormalise = false;

    Vector3f Apply(const Vector3f& v) const
    {
        Vector3f r(m[0] * v.x + m[3] * v.y + m[6] * v.z, m[1] * v.x + m[4] * v.y + m[7] * v.z,
            m[2] * v.x + m[5] * v.y + m[8] * v.z);
        if (renormalise)
        {
            const float length = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
            // A zero vector stays zero; dividing by its length would spread NaN into the merged
            // normals.
            if (length > 0.0f)
                r = Vector3f(r.x / length, r.y / length, r.z / length);
        }
        return r;
    }
};

// A negative result means the matrix mirrors. NormalMatrixOf divides by the value, while
// CopyInstanceTriangles needs just its sign.
float Determinant3x3(const Matrix4x4f& t)
{
    return t.Get(0, 0) * (t.Get(1, 1) * t.Get(2, 2) - t.Get(1, 2) * t.Get(2, 1)) -
           t.Get(0, 1) * (t.Get(1, 0) * t.Get(2, 2) - t.Get(1, 2) * t.Get(2, 0)) +
           t.Get(0, 2) * (t.Get(1, 0) * t.Get(2, 1) - t.Get(1, 1) * t.Get(2, 0));
}

// Without scale or under a uniform scale the rotation part divided by the
// scale keeps normals at unit length; any other scale takes the inverse
// transpose and a normalisation per vector.
Normal3x3 NormalMatrixOf(const Matrix4x4f& t)
{
    const float e = 0.00001f;
    // The length of each column is the scale along that axis. The sign is lost here, but a
    // mirroring matrix still keeps its flip because the columns themselves are copied below.
    float len[3];
    for (int c = 0; c < 3; ++c)
        len[c] = std::sqrt(t.Get(0, c) * t.Get(0, c) + t.Get(1, c) * t.Get(1, c) + t.Get(2, c) * t.Get(2, c));
    const float lo = std::min({len[0], len[1], len[2]}), hi = std::max({len[0], len[1], len[2]});
    Normal3x3 n;
    const bool none = lo >= 1.0f - e && hi <= 1.0f + e;
    // The zero test comes first so that a flattened axis never reaches the division. A scale of
    // (2, 2, 2) gives lo = hi = 2 and counts as uniform; (1, 1, 2) gives a ratio of 2 and falls
    // through to the inverse transpose.
    const bool uniform = lo != 0.0f && hi / lo < 1.0f + e;
    if (none || uniform)
    {
        const float inv = none ? 1.0f : 1.0f / lo;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                n.m[r + 3 * c] = t.Get(r, c) * inv;
        return n;
    }
    n.renormalise = true;
    const float det = Determinant3x3(t);
    // With a determinant this close to zero there is no usable inverse, so the zero matrix goes
    // back instead of infinities.
    if (det * det < 1e-25f)
        return n;
    // The inverse transpose is the cofactor matrix over the determinant.
    auto a = [&](int r, int c) { return t.Get(r, c); };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
        {
            // Taking the following rows and columns cyclically builds the alternating cofactor
            // sign into the order of the factors, so no separate minus is needed. For r = 0, c = 1
            // the result is a(1,2) * a(2,0) - a(1,0) * a(2,2).
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            // For a scale of (1, 1, 2) the determinant is 2 and the diagonal cofactors are 2, 2
            // and 1, so the diagonal becomes 1, 1 and 0.5.
            n.m[r + 3 * c] = (a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1)) / det;
        }
    return n;
}

// Addresses vertex v of a channel whose values lie a stride apart. The product is taken in size_t
// so that large meshes don't wrap at 32 bits; the range of v is up to the caller.
template<class T>
T* At(const StrideIterator& it, uint32_t v)
{
    return reinterpret_cast<T*>(it.pointer + size_t(v) * size_t(it.stride));
}

// One entry's triangles, offset and, under a mirroring matrix, reversed, as
// 32-bit values; false (with a log, nothing written) when one reaches past
// the merged vertices or beyond what 16-bit indices hold.
bool CopyInstanceTriangles(const MeshCombineEntry& entry, bool useVertexOffsets, uint32_t& runningOffset,
    uint32_t targetVertices, const Mesh& target, std::vector<int32_t>& scratch, std::vector<uint16_t>& out)
{
    scratch.clear();
    const Mesh& mesh = *entry.mesh;
    // Returns before the running offset moves, because CombineMeshVertices gave this entry no
    // vertices either. With entries of 4 vertices, a bad submesh index and 6 vertices, the third
    // one starts at 4 in both passes.
    if (entry.subMeshIndex < 0 || entry.subMeshIndex >= mesh.GetSubMeshCount())
        return true;
    // Held in 64 bits so that a negative or very large sum is seen by the range test below rather
    // than wrapping into a valid index.
    const int64_t base = useVertexOffsets ? int64_t(entry.vertexOffset) : int64_t(runningOffset);
    // Advances before any index is checked, so an entry whose triangles are refused still takes up
    // its vertices and the later entries stay aligned.
    runningOffset += mesh.GetVertexCount();
    mesh.GetTriangles(entry.subMeshIndex, scratch);
    // Remembers where this entry begins, since in merged mode the list already holds the triangles
    // of earlier entries.
    const size_t first = out.size();
    const float d = Determinant3x3(entry.transform);
    // Written as a negation so that a NaN determinant counts as reversed too; a zero one does not.
    const bool reversed = !(d >= 0.0f);
    for (size_t k = 0; k < scratch.size(); ++k)
    {
        // Reading the whole list backwards flips the winding of each triangle and keeps the groups
        // of three intact: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
        const int64_t index = base + scratch[reversed ? scratch.size() - 1 - k : k];
        if (index < 0 || index >= int64_t(targetVertices) || index > int64_t(kMaxIndexedVertices))
        {
            // Takes back what this entry has added so far; earlier entries' triangles stay.
            out.resize(first);
            // An index inside the merged mesh can have failed only the 16-bit limit, so that case
            // gets its own message; everything else is out of bounds.
            if (index >= 0 && index < int64_t(targetVertices))
                ErrorStringObject(FormatString("Combining into mesh '%s': vertex %lld is beyond the %u vertices that "
                                               "16-bit indices reach; the triangles of mesh '%s' are left out",
                                      target.GetName(), static_cast<long long>(index), kMaxIndexedVertices + 1,
                                      mesh.GetName())
                                      .c_str(),
                    target.GetInstanceID());
            else
                ErrorStringObject("Failed setting triangles. Some indices are referencing out of bounds vertices.",
                    target.GetInstanceID());
            return false;
        }
        out.push_back(uint16_t(index));
    }
    return true;
}
} // namespace MeshCombinerDetail
using namespace MeshCombinerDetail;

// The counting loop and the writing passes of CombineMeshVertices both ask this, which keeps the
// vertex total, the bone total and the offsets in agreement. The null test has to stay first.
bool IsCombinableEntry(const MeshCombineEntry& entry)
{
    return entry.mesh != nullptr && entry.mesh->GetVertexCount() != 0 && entry.subMeshIndex >= 0 &&
           entry.subMeshIndex < entry.mesh->GetSubMeshCount();
}

// The target is cleared before the sources are read for copying, so it must not be one of them.
// Channels are read as float vectors and colours as four raw bytes with no conversion, so the
// sources must hold those formats. A mesh listed twice is merged twice, bones included.
void CombineMeshVertices(const std::vector<MeshCombineEntry>& entries, const std::string& name, Mesh& target,
    bool useMatrices)
{
    // Summed in 64 bits, so many large entries can't wrap the count before it is clamped.
    uint64_t total = 0;
    uint32_t channels = Bit(kShaderChannelVertex);
    const uint32_t optional = Bit(kShaderChannelNormal) | Bit(kShaderChannelTangent) |
                              Bit(kShaderChannelTexCoord0) | Bit(kShaderChannelColor);
    bool needsUV2 = false, hasSkin = false;
    size_t bones = 0;
    for (const MeshCombineEntry& e : entries)
    {
        if (!IsCombinableEntry(e))
            continue;
        total += e.mesh->GetVertexCount();
        const uint32_t available = e.mesh->GetAvailableChannels();
        // A channel exists in the result as soon as one entry has it; entries without it are
        // filled with a default further down.
        channels |= available & optional;
        // A tiling or offset must be baked into the second coordinates, so an entry that has one
        // forces the channel even if no mesh carries it.
        needsUV2 = needsUV2 || (available & Bit(kShaderChannelTexCoord1)) != 0 ||
                   !IsIdentityTilingOffset(e.lightmapTilingOffset);
        // Bind poses count even for a mesh without skin weights, because the skin pass copies them
        // all the same. The skin itself is written once one entry has both.
        bones += e.mesh->GetBindPose().size();
        hasSkin = hasSkin || (!e.mesh->GetBindPose().empty() && !e.mesh->GetSkin().empty());
    }
    if (needsUV2)
        channels |= Bit(kShaderChannelTexCoord1);
    const uint32_t vertexCount = uint32_t(std::min<uint64_t>(total, UINT32_MAX));
    if (total > kMaxIndexedVertices)
        WarningStringObject(FormatString("Combined mesh '%s' has %llu vertices; its 16-bit indices reach only the "
                                         "first %u",
                                name.c_str(), static_cast<unsigned long long>(total), kMaxIndexedVertices + 1)
                                .c_str(),
            target.GetInstanceID());

    target.Clear(true);
    target.ResizeVertices(vertexCount, channels);
    target.SetName(name.c_str());
    if (hasSkin)
    {
        // Vertices from entries without a skin keep this default influence.
        target.GetSkin().assign(vertexCount, BoneInfluence{});
        target.GetBindPose().resize(bones);
        target.GetBoneNameHashes().resize(bones);
    }

    const VertexData& out = target.GetVertexData();
    std::vector<Normal3x3> normalMatrices;
    // One matrix for every entry, including those that are skipped, so that the index i handed out
    // by eachEntry fits this list as well.
    if ((channels & (Bit(kShaderChannelNormal) | Bit(kShaderChannelTangent))) != 0)
        for (const MeshCombineEntry& e : entries)
            normalMatrices.push_back(NormalMatrixOf(e.transform));

    // Each channel in one pass over the entries.
    auto eachEntry = [&](auto&& body) {
        // The offset grows only by entries that take part, so each pass over a channel places a
        // given entry at the same vertices.
        uint32_t offset = 0;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            if (!IsCombinableEntry(entries[i]))
                continue;
            const uint32_t count = entries[i].mesh->GetVertexCount();
            body(i, entries[i], entries[i].mesh->GetVertexData(), offset, count);
            offset += count;
        }
    };

    const StrideIterator pos = out.GetChannelBegin(kShaderChannelVertex);
    eachEntry([&](size_t, const MeshCombineEntry& e, const VertexData& src, uint32_t offset, uint32_t count) {
        const StrideIterator in = src.GetChannelBegin(kShaderChannelVertex);
        for (uint32_t v = 0; v < count; ++v)
        {
            const Vector3f p = *At<Vector3f>(in, v);
            *At<Vector3f>(pos, offset + v) = useMatrices ? e.transform.MultiplyPoint3(p) : p;
        }
    });
    if (out.HasChannel(kShaderChannelNormal))
    {
        const StrideIterator dst = out.GetChannelBegin(kShaderChannelNormal);
        eachEntry([&](size_t i, const MeshCombineEntry&, const VertexData& src, uint32_t offset, uint32_t count) {
            const bool has = src.HasChannel(kShaderChannelNormal);
            const StrideIterator in = has ? src.GetChannelBegin(kShaderChannelNormal) : StrideIterator{};
            for (uint32_t v = 0; v < count; ++v)
            {
                // An entry without normals gets a fixed up vector, which is not turned by the
                // entry's matrix.
                Vector3f n = has ? *At<Vector3f>(in, v) : Vector3f(0.0f, 1.0f, 0.0f);
                if (has && useMatrices)
                    n = normalMatrices[i].Apply(n);
                *At<Vector3f>(dst, offset + v) = n;
            }
        });
    }
    if (out.HasChannel(kShaderChannelTangent))
    {
        const StrideIterator dst = out.GetChannelBegin(kShaderChannelTangent);
        eachEntry([&](size_t i, const MeshCombineEntry&, const VertexData& src, uint32_t offset, uint32_t count) {
            const bool has = src.HasChannel(kShaderChannelTangent);
            const StrideIterator in = has ? src.GetChannelBegin(kShaderChannelTangent) : StrideIterator{};
            for (uint32_t v = 0; v < count; ++v)
            {
                Vector4f t = has ? *At<Vector4f>(in, v) : Vector4f(1.0f, 0.0f, 0.0f, 1.0f);
                if (has && useMatrices)
                {
                    // The handedness stays as stored; mirroring flips the
                    // winding instead.
                    const Vector3f d = normalMatrices[i].Apply(Vector3f(t.x, t.y, t.z));
                    t = Vector4f(d.x, d.y, d.z, t.w);
                }
                *At<Vector4f>(dst, offset + v) = t;
            }
        });
    }
    if (out.HasChannel(kShaderChannelTexCoord0))
    {
        const StrideIterator dst = out.GetChannelBegin(kShaderChannelTexCoord0);
        eachEntry([&](size_t, const MeshCombineEntry&, const VertexData& src, uint32_t offset, uint32_t count) {
            const bool has = src.HasChannel(kShaderChannelTexCoord0);
            const StrideIterator in = has ? src.GetChannelBegin(kShaderChannelTexCoord0) : StrideIterator{};
            for (uint32_t v = 0; v < count; ++v)
                *At<Vector2f>(dst, offset + v) = has ? *At<Vector2f>(in, v) : Vector2f(0.0f, 0.0f);
        });
    }
    if (out.HasChannel(kShaderChannelTexCoord1))
    {
        const StrideIterator dst = out.GetChannelBegin(kShaderChannelTexCoord1);
        eachEntry([&](size_t, const MeshCombineEntry& e, const VertexData& src, uint32_t offset, uint32_t count) {
            // The lightmap coordinates, or the first set when there are none.
            const int channel = src.HasChannel(kShaderChannelTexCoord1)   ? int(kShaderChannelTexCoord1)
                                : src.HasChannel(kShaderChannelTexCoord0) ? int(kShaderChannelTexCoord0)
                                                                          : -1;
            const StrideIterator in = channel >= 0 ? src.GetChannelBegin(channel) : StrideIterator{};
            const Vector4f& so = e.lightmapTilingOffset;
            // Decided once per entry rather than per vertex. With scale 0.5, 0.5 and offset 0.25,
            // 0 the coordinate (1, 1) becomes (0.75, 0.5).
            const bool identity = IsIdentityTilingOffset(so);
            for (uint32_t v = 0; v < count; ++v)
            {
                Vector2f uv = channel >= 0 ? *At<Vector2f>(in, v) : Vector2f(0.0f, 0.0f);
                if (!identity)
                    uv = Vector2f(uv.x * so.x + so.z, uv.y * so.y + so.w);
                *At<Vector2f>(dst, offset + v) = uv;
            }
        });
    }
    if (out.HasChannel(kShaderChannelColor))
    {
        const StrideIterator dst = out.GetChannelBegin(kShaderChannelColor);
        eachEntry([&](size_t, const MeshCombineEntry&, const VertexData& src, uint32_t offset, uint32_t count) {
            const bool has = src.HasChannel(kShaderChannelColor);
            const StrideIterator in = has ? src.GetChannelBegin(kShaderChannelColor) : StrideIterator{};
            // All bits set reads the same in any byte order, so copying four bytes gives opaque
            // white regardless of how the channels are arranged.
            const uint32_t white = 0xFFFFFFFFu;
            for (uint32_t v = 0; v < count; ++v)
                std::memcpy(At<uint8_t>(dst, offset + v), has ? At<uint8_t>(in, v) : reinterpret_cast<const uint8_t*>(&white),
                    4);
        });
    }
    if (hasSkin)
    {
        std::vector<BoneInfluence>& skin = target.GetSkin();
        std::vector<Matrix4x4f>& bindPose = target.GetBindPose();
        std::vector<uint32_t>& hashes = target.GetBoneNameHashes();
        // Counts the bind poses already copied, and is thus the new index of the current entry's
        // first bone.
        size_t boneOffset = 0;
        eachEntry([&](size_t, const MeshCombineEntry& e, const VertexData&, uint32_t offset, uint32_t count) {
            const std::vector<BoneInfluence>& source = e.mesh->GetSkin();
            for (uint32_t v = 0; v < count && !source.empty(); ++v)
            {
                BoneInfluence influence = v < source.size() ? source[v] : BoneInfluence{};
                // Bone indices refer to the source mesh's own bind poses and have to move with
                // them: bone 3 of a mesh that follows 20 merged bones becomes 23.
                for (int& bone : influence.boneIndex)
                    bone += int(boneOffset);
                skin[offset + v] = influence;
            }
            const std::vector<Matrix4x4f>& poses = e.mesh->GetBindPose();
            const std::vector<uint32_t>& names = e.mesh->GetBoneNameHashes();
            std::copy(poses.begin(), poses.end(), bindPose.begin() + std::ptrdiff_t(boneOffset));
            // The hash list must stay parallel to the bind poses. A list of another length can't
            // be matched up, so these bones get zero.
            if (names.size() == poses.size())
                std::copy(names.begin(), names.end(), hashes.begin() + std::ptrdiff_t(boneOffset));
            else
                std::fill_n(hashes.begin() + std::ptrdiff_t(boneOffset), poses.size(), 0u);
            // Moves on even when the entry had no skin, in step with the total that sized the
            // arrays.
            boneOffset += poses.size();
        });
        // The first entry's mesh names the root bone; without one, the first
        // that takes part.
        const Mesh* root = !entries.empty() && entries[0].mesh != nullptr ? entries[0].mesh : nullptr;
        for (size_t i = 0; root == nullptr && i < entries.size(); ++i)
            if (IsCombinableEntry(entries[i]))
                root = entries[i].mesh;
        target.SetRootBoneNameHash(root != nullptr ? root->GetRootBoneNameHash() : 0);
    }
    target.SetChannelsDirty(channels, true);
}

// Needs the target's merged vertices in place, since their count bounds the indices and is read
// once at the start.
void CombineMeshIndices(const std::vector<MeshCombineEntry>& entries, Mesh& target, bool mergeSubMeshes,
    bool useVertexOffsets)
{
    std::vector<int32_t> scratch;
    std::vector<uint16_t> indices;
    uint32_t running = 0;
    const uint32_t vertices = target.GetVertexCount();
    if (mergeSubMeshes)
    {
        target.SetSubMeshCount(1, true);
        // A refused entry leaves the list as it was, so the other entries' triangles still end up
        // in the single submesh.
        for (const MeshCombineEntry& e : entries)
            if (e.mesh != nullptr)
                CopyInstanceTriangles(e, useVertexOffsets, running, vertices, target, scratch, indices);
        target.SetIndices(indices.data(), uint32_t(indices.size()), 0, kMeshTopologyTriangles, 0x01);
        return;
    }
    // Null entries get a submesh too, which keeps submesh i belonging to entry i for the caller.
    target.SetSubMeshCount(uint32_t(entries.size()), true);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i].mesh == nullptr)
            continue;
        indices.clear();
        // A bad submesh index reports success with an empty list, so its submesh is set to no
        // triangles; a refused entry is not set at all.
        if (CopyInstanceTriangles(entries[i], useVertexOffsets, running, vertices, target, scratch, indices))
            target.SetIndices(indices.data(), uint32_t(indices.size()), int(i), kMeshTopologyTriangles, 0x01);
    }
}

// The loop goes through all entries before the first change to the target, so a refusal late in
// the list still leaves the target as it was.
void CombineMeshes(const std::vector<MeshCombineEntry>& entries, Mesh& target, bool mergeSubMeshes, bool useMatrices)
{
    if (!target.IsReadable())
    {
        ErrorStringObject(FormatString("Cannot combine into mesh that does not allow access: %s", target.GetName()).c_str(),
            target.GetInstanceID());
        return;
    }
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const Mesh* mesh = entries[i].mesh;
        if (mesh == nullptr)
        {
            WarningStringObject(FormatString("Combine mesh instance %zu is null.", i).c_str(), target.GetInstanceID());
            continue;
        }
        // Warns without skipping the rest of the loop body: an unreadable mesh is refused even if
        // its submesh index is bad.
        if (entries[i].subMeshIndex < 0 || entries[i].subMeshIndex >= mesh->GetSubMeshCount())
            WarningStringObject(
                FormatString("Submesh index %d is invalid for mesh %s.", entries[i].subMeshIndex, mesh->GetName()).c_str(),
                target.GetInstanceID());
        if (!mesh->IsReadable())
        {
            ErrorStringObject(FormatString("Cannot combine mesh that does not allow access: %s", mesh->GetName()).c_str(),
                target.GetInstanceID());
            return;
        }
        // Merging clears the target first, which would wipe this source before it was read.
        if (mesh == &target)
        {
            ErrorStringObject(FormatString("Cannot combine into a mesh that is also in the CombineInstances input: %s",
                                  target.GetName())
                                  .c_str(),
                target.GetInstanceID());
            return;
        }
    }
    // The name becomes a temporary string at this call, so it outlives the clearing of the target
    // it came from.
    CombineMeshVertices(entries, target.GetName(), target, useMatrices);
    CombineMeshIndices(entries, target, mergeSubMeshes, false);
    target.RecalculateBounds();
    target.FormatVertices();
}
