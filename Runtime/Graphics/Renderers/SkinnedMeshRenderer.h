// SkinnedMeshRenderer draws a mesh deformed every frame by its bones and
// blend-shape weights into a vertex buffer of its own; the mesh's data never
// changes. Once a frame, UpdateAllSkinnedMeshes prepares one request per
// visible renderer on the main thread and runs them as the device's CPU
// skinning jobs, which write the mapped stream 0 of each renderer's buffer;
// Render then draws what the pass produced (skinning at once when the pass
// has not run for it yet). Bounds are stored in the skinning root's space or
// recomputed from the bones every frame. A renderer without bones of its own
// takes its bone matrices from the Animator above it through the animation
// module's slot.
//
// Main thread, except the skinning jobs, which read only their request, the
// mesh's vertex and blend-shape data and write only their target.
#pragma once

#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Utility/IntrusiveList.h"
#include "Runtime/Graphics/Mesh/Mesh.h"
#include "Runtime/Graphics/Mesh/MeshSkinning.h"
#include "Runtime/Graphics/Renderers/Renderer.h"

#include <vector>

class Transform;
class VBO;

class SkinnedMeshRenderer : public Renderer, public MeshUser
{
    NUVRA_OBJECT_CLASS(SkinnedMeshRenderer, Renderer)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    // FillSkinningRequest flags.
    enum
    {
        kSkinLeaveVBO = 1,
        kSkinToCPUBuffer = 2,
        kSkinTranslateOnlyRoot = 4,
        kSkinAllowGPU = 8,
        // Bone matrices from an animator's pose are left to the frame's
        // skin-matrix jobs (RunDeferredSkinMatrices) instead of computed now.
        kSkinDeferMatrices = 16,
    };

    SkinnedMeshRenderer(MemoryLabel label, ObjectCreationMode mode);
    ~SkinnedMeshRenderer() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Reset() override;
    void Deactivate(DeactivateOperation operation) override;
    void UpdateTransformInfo() override;
    void RefreshSceneRegistration() override;
    void BecameVisible() override;
    void BecameInvisible() override;
    void Render(int subsetIndex, const VertexChannelMap& channels) override;

