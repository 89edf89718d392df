/*
 * Brings the physics kit up and down, holds the project-wide physics settings, answers ray, sweep
 * and overlap queries, and steps cloth. One global record keeps the kit, the main scene, a parking
 * scene and a set of cloth scenes; the settings object writes its fields into the kit and the main
 * scene, and settingsOwner remembers whose values they hold. InitializePhysics has to run first,
 * and a level unload may replace the main scene, after which materials and settings are applied
 * again. Queries go to the main scene and find the Collider through the hit shape's userData.
 * Cloth steps in two halves: jobs are handed to workers, then waited for and uploaded.
 */
#include "Runtime/Physics/PhysicsManager.h"
#include "PlatformKit/Physics/PhysicsKitHeightField.h"
#include "Runtime/Physics/CharacterController.h"

#include "PlatformKit/Physics/PhysicsKit.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Managers/CallbackList.h"
#include "Runtime/Core/Transfer/FieldNameConversions.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Physics/BoxCollider.h"
#include "Runtime/Physics/Collider.h"
#include "Runtime/Physics/PhysicsConversions.h"
#include "Runtime/Physics/PhysicsSimulation.h"
#include "Runtime/Physics/PhysicMaterial.h"
#include "Runtime/Physics/MemoryStream.h"
#include "Runtime/Physics/MeshCollider.h"
#include "Runtime/Physics/Cloth.h"
#include "Runtime/Core/Services/RenderingServices.h"
#include "PlatformKit/Physics/PhysicsKitCloth.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Physics/MeshCooking.h"
#include "Runtime/Physics/Rigidbody.h"
#include "Runtime/Core/Threads/FastMutex.h"
#include "Runtime/Core/Threads/JobScheduler.h"
#include "Runtime/Core/Threads/ProcessorCount.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <limits>

