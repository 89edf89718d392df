/*
 * Ties a set of renderers to detail levels and mirrors the group's world position, size and switch
 * heights into a record of the LODGroupManager. The index tells the state: -1 is unregistered, 0
 * is registered but disabled, with renderers claimed and no record, and a positive value names the
 * record. Register claims the renderers and Unregister releases them; changes to the level list or
 * the enabled flag go through both, while moves and size changes just rewrite the record.
 * Renderers hold a copy of the index and a bit mask of their levels, so both have to be pushed to
 * them again when they change.
 */
#include "Runtime/Graphics/Scene/LODGroup.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Graphics/Renderers/MeshRenderer.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Scene/LODGroupManager.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(LODGroup, &LODGroup::InitializeClass, nullptr, &LODGroup::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(LODGroup)

namespace LODGroupDetail
{
void OnLODGroupTransformChanged(void* receiver, int, MessageData&)
{
    static_cast<LODGroup*>(static_cast<Component*>(static_cast<Object*>(receiver)))->TransformChanged();
}
}

void LODGroup::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::LODGroup, kOnTransformChanged, &LODGroupDetail::OnLODGroupTransformChanged,
        kOnTransformChanged.parameterClassID);
}

LODGroup::LODGroup(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode) {}

LODGroup::~LODGroup()
{
    // Renderers and the manager both refer to this group, so those links are cut before it goes
    // away.
    Unregister();
}

bool LODGroup::IsActiveInScene() const
{
    GameObject* gameObject = GetGameObjectPtr();
    return gameObject != nullptr && gameObject->IsActive();
}

void LODGroup::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // The loaded data may list other renderers, so the old claims are dropped and made afresh.
    // Unregister does nothing on a group that was not registered.
    Unregister();
    if (IsActiveInScene())
        Register();
}

void LODGroup::CheckConsistency()
{
    Super::CheckConsistency();
    // Surplus levels are cut from the end of the list.
    if (m_LODs.size() > kMaximumLODLevels)
        m_LODs.resize(kMaximumLODLevels);
}

void LODGroup::Reset()
{
    Super::Reset();
    m_LocalReferencePoint = Vector3f(0, 0, 0);
    m_Size = 1.0f;
    m_ScreenRelativeTransitionHeight = 0.0f;
    m_LODs.clear();
}

void LODGroup::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    // Appends three levels without renderers, in falling order of height, to whatever the list
    // already holds.
    for (float height : {0.6f, 0.3f, 0.1f})
    {
        LOD lod;
        lod.screenRelativeHeight = height;
        m_LODs.push_back(lod);
    }
}

void LODGroup::Deactivate(DeactivateOperation operation)
{
    // Released first, while the group is still intact, so no renderer keeps pointing at an
    // inactive group.
    Unregister();
    Super::Deactivate(operation);
}

float LODGroup::GetWorldSpaceScale() const
{
    GameObject* gameObject = GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformComponent() : nullptr;
    if (transform == nullptr)
        return 1.0f;
    const Vector3f scale = transform->GetWorldScaleLossy();
    // The largest axis counts, and its sign is ignored so that mirroring doesn't shrink the group:
    // a scale of (-2, 1, 0.5) gives 2.
    return std::max(std::fabs(scale.x), std::max(std::fabs(scale.y), std::fabs(scale.z)));
}

void LODGroup::UpdateRecord()
{
    // Covers both -1 and 0, the two states without a record, which lets setters and transform
    // messages call this at any time.
    if (m_LODGroupIndex <= 0)
        return;
    GameObject* gameObject = GetGameObjectPtr();
    Transform* transform = gameObject != nullptr ? gameObject->GetTransformComponent() : nullptr;
    const Vector3f reference = transform != nullptr ? transform->TransformPoint(m_LocalReferencePoint) : m_LocalReferencePoint;
    float heights[kMaximumLODLevels];
    // The clamp protects the fixed array above, as the stored list may be longer.
    const int count = std::min(int(m_LODs.size()), int(kMaximumLODLevels));
    for (int i = 0; i < count; ++i)
        heights[i] = m_LODs[size_t(i)].screenRelativeHeight;
    // m_Size is in local units, so it is scaled here: size 3 under a world scale of 2 is recorded
    // as 6.
    GetLODGroupManager().UpdateLODData(m_LODGroupIndex, this, reference, GetWorldSpaceScale() * m_Size, heights, count,
        m_ScreenRelativeTransitionHeight);
}

