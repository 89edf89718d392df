/*
 * Keeps renderers registered in the scene and derives the matrices, bounds and sort keys they are
 * drawn with. Entry into the scene is late: setters only link the renderer into a queue, and
 * ProcessPendingSceneRefreshes later runs RefreshSceneRegistration, which obtains a handle and
 * fills the scene node. Removal is immediate. m_SceneHandle decides whether a node exists, so node
 * writes here check it first. A non-empty m_SubsetIndices marks a statically batched renderer and
 * switches the transform it draws with; the fallback for a lost batch root exists only after
 * PostInitializeClass has run.
 */
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Scene/LODGroup.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Settings/GraphicsSettings.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Materials/MaterialPropertyBlock.h"
#include "Runtime/Graphics/Renderers/SceneRenderManager.h"
#include "Runtime/Core/Transfer/TransferAll.h"

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(Renderer, &Renderer::InitializeClass, &Renderer::PostInitializeClass,
    &Renderer::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Renderer)
NUVRA_IMPLEMENT_OBJECT_CLASS(Pipeline)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(Pipeline)

void RegisterRendererAnimationBindings();
void UnregisterRendererAnimationBindings();

namespace
{
// The list links nodes embedded in the renderers and does not own them, so a renderer must unlink
// itself before it dies.
IntrusiveList<Renderer>& PendingRefreshes()
{
    static IntrusiveList<Renderer> list;
    return list;
}

Transform* g_IdentityTransform = nullptr;
bool g_OwnsSceneRenderManager = false;

Renderer* RendererOf(void* receiver)
{
    // Renderer has two bases, so a direct cast from void* would skip any pointer adjustment. Going
    // through Object and Component lets the compiler apply it, provided the receiver was passed as
    // an Object pointer.
    return static_cast<Renderer*>(static_cast<Component*>(static_cast<Object*>(receiver)));
}

void OnTransformChangedHandler(void* receiver, int, MessageData&)
{
    RendererOf(receiver)->TransformChanged();
}

void OnLayersChangedHandler(void* receiver, int, MessageData&)
{
    RendererOf(receiver)->UpdateSceneNodeLayer();
}
}

Renderer::Renderer(RendererType type, MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode)
    , BaseRenderer(type)
    , m_RefreshLink(this)
{
}

Renderer::~Renderer()
{
    if (m_LODGroup != nullptr)
        m_LODGroup->RemoveRenderer(*this);
    ClearPropertyBlock();
    m_RefreshLink.Unlink();
}

void Renderer::InitializeClass()
{
    // The scene render manager comes and goes with the graphics settings
    // class; a set-up that registers renderers without that class (or
    // without the graphics module's hooks on it) gets one from here.
    if (FindClassInfo(ClassID::GraphicsSettings) == nullptr || GetGraphicsSettingsClassHooks().initialize == nullptr)
    {
        CreateSceneRenderManager();
        // Remembered so that CleanupClass destroys the manager only when it was created here.
        g_OwnsSceneRenderManager = true;
    }
    GameObject::RegisterMessageHandler(ClassID::Renderer, kOnTransformChanged, &OnTransformChangedHandler,
        kOnTransformChanged.parameterClassID);
    GameObject::RegisterMessageHandler(ClassID::Renderer, kOnLayersChanged, &OnLayersChangedHandler,
        kOnLayersChanged.parameterClassID);
    RegisterRendererAnimationBindings();
}

// Builds the hidden GameObject whose untouched Transform stands in for a missing static batch
// root. Only the raw Transform pointer is kept, and CleanupClass forgets it without destroying the
// object.
void Renderer::PostInitializeClass()
{
    GameObject* gameObject =
        static_cast<GameObject*>(ProduceObject(ClassID::GameObject, 0, kMemBaseObject, kCreateObjectDefault));
    gameObject->Reset();
    gameObject->AwakeFromLoad(kAwakeCreatedFromCode);
    Transform* transform =
        static_cast<Transform*>(ProduceObject(ClassID::Transform, 0, kMemBaseObject, kCreateObjectDefault));
    transform->Reset();
    transform->AwakeFromLoad(kAwakeCreatedFromCode);
    gameObject->AddComponentInternal(transform);
    gameObject->SetHideFlags(13);
    g_IdentityTransform = transform;
}

