/*
 * Binds a scene object to an agent in the navigation crowd: settings and orders go into the crowd,
 * and positions and headings come back to the Transform. AddToCrowd obtains the handle in
 * m_CrowdIndex that the other calls depend on, and RemoveFromCrowd gives it up. UpdateState
 * decides about stopping and replanning, while UpdateTransform writes the simulated result to the
 * Transform. Moves made by others come back through OnTransformChanged, which is silenced while
 * the agent's own are announced. The crowd's position is the foot of the agent, below the pivot by
 * the base offset, so the code converts between the two throughout.
 */
#include "Runtime/Navigation/NavMeshAgent.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Math/AABB.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "Runtime/Core/Objects/MessageHandler.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Navigation/Core/dtNavMesh.h"
#include "Runtime/Navigation/Core/dtNavMeshQuery.h"
#include "Runtime/Navigation/NavMeshLayers.h"
#include "Runtime/Navigation/NavMeshManager.h"
#include "Runtime/Navigation/NavMeshSettings.h"
#include "Runtime/Navigation/OffMeshLink.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(NavMeshAgent, &NavMeshAgent::InitializeClass, nullptr, &NavMeshAgent::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(NavMeshAgent)

namespace
{
// Marks a value as not known: a cached yaw of infinity is read afresh from the Transform before
// use.
constexpr float kInf = INFINITY;
constexpr float kTwoPi = 6.28318530718f;

void OnAgentTransformChanged(void* receiver, int, MessageData& data)
{
    // The receiver was handed over as an Object, so the void pointer must become one first and is
    // then cast down step by step.
    static_cast<NavMeshAgent*>(static_cast<Component*>(static_cast<Object*>(receiver)))->OnTransformChanged(data.GetInt());
}

NavCrowd* AgentCrowd()
{
    NavMeshManager* manager = GetNavMeshManager();
    return manager != nullptr ? manager->GetCrowd() : nullptr;
}

// Switches delivery of one message to one class off for its lifetime.
class MessageSilence
{
public:
    MessageSilence(int classID, const MessageIdentifier& message) : m_ClassID(classID), m_Message(message.messageID)
    {
        m_Handler = GameObject::GetMessageHandlerPtr();
        // A negative message number leaves the handler alone, here and in the destructor.
        if (m_Handler != nullptr && m_Message >= 0)
        {
            // The earlier setting is kept so that the destructor restores it rather than switching
            // delivery on regardless.
            m_Saved = m_Handler->HasSupport(m_ClassID, m_Message);
            m_Handler->SetSupport(m_ClassID, m_Message, false);
        }
    }
    ~MessageSilence()
    {
        if (m_Handler != nullptr && m_Message >= 0)
            m_Handler->SetSupport(m_ClassID, m_Message, m_Saved);
    }
    // A copy would restore the setting a second time, possibly in the middle of another silence.
    MessageSilence(const MessageSilence&) = delete;
    MessageSilence& operator=(const MessageSilence&) = delete;

private:
    MessageHandler* m_Handler = nullptr;
    int m_ClassID;
    int m_Message;
    bool m_Saved = false;
};

// Heading in radians, the unit UpdateRotation turns in.
float YawOf(const Quaternionf& q)
{
    Vector3f euler;
    QuaternionToEuler(q, euler);
    return euler.y;
}
}

NavMeshAgent::NavMeshAgent(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode)
    , m_Destination(kInf, kInf, kInf)
    , m_RequestedDestination(kInf, kInf, kInf)
    , m_CachedYaw(kInf)
{
    Reset();
}

NavMeshAgent::~NavMeshAgent()
{
    // A destroyed agent leaves no handle behind in the crowd or the manager.
    RemoveFromCrowd();
    if (m_ManagerIndex != -1)
        if (NavMeshManager* manager = GetNavMeshManager())
            manager->UnregisterAgent(m_ManagerIndex);
}

void NavMeshAgent::InitializeClass()
{
    GameObject::RegisterMessageHandler(ClassID::NavMeshAgent, kOnTransformChanged, &OnAgentTransformChanged,
        kOnTransformChanged.parameterClassID);
}

void NavMeshAgent::Reset()
{
    Super::Reset();
    m_Radius = 0.5f;
    m_Height = 2.0f;
    m_BaseOffset = 0.0f;
    m_Speed = 3.5f;
    m_AngularSpeed = 120.0f;
    m_Acceleration = 8.0f;
    m_StoppingDistance = 0.0f;
    m_ObstacleAvoidanceType = 4;
    m_WalkableMask = 0xffffffffu;
    m_AvoidancePriority = 50;
    m_AutoTraverseOffMeshLink = true;
    m_AutoBraking = true;
    m_AutoRepath = true;
    // Changes just these three bits. The stopped and has-destination bits keep their values
    // through a reset.
    m_AgentFlags = static_cast<uint8_t>((m_AgentFlags | kUpdatePosition | kUpdateRotation) & ~kUpdatesSuspended);
    m_DeactivatedLinkId = 0;
}

void NavMeshAgent::ResetWithScriptCallback()
{
    Super::ResetWithScriptCallback();
    AABB bounds;
    GameObject* go = GetGameObjectPtr();
    RenderingServices* rendering = GetRenderingServices();
    if (go != nullptr && rendering != nullptr && rendering->GetObjectLocalBounds(*go, bounds))
    {
        // Sizes the agent from the object's local bounds. For a box centred on the pivot with
        // extents 0.5, 1 and 0.5 this gives radius 0.5, height 2 and base offset 1, which puts the
        // foot on the bottom face. The tiny minimum keeps flat bounds from giving a zero size.
        SetRadius(std::max(std::max(bounds.center.x + bounds.extent.x, bounds.center.z + bounds.extent.z), 0.00001f));
        SetHeight(std::max(2.0f * (bounds.center.y + bounds.extent.y), 0.00001f));
        SetBaseOffset(bounds.center.y + bounds.extent.y);
    }
    else
    {
        SetRadius(0.5f);
        SetHeight(2.0f);
        SetBaseOffset(0.0f);
    }
}

