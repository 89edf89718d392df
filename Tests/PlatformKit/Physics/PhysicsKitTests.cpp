// The physics kit on its own: exact ray, cast and overlap answers against
// boxes (flat ones too), spheres, capsules and height fields; layer, trigger and pair
// filters; all-hits order; mass and inertia from shapes against closed forms;
// the parameter table; and the refusal of every value that would corrupt
// the broadphase.
#include "PlatformKit/Physics/PhysicsKit.h"
#include "PlatformKit/Physics/PhysicsKitHeightField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace PhysicsKitTestsDetail
{
    class MallocAllocator : public NxUserAllocator
    {
    public:
        void* malloc(size_t size) override { return std::malloc(size); }
        void* realloc(void* memory, size_t size) override { return std::realloc(memory, size); }
        void free(void* memory) override { std::free(memory); }
    };

    class RecordingOutput : public NxUserOutputStream
    {
    public:
        void reportError(NxErrorCode code, const char* message, const char*, int) override
        {
            errors.push_back(std::to_string(code) + " " + message);
        }
        int reportAssertViolation(const char*, const char*, int) override { return 0; }
        void print(const char*) override {}
        std::vector<std::string> errors;
    };

    class CollectHits : public NxUserRaycastReport
    {
    public:
        bool onHit(const NxRaycastHit& hit) override
        {
            hits.push_back(hit);
            return true;
        }
        std::vector<NxRaycastHit> hits;
    };

    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();

    NxMat34 At(float x, float y, float z)
    {
        NxMat34 pose = NxIdentityPose();
        pose.t = NxVec3{x, y, z};
        return pose;
    }

    class PhysicsKitTest : public testing::Test
    {
    protected:
        void SetUp() override
        {
            sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, &output, NxPhysicsSDKDesc());
            ASSERT_NE(sdk, nullptr);
            scene = sdk->createScene(NxSceneDesc());
            ASSERT_NE(scene, nullptr);
        }
        void TearDown() override
        {
            if (sdk != nullptr)
                sdk->release();
        }

        NxShape* StaticBox(const NxVec3& center, const NxVec3& halfExtents, uint16_t group = 0, void* user = nullptr)
        {
            NxShapeDesc shape;
            shape.type = NX_SHAPE_BOX;
            shape.dimensions = halfExtents;
            shape.localPose = At(center.x, center.y, center.z);
            shape.group = group;
            shape.userData = user;
            NxActorDesc actor;
            actor.shapes.push_back(&shape);
            NxActor* made = scene->createActor(actor);
            return made != nullptr ? made->getShapes()[0] : nullptr;
        }

        NxShape* StaticSphere(const NxVec3& center, float radius)
        {
            NxShapeDesc shape;
            shape.type = NX_SHAPE_SPHERE;
            shape.radius = radius;
            shape.localPose = At(center.x, center.y, center.z);
            NxActorDesc actor;
            actor.shapes.push_back(&shape);
            NxActor* made = scene->createActor(actor);
            return made != nullptr ? made->getShapes()[0] : nullptr;
        }

        NxActor* Body()
        {
            NxBodyDesc body;
            NxActorDesc actor;
            actor.body = &body;
            return scene->createActor(actor);
        }

        MallocAllocator allocator;
        RecordingOutput output;
        NxPhysicsSDK* sdk = nullptr;
        NxScene* scene = nullptr;
    };

    struct RayCase
    {
        const char* name;
        NxShapeType type;
        NxVec3 center;
        NxVec3 size; // box half extents, or (radius, height, -) for spheres and capsules
        NxVec3 origin;
        NxVec3 direction;
        float maxDistance;
        bool hits;
        float distance;
        NxVec3 normal;
    };

    class PhysicsKitRayTest : public PhysicsKitTest, public testing::WithParamInterface<RayCase>
    {
    };
}

using namespace PhysicsKitTestsDetail;

