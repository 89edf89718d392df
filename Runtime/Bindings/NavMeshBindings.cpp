// Internal calls of NuvraEngine.NavMesh (queries on the scene's navigation
// mesh, layer costs, triangulation), NuvraEngine.NavMeshPath (its native
// record, corners and status), NuvraEngine.OffMeshLink,
// NuvraEngine.NavMeshObstacle and NuvraEngine.OffMeshLinkData. Without a scene mesh the queries answer with
// the nothing-found hit.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingGlue.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Navigation/Core/dtQueryFilter.h"
#include "Runtime/Navigation/NavMesh.h"
#include "Runtime/Navigation/NavMeshLayers.h"
#include "Runtime/Navigation/NavMeshObstacle.h"
#include "Runtime/Navigation/NavMeshSettings.h"
#include "Runtime/Navigation/OffMeshLink.h"

#include <mono/metadata/object.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace NavMeshBindingsDetail
{
    // A mesh object whose internal mesh has not been built or loaded counts as no mesh. The
    // queries below can therefore test one pointer and need no check of their own for the inner
    // one.
    NavMesh* SceneMesh()
    {
        NavMeshSettings* settings = GetNavMeshSettings();
        NavMesh* mesh = settings != nullptr ? settings->GetNavMesh() : nullptr;
        return mesh != nullptr && mesh->GetInternalNavMesh() != nullptr ? mesh : nullptr;
    }

    // Converts the script's signed mask to its 32 bits, so -1 becomes 0xFFFFFFFF. The filter is
    // returned by value and built anew for each query, so no mask carries over from one call to
    // the next.
    dtQueryFilter MaskFilter(int mask) { return dtQueryFilter::AllLayers(static_cast<uint32_t>(mask)); }

    // Tells two cases apart: a null managed path raises, while a path object whose native pointer
    // is null gives null quietly. Callers treat both as failure.
    NavMeshPathData* PathOrRaise(MonoObject* path)
    {
        if (path == nullptr)
        {
            RaiseNullException("(null)");
            return nullptr;
        }
        return static_cast<NavMeshPathData*>(ReadNativeStructurePointer(path));
    }

    // True means what the mesh's Raycast reports; with no mesh the answer is false.
    MonoBoolean NavMesh_Raycast(const Vector3f* source, const Vector3f* target, NavMeshHit* hit, int mask)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            NavMesh* mesh = SceneMesh();
            if (mesh == nullptr)
            {
                *hit = NavMeshHit::None();
                // A false answer alone would leave the script's hit as it was, so the
                // nothing-found value is stored before returning.
                return false;
            }
            // The native call wants the hit first and the filter last, while the managed signature
            // puts the two points first. Source and target have the same type, so swapping them
            // would still compile.
            return mesh->Raycast(*hit, *source, *target, MaskFilter(mask));
        });
    }

    MonoBoolean NavMesh_CalculatePathInternal(const Vector3f* source, const Vector3f* target, int mask, MonoObject* path)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            // The path is checked before the mesh, so a null path raises even in a scene that has
            // no mesh.
            NavMeshPathData* record = PathOrRaise(path);
            NavMesh* mesh = SceneMesh();
            // With no mesh the record is left alone: a path calculated earlier keeps its polygons
            // although this call answers false.
            if (record == nullptr || mesh == nullptr)
                return false;
            // The native result is a count, and anything above zero is success: 5 gives true, 0
            // gives false.
            return mesh->CalculatePath(*record, *source, *target, MaskFilter(mask)) > 0;
        });
    }

    // Same pattern as NavMesh_Raycast: the hit gets the nothing-found value when there is no mesh,
    // otherwise the mesh fills it.
    MonoBoolean NavMesh_FindClosestEdge(const Vector3f* position, NavMeshHit* hit, int mask)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            NavMesh* mesh = SceneMesh();
            if (mesh == nullptr)
            {
                *hit = NavMeshHit::None();
                return false;
            }
            return mesh->FindClosestEdge(*hit, *position, MaskFilter(mask));
        });
    }

    MonoBoolean NavMesh_SamplePosition(const Vector3f* position, NavMeshHit* hit, float maxDistance, int mask)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            NavMesh* mesh = SceneMesh();
            if (mesh == nullptr)
            {
                *hit = NavMeshHit::None();
                return false;
            }
            // The last two arguments change places: the script passes maxDistance before the mask,
            // while the mesh takes the filter before the distance.
            return mesh->SamplePosition(*hit, *position, MaskFilter(mask), maxDistance);
        });
    }

    // Costs belong to the layer settings, not to the scene's mesh, so they can be changed while no
    // mesh is loaded. Without a settings object the call does nothing.
    void NavMesh_SetLayerCost(int layer, float cost)
    {
        GuardInternalCall([&] {
            if (NavMeshLayers* layers = GetNavMeshLayers())
                layers->SetLayerCost(static_cast<unsigned>(layer), cost);
        });
    }

    // The index is cast as in NavMesh_SetLayerCost, so a negative one becomes a large unsigned
    // number rather than reaching back before the first layer.
    float NavMesh_GetLayerCost(int layer)
    {
        return GuardInternalCall([&]() -> float {
            NavMeshLayers* layers = GetNavMeshLayers();
            return layers != nullptr ? layers->GetLayerCost(static_cast<unsigned>(layer)) : 0.0f;
        });
    }

    int NavMesh_GetNavMeshLayerFromName(MonoString* name)
    {
        return GuardInternalCall([&]() -> int {
            NavMeshLayers* layers = GetNavMeshLayers();
            // Without the layer settings the answer is -1, which cannot be mistaken for layer 0, a
            // usable index.
            return layers != nullptr ? layers->GetNavMeshLayerFromName(ScriptingStringToStdString(name)) : -1;
        });
    }

    // Copies native vectors into a new managed array. The result is null when the managed Vector3
    // class is not found or the array cannot be made, so it can differ from an empty array.
    MonoArray* VectorArray(const std::vector<Vector3f>& values)
    {
        MonoClass* klass = GetMonoManager().GetEngineClass("Vector3");
        MonoArray* array = klass != nullptr ? CreateScriptingArray(klass, values.size()) : nullptr;
        // The elements are copied as raw bytes, which needs managed Vector3 and Vector3f to have
        // the same layout; two vectors copy 24 bytes. An empty list skips the copy, because
        // element 0 does not exist and data() may be null.
        if (array != nullptr && !values.empty())
            std::memcpy(GetScriptingArrayElementPtr<Vector3f>(array, 0), values.data(), values.size() * sizeof(Vector3f));
        return array;
    }

    // Integer counterpart of VectorArray. The class comes from the Mono runtime itself, so there
    // is no lookup by name that could fail.
    MonoArray* IntArray(const std::vector<int>& values)
    {
        MonoArray* array = CreateScriptingArray(mono_get_int32_class(), values.size());
        // Same rule as in VectorArray: element 0 may be addressed only if the array has one.
        if (array != nullptr && !values.empty())
            std::memcpy(GetScriptingArrayElementPtr<int>(array, 0), values.data(), values.size() * sizeof(int));
        return array;
    }

    // All three outputs are assigned whether or not a mesh exists; without one the lists stay
    // empty and the script gets zero-length arrays. The output pointers themselves must not be
    // null here, unlike in NavMesh_Triangulate.
    void NavMesh_TriangulateInternal(MonoArray** vertices, MonoArray** indices, MonoArray** layers)
    {
        GuardInternalCall([&] {
            std::vector<int> layerList, indexList;
            std::vector<Vector3f> vertexList;
            // Triangulate takes layers, indices, vertices, the reverse of the output order. Layers
            // and indices are both lists of int, so swapping them would compile and quietly give
            // wrong data.
            if (NavMesh* mesh = SceneMesh())
                mesh->Triangulate(layerList, indexList, vertexList);
            *vertices = VectorArray(vertexList);
            *indices = IntArray(indexList);
            *layers = IntArray(layerList);
        });
    }

    // The form with two outputs. It skips an output whose pointer is null, and with no mesh it
    // returns without touching either, where NavMesh_TriangulateInternal would store empty arrays.
    void NavMesh_Triangulate(MonoArray** vertices, MonoArray** indices)
    {
        GuardInternalCall([&] {
            NavMesh* mesh = SceneMesh();
            if (mesh == nullptr)
                return;
            std::vector<int> layerList, indexList;
            std::vector<Vector3f> vertexList;
            // The layers are collected because the native call needs somewhere to put them, and
            // are then dropped with the local list.
            mesh->Triangulate(layerList, indexList, vertexList);
            if (vertices != nullptr)
                *vertices = VectorArray(vertexList);
            if (indices != nullptr)
                *indices = IntArray(indexList);
        });
    }

    // Shared by AddOffMeshLinks and RestoreNavMesh: both names stay bound, and calling them has no
    // effect.
    void NavMesh_Nothing() {}

    // Creates the record that the managed path owns until NavMeshPath_DestroyNavMeshPath frees it.
    // The two must stay a matched new and delete of the same type.
    void NavMeshPath_ctor(MonoObject* self)
    {
        GuardInternalCall([&] {
            // A failed allocation gives null instead of a C++ exception. The null is stored as it
            // is, and the other path calls treat it as a path without a record.
            NavMeshPathData* record = new (std::nothrow) NavMeshPathData();
            SetNativeStructurePointer(self, record);
        });
    }

    // Runs on the finaliser thread: only a live record is freed, and nothing
    // here may raise.
    void NavMeshPath_DestroyNavMeshPath(MonoObject* self)
    {
        if (self == nullptr)
            return;
        NavMeshPathData* record = static_cast<NavMeshPathData*>(ReadNativeStructurePointer(self));
        // This also makes a second call harmless: the first one left a null pointer behind, so
        // there is nothing more to free.
        if (record == nullptr)
            return;
        // The managed pointer is cleared before the delete, so the object does not go on holding
        // the address of freed memory.
        SetNativeStructurePointer(self, nullptr);
        delete record;
    }

    // Corners are not kept in the record but worked out on request, so setting the count to zero
    // is enough to empty the path. The record stays allocated for reuse, and its status is not
    // changed.
    void NavMeshPath_ClearCornersInternal(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (NavMeshPathData* record = GetNativeStructure<NavMeshPathData>(self))
                record->polygonCount = 0;
        });
    }

    MonoArray* NavMeshPath_CalculateCornersInternal(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoArray* {
            NavMeshPathData* record = GetNativeStructure<NavMeshPathData>(self);
            // Null is returned only for a missing record; a path that exists but has no corners
            // gives an empty array below.
            if (record == nullptr)
                return nullptr;
            NavMesh* mesh = SceneMesh();
            // Besides answering early, the test on the count protects the conversion to size_t
            // further down, where a negative number would become a huge size.
            if (mesh == nullptr || record->polygonCount <= 0)
                return VectorArray({});
            // Room for a corner per polygon and both ends: on the stack below
            // 2000 bytes (with 16-byte alignment), else from the heap.
            const size_t room = static_cast<size_t>(record->polygonCount) + 2;
            // Both buffers are declared at this level so that corners stays valid until the result
            // has been copied at the end, whichever of them it points to.
            alignas(16) unsigned char stackBuffer[2000];
            std::vector<Vector3f> heapBuffer;
            Vector3f* corners = reinterpret_cast<Vector3f*>(stackBuffer);
            // With 12-byte vectors, 163 polygons need room for 165 corners: 1980 + 15 = 1995,
            // which is below 2000 and stays on the stack. One polygon more gives 1992 + 15 = 2007
            // and goes to the heap.
            if (room * sizeof(Vector3f) + 15 >= sizeof(stackBuffer))
            {
                // It has to be resize, not reserve: the elements must exist before
                // CalculateCorners writes to them through the raw pointer.
                heapBuffer.resize(room);
                corners = heapBuffer.data();
            }
            // The room is passed as the limit for writing; n is how many corners were really
            // produced and may be smaller.
            const int n = mesh->CalculateCorners(corners, static_cast<int>(room), *record);
            // A negative n is raised to 0, giving an empty range; otherwise the end would lie
            // before the start. The corners are copied out before either buffer goes away.
            return VectorArray(std::vector<Vector3f>(corners, corners + std::max(n, 0)));
        });
    }

    int NavMeshPath_get_status(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            NavMeshPathData* record = GetNativeStructure<NavMeshPathData>(self);
            // A path without a record answers 2 rather than the 0 the getter macros use, so it
            // does not read as status 0.
            return record != nullptr ? record->status : 2;
        });
    }

    // The unnamed first parameter only keeps the place of an argument the managed call passes; the
    // ID alone decides the result.
    MonoObject* OffMeshLinkData_GetOffMeshLinkInternal(void*, int instanceID)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Object* object = instanceID != 0 ? InstanceIDToObjectNoLock(instanceID) : nullptr;
            // An ID may be zero, belong to an object that is gone or name one of another class.
            // Each gives null without an exception, so the script only has to test for null.
            if (object == nullptr || !object->IsDerivedFrom(ClassID::OffMeshLink))
                return nullptr;
            return GetOrCreateManagedObject(object);
        });
    }

    // Only the receiver is resolved in this raising way; the transforms passed to the setters
    // below are not.
    OffMeshLink* Link(MonoObject* self) { return ResolveNativeObjectOrThrow<OffMeshLink>(self); }

