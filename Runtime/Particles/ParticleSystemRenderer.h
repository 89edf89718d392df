// The renderer component that draws the particles of the ParticleSystem on
// its GameObject, and of descendant systems that have no renderer of their
// own. It keeps the particles' bounds in its own space (set after every
// simulation update), caches up to four meshes for the mesh render mode and
// turns particles into view-space quads or transformed meshes in the
// device's dynamic vertex buffer, alone or several renderers in one draw.
//
// Main thread only; drawing waits for the particle jobs first.
#pragma once

#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Particles/ParticleSystem.h"

#include <cstdint>
#include <vector>

class Camera;
class DynamicVBO;

enum ParticleRenderMode
{
    kParticleRenderBillboard = 0,
    kParticleRenderStretch = 1,
    kParticleRenderHorizontalBillboard = 2,
    kParticleRenderVerticalBillboard = 3,
    kParticleRenderMesh = 4,
};

enum ParticleSortMode
{
    kParticleSortNone = 0,
    kParticleSortByDistance = 1,
    kParticleSortYoungestFirst = 2,
    kParticleSortOldestFirst = 3,
};

// One quad corner as the quad modes write it.
struct ParticleQuadVertex
{
    Vector3f position;
    Vector3f normal;
    ColorRGBA32 color;
    float uv[2];
    float tangent[4];
};
static_assert(sizeof(ParticleQuadVertex) == 52);

// Quad chunks carry position, normal, colour, texture coordinate 0 and tangent.
constexpr uint32_t kParticleQuadChannelMask = 47;
// Particles in one quad chunk (four vertices each).
constexpr size_t kMaxParticlesPerQuadChunk = 5333;
// Above this many sheet tiles nothing of a sheet system is drawn.
constexpr uint64_t kMaxParticleSheetTiles = 65536;
// Mesh batches: 16-bit indices and the buffer's index room.
constexpr uint32_t kMaxParticleMeshBatchVertices = 65536;
constexpr uint32_t kMaxParticleMeshBatchIndices = 32000;

class ParticleSystemRenderer;

// The per-draw values the vertex writers read.
struct ParticleDrawParameters
{
    Matrix4x4f view;
    Vector3f cameraVelocity {0, 0, 0};
    int tilesX = 1;
    int tilesY = 1;
    float maxSizeSlope = 0.0f;
    float maxSizeOffset = 0.0f;
    float tileCount = 1.0f;
    float tileWidth = 1.0f;
    float tileHeight = 1.0f;
    Vector3f axisRight {0, 0, 0};
    Vector3f axisUp {0, 0, 0};
    bool hasSheetPositions = false;
    float radialWeight = 0.0f;
    Vector3f flatNormal {0, 0, 0};
};

