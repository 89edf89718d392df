/*
 * Keeps a scene obstacle's state and passes it to one of two consumers: a cylinder slot in the
 * crowd or a record with the carver. AddToManager tries for a crowd slot first, and
 * UpdateCarveRegistration trades it for a carve record when carving is on. Transform messages
 * update the crowd at once but only gather change flags for carving, which NeedsCarveUpdate later
 * judges against the snapshot that CaptureCarveState took. The manager, crowd and carve indices
 * are -1 while unregistered.
 */
#include "Runtime/Navigation/NavMeshObstacle.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Navigation/NavMeshCarving.h"
#include "Runtime/Navigation/NavMeshManager.h"

#include <algorithm>
#include <cmath>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(NavMeshObstacle, &NavMeshObstacle::InitializeClass, nullptr,
    &NavMeshObstacle::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(NavMeshObstacle)

namespace
{
void OnObstacleTransformChanged(void* receiver, int, MessageData& data)
{
    // The untyped pointer is read back as an Object first and then cast down step by step, so the
    // compiler can adjust the address for each base.
    static_cast<NavMeshObstacle*>(static_cast<Component*>(static_cast<Object*>(receiver)))->OnTransformChanged(data.GetInt());
}

void OnObstacleVelocityChange(void* receiver, int, MessageData& data)
{
    if (const Vector3f* velocity = data.GetPointer<Vector3f>())
        static_cast<NavMeshObstacle*>(static_cast<Component*>(static_cast<Object*>(receiver)))->SetVelocity(*velocity);
}

NavCrowd* ObstacleCrowd()
{
    NavMeshManager* manager = GetNavMeshManager();
    return manager != nullptr ? manager->GetCrowd() : nullptr;
}

NavMeshCarving* ObstacleCarver()
{
    NavMeshManager* manager = GetNavMeshManager();
    return manager != nullptr ? manager->GetCarver() : nullptr;
}
}

NavMeshObstacle::NavMeshObstacle(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}

NavMeshObstacle::~NavMeshObstacle()
{
    // A destroyed obstacle never leaves a record or slot pointing at it.
    if (m_CarveIndex != -1)
        if (NavMeshCarving* carver = ObstacleCarver())
            carver->RemoveObstacle(m_CarveIndex);
    RemoveFromCrowd();
    if (m_ManagerIndex != -1)
        if (NavMeshManager* manager = GetNavMeshManager())
            manager->UnregisterObstacle(m_ManagerIndex);
}

void NavMeshObstacle::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::NavMeshObstacle, kOnTransformChanged, &OnObstacleTransformChanged,
        kOnTransformChanged.parameterClassID);
    GameObject::RegisterMessageHandler(ClassID::NavMeshObstacle, kOnDidVelocityChange, &OnObstacleVelocityChange,
        kOnDidVelocityChange.parameterClassID);
}

void NavMeshObstacle::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    AABB bounds;
    GameObject* go = GetGameObjectPtr();
    RenderingServices* rendering = GetRenderingServices();
    if (go != nullptr && rendering != nullptr && rendering->GetObjectLocalBounds(*go, bounds))
    {
        // Reach is measured from the object's origin to the far positive side: centre 0.5 and
        // extent 1 on x give 1.5, and the larger of x and z wins.
        SetRadius(std::max(bounds.center.x + bounds.extent.x, bounds.center.z + bounds.extent.z));
        SetHeight((bounds.center.y + bounds.extent.y) * 2.0f);
    }
    else
    {
        SetRadius(0.5f);
        SetHeight(2.0f);
    }
}

void NavMeshObstacle::Reset()
{
    Super::Reset();
    m_Radius = 0.5f;
    m_Height = 2.0f;
    m_MoveThreshold = 0.0f;
    m_Carve = false;
}

void NavMeshObstacle::CheckConsistency()
{
    Super::CheckConsistency();
    m_Radius = std::max(m_Radius, 1e-5f);
    m_Height = std::max(m_Height, 1e-5f);
    m_MoveThreshold = std::max(m_MoveThreshold, 0.0f);
}

void NavMeshObstacle::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // Before AddToManager has run the index is -1 and carving is left to it; a later load applies
    // a changed carve flag here.
    if (m_ManagerIndex != -1)
        UpdateCarveRegistration();
    WriteCrowdRecord();
}