void Renderer::CleanupClass()
{
    UnregisterRendererAnimationBindings();
    if (g_OwnsSceneRenderManager)
        DestroySceneRenderManager();
    g_OwnsSceneRenderManager = false;
    g_IdentityTransform = nullptr;
}

Transform* Renderer::GetIdentityTransform()
{
    return g_IdentityTransform;
}

bool Renderer::ShouldBeInScene() const
{
    if (!m_Enabled || !m_Visible)
        return false;
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive();
}

void Renderer::SetVisible(bool visible)
{
    // The flag is stored before the test because ShouldBeInScene reads it. If a renderer is shown
    // and then hidden before its refresh, the second call finds it neither wanted nor registered
    // and returns with the link still queued; the refresh checks again and leaves it out.
    m_Visible = visible;
    const bool should = ShouldBeInScene();
    if (should == IsInScene())
        return;
    if (should)
    {
        if (!m_RefreshLink.IsLinked())
            PendingRefreshes().PushFront(m_RefreshLink);
        return;
    }
    RemoveFromScene();
    m_RefreshLink.Unlink();
    InvokeEvent(kRendererBecameInvisibleEvent);
}

void Renderer::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    // Passing the unchanged visibility makes SetVisible weigh both flags again and queue or remove
    // the renderer as needed.
    SetVisible(m_Visible);
}

void Renderer::SetPendingSceneRefresh(bool pending)
{
    if (pending == m_RefreshLink.IsLinked())
        return;
    if (pending)
        PendingRefreshes().PushFront(m_RefreshLink);
    else
        m_RefreshLink.Unlink();
}

void Renderer::ProcessPendingSceneRefreshes()
{
    // A refresh can run scripts that unlink other queued renderers, so the
    // walk takes the queued ones into a private list first and draws them out
    // one at a time; renderers queued meanwhile land in the shared list and
    // wait for the next pass.
    IntrusiveList<Renderer> walk;
    IntrusiveList<Renderer>& pending = PendingRefreshes();
    walk.AppendAll(pending);
    while (IntrusiveListNode<Renderer>* node = walk.Front())
    {
        // Unlinked before the refresh, since the refresh may queue the same renderer again. With
        // the link still set, SetPendingSceneRefresh(true) would return early and the retry would
        // be lost. Reading the front anew each round also copes with renderers that were unlinked
        // or destroyed meanwhile.
        node->Unlink();
        node->GetOwner()->RefreshSceneRegistration();
    }
}

void Renderer::RefreshSceneRegistration()
{
    // Conditions are checked again here, as the renderer may have been disabled or its GameObject
    // deactivated since it was queued.
    if (!ShouldBeInScene())
    {
        RemoveFromScene();
        return;
    }
    if (m_SceneHandle == kInvalidSceneHandle)
        m_SceneHandle = GetScene().AddRenderer(this);
    // Refused while a camera culls: the renderer waits for the next refresh.
    if (m_SceneHandle == kInvalidSceneHandle)
    {
        SetPendingSceneRefresh(true);
        return;
    }
    UpdateSceneNode();
}

// Writes the whole node from the renderer's state. The layer, the LOD values and the message flag
// are also written singly by their own setters when the renderer is already registered, so a
// change to how one is derived belongs in both places.
void Renderer::UpdateSceneNode()
{
    if (m_SceneHandle == kInvalidSceneHandle)
        return;
    const AABB bounds = GetWorldAABB();
    Scene& scene = GetScene();
    scene.SetBounds(m_SceneHandle, bounds);
    SceneNode& node = scene.GetNode(m_SceneHandle);
    // The bounds were just stored, so the node no longer waits for a lazy refresh.
    node.dirtyBounds = 0;
    GameObject* gameObject = GetGameObjectPtr();
    node.needsOnWillRenderObject =
        gameObject != nullptr && (gameObject->GetSupportedMessages() & kHasOnWillRenderObject) ? 1 : 0;
    node.layer = GetLayer();
    node.lodGroupIndex = m_LODGroupIndex;
    node.lodMask = m_LODMask;
}

