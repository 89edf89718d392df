/*
 * Draws meshes, one submesh at a time or as a queue cut into batches, and keeps the filter's and
 * the renderer's mesh reference in step. The filter pushes its mesh to the renderer, which also
 * fetches it on awake; a change of mesh then marks bounds and scale as stale and joins the new
 * mesh's user list, through which later edits are reported. Under non-uniform scale both draw
 * paths use a private copy with the scale applied to its vertices. The free functions at the end
 * give an object's bounds, from its renderer if possible, otherwise from its filter.
 */
#include "Runtime/Graphics/Renderers/MeshRenderer.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Graphics/Renderers/MeshBatching.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(MeshRenderer, &MeshRenderer::InitializeClass, nullptr, nullptr)
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(MeshFilter, &MeshFilter::InitializeClass, nullptr, &MeshFilter::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(MeshFilter)

namespace
{
void OnMeshFilterAddComponent(void* receiver, int, MessageData&)
{
    // A void pointer carries no type, so it must be read back as Object first; the steps down
    // through Component then adjust the address where base classes need it.
    static_cast<MeshFilter*>(static_cast<Component*>(static_cast<Object*>(receiver)))->AssignMeshToRenderer();
}
}

MeshRenderer::MeshRenderer(MemoryLabel label, ObjectCreationMode mode) : Renderer(kRendererMesh, label, mode) {}

MeshRenderer::~MeshRenderer()
{
    // The scaled copy belongs to this renderer alone and goes with it. Unlinking the node
    // afterwards keeps the mesh from sending messages to a destroyed renderer.
    FreeScaledMesh();
    m_MeshUserNode.Unlink();
}

void MeshRenderer::InitializeClass()
{
    // Transform changes reach it through the renderer base's handler; the
    // mesh messages through its node in the mesh's user list.
}

void MeshRenderer::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // The filter owns the mesh: take it here too, so that the renderer has
    // it whichever of the two joined or awoke first, also where the filter's
    // add notification did not reach it.
    if (GameObject* gameObject = GetGameObjectPtr())
        if (Component* filter = gameObject->QueryComponentOfExactClass(ClassID::MeshFilter))
            m_Mesh = static_cast<MeshFilter*>(filter)->GetSharedMesh();
    // Runs whether or not a filter was found, since the cached pointer has to follow m_Mesh in
    // both cases.
    UpdateCachedMesh();
}

void MeshRenderer::Deactivate(DeactivateOperation operation)
{
    Super::Deactivate(operation);
    FreeScaledMesh();
}

void MeshRenderer::UpdateTransformInfo()
{
    // Any transform change may change the scale the copy was made for.
    if (m_TransformDirty)
        m_CheckScaledMesh = true;
    // The base comes last, as the test above needs the dirty flag as it was before the update.
    Super::UpdateTransformInfo();
}

void MeshRenderer::FreeScaledMesh()
{
    // May be called with no copy present; then only the reference and the flag are reset.
    if (Mesh* scaled = m_ScaledMesh)
        DestroyObjectLocked(scaled);
    m_ScaledMesh = PPtr<Mesh>();
    // No scale check takes place after this until a transform or mesh change sets the flag again.
    m_CheckScaledMesh = false;
}

void MeshRenderer::SetSharedMesh(PPtr<Mesh> mesh)
{
    m_Mesh = mesh;
    UpdateCachedMesh();
}