void NavMeshAgent::CheckConsistency()
{
    Super::CheckConsistency();
    m_AvoidancePriority = std::clamp(m_AvoidancePriority, 0, 99);
    m_Speed = m_Speed < 0.0f ? 0.0f : std::min(m_Speed, 1e15f);
    // Written as a negated comparison so that NaN, for which every comparison is false, is
    // replaced as well as negative values.
    if (!(m_StoppingDistance > 0.0f))
        m_StoppingDistance = 0.0f;
    if (!(m_Acceleration > 0.0f))
        m_Acceleration = 0.0f;
    if (!(m_AngularSpeed > 0.0f))
        m_AngularSpeed = 0.0f;
    if (!(m_Height > 0.00001f))
        m_Height = 0.00001f;
    if (!(m_Radius > 0.00001f))
        m_Radius = 0.00001f;
}

void NavMeshAgent::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // Loaded fields are clamped, and they reach the crowd too if the agent is already placed.
    ApplyParams();
}

// Guard for the public calls. After it returns true both the handle and the crowd may be used
// without further tests; otherwise it logs an error that names the operation.
bool NavMeshAgent::RequirePlaced(const char* operation) const
{
    if (IsPlaced() && AgentCrowd() != nullptr)
        return true;
    const std::string message = std::string("\"") + operation +
        "\" can only be called on an active agent that has been placed on a NavMesh.";
    ReportLogMessage(message.c_str(), 0, "", 0, kLogModeError);
    return false;
}

Vector3f NavMeshAgent::FootPoint() const
{
    // Transforming a local point makes rotation and scale count. With a base offset of 1, a
    // vertical scale of 2 and an upright pivot at height 5, the foot is at 3.
    return GetGameObject().GetTransformComponent()->TransformPoint(Vector3f(0.0f, -m_BaseOffset, 0.0f));
}

// Dereferences the crowd unchecked, so callers go through RequirePlaced first. The reference
// points at the crowd's own filter for this agent; take a copy before altering it.
const dtQueryFilter& NavMeshAgent::Filter() const { return *AgentCrowd()->filterOf(m_CrowdIndex); }

NavCrowdAgentParams NavMeshAgent::BuildCrowdParams() const
{
    Vector3f s(1.0f, 1.0f, 1.0f);
    if (GameObject* go = GetGameObjectPtr())
        s = go->GetTransformComponent()->GetWorldScaleLossy();
    // The agent is round, so the larger horizontal scale is used to cover the object: radius 0.5
    // under a scale of 2 by 3 becomes 1.5. Absolute values keep mirrored objects from getting a
    // negative size.
    const float sxz = std::max(std::fabs(s.x), std::fabs(s.z));
    NavCrowdAgentParams p;
    p.radius = std::max(m_Radius * sxz, 0.00001f);
    p.height = std::max(m_Height * std::fabs(s.y), 0.00001f);
    p.maxAcceleration = m_Acceleration;
    p.maxSpeed = m_Speed;
    // The crowd's scale runs the other way round: the default of 50 becomes 49, and 0 becomes 99.
    p.priority = 99 - m_AvoidancePriority;
    p.updateFlags = static_cast<uint8_t>((m_ObstacleAvoidanceType != 0 ? kNavUpdateAvoidance : 0) |
        (m_AutoTraverseOffMeshLink ? kNavUpdateAutoTraverse : 0) | (m_AutoBraking ? kNavUpdateAutoBraking : 0));
    p.obstacleAvoidanceType = static_cast<uint8_t>(m_ObstacleAvoidanceType);
    p.walkableMask = m_WalkableMask;
    return p;
}

void NavMeshAgent::ApplyParams()
{
    // Clamping comes first, so the crowd gets checked values whichever field was just set.
    CheckConsistency();
    if (IsPlaced())
        if (NavCrowd* crowd = AgentCrowd())
            crowd->applyAgentParams(m_CrowdIndex, BuildCrowdParams());
}

void NavMeshAgent::AddToCrowd()
{
    // Outside play mode, or without a game object to take a position from, the agent stays
    // unplaced without a warning.
    if (!IsInPlayMode() || GetGameObjectPtr() == nullptr)
        return;
    NavMeshManager* manager = GetNavMeshManager();
    NavCrowd* crowd = AgentCrowd();
    if (manager == nullptr || crowd == nullptr || manager->GetNavMeshQuery() == nullptr)
    {
        WarningStringObject("Failed to create agent because there is no valid NavMesh", 0);
        return;
    }
    const Vector3f foot = FootPoint();
    int handle = -1;
    if (!crowd->createAgent(handle, &foot.x, BuildCrowdParams()))
    {
        WarningStringObject("Failed to create agent because it is not close enough to the NavMesh", GetInstanceID());
        return;
    }
    // Stored after the crowd has accepted the agent, so a refusal leaves it unplaced.
    m_CrowdIndex = handle;
    const NavCrowdAgent& agent = *crowd->agentAt(handle);
    // A new agent aims at the place it stands on. Its position is the one the crowd settled on,
    // which may differ from the foot passed in.
    m_TargetPolyRef = agent.corridor.firstPoly();
    m_Destination = m_RequestedDestination =
        Vector3f(agent.corridor.position[0], agent.corridor.position[1], agent.corridor.position[2]);
    m_CachedYaw = kInf;
    if (NavMeshLayers* layers = GetNavMeshLayers())
    {
        float costs[NavMeshLayers::kLayerCount];
        for (int i = 0; i < NavMeshLayers::kLayerCount; ++i)
            costs[i] = layers->GetLayerCost(static_cast<unsigned>(i));
        // Overwrites the costs with the shared layer settings, so a cost given through
        // SetLayerCost does not survive leaving and rejoining the crowd, as in Warp.
        crowd->setAgentLayerCosts(handle, costs, NavMeshLayers::kLayerCount);
    }
}