// Expression must refer to the local link by that name. Type has to be a single name, because
// MonoObject* {} is not a valid expression; the alias ManagedReference below exists for that, and
// the setters, which have no Type {}, can use MonoObject* directly.
#define NAV_LINK_GETTER(Name, Type, Expression)                      \
    Type Name(MonoObject* self)                                      \
    {                                                                \
        return GuardInternalCall([&]() -> Type {                     \
            OffMeshLink* link = Link(self);                          \
            return link != nullptr ? static_cast<Type>(Expression) : Type {}; \
        });                                                          \
    }
// Statement sees link and the raw value. Conversions such as LinkBool or resolving a Transform
// belong in the argument, where they run only once the receiver is known to exist.
#define NAV_LINK_SETTER(Name, Type, Statement)                       \
    void Name(MonoObject* self, Type value)                          \
    {                                                                \
        GuardInternalCall([&] {                                      \
            if (OffMeshLink* link = Link(self))                      \
                Statement;                                           \
        });                                                          \
    }
    using ManagedReference = MonoObject*;
    // The same test as ToBool in the agent bindings: any nonzero managed byte counts as true.
    bool LinkBool(MonoBoolean value) { return (static_cast<unsigned>(value) & 0xffffu) != 0; }
    // The two transform setters resolve their value without raising, so only a missing receiver
    // gives an exception there. The transform getters hand back the managed object of the native
    // transform, creating it if needed. The layer crosses as int and is stored as unsigned, with
    // no range test here.
    NAV_LINK_GETTER(Link_get_activated, MonoBoolean, link->GetActivated())
    NAV_LINK_SETTER(Link_set_activated, MonoBoolean, link->SetActivated(LinkBool(value)))
    NAV_LINK_GETTER(Link_get_occupied, MonoBoolean, link->GetOccupied())
    NAV_LINK_GETTER(Link_get_costOverride, float, link->GetCostOverride())
    NAV_LINK_SETTER(Link_set_costOverride, float, link->SetCostOverride(value))
    NAV_LINK_GETTER(Link_get_biDirectional, MonoBoolean, link->GetBiDirectional())
    NAV_LINK_SETTER(Link_set_biDirectional, MonoBoolean, link->SetBiDirectional(LinkBool(value)))
    NAV_LINK_GETTER(Link_get_navMeshLayer, int, link->GetNavMeshLayer())
    NAV_LINK_SETTER(Link_set_navMeshLayer, int, link->SetNavMeshLayer(static_cast<uint32_t>(value)))
    NAV_LINK_GETTER(Link_get_autoUpdatePositions, MonoBoolean, link->GetAutoUpdatePositions())
    NAV_LINK_SETTER(Link_set_autoUpdatePositions, MonoBoolean, link->SetAutoUpdatePositions(LinkBool(value)))
    NAV_LINK_GETTER(Link_get_startTransform, ManagedReference, GetOrCreateManagedObject(link->GetStartTransform()))
    NAV_LINK_SETTER(Link_set_startTransform, MonoObject*, link->SetStartTransform(ResolveNativeObject<Transform>(value)))
    NAV_LINK_GETTER(Link_get_endTransform, ManagedReference, GetOrCreateManagedObject(link->GetEndTransform()))
    NAV_LINK_SETTER(Link_set_endTransform, MonoObject*, link->SetEndTransform(ResolveNativeObject<Transform>(value)))