void MeshRenderer::UpdateCachedMesh()
{
    Mesh* mesh = m_Mesh.Dereference();
    // Setting the mesh that is already cached ends here, so its subset indices and its scaled copy
    // survive.
    if (mesh == m_CachedMesh)
        return;
    // Subset indices name submeshes of the old mesh and mean nothing for another. On the first
    // assignment the cached pointer is null, so indices that were loaded with the renderer are
    // kept.
    if (m_CachedMesh != nullptr)
        ClearSubsetIndices();
    m_CachedMesh = mesh;
    m_CheckScaledMesh = true;
    // Without this an unchanged scale matrix would pass the comparison in GetMeshUsedForRendering,
    // and the old mesh's copy would go on being drawn.
    m_ScaledMeshStale = true;
    m_TransformDirty = true;
    BoundsChanged();
    // The node leaves the old mesh's list before it joins the new one, so that messages come from
    // one mesh only.
    m_MeshUserNode.Unlink();
    if (mesh != nullptr)
        mesh->AddObjectUser(*this);
}

void MeshRenderer::OnDidModifyMesh()
{
    // The vertices may differ now, so the copy has to be refilled even if the scale is the same.
    // The mesh itself is still the same one, so the subset indices and the user link stay.
    m_ScaledMeshStale = true;
    m_CheckScaledMesh = true;
    m_TransformDirty = true;
    BoundsChanged();
}

void MeshRenderer::OnDidModifyMeshBounds()
{
    // Only the box changed. The copy is not marked stale, so an unchanged scale lets it be used
    // again.
    m_TransformDirty = true;
    BoundsChanged();
}

void MeshRenderer::OnDidModifyMeshDelete()
{
    // The raw pointer would dangle. Null makes later draws return early, and UpdateCachedMesh will
    // accept a new mesh even if it lies at the same address.
    m_CachedMesh = nullptr;
}

Mesh* MeshRenderer::GetMeshUsedForRendering()
{
    if (m_CachedMesh == nullptr)
        return nullptr;
    Mesh* scaled = m_ScaledMesh;
    // With no check pending the last decision stands. Renderers with subset indices never start a
    // copy here, and since SetSubsetIndex frees an existing one they draw the shared mesh.
    if (!m_CheckScaledMesh || !GetSubsetIndices().empty())
        return scaled != nullptr ? scaled : m_CachedMesh;
    m_CheckScaledMesh = false;
    Transform* transform = GetTransformForRendering();
    Matrix4x4f world, scale;
    float uniformScale = 1.0f;
    const int type = transform != nullptr ? transform->GetLocalToWorldAndScaleMatrix(world, scale, uniformScale) : 0;
    const bool hasVertices = m_CachedMesh->GetVertexData().GetChannelBegin(kShaderChannelVertex).pointer != nullptr;
    // Uniform scale is left to the world matrix; only non-uniform scale is worked into the
    // vertices. A mesh without position data has nothing to scale, so it is drawn as it is.
    if ((type & kNonUniformScaleTransform) == 0 || !hasVertices)
    {
        FreeScaledMesh();
        m_ScaledMeshStale = false;
        return m_CachedMesh;
    }
    // A copy whose source has changed is refilled without comparing matrices.
    if (scaled != nullptr && !m_ScaledMeshStale)
    {
        bool same = true;
        // All 16 elements must agree to within 1e-5: a scale going from 2 to 2.000005 keeps the
        // copy, 2.001 rebuilds it. The comparison is with the matrix of the last build, so many
        // tiny changes cannot add up unnoticed.
        for (int i = 0; i < 16 && same; ++i)
            same = std::fabs(scale.m_Data[i] - m_ScaledMeshMatrix.m_Data[i]) <= 1e-5f;
        if (same)
            return scaled;
    }
    // The mesh object is made once and refilled on later changes, until FreeScaledMesh drops it.
    if (scaled == nullptr)
    {
        scaled = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemRenderer, kCreateObjectDefault));
        scaled->Reset();
        scaled->AwakeFromLoad(kAwakeCreatedFromCode);
        scaled->SetHideFlags(13);
        m_ScaledMesh = PPtr<Mesh>(scaled);
    }
    m_ScaledMeshStale = false;
    // Stored together with the refill, because the next comparison must use the matrix this copy
    // was made with.
    m_ScaledMeshMatrix = scale;
    Mesh::CopyTransformed(*scaled, *m_CachedMesh, scale);
    return scaled;
}

