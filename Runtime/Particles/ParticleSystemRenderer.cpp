/*
 * Draws particle systems as quads or mesh copies written to the dynamic vertex buffer. Render and
 * RenderMultiple first wait for the update jobs; a shared tree walk then counts the particles, and
 * RenderParticles gathers, evaluates, sorts and writes them. Quads are computed in view space and
 * drawn with identity matrices, while mesh copies stay in particle space and use the real ones.
 * Several quad renderers can share one chunk, whose size comes from a count taken beforehand.
 * Meshes come from a cache of up to four, which mesh notifications mark stale or empty.
 */
#include "Runtime/Particles/ParticleSystemRenderer.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Geometry/TriangleStrips.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"
#include "Runtime/Particles/ParticleRandom.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(ParticleSystemRenderer, &ParticleSystemRenderer::InitializeClass, nullptr, nullptr)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(ParticleSystemRenderer)

namespace ParticleSystemRendererDetail
{
// Gives null when the component has no GameObject or the GameObject has no system, so callers must
// test the result.
ParticleSystem* SystemOf(const Component& component)
{
    GameObject* gameObject = component.GetGameObjectPtr();
    return gameObject != nullptr ? gameObject->QueryComponent<ParticleSystem>() : nullptr;
}

ParticleSystemRenderer* RendererOf(const Component& component)
{
    GameObject* gameObject = component.GetGameObjectPtr();
    return gameObject != nullptr ? gameObject->QueryComponent<ParticleSystemRenderer>() : nullptr;
}

// Calls visit on the system and each descendant system that no renderer of
// its own draws; a child without a system ends its branch.
template<class Visit>
void WalkDrawnSystems(ParticleSystem& system, bool isRoot, Visit& visit)
{
    // The root is exempt because its own renderer is the one drawing. A descendant with a renderer
    // is left out together with its whole subtree, which that renderer walks itself; otherwise
    // those particles would be drawn twice.
    if (!isRoot && RendererOf(system) != nullptr)
        return;
    visit(system);
    GameObject* gameObject = system.GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->QueryComponent<Transform>() : nullptr;
    if (transform == nullptr)
        return;
    for (int i = 0; i < transform->GetChildrenCount(); ++i)
    {
        Transform* child = transform->GetChild(i);
        if (child == nullptr || child->GetGameObjectPtr() == nullptr)
            continue;
        if (ParticleSystem* childSystem = child->GetGameObject().QueryComponent<ParticleSystem>())
            WalkDrawnSystems(*childSystem, false, visit);
    }
}

// A missing transform counts as identity, so callers can multiply without a test of their own.
Matrix4x4f NoScaleMatrixOf(Transform* transform)
{
    if (transform != nullptr)
        return transform->GetLocalToWorldMatrixNoScale();
    Matrix4x4f identity;
    identity.SetIdentity();
    return identity;
}

Vector3f Multiply3(const Matrix4x4f& m, const Vector3f& v)
{
    return m.MultiplyVector3(v);
}

// Very short vectors give zero instead of a division by almost nothing, which would yield huge or
// undefined directions.
Vector3f NormalizedOrZero(const Vector3f& v)
{
    const float length = Magnitude(v);
    return length > 0.00001f ? v / length : Vector3f(0, 0, 0);
}

float Dot3(const Vector3f& a, const Vector3f& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

const Matrix4x4f& Identity()
{
    static const Matrix4x4f identity = [] {
        Matrix4x4f m;
        m.SetIdentity();
        return m;
    }();
    return identity;
}

// The texture rectangle of sheet frame k.
void TileRect(uint32_t k, const ParticleDrawParameters& p, float& uLeft, float& uRight, float& vBottom, float& vTop)
{
    // Frames run left to right, then from the top row down. On a 4 by 2 sheet, frame 5 is column
    // 1, row 1: u from 0.25 to 0.5 and v from 0 to 0.5. The lower bound of 1 keeps the modulo from
    // dividing by zero.
    const uint32_t tilesX = uint32_t(std::max(1, p.tilesX));
    const uint32_t column = k % tilesX, row = k / tilesX;
    uLeft = float(column) * p.tileWidth;
    uRight = uLeft + p.tileWidth;
    vBottom = (1.0f - p.tileHeight) - float(row) * p.tileHeight;
    vTop = vBottom + p.tileHeight;
}

// Colour, texture coordinates and normals of one particle's four corners;
// positions are the mode's.
void FinishQuad(ParticleQuadVertex* v, const ParticleDrawParameters& p, const ParticleRenderValues& values,
    size_t i, const Vector3f corners[4], const Matrix4x4f& Vinv)
{
    const ColorRGBA32 color = values.colors[i];
    // Corners run top left, top right, bottom right, bottom left, the order in which
    // GenerateVertices writes positions. Without a sheet position both sets cover the whole
    // texture and the blend stays 0.
    float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    float next[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    float blend = 0.0f;
    if (p.hasSheetPositions && values.sheetPositions != nullptr && i < values.sheetPositions->size())
    {
        // The whole part picks the frame and the fraction blends towards the next one: position
        // 0.3 on 8 tiles gives t = 2.4, so frame 2, next frame 3 and blend 0.4.
        const float t = (*values.sheetPositions)[i] * p.tileCount;
        // The conversion saturates, so a huge position cannot overflow the integer, and negative
        // results fall back to frame 0.
        const int whole = SaturatingFloatToInt(t);
        const uint32_t k = whole > 0 ? uint32_t(whole) : 0u;
        float l, r, b, top;
        TileRect(k, p, l, r, b, top);
        const float rect[4][2] = {{l, top}, {r, top}, {r, b}, {l, b}};
        TileRect(k + 1, p, l, r, b, top);
        const float rectNext[4][2] = {{l, top}, {r, top}, {r, b}, {l, b}};
        std::memcpy(uv, rect, sizeof(uv));
        std::memcpy(next, rectNext, sizeof(next));
        blend = t - float(k);
    }
    for (int c = 0; c < 4; ++c)
    {
        v[c].color = color;
        v[c].uv[0] = uv[c][0];
        v[c].uv[1] = uv[c][1];
        // The tangent channel is borrowed to carry the next frame's texture coordinates and the
        // blend factor.
        v[c].tangent[0] = next[c][0];
        v[c].tangent[1] = next[c][1];
        v[c].tangent[2] = blend;
        v[c].tangent[3] = 0.0f;
        // Adds a part shared by the whole quad to a part pointing outwards at this corner. The
        // corner direction is in view space and Vinv turns it to world space, where flatNormal
        // already is.
        v[c].normal = p.flatNormal + Multiply3(Vinv, corners[c] * p.radialWeight);
    }
}

// Caps the particle size at the given depth and halves it, since corners are offset from the
// centre. Depth is the view-space z, negative in front of the camera, and the slope is negative
// too, so the limit grows with distance. With slope -1 at z = -10 the limit is 10, and a size of
// 12 gives a half size of 5.
float LimitedHalfSize(const ParticleDrawParameters& p, float size, float depth)
{
    return std::min(size, p.maxSizeSlope * depth + p.maxSizeOffset) * 0.5f;
}
} // namespace ParticleSystemRendererDetail
using namespace ParticleSystemRendererDetail;

// ---------------------------------------------------------------------------
// The component

ParticleSystemRenderer::ParticleSystemRenderer(MemoryLabel label, ObjectCreationMode mode)
    : Renderer(kRendererParticleSystem, label, mode)
{
    // The mesh callbacks reach the renderer through this pointer, so it is set before a node can
    // be linked to a mesh.
    for (CachedMeshUser& user : m_MeshUsers)
        user.owner = this;
    // Stays hidden until RefreshSceneRegistration finds a system on the same GameObject.
    SetVisible(false);
}

ParticleSystemRenderer::~ParticleSystemRenderer()
{
    // The nodes live inside this object; left linked, a mesh would later notify freed memory.
    for (CachedMeshUser& user : m_MeshUsers)
        user.m_MeshUserNode.Unlink();
}

// Mesh deletions and changes reach the renderer through the user nodes it
// links into each cached mesh; nothing else is registered.
void ParticleSystemRenderer::InitializeClass() {}

void ParticleSystemRenderer::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // Loading may have replaced the mesh references, so the cached indices and user links are
    // built anew.
    UpdateCachedMesh();
}

void ParticleSystemRenderer::CheckConsistency()
{
    Super::CheckConsistency();
    // Written as a negation so that NaN, which fails every comparison, also becomes 0.
    if (!(m_MaxParticleSize > 0.0f))
        m_MaxParticleSize = 0.0f;
    // Clamps to 0 to 1. The order of the arguments to min matters: with 1.0f first, NaN comes out
    // as 1.
    m_NormalDirection = m_NormalDirection < 0.0f ? 0.0f : std::min(1.0f, m_NormalDirection);
}

void ParticleSystemRenderer::Reset()
{
    Super::Reset();
    m_RenderMode = kParticleRenderBillboard;
    m_SortMode = kParticleSortNone;
    m_MaxParticleSize = 0.5f;
    m_CameraVelocityScale = 0.0f;
    m_VelocityScale = 0.0f;
    m_LengthScale = 2.0f;
    m_SortingFudge = 0.0f;
    m_NormalDirection = 1.0f;
    for (PPtr<Mesh>& mesh : m_Mesh)
        mesh = PPtr<Mesh>();
    m_ParticleAABB = AABB();
}

void ParticleSystemRenderer::BecameVisible()
{
    Super::BecameVisible();
    // The system hears of visibility changes from here, since it has its own culling; a renderer
    // may also stand on a GameObject without a system.
    if (ParticleSystem* system = SystemOf(*this))
        system->BecameVisible();
}

void ParticleSystemRenderer::BecameInvisible()
{
    Super::BecameInvisible();
    if (ParticleSystem* system = SystemOf(*this))
        system->BecameInvisible();
}

// The box is not computed from particles here; it is the one last handed to SetLocalAABB.
void ParticleSystemRenderer::UpdateLocalAABB()
{
    m_LocalAABB = m_ParticleAABB;
}

void ParticleSystemRenderer::UpdateTransformInfo()
{
    Transform* transform = GetTransformForRendering();
    if (transform == nullptr)
        return;
    // Particles carry their own sizes: the renderer is placed by position
    // and rotation only.
    m_WorldMatrix = transform->GetLocalToWorldMatrixNoScale();
    m_TransformType = 0;
    m_InvScale = 1.0f;
    // The world box is derived from the local one, so the local box has to be refreshed first.
    UpdateLocalAABB();
    m_WorldAABB = TransformAABBFast(m_LocalAABB, m_WorldMatrix);
}

// Computed from the current transform, so the result does not depend on UpdateTransformInfo having
// run since the last move.
AABB ParticleSystemRenderer::GetParticleWorldAABB()
{
    return TransformAABBFast(m_ParticleAABB, NoScaleMatrixOf(GetTransformForRendering()));
}

// Visibility and bounds are settled before the base class runs, so its registration sees the new
// values. Without a system the pending refresh is dropped instead.
void ParticleSystemRenderer::RefreshSceneRegistration()
{
    if (SystemOf(*this) != nullptr)
    {
        SetVisible(true);
        BoundsChanged();
    }
    else
        SetPendingSceneRefresh(false);
    Super::RefreshSceneRegistration();
}

// The box is in the renderer's unscaled local space, because both world boxes are made by applying
// the matrix without scale.
void ParticleSystemRenderer::SetLocalAABB(const AABB& aabb)
{
    m_ParticleAABB = aabb;
    BoundsChanged();
    SetPendingSceneRefresh(true);
}

// ---------------------------------------------------------------------------
// Mesh cache

void ParticleSystemRenderer::CachedMeshUser::OnDidModifyMesh()
{
    // Only a flag is set: the rebuild waits for TakeCachedMeshChanges, so several changes to a
    // mesh before the next draw cost one rebuild.
    owner->m_CachedMeshStale = true;
}

void ParticleSystemRenderer::CachedMeshUser::OnDidModifyMeshDelete()
{
    for (int j = 0; j < 4; ++j)
    {
        // The node does not store its slot, so it finds it by comparing addresses; users and
        // cached meshes share the same index.
        if (&owner->m_MeshUsers[j] == this)
        {
            owner->m_CachedMesh[j] = nullptr;
            m_MeshUserNode.Unlink();
        }
    }
}

void ParticleSystemRenderer::OnDidDeleteMesh(Mesh* mesh)
{
    for (int j = 0; j < 4; ++j)
    {
        // The same mesh may sit in several slots, so the loop goes on after a match. The null test
        // keeps a null argument from matching empty slots.
        if (m_CachedMesh[j] == mesh && mesh != nullptr)
        {
            m_CachedMesh[j] = nullptr;
            m_MeshUsers[j].m_MeshUserNode.Unlink();
        }
    }
}

// Replaces the first mesh; the other three references stay and are cached again with it.
void ParticleSystemRenderer::SetMeshAndRecache(PPtr<Mesh> mesh)
{
    m_Mesh[0] = mesh;
    UpdateCachedMesh();
}

void ParticleSystemRenderer::TakeCachedMeshChanges()
{
    if (m_CachedMeshStale)
        UpdateCachedMesh();
}

// Rebuilds the cache from the mesh references, packing usable meshes to the front: references A,
// none, B, none give a cache of A, B. A cache slot therefore need not match the reference slot of
// the same number. The old links are removed first, so meshes no longer used stop notifying this
// renderer.
void ParticleSystemRenderer::UpdateCachedMesh()
{
    m_CachedMeshStale = false;
    for (int j = 0; j < 4; ++j)
    {
        m_CachedMesh[j] = nullptr;
        m_MeshUsers[j].m_MeshUserNode.Unlink();
        m_CachedMeshIndices[j].clear();
    }
    int packed = 0;
    for (int j = 0; j < 4; ++j)
    {
        Mesh* mesh = m_Mesh[j];
        // Only meshes with exactly one submesh are taken, since the cache keeps a single index
        // list for each.
        if (mesh == nullptr || mesh->GetSubMeshCount() != 1)
            continue;
        // Every index of a batch must fit in 16 bits and the buffer's
        // index room: larger meshes are refused here.
        if (mesh->GetVertexCount() > kMaxParticleMeshBatchVertices)
            continue;
        const SubMesh& sub = mesh->GetSubMesh(0);
        const uint16_t* indices = mesh->GetSubMeshIndices(0);
        std::vector<uint16_t>& list = m_CachedMeshIndices[packed];
        // Rounds down to whole triangles: 10 indices keep 9.
        if (indices != nullptr && sub.topology == kMeshTopologyTriangles)
            list.assign(indices, indices + (sub.indexCount / 3) * 3);
        else if (indices != nullptr && sub.topology == kMeshTopologyTriangleStrip)
        {
            // Strips are expanded to separate triangles because copies of several meshes are
            // joined in one triangle list. The list must have its full size before Destripify
            // writes into it.
            list.resize(size_t(std::max(0, CountTrianglesInStrip(indices, sub.indexCount))) * 3);
            if (!list.empty())
                Destripify(indices, sub.indexCount, list.data());
        }
        // Triangles naming vertices the mesh lacks are dropped.
        const uint32_t vertexCount = mesh->GetVertexCount();
        // Compacts in place: kept never passes t, so no unread triangle is overwritten. If the
        // second of three triangles is bad, the third moves to positions 3 to 5 and kept ends at
        // 6.
        size_t kept = 0;
        for (size_t t = 0; t + 2 < list.size(); t += 3)
        {
            if (list[t] >= vertexCount || list[t + 1] >= vertexCount || list[t + 2] >= vertexCount)
                continue;
            std::memmove(&list[kept], &list[t], 3 * sizeof(uint16_t));
            kept += 3;
        }
        list.resize(kept);
        if (list.size() > kMaxParticleMeshBatchIndices)
        {
            // The packed index is not advanced, so the next mesh reuses this slot; clearing keeps
            // refused indices from lingering when no other mesh follows.
            list.clear();
            continue;
        }
        m_CachedMesh[packed] = mesh;
        // From here on, changes to the mesh and its deletion are reported to this slot's user.
        mesh->AddObjectUser(m_MeshUsers[packed]);
        ++packed;
    }
}

// ---------------------------------------------------------------------------
// The walk

void ParticleSystemRenderer::CombineBounds(ParticleSystem& root, Vector3f& inOutMin, Vector3f& inOutMax, bool isRoot)
{
    const Matrix4x4f rendererToWorld = NoScaleMatrixOf(GetTransformForRendering());
    Matrix4x4f worldToRenderer;
    // When the matrix cannot be inverted, world boxes are taken over without conversion.
    if (!InvertMatrix4x4Affine(rendererToWorld, worldToRenderer))
        worldToRenderer.SetIdentity();
    // For a root walk the first box replaces the incoming values, so they need no initial value;
    // otherwise the walk extends the box passed in.
    bool first = isRoot;
    auto visit = [&](ParticleSystem& system) {
        const ParticleSystemState& state = system.GetState();
        AABB box = AABB::FromMinMax(state.minMaxAABBMin, state.minMaxAABBMax);
        // Systems that do not move with their transform keep their bounds in world space, so these
        // are brought into the renderer's space before merging.
        if (!system.GetReadOnlyState().moveWithTransform)
            box = TransformAABBFast(box, worldToRenderer);
        const Vector3f lo = box.GetMin(), hi = box.GetMax();
        if (first)
        {
            inOutMin = lo;
            inOutMax = hi;
            first = false;
            return;
        }
        inOutMin = Vector3f(std::min(inOutMin.x, lo.x), std::min(inOutMin.y, lo.y), std::min(inOutMin.z, lo.z));
        inOutMax = Vector3f(std::max(inOutMax.x, hi.x), std::max(inOutMax.y, hi.y), std::max(inOutMax.z, hi.z));
    };
    WalkDrawnSystems(root, isRoot, visit);
}

// Adds to the count passed in, so the caller starts it at zero.
void ParticleSystemRenderer::CountParticles(ParticleSystem& system, size_t& inOutCount, bool isRoot)
{
    auto visit = [&](ParticleSystem& s) { inOutCount += s.GetParticleCount(); };
    WalkDrawnSystems(system, isRoot, visit);
}

void ParticleSystemRenderer::EnsureAxisOfRotation(ParticleSystem& system, bool isRoot)
{
    auto visit = [](ParticleSystem& s) { s.EnsureAxisOfRotation(); };
    WalkDrawnSystems(system, isRoot, visit);
}

void ParticleSystemRenderer::CollectParticles(size_t& inOutIndex, ParticleSystemParticles& destination,
    ParticleRenderValues& values, ParticleSystem& system, bool isRoot, bool withAxisOfRotation)
{
    auto visit = [&](ParticleSystem& s) {
        const ParticleSystemParticles& source = s.GetParticles();
        // The room test below subtracts rather than adding i + n, and i is checked first, so the
        // unsigned arithmetic cannot wrap.
        const size_t i = inOutIndex, n = source.GetParticleCount();
        // The destination was sized by the same walk; a system that grew
        // since is left out rather than written past the end.
        if (n == 0 || i > destination.GetParticleCount() || n > destination.GetParticleCount() - i)
            return;
        destination.CopyFromBuffer(source, i, withAxisOfRotation && destination.usesAxisOfRotation, false);
        // Brings particles simulated in local space to world space, so that systems with different
        // transforms can share one buffer. RenderParticles relies on this and uses an identity
        // particle matrix for combined particles. Positions take the full matrix; velocities and
        // axes take no translation.
        if (s.GetReadOnlyState().moveWithTransform)
        {
            const Matrix4x4f L = NoScaleMatrixOf(s.GetGameObject().QueryComponent<Transform>());
            for (size_t k = i; k < i + n; ++k)
            {
                destination.position[k] = L.MultiplyPoint3(destination.position[k]);
                destination.velocity[k] = L.MultiplyVector3(destination.velocity[k]);
                destination.animatedVelocity[k] = L.MultiplyVector3(destination.animatedVelocity[k]);
                if (destination.usesAxisOfRotation)
                    destination.axisOfRotation[k] = L.MultiplyVector3(destination.axisOfRotation[k]);
            }
        }
        // Each system evaluates its own modules over its own slice of the shared buffer, so this
        // has to happen before the index moves on.
        s.UpdateModulesNonIncremental(destination, values, i, i + n);
        inOutIndex += n;
    };
    WalkDrawnSystems(system, isRoot, visit);
}

// ---------------------------------------------------------------------------
// Drawing

void ParticleSystemRenderer::Render(int /*subsetIndex*/, const VertexChannelMap& channels)
{
    // Update jobs write the particle buffers, so they must be finished before anything is counted
    // or read.
    ParticleSystem::SyncJobs();
    ParticleSystem* system = SystemOf(*this);
    if (system == nullptr || GetCurrentCamera() == nullptr)
        return;
    size_t count = 0;
    CountParticles(*system, count, true);
    if (count == 0)
        return;
    // With no destination, RenderParticles reserves its own chunks and issues the draws itself.
    RenderParticles(*system, *this, channels, nullptr, count);
}

// RenderMultiple sizes runs with this and RenderBatch uses it again when writing, so both agree on
// the room a renderer takes.
size_t ParticleSystemRenderer::CountDrawnQuadParticles(const ParticleSystemRenderer& renderer)
{
    // A mode outside the quad modes writes no vertices: its particles take
    // no room in a shared chunk.
    if (renderer.m_RenderMode < kParticleRenderBillboard || renderer.m_RenderMode > kParticleRenderVerticalBillboard)
        return 0;
    size_t n = 0;
    if (ParticleSystem* system = SystemOf(renderer))
        CountParticles(*system, n, true);
    return n;
}

// Joins neighbouring items into runs that fit one chunk, keeping the order in which they came. The
// variable run holds the particles of items begin to i - 1. Three items needing 40, 50 and 30
// percent of a chunk give two draws: the first two together, then the third.
void ParticleSystemRenderer::RenderMultiple(const BatchInstanceData* items, int count, const VertexChannelMap& channels)
{
    ParticleSystem::SyncJobs();
    int begin = 0;
    size_t run = 0;
    auto countOf = [](const BatchInstanceData& item) {
        return CountDrawnQuadParticles(*static_cast<const ParticleSystemRenderer*>(item.renderer));
    };
    int i = 0;
    while (i < count)
    {
        ParticleSystemRenderer* renderer = static_cast<ParticleSystemRenderer*>(items[i].renderer);
        // Mesh particles are never batched: drawn alone, in their place.
        if (renderer->m_RenderMode == kParticleRenderMesh)
        {
            // The run gathered so far is drawn first, otherwise the mesh particles would appear
            // ahead of items that precede them.
            if (run > 0)
                RenderBatch(items + begin, i - begin, run, channels);
            SetWorldMatrixAndTransformType(items[i].xform, items[i].xformType);
            renderer->Render(items[i].subsetIndex, channels);
            begin = ++i;
            run = 0;
            continue;
        }
        const size_t n = countOf(items[i]);
        if (run + n > kMaxParticlesPerQuadChunk)
        {
            // After the flush i is not advanced: the same item is looked at again with an empty
            // run and then either starts a new run or is drawn alone.
            if (run > 0)
            {
                RenderBatch(items + begin, i - begin, run, channels);
                begin = i;
                run = 0;
                continue;
            }
            // Too large for one chunk even by itself. RenderBatch then reserves no shared chunk,
            // and RenderParticles splits the particles.
            RenderBatch(items + i, 1, n, channels);
            begin = ++i;
            continue;
        }
        run += n;
        ++i;
    }
    if (run > 0)
        RenderBatch(items + begin, count - begin, run, channels);
}

void ParticleSystemRenderer::RenderBatch(const BatchInstanceData* items, int itemCount, size_t particleCount,
    const VertexChannelMap& channels)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr || itemCount <= 0)
        return;
    // One draw has one set of properties, so those of the first item hold for the whole run.
    items[0].renderer->ApplyCustomProperties(*device);
    const Matrix4x4f view = device->GetViewMatrix();
    DynamicVBO* vbo = nullptr;
    ParticleQuadVertex* chunk = nullptr;
    // Four vertices for each particle and no indices, since the primitive is quads: 100 particles
    // reserve 400 vertices.
    if (particleCount <= kMaxParticlesPerQuadChunk)
    {
        vbo = device->GetDynamicVBO();
        void* vertices = nullptr;
        void* indices = nullptr;
        if (vbo == nullptr ||
            !vbo->GetChunk(kParticleQuadChannelMask, uint32_t(4 * particleCount), 0, kPrimitiveQuads, &vertices, &indices))
            return;
        chunk = static_cast<ParticleQuadVertex*>(vertices);
    }
    size_t written = 0;
    for (int k = 0; k < itemCount; ++k)
    {
        ParticleSystemRenderer* renderer = static_cast<ParticleSystemRenderer*>(items[k].renderer);
        ParticleSystem* system = SystemOf(*renderer);
        size_t n = CountDrawnQuadParticles(*renderer);
        if (system == nullptr || n == 0)
            continue;
        // Counts only grow between the count and the write if a script ran
        // in between, which it cannot here; clip anyway.
        if (chunk != nullptr)
            n = std::min(n, particleCount - written);
        // Each renderer writes behind the previous one: after 30 particles the next starts at
        // vertex 120. A null pointer makes RenderParticles draw on its own.
        RenderParticles(*system, *renderer, channels, chunk != nullptr ? chunk + 4 * written : nullptr, n);
        written += n;
    }
    // Without a shared chunk the particles are already drawn.
    if (chunk == nullptr)
        return;
    vbo->ReleaseChunk(uint32_t(4 * written), 0);
    // The vertices are already in view space, so view and world must both be identity for this
    // draw; the saved view is put back afterwards.
    device->SetViewMatrix(Identity().GetPtr());
    device->SetWorldMatrix(Identity().GetPtr());
    vbo->DrawChunk(channels);
    // A quad counts as two triangles and four vertices. A single item saved no draw, so it is not
    // reported.
    if (itemCount > 1)
        device->AddBatchingStats(int(2 * written), int(4 * written), itemCount);
    device->SetViewMatrix(view.GetPtr());
}