// These class callbacks start and stop the whole kit, not just the settings object: they forward
// to InitializePhysics and CleanupPhysics.
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(PhysicsManager, &PhysicsManager::InitializeClass, nullptr,
    &PhysicsManager::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(PhysicsManager)

namespace PhysicsManagerDetail
{
    // Stands in wherever no usable gravity is stored: in the constructor, in Reset, in
    // CheckConsistency for a value out of range, and on a main scene that was just created.
    const Vector3f kDefaultGravity(0.0f, -9.81f, 0.0f);
    // Register and Unregister must name the same list and the same function, or
    // RecreatePhysicsScene would still be called after the kit is gone.
    constexpr int kLevelWasUnloadedCallbacks = 2;

    // The kit's memory comes from the engine's memory manager.
    class NovodexAllocator : public NxUserAllocator
    {
    public:
        // Blocks are 16-byte aligned here and in realloc, and all three calls use the kMemPhysics
        // label, so a block is returned under the label it was taken with.
        void* malloc(size_t size) override
        {
            return AllocateWithLabel(size, 16, kMemPhysics, kAllocateOptionNone, __FILE__, __LINE__);
        }
        void* realloc(void* memory, size_t size) override
        {
            return ReallocateWithLabel(memory, size, 16, kMemPhysics, kAllocateOptionNone, __FILE__, __LINE__);
        }
        void free(void* memory) override { FreeWithLabel(memory, kMemPhysics); }
    };

    // Kit errors reach the engine log; the kit's debug warnings do not.
    class ErrorStream : public NxUserOutputStream
    {
    public:
        void reportError(NxErrorCode code, const char* message, const char* file, int line) override
        {
            if (code == NXE_DB_WARNING)
                return;
            ReportLogMessage(message, 0, file, line, kLogModeError);
        }
        int reportAssertViolation(const char* message, const char* file, int line) override
        {
            ReportLogMessage(message, 0, file, line, kLogModeAssert);
            return 0;
        }
        void print(const char* message) override { ReportLogMessage(message, 0, "", 0, kLogModeLog); }
    };

    // What the rest of the engine asks of 3D physics without including it.
    class PhysicsModuleInterface : public IPhysics
    {
    public:
        // The checked cast behind the rigidbody calls below. A component of another class gives
        // null, which the setters ignore and the getters answer with nothing or zero.
        static Rigidbody* BodyOf(Component& component)
        {
            return component.IsDerivedFrom(ClassID::Rigidbody) ? static_cast<Rigidbody*>(&component) : nullptr;
        }
        void SetRigidbodyState(Component& rigidbody, const RigidbodyStateRecord& state) override
        {
            if (Rigidbody* body = BodyOf(rigidbody))
            {
                body->SetPosition(state.position);
                body->SetRotation(state.rotation);
                body->SetVelocity(state.velocity);
                body->SetAngularVelocity(state.angularVelocity);
            }
        }
        // Leaves the record untouched when the component is not a Rigidbody, so a caller should
        // fill it with defaults first.
        void GetRigidbodyState(Component& rigidbody, RigidbodyStateRecord& state) override
        {
            if (Rigidbody* body = BodyOf(rigidbody))
            {
                state.position = body->GetPosition();
                state.rotation = body->GetRotation();
                state.velocity = body->GetVelocity();
                state.angularVelocity = body->GetAngularVelocity();
            }
        }
        Vector3f GetRigidbodyVelocity(Component& rigidbody) override
        {
            Rigidbody* body = BodyOf(rigidbody);
            return body != nullptr ? body->GetVelocity() : Vector3f::zero();
        }
        // Answers the manager's stored gravity, not the scene's, and zero while no manager exists.
        Vector3f GetGravity() override
        {
            const PhysicsManager* manager = GetPhysicsManagerPtr();
            return manager != nullptr ? manager->GetGravity() : Vector3f::zero();
        }
        // Copied field by field, so the engine's record need not share the kit's layout. The
        // samples pointer is handed on as it is and must stay valid at least until the kit call
        // that takes this description returns.
        static NxHeightFieldDesc KitDescription(const HeightFieldDescription& d)
        {
            NxHeightFieldDesc desc;
            desc.nbRows = d.rowCount;
            desc.nbColumns = d.columnCount;
            desc.format = d.sampleFormat;
            desc.sampleStride = d.sampleStride;
            desc.samples = d.samples;
            desc.verticalExtent = d.verticalExtent;
            desc.thickness = d.thickness;
            desc.convexEdgeThreshold = d.convexEdgeThreshold;
            desc.flags = d.flags;
            return desc;
        }
        void* CreateNxHeightField(const HeightFieldDescription& description) override
        {
            return NxCreateHeightField(KitDescription(description));
        }
        void ReleaseNxHeightField(void* heightField) override
        {
            NxReleaseHeightField(static_cast<NxHeightField*>(heightField));
        }
        // Loads a whole new description into an existing height field, while
        // OverwriteNxHeightField replaces just a rectangle of its samples. Both do nothing for
        // null.
        void ReloadNxHeightField(void* heightField, const HeightFieldDescription& description) override
        {
            if (heightField != nullptr)
                static_cast<NxHeightField*>(heightField)->loadFromDesc(KitDescription(description));
        }
        void OverwriteNxHeightField(void* heightField, int startRow, int startColumn, int rows, int columns,
            int rowStride, const uint32_t* samples) override
        {
            if (heightField != nullptr)
                static_cast<NxHeightField*>(heightField)->modifySamples(startRow, startColumn, rows, columns, rowStride, samples);
        }
        void SetCapsuleColliderHeight(Component& capsuleCollider, float height) override
        {
            if (capsuleCollider.IsDerivedFrom(ClassID::CapsuleCollider))
                static_cast<CapsuleCollider&>(capsuleCollider).SetHeight(height);
        }
        // The record travels as a void pointer because the interface does not know its type; it
        // has to point to a PhysicsCollisionRecord. Null gives null.
        _MonoObject* CreateManagedCollision(void* record) override
        {
            return record != nullptr
                ? CreateManagedCollisionFromRecord(*static_cast<const PhysicsCollisionRecord*>(record))
                : nullptr;
        }
        Object* GetColliderMaterial(Component& collider) override
        {
            if (!collider.IsDerivedFrom(ClassID::Collider))
                return nullptr;
            return static_cast<Collider&>(collider).GetMaterial().Dereference();
        }
        Object* GetMeshColliderMesh(Component& meshCollider) override
        {
            return meshCollider.IsDerivedFrom(ClassID::MeshCollider)
                ? static_cast<MeshCollider&>(meshCollider).GetSharedMesh()
                : nullptr;
        }
        // The identity matrix keeps the mesh at its own size and orientation; CookMeshToStream is
        // the call that accepts a transform.
        void* CreateNxMeshFromMesh(Object& mesh, int kind, int /*cookingOptions*/, int flags) override
        {
            Matrix4x4f identity;
            identity.SetIdentity();
            return MeshCooking::CreateMeshFromMesh(mesh, kind, identity, flags);
        }
        void* CookMeshToNewStream(Object& mesh, int kind) override
        {
            return MeshCooking::CookMeshToNewStream(mesh, kind);
        }
        bool CookMeshToStream(Object& mesh, int kind, const float* matrix, int flags, void* stream) override
        {
            if (stream == nullptr)
                return false;
            // A given matrix must hold 16 floats in Matrix4x4f's own memory order, since they are
            // copied raw. Null means identity.
            Matrix4x4f transform;
            if (matrix != nullptr)
                std::memcpy(transform.GetPtr(), matrix, sizeof(float) * 16);
            else
                transform.SetIdentity();
            return MeshCooking::CookMeshToStream(mesh, kind, transform, flags, *static_cast<MemoryStream*>(stream));
        }
        void UpdateSkinnedCloth(Component& skinnedCloth, const void* vertices, const void* normals,
            const void* tangents, int byteStride) override
        {
            if (skinnedCloth.IsDerivedFrom(ClassID::SkinnedCloth))
                static_cast<SkinnedCloth&>(skinnedCloth).SetSkinnedInput(vertices, normals, tangents, byteStride);
        }
        void* CreateNxMeshFromStream(int kind, void* stream) override
        {
            // An empty stream is a cooking that failed and said so already.
            const MemoryStream* cooked = static_cast<MemoryStream*>(stream);
            return cooked != nullptr && cooked->GetWrittenSize() > 0 ? MeshCooking::CreateMeshFromStream(kind, *cooked)
                                                                      : nullptr;
        }
        // The cast back is needed: deleting through a void pointer would not run the MemoryStream
        // destructor. Deleting null does nothing.
        void DeleteStream(void* stream) override { delete static_cast<MemoryStream*>(stream); }
        // Triangle and convex meshes are both released through MeshCooking, so the two functions
        // differ in name alone.
        void ReleaseNxTriangleMesh(void* shape) override { MeshCooking::ReleaseMesh(shape); }
        void ReleaseNxConvexMesh(void* shape) override { MeshCooking::ReleaseMesh(shape); }
    };

    // The ray service: the scene's rays for the engine's other modules, and
    // batches of segments for workers (particle collisions). A batch asks the
    // broad phase once, tests each segment against the candidates' grown
    // boxes first, and runs the exact shape tests one thread at a time.
    class RaycastService : public IRaycast
    {
    public:
        // Upper limit on the shapes a batch tests. It counts shapes that passed the layer and
        // static filters, not everything the broad phase returned.
        static constexpr int kMaxCandidates = 256;
        // Added on each side of a box. A segment along an axis has a box with no thickness on the
        // other two axes, and rounding could otherwise make it miss a shape it just touches.
        static constexpr float kGrowth = 0.00001f;

        // Without an attached body the collider's own ID stands in for the body's, so
        // bodyInstanceID is filled in either case.
        static void FillServiceHit(const Collider& collider, const Vector3f& point, const Vector3f& normal,
            RaycastServiceHit& hit)
        {
            hit.point = point;
            hit.normal = normal;
            hit.colliderInstanceID = collider.GetInstanceID();
            const Rigidbody* body = const_cast<Collider&>(collider).GetAttachedRigidbody();
            hit.bodyInstanceID = body != nullptr ? body->GetInstanceID() : collider.GetInstanceID();
        }

        // A hit counts only with a collider behind it, because the service reports objects by
        // instance ID. When false is returned, the caller's record has not been written.
        bool Raycast(const Ray& ray, float distance, int layerMask, RaycastServiceHit& hit) override
        {
            PhysicsManager* manager = GetPhysicsManagerPtr();
            RaycastHit found;
            if (manager == nullptr || !manager->Raycast(ray, distance, found, layerMask) || found.collider == nullptr)
                return false;
            FillServiceHit(*found.collider, found.point, found.normal, hit);
            return true;
        }

        // Returns the number of results written, one at most for each segment, so results needs
        // room for count entries. Segments without a hit leave no gap: if segments 0 and 3 of four
        // hit, entries 0 and 1 are written with segmentIndex 0 and 3, and 2 is returned.
        int BatchIntersect(const RaycastServiceSegment* segments, int count, RaycastServiceResult* results,
            int layerMask, bool staticOnly) override
        {
            NxScene* scene = GetPhysicsScene();
            if (scene == nullptr || segments == nullptr || results == nullptr || count <= 0)
                return 0;
            // Starts from a real point rather than from zero; a box begun at the origin would
            // reach there even when all segments are far away, and would gather needless
            // candidates.
            NxBounds3 all{{segments[0].start.x, segments[0].start.y, segments[0].start.z},
                {segments[0].start.x, segments[0].start.y, segments[0].start.z}};
            auto grow = [](NxBounds3& box, const Vector3f& p) {
                box.min = NxVec3{std::min(box.min.x, p.x), std::min(box.min.y, p.y), std::min(box.min.z, p.z)};
                box.max = NxVec3{std::max(box.max.x, p.x), std::max(box.max.y, p.y), std::max(box.max.z, p.z)};
            };
            for (int i = 0; i < count; ++i)
            {
                grow(all, segments[i].start);
                grow(all, segments[i].end);
            }
            // The box around the whole batch is grown once, after all points are in, so a single
            // broad phase query serves every segment.
            all.min = NxVec3{all.min.x - kGrowth, all.min.y - kGrowth, all.min.z - kGrowth};
            all.max = NxVec3{all.max.x + kGrowth, all.max.y + kGrowth, all.max.z + kGrowth};

            // The candidates: selected by layer and, when asked, static only.
            std::vector<NxShape*> found;
            found.reserve(kMaxCandidates);
            scene->collectCandidates(all, found);
            struct Candidate
            {
                const NxShape* shape;
                NxBounds3 box;
            };
            std::vector<Candidate> candidates;
            candidates.reserve(std::min<size_t>(found.size(), kMaxCandidates));
            for (const NxShape* shape : found)
            {
                // Once the list is full the remaining shapes are left out, whatever their distance
                // from the segments.
                if (candidates.size() >= size_t(kMaxCandidates))
                    break;
                const uint16_t group = shape->getGroup();
                // The shape's group is its layer. A mask of 5 (binary 101) lets groups 0 and 2
                // through. The test for 32 has to come first, because shifting a 32-bit value by
                // 32 or more is undefined.
                if (group >= 32 || ((uint32_t(layerMask) >> group) & 1u) == 0)
                    continue;
                if (staticOnly && shape->getActor().isDynamic())
                    continue;
                // World bounds are fetched once per shape here, not once per segment in the loop
                // below.
                NxBounds3 box = shape->getWorldBounds();
                box.min = NxVec3{box.min.x - kGrowth, box.min.y - kGrowth, box.min.z - kGrowth};
                box.max = NxVec3{box.max.x + kGrowth, box.max.y + kGrowth, box.max.z + kGrowth};
                candidates.push_back(Candidate{shape, box});
            }
            if (candidates.empty())
                return 0;

            // Boxes that merely touch count as overlapping. This only sorts out shapes that cannot
            // be hit; the exact test decides.
            auto overlaps = [](const NxBounds3& a, const NxBounds3& b) {
                return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y &&
                       a.min.z <= b.max.z && a.max.z >= b.min.z;
            };
            int written = 0;
            for (int i = 0; i < count; ++i)
            {
                const Vector3f& start = segments[i].start;
                const Vector3f d = segments[i].end - start;
                const float length = Magnitude(d);
                // Written as a negated comparison so that a NaN length is skipped as well. It also
                // keeps the division by length below from dividing by zero.
                if (!(length > 0.000001f))
                    continue;
                // The segment's own box, grown like the candidates' boxes, spares the locked shape
                // test for shapes elsewhere in the batch.
                NxBounds3 ownBox{{start.x, start.y, start.z}, {start.x, start.y, start.z}};
                grow(ownBox, segments[i].end);
                ownBox.min = NxVec3{ownBox.min.x - kGrowth, ownBox.min.y - kGrowth, ownBox.min.z - kGrowth};
                ownBox.max = NxVec3{ownBox.max.x + kGrowth, ownBox.max.y + kGrowth, ownBox.max.z + kGrowth};
                const NxRay ray{ToNx(start), ToNx(d / length)};
                // Holds a squared distance, which orders hits as the distance does without a
                // square root.
                float best = std::numeric_limits<float>::infinity();
                const Collider* bestCollider = nullptr;
                Vector3f bestPoint, bestNormal;
                for (const Candidate& candidate : candidates)
                {
                    if (!overlaps(ownBox, candidate.box))
                        continue;
                    NxRaycastHit hit;
                    bool found;
                    {
                        // Taken for one shape test at a time, not for the batch, so several
                        // workers can take turns while their box tests run unlocked.
                        FastMutex::AutoLock lock(m_Lock);
                        found = candidate.shape->raycast(ray, length, hit);
                    }
                    if (!found)
                        continue;
                    const Vector3f point(hit.worldImpact.x, hit.worldImpact.y, hit.worldImpact.z);
                    const float squared = SqrMagnitude(point - start);
                    const Collider* collider = static_cast<const Collider*>(candidate.shape->userData);
                    // Triggers and shapes without a collider never win, and they do not hide what
                    // lies behind them. With hits 3 and 5 units away, 9 beats 25 and the nearer
                    // one is kept.
                    if (squared < best && collider != nullptr && !collider->GetIsTrigger())
                    {
                        best = squared;
                        bestCollider = collider;
                        bestPoint = point;
                        bestNormal = Vector3f(hit.worldNormal.x, hit.worldNormal.y, hit.worldNormal.z);
                    }
                }
                if (bestCollider != nullptr)
                {
                    results[written].segmentIndex = i;
                    FillServiceHit(*bestCollider, bestPoint, bestNormal, results[written].hit);
                    ++written;
                }
            }
            return written;
        }

    private:
        // Guards the shape tests of all batches running on this service, which is why it belongs
        // to the object and not to a call.
        FastMutex m_Lock;
    };

    // The module's shared state. InitializePhysics fills it and CleanupPhysics empties it, except
    // for the allocator and the error stream, which stay and are used again if physics is started
    // a second time.
    struct PhysicsGlobals
    {
        // The manager whose settings the kit holds.
        const PhysicsManager* settingsOwner = nullptr;
        NxPhysicsSDK* sdk = nullptr;
        NxScene* scene = nullptr;
        // Created once and kept when the main scene is replaced after a level change.
        NxScene* parking = nullptr;
        // A fixed number of slots, of which some may be null: a slot gets a scene when a new cloth
        // needs one and loses it when its last cloth is gone. Code that walks the list has to
        // check for null.
        std::vector<NxScene*> clothScenes;
        NovodexAllocator* allocator = nullptr;
        ErrorStream* errorStream = nullptr;
        PhysicsModuleInterface* module = nullptr;
        RaycastService* raycast = nullptr;
    };
    PhysicsGlobals g_Physics;

    // One list shared by all RaycastAll calls, which keeps its memory between them. A result stays
    // valid until the next call, and two threads must not use it at once.
    std::vector<RaycastHit>& RaycastAllResults()
    {
        static std::vector<RaycastHit> results;
        return results;
    }

    // Kept apart from the RaycastAll list, so a caller can hold one result of each kind at the
    // same time.
    std::vector<RaycastHit>& CapsuleCastAllResults()
    {
        static std::vector<RaycastHit> results;
        return results;
    }

    // Relies on the shape's userData holding its Collider; the pointer is cast without a check.
    void FillHit(const NxRaycastHit& kit, RaycastHit& hit)
    {
        hit.point = FromNx(kit.worldImpact);
        hit.normal = FromNx(kit.worldNormal);
        hit.faceID = kit.faceID;
        hit.distance = kit.distance;
        hit.barycentricCoordinate = Vector2f(kit.u, kit.v);
        hit.collider = static_cast<Collider*>(kit.shape->userData);
    }

    // The sweep reports how far it got as a fraction of its path, so the distance is scaled back:
    // with distance 10 and t 0.25 the hit lies at 2.5. A sweep has no barycentric coordinate, so
    // that is set to zero.
    void FillSweepHit(const NxSweepQueryHit& sweep, float distance, RaycastHit& hit)
    {
        hit.collider = static_cast<Collider*>(sweep.hitShape->userData);
        hit.point = FromNx(sweep.point);
        hit.normal = FromNx(sweep.normal);
        hit.faceID = sweep.faceID;
        hit.distance = distance * sweep.t;
        hit.barycentricCoordinate = Vector2f(0, 0);
    }

    // Gathers the hits of RaycastAll. It refers to the caller's vector, which has to outlive it,
    // and returning true from onHit asks the kit for further hits.
    class RaycastCollector : public NxUserRaycastReport
    {
    public:
        explicit RaycastCollector(std::vector<RaycastHit>& out) : m_Out(out) {}
        bool onHit(const NxRaycastHit& hit) override
        {
            RaycastHit record;
            FillHit(hit, record);
            m_Out.push_back(record);
            return true;
        }

    private:
        std::vector<RaycastHit>& m_Out;
    };

    // Gathers the colliders for OverlapSphere. The shapes handed to it are tested against the
    // sphere once more before they are taken.
    class CollideShapesReport : public NxUserEntityReport
    {
    public:
        CollideShapesReport(const NxSphere& sphere, std::vector<Collider*>& out) : m_Sphere(sphere), m_Out(out) {}
        // May be called several times with a batch each, so it appends and reserves on top of what
        // is already there.
        bool onEvent(uint32_t count, NxShape** shapes) override
        {
            m_Out.reserve(m_Out.size() + count);
            for (uint32_t i = 0; i < count; ++i)
                if (shapes[i]->checkOverlapSphere(m_Sphere))
                    m_Out.push_back(static_cast<Collider*>(shapes[i]->userData));
            return true;
        }

    private:
        NxSphere m_Sphere;
        std::vector<Collider*>& m_Out;
    };

    // The kit takes its largest float for an unlimited ray, not infinity. Other values, negative
    // ones included, pass through unchanged.
    float RayLength(float distance) { return std::isinf(distance) && distance > 0 ? NX_MAX_F32 : distance; }
    // A sweep multiplies its direction by this length, and infinity times a zero component would
    // be NaN. A million units stands for unlimited; the largest float would also make poor
    // arithmetic out of distance times fraction.
    float CastLength(float distance) { return std::isinf(distance) && distance > 0 ? 1000000.0f : distance; }

    bool IsValidLayer(int layer) { return layer >= 0 && layer < 32; }

    void ReportLayerRange()
    {
        char message[64];
        std::snprintf(message, sizeof(message), "layer numbers must be between 0 and %d", 31);
        ErrorString(message);
    }

    // Replaces NaN, both infinities and values beyond the kit's magnitude limit with the fallback.
    // It does not check the sign.
    void SanitizeFloat(float& value, float fallback)
    {
        if (!std::isfinite(value) || std::fabs(value) > kMaxKitMagnitude)
            value = fallback;
    }
}

using namespace PhysicsManagerDetail;

// Null before start-up, after shutdown, and when the kit could not be created; callers in this
// module test for that.
NxPhysicsSDK* GetPhysicsSDK() { return g_Physics.sdk; }
NxScene* GetPhysicsScene() { return g_Physics.scene; }
NxScene* GetParkingScene() { return g_Physics.parking; }

PhysicsManager& GetPhysicsManager()
{
    return static_cast<PhysicsManager&>(GetGameManagerByIndex(kPhysicsManagerSlot));
}

// For callers that may run before a manager exists. GetPhysicsManager returns a reference and
// therefore needs the slot to be filled.
PhysicsManager* GetPhysicsManagerPtr()
{
    return static_cast<PhysicsManager*>(GetGameManagerPointerByIndex(kPhysicsManagerSlot));
}

// ---------------------------------------------------------------------------
// Start-up and shutdown.

void PhysicsManager::InitializeClass() { InitializePhysics(); }
void PhysicsManager::CleanupClass() { CleanupPhysics(); }

void InitializePhysics()
{
    // The renaming is in the system table already; registering it twice
    // would list the old name twice.
    if (!IsConvertedFieldName("PhysicsManager", "m_BounceThreshold", "m_BounceTreshold"))
        RegisterFieldNameConversion("PhysicsManager", "m_BounceTreshold", "m_BounceThreshold");

    // Both services are registered before the kit is created and stay registered if that fails.
    // Scene queries then find no scene and report no hit.
    g_Physics.raycast = new RaycastService();
    SetIRaycast(g_Physics.raycast);
    g_Physics.module = new PhysicsModuleInterface();
    SetIPhysics(g_Physics.module);

    // Handed to the kit and kept for the process's life.
    if (g_Physics.allocator == nullptr)
        g_Physics.allocator = new NovodexAllocator();
    if (g_Physics.errorStream == nullptr)
        g_Physics.errorStream = new ErrorStream();
    NxPhysicsSDKDesc desc;
    g_Physics.sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, g_Physics.allocator, g_Physics.errorStream, desc);
    // A failed kit is logged but does not stop start-up, since the calls below test for it. If
    // cooking alone fails, the kit is kept and scenes are still made.
    if (g_Physics.sdk == nullptr)
        ReportLogMessage("Couldn't load physics", 0, __FILE__, __LINE__, 0x8011);
    else if (!NxInitCooking(g_Physics.allocator, g_Physics.errorStream))
        ReportLogMessage("Couldn't load physics ", 0, __FILE__, __LINE__, 0x8011);

    if (g_Physics.sdk != nullptr)
    {
        g_Physics.sdk->setParameter(NX_TUNING_98, 0.0f);
        CreateControllerManager();
    }
    // Scenes come before the reports, which are installed on the main scene.
    CreatePhysicsScenes();
    InstallPhysicsReports();
    GetCallbackListTable().Register(kLevelWasUnloadedCallbacks, &RecreatePhysicsScene);
    InstallPhysicsPlayerLoopHooks();
}

