// The component that makes a GameObject walk on the navigation mesh. While
// enabled on an active GameObject in play mode it owns one crowd agent: it
// hands the crowd its parameters, turns script requests into crowd
// operations, and after each crowd step decides whether it stands within its
// stopping distance, plans again when its path went bad, and writes the
// crowd position and a smoothly turned heading back to its Transform. The
// Transform position is the pivot; the crowd walks the foot point
// (0, -baseOffset, 0) in the Transform's local space.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Navigation/Core/NavMeshTypes.h"
#include "Runtime/Navigation/Crowd/NavCrowd.h"
#include "Runtime/Navigation/NavMesh.h"

// m_CrowdIndex ties the component to the crowd: it is -1 while there is no crowd agent. The
// serialized fields are the lasting settings, while destinations, flags and indices are run-time
// state that Transfer leaves out. ApplyParams takes no argument, so a setter has to store its
// value in the field before calling it.
class NavMeshAgent : public Behaviour
{
    NUVRA_OBJECT_CLASS(NavMeshAgent, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    // Each value is a single bit, so the states combine in the one byte m_AgentFlags. An agent
    // that updates position and rotation and has a destination holds 1 + 2 + 32 = 35. Only 64 and
    // 128 are still free, since a larger bit does not fit uint8_t.
    enum AgentFlags : uint8_t
    {
        kUpdatePosition = 1,
        kUpdateRotation = 2,
        kWithinStoppingDistance = 4,
        kStopped = 8,
        // A bit apart from kStopped, so the two states can be told apart: with both update bits
        // set, a stopped agent reads 1 + 2 + 8 = 11, and one that is also suspended reads 27.
        kUpdatesSuspended = 16,
        kHasDestination = 32,
    };

    NavMeshAgent(MemoryLabel label, ObjectCreationMode mode);
    ~NavMeshAgent() override;

    void Reset() override;
    // Sized from the GameObject's local bounds when it has any.
    void ResetWithScriptCallback() override;
    void CheckConsistency() override;
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void AddToManager() override;
    void RemoveFromManager() override;

    // Compares with -1 because 0 is a valid crowd index and must count as placed.
    bool IsPlaced() const { return m_CrowdIndex != -1; }
    bool SetDestination(const Vector3f& target);
    Vector3f GetDestination() const;
    Vector3f GetVelocity() const;
    void SetVelocity(const Vector3f& velocity);
    Vector3f GetNextPosition() const;
    void SetNextPosition(const Vector3f& pivot);
    Vector3f GetSteeringTarget() const;
    Vector3f GetDesiredVelocity() const;
    float GetRemainingDistance();
    bool IsOnOffMeshLink() const;
    void CompleteOffMeshLink();
    void ActivateCurrentOffMeshLink(bool activated);

    // The record scripts read about an off-mesh link.
    struct LinkData
    {
        // The two yes/no values are 32-bit integers, not bool, which gives the record four equal
        // 4-byte fields before the vectors. Scripts read this record, so a change of order or
        // width here has to be matched on their side.
        int32_t valid;
        int32_t activated;
        int32_t instanceID;
        int32_t linkType;
        Vector3f startPos;
        Vector3f endPos;
    };
    bool GetCurrentOffMeshLinkData(LinkData& data) const;
    bool GetNextOffMeshLinkData(LinkData& data) const;
    bool SamplePathPosition(int areaMask, float maxDistance, NavMeshHit& hit);
    bool HasPath() const;
    bool PathPending() const;
    bool IsPathStale() const;
    int GetPathStatus() const;
    Vector3f GetPathEndPosition() const;
    bool Warp(const Vector3f& position);
    void Move(const Vector3f& offset);
    void Stop(bool stopUpdates);
    void Resume();
    void ResetPath();
    bool SetPath(const NavMeshPathData& path);
    void CopyPathTo(NavMeshPathData& path) const;
    int CalculatePolygonPath(const Vector3f& target, NavMeshPathData& path);
    bool DistanceToEdge(NavMeshHit& hit);
    bool Raycast(const Vector3f& target, NavMeshHit& hit);
    void SetLayerCost(unsigned layer, float cost);
    float GetLayerCost(unsigned layer);

    void SetSpeed(float value);
    void SetRadius(float value);
    void SetHeight(float value);
    void SetBaseOffset(float value);
    // The field is written before ApplyParams runs; in the other order the crowd would be handed
    // the previous value. The setters below that call ApplyParams follow the same order.
    void SetAngularSpeed(float value) { m_AngularSpeed = value; ApplyParams(); }
    void SetAcceleration(float value) { m_Acceleration = value; ApplyParams(); }
    void SetAvoidancePriority(int value) { m_AvoidancePriority = value; ApplyParams(); }
    void SetObstacleAvoidanceType(int value) { m_ObstacleAvoidanceType = value; ApplyParams(); }
    void SetWalkableMask(uint32_t mask);
    void SetAutoTraverseOffMeshLink(bool value) { m_AutoTraverseOffMeshLink = value; ApplyParams(); }
    void SetAutoBraking(bool value) { m_AutoBraking = value; ApplyParams(); }
    // No ApplyParams here or in SetStoppingDistance: planning again and the stopping test are
    // decided by this component after a crowd step, so storing the field is enough.
    void SetAutoRepath(bool value) { m_AutoRepath = value; }
    void SetStoppingDistance(float value) { m_StoppingDistance = value; }
    void SetUpdatePosition(bool value);
    void SetUpdateRotation(bool value);

    float GetSpeed() const { return m_Speed; }
    float GetRadius() const { return m_Radius; }
    float GetHeight() const { return m_Height; }
    float GetBaseOffset() const { return m_BaseOffset; }
    float GetAngularSpeed() const { return m_AngularSpeed; }
    float GetAcceleration() const { return m_Acceleration; }
    int GetAvoidancePriority() const { return m_AvoidancePriority; }
    int GetObstacleAvoidanceType() const { return m_ObstacleAvoidanceType; }
    uint32_t GetWalkableMask() const { return m_WalkableMask; }
    float GetStoppingDistance() const { return m_StoppingDistance; }
    bool GetAutoTraverseOffMeshLink() const { return m_AutoTraverseOffMeshLink; }
    bool GetAutoBraking() const { return m_AutoBraking; }
    bool GetAutoRepath() const { return m_AutoRepath; }
    // The comparison with 0 turns the masked bit into a plain bool. With the default flags 3, 3 &
    // 1 gives 1, so this returns true.
    bool GetUpdatePosition() const { return (m_AgentFlags & kUpdatePosition) != 0; }
    bool GetUpdateRotation() const { return (m_AgentFlags & kUpdateRotation) != 0; }
    uint8_t GetAgentFlags() const { return m_AgentFlags; }
    // Is -1 while the agent is not placed, so check IsPlaced before using the result as an index.
    int GetCrowdIndex() const { return m_CrowdIndex; }

    // Called by the navigation manager.
    void UpdateState();
    void UpdateTransform(float dt);
    void OnNavMeshChanged();
    void RemoveFromCrowd();
    NavPolyRef GetTraversalLink() const;
    void SetTraversalLink(NavPolyRef ref);
    void SetManagerIndex(int index) { m_ManagerIndex = index; }
    void OnTransformChanged(int mask);

    NavCrowdAgentParams BuildCrowdParams() const;

    // The calls below fix both the order and the names of the saved fields, so renaming or moving
    // one changes the serialized form. m_AgentFlags is not among them, so the update switches are
    // not saved with the component.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Radius, "m_Radius");
        transfer.Transfer(m_Speed, "m_Speed");
        transfer.Transfer(m_Acceleration, "m_Acceleration");
        // This key has no m_ prefix, unlike its neighbours. Data is stored under exactly this
        // name, so making it uniform would lose the link to saved values.
        transfer.Transfer(m_AvoidancePriority, "avoidancePriority");
        transfer.Transfer(m_AngularSpeed, "m_AngularSpeed");
        transfer.Transfer(m_StoppingDistance, "m_StoppingDistance");
        transfer.Transfer(m_AutoTraverseOffMeshLink, "m_AutoTraverseOffMeshLink");
        transfer.Transfer(m_AutoBraking, "m_AutoBraking");
        transfer.Transfer(m_AutoRepath, "m_AutoRepath");
        // The three bools above take one byte each and would leave the next float off a 4-byte
        // boundary. A bool added to that group belongs before this call.
        transfer.Align();
        transfer.Transfer(m_Height, "m_Height");
        transfer.Transfer(m_BaseOffset, "m_BaseOffset");
        transfer.Transfer(m_WalkableMask, "m_WalkableMask");
        transfer.Transfer(m_ObstacleAvoidanceType, "m_ObstacleAvoidanceType");
    }