ParticleDrawParameters ParticleSystemRenderer::MakeDrawParameters(const ParticleSystemRenderer& renderer,
    const Camera* camera, const Matrix4x4f& V, int tilesX, int tilesY, bool hasSheetPositions)
{
    ParticleDrawParameters p;
    p.view = V;
    p.tilesX = std::max(1, tilesX);
    p.tilesY = std::max(1, tilesY);
    p.tileCount = float(p.tilesX) * float(p.tilesY);
    p.tileWidth = 1.0f / float(p.tilesX);
    p.tileHeight = 1.0f / float(p.tilesY);
    p.hasSheetPositions = hasSheetPositions;
    if (camera != nullptr)
    {
        // Taken to view space because stretched particles subtract it from velocities that are in
        // view space too.
        p.cameraVelocity = V.MultiplyVector3(camera->GetVelocity());
        // Limits the size to a fraction of the visible width. In perspective that width grows with
        // depth: a far plane 200 wide at distance 100 and a maximum of 0.5 give slope -1, so at z
        // = -10, where the view is 20 wide, the limit is 10. An orthographic view is equally wide
        // at every depth, so a constant offset is enough.
        const float f = camera->GetFarPlaneWorldWidth();
        if (camera->GetOrthographic())
            p.maxSizeOffset = f * renderer.m_MaxParticleSize;
        else
            p.maxSizeSlope = -(f * renderer.m_MaxParticleSize) / camera->GetFar();
    }
    const int mode = renderer.m_RenderMode;
    if (mode == kParticleRenderVerticalBillboard)
    {
        const Vector3f w = V.MultiplyVector3(Vector3f(0, 0, 1));
        const Vector3f r = NormalizedOrZero(Vector3f(w.z, 0, -w.x));
        p.axisRight = V.MultiplyVector3(r);
        // The world's y axis, so vertical quads are built on the world's up direction and not on
        // the camera's.
        p.axisUp = V.MultiplyVector3(Vector3f(0, 1, 0));
    }
    else
    {
        // Both axes lie in the world's xz plane, which keeps horizontal quads flat on the ground
        // whatever the camera does.
        p.axisRight = V.MultiplyVector3(Vector3f(-1, 0, 0));
        p.axisUp = V.MultiplyVector3(Vector3f(0, 0, 1));
    }
    Matrix4x4f Vinv;
    // A view that cannot be inverted yields zero normals instead of values from an unfilled
    // matrix.
    if (!InvertMatrix4x4Affine(V, Vinv))
        std::memset(Vinv.GetPtr(), 0, sizeof(float) * 16);
    // Turns the setting into an angle from 0 to 90 degrees that weighs the two parts of the
    // normal: 1 gives sine 1 and cosine 0, so a purely flat normal; 0 gives purely outward ones;
    // 0.5 weighs both by about 0.707.
    const float a = renderer.m_NormalDirection * 90.0f * 0.017453292f;
    // Billboard corner directions have length √2, so this factor brings them to unit length; the
    // other modes use directions of length 1 or 0.
    const float cornerScale = mode == kParticleRenderBillboard ? 0.70710677f : 1.0f;
    p.radialWeight = cornerScale * std::cos(a);
    Vector3f n(0, 0, 1);
    if (mode == kParticleRenderHorizontalBillboard || mode == kParticleRenderVerticalBillboard)
        n = V.MultiplyVector3(NormalizedOrZero(Cross(p.axisRight, p.axisUp)));
    p.flatNormal = Vinv.MultiplyVector3(n * std::sin(a));
    return p;
}