void NavMeshAgent::RemoveFromCrowd()
{
    if (!IsPlaced())
        return;
    if (NavCrowd* crowd = AgentCrowd())
        crowd->destroyAgent(m_CrowdIndex);
    // The handle is dropped even if the crowd is already gone. The all-ones polygon reference
    // means there is no target and makes the next SetDestination issue a full request.
    m_CrowdIndex = -1;
    m_TargetPolyRef = 0xffffffffu;
}

void NavMeshAgent::AddToManager()
{
    if (NavMeshManager* manager = GetNavMeshManager())
        manager->RegisterAgent(*this, m_ManagerIndex);
    // Registration does not depend on placement. An agent that finds no mesh here stays
    // registered, and OnNavMeshChanged tries to place it again.
    AddToCrowd();
}

void NavMeshAgent::RemoveFromManager()
{
    // Leaves the crowd before the registration is given up, the reverse of AddToManager.
    RemoveFromCrowd();
    if (NavMeshManager* manager = GetNavMeshManager())
        if (m_ManagerIndex != -1)
            manager->UnregisterAgent(m_ManagerIndex);
    m_ManagerIndex = -1;
}

// Snaps the target to the mesh and picks the cheapest request that serves it. A new target
// polygon, or a stale path to the same one, asks for a new path; a target that moved within its
// polygon just shifts the end of the present path.
bool NavMeshAgent::SetDestination(const Vector3f& target)
{
    if (!RequirePlaced("SetDestination"))
        return false;
    NavCrowd& crowd = *AgentCrowd();
    // Recorded before anything can fail, so automatic replanning can try the same target again
    // later.
    m_RequestedDestination = target;
    m_AgentFlags |= kHasDestination;
    NavPolyRef ref = 0;
    float point[3];
    if (NavStatusFailed(crowd.mainQuery()->findNearestPoly(&target.x, crowd.getQueryExtents(), Filter(), &ref, point)) ||
        ref == 0)
        return false;
    if (m_TargetPolyRef == 0xffffffffu || m_TargetPolyRef != ref)
    {
        if (!crowd.setMoveTarget(m_CrowdIndex, ref, point))
            return false;
        m_TargetPolyRef = ref;
    }
    else if (IsPathStale())
    {
        if (!crowd.setMoveTarget(m_CrowdIndex, ref, point))
            return false;
    }
    else if (!crowd.adjustMoveTarget(m_CrowdIndex, m_TargetPolyRef, point))
        return false;
    // The snapped point goes here, while m_RequestedDestination keeps the point as asked for.
    m_Destination = Vector3f(point[0], point[1], point[2]);
    // A new destination releases a stopped agent. Position updates are switched back on because
    // Stop may have turned them off.
    if (m_AgentFlags & kStopped)
    {
        m_AgentFlags &= static_cast<uint8_t>(~kStopped);
        SetUpdatePosition(true);
    }
    return true;
}

Vector3f NavMeshAgent::GetDestination() const
{
    // While a request is pending the corridor may still end at the old target, so the last
    // accepted destination is returned instead.
    if (HasPath() && !PathPending())
    {
        const float* t = AgentCrowd()->agentAt(m_CrowdIndex)->corridor.target;
        return Vector3f(t[0], t[1], t[2]);
    }
    return m_Destination;
}

Vector3f NavMeshAgent::GetVelocity() const
{
    if (!IsPlaced() || AgentCrowd() == nullptr)
        return Vector3f::zero();
    const float* v = AgentCrowd()->agentAt(m_CrowdIndex)->frameVelocity;
    return Vector3f(v[0], v[1], v[2]);
}

void NavMeshAgent::SetVelocity(const Vector3f& velocity)
{
    if (IsPlaced() && AgentCrowd() != nullptr)
        AgentCrowd()->setAgentVelocity(m_CrowdIndex, &velocity.x);
}

Vector3f NavMeshAgent::GetNextPosition() const
{
    Transform& t = *GetGameObject().GetTransformComponent();
    if (!IsPlaced() || AgentCrowd() == nullptr)
        return t.GetPosition();
    const float* p = AgentCrowd()->agentAt(m_CrowdIndex)->position;
    const Vector3f foot(p[0], p[1], p[2]);
    // Adds the present offset from foot to pivot, so the result can be compared with the
    // Transform's position. With a foot at height 0 and an unscaled base offset of 1, the answer
    // is at height 1.
    return foot + (t.GetPosition() - FootPoint());
}

Vector3f NavMeshAgent::GetSteeringTarget() const
{
    if (!IsPlaced() || AgentCrowd() == nullptr)
        return GetGameObject().GetTransformComponent()->GetPosition();
    float p[3];
    AgentCrowd()->steeringTargetOf(m_CrowdIndex, p);
    return Vector3f(p[0], p[1], p[2]);
}