// Exact distances with no collision margin: the face at z = 4 is hit at 4,
// even 0.02 inside the box's edge, and a thin box is not hit early.
TEST_P(PhysicsKitRayTest, ClosestHitIsExact)
{
    const RayCase& c = GetParam();
    NxShapeDesc shape;
    shape.type = c.type;
    shape.localPose = At(c.center.x, c.center.y, c.center.z);
    shape.dimensions = c.size;
    shape.radius = c.size.x;
    shape.height = c.size.y;
    NxActorDesc actor;
    actor.shapes.push_back(&shape);
    ASSERT_NE(scene->createActor(actor), nullptr);

    NxRaycastHit hit;
    NxShape* found =
        scene->raycastClosestShape(NxRay{c.origin, c.direction}, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, c.maxDistance);
    ASSERT_EQ(found != nullptr, c.hits);
    if (!c.hits)
        return;
    EXPECT_NEAR(hit.distance, c.distance, std::max(1e-5f, 1e-6f * c.distance));
    EXPECT_NEAR(hit.worldNormal.x, c.normal.x, 1e-5f);
    EXPECT_NEAR(hit.worldNormal.y, c.normal.y, 1e-5f);
    EXPECT_NEAR(hit.worldNormal.z, c.normal.z, 1e-5f);
    EXPECT_NEAR(hit.worldImpact.z, c.origin.z + c.direction.z * c.distance, std::max(1e-4f, 1e-6f * c.distance));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsKitRayTest,
    testing::Values(
        RayCase{"BoxFaceAtFour", NX_SHAPE_BOX, {0, 0, 5}, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, NX_MAX_F32, true, 4, {0, 0, -1}},
        RayCase{"NearTheEdge", NX_SHAPE_BOX, {0, 0, 5}, {1, 1, 1}, {0.98f, 0.98f, 0}, {0, 0, 1}, NX_MAX_F32, true, 4,
            {0, 0, -1}},
        RayCase{"ThinBox", NX_SHAPE_BOX, {0, 0, 5}, {1, 1, 0.001f}, {0, 0, 0}, {0, 0, 1}, NX_MAX_F32, true, 4.999f,
            {0, 0, -1}},
        RayCase{"FlatBox", NX_SHAPE_BOX, {0, 0, 5}, {1, 1, 0}, {0, 0, 0}, {0, 0, 1}, NX_MAX_F32, true, 5, {0, 0, -1}},
        RayCase{"FlatBoxEdgeOn", NX_SHAPE_BOX, {0, 0, 5}, {1, 1, 0}, {-3, 0, 5.5f}, {1, 0, 0}, NX_MAX_F32, false, 0,
            {0, 0, 0}},
        RayCase{"BeyondMaxDistance", NX_SHAPE_BOX, {0, 0, 5}, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, 3.9f, false, 0, {0, 0, 0}},
        RayCase{"BeyondTheBoxSide", NX_SHAPE_BOX, {0, 0, 5}, {1, 1, 1}, {1.01f, 0, 0}, {0, 0, 1}, NX_MAX_F32, false, 0,
            {0, 0, 0}},
        RayCase{"FromInsideTheBox", NX_SHAPE_BOX, {0, 0, 5}, {1, 1, 1}, {0, 0, 5}, {0, 0, 1}, NX_MAX_F32, true, 0,
            {0, 0, -1}},
        RayCase{"FarAway", NX_SHAPE_BOX, {0, 0, 1.0e7f}, {1, 1, 1}, {0, 0, 0}, {0, 0, 1}, NX_MAX_F32, true, 1.0e7f - 1,
            {0, 0, -1}},
        RayCase{"Sphere", NX_SHAPE_SPHERE, {0, 0, 10}, {2, 0, 0}, {0, 0, 0}, {0, 0, 1}, NX_MAX_F32, true, 8, {0, 0, -1}},
        RayCase{"SphereMissed", NX_SHAPE_SPHERE, {0, 0, 10}, {2, 0, 0}, {2.01f, 0, 0}, {0, 0, 1}, NX_MAX_F32, false, 0,
            {0, 0, 0}},
        RayCase{"CapsuleSide", NX_SHAPE_CAPSULE, {0, 0, 10}, {1, 4, 0}, {0, 1.5f, 0}, {0, 0, 1}, NX_MAX_F32, true, 9,
            {0, 0, -1}},
        RayCase{"CapsuleCap", NX_SHAPE_CAPSULE, {0, 0, 0}, {1, 4, 0}, {0, 10, 0}, {0, -1, 0}, NX_MAX_F32, true, 7,
            {0, 1, 0}}),
    [](const testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

// All hits come by distance; equal distances by creation order, whatever
// order the tree reports them in.
TEST_F(PhysicsKitTest, AllHitsComeByDistanceThenCreationOrder)
{
    int far = 1, tieA = 2, tieB = 3, near = 4;
    StaticBox({0, 0, 9}, {1, 1, 0}, 0, &far);
    StaticBox({0, 0, 5}, {1, 1, 0}, 0, &tieA);
    StaticBox({0, 0, 5}, {2, 2, 0}, 0, &tieB);
    StaticBox({0, 0, 2}, {1, 1, 0}, 0, &near);
    CollectHits report;
    EXPECT_EQ(scene->raycastAllShapes(NxRay{{0, 0, 0}, {0, 0, 1}}, report, NX_ALL_SHAPES, 0xFFFFFFFFu, NX_MAX_F32), 4u);
    ASSERT_EQ(report.hits.size(), 4u);
    std::vector<void*> order;
    for (const NxRaycastHit& hit : report.hits)
        order.push_back(hit.shape->userData);
    EXPECT_EQ(order, (std::vector<void*>{&near, &tieA, &tieB, &far}));
}

// The group mask selects shapes by their group; triggers flagged as hidden
// from rays are skipped by rays only.
TEST_F(PhysicsKitTest, GroupMaskAndRaycastFlagFilterRays)
{
    NxShape* layer5 = StaticBox({0, 0, 5}, {1, 1, 1}, 5);
    NxShape* layer0 = StaticBox({0, 0, 8}, {1, 1, 1}, 0);
    const NxRay ray{{0, 0, 0}, {0, 0, 1}};
    NxRaycastHit hit;
    EXPECT_EQ(scene->raycastClosestShape(ray, NX_ALL_SHAPES, hit, 0, NX_MAX_F32), nullptr);
    EXPECT_EQ(scene->raycastClosestShape(ray, NX_ALL_SHAPES, hit, 1u << 5, NX_MAX_F32), layer5);
    EXPECT_EQ(scene->raycastClosestShape(ray, NX_ALL_SHAPES, hit, ~(1u << 5), NX_MAX_F32), layer0);
    EXPECT_EQ(scene->raycastClosestShape(ray, NX_DYNAMIC_SHAPES, hit, 0xFFFFFFFFu, NX_MAX_F32), nullptr);

    layer5->setFlag(NX_TRIGGER_ENABLE | NX_SF_DISABLE_RAYCASTING, true);
    EXPECT_EQ(scene->raycastClosestShape(ray, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, NX_MAX_F32), layer0);
    EXPECT_TRUE(scene->checkOverlapSphere(NxSphere{{0, 0, 5}, 0.1f}, NX_ALL_SHAPES, 1u << 5));
}

// A pose or size change is seen by the next query without any step.
TEST_F(PhysicsKitTest, QueriesSeeMovesAtOnce)
{
    NxShape* box = StaticBox({0, 0, 5}, {0.5f, 0.5f, 0}, 0);
    const NxRay ray{{3, 0, 0}, {0, 0, 1}};
    EXPECT_FALSE(scene->raycastAnyShape(ray, NX_ALL_SHAPES, 0xFFFFFFFFu, NX_MAX_F32));
    box->setGlobalPose(At(3, 0, 5));
    EXPECT_TRUE(scene->raycastAnyShape(ray, NX_ALL_SHAPES, 0xFFFFFFFFu, NX_MAX_F32));
    box->setDimensions(NxVec3{0.1f, 0.1f, 0});
    EXPECT_FALSE(scene->raycastAnyShape(NxRay{{3.2f, 0, 0}, {0, 0, 1}}, NX_ALL_SHAPES, 0xFFFFFFFFu, NX_MAX_F32));

    // Shapes on a moved body move with it.
    NxActor* body = Body();
    NxShapeDesc child;
    child.dimensions = NxVec3{0.5f, 0.5f, 0.5f};
    child.localPose = At(0, 0, 1);
    body->createShape(child);
    body->setGlobalPosition(NxVec3{-5, 0, 0});
    NxRaycastHit hit;
    ASSERT_NE(scene->raycastClosestShape(NxRay{{-5, 0, -3}, {0, 0, 1}}, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, NX_MAX_F32),
        nullptr);
    EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
}

// Overlaps are exact: a sphere in the corner gap of a box's bounds touches
// the bounds but not the box.
TEST_F(PhysicsKitTest, SphereAndCapsuleOverlapsAreExact)
{
    StaticBox({0, 0, 0}, {1, 1, 1});
    StaticSphere({10, 0, 0}, 1);
    EXPECT_FALSE(scene->checkOverlapSphere(NxSphere{{1.5f, 1.5f, 0}, 0.6f}, NX_ALL_SHAPES, 0xFFFFFFFFu));
    EXPECT_TRUE(scene->checkOverlapSphere(NxSphere{{1.4f, 1.4f, 0}, 0.6f}, NX_ALL_SHAPES, 0xFFFFFFFFu));
    EXPECT_TRUE(scene->checkOverlapSphere(NxSphere{{10, 1.9f, 0}, 1}, NX_ALL_SHAPES, 0xFFFFFFFFu));
    EXPECT_FALSE(scene->checkOverlapSphere(NxSphere{{10, 2.1f, 0}, 1}, NX_ALL_SHAPES, 0xFFFFFFFFu));
    EXPECT_TRUE(scene->checkOverlapCapsule(NxCapsule{{{-5, 1.2f, 0}, {5, 1.2f, 0}}, 0.25f}, NX_ALL_SHAPES, 0xFFFFFFFFu));
    EXPECT_FALSE(scene->checkOverlapCapsule(NxCapsule{{{-5, 1.3f, 0}, {5, 1.3f, 0}}, 0.25f}, NX_ALL_SHAPES, 0xFFFFFFFFu));
}

// A capsule swept 10 units towards a face 5 units away hits halfway.
TEST_F(PhysicsKitTest, CapsuleSweepHitsAtTheExactFraction)
{
    StaticBox({0, 0, 6}, {2, 2, 0.5f});
    StaticSphere({0, 0, 20}, 1);
    const NxCapsule capsule{{{0, -1, 0}, {0, 1, 0}}, 0.5f};
    NxSweepQueryHit hits[4];
    ASSERT_EQ(scene->linearCapsuleSweep(capsule, NxVec3{0, 0, 10}, NX_SF_STATICS | NX_SF_DYNAMICS, 4, hits, 0xFFFFFFFFu),
        1u);
    EXPECT_NEAR(hits[0].t * 10, 5.0f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(scene->linearCapsuleSweep(capsule, NxVec3{0, 0, 100}, NX_SF_STATICS | NX_SF_DYNAMICS | NX_SF_ALL_HITS, 4,
                  hits, 0xFFFFFFFFu),
        2u);
    EXPECT_NEAR(hits[1].t * 100, 18.5f, 1e-3f);
}

// Casts touch where the shapes first meet, for every pair of features: a
// shallow pass along a long wall (which stepping towards the surface by the
// gap never reaches), a capsule's middle across a box edge and across
// another capsule, and a flat box.
struct SweepCase
{
    const char* name;
    NxShapeType type;
    NxVec3 center;
    NxVec3 halfExtents; // boxes
    float radius;       // spheres and capsules
    float height;       // capsules, along y
    NxCapsule capsule;
    NxVec3 motion;
    float expectedT; // < 0: no hit
    NxVec3 expectedNormal;
};

class PhysicsKitSweepTest : public PhysicsKitTest, public testing::WithParamInterface<SweepCase>
{
};

TEST_P(PhysicsKitSweepTest, CapsuleCastsTouchWhereTheShapesFirstMeet)
{
    const SweepCase& c = GetParam();
    NxShapeDesc shape;
    shape.type = c.type;
    shape.dimensions = c.halfExtents;
    shape.radius = c.radius;
    shape.height = c.height;
    shape.localPose = At(c.center.x, c.center.y, c.center.z);
    NxActorDesc actor;
    actor.shapes.push_back(&shape);
    ASSERT_NE(scene->createActor(actor), nullptr);
    NxSweepQueryHit hit;
    const uint32_t count =
        scene->linearCapsuleSweep(c.capsule, c.motion, NX_SF_STATICS | NX_SF_DYNAMICS, 1, &hit, 0xFFFFFFFFu);
    if (c.expectedT < 0)
    {
        EXPECT_EQ(count, 0u);
        return;
    }
    ASSERT_EQ(count, 1u);
    EXPECT_NEAR(hit.t, c.expectedT, 1e-4f);
    EXPECT_NEAR(hit.normal.x, c.expectedNormal.x, 2e-3f);
    EXPECT_NEAR(hit.normal.y, c.expectedNormal.y, 2e-3f);
    EXPECT_NEAR(hit.normal.z, c.expectedNormal.z, 2e-3f);
}

const float kHalfRoot2 = 0.70710678f;

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsKitSweepTest,
    testing::Values(
        // A ball of radius 0.5 closing on the face z = 0.5 at 1.2 units in
        // 80: its centre reaches z = 1 at t = 1 / 1.2.
        SweepCase{"ShallowPassAlongAWall", NX_SHAPE_BOX, {0, 0, 0}, {50, 5, 0.5f}, 0, 0,
            {{{-40, 0, 2}, {-40, 0, 2}}, 0.5f}, {80, 0, -1.2f}, 1.0f / 1.2f, {0, 0, 1}},
        SweepCase{"ShallowPassAboveTheWall", NX_SHAPE_BOX, {0, 0, 0}, {50, 5, 0.5f}, 0, 0,
            {{{-40, 0, 2}, {-40, 0, 2}}, 0.5f}, {80, 0, -0.9f}, -1, {0, 0, 0}},
        // An upright capsule's middle meets the box edge x = y = 1 (along
        // z): its axis at (3 - s, 3 - s) stands r from (1, 1) at
        // s = 2 - r / sqrt 2.
        SweepCase{"MiddleAcrossABoxEdge", NX_SHAPE_BOX, {0, 0, 0}, {1, 1, 1}, 0, 0,
            {{{3, 3, -5}, {3, 3, 5}}, 0.5f}, {-4, -4, 0}, (2 - 0.5f * kHalfRoot2) / 4, {kHalfRoot2, kHalfRoot2, 0}},
        // Crossed capsules: axes 1 apart (both radii) at x = 1.
        SweepCase{"CrossedCapsules", NX_SHAPE_CAPSULE, {0, 0, 0}, {0, 0, 0}, 0.5f, 4,
            {{{2, 0, -3}, {2, 0, 3}}, 0.5f}, {-4, 0, 0}, 0.25f, {1, 0, 0}},
        // The end cap of a capsule lying along x reaches a sphere.
        SweepCase{"CapOnASphere", NX_SHAPE_SPHERE, {10, 0, 0}, {0, 0, 0}, 1, 0,
            {{{-1, 0, 0}, {1, 0, 0}}, 0.5f}, {20, 0, 0}, (10 - 1 - 1.5f) / 20.0f, {-1, 0, 0}},
        // A flat box (zero thickness) is met by the capsule's lower cap.
        SweepCase{"FlatBoxFromAbove", NX_SHAPE_BOX, {0, 0, 0}, {2, 0, 2}, 0, 0,
            {{{0, 3, 0}, {0, 5, 0}}, 0.5f}, {0, -10, 0}, 0.25f, {0, 1, 0}},
        SweepCase{"OverlappingAtTheStart", NX_SHAPE_BOX, {0, 0, 0}, {1, 1, 1}, 0, 0,
            {{{0, 1.2f, 0}, {0, 3, 0}}, 0.5f}, {0, 5, 0}, 0, {0, 1, 0}}),
    [](const testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

// A body's sweep is as exact for its boxes: a box turned 45 degrees reaches
// a wall when its corner does (not its bounding sphere), and its top edge
// meets a ball resting above its path.
TEST_F(PhysicsKitTest, BodySweepsOfBoxesAreExact)
{
    NxActor* body = Body();
    NxShapeDesc box;
    box.dimensions = NxVec3{0.5f, 0.5f, 0.5f};
    box.localPose.M = NxQuatToMat33(NxQuat{0, std::sin(0.3926991f), 0, std::cos(0.3926991f)}); // 45 degrees about y
    ASSERT_NE(body->createShape(box), nullptr);
    StaticBox({5, 0, 0}, {0.5f, 2, 2});
    NxSweepQueryHit hit;
    ASSERT_EQ(body->linearSweep(NxVec3{10, 0, 0}, NX_SF_STATICS | NX_SF_DYNAMICS, 1, &hit), 1u);
    EXPECT_NEAR(hit.t * 10, 4.5f - kHalfRoot2, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);

    NxActor* cube = Body();
    NxShapeDesc upright;
    upright.dimensions = NxVec3{0.5f, 0.5f, 0.5f};
    upright.localPose = At(0, 0, 10);
    ASSERT_NE(cube->createShape(upright), nullptr);
    StaticSphere({5, 0.9f, 10}, 0.5f);
    // The edge (x 0.5 + s, y 0.5) stands 0.5 from the centre (5, 0.9) at s = 4.2.
    ASSERT_EQ(cube->linearSweep(NxVec3{10, 0, 0}, NX_SF_STATICS | NX_SF_DYNAMICS, 1, &hit), 1u);
    EXPECT_NEAR(hit.t * 10, 4.2f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -0.6f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, -0.8f, 1e-3f);
    // Passing under the ball's reach touches nothing.
    EXPECT_EQ(cube->linearSweep(NxVec3{0, 0, -5}, NX_SF_STATICS | NX_SF_DYNAMICS, 1, &hit), 0u);
}

// Mass spreads over the solid shapes by volume; the inertia is the closed
// form about the centre of mass; triggers add nothing.
TEST_F(PhysicsKitTest, MassAndInertiaFollowTheSolidShapes)
{
    NxActor* body = Body();
    NxShapeDesc box;
    box.dimensions = NxVec3{0.5f, 1.0f, 1.5f}; // edges 1, 2, 3
    box.localPose = At(0, 2, 0);
    body->createShape(box);
    NxShapeDesc trigger;
    trigger.dimensions = NxVec3{10, 10, 10};
    trigger.shapeFlags |= NX_TRIGGER_ENABLE;
    body->createShape(trigger);
    ASSERT_TRUE(body->updateMassFromShapes(0, 6));
    EXPECT_FLOAT_EQ(body->getMass(), 6);
    EXPECT_NEAR(body->getCMassLocalPose().t.y, 2.0f, 1e-6f);
    // I = m (b^2 + c^2) / 12 per axis.
    std::vector<float> inertia = {body->getMassSpaceInertiaTensor().x, body->getMassSpaceInertiaTensor().y,
        body->getMassSpaceInertiaTensor().z};
    std::sort(inertia.begin(), inertia.end());
    EXPECT_NEAR(inertia[0], 6 * (1 + 4) / 12.0f, 1e-4f);
    EXPECT_NEAR(inertia[1], 6 * (1 + 9) / 12.0f, 1e-4f);
    EXPECT_NEAR(inertia[2], 6 * (4 + 9) / 12.0f, 1e-4f);

    // A sphere: 2/5 m r^2; with density and no total, mass = density x volume.
    NxActor* ball = Body();
    NxShapeDesc sphere;
    sphere.type = NX_SHAPE_SPHERE;
    sphere.radius = 2;
    ball->createShape(sphere);
    ASSERT_TRUE(ball->updateMassFromShapes(1.5f, 0));
    EXPECT_NEAR(ball->getMass(), 1.5f * 4.0f / 3.0f * 3.1415927f * 8, 1e-3f);
    EXPECT_NEAR(ball->getMassSpaceInertiaTensor().x, 0.4f * ball->getMass() * 4, 1e-2f);

    // Only triggers: nothing to compute from.
    NxActor* ghost = Body();
    ghost->createShape(trigger);
    EXPECT_FALSE(ghost->updateMassFromShapes(0, 3));
}

// The numbered parameters answer what was set; unknown numbers and values
// that are not finite are refused.
TEST_F(PhysicsKitTest, ParametersAnswerWhatWasSet)
{
    for (NxParameter p : {NX_SKIN_WIDTH, NX_DEFAULT_SLEEP_LIN_VEL_SQUARED, NX_DEFAULT_SLEEP_ANG_VEL_SQUARED,
             NX_BOUNCE_THRESHOLD, NX_MAX_ANGULAR_VELOCITY, NX_CONTINUOUS_CD, NX_TUNING_73, NX_TUNING_98})
    {
        EXPECT_TRUE(sdk->setParameter(p, -0.25f * float(p)));
        EXPECT_FLOAT_EQ(sdk->getParameter(p), -0.25f * float(p)) << p;
    }
    EXPECT_FALSE(sdk->setParameter(NX_SKIN_WIDTH, kNaN));
    EXPECT_FLOAT_EQ(sdk->getParameter(NX_SKIN_WIDTH), -0.25f);
    EXPECT_FALSE(sdk->setParameter(NxParameter(500), 1));
    EXPECT_EQ(sdk->getParameter(NxParameter(500)), 0.0f);
}

// The SDK refuses a wrong version, a bad descriptor and a second SDK.
TEST(PhysicsKitSDK, CreationChecksVersionAndDescriptor)
{
    MallocAllocator allocator;
    RecordingOutput output;
    int code = -1;
    EXPECT_EQ(NxCreatePhysicsSDK(0x02080200, &allocator, &output, NxPhysicsSDKDesc(), &code), nullptr);
    EXPECT_EQ(code, NXE_INVALID_PARAMETER);
    NxPhysicsSDKDesc desc;
    desc.hwPageMax = 255;
    EXPECT_EQ(NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, &output, desc, &code), nullptr);
    desc = NxPhysicsSDKDesc();
    desc.hwPageSize = 4096;
    EXPECT_EQ(NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, &output, desc, &code), nullptr);
    NxPhysicsSDK* sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, &output, NxPhysicsSDKDesc(), &code);
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, &output, NxPhysicsSDKDesc(), &code), nullptr);
    EXPECT_EQ(code, NXE_INVALID_OPERATION);
    sdk->release();
}