// Writes four vertices in view space for each particle from first to end - 1. The output pointer
// belongs to particle first, not to particle 0, so a caller drawing in chunks passes the start of
// the chunk. M takes particle space to view space.
void ParticleSystemRenderer::GenerateVertices(ParticleQuadVertex* out, const ParticleDrawParameters& p,
    const ParticleSystemRenderer& renderer, const ParticleSystemParticles& particles,
    const ParticleRenderValues& values, size_t first, size_t end, const Matrix4x4f& M, const Matrix4x4f& Vinv)
{
    const int mode = renderer.m_RenderMode;
    if (mode < kParticleRenderBillboard || mode > kParticleRenderVerticalBillboard)
        return;
    for (size_t i = first; i < end; ++i, out += 4)
    {
        const Vector3f P = M.MultiplyPoint3(particles.position[i]);
        const float s = values.sizes[i];
        const float h = LimitedHalfSize(p, s, P.z);
        Vector3f e[4];
        if (mode == kParticleRenderBillboard)
        {
            const float c = std::cos(particles.rotation[i]), sn = std::sin(particles.rotation[i]);
            // At rotation 0 the corners are (-1, 1), (1, 1), (1, -1) and (-1, -1), matching the
            // texture corners in FinishQuad; positive angles turn clockwise in view x and y.
            // Multiplied by the half size, the sides are as long as the limited size.
            e[0] = Vector3f(sn - c, sn + c, 0);
            e[1] = Vector3f(sn + c, c - sn, 0);
            e[2] = -e[0];
            e[3] = -e[1];
            for (int k = 0; k < 4; ++k)
                out[k].position = P + e[k] * h;
        }
        else if (mode == kParticleRenderStretch)
        {
            const Vector3f W = M.MultiplyVector3(particles.velocity[i] + particles.animatedVelocity[i]) -
                p.cameraVelocity * renderer.m_CameraVelocityScale;
            // A particle that hardly moves keeps its tail at its head, so the quad has no length
            // and shows nothing.
            Vector3f T = P;
            Vector3f D(1, 0, 0);
            const float w2 = Dot3(W, W);
            if (w2 > 0.00001f)
            {
                const float length = std::sqrt(w2);
                // Dividing by the speed makes the second part independent of it. With speed 5,
                // velocity scale 0.1, length scale 2 and size 1, k is 0.1 + 0.4 = 0.5 and the tail
                // lies 2.5 behind: 0.5 from speed and 2 from size.
                const float k = renderer.m_VelocityScale + renderer.m_LengthScale * s / length;
                T = P - W * k;
                // The x and y of the cross product of tail and head, seen from the eye at the
                // origin: perpendicular to the streak on screen, so its broad side faces the
                // camera. It is zero when the streak points straight at the eye, and the quad then
                // has no width.
                D = Vector3f(T.y * P.z - T.z * P.y, T.z * P.x - T.x * P.z, 0);
                const float d = std::sqrt(D.x * D.x + D.y * D.y);
                if (d > 0.0f)
                    D = D / d;
            }
            // The texture runs along the streak, u = 0 at the head and u = 1 at the tail.
            out[0].position = P + D * h;
            out[1].position = T + D * h;
            out[2].position = T - D * h;
            out[3].position = P - D * h;
            e[0] = e[1] = D;
            e[2] = e[3] = -D;
        }
        else
        {
            // The extra 45 degrees turn the axes into corner directions. These have unit length,
            // so a corner lies one half size from the centre: the diagonal equals the size, unlike
            // in billboard mode, where the side does.
            const float phi = particles.rotation[i] + 0.78539819f;
            const float c = std::cos(phi), sn = std::sin(phi);
            e[0] = p.axisRight * c + p.axisUp * sn;
            e[1] = p.axisUp * c - p.axisRight * sn;
            e[2] = -e[0];
            e[3] = -e[1];
            for (int k = 0; k < 4; ++k)
                out[k].position = P + e[k] * h;
        }
        FinishQuad(out, p, values, i, e, Vinv);
    }
}