void CreatePhysicsScenes()
{
    if (g_Physics.sdk == nullptr)
        return;
    NxSceneDesc desc;
    desc.gravity = NxVec3{0, 0, 0};
    desc.maxTimestep = 0.016666668f;
    desc.maxIter = 8;
    desc.timeStepMethod = 0;
    desc.flags = 64;
    // RecreatePhysicsScene comes through here again, and the parking scene must then be kept, not
    // created a second time.
    if (g_Physics.parking == nullptr)
        g_Physics.parking = g_Physics.sdk->createScene(desc);
    // Overwrites the pointer without releasing anything, so a caller has to release the old main
    // scene first.
    g_Physics.scene = g_Physics.sdk->createScene(desc);
    if (g_Physics.scene == nullptr)
        return;
    // The description above asks for zero gravity, which the parking scene keeps. The main scene
    // gets the default here, and the manager's own value once its settings are applied.
    g_Physics.scene->setGravity(ToNx(kDefaultGravity));
    g_Physics.scene->setTiming(1.0f, 8, 1);
    // Cloth scenes step in parallel, a job each: a few per processor, so
    // that cloths spread evenly over the workers.
    const int processors = GetProcessorCount();
    // One processor gives 1 slot, 4 give 16, and 8 or more give 32. The slots start empty;
    // GetClothSceneForNewCloth creates the scenes.
    g_Physics.clothScenes.assign(processors < 2 ? 1 : size_t(std::min(4 * processors, 32)), nullptr);
    // Group 0 reports nothing, 1 touch start and end, 2 also persisting touch.
    const uint32_t kPairFlags[3] = {0, 6, 14};
    // A pair gets the flags of both its groups, so one actor that wants reports is enough: groups
    // 0 and 1 give 6, groups 0 and 2 give 14, and two actors of group 0 give 0.
    for (uint16_t i = 0; i < 3; ++i)
        for (uint16_t j = 0; j < 3; ++j)
            g_Physics.scene->setActorGroupPairFlags(i, j, kPairFlags[i] | kPairFlags[j]);
    // Holds until ApplyLayerCollisionMatrix runs, which writes the flag of every layer pair, this
    // one included.
    g_Physics.scene->setGroupCollisionFlag(3, 3, false);
    NxMaterialDesc material;
    g_Physics.scene->createMaterial(material);
    material.flags = 16;
    g_Physics.scene->createMaterial(material);
}