// Every value that is not finite or too large is refused and reported, and
// leaves the object as it was.
TEST_F(PhysicsKitTest, RefusesValuesThatWouldCorruptTheScene)
{
    NxShape* box = StaticBox({0, 0, 5}, {1, 1, 1});
    ASSERT_NE(box, nullptr);
    NxActor* body = Body();
    ASSERT_NE(body, nullptr);
    const size_t before = output.errors.size();

    NxShapeDesc bad;
    bad.dimensions = NxVec3{kNaN, 1, 1};
    EXPECT_EQ(body->createShape(bad), nullptr);
    bad.dimensions = NxVec3{1, -1, 1};
    EXPECT_EQ(body->createShape(bad), nullptr);
    bad.dimensions = NxVec3{1, 1, 1};
    bad.group = 32;
    EXPECT_EQ(body->createShape(bad), nullptr);
    bad.group = 0;
    bad.materialIndex = 0xFFFF;
    EXPECT_EQ(body->createShape(bad), nullptr);
    bad.materialIndex = 0;
    bad.localPose = At(kInf, 0, 0);
    EXPECT_EQ(body->createShape(bad), nullptr);
    bad.localPose = At(0, 1e30f, 0);
    EXPECT_EQ(body->createShape(bad), nullptr);

    box->setGlobalPose(At(kNaN, 0, 0));
    box->setDimensions(NxVec3{kInf, 1, 1});
    body->setGlobalPosition(NxVec3{0, kNaN, 0});
    body->setLinearVelocity(NxVec3{kInf, 0, 0});
    body->setMass(kNaN);
    body->addForce(NxVec3{kNaN, 0, 0});
    body->addTorque(NxVec3{0, 0, 1e30f});
    scene->setGravity(NxVec3{0, kNaN, 0});
    EXPECT_EQ(output.errors.size() - before, 14u);

    EXPECT_FLOAT_EQ(box->getGlobalPose().t.z, 5);
    EXPECT_FLOAT_EQ(box->getDimensions().x, 1);
    EXPECT_FLOAT_EQ(body->getGlobalPosition().y, 0);
    EXPECT_FLOAT_EQ(body->getLinearVelocity().x, 0);
    EXPECT_FLOAT_EQ(body->getMass(), 1);
    EXPECT_FLOAT_EQ(body->getAccumulatedForce().x, 0);
    NxVec3 gravity;
    scene->getGravity(gravity);
    EXPECT_FLOAT_EQ(gravity.y, 0);
    NxRaycastHit hit;
    EXPECT_EQ(scene->raycastClosestShape(NxRay{{0, 0, 0}, {kNaN, 0, 1}}, NX_ALL_SHAPES, hit, ~0u, NX_MAX_F32), nullptr);
    EXPECT_NE(scene->raycastClosestShape(NxRay{{0, 0, 0}, {0, 0, 1}}, NX_ALL_SHAPES, hit, ~0u, NX_MAX_F32), nullptr);
}

