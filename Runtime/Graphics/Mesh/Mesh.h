// Mesh: the geometry asset. One block of vertex data, one buffer of 16-bit
// indices divided into submeshes, optional skin (bind poses, four influences
// per vertex, bone name hashes) and blend shapes, local bounds, and at most
// one device vertex buffer built lazily from the CPU data when a renderer
// first asks for it.
//
// Meshes arrive in downloaded bundles, so a read mesh is checked before use:
// a submesh whose range, topology or indices do not fit is emptied, a skin
// that does not match the vertices and blend shapes whose ranges do not fit
// are dropped, each with an error; nothing past the stored data is read.
//
// Main thread, except the reading transfer on the loading thread.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Vector2f.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/NamedObject.h"
#include "Runtime/Core/Utility/IntrusiveList.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Mesh/PackedBitVector.h"
#include "Runtime/Graphics/Mesh/VertexData.h"
#include "Runtime/Core/Math/Intersection.h"
#include "Runtime/Core/Transfer/MathTransfer.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"

#include <cstdint>
#include <string>
#include <vector>

class VBO;

struct AABBTransfer
{
    template<class TransferFunction>
    static void Transfer(AABB& box, TransferFunction& transfer)
    {
        transfer.Transfer(box.center, "m_Center", 0x200000);
        transfer.Transfer(box.extent, "m_Extent", 0x200000);
    }
};

template<>
struct SerializeTraits<AABB>
{
    static const char* GetTypeString() { return "AABB"; }
    template<class TransferFunction>
    static void Transfer(AABB& data, TransferFunction& transfer) { AABBTransfer::Transfer(data, transfer); }
    static constexpr bool kIsPlainData = false;
    static constexpr size_t kMinimumStreamSize = 24;
};

struct SubMesh
{
    uint32_t firstByte = 0;
    uint32_t indexCount = 0;
    int32_t topology = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    AABB localAABB;

    static const char* GetTypeString() { return "SubMesh"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(firstByte, "firstByte");
        transfer.Transfer(indexCount, "indexCount");
        transfer.Transfer(topology, "topology");
        transfer.Transfer(firstVertex, "firstVertex");
        transfer.Transfer(vertexCount, "vertexCount");
        transfer.Transfer(localAABB, "localAABB");
    }
};

struct BoneInfluence
{
    float weight[4] = {0, 0, 0, 0};
    int32_t boneIndex[4] = {0, 0, 0, 0};

    static const char* GetTypeString() { return "BoneInfluence"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        static const char* const kWeights[4] = {"weight[0]", "weight[1]", "weight[2]", "weight[3]"};
        static const char* const kBones[4] = {"boneIndex[0]", "boneIndex[1]", "boneIndex[2]", "boneIndex[3]"};
        for (int i = 0; i < 4; ++i)
            transfer.Transfer(weight[i], kWeights[i]);
        for (int i = 0; i < 4; ++i)
            transfer.Transfer(boneIndex[i], kBones[i]);
    }
};

struct BoneInfluence2
{
    float weight[2] = {0, 0};
    int32_t boneIndex[2] = {0, 0};
};

struct BlendShapeVertex
{
    Vector3f vertex{0, 0, 0};
    Vector3f normal{0, 0, 0};
    Vector3f tangent{0, 0, 0};
    uint32_t index = 0;

    static const char* GetTypeString() { return "BlendShapeVertex"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(vertex, "vertex", 0x200000);
        transfer.Transfer(normal, "normal", 0x200000);
        transfer.Transfer(tangent, "tangent", 0x200000);
        transfer.Transfer(index, "index");
    }
};

struct MeshBlendShape
{
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    bool hasNormals = false;
    bool hasTangents = false;

    static const char* GetTypeString() { return "MeshBlendShape"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(firstVertex, "firstVertex");
        transfer.Transfer(vertexCount, "vertexCount");
        transfer.Transfer(hasNormals, "hasNormals");
        transfer.Transfer(hasTangents, "hasTangents");
        transfer.Align();
    }
};

struct MeshBlendShapeChannel
{
    std::string name;
    uint32_t nameHash = 0;
    int32_t frameIndex = 0;
    int32_t frameCount = 0;

