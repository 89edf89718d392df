/*
 * Deforms a mesh by bones and blend shapes and draws the result, on the GPU or through the CPU
 * path. Renderers that are active, enabled and visible sit in one shared list;
 * UpdateAllSkinnedMeshes turns them into requests, runs the deferred matrix jobs and submits the
 * batch, and Render skins at once when that step has not prepared the buffer. FillSkinningRequest
 * is the common path for drawing, cloth and baking, steered by flags. Bone matrices come from bone
 * Transforms or, when none are set, from an animator on the object or above it. Bounds are
 * recomputed lazily under dirty flags.
 */
#include "Runtime/Graphics/Renderers/SkinnedMeshRenderer.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/Quaternionf.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Core/Threads/JobScheduler.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GPUSkinningInfo.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBO.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

void RegisterBlendShapeAnimationBinding();
void UnregisterBlendShapeAnimationBinding();

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(SkinnedMeshRenderer, &SkinnedMeshRenderer::InitializeClass, nullptr,
    &SkinnedMeshRenderer::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(SkinnedMeshRenderer)

namespace SkinnedMeshRendererDetail
{
IntrusiveList<SkinnedMeshRenderer>& SkinningList()
{
    static IntrusiveList<SkinnedMeshRenderer> list;
    return list;
}

constexpr uint32_t kSkinStreamChannels =
    (1u << kShaderChannelVertex) | (1u << kShaderChannelNormal) | (1u << kShaderChannelTangent);

Matrix4x4f Identity()
{
    Matrix4x4f m;
    m.SetIdentity();
    return m;
}
} // namespace SkinnedMeshRendererDetail
using namespace SkinnedMeshRendererDetail;

SkinnedMeshRenderer::SkinnedMeshRenderer(MemoryLabel label, ObjectCreationMode mode)
    : Renderer(kRendererSkinnedMesh, label, mode)
    , m_SkinningNode(this)
{
}

SkinnedMeshRenderer::~SkinnedMeshRenderer()
{
    // The animator's event still holds this object's pointer, so it is removed first. The GPU
    // skinning record goes before the vertex buffer because it may hold that buffer as its
    // destination.
    UnbindFromAnimator();
    if (GfxDeviceBase* device = GetGfxDeviceBase())
    {
        if (m_GPUSkinning != nullptr)
            device->DeleteGPUSkinningInfo(m_GPUSkinning);
        if (m_VBO != nullptr)
            device->DeleteVBO(m_VBO);
    }
    m_GPUSkinning = nullptr;
    m_VBO = nullptr;
    m_SkinningNode.Unlink();
    m_MeshUserNode.Unlink();
}

void SkinnedMeshRenderer::InitializeClass()
{
    RegisterBlendShapeAnimationBinding();
}

void SkinnedMeshRenderer::CleanupClass()
{
    UnregisterBlendShapeAnimationBinding();
}

void SkinnedMeshRenderer::Reset()
{
    Super::Reset();
    m_Quality = 0;
    m_UpdateWhenOffscreen = false;
    m_AABB = AABB();
}

// The mesh reference is refreshed before the weights are sized, since it sets m_ChannelCount.
// Weights are only grown with zeros here, so values loaded beyond the mesh's channel count are
// kept. Without a device no GPU record is made and skinning stays on the CPU.
void SkinnedMeshRenderer::AwakeFromLoad(AwakeFromLoadMode mode)
{
    if (m_GPUSkinning == nullptr)
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            m_GPUSkinning = device->CreateGPUSkinningInfo();
    Super::AwakeFromLoad(mode);
    RefreshMeshReference();
    GameObject* gameObject = GetGameObjectPtr();
    UpdateSkinningListMembership(gameObject != nullptr && gameObject->IsActive());
    m_TransformDirty = true;
    BoundsChanged();
    if (m_BlendShapeWeights.size() < size_t(m_ChannelCount))
        m_BlendShapeWeights.resize(size_t(m_ChannelCount), 0.0f);
}

void SkinnedMeshRenderer::Deactivate(DeactivateOperation operation)
{
    Super::Deactivate(operation);
    UpdateSkinningListMembership(false);
    UnbindFromAnimator();
}

void SkinnedMeshRenderer::SetMesh(Mesh* mesh)
{
    m_Mesh = PPtr<Mesh>(mesh);
    RefreshMeshReference();
}

// Buffers and bounds are invalidated only when the mesh object really changed, but the channel
// count is read again and the animator dropped each time, as the same mesh may have come back with
// other shapes or bones. m_MeshChanged stays set until the new vertices have been copied for
// skinning.
void SkinnedMeshRenderer::RefreshMeshReference()
{
    Mesh* mesh = m_Mesh.Dereference();
    if (mesh != m_CachedMesh)
    {
        m_MeshChanged = true;
        m_CachedMesh = mesh;
        BoundsChanged();
        m_TransformDirty = true;
        m_MeshUserNode.Unlink();
        if (mesh == nullptr)
        {
            m_ChannelCount = 0;
            UnbindFromAnimator();
            return;
        }
        mesh->AddObjectUser(*this);
    }
    m_ChannelCount = mesh != nullptr ? int(mesh->GetBlendShapeData().channels.size()) : 0;
    UnbindFromAnimator();
}

// Clears the raw pointer to the dying mesh, so later bounds, skinning and drawing calls see null
// and stop.
void SkinnedMeshRenderer::OnDidModifyMeshDelete()
{
    m_CachedMesh = nullptr;
    m_ChannelCount = 0;
    m_MeshUserNode.Unlink();
}

void SkinnedMeshRenderer::SetBones(const std::vector<PPtr<Transform>>& bones)
{
    m_Bones = bones;
    if (!m_Bones.empty())
        UnbindFromAnimator();
}

void SkinnedMeshRenderer::SetUpdateWhenOffscreen(bool update)
{
    m_UpdateWhenOffscreen = update;
    GameObject* gameObject = GetGameObjectPtr();
    SetPendingSceneRefresh(gameObject != nullptr && gameObject->IsActive());
    BoundsChanged();
}

AABB SkinnedMeshRenderer::GetLocalBounds()
{
    if (m_TransformDirty || m_BoundsDirty)
    {
        UpdateTransformInfo();
        m_TransformDirty = false;
        m_BoundsDirty = false;
    }
    return m_UpdateWhenOffscreen ? m_LocalAABB : m_AABB;
}

// Clearing m_DirtyAABB marks the box as given, so UpdateTransformInfo stops replacing it with one
// derived from the mesh or bones.
void SkinnedMeshRenderer::SetLocalBounds(const AABB& bounds)
{
    m_AABB = bounds;
    m_DirtyAABB = false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const
{
    // The weight array and the channel count can differ in length, so the smaller one limits the
    // index: with 5 channels and 3 stored weights, index 4 reads 0.
    const int count = std::min(m_ChannelCount, int(m_BlendShapeWeights.size()));
    return index >= 0 && index < count ? m_BlendShapeWeights[size_t(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float value)
{
    // A negative index is as far out of bounds as one past the channels.
    if (index < 0 || index >= m_ChannelCount)
    {
        char message[96];
        std::snprintf(message, sizeof(message), "Array index (%d) is out of bounds (size=%d)", index,
            int(m_BlendShapeWeights.size()));
        ErrorStringObject(message, GetInstanceID());
        return;
    }
    if (size_t(index) >= m_BlendShapeWeights.size())
        m_BlendShapeWeights.resize(size_t(m_ChannelCount), 0.0f);
    m_BlendShapeWeights[size_t(index)] = value;
}

int SkinnedMeshRenderer::GetBonesPerVertex() const
{
    if (m_Quality != 0)
        return m_Quality;
    QualitySettings* quality = GetQualitySettingsIfExists();
    return quality != nullptr && quality->GetLevelCount() > 0 ? quality->GetCurrent().blendWeights : 2;
}

// The root bone, when there is one, defines the space skinned vertices are written in. BakeMesh
// switches it off through m_IgnoreRootBone so that its result is relative to the renderer's own
// transform.
Transform* SkinnedMeshRenderer::GetSkinningRoot()
{
    if (!m_IgnoreRootBone)
        if (Transform* root = m_RootBone.Dereference())
            return root;
    return GetTransformForRendering();
}

void SkinnedMeshRenderer::UpdateSkinningListMembership(bool active)
{
    // Membership is derived from all three conditions each time, so callers may come in any order;
    // an unchanged state returns early and keeps the node's place in the list.
    const bool member = active && m_IsSkinVisible && GetEnabled();
    if (member == m_SkinningNode.IsLinked())
        return;
    if (member)
        SkinningList().PushBack(m_SkinningNode);
    else
        m_SkinningNode.Unlink();
}

void SkinnedMeshRenderer::BecameVisible()
{
    m_IsSkinVisible = true;
    if (m_UpdateWhenOffscreen || m_RootBone.Dereference() != nullptr)
        m_TransformDirty = true;
    GameObject* gameObject = GetGameObjectPtr();
    UpdateSkinningListMembership(gameObject != nullptr && gameObject->IsActive());
    // The buffer may hold an old pose, as hidden renderers are left out of the list. This makes
    // Render skin at once unless a request is filled first, which clears the flag.
    m_SkinAtRender = true;
    Super::BecameVisible();
}

void SkinnedMeshRenderer::BecameInvisible()
{
    m_IsSkinVisible = false;
    GameObject* gameObject = GetGameObjectPtr();
    UpdateSkinningListMembership(gameObject != nullptr && gameObject->IsActive());
    Super::BecameInvisible();
}

void SkinnedMeshRenderer::RefreshSceneRegistration()
{
    GameObject* gameObject = GetGameObjectPtr();
    const bool active = gameObject != nullptr && gameObject->IsActive();
    if (GetEnabled() && active && (m_UpdateWhenOffscreen || m_RootBone.Dereference() != nullptr))
    {
        // Bounds follow the bones: recomputed every frame.
        SetPendingSceneRefresh(true);
        m_TransformDirty = true;
        BoundsChanged();
    }
    UpdateSkinningListMembership(active);
    Super::RefreshSceneRegistration();
}

// Writes one world matrix per bone, from the animator when no bones are set, else from the bone
// Transforms. A bone list shorter than boneCount fails; with a long enough list a missing bone
// gets the identity, and the call fails only when no bone resolves.
bool SkinnedMeshRenderer::GetBoneWorldMatrices(Matrix4x4f* out, int boneCount)
{
    if (m_Bones.empty() && boneCount > 0)
    {
        if (m_Animator == nullptr && !BindToAnimator())
            return false;
        IAnimation* animation = GetIAnimation();
        return animation != nullptr && m_Animator != nullptr &&
            animation->ComputeSkinMatrices(*static_cast<Component*>(m_Animator), m_SkeletonIndices.data(), boneCount, out);
    }
    if (int(m_Bones.size()) < boneCount)
        return false;
    bool any = false;
    for (int i = 0; i < boneCount; ++i)
    {
        Transform* bone = m_Bones[size_t(i)].Dereference();
        out[i] = bone != nullptr ? bone->GetLocalToWorldMatrix() : Identity();
        any = any || bone != nullptr;
    }
    return any;
}

// Fills out with root times bone world matrix times bind pose for each bone, so a bind-space
// vertex ends up in the root's space. With kSkinDeferMatrices, true may mean only that the job is
// prepared: out must then stay allocated until RunDeferredSkinMatrices has run.
bool SkinnedMeshRenderer::ComputeSkinningMatrices(const Matrix4x4f& root, Matrix4x4f* out, int boneCount, int flags)
{
    // Lowered first, so a deferral from an earlier request cannot run again with pointers to freed
    // scratch memory.
    m_SkinMatricesDeferred = false;
    if (m_Bones.empty() && boneCount > 0)
    {
        // Without bone Transforms an animator's evaluated pose is skinned by
        // its module's job; before its first evaluation the module computes
        // the matrices at once below.
        if (m_Animator == nullptr)
            BindToAnimator();
        IAnimation* animation = GetIAnimation();
        const void* pose = animation != nullptr && m_Animator != nullptr ?
            animation->GetAnimatorSkeletonPose(*static_cast<Component*>(m_Animator)) : nullptr;
        int (*job)(void*) = animation != nullptr ? animation->GetSkinMatricesJob() : nullptr;
        // The index list must match the bone count, as the job is given one count for the indices,
        // the bind poses and the output.
        if (pose != nullptr && job != nullptr && int(m_SkeletonIndices.size()) == boneCount)
        {
            m_AnimatorSkin.skeletonPose = pose;
            m_AnimatorSkin.boneIndices = m_SkeletonIndices.data();
            // Copied by value because the root matrix is a local of the caller, and a deferred job
            // runs after that caller has returned.
            std::memcpy(m_AnimatorSkin.rootMatrix, root.m_Data, sizeof(m_AnimatorSkin.rootMatrix));
            m_AnimatorSkin.boneCount = boneCount;
            m_AnimatorSkin.bindPoses = m_CachedMesh->GetBindPose().data();
            m_AnimatorSkin.output = out;
            m_SkinMatricesJob = job;
            if ((flags & kSkinDeferMatrices) != 0)
                m_SkinMatricesDeferred = true;
            else
                job(&m_AnimatorSkin);
            return true;
        }
    }
    if (!GetBoneWorldMatrices(out, boneCount))
        return false;
    MultiplyMatrixArrayWithBase4x4(&root, out, m_CachedMesh->GetBindPose().data(), out, boneCount);
    return true;
}

// Moves each bone's box by its matrix and takes the union, in whatever space the matrices lead to:
// boxes spanning x 0 to 1 and 2 to 5 give 0 to 5. out is written only on success.
bool SkinnedMeshRenderer::BoundsFromBoneMatrices(const Matrix4x4f* matrices, int count, AABB& out)
{
    Mesh* mesh = m_CachedMesh;
    if (mesh == nullptr || mesh->GetMaxBoneIndex() >= count)
        return false;
    const std::vector<Mesh::BoneBounds>& boxes = mesh->GetCachedBonesBounds();
    if (int(boxes.size()) < count)
        return false;
    Vector3f lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
    for (int i = 0; i < count; ++i)
    {
        const Mesh::BoneBounds& b = boxes[size_t(i)];
        // A box still at its infinite starting values encloses nothing; transforming it would
        // spread infinities into the result.
        if (b.min.x == INFINITY || b.max.x == -INFINITY)
            continue;
        const AABB box = AABB::FromMinMax(b.min, b.max);
        const AABB moved = TransformAABBFast(box, matrices[i]);
        const Vector3f mn = moved.GetMin(), mx = moved.GetMax();
        lo = Vector3f(std::min(lo.x, mn.x), std::min(lo.y, mn.y), std::min(lo.z, mn.z));
        hi = Vector3f(std::max(hi.x, mx.x), std::max(hi.y, mx.y), std::max(hi.z, mx.z));
    }
    if (lo.x == INFINITY)
        return false;
    out = AABB::FromMinMax(lo, hi);
    return true;
}

bool SkinnedMeshRenderer::ComputeRootSpaceBounds(AABB& out)
{
    Mesh* mesh = m_CachedMesh;
    Transform* root = GetSkinningRoot();
    if (mesh == nullptr || root == nullptr)
        return false;
    const int count = int(mesh->GetBindPose().size());
    if (count == 0)
        return false;
    std::vector<Matrix4x4f> matrices(static_cast<size_t>(count));
    if (!GetBoneWorldMatrices(matrices.data(), count))
        return false;
    // The root's full inverse, scale included, is used here, whereas skinning uses the inverse
    // without scale; the stored box is scaled again when UpdateTransformInfo moves it to world
    // space.
    const Matrix4x4f toRoot = root->GetWorldToLocalMatrix();
    for (Matrix4x4f& m : matrices)
        MultiplyMatrices4x4(&toRoot, &m, &m);
    return BoundsFromBoneMatrices(matrices.data(), count, out);
}

void SkinnedMeshRenderer::UpdateTransformInfo()
{
    Transform* root = GetSkinningRoot();
    if (root == nullptr)
        return;
    Mesh* mesh = m_CachedMesh;
    Vector3f position;
    Quaternionf rotation;
    const int type = root->GetPositionRotationAndTransformType(position, rotation);
    const bool skinnedMode = mesh == nullptr || !mesh->GetSkin().empty();
    int transformType = type;
    m_InvScale = 1.0f;
    // Skinned vertices are written in the root's space without its scale, so the world matrix
    // holds position and rotation only; adding scale would apply it twice. A mesh with blend
    // shapes alone keeps its own space and needs the full matrix.
    if (skinnedMode || type == 0)
    {
        m_TransformType = type & 4;
        m_WorldMatrix.SetTR(position, rotation);
    }
    else
    {
        m_WorldMatrix = root->GetLocalToWorldMatrix();
        float scale = 1.0f;
        transformType = ComputeMatrixScaleType(m_WorldMatrix, scale, 1e-5f);
        m_TransformType = transformType;
        m_InvScale = scale != 0.0f ? 1.0f / scale : 1.0f;
    }
    if (GetBonesPerVertex() != 1)
        m_TransformType |= kNonUniformScaleTransform;

    // The box is measured from the current pose in world space and then taken back to the root's
    // unscaled space. m_AABB is left alone, and when no bone matrices are available the stored box
    // below is used.
    if (m_UpdateWhenOffscreen && skinnedMode && mesh != nullptr)
    {
        const int count = int(mesh->GetBindPose().size());
        std::vector<Matrix4x4f> matrices(static_cast<size_t>(count));
        AABB world;
        if (count > 0 && GetBoneWorldMatrices(matrices.data(), count) &&
            BoundsFromBoneMatrices(matrices.data(), count, world))
        {
            m_WorldAABB = world;
            InverseTransformAABB(world, position, rotation, m_LocalAABB);
            return;
        }
    }
    // When the bones cannot be read the flag stays set, so the next update tries again instead of
    // keeping the default box.
    if (m_DirtyAABB)
    {
        if (!skinnedMode)
        {
            m_AABB = mesh->GetLocalAABB();
            m_DirtyAABB = false;
        }
        else if (ComputeRootSpaceBounds(m_AABB))
            m_DirtyAABB = false;
        else
            m_AABB = AABB();
    }
    if (transformType == 0)
    {
        m_LocalAABB = m_AABB;
        TransformAABBRotation(m_AABB, position, rotation, m_WorldAABB);
    }
    else
    {
        // m_AABB is in the root's scaled space, while m_LocalAABB is relative to position and
        // rotation only. Undoing just those two leaves the scale: at scale 2, a centre at x 1 with
        // extent 1 becomes centre 2 with extent 2.
        const Matrix4x4f toWorld = root->GetLocalToWorldMatrix();
        m_WorldAABB = TransformAABBFast(m_AABB, toWorld);
        Matrix4x4f inverse, local;
        inverse.SetTRInverse(position, rotation);
        MultiplyMatrices4x4(&inverse, &toWorld, &local);
        m_LocalAABB = TransformAABBFast(m_AABB, local);
    }
}

// Answers whether the vertex buffer is fit for the request. With kSkinLeaveVBO the buffer is not
// touched at all; without a device only a request into a CPU buffer can go on.
bool SkinnedMeshRenderer::EnsureSkinVBO(bool skinned, bool blend, bool gpu, int flags)
{
    if (!skinned && !blend)
        return false;
    const bool leave = (flags & kSkinLeaveVBO) != 0;
    if (leave)
        return true;
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return (flags & kSkinToCPUBuffer) != 0;
    // The GPU writes a static first stream; the CPU jobs a dynamic one.
    const bool wantDynamic = blend || !gpu;
    bool created = false;
    // Changing between GPU and CPU skinning needs the other stream mode, so the buffer is made
    // anew. The GPU record is detached from the deleted buffer, and the null destination makes
    // PrepareGPUSkinning set it up again.
    if (m_VBO != nullptr && (m_VBO->GetVertexStreamMode(0) == kStreamModeDynamic) != wantDynamic)
    {
        device->DeleteVBO(m_VBO);
        m_VBO = nullptr;
        if (m_GPUSkinning != nullptr)
            m_GPUSkinning->SetDestVBO(nullptr);
    }
    if (m_VBO == nullptr)
    {
        m_VBO = device->CreateVBO();
        if (m_VBO == nullptr)
            return false;
        if (wantDynamic)
            m_VBO->SetVertexStreamMode(0, kStreamModeDynamic);
        m_VBO->SetIndicesDynamic(false);
        created = true;
    }
    // m_MeshChanged is left set on this path because PrepareGPUSkinning still has to read it; the
    // CPU path below clears it as soon as the copy succeeds.
    if (gpu)
        return !(created || m_MeshChanged) || m_CachedMesh->CopyToVBO(m_ChannelMask, *m_VBO);
    if (created || m_MeshChanged || m_VBO->IsVertexBufferLost())
    {
        if (!m_CachedMesh->CopyToVBO(m_ChannelMask, *m_VBO))
            return false;
        m_MeshChanged = false;
    }
    return true;
}

// Gathers everything one deformation needs. On true the request holds scratch memory, which the
// caller frees or passes on through SubmitSkinningRequest; a failure while computing the bone
// matrices frees it here.
bool SkinnedMeshRenderer::FillSkinningRequest(int flags, SkinningRequest& request)
{
    m_SkinAtRender = false;
    Mesh* mesh = m_CachedMesh;
    if (mesh == nullptr || mesh->GetSubMeshCount() == 0 || mesh->GetVertexCount() == 0)
        return false;

    const int available = std::min(m_ChannelCount, int(m_BlendShapeWeights.size()));
    int active = 0;
    // Finds one past the last weight above 0.0001, so trailing idle shapes cost nothing while gaps
    // are kept: weights 0, 0.5, 0, 0 give 2.
    for (int i = 0; i < available; ++i)
        if (m_BlendShapeWeights[size_t(i)] > 0.0001f)
            active = i + 1;

    const int boneCount = int(mesh->GetBindPose().size());
    bool skinned = false, blend = false;
    // A skinned mesh blends only while a shape is active. A mesh without bones blends whenever it
    // has channels, even at zero weights, since otherwise EnsureSkinVBO would refuse it and there
    // would be no buffer to draw.
    if (boneCount >= 1 && !mesh->GetSkin().empty())
    {
        if (mesh->GetMaxBoneIndex() >= boneCount)
        {
            ErrorStringObject("Bone influences do not match bones.", GetInstanceID());
            return false;
        }
        skinned = true;
        blend = active > 0;
    }
    else
        blend = m_ChannelCount != 0;

    const int bonesPerVertex = GetBonesPerVertex();
    // Without an influence format for the blend weights there is nothing to
    // skin with: no request.
    if (skinned && bonesPerVertex != 1 && bonesPerVertex != 2 && bonesPerVertex != 4)
        return false;

    // There is no cloth in this build to keep a mesh on the CPU.
    const PlayerSettings* settings = GetPlayerSettingsIfLoaded();
    // Any active blend shape keeps the mesh on the CPU. Only UpdateAllSkinnedMeshes passes
    // kSkinAllowGPU, so immediate skinning, cloth and baking take the CPU path too.
    const bool gpu = m_GPUSkinning != nullptr && settings != nullptr && settings->gpuSkinning &&
        (flags & kSkinAllowGPU) != 0 && skinned && !blend;
    m_ChannelMask = mesh->GetAvailableChannels();
    if (!EnsureSkinVBO(skinned, blend, gpu, flags))
        return false;

    InitSkinningRequest(request);
    request.boneCount = skinned ? boneCount : 0;
    request.shapeWeightCount = blend ? active : 0;
    request.vertexCount = int(mesh->GetVertexCount());
    request.onGPU = gpu;
    if (!AllocateSkinningScratch(request))
        return false;

    if (skinned)
    {
        request.bonesPerVertex = bonesPerVertex;
        request.influences = mesh->GetSkinInfo(bonesPerVertex);
        Transform* root = GetSkinningRoot();
        Matrix4x4f rootMatrix;
        // The root's scale is left out here to match the world matrix built by
        // UpdateTransformInfo. With kSkinTranslateOnlyRoot, vertices keep the world axes and are
        // only shifted so that the root's position is the origin.
        if ((flags & kSkinTranslateOnlyRoot) != 0 && root != nullptr)
            rootMatrix.SetTranslate(-root->GetPosition());
        else
            rootMatrix = root != nullptr ? root->GetWorldToLocalMatrixNoScale() : Identity();
        if (request.influences == nullptr || !ComputeSkinningMatrices(rootMatrix, request.boneMatrices, boneCount, flags))
        {
            FreeSkinningScratch(request);
            return false;
        }
    }
    if (blend && active > 0)
    {
        std::memcpy(request.shapeWeights, m_BlendShapeWeights.data(), sizeof(float) * size_t(active));
        request.shapeData = &mesh->GetBlendShapeData();
    }

    const VertexData& data = mesh->GetVertexData();
    // Only stream 0 is deformed. Normals and tangents in another stream are flagged as absent, and
    // the target uses the source's stride and offsets so the layouts agree.
    const MeshStreamInfo& stream = data.GetStream(0);
    request.sourceVertices = data.GetDataPtr() + stream.offset;
    request.sourceStride = request.targetStride = int(stream.stride);
    if ((stream.channelMask & ~kSkinStreamChannels) != 0)
    {
        char message[128];
        std::snprintf(message, sizeof(message),
            "Skinned mesh stream should contain only positions, normals and tangents. channelMask was %x",
            stream.channelMask);
        ErrorStringObject(message, GetInstanceID());
    }
    request.hasNormals = data.HasChannel(kShaderChannelNormal) && data.GetChannel(kShaderChannelNormal).stream == 0;
    request.normalOffset = request.hasNormals ? int(data.GetChannel(kShaderChannelNormal).offset) : 0;
    request.hasTangents = data.HasChannel(kShaderChannelTangent) && data.GetChannel(kShaderChannelTangent).stream == 0;
    request.tangentOffset = request.hasTangents ? int(data.GetChannel(kShaderChannelTangent).offset) : 0;
    if (request.onGPU)
        PrepareGPUSkinning(request);
    return true;
}

void SkinnedMeshRenderer::PrepareGPUSkinning(SkinningRequest& request)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    // Source vertices and influences are uploaded only for a new mesh or destination; in other
    // frames just the bone matrices are sent. m_MeshChanged is cleared after it has been passed to
    // the device.
    if (m_GPUSkinning->GetDestVBO() == nullptr || m_MeshChanged)
    {
        const MeshStreamInfo& stream = m_CachedMesh->GetVertexData().GetStream(0);
        m_GPUSkinning->SetVertexCount(request.vertexCount);
        m_GPUSkinning->SetChannelMap(stream.channelMask);
        m_GPUSkinning->SetStride(int(stream.stride));
        m_GPUSkinning->SetDestVBO(m_VBO);
        m_GPUSkinning->SetBonesPerVertex(request.bonesPerVertex);
        device->UpdateSkinSourceData(m_GPUSkinning, request.sourceVertices, request.influences, m_MeshChanged);
    }
    request.gpuSkinning = m_GPUSkinning;
    m_MeshChanged = false;
}

bool SkinnedMeshRenderer::SubmitSkinningRequest(SkinningRequest& request, bool lastGPU)
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return false;
    if (!request.onGPU)
        return device->SkinMesh(request, m_VBO);
    device->UpdateSkinBonePoses(request.gpuSkinning, request.boneCount, request.boneMatrices);
    FreeSkinningScratch(request);
    return device->SkinOnGPU(request.gpuSkinning, lastGPU);
}

bool SkinnedMeshRenderer::SkinImmediately()
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return false;
    SkinningRequest request;
    if (!FillSkinningRequest(0, request))
        return false;
    device->BeginSkinning(1);
    const bool submitted = SubmitSkinningRequest(request, true);
    device->EndSkinning();
    return submitted;
}

void SkinnedMeshRenderer::RunDeferredSkinMatrices(const std::vector<SkinnedMeshRenderer*>& renderers)
{
    std::vector<SkinnedMeshRenderer*> deferred;
    for (SkinnedMeshRenderer* renderer : renderers)
        if (renderer->m_SkinMatricesDeferred)
            deferred.push_back(renderer);
    if (deferred.empty())
        return;
    // One job per mesh; they only read the poses, so the group runs while
    // the main thread waits, after the animators' evaluation of the frame.
    JobScheduler* scheduler = GetJobScheduler();
    const int group = scheduler != nullptr ? scheduler->BeginGroup(int(deferred.size())) : -1;
    for (SkinnedMeshRenderer* renderer : deferred)
    {
        renderer->m_SkinMatricesDeferred = false;
        if (group < 0 || !scheduler->SubmitJob(group, renderer->m_SkinMatricesJob, &renderer->m_AnimatorSkin, nullptr))
            renderer->m_SkinMatricesJob(&renderer->m_AnimatorSkin);
    }
    if (group >= 0)
        scheduler->WaitForGroup(group);
}

void SkinnedMeshRenderer::UpdateAllSkinnedMeshes()
{
    GfxDeviceBase* device = GetGfxDeviceBase();
    IntrusiveList<SkinnedMeshRenderer>& list = SkinningList();
    if (device == nullptr || list.IsEmpty())
        return;
    std::vector<SkinnedMeshRenderer*> renderers;
    std::vector<SkinningRequest> requests;
    // SIZE_MAX matches no index, so without GPU requests none is marked as last. For CPU, GPU,
    // GPU, CPU the mark falls on index 2.
    size_t lastGPU = SIZE_MAX;
    for (IntrusiveListNode<SkinnedMeshRenderer>* node = list.First(); node != list.End(); node = node->Next())
    {
        SkinnedMeshRenderer* renderer = node->GetOwner();
        // Skinned and moved by the cloth it carries in the cloth step already.
        if (renderer->m_ClothID != 0 && renderer->m_ClothUploaded)
        {
            // The flag is used up here, so the renderer is skipped for one update and skinned
            // normally again unless cloth results are uploaded anew.
            renderer->m_ClothUploaded = false;
            continue;
        }
        SkinningRequest request;
        if (renderer->FillSkinningRequest(kSkinAllowGPU | kSkinDeferMatrices, request))
        {
            if (request.onGPU)
                lastGPU = requests.size();
            renderers.push_back(renderer);
            requests.push_back(request);
        }
    }
    if (requests.empty())
        return;
    RunDeferredSkinMatrices(renderers);
    device->BeginSkinning(int(requests.size()));
    for (size_t i = 0; i < requests.size(); ++i)
        renderers[i]->SubmitSkinningRequest(requests[i], i == lastGPU);
    device->EndSkinning();
}

void SkinnedMeshRenderer::Render(int subsetIndex, const VertexChannelMap& channels)
{
    Mesh* mesh = m_CachedMesh;
    if (mesh == nullptr)
        return;
    if (mesh->GetSkin().empty() && mesh->GetBlendShapeData().channels.empty())
    {
        ErrorStringObject("SkinnedMeshRenderer requires a mesh with skinning or blendshape information.", GetInstanceID());
        return;
    }
    GfxDeviceBase* device = GetGfxDeviceBase();
    if (device == nullptr)
        return;
    // The batch step may not have covered this renderer, as when it just became visible or lost
    // its buffer; it is then skinned on the spot, and not drawn if that fails.
    const bool ready = !m_SkinAtRender && !m_MeshChanged && m_VBO != nullptr && !m_VBO->IsVertexBufferLost();
    if (!ready && !SkinImmediately())
        return;
    // A mesh without submeshes has to stop here, as the clamp below would get an upper bound of
    // -1, under its lower bound.
    if (m_VBO == nullptr || mesh->GetSubMeshCount() == 0)
        return;
    ApplyCustomProperties(*device);
    const int sub = std::clamp(subsetIndex, 0, mesh->GetSubMeshCount() - 1);
    const SubMesh& submesh = mesh->GetSubMesh(sub);
    m_VBO->Draw(channels, submesh.firstByte, submesh.indexCount, submesh.topology, submesh.firstVertex,
        submesh.vertexCount);
}

// Deforms on the CPU into m_ClothBuffer and hands physics pointers into it, null for channels not
// present. The buffer is a member because UploadClothSkinningResults copies it to the vertex
// buffer later.
bool SkinnedMeshRenderer::PassSkinnedVerticesToCloth(Component& cloth)
{
    IPhysics* physics = GetIPhysics();
    if (physics == nullptr)
        return false;
    SkinningRequest request;
    if (!FillSkinningRequest(0, request))
        return false;
    m_ClothBuffer.resize(size_t(request.vertexCount) * size_t(request.targetStride));
    request.targetVertices = m_ClothBuffer.data();
    DeformSkinnedMesh(request);
    FreeSkinningScratch(request);
    m_ClothStride = request.targetStride;
    uint8_t* data = m_ClothBuffer.data();
    physics->UpdateSkinnedCloth(cloth, data, request.hasNormals ? data + request.normalOffset : nullptr,
        request.hasTangents ? data + request.tangentOffset : nullptr, request.targetStride);
    return true;
}

void SkinnedMeshRenderer::SetCloth(Component* cloth)
{
    m_ClothID = cloth != nullptr ? cloth->GetInstanceID() : 0;
    if (cloth == nullptr)
        m_ClothUploaded = false;
}

void SkinnedMeshRenderer::UploadClothSkinningResults()
{
    if (m_VBO == nullptr || m_ClothBuffer.empty())
        return;
    VertexStreamData out;
    if (!m_VBO->MapVertexStream(out, 0))
        return;
    // A differing stride would put attributes at wrong offsets, so nothing is copied then and
    // m_ClothUploaded becomes false, leaving the renderer to normal skinning. The shorter size
    // bounds the copy.
    if (out.stride == m_ClothStride && out.buffer != nullptr)
        std::memcpy(out.buffer, m_ClothBuffer.data(),
            std::min(m_ClothBuffer.size(), size_t(out.stride) * size_t(out.vertexCount)));
    m_VBO->UnmapVertexStream(0);
    m_ClothUploaded = out.stride == m_ClothStride;
}

// Writes the current pose into target as a plain mesh in the renderer's own unscaled space. The
// mesh cannot be baked into itself, since the target is resized while the source is still read.
void SkinnedMeshRenderer::BakeMesh(Mesh& target)
{
    Mesh* mesh = m_CachedMesh;
    if (mesh == nullptr || &target == mesh)
        return;
    // No return may be added between here and the reset at the end, or later skinning and bounds
    // would ignore the root bone.
    m_IgnoreRootBone = true;
    SkinningRequest request;
    const bool filled = FillSkinningRequest(kSkinLeaveVBO, request);
    if (filled)
    {
        target.SetBoneWeights(nullptr, 0);
        target.GetVertexData().Resize(mesh->GetVertexCount(), m_ChannelMask, mesh->GetStreamsLayout(),
            mesh->GetChannelsLayout());
        VertexData& out = target.GetVertexData();
        const VertexData& in = mesh->GetVertexData();
        // Every stream as it is, then stream 0 deformed over it.
        std::memcpy(out.GetDataPtr(), in.GetDataPtr(), std::min(out.GetDataSize(), in.GetDataSize()));
        request.targetVertices = out.GetDataPtr() + out.GetStream(0).offset;
        if (out.GetStream(0).stride == uint32_t(request.targetStride))
            DeformSkinnedMesh(request);
        FreeSkinningScratch(request);
        target.GetIndexBufferMutable() = mesh->GetIndexBuffer();
        target.GetSubMeshes() = mesh->GetSubMeshes();
        target.SetChannelsDirty(m_ChannelMask, true);

        const int count = int(mesh->GetBindPose().size());
        Transform* own = GetTransformForRendering();
        if (count > 0 && own != nullptr)
        {
            std::vector<Matrix4x4f> matrices(static_cast<size_t>(count));
            if (GetBoneWorldMatrices(matrices.data(), count))
            {
                const Matrix4x4f toLocal = own->GetWorldToLocalMatrixNoScale();
                for (Matrix4x4f& m : matrices)
                    MultiplyMatrices4x4(&toLocal, &m, &m);
                AABB bounds;
                if (BoundsFromBoneMatrices(matrices.data(), count, bounds))
                    target.SetBounds(bounds);
            }
        }
        else
            target.RecalculateBounds();
    }
    m_IgnoreRootBone = false;
}

// Finds the nearest Animator on this object or its ancestors and maps each bone name hash to a
// skeleton index. m_Animator and the event are set only after the mapping succeeds, so a failed
// attempt leaves the renderer unbound.
bool SkinnedMeshRenderer::BindToAnimator()
{
    UnbindFromAnimator();
    Mesh* mesh = m_CachedMesh;
    if (mesh == nullptr)
        return false;
    // One hash per bind pose is required because the index list gets its length from the hashes,
    // while callers ask for as many bones as there are bind poses.
    if (mesh->GetBindPose().size() != mesh->GetBoneNameHashes().size())
    {
        ErrorStringObject("Bones do not match bindpose.", mesh->GetInstanceID());
        return false;
    }
    IAnimation* animation = GetIAnimation();
    if (animation == nullptr)
        return false;
    Component* animator = nullptr;
    for (Transform* t = GetGameObjectPtr() != nullptr ? GetGameObjectPtr()->GetTransformComponent() : nullptr;
         t != nullptr && animator == nullptr; t = t->GetParent())
        if (GameObject* owner = t->GetGameObjectPtr())
            animator = owner->QueryComponentOfExactClass(ClassID::Animator);
    if (animator == nullptr)
        return false;
    const std::vector<uint32_t>& hashes = mesh->GetBoneNameHashes();
    m_SkeletonIndices.assign(hashes.size(), 0);
    if (!animation->BindBonesToAvatarSkeleton(*animator, hashes.data(), int(hashes.size()), m_SkeletonIndices.data()))
    {
        m_SkeletonIndices.clear();
        return false;
    }
    m_Animator = animator;
    animator->AddEvent(&SkinnedMeshRenderer::OnAnimatorEvent, this);
    return true;
}

void SkinnedMeshRenderer::UnbindFromAnimator()
{
    if (m_Animator != nullptr)
        m_Animator->RemoveEvent(&SkinnedMeshRenderer::OnAnimatorEvent, this);
    m_Animator = nullptr;
    m_SkeletonIndices.clear();
}

void SkinnedMeshRenderer::OnAnimatorEvent(void* userData, Object*, int kind)
{
    // Event kind 3 drops the binding and other kinds are ignored; the next request for matrices
    // tries to bind again.
    if (kind == 3)
        static_cast<SkinnedMeshRenderer*>(userData)->UnbindFromAnimator();
}