Vector3f NavMeshAgent::GetDesiredVelocity() const
{
    if (!IsPlaced() || AgentCrowd() == nullptr)
        return Vector3f::zero();
    const float* v = AgentCrowd()->agentAt(m_CrowdIndex)->newVelocity;
    return Vector3f(v[0], v[1], v[2]);
}

float NavMeshAgent::GetRemainingDistance()
{
    if (!RequirePlaced("GetRemainingDistance"))
        return kInf;
    return AgentCrowd()->remainingDistanceOf(m_CrowdIndex);
}

bool NavMeshAgent::IsOnOffMeshLink() const
{
    return IsPlaced() && AgentCrowd() != nullptr && AgentCrowd()->agentAt(m_CrowdIndex)->state == kNavAgentOnOffMeshLink;
}

void NavMeshAgent::CompleteOffMeshLink()
{
    if (RequirePlaced("CompleteOffMeshLink"))
        AgentCrowd()->finishOffMeshLink(m_CrowdIndex);
}

bool NavMeshAgent::HasPath() const
{
    if (!IsPlaced() || AgentCrowd() == nullptr || m_TargetPolyRef == 0xffffffffu)
        return false;
    const NavCrowdAgent& a = *AgentCrowd()->agentAt(m_CrowdIndex);
    // A walking agent needs at least one corner ahead of it. On a link, or waiting for one, it
    // counts as having a path whatever its corner count.
    return a.state == kNavAgentOnOffMeshLink || a.state == kNavAgentWaitingForOffMeshLink ||
        (a.state == kNavAgentWalking && a.cornerCount > 0);
}

bool NavMeshAgent::PathPending() const
{
    return IsPlaced() && AgentCrowd() != nullptr && AgentCrowd()->agentAt(m_CrowdIndex)->hasMoveRequest;
}

bool NavMeshAgent::IsPathStale() const
{
    return IsPlaced() && AgentCrowd() != nullptr && AgentCrowd()->agentAt(m_CrowdIndex)->corridor.isStale();
}

// Uses the same codes as NavMeshPathData: 0 complete, 1 partial, 2 invalid.
int NavMeshAgent::GetPathStatus() const
{
    if (!IsPlaced() || AgentCrowd() == nullptr)
        return 2;
    const NavPathCorridor& c = AgentCrowd()->agentAt(m_CrowdIndex)->corridor;
    if (!c.isValid())
        return 2;
    return c.isPartial() ? 1 : 0;
}

Vector3f NavMeshAgent::GetPathEndPosition() const
{
    // Not placed: the Transform's position (a value the caller can use).
    if (!IsPlaced() || AgentCrowd() == nullptr)
        return GetGameObject().GetTransformComponent()->GetPosition();
    const float* t = AgentCrowd()->agentAt(m_CrowdIndex)->corridor.target;
    return Vector3f(t[0], t[1], t[2]);
}

bool NavMeshAgent::Warp(const Vector3f& position)
{
    // The agent leaves the crowd first, so the position change is ignored by OnTransformChanged,
    // and it is then created anew at the new spot. If no mesh is near enough the result is false,
    // but the Transform has moved all the same.
    RemoveFromCrowd();
    GetGameObject().GetTransformComponent()->SetPosition(position);
    AddToCrowd();
    return IsPlaced();
}

void NavMeshAgent::Move(const Vector3f& offset)
{
    if (!RequirePlaced("Move"))
        return;
    NavCrowd& crowd = *AgentCrowd();
    const float* p = crowd.agentAt(m_CrowdIndex)->position;
    const Vector3f to = Vector3f(p[0], p[1], p[2]) + offset;
    crowd.moveAgentTo(m_CrowdIndex, &to.x);
    if (GetUpdatePosition())
    {
        // Read back after the move, since the crowd decides where the agent ends up. The Transform
        // is then set so that its local foot point lands there.
        const float* q = crowd.agentAt(m_CrowdIndex)->position;
        GetGameObject().GetTransformComponent()->SetPositionByLocalPoint(Vector3f(q[0], q[1], q[2]),
            Vector3f(0.0f, -m_BaseOffset, 0.0f));
    }
}

void NavMeshAgent::Stop(bool stopUpdates)
{
    if (!RequirePlaced("Stop"))
        return;
    // UpdateState acts on this flag at its next run by stopping the agent in the crowd; the path
    // is kept for Resume.
    m_AgentFlags |= kStopped;
    if (stopUpdates)
    {
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        AgentCrowd()->setAgentVelocity(m_CrowdIndex, zero);
        // Detaches the Transform at once: this ends position updates, and the suspended bit holds
        // back rotation without changing the caller's rotation setting.
        m_AgentFlags &= static_cast<uint8_t>(~kUpdatePosition);
        m_AgentFlags |= kUpdatesSuspended;
    }
}

void NavMeshAgent::Resume()
{
    if (!RequirePlaced("Resume"))
        return;
    m_AgentFlags &= static_cast<uint8_t>(~kStopped);
    // If position updates were off, this also hands the Transform's foot to the crowd, so the
    // agent carries on from where the object is now. The suspended bit is cleared by the next
    // UpdateState.
    SetUpdatePosition(true);
}

void NavMeshAgent::ResetPath()
{
    if (!RequirePlaced("ResetPath"))
        return;
    AgentCrowd()->clearMoveTarget(m_CrowdIndex);
    // Dropping the has-destination bit keeps UpdateState from replanning to the old target. A stop
    // order is dropped too.
    m_AgentFlags &= static_cast<uint8_t>(~(kWithinStoppingDistance | kStopped | kHasDestination));
    m_TargetPolyRef = 0xffffffffu;
}