void NavMeshObstacle::GetScaledDimensions(float& radius, float& height) const
{
    // Mirrored scales count by size, and the wider of x and z sets the radius: scale (2, 3, -4)
    // with radius 0.5 and height 2 gives 2 and 6.
    Vector3f s(1.0f, 1.0f, 1.0f);
    if (GameObject* go = GetGameObjectPtr())
        s = go->GetTransformComponent()->GetWorldScaleLossy();
    radius = std::max(std::fabs(s.x), std::fabs(s.z)) * m_Radius;
    height = std::fabs(s.y) * m_Height;
}

void NavMeshObstacle::WriteCrowdRecord()
{
    NavCrowd* crowd = ObstacleCrowd();
    GameObject* go = GetGameObjectPtr();
    if (crowd == nullptr || m_CrowdIndex == -1 || go == nullptr)
        return;
    const Vector3f p = go->GetTransformComponent()->GetPosition();
    float radius, height;
    GetScaledDimensions(radius, height);
    crowd->setObstaclePosition(m_CrowdIndex, &p.x);
    crowd->setObstacleSize(m_CrowdIndex, radius, height);
}

// Slots are taken only in play mode and once the crowd has a main query; OnNavMeshLoaded tries
// again for an obstacle that came too early. The index is stored before WriteCrowdRecord, which
// does nothing while it is -1.
void NavMeshObstacle::AddToCrowd()
{
    NavCrowd* crowd = ObstacleCrowd();
    if (!IsInPlayMode() || crowd == nullptr || crowd->mainQuery() == nullptr || m_CrowdIndex != -1)
        return;
    int handle = -1;
    if (!crowd->createObstacle(handle))
        return;
    m_CrowdIndex = handle;
    WriteCrowdRecord();
}

void NavMeshObstacle::RemoveFromCrowd()
{
    if (m_CrowdIndex == -1)
        return;
    if (NavCrowd* crowd = ObstacleCrowd())
        crowd->destroyObstacle(m_CrowdIndex);
    m_CrowdIndex = -1;
}

void NavMeshObstacle::UpdateCarveRegistration()
{
    NavMeshCarving* carver = ObstacleCarver();
    if (carver == nullptr)
        return;
    if (m_Carve && m_CarveIndex == -1)
    {
        m_CarveIndex = carver->AddObstacle(*this);
        // A carving obstacle gives up its crowd slot, so agents do not also steer round a cylinder
        // where the mesh is cut.
        RemoveFromCrowd();
    }
    else if (!m_Carve && m_CarveIndex != -1)
    {
        carver->RemoveObstacle(m_CarveIndex);
        AddToCrowd();
    }
    // Forced skips the threshold test, so the next check counts the obstacle as changed even if it
    // never moved.
    m_ChangeFlags |= kForced;
}

void NavMeshObstacle::AddToManager()
{
    if (NavMeshManager* manager = GetNavMeshManager())
        manager->RegisterObstacle(*this, m_ManagerIndex);
    AddToCrowd();
    UpdateCarveRegistration();
}

void NavMeshObstacle::RemoveFromManager()
{
    RemoveFromCrowd();
    NavMeshManager* manager = GetNavMeshManager();
    if (manager != nullptr && m_ManagerIndex != -1)
        manager->UnregisterObstacle(m_ManagerIndex);
    m_ManagerIndex = -1;
    if (m_CarveIndex != -1)
        if (NavMeshCarving* carver = ObstacleCarver())
            carver->RemoveObstacle(m_CarveIndex);
}

void NavMeshObstacle::SetRadius(float value)
{
    m_Radius = std::max(value, 1e-5f);
    WriteCrowdRecord();
}

void NavMeshObstacle::SetHeight(float value)
{
    m_Height = std::max(value, 1e-5f);
    WriteCrowdRecord();
}

void NavMeshObstacle::SetVelocity(const Vector3f& value)
{
    m_Velocity = value;
    if (NavCrowd* crowd = ObstacleCrowd())
        if (m_CrowdIndex != -1)
            crowd->setObstacleVelocity(m_CrowdIndex, &value.x);
}