void InstallPhysicsReports()
{
    if (g_Physics.scene != nullptr)
        InstallSimulationReports(*g_Physics.scene);
}

void ReleasePhysicsReports()
{
    if (g_Physics.scene != nullptr)
        ReleaseSimulationReports(*g_Physics.scene);
}

void RecreatePhysicsScene()
{
    // Without a kit or a main scene there is nothing to replace.
    if (g_Physics.sdk == nullptr || g_Physics.scene == nullptr)
        return;
    NxScene& scene = *g_Physics.scene;
    // Objects that survived the unload keep their scene.
    if (scene.getNbActors() != 0 || scene.getNbStaticShapes() != 0 || scene.getNbJoints() != 0 ||
        scene.getNbCloths() != 0)
        return;
    // Nor while a cloth scene still holds a surviving cloth.
    for (NxScene* cloth : g_Physics.clothScenes)
        if (cloth != nullptr && cloth->getNbCloths() != 0)
            return;
    // Reports and kit materials belong to the old scene, so both are let go while it still exists.
    // Materials that kept their pointers would refer to freed memory.
    ReleasePhysicsReports();
    ForgetPhysicMaterials();
    for (NxScene*& cloth : g_Physics.clothScenes)
    {
        if (cloth != nullptr)
            g_Physics.sdk->releaseScene(*cloth);
        cloth = nullptr;
    }
    g_Physics.sdk->releaseScene(scene);
    // Cleared first, so that if the new scene cannot be created the module sees null and not the
    // released scene.
    g_Physics.scene = nullptr;
    CreatePhysicsScenes();
    InstallPhysicsReports();
    // Needs the new scene, and comes before the manager wakes because ApplyDefaultMaterial copies
    // from the default material's kit material.
    RecreatePhysicMaterials();
    // The new scene knows only the built-in gravity, layer flags and materials; this writes the
    // project's again. Parameters set on the kit itself are not part of the scene and need no
    // repeat.
    if (PhysicsManager* manager = GetPhysicsManagerPtr())
        manager->AwakeFromLoad(kAwakeDefault);
}