bool NavMeshAgent::SetPath(const NavMeshPathData& path)
{
    if (!RequirePlaced("SetPath"))
        return false;
    // The old path goes first, so a rejected one leaves the agent with no path at all. It also
    // clears the has-destination bit, which means a path set here is not replanned automatically.
    ResetPath();
    if (path.status == 2 || path.polygonCount <= 0)
        return false;
    NavCrowd& crowd = *AgentCrowd();
    const int count = std::min(path.polygonCount, static_cast<int>(kNavMeshPathMaxPolygons));
    crowd.setAgentPath(m_CrowdIndex, &path.sourcePosition.x, &path.targetPosition.x, path.polygons, count, path.status == 1);
    const NavPolyRef last = crowd.agentAt(m_CrowdIndex)->corridor.lastPoly();
    // The crowd has taken the whole path if its corridor ends in the same polygon. If not, the
    // target reference stays unset and HasPath answers false.
    if (last != path.polygons[count - 1])
        return false;
    m_TargetPolyRef = last;
    return true;
}

void NavMeshAgent::CopyPathTo(NavMeshPathData& path) const
{
    if (!IsPlaced() || AgentCrowd() == nullptr)
    {
        path.polygonCount = 0;
        path.status = 2;
        return;
    }
    const NavPathCorridor& c = AgentCrowd()->agentAt(m_CrowdIndex)->corridor;
    // The record has room for 256 polygons; a longer corridor is copied up to that limit.
    path.polygonCount = std::min(c.count, static_cast<int>(kNavMeshPathMaxPolygons));
    std::memcpy(path.polygons, c.path, sizeof(NavPolyRef) * static_cast<size_t>(path.polygonCount));
    path.sourcePosition = Vector3f(c.position[0], c.position[1], c.position[2]);
    path.targetPosition = Vector3f(c.target[0], c.target[1], c.target[2]);
    path.status = GetPathStatus();
}

int NavMeshAgent::CalculatePolygonPath(const Vector3f& target, NavMeshPathData& path)
{
    if (!RequirePlaced("CalculatePolygonPath"))
        return 0;
    NavMeshSettings* settings = GetNavMeshSettings();
    NavMesh* mesh = settings != nullptr ? settings->GetNavMesh() : nullptr;
    if (mesh == nullptr)
        return 0;
    // Starts from the corridor's position, which is the agent's place on its path, and leaves the
    // agent's present path alone. The search runs on the asset's query with this agent's filter.
    const float* p = AgentCrowd()->agentAt(m_CrowdIndex)->corridor.position;
    return mesh->CalculatePath(path, Vector3f(p[0], p[1], p[2]), target, Filter());
}

bool NavMeshAgent::DistanceToEdge(NavMeshHit& hit)
{
    if (!RequirePlaced("DistanceToEdge"))
        return false;
    NavMeshSettings* settings = GetNavMeshSettings();
    NavMesh* mesh = settings != nullptr ? settings->GetNavMesh() : nullptr;
    const float* p = AgentCrowd()->agentAt(m_CrowdIndex)->corridor.position;
    return mesh != nullptr && mesh->FindClosestEdge(hit, Vector3f(p[0], p[1], p[2]), Filter());
}

bool NavMeshAgent::Raycast(const Vector3f& target, NavMeshHit& hit)
{
    if (!RequirePlaced("Raycast"))
        return false;
    NavMeshSettings* settings = GetNavMeshSettings();
    NavMesh* mesh = settings != nullptr ? settings->GetNavMesh() : nullptr;
    const float* p = AgentCrowd()->agentAt(m_CrowdIndex)->corridor.position;
    return mesh != nullptr && mesh->Raycast(hit, Vector3f(p[0], p[1], p[2]), target, Filter());
}

void NavMeshAgent::SetLayerCost(unsigned layer, float cost)
{
    if (!RequirePlaced("SetLayerCost"))
        return;
    // Layers run from 0 to 31. Any other number is reported and changes nothing.
    if (layer >= 32)
    {
        ReportLogMessage("Index out of bounds", 0, "", 0, kLogModeError);
        return;
    }
    AgentCrowd()->setAgentLayerCost(m_CrowdIndex, static_cast<int>(layer), cost);
}

float NavMeshAgent::GetLayerCost(unsigned layer)
{
    if (!RequirePlaced("GetLayerCost"))
        return 0.0f;
    if (layer >= 32)
    {
        ReportLogMessage("Index out of bounds", 0, "", 0, kLogModeError);
        return 0.0f;
    }
    return Filter().cost[layer];
}

void NavMeshAgent::SetSpeed(float value)
{
    m_Speed = value < 0.0f ? 0.0f : std::min(value, 1e15f);
    ApplyParams();
}

void NavMeshAgent::SetRadius(float value)
{
    m_Radius = std::max(value, 0.00001f);
    ApplyParams();
}

void NavMeshAgent::SetHeight(float value)
{
    m_Height = std::max(value, 0.00001f);
    ApplyParams();
}

void NavMeshAgent::SetBaseOffset(float value)
{
    m_BaseOffset = value;
    // The crowd agent stays where it is and the object moves around it: raising the offset from 0
    // to 1 lifts an unscaled object by 1. The crowd parameters do not include the offset, so they
    // need no update.
    if (IsPlaced() && GetUpdatePosition() && AgentCrowd() != nullptr)
    {
        const float* p = AgentCrowd()->agentAt(m_CrowdIndex)->position;
        GetGameObject().GetTransformComponent()->SetPositionByLocalPoint(Vector3f(p[0], p[1], p[2]),
            Vector3f(0.0f, -value, 0.0f));
    }
}