void NavMeshObstacle::SetCarving(bool carve)
{
    if (carve == m_Carve)
        return;
    m_Carve = carve;
    UpdateCarveRegistration();
}

void NavMeshObstacle::OnNavMeshLoaded()
{
    if (m_CrowdIndex == -1)
        AddToCrowd();
    m_ChangeFlags |= kForced;
}

void NavMeshObstacle::OnNavMeshUnloaded() { RemoveFromCrowd(); }

// The message's bits differ from the flags: bit 8 means scale and becomes kScaled, which is 4,
// while flag 8 is kForced. A mask of 9 sets flags 5 and rewrites both position and size in the
// crowd. Flags pile up until CaptureCarveState clears them.
void NavMeshObstacle::OnTransformChanged(int mask)
{
    if (mask & 1)
        m_ChangeFlags |= kMoved;
    if (mask & 2)
        m_ChangeFlags |= kRotated;
    if (mask & 8)
        m_ChangeFlags |= kScaled;
    NavCrowd* crowd = ObstacleCrowd();
    GameObject* go = GetGameObjectPtr();
    if (crowd == nullptr || m_CrowdIndex == -1 || go == nullptr)
        return;
    if (mask & 1)
    {
        const Vector3f p = go->GetTransformComponent()->GetPosition();
        crowd->setObstaclePosition(m_CrowdIndex, &p.x);
    }
    if (mask & 8)
    {
        float radius, height;
        GetScaledDimensions(radius, height);
        crowd->setObstacleSize(m_CrowdIndex, radius, height);
    }
}

bool NavMeshObstacle::NeedsCarveUpdate() const
{
    if (m_ChangeFlags == 0)
        return false;
    if (m_ChangeFlags & kForced)
        return true;
    GameObject* go = GetGameObjectPtr();
    if (go == nullptr)
        return false;
    const Transform& t = *go->GetTransformComponent();
    // Squared lengths are compared, which saves the root. The tests are strict, so with threshold
    // 0 a measurable move counts and standing still does not.
    const float tt = m_MoveThreshold * m_MoveThreshold;
    if ((m_ChangeFlags & kMoved) && SqrMagnitude(t.GetPosition() - m_CarvedPosition) > tt)
        return true;
    if (m_ChangeFlags & kRotated)
    {
        // The absolute dot treats q and -q as the same rotation, and the limit of 1 keeps rounding
        // from making acos return NaN. Angle times an upper bound of the scaled box's half
        // diagonal estimates how far a corner travels: a quarter turn is 1.571, so extents and
        // scale of 1 give 2.467 * 9 = 22.2, past a threshold of 4, squared 16.
        const float a = 2.0f * std::acos(std::min(std::fabs(Dot(m_CarvedRotation, t.GetRotation())), 1.0f));
        if (a * a * (m_CarvedExtentsSqr * SqrMagnitude(m_CarvedScale)) > tt)
            return true;
    }
    if ((m_ChangeFlags & kScaled) && m_CarvedExtentsSqr * SqrMagnitude(t.GetWorldScaleLossy() - m_CarvedScale) > tt)
        return true;
    return false;
}

// Without a GameObject nothing is written and the change flags stay set.
void NavMeshObstacle::CaptureCarveState(Matrix4x4f& matrix, Vector3f& extents)
{
    GameObject* go = GetGameObjectPtr();
    if (go == nullptr)
        return;
    Transform& t = *go->GetTransformComponent();
    matrix = t.GetLocalToWorldMatrix();
    AABB bounds;
    RenderingServices* rendering = GetRenderingServices();
    if (rendering != nullptr && rendering->GetObjectLocalBounds(*go, bounds))
        extents = bounds.extent;
    else
        extents = Vector3f(m_Radius, m_Height, m_Radius);
    // The next NeedsCarveUpdate compares with these values, so small moves add up from the last
    // capture and not from the last frame: with threshold 1, steps of 0.4 trigger on the third.
    m_CarvedPosition = t.GetPosition();
    m_CarvedRotation = t.GetRotation();
    m_CarvedScale = t.GetWorldScaleLossy();
    m_CarvedExtentsSqr = SqrMagnitude(extents);
    m_ChangeFlags = 0;
}