class ParticleSystemRenderer : public Renderer
{
    NUVRA_OBJECT_CLASS(ParticleSystemRenderer, Renderer)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    ParticleSystemRenderer(MemoryLabel label, ObjectCreationMode mode);
    ~ParticleSystemRenderer() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void CheckConsistency() override;
    void Reset() override;
    void BecameVisible() override;
    void BecameInvisible() override;
    void UpdateLocalAABB() override;
    void UpdateTransformInfo() override;
    void RefreshSceneRegistration() override;
    void Render(int subsetIndex, const VertexChannelMap& channels) override;
    float GetSortingFudge() const override { return m_SortingFudge; }
    int GetParticleRenderMode() const { return m_RenderMode; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // Bounds of the drawn particles, in this renderer's space.
    const AABB& GetParticleLocalAABB() const { return m_ParticleAABB; }
    AABB GetParticleWorldAABB();
    void SetLocalAABB(const AABB& aabb);

    // Settings (script setters store raw values).
    int GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(int mode) { m_RenderMode = mode; }
    int GetSortMode() const { return m_SortMode; }
    void SetSortMode(int mode) { m_SortMode = mode; }
    float GetMaxParticleSize() const { return m_MaxParticleSize; }
    void SetMaxParticleSize(float value) { m_MaxParticleSize = value; }
    float GetCameraVelocityScale() const { return m_CameraVelocityScale; }
    void SetCameraVelocityScale(float value) { m_CameraVelocityScale = value; }
    float GetVelocityScale() const { return m_VelocityScale; }
    void SetVelocityScale(float value) { m_VelocityScale = value; }
    float GetLengthScale() const { return m_LengthScale; }
    void SetLengthScale(float value) { m_LengthScale = value; }
    float GetNormalDirection() const { return m_NormalDirection; }
    void SetNormalDirection(float value) { m_NormalDirection = value; }
    void SetSortingFudge(float value) { m_SortingFudge = value; }
    PPtr<Mesh> GetMesh(int slot) const { return m_Mesh[slot]; }
    void SetMesh(int slot, PPtr<Mesh> mesh) { m_Mesh[slot] = mesh; }
    // The script's mesh setter: the first reference, then the cache.
    void SetMeshAndRecache(PPtr<Mesh> mesh);

    // The mesh cache: usable meshes of the four references, packed to the
    // front, with their triangle lists.
    void UpdateCachedMesh();
    void OnDidDeleteMesh(Mesh* mesh);
    Mesh* GetCachedMesh(int slot) const { return m_CachedMesh[slot]; }
    const std::vector<uint16_t>& GetCachedMeshIndices(int slot) const { return m_CachedMeshIndices[slot]; }

    // The walk over a system and its descendants without their own renderer.
    void CombineBounds(ParticleSystem& system, Vector3f& inOutMin, Vector3f& inOutMax, bool isRoot);
    static void CountParticles(ParticleSystem& system, size_t& inOutCount, bool isRoot);
    static void CollectParticles(size_t& inOutIndex, ParticleSystemParticles& destination,
        ParticleRenderValues& values, ParticleSystem& system, bool isRoot, bool withAxisOfRotation);
    static void EnsureAxisOfRotation(ParticleSystem& system, bool isRoot);

    // Draws the particles of several renderers sharing one channel
    // assignment, in their order; mesh-mode renderers are drawn on their own.
    static void RenderMultiple(const BatchInstanceData* items, int count, const VertexChannelMap& channels);
    // Writes 4 × particleCount quad vertices into destination, or, without
    // one, claims vertex memory and draws by itself.
    static void RenderParticles(ParticleSystem& system, ParticleSystemRenderer& renderer,
        const VertexChannelMap& channels, ParticleQuadVertex* destination, size_t particleCount);
    // Reorders the particles (and their render values when given) by the
    // sort mode; unknown modes leave them as they are.
    static void SortParticles(const Matrix4x4f& sortMatrix, ParticleSystemParticles& particles, int sortMode,
        ParticleRenderValues* values);
    // Writes the quads of particles [first, end) for a quad mode; other
    // modes write nothing.
    static void GenerateVertices(ParticleQuadVertex* destination, const ParticleDrawParameters& parameters,
        const ParticleSystemRenderer& renderer, const ParticleSystemParticles& particles,
        const ParticleRenderValues& values, size_t first, size_t end, const Matrix4x4f& M, const Matrix4x4f& Vinv);
    // The draw parameters of one call from the camera, the view and the sheet.
    static ParticleDrawParameters MakeDrawParameters(const ParticleSystemRenderer& renderer, const Camera* camera,
        const Matrix4x4f& view, int tilesX, int tilesY, bool hasSheetPositions);
    // The mesh a particle of this seed takes among meshCount meshes.
    static int ChooseMesh(uint32_t randomSeed, int meshCount);

    static void InitializeClass();

private:
    struct CachedMeshUser : MeshUser
    {
        ParticleSystemRenderer* owner = nullptr;
        void OnDidModifyMesh() override;
        void OnDidModifyMeshDelete() override;
    };
    static size_t CountDrawnQuadParticles(const ParticleSystemRenderer& renderer);
    static void RenderBatch(const BatchInstanceData* items, int itemCount, size_t particleCount,
        const VertexChannelMap& channels);
    void RenderMeshParticles(const ParticleSystemParticles& particles, const ParticleRenderValues& values,
        size_t count, const VertexChannelMap& channels, const Matrix4x4f& particleToWorld);
    void TakeCachedMeshChanges();

    int m_RenderMode = kParticleRenderBillboard;
    int m_SortMode = kParticleSortNone;
    float m_MaxParticleSize = 0.5f;
    float m_CameraVelocityScale = 0.0f;
    float m_VelocityScale = 0.0f;
    float m_LengthScale = 2.0f;
    float m_SortingFudge = 0.0f;
    float m_NormalDirection = 1.0f;
    Mesh* m_CachedMesh[4] = {nullptr, nullptr, nullptr, nullptr};
    CachedMeshUser m_MeshUsers[4];
    std::vector<uint16_t> m_CachedMeshIndices[4];
    PPtr<Mesh> m_Mesh[4];
    AABB m_ParticleAABB;
    // A cached mesh changed: the cache is rebuilt before the next draw.
    bool m_CachedMeshStale = false;
};

template<class TransferFunction>
void ParticleSystemRenderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_RenderMode, "m_RenderMode");
    transfer.Transfer(m_MaxParticleSize, "m_MaxParticleSize");
    transfer.Transfer(m_CameraVelocityScale, "m_CameraVelocityScale");
    transfer.Transfer(m_VelocityScale, "m_VelocityScale");
    transfer.Transfer(m_LengthScale, "m_LengthScale");
    transfer.Transfer(m_SortingFudge, "m_SortingFudge");
    transfer.Transfer(m_NormalDirection, "m_NormalDirection");
    transfer.Transfer(m_SortMode, "m_SortMode");
    transfer.Transfer(m_Mesh[0], "m_Mesh");
    transfer.Transfer(m_Mesh[1], "m_Mesh1");
    transfer.Transfer(m_Mesh[2], "m_Mesh2");
    transfer.Transfer(m_Mesh[3], "m_Mesh3");
}

void RecordClassCallbacks_ParticleSystemRenderer();