void NavMeshAgent::SetWalkableMask(uint32_t mask)
{
    // An unchanged mask does not disturb the crowd.
    if (mask == m_WalkableMask)
        return;
    m_WalkableMask = mask;
    ApplyParams();
}

void NavMeshAgent::SetUpdatePosition(bool value)
{
    // Returning early matters for callers such as SetDestination, which would otherwise place the
    // agent anew on each call.
    if (value == GetUpdatePosition())
        return;
    m_AgentFlags = value ? (m_AgentFlags | kUpdatePosition) : (m_AgentFlags & static_cast<uint8_t>(~kUpdatePosition));
    // While updates were off the object and the crowd agent could drift apart. On switching them
    // back on, the Transform's position wins.
    if (value && IsPlaced() && AgentCrowd() != nullptr)
    {
        const Vector3f foot = FootPoint();
        AgentCrowd()->placeIdleAgent(m_CrowdIndex, &foot.x);
    }
}

void NavMeshAgent::SetUpdateRotation(bool value)
{
    m_AgentFlags = value ? (m_AgentFlags | kUpdateRotation) : (m_AgentFlags & static_cast<uint8_t>(~kUpdateRotation));
    if (value && GetGameObjectPtr() != nullptr)
        m_CachedYaw = YawOf(GetGameObject().GetTransformComponent()->GetRotation());
}

// Settles the flags first, then tells the crowd to stop or go, and replans last. The order matters
// because the crowd call reads the flags set just above it.
void NavMeshAgent::UpdateState()
{
    if (!IsPlaced() || AgentCrowd() == nullptr)
        return;
    NavCrowd& crowd = *AgentCrowd();
    const float d = crowd.remainingDistanceOf(m_CrowdIndex);
    // The comparison is strict, so with a stopping distance of 0 even a remaining distance of 0
    // does not set the flag.
    if (d < m_StoppingDistance && HasPath())
        m_AgentFlags |= kWithinStoppingDistance;
    else
        m_AgentFlags &= static_cast<uint8_t>(~kWithinStoppingDistance);
    // Held-back rotation lasts just as long as the stop that caused it.
    if (!(m_AgentFlags & kStopped))
        m_AgentFlags &= static_cast<uint8_t>(~kUpdatesSuspended);
    if (m_AgentFlags & (kWithinStoppingDistance | kStopped))
        crowd.stopAgent(m_CrowdIndex);
    else
        crowd.resumeAgent(m_CrowdIndex);
    if (m_AutoRepath && (m_AgentFlags & kHasDestination))
    {
        const NavCrowdAgent& a = *crowd.agentAt(m_CrowdIndex);
        // Replans when the corridor is invalid, or when a partial path has gone stale and the
        // agent is within its radius of the end. An agent crossing a link is left to finish unless
        // its corridor is invalid.
        if (!a.corridor.isValid() || (a.state != kNavAgentOnOffMeshLink && a.corridor.isPartial() &&
                a.corridor.isStale() && d <= a.params.radius))
        {
            // Without this, a target in the same polygon could be handled as a small adjustment
            // instead of a new request.
            m_TargetPolyRef = 0xffffffffu;
            SetDestination(m_RequestedDestination);
        }
    }
}

// Turns the heading towards the direction of travel. The caller must have checked that the agent
// is placed.
void NavMeshAgent::UpdateRotation(float dt)
{
    Transform& t = *GetGameObject().GetTransformComponent();
    if (m_CachedYaw == kInf)
        m_CachedYaw = YawOf(t.GetRotation());
    const float* v = AgentCrowd()->agentAt(m_CrowdIndex)->velocity;
    float yaw = m_CachedYaw;
    const float speedSq = v[0] * v[0] + v[2] * v[2];
    // Below a speed of about 0.03 the direction is mostly noise, so the heading is kept.
    if (speedSq > 0.001f)
    {
        // x comes before z because a yaw of 0 faces along positive z.
        const float target = std::atan2(v[0], v[2]);
        float delta = target - yaw;
        // Brings the difference into one turn and then to the shorter way round. From yaw 3.0 to a
        // target of -3.0 the raw difference is -6.0, which becomes about 0.28 instead of nearly a
        // full turn back.
        delta = delta - std::floor(delta / kTwoPi) * kTwoPi;
        if (delta > kTwoPi * 0.5f)
            delta -= kTwoPi;
        // The turn rate is the angular speed in radians, eased off as the heading closes in. At
        // 120 degrees per second the limit is about 2.09; with 0.1 radians left at speed 3 the
        // rate is 0.4, so a step of 0.02 seconds turns 0.008.
        const float step = dt * std::min(m_AngularSpeed / 360.0f * kTwoPi, std::fabs(delta) * (std::sqrt(speedSq) + 1.0f));
        // A long time step must not swing past the target.
        const float turn = std::min(step, std::fabs(delta));
        yaw += delta < 0.0f ? -turn : turn;
        m_CachedYaw = yaw;
    }
    // Built from yaw alone, so any tilt of the object is removed. No notification goes out here
    // because UpdateTransform sends one for position and rotation together.
    t.SetRotationWithoutNotification(Quaternionf(0.0f, std::sin(yaw * 0.5f), 0.0f, std::cos(yaw * 0.5f)));
}