void CleanupPhysics()
{
    // Hooks and callbacks go first, so nothing steps or recreates a scene while it is being taken
    // apart.
    RemovePhysicsPlayerLoopHooks();
    g_Physics.settingsOwner = nullptr;
    GetCallbackListTable().Unregister(kLevelWasUnloadedCallbacks, &RecreatePhysicsScene);
    // The interface is cleared only while it still points to this module's object; one that
    // somebody else installed is left in place.
    if (GetIRaycast() == g_Physics.raycast)
        SetIRaycast(nullptr);
    if (GetIPhysics() == g_Physics.module)
        SetIPhysics(nullptr);
    delete g_Physics.raycast;
    delete g_Physics.module;
    g_Physics.raycast = nullptr;
    g_Physics.module = nullptr;
    // The services above exist even when the kit failed to start, which is why they are removed
    // before this test.
    if (g_Physics.sdk == nullptr)
        return;
    // From here on, things are dropped in order of dependence: what lives on the scenes, then the
    // scenes, then the kit and its cooking library.
    ReleasePhysicsReports();
    ForgetPhysicMaterials();
    DestroyControllerManager();
    g_Physics.sdk->releaseScene(*g_Physics.scene);
    g_Physics.sdk->releaseScene(*g_Physics.parking);
    for (NxScene* cloth : g_Physics.clothScenes)
        if (cloth != nullptr)
            g_Physics.sdk->releaseScene(*cloth);
    g_Physics.clothScenes.clear();
    g_Physics.scene = g_Physics.parking = nullptr;
    g_Physics.sdk->release();
    g_Physics.sdk = nullptr;
    NxCloseCooking();
}

// ---------------------------------------------------------------------------
// The settings object.

PhysicsManager::PhysicsManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
    , m_Gravity(kDefaultGravity)
    , m_RaycastsHitTriggers(true)
    , m_TransformMessageEnabled(true)
    , m_SolverIterationCount(6)
    , m_LayerCollisionMatrix(32, 0xFFFFFFFFu)
    , m_BounceThreshold(2.0f)
    , m_SleepVelocity(0.15f)
    , m_SleepAngularVelocity(0.14f)
    , m_MaxAngularVelocity(7.0f)
    , m_MinPenetrationForPenalty(0.01f)
{
    // Without a kit the object holds just its default values. Those let all 32 layers collide with
    // each other, as each matrix word has all its bits set.
    if (NxPhysicsSDK* sdk = GetPhysicsSDK())
    {
        sdk->setParameter(NX_SKIN_WIDTH, 0.01f);
        sdk->setParameter(NX_CONTINUOUS_CD, 1.0f);
        sdk->setParameter(NX_TUNING_73, 0.01f);
        ApplyDefaultMaterial();
        InstallPhysicsReports();
    }
    FillColliderClasses();
}

PhysicsManager::~PhysicsManager()
{
    // Otherwise a later manager placed at the same address would look as if its settings were
    // already in the kit, and EnsurePhysicsSettingsApplied would skip it.
    if (g_Physics.settingsOwner == this)
        g_Physics.settingsOwner = nullptr;
}

// Decides whether this object may write to the kit: yes when it fills the manager slot, when the
// slot is empty, or when the slot holds a manager that is not persistent. A second manager beside
// a persistent one must not overwrite its settings.
bool PhysicsManager::OwnsKitSettings() const
{
    const PhysicsManager* slot = GetPhysicsManagerPtr();
    // A manager made from code stands in until the stored one is assigned.
    return slot == this || slot == nullptr || !slot->IsPersistent();
}

// Writes both kinds of settings: parameters of the kit itself, and gravity, layer flags and
// default material of the main scene. With no scene it returns before claiming ownership, so a
// later EnsurePhysicsSettingsApplied tries again.
void PhysicsManager::ApplySettingsToKit()
{
    if (GetPhysicsSDK() == nullptr || GetPhysicsScene() == nullptr)
        return;
    g_Physics.settingsOwner = this;
    SetBounceThreshold(m_BounceThreshold);
    SetSleepVelocity(m_SleepVelocity);
    SetSleepAngularVelocity(m_SleepAngularVelocity);
    SetMaxAngularVelocity(m_MaxAngularVelocity);
    SetMinPenetrationForPenalty(m_MinPenetrationForPenalty);
    GetPhysicsScene()->setGravity(ToNx(m_Gravity));
    ApplyLayerCollisionMatrix();
    ApplyDefaultMaterial();
}

// Cheap enough to call often: once the current manager owns the settings it is one comparison. It
// does the work after another manager has taken the slot.
void EnsurePhysicsSettingsApplied()
{
    PhysicsManager* manager = GetPhysicsManagerPtr();
    if (manager != nullptr && g_Physics.settingsOwner != manager)
        manager->ApplySettingsToKit();
}

void PhysicsManager::FillColliderClasses()
{
    // Emptied first, so a repeated call does not list classes twice.
    m_ColliderClasses.clear();
    FindAllDerivedClasses(ClassID::Collider, m_ColliderClasses, true);
}

void PhysicsManager::Reset()
{
    Super::Reset();
    if (GetPhysicsSDK() == nullptr)
        return;
    m_Gravity = kDefaultGravity;
    m_LayerCollisionMatrix.resize(32, 0xFFFFFFFFu);
    m_SolverIterationCount = 6;
    GetPhysicsSDK()->setParameter(NX_SKIN_WIDTH, 0.01f);
}

void PhysicsManager::CheckConsistency()
{
    Super::CheckConsistency();
    // One bad component discards the whole vector. The finite test is needed beside the magnitude
    // test, as a NaN compares false with any limit.
    if (!std::isfinite(m_Gravity.x) || !std::isfinite(m_Gravity.y) || !std::isfinite(m_Gravity.z) ||
        std::fabs(m_Gravity.x) > kMaxKitMagnitude || std::fabs(m_Gravity.y) > kMaxKitMagnitude ||
        std::fabs(m_Gravity.z) > kMaxKitMagnitude)
        m_Gravity = kDefaultGravity;
    m_SolverIterationCount = std::clamp(m_SolverIterationCount, 1, 100);
    // Stored words are kept and missing ones are added as all ones: a matrix loaded with 8 words
    // gets 24 more that collide with everything. Code that indexes by layer relies on there being
    // 32.
    m_LayerCollisionMatrix.resize(32, 0xFFFFFFFFu);
}

