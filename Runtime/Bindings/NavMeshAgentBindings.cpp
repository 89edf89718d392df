// Internal calls of NuvraEngine.NavMeshAgent: destinations, paths, stops and
// warps, link control, queries from the agent's place, layer costs and the
// stored parameters. A receiver that is gone raises NullReferenceException;
// operations that need a placed agent log that they cannot run.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshAgent.h"

#include <mono/metadata/object.h>

#include <cstring>

namespace NavMeshAgentBindingsDetail
{
    // Callers test the result even though a missing receiver raises: the bodies then run on to a
    // zero or empty answer, or simply return.
    NavMeshAgent* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<NavMeshAgent>(self); }

    // Looks at the low 16 bits of the widened value and makes a strict bool of them: 0 is false,
    // while 1 and 0x80 are both true.
    bool ToBool(MonoBoolean value) { return (static_cast<unsigned>(value) & 0xffffu) != 0; }

    // The native path record of a managed NavMeshPath; a null path raises.
    NavMeshPathData* PathOf(MonoObject* path)
    {
        // A null managed reference is caught before its native pointer is read, since there is no
        // object to read it from.
        if (path == nullptr)
        {
            RaiseNullException("(null)");
            return nullptr;
        }
        // May still be null without an exception, for example after the path's native record was
        // destroyed and its pointer cleared. Callers must test the result for that case as well as
        // for a null path.
        return static_cast<NavMeshPathData*>(ReadNativeStructurePointer(path));
    }

    // Handed to managed code by value, so the order and width of the fields are a contract with
    // the managed side. The flags are full 32-bit integers rather than bool, which keeps the two
    // vectors at a fixed offset of 16 bytes.
    struct OffMeshLinkRecord
    {
        int32_t valid;
        int32_t activated;
        // Managed code holds the link by ID rather than by reference;
        // OffMeshLinkData_GetOffMeshLinkInternal in the NavMesh bindings turns such an ID back
        // into an object, with 0 meaning no link.
        int32_t instanceID;
        int32_t linkType;
        Vector3f startPos;
        Vector3f endPos;
    };
    // Four 4-byte integers make 16 bytes and two 12-byte vectors make 24, 40 in all. Padding or a
    // wider Vector3f would stop the build here instead of shifting fields on the managed side.
    static_assert(sizeof(OffMeshLinkRecord) == 40);

    // The target comes by address, as do the other vectors in these bindings. False is the answer
    // both when the receiver is gone and when the agent turns the target down; only the first case
    // also raises.
    MonoBoolean SetDestination(MonoObject* self, const Vector3f* target)
    {
        // The stated return type makes the lambda yield MonoBoolean; left to deduction it would be
        // bool, since both operands of the && are tested as bool.
        return GuardInternalCall([&]() -> MonoBoolean {
            NavMeshAgent* agent = Self(self);
            return agent != nullptr && agent->SetDestination(*target);
        });
    }

    // The result leaves through the pointer. When the receiver is gone nothing is written, so the
    // caller's vector keeps what it held.
    void GetDestination(MonoObject* self, Vector3f* value)
    {
        GuardInternalCall([&] {
            if (NavMeshAgent* agent = Self(self))
                *value = agent->GetDestination();
        });
    }

    // Serves the destination property. It makes the same agent call as SetDestination, but a
    // property setter has no return value, so the agent's answer is discarded.
    void SetDestinationDropped(MonoObject* self, const Vector3f* value)
    {
        GuardInternalCall([&] {
            if (NavMeshAgent* agent = Self(self))
                agent->SetDestination(*value);
        });
    }

// Getter is a bare member name pasted after "agent->", unlike the next two macros, which take a
// whole expression or statement. The output stays untouched if the receiver is gone.
#define NAV_AGENT_VECTOR_GETTER(Name, Getter)                        \
    void Name(MonoObject* self, Vector3f* value)                     \
    {                                                                \
        GuardInternalCall([&] {                                      \
            if (NavMeshAgent* agent = Self(self))                    \
                *value = agent->Getter();                            \
        });                                                          \
    }