    static const char* GetTypeString() { return "MeshBlendShapeChannel"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(name, "name");
        transfer.Align();
        transfer.Transfer(nameHash, "nameHash");
        transfer.Transfer(frameIndex, "frameIndex");
        transfer.Transfer(frameCount, "frameCount");
    }
};

struct BlendShapeData
{
    std::vector<BlendShapeVertex> vertices;
    std::vector<MeshBlendShape> shapes;
    std::vector<MeshBlendShapeChannel> channels;
    std::vector<float> fullWeights;

    bool IsEmpty() const { return vertices.empty() && shapes.empty() && channels.empty() && fullWeights.empty(); }
    // Channel lookups (BlendShapes.cpp): the name of a channel ("" outside
    // the channels), a channel's index by exact name or by name hash (-1
    // when absent).
    const std::string& GetChannelName(int index) const;
    int GetChannelIndex(const std::string& name) const;
    int GetChannelIndexFromHash(uint32_t nameHash) const;
    void Clear();
    void ReserveVertices(size_t count) { vertices.reserve(count); }

    static const char* GetTypeString() { return "BlendShapeData"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(vertices, "vertices");
        transfer.Transfer(shapes, "shapes");
        transfer.Transfer(channels, "channels");
        transfer.Transfer(fullWeights, "fullWeights");
    }
};

struct CompressedMesh
{
    PackedBitVector members[11];
    CompressedMesh()
    {
        for (int i = 5; i < 11; ++i)
            members[i].hasFloatForm = false;
    }
    bool IsEmpty() const
    {
        for (const PackedBitVector& m : members)
            if (m.numItems != 0 || !m.data.empty())
                return false;
        return true;
    }

    static const char* GetTypeString() { return "CompressedMesh"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        static const char* const kNames[11] = {"m_Vertices", "m_UV", "m_BindPoses", "m_Normals", "m_Tangents",
            "m_Weights", "m_NormalSigns", "m_TangentSigns", "m_BoneIndices", "m_Triangles", "m_Colors"};
        for (int i = 0; i < 11; ++i)
            transfer.Transfer(members[i], kNames[i]);
    }
};

enum MeshTopology
{
    kMeshTopologyTriangles = 0,
    kMeshTopologyTriangleStrip = 1,
    kMeshTopologyQuads = 2,
    kMeshTopologyLines = 3,
    kMeshTopologyLineStrip = 4,
    kMeshTopologyPoints = 5,
};

// Objects that hear of a mesh's changes. The user links its own node.
class MeshUser
{
public:
    virtual ~MeshUser() = default;
    virtual void OnDidModifyMesh() {}
    virtual void OnDidModifyMeshBounds() {}
    virtual void OnDidModifyMeshDelete() {}
    IntrusiveListNode<MeshUser> m_MeshUserNode{this};
};

// Calls hook on every user of a list that meshes and sprites keep; a user may
// unlink itself from its hook.
void NotifyMeshUsers(IntrusiveList<MeshUser>& users, void (MeshUser::*hook)());

// The physics shapes made from a mesh: its triangle mesh and its convex mesh
// (while loading, their cooked streams), owned by the mesh and freed with
// it. Stale once the geometry changes, until the owner rebuilds its
// colliders.
struct MeshCollisionCache
{
    void* convex = nullptr;
    void* triangle = nullptr;
    bool stale = false;
};

class Mesh : public NamedObject
{
    NUVRA_OBJECT_CLASS(Mesh, NamedObject)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Mesh(MemoryLabel label, ObjectCreationMode mode);
    ~Mesh() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // Cooks the collision streams the usage flags ask for (4 the triangle
    // mesh, 2 the convex one) on the loading thread.
    void AwakeFromLoadThreaded() override;
    bool ReleaseMainThreadResources();

    // The collision shapes, made on first need through the physics module.
    void* GetCollisionTriangleMesh();
    void* GetCollisionConvexMesh();
    void ReleaseCollisionShapes();
    const MeshCollisionCache& GetCollisionCache() const { return m_CollisionMesh; }
    // What the physics module should prepare while the mesh loads.
    int GetMeshUsageFlags() const { return m_MeshUsageFlags; }
    void SetMeshUsageFlags(int flags) { m_MeshUsageFlags = flags; }