// Kinematic bodies take no forces; static actors ignore body calls.
TEST_F(PhysicsKitTest, ForcesSkipKinematicBodies)
{
    NxActor* body = Body();
    body->raiseBodyFlag(NX_BF_KINEMATIC);
    body->addForce(NxVec3{1, 0, 0}, NX_VELOCITY_CHANGE);
    body->addLocalTorque(NxVec3{0, 1, 0}, NX_VELOCITY_CHANGE);
    EXPECT_FLOAT_EQ(body->getLinearVelocity().x, 0);
    EXPECT_FLOAT_EQ(body->getAngularVelocity().y, 0);
    body->clearBodyFlag(NX_BF_KINEMATIC);
    body->addForce(NxVec3{1, 0, 0}, NX_VELOCITY_CHANGE);
    EXPECT_FLOAT_EQ(body->getLinearVelocity().x, 1);
    // A local torque turns with the body: a quarter turn about z maps local x to world y.
    body->setGlobalOrientationQuat(NxQuat{0, 0, std::sqrt(0.5f), std::sqrt(0.5f)});
    body->addLocalTorque(NxVec3{1, 0, 0}, NX_VELOCITY_CHANGE);
    EXPECT_NEAR(body->getAngularVelocity().y, 1, 1e-6f);
    EXPECT_NEAR(body->getAngularVelocity().x, 0, 1e-6f);
}

// Pair filters: shapes of one actor never pair; group flags and ignored
// pairs decide the rest.
TEST_F(PhysicsKitTest, PairFilters)
{
    NxShape* a = StaticBox({0, 0, 0}, {1, 1, 1}, 3);
    NxShape* b = StaticBox({0, 0, 0}, {1, 1, 1}, 4);
    NxActor* body = Body();
    NxShapeDesc child;
    NxShape* c1 = body->createShape(child);
    NxShape* c2 = body->createShape(child);
    EXPECT_FALSE(scene->shapesMayPair(*c1, *c2));
    EXPECT_TRUE(scene->shapesMayPair(*a, *b));
    scene->setGroupCollisionFlag(3, 4, false);
    EXPECT_FALSE(scene->shapesMayPair(*a, *b));
    EXPECT_FALSE(scene->getGroupCollisionFlag(4, 3));
    scene->setGroupCollisionFlag(4, 3, true);
    scene->setShapePairFlags(*b, *a, NX_IGNORE_PAIR);
    EXPECT_FALSE(scene->shapesMayPair(*a, *b));
    EXPECT_EQ(scene->getShapePairFlags(*a, *b), uint32_t(NX_IGNORE_PAIR));
}

// ---------------------------------------------------------------------------
// The step and its reports.

namespace PhysicsKitTestsDetail
{
    struct RecordedReports : NxUserTriggerReport, NxUserContactReport
    {
        void onTrigger(NxShape& trigger, NxShape& other, uint32_t status) override
        {
            log.push_back(std::string("trigger ") + static_cast<const char*>(trigger.userData) + " " +
                          static_cast<const char*>(other.userData) + " " + std::to_string(status));
        }
        void onContactNotify(NxContactPair& pair, uint32_t events) override
        {
            log.push_back("contact " + std::to_string(events));
            pairs.push_back(pair);
        }
        std::vector<std::string> log;
        std::vector<NxContactPair> pairs;
    };