    Mesh* GetMesh() const { return m_Mesh.Dereference(); }
    void SetMesh(Mesh* mesh);
    const std::vector<PPtr<Transform>>& GetBones() const { return m_Bones; }
    void SetBones(const std::vector<PPtr<Transform>>& bones);
    PPtr<Transform> GetRootBone() const { return m_RootBone; }
    void SetRootBone(PPtr<Transform> root) { m_RootBone = root; }
    int GetQuality() const { return m_Quality; }
    void SetQuality(int quality) { m_Quality = quality; }
    bool GetUpdateWhenOffscreen() const { return m_UpdateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool update);
    AABB GetLocalBounds();
    void SetLocalBounds(const AABB& bounds);
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float value);
    int GetBlendShapeChannelCount() const { return m_ChannelCount; }
    // The current shape in the renderer's own space, into target.
    void BakeMesh(Mesh& target);
    // Bones per vertex: m_Quality, or the quality level's blend weights for 0.
    int GetBonesPerVertex() const;
    bool IsInSkinningList() const { return m_SkinningNode.IsLinked(); }
    VBO* GetSkinVBO() const { return m_VBO; }
    // The device's GPU skinning object, or null when skinning stays on the
    // CPU.
    GPUSkinningInfo* GetGPUSkinning() const { return m_GPUSkinning; }

    // The frame's skinning pass over the visible renderers.
    static void UpdateAllSkinnedMeshes();

    // The cloth step's pass for a renderer that carries a skinned cloth:
    // skins on the CPU into the renderer's cloth buffer and hands the
    // skinned streams to the cloth (the physics module's skinned-cloth
    // input); false when it cannot skin. After the cloth step wrote its
    // particles back over the buffer, UploadClothSkinningResults puts it in
    // the vertex buffer, and this frame's skinning pass leaves it alone.
    bool PassSkinnedVerticesToCloth(Component& cloth);
    void UploadClothSkinningResults();
    // The skinned cloth this renderer carries (null: none): set by the cloth
    // when it is made or enabled, cleared when it is disabled or cleaned up.
    void SetCloth(Component* cloth);
    int GetClothInstanceID() const { return m_ClothID; }

    void OnDidModifyMesh() override { m_MeshChanged = true; }
    void OnDidModifyMeshDelete() override;

    static void InitializeClass();
    static void CleanupClass();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    void RefreshMeshReference();
    void UpdateSkinningListMembership(bool active);
    bool FillSkinningRequest(int flags, SkinningRequest& request);
    bool EnsureSkinVBO(bool skinned, bool blend, bool gpu, int flags);
    // A GPU request: describes the mesh to the GPU object when it has no
    // target yet or the mesh changed, and uploads its source vertices.
    void PrepareGPUSkinning(SkinningRequest& request);
    // Runs a filled request: poses and skin on the GPU (`lastGPU` runs the
    // device's queue), else the device's CPU jobs into the VBO.
    bool SubmitSkinningRequest(SkinningRequest& request, bool lastGPU);
    bool ComputeSkinningMatrices(const Matrix4x4f& root, Matrix4x4f* out, int boneCount, int flags = 0);
    static void RunDeferredSkinMatrices(const std::vector<SkinnedMeshRenderer*>& renderers);
    bool GetBoneWorldMatrices(Matrix4x4f* out, int boneCount);
    bool BoundsFromBoneMatrices(const Matrix4x4f* matrices, int count, AABB& out);
    bool ComputeRootSpaceBounds(AABB& out);
    bool SkinImmediately();
    bool BindToAnimator();
    void UnbindFromAnimator();
    Transform* GetSkinningRoot();
    static void OnAnimatorEvent(void* userData, Object* sender, int kind);

    int m_Quality = 0;
    bool m_UpdateWhenOffscreen = false;
    PPtr<Mesh> m_Mesh;
    std::vector<PPtr<Transform>> m_Bones;
    std::vector<float> m_BlendShapeWeights;
    PPtr<Transform> m_RootBone;
    AABB m_AABB;
    bool m_DirtyAABB = true;

    Mesh* m_CachedMesh = nullptr;
    int m_ChannelCount = 0;
    IntrusiveListNode<SkinnedMeshRenderer> m_SkinningNode;
    VBO* m_VBO = nullptr;
    GPUSkinningInfo* m_GPUSkinning = nullptr;
    uint32_t m_ChannelMask = 0;
    Object* m_Animator = nullptr;
    std::vector<uint16_t> m_SkeletonIndices;
    // This frame's skin-matrix job over the animator's pose, when deferred.
    AnimatorSkinRequest m_AnimatorSkin;
    int (*m_SkinMatricesJob)(void*) = nullptr;
    bool m_SkinMatricesDeferred = false;
    bool m_IsSkinVisible = false;
    bool m_MeshChanged = false;
    bool m_SkinAtRender = false;
    bool m_IgnoreRootBone = false;
    std::vector<uint8_t> m_ClothBuffer;
    int m_ClothStride = 0;
    bool m_ClothUploaded = false;
    int m_ClothID = 0;
};

template<class TransferFunction>
void SkinnedMeshRenderer::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Quality, "m_Quality", 2048);
    transfer.Transfer(m_UpdateWhenOffscreen, "m_UpdateWhenOffscreen", 2048);
    transfer.Align();
    transfer.Transfer(m_Mesh, "m_Mesh");
    transfer.Transfer(m_Bones, "m_Bones", 1);
    transfer.Align();
    transfer.Transfer(m_BlendShapeWeights, "m_BlendShapeWeights");
    transfer.Transfer(m_RootBone, "m_RootBone");
    transfer.Transfer(m_AABB, "m_AABB");
    transfer.Transfer(m_DirtyAABB, "m_DirtyAABB", 1);
    transfer.Align();
}

void RecordClassCallbacks_SkinnedMeshRenderer();