// The counterpart of AwakeFromLoad: this repairs the loaded values and writes the five kit
// parameters, while AwakeFromLoad writes what belongs to the scene.
void PhysicsManager::ApplyTransferredParameters()
{
    // Values that are not finite never reach the kit.
    SanitizeFloat(m_BounceThreshold, 2.0f);
    SanitizeFloat(m_SleepVelocity, 0.15f);
    SanitizeFloat(m_SleepAngularVelocity, 0.14f);
    SanitizeFloat(m_MaxAngularVelocity, 7.0f);
    SanitizeFloat(m_MinPenetrationForPenalty, 0.01f);
    m_SolverIterationCount = std::clamp(m_SolverIterationCount, 1, 100);
    // The fields are repaired even for a manager that may not write to the kit; only the writing
    // below is held back.
    if (GetPhysicsSDK() == nullptr || !OwnsKitSettings())
        return;
    SetBounceThreshold(m_BounceThreshold);
    SetSleepVelocity(m_SleepVelocity);
    SetSleepAngularVelocity(m_SleepAngularVelocity);
    SetMaxAngularVelocity(m_MaxAngularVelocity);
    SetMinPenetrationForPenalty(m_MinPenetrationForPenalty);
}

void PhysicsManager::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    if (GetPhysicsSDK() == nullptr || GetPhysicsScene() == nullptr)
        return;
    CheckConsistency();
    // Consistency has been checked by now, so gravity and the matrix are in range before they
    // reach the scene.
    if (!OwnsKitSettings())
        return;
    g_Physics.settingsOwner = this;
    GetPhysicsScene()->setGravity(ToNx(m_Gravity));
    ApplyLayerCollisionMatrix();
    ApplyDefaultMaterial();
}

void PhysicsManager::ApplyLayerCollisionMatrix()
{
    NxScene* scene = GetPhysicsScene();
    if (scene == nullptr)
        return;
    m_LayerCollisionMatrix.resize(32, 0xFFFFFFFFu);
    // Each pair is set once, from bit j of word i with j not below i. Bits under the diagonal are
    // not read here, so an edit of the matrix has to change the word of the lower layer;
    // IgnoreLayerCollision changes both.
    for (uint16_t i = 0; i < 32; ++i)
        for (uint16_t j = i; j < 32; ++j)
            scene->setGroupCollisionFlag(i, j, ((m_LayerCollisionMatrix[i] >> j) & 1u) != 0);
}

// Writes into kit material 0, which colliders without a material use, so shapes already made
// follow without being touched.
void PhysicsManager::ApplyDefaultMaterial()
{
    NxScene* scene = GetPhysicsScene();
    if (scene == nullptr)
        return;
    NxMaterial* material = scene->getMaterialFromIndex(0);
    if (material == nullptr)
        return;
    // The project's default material, else the built-in default.
    if (PhysicMaterial* defaults = m_DefaultMaterial.Dereference())
    {
        // The default material may not have been awoken yet. If it still has no kit material
        // afterwards, the built-in values below are used.
        if (defaults->GetKitMaterial() == nullptr)
            defaults->AwakeFromLoad(kAwakeDefault);
        if (defaults->GetKitMaterial() != nullptr)
        {
            defaults->CopyToDefaultMaterial();
            return;
        }
    }
    // Friction 0.6 and no bounce. Loading into the existing material keeps its index, which shapes
    // refer to.
    NxMaterialDesc desc;
    desc.dynamicFriction = 0.6f;
    desc.staticFriction = 0.6f;
    desc.restitution = 0.0f;
    desc.dirOfAnisotropy = NxVec3{1, 0, 0};
    material->loadFromDesc(desc);
}

// Static actors are passed over, since they have no sleep state to leave.
void PhysicsManager::WakeUpAllBodies()
{
    NxScene* scene = GetPhysicsScene();
    if (scene == nullptr)
        return;
    for (uint32_t i = 0; i < scene->getNbActors(); ++i)
        if (scene->getActors()[i]->isDynamic())
            scene->getActors()[i]->wakeUp(kKitWakeCounter);
}

void PhysicsManager::SetGravity(const Vector3f& gravity)
{
    // An unchanged value returns early, which also spares waking every body in the scene.
    if (gravity == m_Gravity)
        return;
    m_Gravity = gravity;
    if (GetPhysicsScene() != nullptr)
    {
        GetPhysicsScene()->setGravity(ToNx(gravity));
        // Sleeping bodies are not simulated, so they would hang where they are and ignore the new
        // gravity.
        WakeUpAllBodies();
    }
}

// The kit keeps this threshold as a negative velocity: 2 is stored as -2 and turned back here. The
// field answers only while there is no kit.
float PhysicsManager::GetBounceThreshold() const
{
    return GetPhysicsSDK() != nullptr ? -GetPhysicsSDK()->getParameter(NX_BOUNCE_THRESHOLD) : m_BounceThreshold;
}

void PhysicsManager::SetBounceThreshold(float value)
{
    if (GetPhysicsSDK() != nullptr)
        GetPhysicsSDK()->setParameter(NX_BOUNCE_THRESHOLD, -value);
}

float PhysicsManager::GetSleepVelocity() const
{
    return GetPhysicsSDK() != nullptr ? std::sqrt(GetPhysicsSDK()->getParameter(NX_DEFAULT_SLEEP_LIN_VEL_SQUARED))
                                      : m_SleepVelocity;
}

// The kit compares squared speeds, so 0.15 is stored as 0.0225, and the getter takes the root. A
// sign is lost on the way: -0.15 reads back as 0.15.
void PhysicsManager::SetSleepVelocity(float value)
{
    if (GetPhysicsSDK() != nullptr)
        GetPhysicsSDK()->setParameter(NX_DEFAULT_SLEEP_LIN_VEL_SQUARED, value * value);
}

float PhysicsManager::GetSleepAngularVelocity() const
{
    return GetPhysicsSDK() != nullptr ? std::sqrt(GetPhysicsSDK()->getParameter(NX_DEFAULT_SLEEP_ANG_VEL_SQUARED))
                                      : m_SleepAngularVelocity;
}

// Squared in the same way as the linear value: 0.14 becomes 0.0196.
void PhysicsManager::SetSleepAngularVelocity(float value)
{
    if (GetPhysicsSDK() != nullptr)
        GetPhysicsSDK()->setParameter(NX_DEFAULT_SLEEP_ANG_VEL_SQUARED, value * value);
}

float PhysicsManager::GetMaxAngularVelocity() const
{
    return GetPhysicsSDK() != nullptr ? GetPhysicsSDK()->getParameter(NX_MAX_ANGULAR_VELOCITY) : m_MaxAngularVelocity;
}

void PhysicsManager::SetMaxAngularVelocity(float value)
{
    if (GetPhysicsSDK() != nullptr)
        GetPhysicsSDK()->setParameter(NX_MAX_ANGULAR_VELOCITY, value);
}

float PhysicsManager::GetMinPenetrationForPenalty() const
{
    return GetPhysicsSDK() != nullptr ? GetPhysicsSDK()->getParameter(NX_SKIN_WIDTH) : 1.0f;
}

void PhysicsManager::SetMinPenetrationForPenalty(float value)
{
    if (GetPhysicsSDK() != nullptr)
        GetPhysicsSDK()->setParameter(NX_SKIN_WIDTH, value);
}

// Held between 1 and 100, so 0 becomes 1 and 250 becomes 100. Without a kit the call changes
// nothing.
void PhysicsManager::SetSolverIterationCount(int count)
{
    if (GetPhysicsSDK() == nullptr)
        return;
    m_SolverIterationCount = std::clamp(count, 1, 100);
}

// Works on the two kit shapes, which exist only while the colliders are active; otherwise an error
// is logged and nothing changes.
void PhysicsManager::IgnoreCollision(Collider& a, Collider& b, bool ignore)
{
    NxScene* scene = GetPhysicsScene();
    if (scene == nullptr || a.GetShape() == nullptr || b.GetShape() == nullptr)
    {
        ErrorString("Ignore collision failed. Both colliders need to be activated when calling this IgnoreCollision");
        return;
    }
    scene->setShapePairFlags(*a.GetShape(), *b.GetShape(), ignore ? NX_IGNORE_PAIR : 0);
}