void MeshRenderer::UpdateLocalAABB()
{
    // Takes the shared mesh, not the scaled copy, so the box stays in the mesh's unscaled space.
    Mesh* mesh = m_CachedMesh;
    if (mesh == nullptr)
    {
        m_LocalAABB = AABB();
        return;
    }
    const std::vector<uint32_t>& subsets = GetSubsetIndices();
    if (subsets.empty())
    {
        m_LocalAABB = mesh->GetLocalAABB();
        return;
    }
    // Subset indices come from stored data: clamp them as the draw does.
    const int last = std::max(mesh->GetSubMeshCount() - 1, 0);
    // The first clamp is unsigned, so a huge stored index cannot turn negative in the cast: with 4
    // submeshes, 4294967295 becomes 3. With no submeshes, even index 0 would be out of range,
    // hence the early return.
    auto boundsOf = [&](uint32_t subset) -> AABB {
        if (mesh->GetSubMeshCount() == 0)
            return AABB();
        return mesh->GetSubMesh(std::min<int>(int(std::min<uint32_t>(subset, uint32_t(last))), last)).localAABB;
    };
    if (GetMaterialCount() == 1)
    {
        m_LocalAABB = boundsOf(uint32_t(GetSubsetIndex(0)));
        return;
    }
    // Starts inside out, so that the first box replaces both corners. With no materials the
    // corners would stay infinite, which is why the last line then uses an empty default box.
    Vector3f min(INFINITY, INFINITY, INFINITY), max(-INFINITY, -INFINITY, -INFINITY);
    for (int i = 0; i < GetMaterialCount(); ++i)
    {
        const AABB box = boundsOf(uint32_t(GetSubsetIndex(i)));
        const Vector3f lo = box.GetMin(), hi = box.GetMax();
        min = Vector3f(std::min(min.x, lo.x), std::min(min.y, lo.y), std::min(min.z, lo.z));
        max = Vector3f(std::max(max.x, hi.x), std::max(max.y, hi.y), std::max(max.z, hi.z));
    }
    m_LocalAABB = GetMaterialCount() > 0 ? AABB::FromMinMax(min, max) : AABB();
}

void MeshRenderer::SetSubsetIndex(int index, int submesh)
{
    Renderer::SetSubsetIndex(index, submesh);
    // Once subset indices exist the scale check is skipped, so a copy left from before would
    // otherwise be drawn for good.
    FreeScaledMesh();
}

int MeshRenderer::GetStaticBatchMeshID() const
{
    // The ID of the combined mesh groups the renderers that draw parts of it. 0 means not
    // statically batched, which the run planner relies on.
    return !GetSubsetIndices().empty() && m_CachedMesh != nullptr ? m_CachedMesh->GetInstanceID() : 0;
}

int MeshRenderer::GetMeshInternalID() const
{
    return 0;
}

void MeshRenderer::Render(int subsetIndex, const VertexChannelMap& channels)
{
    Mesh* mesh = GetMeshUsedForRendering();
    if (mesh == nullptr)
        return;
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    ApplyCustomProperties(*device);
    VBO* vbo = mesh->GetSharedVBO(channels.sourceMap);
    // The submesh test must stay ahead of the clamp, whose upper bound would be -1 for a mesh
    // without submeshes.
    if (vbo == nullptr || mesh->GetSubMeshCount() == 0)
        return;
    // An index past the end draws the last submesh: 5 with 3 submeshes becomes 2.
    const int sub = std::clamp(subsetIndex, 0, mesh->GetSubMeshCount() - 1);
    const SubMesh& submesh = mesh->GetSubMesh(sub);
    vbo->Draw(channels, submesh.firstByte, submesh.indexCount, submesh.topology, submesh.firstVertex,
        submesh.vertexCount);
}