void Renderer::SetLODGroup(LODGroup* group, uint32_t groupIndex, uint32_t lodMask)
{
    // Kept even outside the scene, because UpdateSceneNode copies these values into the node on
    // entry.
    m_LODGroup = group;
    m_LODGroupIndex = groupIndex;
    m_LODMask = lodMask;
    if (m_SceneHandle != kInvalidSceneHandle)
    {
        SceneNode& node = GetScene().GetNode(m_SceneHandle);
        node.lodGroupIndex = groupIndex;
        node.lodMask = lodMask;
    }
}

void Renderer::RemoveFromScene()
{
    if (m_SceneHandle == kInvalidSceneHandle)
        return;
    const bool wasVisible = m_IsVisibleInScene;
    GetScene().RemoveRenderer(m_SceneHandle);
    // Cleared before BecameInvisible, so handlers it runs already see the renderer out of the
    // scene and a nested RemoveFromScene returns at once.
    m_SceneHandle = kInvalidSceneHandle;
    if (wasVisible)
        BecameInvisible();
}

void Renderer::BoundsChanged()
{
    m_BoundsDirty = true;
    if (m_SceneHandle != kInvalidSceneHandle)
        GetScene().SetDirtyBounds(m_SceneHandle);
}

void Renderer::TransformChanged()
{
    // World bounds depend on the matrix, so a moved transform also makes the bounds stale.
    m_TransformDirty = true;
    BoundsChanged();
}

void Renderer::UpdateSceneNodeLayer()
{
    if (m_SceneHandle != kInvalidSceneHandle)
        GetScene().GetNode(m_SceneHandle).layer = GetLayer();
}

void Renderer::SetSupportedMessages(uint32_t mask)
{
    Super::SetSupportedMessages(mask);
    if (m_SceneHandle != kInvalidSceneHandle)
        GetScene().GetNode(m_SceneHandle).needsOnWillRenderObject = (mask & kHasOnWillRenderObject) ? 1 : 0;
}

void Renderer::Deactivate(DeactivateOperation operation)
{
    Super::Deactivate(operation);
    RemoveFromScene();
    // Unlinked last, so that a refresh queued by a handler during RemoveFromScene is dropped too.
    m_RefreshLink.Unlink();
}

void Renderer::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    if ((mode & 1) == 0)
        SetVisible(m_Visible);
    GameObject* gameObject = GetGameObjectPtr();
    // Queues by the GameObject's active state alone, overriding what SetVisible left. A disabled
    // renderer may be queued here, but its refresh keeps it out of the scene.
    SetPendingSceneRefresh(gameObject != nullptr && gameObject->IsActive());
    // The key is not part of the stored data and has to be rebuilt from the loaded layer and
    // order.
    UpdateSortingKey();
}

void Renderer::CheckConsistency()
{
    Super::CheckConsistency();
    // Stored materials and subset indices are separate arrays and may differ in length after
    // loading.
    SyncSubsetIndices();
}

void Renderer::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    SetMaterialCount(1);
}

void Renderer::BecameVisible()
{
    // Set before the event and the message, so their handlers read the new state. Without a
    // GameObject the event still fires and only the message is skipped.
    m_IsVisibleInScene = true;
    InvokeEvent(kRendererBecameVisibleEvent);
    MessageData data;
    if (GameObject* gameObject = GetGameObjectPtr())
        gameObject->SendMessageAny(kOnBecameVisible, data);
}

void Renderer::BecameInvisible()
{
    m_IsVisibleInScene = false;
    MessageData data;
    if (GameObject* gameObject = GetGameObjectPtr())
        gameObject->SendMessageAny(kOnBecameInvisible, data);
    InvokeEvent(kRendererBecameInvisibleEvent);
}

int Renderer::GetLayer() const
{
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr ? int(gameObject->GetLayer()) : 0;
}