#undef NAV_LINK_GETTER
#undef NAV_LINK_SETTER

    void Link_UpdatePositions(MonoObject* self)
    {
        GuardInternalCall([&] {
            if (OffMeshLink* link = Link(self))
                link->UpdatePositions();
        });
    }

    // The obstacle counterpart of Link, used by both macros below and by the two velocity calls.
    NavMeshObstacle* Obstacle(MonoObject* self) { return ResolveNativeObjectOrThrow<NavMeshObstacle>(self); }

// Works like NAV_LINK_GETTER, but the local is called obstacle, so an expression written for one
// macro does not compile in the other.
#define NAV_OBSTACLE_GETTER(Name, Type, Expression)                  \
    Type Name(MonoObject* self)                                      \
    {                                                                \
        return GuardInternalCall([&]() -> Type {                     \
            NavMeshObstacle* obstacle = Obstacle(self);              \
            return obstacle != nullptr ? static_cast<Type>(Expression) : Type {}; \
        });                                                          \
    }
#define NAV_OBSTACLE_SETTER(Name, Type, Statement)                   \
    void Name(MonoObject* self, Type value)                          \
    {                                                                \
        GuardInternalCall([&] {                                      \
            if (NavMeshObstacle* obstacle = Obstacle(self))          \
                Statement;                                           \
        });                                                          \
    }
    // set_carving repeats the LinkBool test in place. The managed carvingMoveThreshold maps to the
    // native MoveThreshold, so a search for one name will not find the other.
    NAV_OBSTACLE_GETTER(Obstacle_get_height, float, obstacle->GetHeight())
    NAV_OBSTACLE_SETTER(Obstacle_set_height, float, obstacle->SetHeight(value))
    NAV_OBSTACLE_GETTER(Obstacle_get_radius, float, obstacle->GetRadius())
    NAV_OBSTACLE_SETTER(Obstacle_set_radius, float, obstacle->SetRadius(value))
    NAV_OBSTACLE_GETTER(Obstacle_get_carving, MonoBoolean, obstacle->GetCarving())
    NAV_OBSTACLE_SETTER(Obstacle_set_carving, MonoBoolean, obstacle->SetCarving((static_cast<unsigned>(value) & 0xffffu) != 0))
    NAV_OBSTACLE_GETTER(Obstacle_get_carvingMoveThreshold, float, obstacle->GetMoveThreshold())
    NAV_OBSTACLE_SETTER(Obstacle_set_carvingMoveThreshold, float, obstacle->SetMoveThreshold(value))