void LODGroup::Register()
{
    if (m_Enabled)
    {
        // A fresh record, filled below.
        m_LODGroupIndex = GetLODGroupManager().AddLODGroup(this, Vector3f(0, 0, 0), 1.0f, nullptr, 0, 0.0f);
        UpdateRecord();
        // A forced level does not outlive registration; after SetLODs or a change of the enabled
        // flag, ForceLOD has to be called again.
        GetLODGroupManager().GetRecord(m_LODGroupIndex).forcedMask = 0;
    }
    else
        m_LODGroupIndex = 0;
    // Runs for a disabled group as well, which claims its renderers with index 0 and so still
    // keeps other groups from taking them. The index must be set by now, because it is passed to
    // each renderer.
    RegisterRenderers();
}

void LODGroup::RegisterRenderers()
{
    // At most eight levels take part, whatever the stored list holds.
    const size_t levels = std::min(m_LODs.size(), size_t(kMaximumLODLevels));
    for (size_t i = 0; i < levels; ++i)
    {
        const uint32_t bit = 1u << i;
        for (LODRenderer& entry : m_LODs[i].renderers)
        {
            Renderer* renderer = entry.renderer.Dereference();
            if (renderer == nullptr)
                continue;
            LODGroup* owner = renderer->GetLODGroup();
            // A free renderer is claimed with the bit of the level where it is first met and
            // enters the list once. If it turns up again in a later level, this group is already
            // its owner, and the mask is widened to all its levels instead.
            if (owner == nullptr)
            {
                renderer->SetLODGroup(this, uint32_t(m_LODGroupIndex), bit);
                m_RegisteredRenderers.push_back(renderer);
            }
            else if (owner == this)
                renderer->SetLODGroup(this, uint32_t(m_LODGroupIndex), GetLODMaskOf(*renderer) & ((1u << levels) - 1u));
            else
            {
                // The group that registered first keeps the renderer; this one warns and leaves it
                // out of its own list.
                const std::string message =
                    FormatString("Renderer '%s' is registered with more than one LODGroup ('%s' and '%s').",
                        renderer->GetName(), GetName(), owner->GetName());
                WarningStringObject(message.c_str(), GetInstanceID());
            }
        }
    }
}

void LODGroup::Unregister()
{
    if (m_LODGroupIndex == -1)
        return;
    // Works from the claimed list, not from m_LODs, so SetLODs can replace the levels before the
    // old renderers are released.
    for (Renderer* renderer : m_RegisteredRenderers)
        renderer->SetLODGroup(nullptr, 0, 0);
    m_RegisteredRenderers.clear();
    if (m_LODGroupIndex > 0)
    {
        // Removal can shift another group's record into the freed index. That group gets the index
        // handed over here, or it and its renderers would go on using the old one. Our own index
        // is therefore reset last.
        if (LODGroup* moved = GetLODGroupManager().RemoveLODGroup(m_LODGroupIndex))
            moved->SetLODGroupIndex(m_LODGroupIndex);
    }
    m_LODGroupIndex = -1;
}

void LODGroup::SetLODGroupIndex(int index)
{
    m_LODGroupIndex = index;
    // Each renderer has its own copy of the index, so all of them are told. The masks are worked
    // out again from the level lists and come out the same if those haven't changed.
    for (Renderer* renderer : m_RegisteredRenderers)
        renderer->SetLODGroup(this, uint32_t(index), GetLODMaskOf(*renderer));
}

uint32_t LODGroup::GetLODMaskOf(const Renderer& renderer) const
{
    uint32_t mask = 0;
    const int id = renderer.GetInstanceID();
    const size_t levels = std::min(m_LODs.size(), size_t(kMaximumLODLevels));
    for (size_t i = 0; i < levels; ++i)
    {
        for (const LODRenderer& entry : m_LODs[i].renderers)
        {
            // Compares instance IDs, so the references needn't be resolved. A renderer listed in
            // levels 0 and 2 gets 1 | 4 = 5; one in no level gets 0.
            if (entry.renderer.GetInstanceID() == id)
                mask |= 1u << i;
        }
    }
    return mask;
}