// May return null when the renderer is unbatched and has no GameObject or Transform. The matrix
// getters then give identity, and UpdateTransformInfo leaves its cached values alone.
Transform* Renderer::GetTransformForRendering()
{
    if (!m_SubsetIndices.empty())
    {
        if (Transform* root = m_StaticBatchRoot.Dereference())
            return root;
        return g_IdentityTransform;
    }
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr ? gameObject->GetTransformComponent() : nullptr;
}

Matrix4x4f Renderer::GetLocalToWorldMatrix()
{
    Transform* transform = GetTransformForRendering();
    return transform != nullptr ? transform->GetLocalToWorldMatrix() : Matrix4x4f().SetIdentity();
}

Matrix4x4f Renderer::GetWorldToLocalMatrix()
{
    Transform* transform = GetTransformForRendering();
    return transform != nullptr ? transform->GetWorldToLocalMatrix() : Matrix4x4f().SetIdentity();
}

void Renderer::UpdateTransformInfo()
{
    Transform* transform = GetTransformForRendering();
    if (transform == nullptr)
        return;
    if (m_TransformDirty)
    {
        m_InvScale = 1.0f;
        m_TransformType = transform->ComputeLocalToWorldMatrix(m_WorldMatrix);
    }
    if (m_BoundsDirty)
        UpdateLocalAABB();
    // After a transform change the matrix still carries the scale and the local box does not, so
    // this product must be taken before the scale is split off below.
    m_WorldAABB = TransformAABBFast(m_LocalAABB, m_WorldMatrix);
    if (m_TransformType != 0)
    {
        Matrix4x4f scaleMatrix;
        float uniformScale = 1.0f;
        const int type = transform->GetLocalToWorldAndScaleMatrix(m_WorldMatrix, scaleMatrix, uniformScale);
        // A uniform scale of 2 gives 0.5; a zero scale falls back to 1 instead of dividing by
        // zero.
        m_InvScale = uniformScale != 0.0f ? 1.0f / uniformScale : 1.0f;
        if (type & kNonUniformScaleTransform)
        {
            // The box is fetched afresh because an earlier call may have left it scaled. Scaling
            // in place again would compound: a factor of 2 along x would become 4.
            UpdateLocalAABB();
            m_LocalAABB = TransformAABBFast(m_LocalAABB, scaleMatrix);
        }
    }
}

Vector3f Renderer::GetLightProbeInterpolationPosition(const Vector3f& defaultPosition)
{
    if (Transform* anchor = m_LightProbeAnchor.Dereference())
        return anchor->GetPosition();
    return defaultPosition;
}

void Renderer::SetMaterialCount(int count)
{
    if (count < 0 || size_t(count) == m_Materials.size())
        return;
    if (size_t(count) > m_Materials.capacity())
        m_Materials.reserve(size_t(count));
    m_Materials.resize(size_t(count));
    SyncSubsetIndices();
    BoundsChanged();
}

// Matches the index list to the material count while batched. Existing entries stay and new ones
// map to their own slot: {5, 6} grown to four materials becomes {5, 6, 2, 3}. An empty list stays
// empty, as filling it would turn the renderer into a batched one.
void Renderer::SyncSubsetIndices()
{
    if (m_SubsetIndices.empty() || m_SubsetIndices.size() == m_Materials.size())
        return;
    const size_t old = m_SubsetIndices.size();
    m_SubsetIndices.resize(m_Materials.size());
    for (size_t i = old; i < m_SubsetIndices.size(); ++i)
        m_SubsetIndices[i] = uint32_t(i);
    BoundsChanged();
}

void Renderer::SetSubsetIndex(int index, int submesh)
{
    // Joining a static batch changes the transform the renderer draws with
    // (the batch's root, its mesh being in world space), not only its bounds.
    const bool joins = m_SubsetIndices.empty();
    if (joins)
    {
        // Starts from the identity mapping, so slots not yet assigned keep their own submesh. With
        // three materials, SetSubsetIndex(1, 7) on an unbatched renderer yields {0, 7, 2}. Without
        // materials the list stays empty and the renderer remains unbatched.
        m_SubsetIndices.resize(m_Materials.size());
        for (size_t i = 0; i < m_SubsetIndices.size(); ++i)
            m_SubsetIndices[i] = uint32_t(i);
    }
    if (index >= 0 && size_t(index) < m_SubsetIndices.size())
        m_SubsetIndices[size_t(index)] = uint32_t(submesh);
    if (joins)
        TransformChanged();
    else
        BoundsChanged();
}

