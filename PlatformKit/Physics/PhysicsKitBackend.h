// The Bullet objects behind the kit's scenes, actors and shapes, shared by
// the kit's own .cpp files. Private to PlatformKit/Physics.
#pragma once

#include "PlatformKit/Physics/PhysicsKit.h"
#include "PlatformKit/Physics/PhysicsKitMesh.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <map>
#include <memory>
#include <set>
#include <utility>

struct NxShapeBackend
{
    btDbvtNode* leaf = nullptr;
    std::unique_ptr<btCollisionShape> shape;
};

// Bullet's view of a collision mesh: the indexed arrays and the bounding
// volume tree over them (triangles), or the hull's points (convex). Shapes
// wrap these without copying.
struct NxCollisionMeshBackend
{
    std::vector<int> indices;
    std::vector<btScalar> points;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> bvh;
};

struct NxActorBackend
{
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> object; // a btRigidBody for dynamic actors
    // The broadphase filter the object was added with: the groups of its
    // shapes, and every group one of them collides with.
    int filterGroup = -1;
    int filterMask = -1;
};

struct NxJointBackend
{
    std::unique_ptr<btTypedConstraint> constraint;
    // Bullet's hinge angle runs against the kit's unless the bodies were swapped.
    float motorSign = 1.0f;
};

// The dynamics world calls back into the scene once the narrow phase has
// found this step's contact points, before the solver sees them.
class NxKitWorld : public btDiscreteDynamicsWorld
{
public:
    NxKitWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
        btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration)
    {
    }
    void performDiscreteCollisionDetection() override;
    NxScene* owner = nullptr;
};

// Convex shapes meeting flat faces (hulls, triangles of a mesh) find a full
// contact patch in one step instead of one point a step, so that a box that
// lands on a mesh floor settles flat without tipping.
//
// The contact and pair-algorithm pools hold 512 of each, not Bullet's
// 4,096: a pool is written through when it is made (its free list threads
// every element), so the default cost some 4 MiB a scene before anything
// touched, and the game's scenes are mostly touch panels that make no
// contacts at all. A scene that needs more takes them from the heap, as
// Bullet does whenever a pool runs out.
struct NxKitCollisionConfiguration : btDefaultCollisionConfiguration
{
    static constexpr int kPoolSize = 512;
    static btDefaultCollisionConstructionInfo PoolSizes()
    {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
        info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
        return info;
    }
    NxKitCollisionConfiguration() : btDefaultCollisionConfiguration(PoolSizes()) { setConvexConvexMultipointIterations(3, 3); }
};

struct NxSceneBackend
{
    NxKitCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    NxKitWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // The other side of joints held to the world: the scene's own, so that
    // its constraint list goes with the scene and the kit's allocator.
    std::unique_ptr<btRigidBody> worldAnchor{new btRigidBody(0, nullptr, nullptr)};
    // The query tree: one leaf per shape, kept exact at every change.
    btDbvt shapes;

    // Touching state of the last step, to tell start, persist and end apart.
    using ShapePair = std::pair<NxShape*, NxShape*>; // trigger, other
    using ActorPair = std::pair<NxActor*, NxActor*>; // as the contacts name them
    std::set<ShapePair> triggerPairs;
    std::set<ShapePair> foundTriggers;
    std::map<ActorPair, bool> touching;
    // Velocities as the narrow phase found the pairs.
    std::map<NxActor*, NxVec3> velocitiesAtContact;
    // Reports waiting for fetchResults.
    struct TriggerRecord
    {
        NxShape* trigger;
        NxShape* other;
        uint32_t status;
    };
    std::vector<TriggerRecord> pendingTriggers;
    std::vector<std::pair<NxContactPair, uint32_t>> pendingContacts;
    std::vector<std::pair<NxJoint*, float>> pendingBreaks;
};

namespace PhysicsKitDetail
{
    inline btVector3 ToBt(const NxVec3& v) { return btVector3(v.x, v.y, v.z); }
    inline btTransform ToBt(const NxMat34& pose)
    {
        const NxMat33& m = pose.M;
        return btTransform(btMatrix3x3(m.m[0][0], m.m[0][1], m.m[0][2], m.m[1][0], m.m[1][1], m.m[1][2], m.m[2][0],
                               m.m[2][1], m.m[2][2]),
            ToBt(pose.t));
    }
    inline NxVec3 FromBt(const btVector3& v)
    {
        return NxVec3{static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
    }
    inline NxMat34 FromBt(const btTransform& transform)
    {
        NxMat34 pose;
        const btMatrix3x3& basis = transform.getBasis();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                pose.M.m[r][c] = static_cast<float>(basis[r][c]);
        pose.t = FromBt(transform.getOrigin());
        return pose;
    }
}