    // Queries.
    uint32_t GetVertexCount() const { return m_VertexData.GetVertexCount(); }
    uint32_t GetIndexCount() const { return uint32_t(m_IndexBuffer.size() / 2); }
    int GetSubMeshCount() const { return int(m_SubMeshes.size()); }
    const SubMesh& GetSubMesh(int index) const { return m_SubMeshes[size_t(index)]; }
    std::vector<SubMesh>& GetSubMeshes() { return m_SubMeshes; }
    const uint16_t* GetSubMeshIndices(int index) const;
    uint32_t GetPrimitiveCount() const;
    static uint32_t GetPrimitiveCount(int topology, uint32_t indexCount);
    uint32_t GetAvailableChannels() const { return m_VertexData.GetChannelMask(); }
    bool CanAccessFromScript() const { return m_IsReadable; }
    bool IsReadable() const { return m_IsReadable; }
    void SetIsReadable(bool readable) { m_IsReadable = readable; }
    void SetKeepVertices(bool keep) { m_KeepVertices = keep; }
    void SetKeepIndices(bool keep) { m_KeepIndices = keep; }
    const AABB& GetLocalAABB() const { return m_LocalAABB; }
    VertexStreamsLayout GetStreamsLayout() const;
    VertexChannelsLayout GetChannelsLayout() const;
    const VertexData& GetVertexData() const { return m_VertexData; }
    VertexData& GetVertexData() { return m_VertexData; }
    const std::vector<uint8_t>& GetIndexBuffer() const { return m_IndexBuffer; }
    std::vector<uint8_t>& GetIndexBufferMutable() { return m_IndexBuffer; }
    int GetStreamCompression() const { return m_StreamCompression; }
    void SetStreamCompression(int level) { m_StreamCompression = uint8_t(level); }
    int GetMeshCompression() const { return m_MeshCompression; }
    void SetMeshCompression(int level) { m_MeshCompression = uint8_t(level); }

    // Skin.
    std::vector<BoneInfluence>& GetSkin() { return m_Skin; }
    const std::vector<BoneInfluence>& GetSkin() const { return m_Skin; }
    std::vector<Matrix4x4f>& GetBindPose() { return m_BindPose; }
    std::vector<uint32_t>& GetBoneNameHashes() { return m_BoneNameHashes; }
    uint32_t GetRootBoneNameHash() const { return m_RootBoneNameHash; }
    void SetRootBoneNameHash(uint32_t hash) { m_RootBoneNameHash = hash; }
    BlendShapeData& GetBlendShapeData() { return m_Shapes; }
    // The largest bone index of the skin; INT32_MAX when an index is negative.
    int GetMaxBoneIndex();
    // Per bind pose, the box of the vertices weighted to it in that bone's
    // bind space (min +inf and max -inf for a bone no vertex uses).
    struct BoneBounds
    {
        Vector3f min, max;
    };
    const std::vector<BoneBounds>& GetCachedBonesBounds();
    // 4, 2 or 1 bones per vertex; null otherwise or without skin.
    const void* GetSkinInfo(int bonesPerVertex);

    // Changes.
    uint32_t ResizeVertices(uint32_t count, uint32_t channelMask);
    void InitChannelsToDefault(uint32_t first, uint32_t count, uint32_t channelMask);
    void FormatVertices();
    void SetChannelsDirty(uint32_t changedChannels, bool indicesChanged);
    void RecalculateBounds();
    void RecalculateBoundsInternal();
    void RecalculateSubMeshBounds(int index);
    void RecalculateSubMeshVertexRange(int index);
    void SetBounds(const AABB& bounds);
    void MarkDynamic() { m_IsDynamic = true; }
    void UploadMeshData(bool markNoLongerReadable);

    // Device buffer.
    VBO* GetSharedVBO(uint32_t wantedChannels);
    bool CopyToVBO(uint32_t wantedChannels, VBO& target);
    uint32_t GetChannelsInVBO() const { return m_ChannelsInVBO; }
    // The vertex description of an upload, for the batching that transforms
    // the CPU data itself.
    void FillVertexBufferDataForBatch(uint32_t channels, struct VertexBufferData& out) { FillVertexBufferData(channels, out); }