void MeshRenderer::RenderMultiple(const BatchInstanceData* entries, int count, const VertexChannelMap& channels)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr || count <= 0)
        return;
    const uint32_t required = channels.sourceMap;
    // This entry's custom properties are used for the whole call, so only entries with equal
    // properties belong in one queue.
    const BaseRenderer& first = *entries[0].renderer;
    first.ApplyCustomProperties(*device);

    struct Resolved
    {
        Mesh* mesh = nullptr;
        VBO* vbo = nullptr;
        int submesh = 0;
    };
    // Both arrays run parallel to entries: index i is the same draw in all three, and the runs
    // planned later refer to these indices.
    std::vector<Resolved> resolved(static_cast<size_t>(count));
    std::vector<MeshBatchEntryInfo> infos(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        // The cast is not checked, so each queued renderer has to be a MeshRenderer.
        MeshRenderer* renderer = static_cast<MeshRenderer*>(entries[i].renderer);
        Resolved& r = resolved[size_t(i)];
        // This may build or refill the scaled copy. Doing it once up front means that planning and
        // drawing work on the same mesh.
        r.mesh = renderer->GetMeshUsedForRendering();
        r.vbo = r.mesh != nullptr ? r.mesh->GetSharedVBO(required) : nullptr;
        MeshBatchEntryInfo& info = infos[size_t(i)];
        info.drawable = r.vbo != nullptr && r.mesh->GetSubMeshCount() > 0;
        // The rest keeps its defaults; the planner puts such an entry in a run that is skipped.
        if (!info.drawable)
            continue;
        r.submesh = std::clamp(entries[i].subsetIndex, 0, r.mesh->GetSubMeshCount() - 1);
        const SubMesh& sub = r.mesh->GetSubMesh(r.submesh);
        info.vbo = r.vbo;
        info.staticBatchID = renderer->GetStaticBatchMeshID();
        info.channels = r.mesh->GetAvailableChannels() & required;
        info.topology = sub.topology;
        info.indexCount = sub.indexCount;
        info.vertexCount = sub.vertexCount;
        info.meshHasIndices = r.mesh->GetIndexCount() != 0;
        info.canDynamicBatch =
            CanDynamicBatchMesh(r.mesh->GetStreamCompression() != 0, info.meshHasIndices, sub.vertexCount, required);
        info.transformType = entries[i].xformType;
    }

    // Draws one entry with its own matrix and inverse scale. It serves the single runs and also
    // whole runs for which the device refuses to begin a batch.
    auto drawOne = [&](int i) {
        const Resolved& r = resolved[size_t(i)];
        if (!infos[size_t(i)].drawable)
            return;
        first.ApplyCustomProperties(*device);
        device->SetInverseScale(entries[i].renderer->GetInvScale());
        SetWorldMatrixAndTransformType(entries[i].xform, entries[i].xformType);
        const SubMesh& sub = r.mesh->GetSubMesh(r.submesh);
        r.vbo->Draw(channels, sub.firstByte, sub.indexCount, sub.topology, sub.firstVertex, sub.vertexCount);
    };

    // Dynamic batching is allowed and tangents do not prevent it. Skipped runs match none of the
    // branches below and draw nothing.
    for (const MeshBatchRun& run : PlanMeshBatchRuns(infos.data(), count, required, true, false))
    {
        if (run.kind == kMeshBatchSingle)
        {
            for (int i = run.begin; i < run.end; ++i)
                drawOne(i);
        }
        else if (run.kind == kMeshBatchStatic)
        {
            // Hides the renderer of the same name outside; drawOne still uses that outer one.
            const Resolved& first = resolved[size_t(run.begin)];
            if (!device->BeginStaticBatching(channels, infos[size_t(run.begin)].topology))
            {
                for (int i = run.begin; i < run.end; ++i)
                    drawOne(i);
                continue;
            }
            // The planner required one buffer and one batch ID throughout the run, so the first
            // mesh's 16-bit indices serve all its entries.
            const uint16_t* indices = reinterpret_cast<const uint16_t*>(first.mesh->GetIndexBuffer().data());
            for (int i = run.begin; i < run.end; ++i)
            {
                const SubMesh& sub = first.mesh->GetSubMesh(
                    std::clamp(entries[i].subsetIndex, 0, first.mesh->GetSubMeshCount() - 1));
                device->StaticBatchMesh(sub.firstVertex, sub.vertexCount, indices, sub.firstByte, sub.indexCount);
            }
            // The submesh ranges collected above are drawn here, all with the head's matrix and
            // transform type.
            device->EndStaticBatching(*first.vbo, entries[run.begin].xform.m_Data, entries[run.begin].xformType);
        }
        else if (run.kind == kMeshBatchDynamic)
        {
            const MeshBatchEntryInfo& head = infos[size_t(run.begin)];
            // The planned totals tell the device how much room the batch takes. The head's
            // channels hold for every entry because the planner ended the run at the first
            // difference.
            if (!device->BeginDynamicBatching(channels, head.channels, run.vertexTotal, run.indexTotal, head.topology))
            {
                for (int i = run.begin; i < run.end; ++i)
                    drawOne(i);
                continue;
            }
            for (int i = run.begin; i < run.end; ++i)
            {
                const Resolved& r = resolved[size_t(i)];
                VertexBufferData vertices;
                r.mesh->FillVertexBufferDataForBatch(head.channels, vertices);
                const SubMesh& sub = r.mesh->GetSubMesh(r.submesh);
                // Each entry passes its own matrix along with its vertices, as the batch as a
                // whole has none.
                device->DynamicBatchMesh(entries[i].xform.m_Data, vertices, sub.firstVertex, sub.vertexCount,
                    reinterpret_cast<const uint16_t*>(r.mesh->GetIndexBuffer().data()), sub.firstByte, sub.indexCount);
            }
            // Any entry would do, since a run holds a single transform type. Uniformly scaled
            // entries can differ in their scale, so no single inverse scale fits them all: the
            // type becomes non-uniform and the inverse scale is set to 1.
            int type = entries[run.end - 1].xformType;
            if (type & kUniformScaleTransform)
                type = (type & ~3) | kNonUniformScaleTransform;
            device->SetInverseScale(1.0f);
            device->EndDynamicBatching(type);
        }
    }
}