    class PhysicsKitStepTest : public PhysicsKitTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(PhysicsKitTest::SetUp());
            scene->setGravity(NxVec3{0, -9.81f, 0});
            scene->setUserTriggerReport(&reports);
            scene->setUserContactReport(&reports);
            for (uint16_t i = 0; i < 3; ++i)
                for (uint16_t j = 0; j < 3; ++j)
                    scene->setActorGroupPairFlags(i, j, kPairFlags[i] | kPairFlags[j]);
        }

        NxActor* Floor(const char* name = "floor")
        {
            NxShapeDesc shape;
            shape.dimensions = NxVec3{5, 0.5f, 5};
            shape.localPose = At(0, -0.5f, 0);
            shape.userData = const_cast<char*>(name);
            NxActorDesc actor;
            actor.shapes.push_back(&shape);
            return scene->createActor(actor);
        }

        NxActor* BoxBody(const NxVec3& at, float half, uint16_t actorGroup, const char* name, bool trigger = false)
        {
            NxShapeDesc shape;
            shape.dimensions = NxVec3{half, half, half};
            shape.userData = const_cast<char*>(name);
            if (trigger)
                shape.shapeFlags |= NX_TRIGGER_ENABLE;
            NxBodyDesc body;
            NxActorDesc actor;
            actor.body = &body;
            actor.globalPose = At(at.x, at.y, at.z);
            actor.group = actorGroup;
            actor.shapes.push_back(&shape);
            NxActor* made = scene->createActor(actor);
            if (made != nullptr)
                made->updateMassFromShapes(0, 1);
            return made;
        }

        void Step(int count, float dt = 0.02f)
        {
            for (int i = 0; i < count; ++i)
            {
                scene->simulate(dt);
                scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
            }
        }

        static constexpr uint32_t kPairFlags[3] = {0, 6, 14};
        RecordedReports reports;
    };
}

// Semi-implicit steps: after n steps of dt a body has fallen g dt² n(n+1)/2.
TEST_F(PhysicsKitStepTest, FreeFallFollowsTheStepFormula)
{
    NxActor* body = BoxBody(NxVec3{0, 100, 0}, 0.5f, 0, "box");
    ASSERT_NE(body, nullptr);
    const float dt = 0.02f;
    for (int n : {1, 10, 50})
    {
        const float startY = body->getGlobalPosition().y;
        const NxVec3 startV = body->getLinearVelocity();
        Step(n, dt);
        const float v0 = startV.y;
        const float expected = startY + v0 * dt * n - 9.81f * dt * dt * n * (n + 1) / 2.0f;
        EXPECT_NEAR(body->getGlobalPosition().y, expected, 1e-3f * std::max(1.0f, std::fabs(expected - startY))) << n;
        EXPECT_NEAR(body->getLinearVelocity().y, v0 - 9.81f * dt * n, 1e-3f) << n;
    }
    // No substeps of its own: each call is one step.
    EXPECT_EQ(scene->getStepCount(), 61u);
    // Gravity off: the body keeps its velocity.
    body->raiseBodyFlag(NX_BF_DISABLE_GRAVITY);
    const NxVec3 v = body->getLinearVelocity();
    Step(5);
    EXPECT_NEAR(body->getLinearVelocity().y, v.y, 1e-4f);
}

// A box dropped on a floor comes to rest on it and falls asleep; the pair
// reports start once, persists while the actor group asks for it, and ends
// when the box is lifted away. Group 0 reports nothing.
TEST_F(PhysicsKitStepTest, ContactsStartPersistAndEndByActorGroup)
{
    Floor();
    NxActor* box = BoxBody(NxVec3{0, 2, 0}, 0.5f, 2, "box");
    NxActor* quiet = BoxBody(NxVec3{3, 2, 0}, 0.5f, 0, "quiet");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(quiet, nullptr);
    Step(200);
    EXPECT_NEAR(box->getGlobalPosition().y, 0.5f, 0.01f);
    EXPECT_NEAR(quiet->getGlobalPosition().y, 0.5f, 0.02f);
    EXPECT_TRUE(box->isSleeping());
    ASSERT_FALSE(reports.log.empty());
    EXPECT_EQ(reports.log.front(), "contact 2");
    EXPECT_EQ(std::count(reports.log.begin(), reports.log.end(), "contact 2"), 1);
    EXPECT_GT(std::count(reports.log.begin(), reports.log.end(), "contact 8"), 5);
    // The first report names both actors, its points lie on the floor's top
    // and their normals point from the floor to the box; the box's velocity
    // is the one it met the floor with.
    const NxContactPair& first = reports.pairs.front();
    const bool boxFirst = first.actors[0] == box;
    ASSERT_TRUE(boxFirst || first.actors[1] == box);
    ASSERT_FALSE(first.points.empty());
    EXPECT_NEAR(first.points[0].point.y, 0.0f, 0.05f);
    EXPECT_NEAR(first.points[0].normal.y, boxFirst ? 1.0f : -1.0f, 1e-3f);
    EXPECT_LT(first.linearVelocity[boxFirst ? 0 : 1].y, -5.0f);
    EXPECT_EQ(first.linearVelocity[boxFirst ? 1 : 0].y, 0.0f);

    reports.log.clear();
    box->setGlobalPosition(NxVec3{0, 5, 0});
    box->wakeUp();
    Step(1);
    ASSERT_EQ(reports.log.size(), 1u);
    EXPECT_EQ(reports.log[0], "contact 4");
    // With group 1 only start and end come.
    reports.log.clear();
    box->setGroup(1);
    Step(150);
    EXPECT_EQ(reports.log, std::vector<std::string>{"contact 2"});
}

// A body falling through a static trigger zone: enter once, stays while it
// overlaps, leave once. The trigger never pushes it, and two triggers never
// meet.
TEST_F(PhysicsKitStepTest, TriggersReportEnterStayLeaveAndPushNothing)
{
    NxShapeDesc zone;
    zone.dimensions = NxVec3{2, 1, 2};
    zone.shapeFlags |= NX_TRIGGER_ENABLE;
    zone.userData = const_cast<char*>("zone");
    NxActorDesc zoneActor;
    zoneActor.shapes.push_back(&zone);
    ASSERT_NE(scene->createActor(zoneActor), nullptr);
    NxActor* ball = BoxBody(NxVec3{0, 3, 0}, 0.25f, 0, "ball");
    NxActor* ghost = BoxBody(NxVec3{1, 3, 0}, 0.25f, 0, "ghost", true);
    ASSERT_NE(ghost, nullptr);
    ghost->raiseBodyFlag(NX_BF_DISABLE_GRAVITY);
    ghost->setLinearVelocity(NxVec3{0, -10, 0});
    Step(60);
    for (const std::string& line : reports.log)
        EXPECT_EQ(line.find("ghost"), std::string::npos) << line;
    ASSERT_GE(reports.log.size(), 3u);
    EXPECT_EQ(reports.log.front(), "trigger zone ball 1");
    EXPECT_EQ(reports.log.back(), "trigger zone ball 2");
    for (size_t i = 1; i + 1 < reports.log.size(); ++i)
        EXPECT_EQ(reports.log[i], "trigger zone ball 4");
    // It fell through unhindered.
    EXPECT_LT(ball->getGlobalPosition().y, -3.0f);
}