// The claimed list holds plain pointers that Unregister follows, so a renderer must be taken out
// here before it is destroyed. The last pointer fills the gap, as order has no meaning in this
// list. The renderer's own link to the group is not touched.
void LODGroup::RemoveRenderer(Renderer& renderer)
{
    auto it = std::find(m_RegisteredRenderers.begin(), m_RegisteredRenderers.end(), &renderer);
    if (it == m_RegisteredRenderers.end())
        return;
    *it = m_RegisteredRenderers.back();
    m_RegisteredRenderers.pop_back();
}

void LODGroup::SetLocalReferencePoint(const Vector3f& point)
{
    m_LocalReferencePoint = point;
    UpdateRecord();
}

void LODGroup::SetSize(float size)
{
    m_Size = size;
    UpdateRecord();
}

void LODGroup::SetLODs(const std::vector<LOD>& lods)
{
    m_LODs = lods;
    if (m_LODs.size() > kMaximumLODLevels)
        m_LODs.resize(kMaximumLODLevels);
    // Index 0 counts as registered too, since a disabled group also holds renderers. An
    // unregistered group just stores the levels until it next registers.
    if (m_LODGroupIndex != -1)
    {
        Unregister();
        Register();
    }
}

void LODGroup::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    // Switching moves the index between 0 and a real record, and the renderers must learn the new
    // value, hence the full round. An inactive group keeps just the flag.
    Unregister();
    if (IsActiveInScene())
        Register();
}

void LODGroup::RecalculateBounds()
{
    GameObject* own = GetGameObjectPtr();
    Transform* ownTransform = own != nullptr ? own->GetTransformComponent() : nullptr;
    Matrix4x4f identity;
    identity.SetIdentity();
    const Matrix4x4f worldToLocal = ownTransform != nullptr ? ownTransform->GetWorldToLocalMatrix() : identity;
    bool found = false;
    MinMaxAABB box;
    for (const LOD& lod : m_LODs)
        for (const LODRenderer& entry : lod.renderers)
        {
            Renderer* renderer = entry.renderer;
            GameObject* gameObject = renderer != nullptr ? renderer->GetGameObjectPtr() : nullptr;
            AABB local;
            // Entries whose renderer, GameObject or local bounds are missing add nothing to the
            // box.
            if (gameObject == nullptr || !GetObjectLocalBounds(*gameObject, local))
                continue;
            Transform* transform = gameObject->GetTransformComponent();
            AABB world, inGroup;
            // Each box goes from the renderer's space to world and then into the group's space. It
            // is made axis-aligned at both steps, so under rotation the result can be larger than
            // the tightest fit.
            TransformAABB(local, transform != nullptr ? transform->GetLocalToWorldMatrix() : identity, world);
            TransformAABB(world, worldToLocal, inGroup);
            // The first box starts the union; merging it into the default box could pull in space
            // that belongs to no renderer.
            if (!found)
                box = MinMaxAABB(inGroup);
            else
            {
                box.Encapsulate(inGroup.GetMin());
                box.Encapsulate(inGroup.GetMax());
            }
            found = true;
        }
    // With nothing to measure, the group falls back to its origin and size 1, the same values
    // Reset gives.
    if (!found)
    {
        SetLocalReferencePoint(Vector3f(0.0f, 0.0f, 0.0f));
        SetSize(1.0f);
        return;
    }
    const Vector3f edges = box.max - box.min;
    float size = std::max(edges.x, std::max(edges.y, edges.z));
    const float scale = GetWorldSpaceScale();
    if (scale > 0.0001f)
        size /= scale;
    SetLocalReferencePoint((box.min + box.max) * 0.5f);
    SetSize(size);
}

void LODGroup::ForceLOD(int index)
{
    if (m_LODGroupIndex <= 0)
        return;
    // Index 2 gives mask 4. An index outside the valid range, such as -1, gives 0 and lifts the
    // forcing. Without a record the call has no effect.
    GetLODGroupManager().GetRecord(m_LODGroupIndex).forcedMask =
        index >= 0 && index < int(kMaximumLODLevels) ? (1u << index) : 0u;
}

void LODGroup::TransformChanged()
{
    // The reference point and the scale both depend on the transform, so the whole record is
    // rewritten.
    UpdateRecord();
}