#undef NAV_OBSTACLE_GETTER
#undef NAV_OBSTACLE_SETTER

    void Obstacle_get_velocity(MonoObject* self, Vector3f* value)
    {
        // A vector leaves by pointer and does not fit the by-value macros. With the receiver gone
        // the output is not written.
        GuardInternalCall([&] {
            if (NavMeshObstacle* obstacle = Obstacle(self))
                *value = obstacle->GetVelocity();
        });
    }

    void Obstacle_set_velocity(MonoObject* self, const Vector3f* value)
    {
        // The vector is read through the pointer only when the obstacle exists.
        GuardInternalCall([&] {
            if (NavMeshObstacle* obstacle = Obstacle(self))
                obstacle->SetVelocity(*value);
        });
    }

    // One table serves five managed classes, which is why the functions carry prefixes such as
    // Link_ and Obstacle_. ".ctor" is the name the runtime gives a constructor, so creating a
    // managed path calls NavMeshPath_ctor. The strings must match the managed names exactly.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.NavMesh::INTERNAL_CALL_Raycast", NavMesh_Raycast),
        NUVRA_BINDING("NuvraEngine.NavMesh::INTERNAL_CALL_CalculatePathInternal", NavMesh_CalculatePathInternal),
        NUVRA_BINDING("NuvraEngine.NavMesh::INTERNAL_CALL_FindClosestEdge", NavMesh_FindClosestEdge),
        NUVRA_BINDING("NuvraEngine.NavMesh::INTERNAL_CALL_SamplePosition", NavMesh_SamplePosition),
        NUVRA_BINDING("NuvraEngine.NavMesh::SetLayerCost", NavMesh_SetLayerCost),
        NUVRA_BINDING("NuvraEngine.NavMesh::GetLayerCost", NavMesh_GetLayerCost),
        NUVRA_BINDING("NuvraEngine.NavMesh::GetNavMeshLayerFromName", NavMesh_GetNavMeshLayerFromName),
        NUVRA_BINDING("NuvraEngine.NavMesh::TriangulateInternal", NavMesh_TriangulateInternal),
        NUVRA_BINDING("NuvraEngine.NavMesh::Triangulate", NavMesh_Triangulate),
        NUVRA_BINDING("NuvraEngine.NavMesh::AddOffMeshLinks", NavMesh_Nothing),
        NUVRA_BINDING("NuvraEngine.NavMesh::RestoreNavMesh", NavMesh_Nothing),
        NUVRA_BINDING("NuvraEngine.NavMeshPath::.ctor", NavMeshPath_ctor),
        NUVRA_BINDING("NuvraEngine.NavMeshPath::DestroyNavMeshPath", NavMeshPath_DestroyNavMeshPath),
        NUVRA_BINDING("NuvraEngine.NavMeshPath::ClearCornersInternal", NavMeshPath_ClearCornersInternal),
        NUVRA_BINDING("NuvraEngine.NavMeshPath::CalculateCornersInternal", NavMeshPath_CalculateCornersInternal),
        NUVRA_BINDING("NuvraEngine.NavMeshPath::get_status", NavMeshPath_get_status),
        NUVRA_BINDING("NuvraEngine.OffMeshLinkData::GetOffMeshLinkInternal", OffMeshLinkData_GetOffMeshLinkInternal),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::get_activated", Link_get_activated),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::set_activated", Link_set_activated),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::get_occupied", Link_get_occupied),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::get_costOverride", Link_get_costOverride),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::set_costOverride", Link_set_costOverride),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::get_biDirectional", Link_get_biDirectional),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::set_biDirectional", Link_set_biDirectional),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::UpdatePositions", Link_UpdatePositions),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::get_navMeshLayer", Link_get_navMeshLayer),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::set_navMeshLayer", Link_set_navMeshLayer),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::get_autoUpdatePositions", Link_get_autoUpdatePositions),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::set_autoUpdatePositions", Link_set_autoUpdatePositions),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::get_startTransform", Link_get_startTransform),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::set_startTransform", Link_set_startTransform),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::get_endTransform", Link_get_endTransform),
        NUVRA_BINDING("NuvraEngine.OffMeshLink::set_endTransform", Link_set_endTransform),
        NUVRA_BINDING("NuvraEngine.NavMeshObstacle::get_height", Obstacle_get_height),
        NUVRA_BINDING("NuvraEngine.NavMeshObstacle::set_height", Obstacle_set_height),
        NUVRA_BINDING("NuvraEngine.NavMeshObstacle::get_radius", Obstacle_get_radius),
        NUVRA_BINDING("NuvraEngine.NavMeshObstacle::set_radius", Obstacle_set_radius),
        NUVRA_BINDING("NuvraEngine.NavMeshObstacle::INTERNAL_get_velocity", Obstacle_get_velocity),
        NUVRA_BINDING("NuvraEngine.NavMeshObstacle::INTERNAL_set_velocity", Obstacle_set_velocity),
        NUVRA_BINDING("NuvraEngine.NavMeshObstacle::get_carving", Obstacle_get_carving),
        NUVRA_BINDING("NuvraEngine.NavMeshObstacle::set_carving", Obstacle_set_carving),
        NUVRA_BINDING("NuvraEngine.NavMeshObstacle::get_carvingMoveThreshold", Obstacle_get_carvingMoveThreshold),
        NUVRA_BINDING("NuvraEngine.NavMeshObstacle::set_carvingMoveThreshold", Obstacle_set_carvingMoveThreshold),
    };
    // Takes the finished table during static initialisation, so it has to stay below kBindings.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