// A kinematic body reaches its target in the next step, pushes what is in
// its way there, and a pose set directly is not read as motion.
TEST_F(PhysicsKitStepTest, KinematicTargetsApplyInTheStep)
{
    NxActor* mover = BoxBody(NxVec3{0, 0, 0}, 0.5f, 0, "mover");
    ASSERT_NE(mover, nullptr);
    mover->raiseBodyFlag(NX_BF_KINEMATIC);
    mover->moveGlobalPosition(NxVec3{1, 0, 0});
    EXPECT_EQ(mover->getGlobalPosition().x, 0.0f);
    Step(1);
    EXPECT_FLOAT_EQ(mover->getGlobalPosition().x, 1.0f);
    EXPECT_FALSE(mover->hasKinematicTarget());
    // The query tree follows the new pose.
    NxRaycastHit hit;
    EXPECT_NE(scene->raycastClosestShape(NxRay{{1, 5, 0}, {0, -1, 0}}, NX_ALL_SHAPES, hit, ~0u, 10), nullptr);
    Step(3);
    EXPECT_FLOAT_EQ(mover->getGlobalPosition().x, 1.0f);
    // A zero-length step moves nothing.
    mover->moveGlobalPosition(NxVec3{2, 0, 0});
    scene->simulate(0);
    EXPECT_FLOAT_EQ(mover->getGlobalPosition().x, 1.0f);
}

// The zero-length step still finds triggers (Bullet's own finds nothing);
// bad step lengths are refused.
TEST_F(PhysicsKitStepTest, ZeroStepStillReportsAndBadLengthsAreRefused)
{
    NxShapeDesc zone;
    zone.dimensions = NxVec3{2, 2, 2};
    zone.shapeFlags |= NX_TRIGGER_ENABLE;
    zone.userData = const_cast<char*>("zone");
    NxActorDesc zoneActor;
    zoneActor.shapes.push_back(&zone);
    ASSERT_NE(scene->createActor(zoneActor), nullptr);
    NxActor* box = BoxBody(NxVec3{0, 0, 0}, 0.5f, 0, "box");
    ASSERT_NE(box, nullptr);
    Step(2, 0.0f);
    EXPECT_EQ(reports.log, (std::vector<std::string>{"trigger zone box 1", "trigger zone box 4"}));
    EXPECT_EQ(box->getGlobalPosition().y, 0.0f);
    output.errors.clear();
    scene->simulate(kNaN);
    scene->simulate(-1.0f);
    EXPECT_EQ(output.errors.size(), 2u);
    EXPECT_EQ(box->getGlobalPosition().y, 0.0f);
}

// Materials combine by the higher of the two modes; bounce comes from the
// combined restitution and only above the bounce threshold.
TEST_F(PhysicsKitStepTest, MaterialsCombineFrictionAndBounce)
{
    NxMaterialDesc bouncy;
    bouncy.restitution = 1.0f;
    bouncy.restitutionCombineMode = 3; // maximum
    NxMaterial* material = scene->createMaterial(bouncy);
    ASSERT_NE(material, nullptr);
    Floor();
    NxActor* ball = BoxBody(NxVec3{0, 1.5f, 0}, 0.5f, 0, "ball");
    NxActor* dull = BoxBody(NxVec3{3, 1.5f, 0}, 0.5f, 0, "dull");
    ball->getShapes()[0]->setMaterial(material->getMaterialIndex());
    float highest = 0;
    bool fell = false;
    for (int i = 0; i < 100; ++i)
    {
        Step(1);
        if (ball->getLinearVelocity().y < -3.0f)
            fell = true;
        if (fell)
            highest = std::max(highest, ball->getLinearVelocity().y);
    }
    EXPECT_GT(highest, 2.0f);
    EXPECT_LT(dull->getLinearVelocity().y, 0.5f);
    // Sliding: friction of the average 0.5 against 0 stops a box later than 1.
    NxMaterialDesc slippery;
    slippery.dynamicFriction = slippery.staticFriction = 0.0f;
    slippery.frictionCombineMode = 1; // minimum
    NxMaterial* ice = scene->createMaterial(slippery);
    dull->getShapes()[0]->setMaterial(ice->getMaterialIndex());
    dull->setLinearVelocity(NxVec3{2, 0, 0});
    Step(25);
    EXPECT_NEAR(dull->getLinearVelocity().x, 2.0f, 0.05f);
}

// ---------------------------------------------------------------------------
// Joints.

namespace PhysicsKitTestsDetail
{
    struct BreakLog : NxUserNotify
    {
        bool onJointBreak(float impulse, NxJoint& joint) override
        {
            impulses.push_back(impulse);
            broken.push_back(&joint);
            return true;
        }
        std::vector<float> impulses;
        std::vector<NxJoint*> broken;
    };
}

// A body held to the world by a fixed joint stays put under gravity; a
// break force below its weight breaks the joint in the first step, the
// report names it, and the kit releases it.
TEST_F(PhysicsKitStepTest, FixedJointsHoldAndBreak)
{
    BreakLog log;
    scene->setUserNotify(&log);
    NxActor* held = BoxBody(NxVec3{0, 5, 0}, 0.5f, 0, "held");
    NxActor* weak = BoxBody(NxVec3{3, 5, 0}, 0.5f, 0, "weak");
    NxJointDesc desc;
    desc.actor[0] = held;
    desc.localAnchor[1] = NxVec3{0, 5, 0};
    ASSERT_NE(scene->createJoint(desc), nullptr);
    desc.actor[0] = weak;
    desc.localAnchor[1] = NxVec3{3, 5, 0};
    desc.maxForce = 1.0f; // the box weighs 9.81
    NxJoint* weakJoint = scene->createJoint(desc);
    ASSERT_NE(weakJoint, nullptr);
    EXPECT_EQ(scene->getNbJoints(), 2u);
    Step(50);
    EXPECT_NEAR(held->getGlobalPosition().y, 5.0f, 0.01f);
    EXPECT_LT(weak->getGlobalPosition().y, 4.0f);
    ASSERT_EQ(log.broken.size(), 1u);
    EXPECT_EQ(log.broken[0], weakJoint);
    EXPECT_GT(log.impulses[0], 0.0f);
    EXPECT_EQ(scene->getNbJoints(), 1u);

    // Refusals: no dynamic actor, a limit pair out of order.
    NxJointDesc bad;
    EXPECT_EQ(scene->createJoint(bad), nullptr);
    bad.actor[0] = held;
    bad.type = NX_JOINT_REVOLUTE;
    bad.revoluteFlags = NX_RJF_LIMIT_ENABLED;
    bad.limitLow = 0.5f;
    bad.limitHigh = -0.5f;
    EXPECT_EQ(scene->createJoint(bad), nullptr);
}

// Distance joints to an anchor in the world above: a hard range lets the
// box fall only until the rope is taut (2); with the spring the box hangs
// where the spring holds its weight, 9.81 / 100 past the range; a box
// pushed towards the anchor stops at the minimum. Bad numbers are refused.
TEST_F(PhysicsKitStepTest, DistanceJointsKeepTheirRange)
{
    auto rope = [&](float x, uint32_t flags, float minDistance, float maxDistance) {
        NxActor* box = BoxBody(NxVec3{x, 9, 0}, 0.25f, 0, "box");
        NxJointDesc desc;
        desc.type = NX_JOINT_DISTANCE;
        desc.actor[0] = box;
        desc.localAnchor[1] = NxVec3{x, 10, 0};
        desc.distanceFlags = flags;
        desc.minDistance = minDistance;
        desc.maxDistance = maxDistance;
        desc.spring = 100;
        desc.damper = 20;
        NxJoint* joint = scene->createJoint(desc);
        EXPECT_NE(joint, nullptr);
        return std::make_pair(box, joint);
    };
    auto hard = rope(0, NX_DJF_MAX_DISTANCE_ENABLED | NX_DJF_MIN_DISTANCE_ENABLED, 0.5f, 2);
    auto soft = rope(5, NX_DJF_MAX_DISTANCE_ENABLED | NX_DJF_MIN_DISTANCE_ENABLED | NX_DJF_SPRING_ENABLED, 0, 2);
    Step(300);
    EXPECT_NEAR(hard.first->getGlobalPosition().y, 8.0f, 0.02f);
    EXPECT_NEAR(hard.second->getDistance(), 2.0f, 0.02f);
    EXPECT_NEAR(soft.first->getGlobalPosition().y, 10.0f - 2.0f - 9.81f / 100, 0.01f);

    // Pushed up hard, the first box stops at the minimum below the anchor.
    hard.first->setLinearVelocity(NxVec3{0, 20, 0});
    Step(10);
    EXPECT_GE(hard.second->getDistance(), 0.5f - 0.05f);

    NxJointDesc bad;
    bad.type = NX_JOINT_DISTANCE;
    bad.actor[0] = hard.first;
    bad.spring = kNaN;
    EXPECT_EQ(scene->createJoint(bad), nullptr);
    bad.spring = 1;
    bad.maxDistance = -1;
    EXPECT_EQ(scene->createJoint(bad), nullptr);
}