// Expression is pasted where the local agent is in scope, so it must use exactly that name, and it
// runs only when agent is not null. The cast turns bool, enum and unsigned results into the type
// managed code expects; Type {} supplies zero for a receiver that is gone.
#define NAV_AGENT_GETTER(Name, Type, Expression)                     \
    Type Name(MonoObject* self)                                      \
    {                                                                \
        return GuardInternalCall([&]() -> Type {                     \
            NavMeshAgent* agent = Self(self);                        \
            return agent != nullptr ? static_cast<Type>(Expression) : Type {}; \
        });                                                          \
    }
// Statement may use both agent and value. The value arrives raw, so a MonoBoolean has to go
// through ToBool inside the argument, as the flag setters below do.
#define NAV_AGENT_SETTER(Name, Type, Statement)                      \
    void Name(MonoObject* self, Type value)                          \
    {                                                                \
        GuardInternalCall([&] {                                      \
            if (NavMeshAgent* agent = Self(self))                    \
                Statement;                                           \
        });                                                          \
    }

    // The first line expands to a float function that returns agent->GetStoppingDistance(), or
    // 0.0f once the exception for a missing receiver has been raised. The setter passes its number
    // on unchanged, so any range limit has to come from the agent.
    NAV_AGENT_GETTER(get_stoppingDistance, float, agent->GetStoppingDistance())
    NAV_AGENT_SETTER(set_stoppingDistance, float, agent->SetStoppingDistance(value))
    NAV_AGENT_VECTOR_GETTER(get_velocity, GetVelocity)
    NAV_AGENT_VECTOR_GETTER(get_nextPosition, GetNextPosition)
    NAV_AGENT_VECTOR_GETTER(get_steeringTarget, GetSteeringTarget)
    NAV_AGENT_VECTOR_GETTER(get_desiredVelocity, GetDesiredVelocity)
    NAV_AGENT_VECTOR_GETTER(get_pathEndPosition, GetPathEndPosition)

    void set_velocity(MonoObject* self, const Vector3f* value)
    {
        // Written out by hand because the setter macro takes its argument by value, while a vector
        // arrives as a pointer that has to be dereferenced.
        GuardInternalCall([&] {
            if (NavMeshAgent* agent = Self(self))
                agent->SetVelocity(*value);
        });
    }

    void set_nextPosition(MonoObject* self, const Vector3f* value)
    {
        // The pointer is read only after the receiver has been resolved, so a call on a missing
        // agent never touches it.
        GuardInternalCall([&] {
            if (NavMeshAgent* agent = Self(self))
                agent->SetNextPosition(*value);
        });
    }

    // ActivateCurrentOffMeshLink is a method, not a property, but it has a setter's shape, one
    // value in and nothing out, so the setter macro fits it.
    NAV_AGENT_GETTER(get_remainingDistance, float, agent->GetRemainingDistance())
    NAV_AGENT_GETTER(get_baseOffset, float, agent->GetBaseOffset())
    NAV_AGENT_SETTER(set_baseOffset, float, agent->SetBaseOffset(value))
    NAV_AGENT_GETTER(get_isOnOffMeshLink, MonoBoolean, agent->IsOnOffMeshLink())
    NAV_AGENT_SETTER(ActivateCurrentOffMeshLink, MonoBoolean, agent->ActivateCurrentOffMeshLink(ToBool(value)))

    OffMeshLinkRecord LinkData(MonoObject* self, bool current)
    {
        // Shared body of the two link queries below; current selects which of the agent's links is
        // asked for, and the conversion to the managed layout stays in one place.
        return GuardInternalCall([&]() -> OffMeshLinkRecord {
            OffMeshLinkRecord record;
            // Clears the record first, so a missing receiver or a query that finds no link returns
            // all zeros, with valid equal to 0, rather than stack contents.
            std::memset(&record, 0, sizeof(record));
            if (NavMeshAgent* agent = Self(self))
            {
                // The qualifier is needed: inside this function a plain LinkData means the
                // function itself, not the agent's nested type.
                NavMeshAgent::LinkData data;
                // The native data is copied only after a true answer, so whatever a failed query
                // leaves in it does not get out. Brace initialisation also refuses narrowing, so a
                // field that grew beyond 32 bits would fail to compile here. The values are
                // positional and must follow the order of OffMeshLinkRecord.
                if (current ? agent->GetCurrentOffMeshLinkData(data) : agent->GetNextOffMeshLinkData(data))
                    record = OffMeshLinkRecord {data.valid, data.activated, data.instanceID, data.linkType,
                        data.startPos, data.endPos};
            }
            return record;
        });
    }

    // The record is returned by value, so each call gives the script a snapshot that does not
    // follow later changes of the agent.
    OffMeshLinkRecord GetCurrentOffMeshLinkDataInternal(MonoObject* self) { return LinkData(self, true); }
    OffMeshLinkRecord GetNextOffMeshLinkDataInternal(MonoObject* self) { return LinkData(self, false); }

    void CompleteOffMeshLink(MonoObject* self)
    {
        // Nothing is returned, so a script learns of a missing receiver only through the
        // exception; an agent that is on no link has to deal with the call itself.
        GuardInternalCall([&] {
            if (NavMeshAgent* agent = Self(self))
                agent->CompleteOffMeshLink();
        });
    }

    // The flag getters give exactly 0 or 1 if the agent answers with bool, and the setters reduce
    // the managed byte with ToBool first. get_pathStatus gives 0 for a receiver that is gone,
    // whereas NavMeshPath_get_status gives 2 for a path without a record, so the two fallbacks
    // must not be mixed up.
    NAV_AGENT_GETTER(get_autoTraverseOffMeshLink, MonoBoolean, agent->GetAutoTraverseOffMeshLink())
    NAV_AGENT_SETTER(set_autoTraverseOffMeshLink, MonoBoolean, agent->SetAutoTraverseOffMeshLink(ToBool(value)))
    NAV_AGENT_GETTER(get_autoBraking, MonoBoolean, agent->GetAutoBraking())
    NAV_AGENT_SETTER(set_autoBraking, MonoBoolean, agent->SetAutoBraking(ToBool(value)))
    NAV_AGENT_GETTER(get_autoRepath, MonoBoolean, agent->GetAutoRepath())
    NAV_AGENT_SETTER(set_autoRepath, MonoBoolean, agent->SetAutoRepath(ToBool(value)))
    NAV_AGENT_GETTER(get_hasPath, MonoBoolean, agent->HasPath())
    NAV_AGENT_GETTER(get_pathPending, MonoBoolean, agent->PathPending())
    NAV_AGENT_GETTER(get_isPathStale, MonoBoolean, agent->IsPathStale())
    NAV_AGENT_GETTER(get_pathStatus, int, agent->GetPathStatus())

    MonoBoolean Warp(MonoObject* self, const Vector3f* position)
    {
        // The agent's own verdict is passed back; a missing receiver also gives false, but with
        // the exception pending.
        return GuardInternalCall([&]() -> MonoBoolean {
            NavMeshAgent* agent = Self(self);
            return agent != nullptr && agent->Warp(*position);
        });
    }

    void Move(MonoObject* self, const Vector3f* offset)
    {
        // The offset is handed on as given: no scaling by frame time happens at this level, so a
        // script that wants a speed must scale it first.
        GuardInternalCall([&] {
            if (NavMeshAgent* agent = Self(self))
                agent->Move(*offset);
        });
    }

    // Another method made with the setter macro; its single flag goes through ToBool. Resume takes
    // no argument and so is written out.
    NAV_AGENT_SETTER(Stop, MonoBoolean, agent->Stop(ToBool(value)))

    void Resume(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (NavMeshAgent* agent = Self(self))
                agent->Resume();
        });
    }

    void ResetPath(MonoObject* self)
    {
        // Acts on the agent's own path only. A managed NavMeshPath is emptied through
        // NavMeshPath_ClearCornersInternal instead.
        GuardInternalCall([&] {
            if (NavMeshAgent* agent = Self(self))
                agent->ResetPath();
        });
    }

    // The receiver is checked before the path, so when both are missing just the receiver's
    // exception is raised and PathOf is not reached.
    MonoBoolean SetPath(MonoObject* self, MonoObject* path)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            NavMeshAgent* agent = Self(self);
            if (agent == nullptr)
                return false;
            NavMeshPathData* record = PathOf(path);
            // A path object without a native record gives false and no exception, because PathOf
            // raises only for a null reference.
            return record != nullptr && agent->SetPath(*record);
        });
    }

    // The opposite direction to SetPath: the agent writes into the record. The managed path must
    // already own one, since none is created here; without it the call does nothing.
    void CopyPathTo(MonoObject* self, MonoObject* path)
    {
        GuardInternalCall([&] {
            NavMeshAgent* agent = Self(self);
            if (agent == nullptr)
                return;
            if (NavMeshPathData* record = PathOf(path))
                agent->CopyPathTo(*record);
        });
    }

    // The hit is filled through the pointer by the agent's DistanceToEdge. If the receiver is gone
    // it is not written, unlike the static NavMesh queries, which store the nothing-found hit when
    // there is no mesh.
    MonoBoolean FindClosestEdge(MonoObject* self, NavMeshHit* hit)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            NavMeshAgent* agent = Self(self);
            return agent != nullptr && agent->DistanceToEdge(*hit);
        });
    }

    // Takes only the far end of the ray. The managed order, target and then hit, is kept in the
    // native call, whereas the mesh's own Raycast takes the hit first.
    MonoBoolean Raycast(MonoObject* self, const Vector3f* target, NavMeshHit* hit)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            NavMeshAgent* agent = Self(self);
            return agent != nullptr && agent->Raycast(*target, *hit);
        });
    }

    // No start point or layer mask is passed, unlike NavMesh_CalculatePathInternal, so the agent
    // has to supply whatever it needs of these. The result goes into the caller's record, not back
    // through the return value.
    MonoBoolean CalculatePathInternal(MonoObject* self, const Vector3f* target, MonoObject* path)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            NavMeshAgent* agent = Self(self);
            if (agent == nullptr)
                return false;
            NavMeshPathData* record = PathOf(path);
            // The count is reduced to a flag: 3 polygons give true, while 0 or a negative result
            // gives false. The test of record comes first because the call dereferences it.
            return record != nullptr && agent->CalculatePolygonPath(*target, *record) > 0;
        });
    }

    // The mask is handed on as a plain int and maxDistance without a check; the hit is written
    // only by the agent.
    MonoBoolean SamplePathPosition(MonoObject* self, int mask, float maxDistance, NavMeshHit* hit)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            NavMeshAgent* agent = Self(self);
            return agent != nullptr && agent->SamplePathPosition(mask, maxDistance, *hit);
        });
    }

    // The layer becomes unsigned with no range test in this body. A negative index turns into a
    // very large one, -1 into 4294967295, so one upper-bound comparison is enough to tell it from
    // a real layer.
    void SetLayerCost(MonoObject* self, int layer, float cost)
    {
        GuardInternalCall([&] {
            if (NavMeshAgent* agent = Self(self))
                agent->SetLayerCost(static_cast<unsigned>(layer), cost);
        });
    }

    // Uses the same conversion as SetLayerCost, so both address the same layer for a given index.
    // The 0.0f stands for a receiver that is gone, not for a cost the agent reported.
    float GetLayerCost(MonoObject* self, int layer)
    {
        return GuardInternalCall([&]() -> float {
            NavMeshAgent* agent = Self(self);
            return agent != nullptr ? agent->GetLayerCost(static_cast<unsigned>(layer)) : 0.0f;
        });
    }

    // The mask crosses as a signed int but is a set of 32 bits: -1 from the script arrives as
    // 0xFFFFFFFF and reads back as -1. The avoidance type and priority are passed as plain
    // integers with no range test here.
    NAV_AGENT_GETTER(get_walkableMask, int, agent->GetWalkableMask())
    NAV_AGENT_SETTER(set_walkableMask, int, agent->SetWalkableMask(static_cast<uint32_t>(value)))
    NAV_AGENT_GETTER(get_speed, float, agent->GetSpeed())
    NAV_AGENT_SETTER(set_speed, float, agent->SetSpeed(value))
    NAV_AGENT_GETTER(get_angularSpeed, float, agent->GetAngularSpeed())
    NAV_AGENT_SETTER(set_angularSpeed, float, agent->SetAngularSpeed(value))
    NAV_AGENT_GETTER(get_acceleration, float, agent->GetAcceleration())
    NAV_AGENT_SETTER(set_acceleration, float, agent->SetAcceleration(value))
    NAV_AGENT_GETTER(get_updatePosition, MonoBoolean, agent->GetUpdatePosition())
    NAV_AGENT_SETTER(set_updatePosition, MonoBoolean, agent->SetUpdatePosition(ToBool(value)))
    NAV_AGENT_GETTER(get_updateRotation, MonoBoolean, agent->GetUpdateRotation())
    NAV_AGENT_SETTER(set_updateRotation, MonoBoolean, agent->SetUpdateRotation(ToBool(value)))
    NAV_AGENT_GETTER(get_radius, float, agent->GetRadius())
    NAV_AGENT_SETTER(set_radius, float, agent->SetRadius(value))
    NAV_AGENT_GETTER(get_height, float, agent->GetHeight())
    NAV_AGENT_SETTER(set_height, float, agent->SetHeight(value))
    NAV_AGENT_GETTER(get_obstacleAvoidanceType, int, agent->GetObstacleAvoidanceType())
    NAV_AGENT_SETTER(set_obstacleAvoidanceType, int, agent->SetObstacleAvoidanceType(value))
    NAV_AGENT_GETTER(get_avoidancePriority, int, agent->GetAvoidancePriority())
    NAV_AGENT_SETTER(set_avoidancePriority, int, agent->SetAvoidancePriority(value))