// Changes the live scene and the stored matrix together, so the choice survives when
// ApplyLayerCollisionMatrix writes the matrix to a new scene.
void PhysicsManager::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    if (!IsValidLayer(layer1) || !IsValidLayer(layer2))
    {
        ReportLayerRange();
        return;
    }
    m_LayerCollisionMatrix.resize(32, 0xFFFFFFFFu);
    if (GetPhysicsScene() != nullptr)
        GetPhysicsScene()->setGroupCollisionFlag(uint16_t(layer1), uint16_t(layer2), !ignore);
    // Both words are kept symmetrical: ignoring 8 and 10 clears bit 10 of word 8 and bit 8 of word
    // 10. When both layers are the same, the two references name one word and the same bit is
    // changed twice, which does no harm.
    uint32_t& word1 = m_LayerCollisionMatrix[layer1];
    uint32_t& word2 = m_LayerCollisionMatrix[layer2];
    if (ignore)
    {
        word1 &= ~(1u << layer2);
        word2 &= ~(1u << layer1);
    }
    else
    {
        word1 |= 1u << layer2;
        word2 |= 1u << layer1;
    }
}

// Reads the scene's flag rather than the matrix. Without a scene, or for a layer out of range, the
// answer is false, and the latter is also logged.
bool PhysicsManager::GetIgnoreLayerCollision(int layer1, int layer2)
{
    if (!IsValidLayer(layer1) || !IsValidLayer(layer2))
    {
        ReportLayerRange();
        return false;
    }
    NxScene* scene = GetPhysicsScene();
    return scene != nullptr && !scene->getGroupCollisionFlag(uint16_t(layer1), uint16_t(layer2));
}

// ---------------------------------------------------------------------------
// Queries.

bool PhysicsManager::Raycast(const Ray& ray, float distance, RaycastHit& hit, int layerMask)
{
    NxScene* scene = GetPhysicsScene();
    if (scene == nullptr)
        return false;
    NxRaycastHit kitHit;
    const NxRay kitRay{ToNx(ray.origin), ToNx(ray.direction)};
    // The mask is passed on as 32 bits, so -1 selects all layers. On a miss the caller's hit
    // record keeps its old contents.
    if (scene->raycastClosestShape(kitRay, NX_ALL_SHAPES, kitHit, uint32_t(layerMask), RayLength(distance)) == nullptr)
        return false;
    FillHit(kitHit, hit);
    return true;
}

// Stops at any shape instead of looking for the closest, so it suits questions such as line of
// sight where the hit itself does not matter.
bool PhysicsManager::RaycastTest(const Ray& ray, float distance, int layerMask)
{
    NxScene* scene = GetPhysicsScene();
    const NxRay kitRay{ToNx(ray.origin), ToNx(ray.direction)};
    return scene != nullptr && scene->raycastAnyShape(kitRay, NX_ALL_SHAPES, uint32_t(layerMask), RayLength(distance));
}

// Returns the shared list, so a caller that needs the hits beyond the next RaycastAll has to copy
// them. They come in the kit's order; nothing here sorts them by distance.
const std::vector<RaycastHit>& PhysicsManager::RaycastAll(const Ray& ray, float distance, int layerMask)
{
    std::vector<RaycastHit>& results = RaycastAllResults();
    results.clear();
    NxScene* scene = GetPhysicsScene();
    if (scene == nullptr)
        return results;
    RaycastCollector collector(results);
    const NxRay kitRay{ToNx(ray.origin), ToNx(ray.direction)};
    scene->raycastAllShapes(kitRay, collector, NX_ALL_SHAPES, uint32_t(layerMask), RayLength(distance));
    return results;
}

bool PhysicsManager::CapsuleCast(const Vector3f& p1, const Vector3f& p2, float radius, const Vector3f& direction,
    float distance, RaycastHit& hit, int layerMask)
{
    NxScene* scene = GetPhysicsScene();
    if (scene == nullptr)
        return false;
    // Limited before use, because the same value builds the sweep's path and turns the hit
    // fraction back into a distance. An endless cast that hits at t 0.00001 reports about 10.
    distance = CastLength(distance);
    const NxCapsule capsule{NxSegment{ToNx(p1), ToNx(p2)}, radius};
    NxSweepQueryHit sweep;
    if (scene->linearCapsuleSweep(capsule, ToNx(direction * distance), NX_SF_STATICS | NX_SF_DYNAMICS, 1, &sweep,
            uint32_t(layerMask)) == 0)
        return false;
    FillSweepHit(sweep, distance, hit);
    return true;
}

// Like RaycastAll it returns a shared list that the next call overwrites, and the hits are not
// sorted here.
const std::vector<RaycastHit>& PhysicsManager::CapsuleCastAll(const Vector3f& p1, const Vector3f& p2, float radius,
    const Vector3f& direction, float distance, int layerMask)
{
    std::vector<RaycastHit>& results = CapsuleCastAllResults();
    results.clear();
    NxScene* scene = GetPhysicsScene();
    if (scene == nullptr)
        return results;
    distance = CastLength(distance);
    const NxCapsule capsule{NxSegment{ToNx(p1), ToNx(p2)}, radius};
    // A fixed buffer on the stack, so at most 128 hits are reported; the same number is given to
    // the kit as its limit.
    NxSweepQueryHit sweeps[128];
    const uint32_t count = scene->linearCapsuleSweep(capsule, ToNx(direction * distance),
        NX_SF_STATICS | NX_SF_DYNAMICS | NX_SF_ALL_HITS, 128, sweeps, uint32_t(layerMask));
    results.resize(count);
    for (uint32_t i = 0; i < count; ++i)
        FillSweepHit(sweeps[i], distance, results[i]);
    return results;
}

// The list is a member of the manager and is reused: it is valid until the next OverlapSphere, and
// empty when there is no scene.
const std::vector<Collider*>& PhysicsManager::OverlapSphere(const Vector3f& center, float radius, int layerMask)
{
    m_OverlapResults.clear();
    NxScene* scene = GetPhysicsScene();
    if (scene == nullptr)
        return m_OverlapResults;
    const NxSphere sphere{ToNx(center), radius};
    CollideShapesReport report(sphere, m_OverlapResults);
    scene->overlapSphereShapes(sphere, NX_ALL_SHAPES, report, uint32_t(layerMask));
    return m_OverlapResults;
}

bool PhysicsManager::CheckSphere(const Vector3f& center, float radius, int layerMask)
{
    NxScene* scene = GetPhysicsScene();
    return scene != nullptr && scene->checkOverlapSphere(NxSphere{ToNx(center), radius}, NX_ALL_SHAPES, uint32_t(layerMask));
}

bool PhysicsManager::CheckCapsule(const Vector3f& start, const Vector3f& end, float radius, int layerMask)
{
    NxScene* scene = GetPhysicsScene();
    return scene != nullptr &&
           scene->checkOverlapCapsule(NxCapsule{NxSegment{ToNx(start), ToNx(end)}, radius}, NX_ALL_SHAPES,
               uint32_t(layerMask));
}

