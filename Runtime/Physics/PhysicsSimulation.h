// The simulation step's records: what one kit step reported, kept until the
// manager has sent its messages. Components are named by instance ID and
// looked up again for every record, since a handler may destroy a collider
// or a body outright while later records of the same step still name it.
#pragma once

#include "Runtime/Core/Math/Vector3f.h"

#include <cstdint>
#include <vector>

class NxScene;
struct _MonoObject;

struct PhysicsTriggerRecord
{
    uint32_t status; // 1 enter, 2 leave, 4 stay
    int trigger;     // collider instance IDs
    int other;
};

struct PhysicsContactPointRecord
{
    int thisCollider; // 0 when the shape was gone
    int otherCollider;
    Vector3f point;
    Vector3f normal; // from the second collider towards the first
};

// The native collision record the collision messages carry.
struct PhysicsCollisionRecord
{
    uint32_t events = 0;      // 2 start of touch, 4 end of touch, 8 touch persists
    uint8_t receiverSide = 0; // which side the message being sent is for
    int bodies[2] = {0, 0};   // rigid bodies (0 for a static collider)
    int colliders[2] = {0, 0};
    Vector3f normalForce = Vector3f::zero();
    Vector3f frictionForce = Vector3f::zero();
    // Velocity of side 0 minus that of side 1.
    Vector3f relativeVelocity = Vector3f::zero();
    std::vector<PhysicsContactPointRecord> points;
};

// The report objects of the main scene.
void InstallSimulationReports(NxScene& scene);
void ReleaseSimulationReports(NxScene& scene);
// Fills the player loop's physics hooks, or empties them.
void InstallPhysicsPlayerLoopHooks();
void RemovePhysicsPlayerLoopHooks();
// The slot's manager puts its settings into the kit when another one did
// (a duplicate manager loaded beside it).
void EnsurePhysicsSettingsApplied();
// The managed Collision of a record, as seen from its receiver side.
_MonoObject* CreateManagedCollisionFromRecord(const PhysicsCollisionRecord& record);
