// Renderer: the component base of every renderer on a GameObject. It owns the
// stored renderer settings (materials, shadows, lightmap, static-batch root,
// light probes, sorting), keeps itself in the scene's renderer registry while
// it should be drawn, keeps its node's bounds current and relays visibility
// to scripts.
//
// Scene changes are deferred: enabling, awaking and geometry changes only
// queue the renderer in the pending-refresh list, which UpdateAllRenderers
// works off once a frame; transform and bounds changes set dirty flags and
// list the node once for a lazy bounds refresh before culling.
//
// Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Component.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Utility/IntrusiveList.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Renderers/BaseRenderer.h"
#include "Runtime/Graphics/Renderers/SortingLayers.h"
#include "Runtime/Graphics/Scene/Scene.h"

#include <memory>
#include <string>
#include <vector>

class Transform;
class LODGroup;

class Renderer : public Component, public BaseRenderer
{
    NUVRA_OBJECT_CLASS(Renderer, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Renderer(RendererType type, MemoryLabel label, ObjectCreationMode mode);
    ~Renderer() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void CheckConsistency() override;
    void ResetWithScriptCallback() override;
    void SetSupportedMessages(uint32_t mask) override;
    void Deactivate(DeactivateOperation operation) override;

    // Own virtual operations, in order.
    virtual void BecameVisible();
    virtual void BecameInvisible();
    int GetLayer() const override;
    void UpdateTransformInfo() override;
    virtual void UpdateLocalAABB() {}
    int GetMaterialCount() const override { return int(m_Materials.size()); }
    PPtr<Material> GetMaterial(int index) const override { return m_Materials[size_t(index)]; }
    int GetSubsetIndex(int index) const override
    {
        return m_SubsetIndices.empty() ? index : int(m_SubsetIndices[size_t(index)]);
    }
    virtual void SetSubsetIndex(int index, int submesh);
    virtual void RefreshSceneRegistration();

    void RendererBecameVisible() override { BecameVisible(); }
    void RendererBecameInvisible() override { BecameInvisible(); }

    // Scene membership.
    bool ShouldBeInScene() const;
    bool IsInScene() const { return m_SceneHandle != kInvalidSceneHandle; }
    SceneHandle GetSceneHandle() const { return m_SceneHandle; }
    void SetSceneHandle(SceneHandle handle) { m_SceneHandle = handle; }
    void SetVisible(bool visible);
    bool GetVisible() const { return m_Visible; }
    void SetEnabled(bool enabled);
    bool GetEnabled() const { return m_Enabled; }
    void SetPendingSceneRefresh(bool pending);
    bool IsPendingSceneRefresh() const { return m_RefreshLink.IsLinked(); }
    void BoundsChanged();
    void TransformChanged();
    void UpdateSceneNodeLayer();
    void RemoveFromScene();
    // The LOD group that claimed the renderer, its record and the renderer's
    // level bits; copied into the scene node.
    void SetLODGroup(LODGroup* group, uint32_t groupIndex, uint32_t lodMask);
    LODGroup* GetLODGroup() const { return m_LODGroup; }
    // Refreshes every queued renderer, newest first; renderers queued during
    // the walk wait for the next call.
    static void ProcessPendingSceneRefreshes();

    // Materials and submeshes.
    void SetMaterialCount(int count);
    void SetMaterial(PPtr<Material> material, int index) { m_Materials[size_t(index)] = material; }
    const std::vector<PPtr<Material>>& GetMaterials() const { return m_Materials; }
    const std::vector<uint32_t>& GetSubsetIndices() const { return m_SubsetIndices; }
    void ClearSubsetIndices();

    void SetLightmapIndex(int index) { SetLightmapIndexInt(index); }
    void SetLightmapST(const Vector4f& st);
    void SetCastShadows(bool cast) { m_CastShadows = cast; }
    void SetReceiveShadows(bool receive) { m_ReceiveShadows = receive; }

    // Sorting.
    void SetSortingLayerUniqueID(uint32_t id);
    uint32_t GetSortingLayerUniqueID() const { return m_SortingLayerID; }
    void SetSortingLayerUserID(int userID);
    int GetSortingLayerUserID() const;
    std::string GetSortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    void SetSortingOrder(int16_t order);
    int16_t GetSortingOrder() const { return m_SortingOrder; }

    // Property blocks.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void ClearPropertyBlock();
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    MaterialPropertyBlock& GetOrCreatePropertyBlock();

    // The static batch root when batched (the hidden identity transform when
    // that root is gone), else the GameObject's Transform.
    Transform* GetTransformForRendering();
    Matrix4x4f GetLocalToWorldMatrix();
    Matrix4x4f GetWorldToLocalMatrix();
    Vector3f GetLightProbeInterpolationPosition(const Vector3f& defaultPosition);
    void SetStaticBatchRoot(PPtr<Transform> root) { m_StaticBatchRoot = root; }
    PPtr<Transform> GetStaticBatchRootPPtr() const { return m_StaticBatchRoot; }
    void SetLightProbeAnchor(PPtr<Transform> anchor) { m_LightProbeAnchor = anchor; }
    PPtr<Transform> GetLightProbeAnchor() const { return m_LightProbeAnchor; }
    bool GetUseLightProbes() const { return m_UseLightProbes; }
    void SetUseLightProbes(bool use) { m_UseLightProbes = use; }
    // The probe cell found last for this renderer (-1 for none): where the
    // next probe look-up starts its walk. Only a hint; it may be stale.
    int GetLastLightProbeTetIndex() const { return m_LastLightProbeTetIndex; }
    void SetLastLightProbeTetIndex(int index) { m_LastLightProbeTetIndex = index; }

    // Class callbacks: message handlers; the hidden identity transform after
    // the graphics start-up; forgetting it at clean-up.
    static void InitializeClass();
    static void PostInitializeClass();
    static void CleanupClass();
    static Transform* GetIdentityTransform();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    void SyncSubsetIndices();
    void UpdateSceneNode();
    void UpdateSortingKey();

    SceneHandle m_SceneHandle = kInvalidSceneHandle;
    LODGroup* m_LODGroup = nullptr;
    uint32_t m_LODGroupIndex = 0;
    uint32_t m_LODMask = 0;
    IntrusiveListNode<Renderer> m_RefreshLink;
    std::vector<PPtr<Material>> m_Materials;
    std::vector<uint32_t> m_SubsetIndices;
    PPtr<Transform> m_StaticBatchRoot;
    bool m_Enabled = true;
    bool m_Visible = true;
    bool m_UseLightProbes = false;
    PPtr<Transform> m_LightProbeAnchor;
    int m_LastLightProbeTetIndex = -1;
    uint32_t m_SortingLayerID = 0;
    int m_SortingLayer = 0;
    int16_t m_SortingOrder = 0;
    std::unique_ptr<MaterialPropertyBlock> m_PropertyBlock;
};

template<class TransferFunction>
void Renderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_Enabled, "m_Enabled", 1);
    transfer.Transfer(m_CastShadows, "m_CastShadows");
    transfer.Transfer(m_ReceiveShadows, "m_ReceiveShadows");
    transfer.Transfer(m_LightmapIndex, "m_LightmapIndex", 0x800001);
    transfer.Transfer(m_LightmapTilingOffset, "m_LightmapTilingOffset", 0x800001 | 0x200000);
    transfer.Transfer(m_Materials, "m_Materials");
    transfer.Transfer(m_SubsetIndices, "m_SubsetIndices", 1);
    transfer.Transfer(m_StaticBatchRoot, "m_StaticBatchRoot", 1);
    transfer.Transfer(m_UseLightProbes, "m_UseLightProbes");
    transfer.Align();
    transfer.Transfer(m_LightProbeAnchor, "m_LightProbeAnchor");
    transfer.Align();
    transfer.Transfer(m_SortingLayerID, "m_SortingLayerID", 1);
    transfer.Transfer(m_SortingOrder, "m_SortingOrder", 1);
    transfer.Align();
    if constexpr (TransferFunction::IsReading())
        m_SortingLayer = GetSortingLayerValueFromUniqueID(m_SortingLayerID);
}

// A component with no data of its own: its stored form is the component's.
class Pipeline : public Component
{
    NUVRA_OBJECT_CLASS(Pipeline, Component)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    Pipeline(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}
    ~Pipeline() override = default;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
    }
};

void RecordClassCallbacks_Pipeline();