    // Editing (MeshEditing.cpp). Failures log their error and change nothing.
    void SetVertices(const Vector3f* positions, uint32_t count);
    void SetNormals(const Vector3f* normals, uint32_t count);
    void SetTangents(const float* tangents, uint32_t count);
    void SetUV(int set, const Vector2f* uvs, uint32_t count);
    void SetColors(const float* rgba, uint32_t count);
    void SetColors32(const uint32_t* colors, uint32_t count);
    // Vertex-count elements of a channel the caller has checked is present:
    // the positions, the first (set 0) or second texture coordinates, the
    // colours as bytes / 255 (r, g, b, a floats) or as their bytes.
    void ExtractVertices(Vector3f* destination) const;
    void ExtractUV(int set, Vector2f* destination) const;
    void ExtractColors(float* rgba) const;
    void ExtractColors32(uint32_t* destination) const;
    bool SetIndices(const void* indices, uint32_t count, int submesh, int topology, int flags);
    void SetSubMeshCount(uint32_t count, bool recalculateBounds);
    void GetIndices(int submesh, std::vector<int32_t>& out) const;
    void GetTriangles(int submesh, std::vector<int32_t>& out) const;
    void GetAllTriangles(std::vector<int32_t>& out) const;
    bool GetTriangle(uint32_t triangle, uint32_t out[3]) const;
    void Clear(bool keepVertexLayout);
    void RecalculateNormals();
    bool SetBoneWeights(const BoneInfluence* influences, uint32_t count);
    void SetBindposes(const Matrix4x4f* matrices, uint32_t count);
    // The destination becomes a copy of the source with positions, normals
    // and tangents carried by the matrix (normals and tangents by its
    // inverse transpose, renormalised); bounds, indices, submeshes, skin,
    // texture coordinates and colours are copied as they are; blend shapes,
    // bind poses and bone hashes are not.
    static void CopyTransformed(Mesh& destination, const Mesh& source, const Matrix4x4f& matrix);
    // The owner's own copy of mesh: the mesh itself when the owner already
    // owns it; else a copy by serialization named "<name> Instance" when it
    // has vertices; else the mesh, or a new one without a mesh, reset and
    // named after the owner. Either way the owner owns the result.
    static Mesh* GetInstantiatedMesh(Mesh* mesh, Object& owner);
    int GetOwnerID() const { return m_Owner; }

    // The lossy stored form (MeshCompression.cpp): positions, UVs and
    // normals quantised by the level (1 to 3), tangents and colours, bone
    // weights in 31ths. Decompress checks every stored count and size first
    // and, when they disagree, logs the damage and leaves the mesh as it is
    // (false).
    static void Compress(CompressedMesh& out, const Mesh& mesh, int level);
    static bool Decompress(const CompressedMesh& in, Mesh& mesh);

    void AddObjectUser(MeshUser& user) { m_ObjectUsers.PushBack(user.m_MeshUserNode); }
    // The colliders built from this mesh (each node's owner a collider),
    // told "OnDidModifyMeshDelete" when the mesh goes away.
    void AddCollisionMeshUser(IntrusiveListNode<Object>& node) { m_CollisionMeshUsers.PushBack(node); }
    bool HasCollisionMeshUsers() const { return !m_CollisionMeshUsers.IsEmpty(); }

    // Checks the read data against itself (see the class comment).
    void ValidateLoadedData();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    void UpdateVBO(uint32_t wanted);
    void FillVertexBufferData(uint32_t wanted, struct VertexBufferData& out);
    void FillIndexBufferData(struct IndexBufferData& out) const;
    void NotifyUsers(void (MeshUser::*hook)());
    void DeleteVBO();
    bool SetChannel(int channel, const char* word, const void* values, uint32_t count, size_t elementSize);
    void AppendTriangles(int submesh, std::vector<int32_t>& out) const;