#undef NAV_AGENT_VECTOR_GETTER
#undef NAV_AGENT_GETTER
#undef NAV_AGENT_SETTER

#define NAV_AGENT_CALL(name, function) NUVRA_BINDING("NuvraEngine.NavMeshAgent::" name, function)
    const BindingEntry kBindings[] = {
        NAV_AGENT_CALL("INTERNAL_CALL_SetDestination", SetDestination),
        NAV_AGENT_CALL("INTERNAL_get_destination", GetDestination),
        NAV_AGENT_CALL("INTERNAL_set_destination", SetDestinationDropped),
        NAV_AGENT_CALL("get_stoppingDistance", get_stoppingDistance),
        NAV_AGENT_CALL("set_stoppingDistance", set_stoppingDistance),
        NAV_AGENT_CALL("INTERNAL_get_velocity", get_velocity),
        NAV_AGENT_CALL("INTERNAL_set_velocity", set_velocity),
        NAV_AGENT_CALL("INTERNAL_get_nextPosition", get_nextPosition),
        NAV_AGENT_CALL("INTERNAL_set_nextPosition", set_nextPosition),
        NAV_AGENT_CALL("INTERNAL_get_steeringTarget", get_steeringTarget),
        NAV_AGENT_CALL("INTERNAL_get_desiredVelocity", get_desiredVelocity),
        NAV_AGENT_CALL("get_remainingDistance", get_remainingDistance),
        NAV_AGENT_CALL("get_baseOffset", get_baseOffset),
        NAV_AGENT_CALL("set_baseOffset", set_baseOffset),
        NAV_AGENT_CALL("get_isOnOffMeshLink", get_isOnOffMeshLink),
        NAV_AGENT_CALL("ActivateCurrentOffMeshLink", ActivateCurrentOffMeshLink),
        NAV_AGENT_CALL("GetCurrentOffMeshLinkDataInternal", GetCurrentOffMeshLinkDataInternal),
        NAV_AGENT_CALL("GetNextOffMeshLinkDataInternal", GetNextOffMeshLinkDataInternal),
        NAV_AGENT_CALL("CompleteOffMeshLink", CompleteOffMeshLink),
        NAV_AGENT_CALL("get_autoTraverseOffMeshLink", get_autoTraverseOffMeshLink),
        NAV_AGENT_CALL("set_autoTraverseOffMeshLink", set_autoTraverseOffMeshLink),
        NAV_AGENT_CALL("get_autoBraking", get_autoBraking),
        NAV_AGENT_CALL("set_autoBraking", set_autoBraking),
        NAV_AGENT_CALL("get_autoRepath", get_autoRepath),
        NAV_AGENT_CALL("set_autoRepath", set_autoRepath),
        NAV_AGENT_CALL("get_hasPath", get_hasPath),
        NAV_AGENT_CALL("get_pathPending", get_pathPending),
        NAV_AGENT_CALL("get_isPathStale", get_isPathStale),
        NAV_AGENT_CALL("get_pathStatus", get_pathStatus),
        NAV_AGENT_CALL("INTERNAL_get_pathEndPosition", get_pathEndPosition),
        NAV_AGENT_CALL("INTERNAL_CALL_Warp", Warp),
        NAV_AGENT_CALL("INTERNAL_CALL_Move", Move),
        NAV_AGENT_CALL("Stop", Stop),
        NAV_AGENT_CALL("Resume", Resume),
        NAV_AGENT_CALL("ResetPath", ResetPath),
        NAV_AGENT_CALL("SetPath", SetPath),
        NAV_AGENT_CALL("CopyPathTo", CopyPathTo),
        NAV_AGENT_CALL("FindClosestEdge", FindClosestEdge),
        NAV_AGENT_CALL("INTERNAL_CALL_Raycast", Raycast),
        NAV_AGENT_CALL("INTERNAL_CALL_CalculatePathInternal", CalculatePathInternal),
        NAV_AGENT_CALL("SamplePathPosition", SamplePathPosition),
        NAV_AGENT_CALL("SetLayerCost", SetLayerCost),
        NAV_AGENT_CALL("GetLayerCost", GetLayerCost),
        NAV_AGENT_CALL("get_walkableMask", get_walkableMask),
        NAV_AGENT_CALL("set_walkableMask", set_walkableMask),
        NAV_AGENT_CALL("get_speed", get_speed),
        NAV_AGENT_CALL("set_speed", set_speed),
        NAV_AGENT_CALL("get_angularSpeed", get_angularSpeed),
        NAV_AGENT_CALL("set_angularSpeed", set_angularSpeed),
        NAV_AGENT_CALL("get_acceleration", get_acceleration),
        NAV_AGENT_CALL("set_acceleration", set_acceleration),
        NAV_AGENT_CALL("get_updatePosition", get_updatePosition),
        NAV_AGENT_CALL("set_updatePosition", set_updatePosition),
        NAV_AGENT_CALL("get_updateRotation", get_updateRotation),
        NAV_AGENT_CALL("set_updateRotation", set_updateRotation),
        NAV_AGENT_CALL("get_radius", get_radius),
        NAV_AGENT_CALL("set_radius", set_radius),
        NAV_AGENT_CALL("get_height", get_height),
        NAV_AGENT_CALL("set_height", set_height),
        NAV_AGENT_CALL("get_obstacleAvoidanceType", get_obstacleAvoidanceType),
        NAV_AGENT_CALL("set_obstacleAvoidanceType", set_obstacleAvoidanceType),
        NAV_AGENT_CALL("get_avoidancePriority", get_avoidancePriority),
        NAV_AGENT_CALL("set_avoidancePriority", set_avoidancePriority),
    };
#undef NAV_AGENT_CALL
    // Functions are matched to managed methods by the text in the table, so a renamed method or
    // changed parameter list needs the same change there. In this table the INTERNAL_ names mark
    // the bodies that take a Vector3f by pointer.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