void MeshFilter::InitializeClass()
{
    // Lets a filter added to an object hand over its mesh at once, without waiting for its awake
    // or a SetSharedMesh call.
    GameObject::RegisterMessageHandler(ClassID::MeshFilter, kOnDidAddComponent, &OnMeshFilterAddComponent,
        kOnDidAddComponent.parameterClassID);
}

void MeshFilter::CleanupClass() {}

void MeshFilter::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    AssignMeshToRenderer();
    // The hook is optional and receives the mesh's instance ID, not a pointer. It is called even
    // when the object has no mesh renderer.
    if (GameObject* gameObject = GetGameObjectPtr())
        if (GetParticleFrameHooks().meshFilterMeshChanged != nullptr)
            GetParticleFrameHooks().meshFilterMeshChanged(*gameObject, m_Mesh.GetInstanceID());
}

void MeshFilter::SetSharedMesh(PPtr<Mesh> mesh)
{
    m_Mesh = mesh;
    if (GameObject* gameObject = GetGameObjectPtr())
    {
        // No comparison is needed here, because the renderer returns early when the resolved mesh
        // is the one it has cached.
        if (Component* renderer = gameObject->QueryComponentOfExactClass(ClassID::MeshRenderer))
            static_cast<MeshRenderer*>(renderer)->SetSharedMesh(mesh);
        if (GetParticleFrameHooks().meshFilterMeshChanged != nullptr)
            GetParticleFrameHooks().meshFilterMeshChanged(*gameObject, mesh.GetInstanceID());
    }
}