    static void InitializeClass();
    static void CleanupClass() {}

private:
    bool RequirePlaced(const char* operation) const;
    void AddToCrowd();
    void ApplyParams();
    void UpdateRotation(float dt);
    // The foot point lies in local space, so rotation and scale act on the offset. With a base
    // offset of 1, no rotation and unit scale, a pivot at (2, 5, 3) gives (2, 4, 3); a y scale of
    // 2 doubles the drop and gives (2, 3, 3).
    Vector3f FootPoint() const;
    const dtQueryFilter& Filter() const;
    bool FillLinkData(NavPolyRef ref, LinkData& data) const;
    uint32_t GetCurrentPolygonMask() const;

    Vector3f m_Destination;
    Vector3f m_RequestedDestination;
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    float m_BaseOffset = 0.0f;
    float m_Speed = 3.5f;
    float m_AngularSpeed = 120.0f;
    float m_CachedYaw;
    float m_Acceleration = 8.0f;
    float m_StoppingDistance = 0.0f;
    // Starts at -1, so IsPlaced is false until a crowd agent exists.
    int m_CrowdIndex = -1;
    int m_DeactivatedLinkId = 0;
    int m_ManagerIndex = -1;
    NavPolyRef m_TargetPolyRef = 0xffffffffu;
    int m_ObstacleAvoidanceType = 4;
    // All 32 bits are set, so a new agent excludes no area.
    uint32_t m_WalkableMask = 0xffffffffu;
    int m_AvoidancePriority = 50;
    bool m_AutoTraverseOffMeshLink = true;
    bool m_AutoBraking = true;
    bool m_AutoRepath = true;
    // Starts as 1 | 2 = 3: the agent drives both position and rotation, and is neither stopped nor
    // holding a destination.
    uint8_t m_AgentFlags = kUpdatePosition | kUpdateRotation;
};

void RecordClassCallbacks_NavMeshAgent();