    VertexData m_VertexData;
    uint8_t m_MeshCompression = 0;
    uint8_t m_StreamCompression = 0;
    bool m_IsReadable = true;
    bool m_KeepVertices = false;
    bool m_KeepIndices = false;
    int32_t m_MeshUsageFlags = 0;
    // Instance ID of the object whose own copy this is (0 when shared).
    int m_Owner = 0;
    std::vector<uint8_t> m_IndexBuffer;
    std::vector<SubMesh> m_SubMeshes;
    std::vector<Matrix4x4f> m_BindPose;
    BlendShapeData m_Shapes;
    std::vector<uint32_t> m_BoneNameHashes;
    uint32_t m_RootBoneNameHash = 0;
    std::vector<BoneInfluence> m_Skin;
    std::vector<BoneInfluence2> m_CachedSkin2;
    std::vector<int32_t> m_CachedSkin1;
    int32_t m_MaxBoneIndex = -1;
    std::vector<BoneBounds> m_CachedBonesBounds;
    AABB m_LocalAABB;
    IntrusiveList<MeshUser> m_ObjectUsers;
    IntrusiveList<Object> m_CollisionMeshUsers;
    VBO* m_VBO = nullptr;
    uint32_t m_ChannelsInVBO = 0;
    bool m_VerticesDirty = true;
    bool m_IndicesDirty = true;
    bool m_IsDynamic = false;
    MeshCollisionCache m_CollisionMesh;
};

void RecordClassCallbacks_Mesh();

template<class TransferFunction>
void Mesh::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(8);
    transfer.Transfer(m_SubMeshes, "m_SubMeshes", 1);
    transfer.Transfer(m_Shapes, "m_Shapes", 1);
    transfer.Transfer(m_BindPose, "m_BindPose", 1);
    transfer.Transfer(m_BoneNameHashes, "m_BoneNameHashes", 1);
    transfer.Transfer(m_RootBoneNameHash, "m_RootBoneNameHash", 1);
    transfer.Transfer(m_MeshCompression, "m_MeshCompression", 1);
    transfer.Transfer(m_StreamCompression, "m_StreamCompression", 1);
    transfer.Transfer(m_IsReadable, "m_IsReadable", 1);
    transfer.Transfer(m_KeepVertices, "m_KeepVertices", 1);
    transfer.Transfer(m_KeepIndices, "m_KeepIndices", 1);
    transfer.Align();

    // The raw fields carry the mesh unless it is stored compressed; a
    // compressed mesh writes them empty and reads them into temporaries.
    const bool raw = m_MeshCompression == 0 || (transfer.GetFlags() & 0x4000) != 0;
    if (raw)
    {
        transfer.Transfer(m_IndexBuffer, "m_IndexBuffer", 1);
        transfer.Align();
        transfer.Transfer(m_Skin, "m_Skin", 1);
        transfer.Transfer(m_VertexData, "m_VertexData", 1);
        transfer.Align();
    }
    else
    {
        std::vector<uint8_t> indices;
        std::vector<BoneInfluence> skin;
        VertexData vertices;
        transfer.Transfer(indices, "m_IndexBuffer", 1);
        transfer.Align();
        transfer.Transfer(skin, "m_Skin", 1);
        transfer.Transfer(vertices, "m_VertexData", 1);
        transfer.Align();
    }
    CompressedMesh compressed;
    if constexpr (!TransferFunction::IsReading() && !TransferFunction::IsRemapPPtrTransfer())
        if (!raw)
            Compress(compressed, *this, m_MeshCompression);
    transfer.Transfer(compressed, "m_CompressedMesh", 1);
    if constexpr (TransferFunction::IsReading())
    {
        if (!raw && !Decompress(compressed, *this))
        {
            // Damaged packed data: the mesh stays empty rather than reading
            // a guess.
            m_IndexBuffer.clear();
            m_SubMeshes.assign(1, SubMesh());
            m_Skin.clear();
            m_VertexData.Resize(0, 0, kVertexStreamsDefault, kVertexChannelsDefault);
        }
    }
    transfer.Transfer(m_LocalAABB, "m_LocalAABB", 1);
    transfer.Transfer(m_MeshUsageFlags, "m_MeshUsageFlags", 1);
    if constexpr (TransferFunction::IsReading())
        ValidateLoadedData();
}