Mesh* MeshFilter::GetInstantiatedMesh()
{
    Mesh* mesh = Mesh::GetInstantiatedMesh(m_Mesh.Dereference(), *this);
    // Only a mesh with another ID is taken over. Going through SetSharedMesh makes the renderer
    // and the particle hook follow, so they do not stay on the old mesh.
    if (mesh != nullptr && mesh->GetInstanceID() != m_Mesh.GetInstanceID())
        SetSharedMesh(PPtr<Mesh>(mesh));
    return mesh;
}

void MeshFilter::AssignMeshToRenderer()
{
    GameObject* gameObject = GetGameObjectPtr();
    if (gameObject == nullptr)
        return;
    if (Component* component = gameObject->QueryComponentOfExactClass(ClassID::MeshRenderer))
    {
        MeshRenderer* renderer = static_cast<MeshRenderer*>(component);
        // Both the add message and the awake come through here, so the second call often finds the
        // meshes equal and has nothing to do.
        if (renderer->GetSharedMesh() != m_Mesh)
            renderer->SetSharedMesh(m_Mesh);
    }
}

bool GetObjectLocalBounds(GameObject& gameObject, AABB& out)
{
    // Set before any test, so the caller gets a default box even when the result is false.
    out = AABB();
    if (Component* component = gameObject.QueryComponentDerivedFrom(ClassID::Renderer))
    {
        Renderer* renderer = static_cast<Renderer*>(component);
        GameObject* owner = renderer->GetGameObjectPtr();
        Transform* transform = gameObject.GetTransformComponent();
        // A hidden or inactive renderer is not an end: the search goes on with the filter's mesh.
        if (owner != nullptr && owner->IsActive() && renderer->GetVisible() && transform != nullptr)
        {
            // Brings the renderer's transform snapshot up to date; its local
            // box reads submesh bounds clamped as the draw clamps them.
            renderer->GetWorldAABB();
            const Matrix4x4f worldToLocal = transform->GetWorldToLocalMatrix();
            Matrix4x4f toObject;
            // Takes the box from the renderer's space to the world and from there into the
            // object's space. If both use the same matrix the product is the identity, up to
            // rounding, and the box stays as it was.
            MultiplyMatrices4x4(&worldToLocal, &renderer->GetWorldMatrix(), &toObject);
            out = TransformAABBFast(renderer->GetLocalAABB(), toObject);
            return true;
        }
    }
    if (Component* component = gameObject.QueryComponentOfExactClass(ClassID::MeshFilter))
        if (Mesh* mesh = static_cast<MeshFilter*>(component)->GetSharedMesh().Dereference())
        {
            // The mesh's box is in the object's local space already, so no matrix is applied.
            out = mesh->GetLocalAABB();
            return true;
        }
    return false;
}

bool GetObjectWorldBounds(GameObject& gameObject, AABB& out)
{
    out = AABB();
    if (Component* component = gameObject.QueryComponentDerivedFrom(ClassID::Renderer))
    {
        Renderer* renderer = static_cast<Renderer*>(component);
        GameObject* owner = renderer->GetGameObjectPtr();
        // Unlike the local version this needs no transform, as the renderer's box is already in
        // world space.
        if (owner != nullptr && owner->IsActive() && renderer->GetVisible())
        {
            out = renderer->GetWorldAABB();
            return true;
        }
    }
    if (Component* component = gameObject.QueryComponentOfExactClass(ClassID::MeshFilter))
    {
        Mesh* mesh = static_cast<MeshFilter*>(component)->GetSharedMesh().Dereference();
        Transform* transform = gameObject.GetTransformComponent();
        if (mesh != nullptr && transform != nullptr)
        {
            // Reached when no active, visible renderer was found, so a hidden object with a mesh
            // still reports where it would be.
            out = TransformAABBFast(mesh->GetLocalAABB(), transform->GetLocalToWorldMatrix());
            return true;
        }
    }
    return false;
}