// Reorders the particles in place so that the ones to draw first come first. Pass values when
// colours and sizes are already computed, so they move with their particles; pass null when they
// will be computed afterwards.
void ParticleSystemRenderer::SortParticles(const Matrix4x4f& sortMatrix, ParticleSystemParticles& particles,
    int sortMode, ParticleRenderValues* values)
{
    const size_t n = particles.GetParticleCount();
    if (n < 2 || sortMode < kParticleSortByDistance || sortMode > kParticleSortOldestFirst)
        return;
    struct Entry
    {
        int index;
        int key;
    };
    std::vector<Entry> entries(n);
    // The matrix row that yields view-space z. The translation is left out because it shifts every
    // key equally. In front of the camera z is negative, so ascending keys put the farthest
    // particle first.
    const Vector3f row(sortMatrix.Get(2, 0), sortMatrix.Get(2, 1), sortMatrix.Get(2, 2));
    for (size_t i = 0; i < n; ++i)
    {
        float key;
        if (sortMode == kParticleSortByDistance)
            key = Dot3(row, particles.position[i]) * 40000.0f;
        else
        {
            const float age = particles.startLifetime[i] - particles.lifetime[i];
            // Integer keys keep steps of 1/40000: an age of 0.5 becomes 20000 for youngest first
            // and -20000 for oldest first. Values too large for an int saturate and then compare
            // as equal.
            key = age * (sortMode == kParticleSortYoungestFirst ? 40000.0f : -40000.0f);
        }
        entries[i] = Entry{int(i), SaturatingFloatToInt(key)};
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    // target[i]: where the particle now at i goes.
    std::vector<int> target(n);
    // Inverts the sorted list: if particles 2, 0, 1 should come in that order, target becomes 1,
    // 2, 0.
    for (size_t k = 0; k < n; ++k)
        target[size_t(entries[k].index)] = int(k);
    for (size_t i = 0; i < n; ++i)
    {
        // Each swap puts one particle in its final place, so there are fewer than n swaps. With
        // target 1, 2, 0, swapping 0 with 1 leaves 2, 1, 0, and swapping 0 with 2 leaves 0, 1, 2,
        // which is done.
        while (size_t(target[i]) != i)
        {
            const size_t j = size_t(target[i]);
            particles.SwapParticles(i, j);
            if (values != nullptr)
            {
                std::swap(values->colors[i], values->colors[j]);
                std::swap(values->sizes[i], values->sizes[j]);
                if (values->sheetPositions != nullptr && j < values->sheetPositions->size())
                    std::swap((*values->sheetPositions)[i], (*values->sheetPositions)[j]);
            }
            std::swap(target[i], target[j]);
        }
    }
}

// Depends only on the seed and the number of meshes, so a particle keeps its mesh from frame to
// frame. The range 0 to 1 is split evenly: with 4 meshes, 0.6 falls between 0.5 and 0.75 and picks
// mesh 2.
int ParticleSystemRenderer::ChooseMesh(uint32_t randomSeed, int meshCount)
{
    const float rnd = RandomFromSeed(randomSeed + 0xBC524E5Fu);
    const float step = 1.0f / float(meshCount);
    for (int j = 0; j < meshCount; ++j)
        if (float(j) * step <= rnd && rnd <= float(j + 1) * step)
            return j;
    // Catches a value near 1 that rounding leaves just above the last band.
    return meshCount - 1;
}

void ParticleSystemRenderer::RenderParticles(ParticleSystem& system, ParticleSystemRenderer& renderer,
    const VertexChannelMap& channels, ParticleQuadVertex* destination, size_t particleCount)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    const Matrix4x4f V = device->GetViewMatrix();
    const int mode = renderer.m_RenderMode;
    // Fewer particles in the system itself than in the total means that descendants contribute, so
    // everything is gathered in a temporary buffer.
    const bool combined = system.GetParticleCount() < particleCount;
    ParticleSystemParticles temporary;
    std::vector<uint8_t> block;
    ParticleSystemParticles* particles = &system.GetParticles();
    // Never more than the caller made room for.
    size_t count = std::min(system.GetParticleCount(), particleCount);
    // Mesh particles turn about their own axis, so the stream is requested before particles are
    // read or copied.
    if (mode == kParticleRenderMesh)
        EnsureAxisOfRotation(system, true);
    if (combined)
    {
        // One block holds every stream of the combined particles.
        if (mode == kParticleRenderMesh)
            temporary.SetUsesAxisOfRotation();
        if (system.GetParticles().usesRotationalSpeed)
            temporary.SetUsesRotationalSpeed();
        // The size depends on the optional streams, so the switches above have to come first.
        block.resize(ParticleSystemParticles::GetExternalStorageSize(temporary, particleCount));
        temporary.AssignExternalStorage(block.data(), particleCount);
        temporary.SetParticleCount(particleCount);
        particles = &temporary;
        count = particleCount;
    }
    if (count == 0)
        return;
    Matrix4x4f P2W;
    P2W.SetIdentity();
    // Combined particles are already in world space after CollectParticles; applying the transform
    // here would move them twice.
    if (!combined && system.GetReadOnlyState().moveWithTransform)
        P2W = NoScaleMatrixOf(system.GetGameObject().QueryComponent<Transform>());
    Matrix4x4f M;
    MultiplyMatrices4x4(&V, &P2W, &M);

    std::vector<ColorRGBA32> colors(count);
    std::vector<float> sizes(count);
    std::vector<float> sheet;
    ParticleRenderValues values;
    values.colors = colors.data();
    values.sizes = sizes.data();
    values.count = count;
    bool anySheet = false;
    // One drawn system with a sheet is enough to need the array. It starts at 0, which stands for
    // the first tile.
    auto visitSheet = [&](ParticleSystem& s) { anySheet = anySheet || s.GetUVModule().enabled; };
    WalkDrawnSystems(system, true, visitSheet);
    if (anySheet)
    {
        sheet.assign(count, 0.0f);
        values.sheetPositions = &sheet;
    }
    if (combined)
    {
        size_t index = 0;
        CollectParticles(index, temporary, values, system, true, mode == kParticleRenderMesh);
        // Sorting after gathering lets particles of different systems interleave by depth.
        // Positions are in world space, so the view matrix alone is enough, and the computed
        // values have to be swapped along.
        if (renderer.m_SortMode != kParticleSortNone)
            SortParticles(V, temporary, renderer.m_SortMode, &values);
    }
    else
    {
        if (renderer.m_SortMode != kParticleSortNone)
        {
            Matrix4x4f sortMatrix;
            MultiplyMatrices3x4(V, P2W, sortMatrix);
            // Reorders the system's own stored particles, not a copy. The modules run afterwards,
            // so there are no values to carry yet.
            SortParticles(sortMatrix, *particles, renderer.m_SortMode, nullptr);
        }
        system.UpdateModulesNonIncremental(*particles, values, 0, count);
    }
    int tilesX = 1, tilesY = 1;
    system.GetNumTiles(tilesX, tilesY);
    // Multiplied in 64 bits, since two large tile counts could overflow an int before the
    // comparison.
    if (anySheet && uint64_t(std::max(1, tilesX)) * uint64_t(std::max(1, tilesY)) > kMaxParticleSheetTiles)
    {
        LogStringObject("A particle sheet has more than 65536 tiles; its particles are not drawn.",
            renderer.GetInstanceID());
        return;
    }
    const ParticleDrawParameters parameters =
        MakeDrawParameters(renderer, GetCurrentCamera(), V, tilesX, tilesY, anySheet);
    Matrix4x4f Vinv;
    if (!InvertMatrix4x4Affine(V, Vinv))
        std::memset(Vinv.GetPtr(), 0, sizeof(float) * 16);

    if (mode == kParticleRenderMesh)
    {
        renderer.RenderMeshParticles(*particles, values, count, channels, P2W);
        return;
    }
    if (mode < kParticleRenderBillboard || mode > kParticleRenderVerticalBillboard)
        return;
    // The caller owns the chunk and draws it once every renderer of the run has written its part.
    if (destination != nullptr)
    {
        GenerateVertices(destination, parameters, renderer, *particles, values, 0, count, M, Vinv);
        return;
    }
    DynamicVBO* vbo = device->GetDynamicVBO();
    if (vbo == nullptr)
        return;
    // Large systems take several chunks, the last one holding the remainder; colours and sizes are
    // still indexed by the particle's overall number.
    for (size_t s = 0; s < count; s += kMaxParticlesPerQuadChunk)
    {
        const size_t n = std::min(kMaxParticlesPerQuadChunk, count - s);
        void* vertices = nullptr;
        void* indices = nullptr;
        // The dynamic buffer only refuses when memory cannot be had; then
        // the rest is not drawn this frame.
        if (!vbo->GetChunk(kParticleQuadChannelMask, uint32_t(4 * n), 0, kPrimitiveQuads, &vertices, &indices))
            return;
        GenerateVertices(static_cast<ParticleQuadVertex*>(vertices), parameters, renderer, *particles, values, s,
            s + n, M, Vinv);
        vbo->ReleaseChunk(uint32_t(4 * n), 0);
        device->SetViewMatrix(Identity().GetPtr());
        device->SetWorldMatrix(Identity().GetPtr());
        vbo->DrawChunk(channels);
        // Put back after each chunk, so neither the caller nor an early return is left with the
        // identity view.
        device->SetViewMatrix(V.GetPtr());
    }
}