void NavMeshAgent::UpdateTransform(float dt)
{
    if (!IsPlaced() || AgentCrowd() == nullptr)
        return;
    Transform& t = *GetGameObject().GetTransformComponent();
    int changed = 0;
    if (GetUpdatePosition())
    {
        const float* p = AgentCrowd()->agentAt(m_CrowdIndex)->position;
        // The offset from foot to pivot is taken before the Transform is changed, while both still
        // belong to the same placement.
        const Vector3f pivot = Vector3f(p[0], p[1], p[2]) + (t.GetPosition() - FootPoint());
        t.SetPositionWithoutNotification(pivot);
        changed = 1;
    }
    if (GetUpdateRotation() && !(m_AgentFlags & kUpdatesSuspended))
    {
        UpdateRotation(dt);
        changed += 2;
    }
    if (changed != 0)
    {
        // Without this the agent would hear of its own move, and OnTransformChanged would place it
        // again and discard the cached yaw. Receivers of other classes still get the message.
        MessageSilence silence(ClassID::NavMeshAgent, kOnTransformChanged);
        t.SendTransformChanged(changed);
    }
}

void NavMeshAgent::OnTransformChanged(int mask)
{
    if (!IsPlaced() || AgentCrowd() == nullptr)
        return;
    // Someone else moved the object, so the crowd agent follows to the new foot point.
    if (mask & 1)
    {
        const Vector3f foot = FootPoint();
        AgentCrowd()->placeIdleAgent(m_CrowdIndex, &foot.x);
    }
    // The next UpdateRotation takes the new heading from the Transform instead of turning on from
    // the old one.
    if (mask & 2)
        m_CachedYaw = kInf;
    // The crowd's radius and height are built from the world scale, so they are worked out again.
    if (mask & 8)
        ApplyParams();
}

void NavMeshAgent::OnNavMeshChanged()
{
    if (!IsPlaced())
    {
        AddToCrowd();
        return;
    }
    // Polygon references belong to the mesh they came from, so the old target must not be compared
    // with polygons of the new one.
    m_TargetPolyRef = 0xffffffffu;
    if (!AgentCrowd()->replaceAgent(m_CrowdIndex))
    {
        // No place on the new mesh: the agent leaves the crowd but stays registered, and the next
        // mesh change tries to add it again.
        RemoveFromCrowd();
        return;
    }
    if (m_AutoRepath && (m_AgentFlags & kHasDestination))
    {
        // SetDestination releases a stop and switches position updates on. Both are saved and put
        // back, so a mesh change does not set a stopped agent walking.
        const bool stopped = (m_AgentFlags & kStopped) != 0;
        const bool updatePosition = GetUpdatePosition();
        SetDestination(m_RequestedDestination);
        m_AgentFlags = stopped ? (m_AgentFlags | kStopped) : (m_AgentFlags & static_cast<uint8_t>(~kStopped));
        SetUpdatePosition(updatePosition);
    }
}

NavPolyRef NavMeshAgent::GetTraversalLink() const
{
    if (!IsPlaced() || AgentCrowd() == nullptr)
        return 0;
    return AgentCrowd()->traversalOf(m_CrowdIndex)->linkRef;
}

void NavMeshAgent::SetTraversalLink(NavPolyRef ref)
{
    if (IsPlaced() && AgentCrowd() != nullptr)
        AgentCrowd()->setTraversalLink(m_CrowdIndex, ref);
}

void NavMeshAgent::SetNextPosition(const Vector3f& pivot)
{
    if (!IsPlaced() || AgentCrowd() == nullptr)
        return;
    Transform& t = *GetGameObject().GetTransformComponent();
    // The reverse of GetNextPosition: takes a pivot position and subtracts the offset to get the
    // foot the crowd works with.
    const Vector3f foot = pivot - (t.GetPosition() - FootPoint());
    AgentCrowd()->moveAgentTo(m_CrowdIndex, &foot.x);
}

// Also serves as the test for whether a polygon is an off-mesh link: for any other reference it
// returns false and leaves data as it was. The end points are filled in by the callers.
bool NavMeshAgent::FillLinkData(NavPolyRef ref, LinkData& data) const
{
    NavMeshManager* manager = GetNavMeshManager();
    const dtNavMesh* mesh = manager != nullptr ? manager->GetNavMesh() : nullptr;
    uint32_t userId = 0;
    uint16_t linkType = 0;
    bool activated = false;
    if (mesh == nullptr || !mesh->offMeshConnectionInfo(ref, userId, linkType, activated))
        return false;
    data.valid = 1;
    data.activated = activated ? 1 : 0;
    data.instanceID = static_cast<int32_t>(userId);
    data.linkType = linkType;
    return true;
}

bool NavMeshAgent::GetCurrentOffMeshLinkData(LinkData& data) const
{
    // Zeroed first, so that a caller who ignores the result still finds valid at 0.
    std::memset(&data, 0, sizeof(data));
    if (!IsOnOffMeshLink())
        return false;
    const NavOffMeshTraversal& traversal = *AgentCrowd()->traversalOf(m_CrowdIndex);
    if (!FillLinkData(traversal.linkRef, data))
        return false;
    data.startPos = Vector3f(traversal.startPoint[0], traversal.startPoint[1], traversal.startPoint[2]);
    data.endPos = Vector3f(traversal.endPoint[0], traversal.endPoint[1], traversal.endPoint[2]);
    return true;
}

bool NavMeshAgent::GetNextOffMeshLinkData(LinkData& data) const
{
    std::memset(&data, 0, sizeof(data));
    if (!IsPlaced() || AgentCrowd() == nullptr)
        return false;
    const NavPathCorridor& c = AgentCrowd()->agentAt(m_CrowdIndex)->corridor;
    if (!c.isValid())
        return false;
    // Starts at 1 because the end points are asked for with the polygon before the link, which the
    // first entry does not have. The first link along the path wins.
    for (int i = 1; i < c.count; ++i)
    {
        if (!FillLinkData(c.path[i], data))
            continue;
        float start[3], end[3];
        if (NavStatusFailed(GetNavMeshManager()->GetNavMesh()->offMeshEndPoints(c.path[i - 1], c.path[i], start, end)))
        {
            // FillLinkData has already marked the record valid, so it is wiped again before
            // reporting failure.
            std::memset(&data, 0, sizeof(data));
            return false;
        }
        data.startPos = Vector3f(start[0], start[1], start[2]);
        data.endPos = Vector3f(end[0], end[1], end[2]);
        return true;
    }
    return false;
}