// Spreads cloths over the slots. Empty scenes are used first, and once each slot has a cloth, the
// scene with the fewest particles is chosen, as particles measure the work better than the number
// of cloths. Loads of 400, 150 and 300 give the second. Null is returned without a kit or when no
// scene could be made.
NxScene* GetClothSceneForNewCloth()
{
    if (g_Physics.sdk == nullptr)
        return nullptr;
    NxScene* best = nullptr;
    uint64_t bestLoad = UINT64_MAX;
    for (NxScene*& scene : g_Physics.clothScenes)
    {
        // The reference into the list is what lets the new scene be stored in its slot. If
        // creation fails, the slot stays null and the search goes on.
        if (scene == nullptr)
        {
            NxSceneDesc desc;
            desc.gravity = NxVec3{0, -9.81f, 0};
            desc.maxTimestep = 1.0f;
            desc.maxIter = 8;
            desc.timeStepMethod = 1;
            scene = g_Physics.sdk->createScene(desc);
            if (scene == nullptr)
                continue;
        }
        uint64_t load = 0;
        for (uint32_t i = 0; i < scene->getNbCloths(); ++i)
            load += scene->getCloths()[i]->getNumberOfParticles();
        if (scene->getNbCloths() == 0)
            return scene;
        // Strictly smaller, so among equal loads the earlier slot wins.
        if (load < bestLoad)
        {
            best = scene;
            bestLoad = load;
        }
        // Reached when a scene has cloths but no particles; no other scene can be lighter.
        if (load == 0)
            break;
    }
    return best;
}

namespace
{
    // One cloth scene's step, run on a job worker: it touches only its own
    // scene, its cloths and the skinned streams those cloths remembered.
    struct ClothSceneJob
    {
        NxScene* scene = nullptr;
        float elapsed = 0;
        // Fixed step divided by the smoothed frame time; the job multiplies gravity by it.
        float ratio = 1;
        Vector3f gravity;
        // Plain pointers, used by the worker and again by FinishClothScenes, so these cloths must
        // not be destroyed between the two halves of the step.
        std::vector<SkinnedCloth*> skinned;
    };

    // Has the signature the scheduler expects, and is also called directly when a job is not given
    // to a worker.
    int SimulateClothSceneJob(void* data)
    {
        ClothSceneJob& job = *static_cast<ClothSceneJob*>(data);
        NxScene& scene = *job.scene;
        // The cloth scenes step once a frame: gravity and each cloth's
        // acceleration are scaled from the fixed step to the frame's.
        scene.setGravity(ToNx(job.gravity * job.ratio));
        for (uint32_t i = 0; i < scene.getNbCloths(); ++i)
        {
            NxCloth* cloth = scene.getCloths()[i];
            const NxVec3 a = cloth->getExternalAcceleration();
            cloth->setExternalAcceleration(NxVec3{a.x * job.ratio, a.y * job.ratio, a.z * job.ratio});
        }
        scene.simulate(job.elapsed);
        scene.flushStream();
        // Waits until the step is done. Results may be written back only after this, as the
        // cloth's data is not complete before.
        scene.fetchResults(NX_RIGID_BODY_FINISHED, true);
        for (SkinnedCloth* cloth : job.skinned)
            cloth->WriteBack();
        return 0;
    }

    // Carries the step from SimulateClothScenes to FinishClothScenes. Workers hold pointers into
    // jobs, so the vector must not be changed while a group is open.
    struct ClothStep
    {
        std::vector<ClothSceneJob> jobs;
        // The scheduler's group, or -1 when nothing has to be waited for.
        int group = -1;
    };
    ClothStep g_ClothStep;
}

// The first half, on the main thread. FinishClothScenes must follow before this is called again,
// since the job list is cleared here and workers may still be reading it.
void SimulateClothScenes()
{
    TimeManager* time = GetTimeManagerPtr();
    if (time == nullptr || g_Physics.sdk == nullptr || g_Physics.clothScenes.empty())
        return;
    static float smoothed = 0;
    const float delta = time->GetDeltaTime();
    // A slow average that keeps a single long frame from jolting the cloth. The first frame is
    // taken as it is; after that, an average of 0.02 and a frame of 0.03 give 0.0201.
    smoothed = smoothed == 0 ? delta : 0.01f * delta + 0.99f * smoothed;
    // Before any time has passed there is no step to make and no ratio to form. The negated test
    // rejects NaN too.
    if (!(smoothed > 0))
        return;
    // With a fixed step of 0.02 and a smoothed frame of 0.01 the ratio is 2, so gravity of -9.81
    // becomes -19.62 for the cloth scene.
    const float ratio = time->GetFixedDeltaTime() / smoothed;
    // Read from the main scene, so cloth follows a change of gravity; the constant serves when
    // there is no main scene.
    const Vector3f gravity = g_Physics.scene != nullptr ? [] {
        NxVec3 g;
        g_Physics.scene->getGravity(g);
        return FromNx(g);
    }() : Vector3f(0, -9.81f, 0);
    RenderingServices* rendering = GetRenderingServices();
    ClothStep& step = g_ClothStep;
    step.jobs.clear();
    step.jobs.reserve(g_Physics.clothScenes.size());
    for (NxScene*& scene : g_Physics.clothScenes)
    {
        if (scene == nullptr)
            continue;
        // Scenes are given back when their last cloth has gone. The null slot stays in the list
        // and is filled again on demand.
        if (scene->getNbCloths() == 0)
        {
            g_Physics.sdk->releaseScene(*scene);
            scene = nullptr;
            continue;
        }
        ClothSceneJob job;
        job.scene = scene;
        job.elapsed = smoothed;
        job.ratio = ratio;
        job.gravity = gravity;
        // The renderers that carry these cloths skin for them first, here on
        // the main thread.
        for (uint32_t i = 0; i < scene->getNbCloths(); ++i)
        {
            Object* owner = static_cast<Object*>(scene->getCloths()[i]->userData);
            // Cloths of other classes are still simulated with their scene; they just have no
            // skinned streams to prepare or write back.
            if (owner == nullptr || !owner->IsDerivedFrom(ClassID::SkinnedCloth))
                continue;
            SkinnedCloth* cloth = static_cast<SkinnedCloth*>(owner);
            job.skinned.push_back(cloth);
            if (rendering != nullptr && cloth->IsAttached() && cloth->GetEnabled())
                rendering->PassSkinnedVerticesToCloth(cloth->GetGameObject(), *cloth);
        }
        step.jobs.push_back(std::move(job));
    }
    // One job per scene on the workers; without workers (or a scheduler)
    // each runs here at once.
    JobScheduler* scheduler = GetJobScheduler();
    // All jobs are in the vector before the first is submitted, so the addresses passed to workers
    // stay put.
    step.group = scheduler != nullptr && !step.jobs.empty() ? scheduler->BeginGroup(int(step.jobs.size())) : -1;
    // A job the scheduler refuses runs here on the calling thread, so each scene is stepped once
    // either way.
    for (ClothSceneJob& job : step.jobs)
        if (step.group < 0 || !scheduler->SubmitJob(step.group, &SimulateClothSceneJob, &job, nullptr))
            SimulateClothSceneJob(&job);
}

// The second half of the step. Waiting comes first, because the uploads read what the workers
// write.
void FinishClothScenes()
{
    ClothStep& step = g_ClothStep;
    if (step.group >= 0)
    {
        if (JobScheduler* scheduler = GetJobScheduler())
            scheduler->WaitForGroup(step.group);
        // Reset so that a second call does not wait for a group that is already finished.
        step.group = -1;
    }
    // The streams the cloths wrote are uploaded on the main thread.
    RenderingServices* rendering = GetRenderingServices();
    for (const ClothSceneJob& job : step.jobs)
        for (SkinnedCloth* cloth : job.skinned)
            if (rendering != nullptr && cloth->IsAttached() && cloth->GetEnabled())
                rendering->UploadClothSkinningResults(cloth->GetGameObject());
    // Drops the cloth pointers, so none is kept until the next step.
    step.jobs.clear();
}

// Both halves in one go, for callers with nothing to do on the main thread while the workers run.
void StepClothScenes()
{
    SimulateClothScenes();
    FinishClothScenes();
}