void Renderer::ClearSubsetIndices()
{
    const bool leaves = !m_SubsetIndices.empty();
    // Swapping with an empty vector also releases the storage, which clear would keep.
    // GetSubsetIndex then returns the slot number itself.
    std::vector<uint32_t>().swap(m_SubsetIndices);
    if (leaves)
        TransformChanged();
    else
        BoundsChanged();
}

void Renderer::SetLightmapST(const Vector4f& st)
{
    const Vector4f& o = m_LightmapTilingOffset;
    if (o.x != st.x || o.y != st.y || o.z != st.z || o.w != st.w)
        m_LightmapTilingOffset = st;
}

void Renderer::UpdateSortingKey()
{
    // Order fills the high 16 bits and layer the low 16: order 3 in layer 2 gives 0x00030002.
    // Masking the layer keeps a negative value from overwriting the order bits.
    m_SortingKey = (uint32_t(uint16_t(m_SortingOrder)) << 16) | (uint32_t(m_SortingLayer) & 0xFFFFu);
}

void Renderer::SetSortingLayerUniqueID(uint32_t id)
{
    if (id == m_SortingLayerID)
        return;
    m_SortingLayerID = id;
    // The ID is what gets stored; the layer value is looked up from it and cached for the key and
    // the getters.
    m_SortingLayer = GetSortingLayerValueFromUniqueID(id);
    UpdateSortingKey();
}

void Renderer::SetSortingLayerUserID(int userID)
{
    SetSortingLayerUniqueID(GetSortingLayerUniqueIDFromUserID(userID));
}

int Renderer::GetSortingLayerUserID() const
{
    return m_SortingLayer == 0 ? 0 : GetSortingLayerUserIDFromValue(m_SortingLayer);
}

std::string Renderer::GetSortingLayerName() const
{
    return m_SortingLayer == 0 ? std::string() : GetSortingLayerNameFromValue(m_SortingLayer);
}

void Renderer::SetSortingLayerName(const std::string& name)
{
    const int value = GetSortingLayerValueFromName(name);
    // The value is turned into a user ID and then a unique ID, because the shared setter takes
    // unique IDs and skips the work when nothing changed.
    SetSortingLayerUniqueID(GetSortingLayerUniqueIDFromUserID(GetSortingLayerUserIDFromValue(value)));
}

void Renderer::SetSortingOrder(int16_t order)
{
    if (order == m_SortingOrder)
        return;
    m_SortingOrder = order;
    UpdateSortingKey();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block)
{
    // The copy is complete before the old block is released, so the caller may pass this
    // renderer's own current block.
    auto copy = std::make_unique<MaterialPropertyBlock>();
    copy->CopyFrom(block);
    m_PropertyBlock = std::move(copy);
    // m_CustomProperties is a plain pointer to the owned block and must follow each replacement,
    // or it would dangle.
    m_CustomProperties = m_PropertyBlock.get();
    UpdateCustomPropertiesHash();
}

void Renderer::ClearPropertyBlock()
{
    m_PropertyBlock.reset();
    m_CustomProperties = nullptr;
    UpdateCustomPropertiesHash();
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const
{
    if (m_PropertyBlock)
        out.CopyFrom(*m_PropertyBlock);
    else
        out.Clear();
}

// The returned reference lasts until SetPropertyBlock or ClearPropertyBlock replaces or frees the
// block.
MaterialPropertyBlock& Renderer::GetOrCreatePropertyBlock()
{
    if (!m_PropertyBlock)
    {
        m_PropertyBlock = std::make_unique<MaterialPropertyBlock>();
        m_CustomProperties = m_PropertyBlock.get();
    }
    return *m_PropertyBlock;
}