void NavMeshAgent::ActivateCurrentOffMeshLink(bool activated)
{
    if (!IsOnOffMeshLink())
        return;
    const NavPolyRef link = AgentCrowd()->traversalOf(m_CrowdIndex)->linkRef;
    int id;
    if (activated)
    {
        // Switching on uses the id remembered when a link was switched off, and using it clears
        // it. With nothing remembered the id is 0 and the settings handle the link.
        id = m_DeactivatedLinkId;
        m_DeactivatedLinkId = 0;
    }
    else
    {
        uint32_t userId = 0;
        GetNavMeshManager()->GetNavMesh()->offMeshConnectionUserId(link, userId);
        id = static_cast<int>(userId);
        m_DeactivatedLinkId = id;
    }
    // An id that names a live OffMeshLink object is switched through that object. Otherwise the
    // scene's settings switch the connection by its polygon reference.
    Object* owner = id != 0 ? InstanceIDToObjectNoLock(id) : nullptr;
    if (owner != nullptr && owner->IsDerivedFrom(ClassID::OffMeshLink))
        static_cast<OffMeshLink*>(owner)->SetActivated(activated);
    else if (NavMeshSettings* settings = GetNavMeshSettings())
        settings->SetOffMeshConnectionActivated(link, activated ? 1 : 0);
}

// Needs a placed agent. During a crossing the link's own flags are given, otherwise those of the
// first polygon in the corridor.
uint32_t NavMeshAgent::GetCurrentPolygonMask() const
{
    NavCrowd& crowd = *AgentCrowd();
    const NavPolyRef link = crowd.traversalOf(m_CrowdIndex)->linkRef;
    const NavPolyRef ref = link != 0 ? link : crowd.agentAt(m_CrowdIndex)->corridor.firstPoly();
    return crowd.mainQuery()->polyFlagsOf(ref);
}

// Follows the known corners up to maxDistance, casting a ray along each leg, and looks for the
// first place the narrowed filter does not allow. True means such a place was found.
bool NavMeshAgent::SamplePathPosition(int areaMask, float maxDistance, NavMeshHit& hit)
{
    if (!RequirePlaced("SamplePathPosition"))
        return false;
    NavCrowd& crowd = *AgentCrowd();
    const NavCrowdAgent& agent = *crowd.agentAt(m_CrowdIndex);
    dtQueryFilter filter = Filter();
    // Narrows a copy, so the agent's own filter keeps its mask. The area mask can take layers away
    // but cannot add any the agent may not walk on.
    filter.walkableMask &= static_cast<uint32_t>(areaMask);
    // With no corner ahead, or no distance to cover, the answer is the agent's present position
    // without a hit.
    if (agent.cornerCount == 0 || maxDistance <= 0.0f)
    {
        hit.position = Vector3f(agent.position[0], agent.position[1], agent.position[2]);
        hit.normal = Vector3f::zero();
        hit.distance = 0.0f;
        hit.mask = static_cast<int32_t>(GetCurrentPolygonMask());
        hit.hit = 0;
        return false;
    }
    // The agent already stands on an excluded polygon, so the hit is right here at distance 0 and
    // no ray is needed.
    if (!crowd.mainQuery()->passesFilter(agent.corridor.firstPoly(), filter))
    {
        hit.position = Vector3f(agent.corridor.position[0], agent.corridor.position[1], agent.corridor.position[2]);
        hit.normal = Vector3f::zero();
        hit.distance = 0.0f;
        hit.mask = static_cast<int32_t>(GetCurrentPolygonMask());
        hit.hit = 1;
        return true;
    }
    NavMeshSettings* settings = GetNavMeshSettings();
    NavMesh* mesh = settings != nullptr ? settings->GetNavMesh() : nullptr;
    if (mesh == nullptr)
        return false;
    Vector3f current(agent.corridor.position[0], agent.corridor.position[1], agent.corridor.position[2]);
    float travelled = 0.0f;
    for (int i = 0; i < agent.cornerCount; ++i)
    {
        const Vector3f corner(agent.cornerPoints[i * 3], agent.cornerPoints[i * 3 + 1], agent.cornerPoints[i * 3 + 2]);
        const float L = Magnitude(corner - current);
        float rest = maxDistance - travelled;
        Vector3f end = corner;
        if (L >= rest)
        {
            // The last leg is cut to what is left of the distance: with 4 left on a leg of 10, the
            // end lies four tenths along it. The test for zero length avoids dividing by it.
            end = current + (corner - current) * (L > 0.0f ? rest / L : 0.0f);
            rest = 0.0f;
        }
        if (mesh->Raycast(hit, current, end, filter) && hit.distance <= rest)
        {
            // The ray measures from the start of its leg, so the earlier legs are added. After 3
            // units travelled, a hit 2 units into the next leg is reported at 5.
            hit.distance += travelled;
            return true;
        }
        if (rest == 0.0f)
        {
            hit.distance = maxDistance;
            return false;
        }
        // The next leg starts where this one ended, with its length added to the distance used up.
        current = corner;
        travelled += L;
    }
    return false;
}