void ParticleSystemRenderer::RenderMeshParticles(const ParticleSystemParticles& particles,
    const ParticleRenderValues& values, size_t count, const VertexChannelMap& channels,
    const Matrix4x4f& particleToWorld)
{
    // Rebuilds a stale cache before the meshes and index lists below are read, so a mesh changed
    // since the last draw is not used with old indices.
    TakeCachedMeshChanges();
    GfxDeviceBase* device = GetGfxDeviceBase();
    DynamicVBO* vbo = device != nullptr ? device->GetDynamicVBO() : nullptr;
    if (vbo == nullptr)
        return;
    struct MeshRecord
    {
        uint32_t vertexCount = 0;
        StrideIterator position, normal, tangent, color, uv;
        bool hasNormal = false, hasTangent = false, hasColor = false, hasUV = false;
        const std::vector<uint16_t>* indices = nullptr;
    };
    MeshRecord records[4];
    int m = 0;
    for (int j = 0; j < 4; ++j)
    {
        Mesh* mesh = m_CachedMesh[j];
        if (mesh == nullptr || m_CachedMeshIndices[j].empty() || mesh->GetVertexCount() == 0)
            break;
        const VertexData& data = mesh->GetVertexData();
        if (!data.HasChannel(kShaderChannelVertex))
            break;
        MeshRecord& r = records[m++];
        r.vertexCount = mesh->GetVertexCount();
        r.position = data.GetChannelBegin(kShaderChannelVertex);
        r.hasNormal = data.HasChannel(kShaderChannelNormal);
        r.hasTangent = data.HasChannel(kShaderChannelTangent);
        r.hasColor = data.HasChannel(kShaderChannelColor);
        r.hasUV = data.HasChannel(kShaderChannelTexCoord0);
        if (r.hasNormal)
            r.normal = data.GetChannelBegin(kShaderChannelNormal);
        if (r.hasTangent)
            r.tangent = data.GetChannelBegin(kShaderChannelTangent);
        if (r.hasColor)
            r.color = data.GetChannelBegin(kShaderChannelColor);
        if (r.hasUV)
            r.uv = data.GetChannelBegin(kShaderChannelTexCoord0);
        r.indices = &m_CachedMeshIndices[j];
    }
    if (m == 0)
        return;
    const Matrix4x4f view = device->GetViewMatrix();
    // Tangents bring normals with them, even when the shader channels name only the tangent.
    const bool wantsTangent = (channels.sourceMap & (1u << kShaderChannelTangent)) != 0;
    const bool wantsNormal = wantsTangent || (channels.sourceMap & (1u << kShaderChannelNormal)) != 0;
    // The mask has to describe the bytes written below: position 12, normal 12, colour 4, texture
    // coordinates 8, tangent 16. That is 24 bytes a vertex without the optional two and 52 with
    // both.
    uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor) | (1u << kShaderChannelTexCoord0);
    if (wantsNormal)
        mask |= 1u << kShaderChannelNormal;
    if (wantsTangent)
        mask |= 1u << kShaderChannelTangent;
    // Chosen once up front, because sizing a batch and filling it must agree on each particle's
    // mesh.
    std::vector<int> choice(count);
    for (size_t i = 0; i < count; ++i)
        choice[i] = ChooseMesh(particles.randomSeed[i], m);
    size_t first = 0;
    while (first < count)
    {
        uint32_t vertices = 0, indices = 0;
        size_t end = first;
        while (end < count)
        {
            const MeshRecord& r = records[choice[end]];
            const uint32_t ni = uint32_t(r.indices->size());
            // The first particle of a batch is taken without a test, so the loop always advances;
            // UpdateCachedMesh has already refused meshes too large to fit alone.
            if (end > first && (vertices + r.vertexCount > kMaxParticleMeshBatchVertices ||
                                   indices + ni > kMaxParticleMeshBatchIndices))
                break;
            vertices += r.vertexCount;
            indices += ni;
            ++end;
        }
        void* vertexMemory = nullptr;
        void* indexMemory = nullptr;
        if (!vbo->GetChunk(mask, vertices, indices, kPrimitiveTriangles, &vertexMemory, &indexMemory))
            return;
        uint8_t* out = static_cast<uint8_t*>(vertexMemory);
        uint16_t* outIndices = static_cast<uint16_t*>(indexMemory);
        uint32_t base = 0;
        for (size_t i = first; i < end; ++i)
        {
            const MeshRecord& r = records[choice[i]];
            const Vector3f axisRaw = particles.usesAxisOfRotation ? particles.axisOfRotation[i] : Vector3f(0, 1, 0);
            const float axisLength = Magnitude(axisRaw);
            // An axis too short to normalize is replaced by the y axis, so the quaternion stays of
            // unit length.
            const Vector3f axis = axisLength > 0.00001f ? axisRaw / axisLength : Vector3f(0, 1, 0);
            const float half = particles.rotation[i] * 0.5f;
            const float sinHalf = std::sin(half);
            const Quaternionf q(axis.x * sinHalf, axis.y * sinHalf, axis.z * sinHalf, std::cos(half));
            Matrix4x4f T;
            T.SetTR(particles.position[i], q);
            // Positions use the scaled copy; normals and tangents use T, so the particle's size
            // does not change their length. Only the 3 by 3 part is scaled, which leaves the
            // particle's position alone.
            Matrix4x4f S = T;
            for (int c = 0; c < 3; ++c)
                for (int row = 0; row < 3; ++row)
                    S.Get(row, c) *= values.sizes[i];
            const ColorRGBA32 pc = values.colors[i];
            for (uint32_t v = 0; v < r.vertexCount; ++v)
            {
                Vector3f p;
                // Steps by stride and copies bytes, since channels may be interleaved with others
                // in the mesh's vertex data.
                std::memcpy(&p, r.position.pointer + size_t(v) * size_t(r.position.stride), sizeof(p));
                p = S.MultiplyPoint3(p);
                std::memcpy(out, &p, 12);
                out += 12;
                if (wantsNormal)
                {
                    Vector3f n(0, 0, 0);
                    if (r.hasNormal)
                        std::memcpy(&n, r.normal.pointer + size_t(v) * size_t(r.normal.stride), sizeof(n));
                    n = T.MultiplyVector3(n);
                    std::memcpy(out, &n, 12);
                    out += 12;
                }
                // Meshes without colours count as white, which leaves the particle's colour
                // unchanged.
                uint8_t mc[4] = {255, 255, 255, 255};
                if (r.hasColor)
                    std::memcpy(mc, r.color.pointer + size_t(v) * size_t(r.color.stride), 4);
                const uint8_t particleColor[4] = {pc.r, pc.g, pc.b, pc.a};
                // Adding 1 before the shift makes 255 neutral: 256 * 200 >> 8 is 200. A mesh value
                // of 127 gives 128 * 200 >> 8 = 100, and 0 gives 0.
                for (int k = 0; k < 4; ++k)
                    out[k] = uint8_t(((uint32_t(mc[k]) + 1) * uint32_t(particleColor[k])) >> 8);
                out += 4;
                float uv[2] = {0, 0};
                if (r.hasUV)
                    std::memcpy(uv, r.uv.pointer + size_t(v) * size_t(r.uv.stride), sizeof(uv));
                std::memcpy(out, uv, 8);
                out += 8;
                if (wantsTangent)
                {
                    float t[4] = {0, 0, 0, 0};
                    if (r.hasTangent)
                        std::memcpy(t, r.tangent.pointer + size_t(v) * size_t(r.tangent.stride), sizeof(t));
                    const Vector3f tv = T.MultiplyVector3(Vector3f(t[0], t[1], t[2]));
                    // The fourth component is a sign, not part of the direction, so it is passed
                    // through unrotated.
                    const float tangent[4] = {tv.x, tv.y, tv.z, t[3]};
                    std::memcpy(out, tangent, 16);
                    out += 16;
                }
            }
            // Mesh indices start at 0 for each copy and are shifted past the vertices already
            // written: with 24-vertex meshes, index 5 of the second copy becomes 29.
            for (uint16_t index : *r.indices)
                *outIndices++ = uint16_t(index + base);
            base += r.vertexCount;
        }
        vbo->ReleaseChunk(vertices, indices);
        device->SetViewMatrix(view.GetPtr());
        // Mesh vertices are still in particle space, unlike quads, so the device needs the real
        // view and the particle-to-world matrix.
        device->SetWorldMatrix(particleToWorld.GetPtr());
        vbo->DrawChunk(channels);
        first = end;
    }
}