// A hinge's spring turns its door to the target angle either way round and
// holds it there; without the spring flag the door stays where it is.
TEST_F(PhysicsKitStepTest, RevoluteSpringsTurnToTheirTarget)
{
    scene->setGravity(NxVec3{0, 0, 0});
    for (const float target : {0.5236f, -0.8f})
    {
        for (const bool enabled : {true, false})
        {
            NxActor* body = BoxBody(NxVec3{31, 0, 0}, 0.5f, 0, "door");
            NxJointDesc desc;
            desc.type = NX_JOINT_REVOLUTE;
            desc.actor[0] = body;
            desc.localAnchor[0] = NxVec3{-1, 0, 0};
            desc.localAxis[0] = desc.localAxis[1] = NxVec3{0, 1, 0};
            desc.localNormal[0] = desc.localNormal[1] = NxVec3{1, 0, 0};
            desc.localAnchor[1] = NxVec3{30, 0, 0};
            desc.revoluteFlags = enabled ? NX_RJF_SPRING_ENABLED : 0;
            desc.spring = 20;
            desc.damper = 4;
            desc.springTarget = target;
            NxJoint* joint = scene->createJoint(desc);
            ASSERT_NE(joint, nullptr);
            Step(300);
            EXPECT_NEAR(joint->getAngle(), enabled ? target : 0.0f, 0.01f) << target << " " << enabled;
            scene->releaseJoint(*joint);
            scene->releaseActor(*body);
        }
    }
    NxJointDesc bad;
    bad.type = NX_JOINT_REVOLUTE;
    bad.actor[0] = BoxBody(NxVec3{31, 0, 0}, 0.5f, 0, "door");
    bad.springTarget = kInf;
    EXPECT_EQ(scene->createJoint(bad), nullptr);
}

// Six-degree joints hold their anchors together and turn within limits: a
// body held out level at its anchor swings down under gravity to its swing
// limit (40 degrees) and hangs there; spun about the axis it twists no
// further than its twist pair; swings above pi are refused.
TEST_F(PhysicsKitStepTest, SixDegreeJointsSwingAndTwistWithinTheirLimits)
{
    auto arm = [&](float z, float swing, float twistLow, float twistHigh) {
        NxActor* body = BoxBody(NxVec3{1, 5, z}, 0.25f, 0, "arm");
        NxJointDesc desc;
        desc.type = NX_JOINT_D6;
        desc.actor[0] = body;
        desc.localAnchor[0] = NxVec3{-1, 0, 0};
        desc.localAnchor[1] = NxVec3{0, 5, z};
        desc.localAxis[0] = desc.localAxis[1] = NxVec3{1, 0, 0};
        desc.localNormal[0] = desc.localNormal[1] = NxVec3{0, 1, 0};
        desc.d6Flags = NX_D6_TWIST_LIMITED | NX_D6_SWING1_LIMITED | NX_D6_SWING2_LIMITED;
        desc.swing1Limit = swing;
        desc.swing2Limit = swing;
        desc.twistLow = twistLow;
        desc.twistHigh = twistHigh;
        NxJoint* joint = scene->createJoint(desc);
        EXPECT_NE(joint, nullptr);
        return std::make_pair(body, joint);
    };
    const float forty = 40.0f / 180.0f * 3.1415927f;
    auto [swinging, swingJoint] = arm(0, forty, 0, 0);
    Step(300);
    const NxVec3 at = swinging->getGlobalPosition();
    EXPECT_NEAR(swingJoint->getSwingAngle(), forty, 0.05f);
    EXPECT_NEAR(at.x, std::cos(forty), 0.05f);
    EXPECT_NEAR(at.y, 5 - std::sin(forty), 0.05f);
    // The anchors stay together.
    EXPECT_NEAR(std::hypot(at.x, at.y - 5), 1.0f, 0.02f);

    scene->setGravity(NxVec3{0, 0, 0});
    auto [spun, spinJoint] = arm(10, 0, -0.3f, 0.3f);
    spun->setAngularVelocity(NxVec3{5, 0, 0});
    float largest = 0;
    for (int i = 0; i < 60; ++i)
    {
        Step(1);
        largest = std::max(largest, std::fabs(spinJoint->getTwistAngle()));
    }
    EXPECT_GT(largest, 0.2f);
    EXPECT_LT(largest, 0.3f + 0.05f);
    EXPECT_LT(spinJoint->getSwingAngle(), 0.05f);

    NxJointDesc bad;
    bad.type = NX_JOINT_D6;
    bad.actor[0] = spun;
    bad.swing1Limit = 4.0f;
    EXPECT_EQ(scene->createJoint(bad), nullptr);
    bad.swing1Limit = 0;
    bad.twistLow = 0.5f;
    bad.twistHigh = -0.5f;
    EXPECT_EQ(scene->createJoint(bad), nullptr);
}

// Groups the matrix keeps apart never meet, also when the matrix changes
// while the bodies exist: a box of group 3 falls through a floor of group 0
// while 3 and 0 do not collide, and lands on it once they do again; a box
// with one shape of each of two groups still lands while one of them
// collides with the floor.
TEST_F(PhysicsKitStepTest, GroupMatrixChangesReachTheStep)
{
    Floor();
    scene->setGroupCollisionFlag(3, 0, false);
    NxActor* apart = BoxBody(NxVec3{0, 1, 0}, 0.5f, 0, "apart");
    apart->getShapes()[0]->setGroup(3);
    NxActor* mixed = BoxBody(NxVec3{3, 1, 0}, 0.5f, 0, "mixed");
    NxShapeDesc second;
    second.dimensions = NxVec3{0.25f, 0.25f, 0.25f};
    second.localPose.t = NxVec3{0, 0.5f, 0};
    second.group = 3;
    mixed->createShape(second);
    Step(50);
    EXPECT_LT(apart->getGlobalPosition().y, -1.0f);
    EXPECT_NEAR(mixed->getGlobalPosition().y, 0.5f, 0.05f);

    scene->setGroupCollisionFlag(3, 0, true);
    NxActor* together = BoxBody(NxVec3{-3, 1, 0}, 0.5f, 0, "together");
    together->getShapes()[0]->setGroup(3);
    Step(50);
    EXPECT_NEAR(together->getGlobalPosition().y, 0.5f, 0.05f);
}

// A door on a vertical hinge at its edge, pushed sideways: it turns about
// the hinge and stops at its limit; without the limit it turns further.
TEST_F(PhysicsKitStepTest, RevoluteJointsTurnWithinTheirLimits)
{
    scene->setGravity(NxVec3{0, 0, 0});
    auto door = [&](float x, bool limited) {
        NxActor* body = BoxBody(NxVec3{x + 1, 0, 0}, 0.5f, 0, "door");
        NxJointDesc desc;
        desc.type = NX_JOINT_REVOLUTE;
        desc.actor[0] = body;
        desc.localAnchor[0] = NxVec3{-1, 0, 0};
        desc.localAxis[0] = desc.localAxis[1] = NxVec3{0, 1, 0};
        desc.localNormal[0] = desc.localNormal[1] = NxVec3{1, 0, 0};
        desc.localAnchor[1] = NxVec3{x, 0, 0};
        if (limited)
        {
            desc.revoluteFlags = NX_RJF_LIMIT_ENABLED;
            desc.limitLow = -0.5236f; // 30 degrees
            desc.limitHigh = 0.5236f;
        }
        NxJoint* joint = scene->createJoint(desc);
        body->setLinearVelocity(NxVec3{0, 0, 2});
        return std::make_pair(body, joint);
    };
    auto [limitedDoor, limitedJoint] = door(0, true);
    auto [freeDoor, freeJoint] = door(10, false);
    ASSERT_NE(limitedJoint, nullptr);
    ASSERT_NE(freeJoint, nullptr);
    Step(60);
    // The free door's centre stays 1 from its hinge while it turns.
    const NxVec3 c = freeDoor->getGlobalPosition();
    EXPECT_NEAR(std::hypot(c.x - 10, c.z), 1.0f, 0.02f);
    EXPECT_GT(std::fabs(freeJoint->getAngle()), 1.0f);
    EXPECT_LE(std::fabs(limitedJoint->getAngle()), 0.5236f + 0.05f);
    EXPECT_GT(std::fabs(limitedJoint->getAngle()), 0.3f);
    const NxVec3 l = limitedDoor->getGlobalPosition();
    EXPECT_NEAR(std::hypot(l.x, l.z), 1.0f, 0.02f);

    // Motors bring the rate of the angle to their target either way round,
    // and the angle moves at that rate; a negative motor force is refused.
    for (float target : {1.5f, -2.0f})
    {
        auto [body, joint] = door(20, false);
        body->setLinearVelocity(NxVec3{0, 0, 0});
        NxJointDesc desc;
        joint->saveToDesc(desc);
        desc.revoluteFlags = NX_RJF_MOTOR_ENABLED;
        desc.motorVelocity = target;
        desc.motorMaxForce = 100;
        ASSERT_TRUE(joint->loadFromDesc(desc));
        Step(30);
        EXPECT_NEAR(joint->getVelocity(), target, 0.05f) << target;
        const float before = joint->getAngle();
        Step(10);
        EXPECT_NEAR(joint->getAngle() - before, target * 10 * 0.02f, 0.05f) << target;
        scene->releaseJoint(*joint);
        scene->releaseActor(*body);
    }
    NxJointDesc bad;
    bad.actor[0] = limitedDoor;
    bad.motorMaxForce = -1;
    EXPECT_FALSE(bad.isValid());
}

namespace PhysicsKitTestsDetail
{
    // A static height field of rows x columns samples (rows along x) at pose.
    NxShape* StaticHeightField(NxScene& scene, NxHeightField& field, const NxMat34& pose, float heightScale,
        float rowScale, float columnScale, uint16_t holeMaterial = 0)
    {
        NxShapeDesc shape;
        shape.type = NX_SHAPE_HEIGHTFIELD;
        shape.heightField = &field;
        shape.heightScale = heightScale;
        shape.rowScale = rowScale;
        shape.columnScale = columnScale;
        shape.holeMaterial = holeMaterial;
        NxActorDesc actor;
        actor.globalPose = pose;
        actor.shapes.push_back(&shape);
        NxActor* made = scene.createActor(actor);
        return made != nullptr ? made->getShapes()[0] : nullptr;
    }

    NxHeightField* MakeField(uint32_t rows, uint32_t columns, const std::vector<uint32_t>& samples)
    {
        NxHeightFieldDesc desc;
        desc.nbRows = rows;
        desc.nbColumns = columns;
        desc.samples = samples.data();
        return NxCreateHeightField(desc);
    }

    struct HeightFieldRayCase
    {
        const char* name;
        float u, v; // across rows and columns, 0..1 of the one cell
        bool hits;
        float height; // above the field's origin
    };
}

// One cell 2 wide (rows, x) and 4 deep (columns, z) with its far corner one
// unit up, placed at (10, 2, 20): rays straight down meet the plane of the
// triangle the (x, z)-(x + 1, z + 1) diagonal gives, not the other split's;
// a sample carrying the hole material leaves its triangles open.
TEST_F(PhysicsKitTest, RaysMeetHeightFieldsOnTheirDiagonalAtTheirPose)
{
    const std::vector<uint32_t> samples = {0, 0, 0, 1000}; // (row 0: col 0, col 1), (row 1: col 0, col 1)
    NxHeightField* field = MakeField(2, 2, samples);
    ASSERT_NE(field, nullptr);
    NxShape* shape = StaticHeightField(*scene, *field, At(10, 2, 20), 0.001f, 2.0f, 4.0f);
    ASSERT_NE(shape, nullptr);
    const HeightFieldRayCase cases[] = {
        {"below the diagonal", 0.75f, 0.125f, true, 0.125f},
        {"above the diagonal", 0.125f, 0.75f, true, 0.125f},
        {"on the diagonal", 0.5f, 0.5f, true, 0.5f},
        {"near the raised corner", 0.9f, 0.95f, true, 0.9f},
        {"beyond the field", 1.25f, 0.5f, false, 0.0f},
    };
    for (const HeightFieldRayCase& c : cases)
    {
        NxRay ray{NxVec3{10 + 2 * c.u, 10, 20 + 4 * c.v}, NxVec3{0, -1, 0}};
        NxRaycastHit hit;
        NxShape* found = scene->raycastClosestShape(ray, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, 100.0f);
        EXPECT_EQ(found != nullptr, c.hits) << c.name;
        if (found == nullptr || !c.hits)
            continue;
        EXPECT_EQ(found, shape) << c.name;
        EXPECT_NEAR(hit.worldImpact.y, 2 + c.height, 1e-4f) << c.name;
        EXPECT_NEAR(hit.distance, 8 - c.height, 1e-4f) << c.name;
        EXPECT_GT(hit.worldNormal.y, 0.0f) << c.name;
    }
    // The bounds are the field's box at its pose.
    const NxBounds3 bounds = shape->getWorldBounds();
    EXPECT_NEAR(bounds.min.x, 10, 1e-5f);
    EXPECT_NEAR(bounds.max.x, 12, 1e-5f);
    EXPECT_NEAR(bounds.max.y, 3, 1e-5f);
    EXPECT_NEAR(bounds.max.z, 24, 1e-5f);

    // Material 1 in the first sample's two triangle fields: a hole.
    const std::vector<uint32_t> holed = {(1u << 16) | (1u << 24), 0, 0, 1000};
    NxHeightField* holedField = MakeField(2, 2, holed);
    ASSERT_NE(holedField, nullptr);
    NxScene* other = sdk->createScene(NxSceneDesc());
    ASSERT_NE(StaticHeightField(*other, *holedField, At(0, 0, 0), 0.001f, 2.0f, 4.0f, 1), nullptr);
    NxRaycastHit hit;
    EXPECT_EQ(other->raycastClosestShape(NxRay{NxVec3{1, 10, 2}, NxVec3{0, -1, 0}}, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, 100.0f),
        nullptr);
    sdk->releaseScene(*other);
    NxReleaseHeightField(holedField);
    // A field is required, and positive steps.
    NxShapeDesc bad;
    bad.type = NX_SHAPE_HEIGHTFIELD;
    EXPECT_FALSE(bad.isValid());
    bad.heightField = field;
    bad.rowScale = 0;
    EXPECT_FALSE(bad.isValid());
    bad.rowScale = 1;
    EXPECT_TRUE(bad.isValid());
    sdk->releaseScene(*scene);
    scene = nullptr;
    NxReleaseHeightField(field);
}

// A ball dropped on a flat field standing one unit up at (5, 0, 5) comes to
// rest on its top wherever it lands: the step sees the field where the
// queries see it.
TEST_F(PhysicsKitStepTest, BodiesComeToRestOnHeightFields)
{
    const std::vector<uint32_t> samples(9, 500u);
    NxHeightField* field = MakeField(3, 3, samples);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(StaticHeightField(*scene, *field, At(5, 0, 5), 0.002f, 2.0f, 2.0f), nullptr);
    for (const NxVec3 at : {NxVec3{7, 4, 7}, NxVec3{5.6f, 3, 8.4f}})
    {
        NxShapeDesc ball;
        ball.type = NX_SHAPE_SPHERE;
        ball.radius = 0.5f;
        NxBodyDesc body;
        NxActorDesc actor;
        actor.body = &body;
        actor.globalPose = At(at.x, at.y, at.z);
        actor.shapes.push_back(&ball);
        NxActor* made = scene->createActor(actor);
        ASSERT_NE(made, nullptr);
        made->updateMassFromShapes(0, 1);
        Step(150);
        EXPECT_NEAR(made->getGlobalPosition().y, 1.5f, 0.05f) << at.x;
        EXPECT_NEAR(made->getGlobalPosition().x, at.x, 0.05f) << at.x;
        scene->releaseActor(*made);
    }
    sdk->releaseScene(*scene);
    scene = nullptr;
    NxReleaseHeightField(field);
}
