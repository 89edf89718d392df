// Collision meshes in the kit: the cooked form made and read back, every
// broken stream refused, convex hulls of point clouds, rays against
// triangles, and bodies that come to rest on triangle and hull shapes.
#include "PlatformKit/Physics/PhysicsKit.h"
#include "PlatformKit/Physics/PhysicsKitMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace PhysicsKitMeshTestsDetail
{
    // Source points and indices pass through NxCookCollisionMesh into a byte vector, and
    // NxCreateCollisionMesh builds a mesh from those bytes. The fixture tests then hang the mesh
    // on a shape, create an actor from it and query or step the scene. The two plain TESTs need no
    // SDK, since cooking and loading work on meshes and bytes alone. Meshes count their holds: the
    // test owns one from creation and a shape adds its own, so a test may release a mesh while an
    // actor still uses it.
    class MeshTestAllocator : public NxUserAllocator
    {
    public:
        void* malloc(size_t size) override { return std::malloc(size); }
        void* realloc(void* memory, size_t size) override { return std::realloc(memory, size); }
        void free(void* memory) override { std::free(memory); }
    };

    class MeshTestOutput : public NxUserOutputStream
    {
    public:
        void reportError(NxErrorCode, const char* message, const char*, int) override { errors.push_back(message); }
        int reportAssertViolation(const char*, const char*, int) override { return 0; }
        void print(const char*) override {}
        std::vector<std::string> errors;
    };

    // Writes only; the kit reads cooked meshes from bytes.
    class MeshTestStream : public NxStream
    {
    public:
        uint8_t readByte() const override { return 0; }
        uint16_t readWord() const override { return 0; }
        uint32_t readDword() const override { return 0; }
        float readFloat() const override { return 0; }
        double readDouble() const override { return 0; }
        void readBuffer(void*, uint32_t) const override {}
        // The typed stores funnel into storeBuffer, so values land in host byte order with no
        // padding between them. The byte offsets patched in the broken-stream cases rely on that
        // packing.
        NxStream& storeByte(uint8_t b) override { return storeBuffer(&b, 1); }
        NxStream& storeWord(uint16_t w) override { return storeBuffer(&w, 2); }
        NxStream& storeDword(uint32_t d) override { return storeBuffer(&d, 4); }
        NxStream& storeFloat(float f) override { return storeBuffer(&f, 4); }
        NxStream& storeDouble(double f) override { return storeBuffer(&f, 8); }
        NxStream& storeBuffer(const void* buffer, uint32_t size) override
        {
            const uint8_t* b = static_cast<const uint8_t*>(buffer);
            // Bytes are appended and never cleared, so a cook needs a fresh stream: a reused one
            // would still begin with the earlier mesh.
            bytes.insert(bytes.end(), b, b + size);
            return *this;
        }
        std::vector<uint8_t> bytes;
    };

    // A 20 x 20 floor at y = 0 of two triangles, wound to face up.
    const NxVec3 kMeshFloor[4] = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    // For triangle 0 the edges from corner 0 are (20, 0, 20) and (20, 0, 0); their cross product
    // is (0, 400, 0), which points up. Triangle 0 covers the half where x > z and triangle 1 the
    // half where x < z, which is how the tests know the face a ray must report.
    const uint32_t kMeshFloorTriangles[6] = {0, 2, 1, 0, 3, 2};

    // A hull needs points only, so the triangle arguments default to none. EXPECT is used because
    // a function that returns a value cannot hold a fatal ASSERT; after a failed cook the caller
    // gets the stream as it stands, and its own null check on the mesh stops the test.
    std::vector<uint8_t> CookMesh(NxCollisionMeshKind kind, const NxVec3* points, uint32_t count,
        const uint32_t* triangles = nullptr, uint32_t triangleCount = 0)
    {
        NxCollisionMeshDesc desc;
        desc.points = points;
        desc.numVertices = count;
        desc.triangles = triangles;
        desc.numTriangles = triangleCount;
        MeshTestStream stream;
        std::string error;
        EXPECT_TRUE(NxCookCollisionMesh(kind, desc, stream, &error)) << error;
        return stream.bytes;
    }

    // The caller receives the creation hold and has to release it. Refused bytes give null, so
    // tests check the result before using it.
    NxCollisionMesh* MakeMesh(const std::vector<uint8_t>& bytes)
    {
        return NxCreateCollisionMesh(bytes.data(), uint32_t(bytes.size()));
    }

    // The points of a cube of half size h around the origin, with some inner
    // points a hull must drop.
    std::vector<NxVec3> MeshCubeCloud(float h)
    {
        std::vector<NxVec3> points;
        // The three low bits of i choose the signs of x, y and z, so 0 to 7 visits each corner
        // once: i = 5 (binary 101) gives (h, -h, h).
        for (int i = 0; i < 8; ++i)
            points.push_back(NxVec3{(i & 1) ? h : -h, (i & 2) ? h : -h, (i & 4) ? h : -h});
        points.push_back(NxVec3{0, 0, 0});
        points.push_back(NxVec3{0.5f * h, -0.25f * h, 0.1f * h});
        return points;
    }

    // The allocator and output are members because the SDK is given their addresses, so they have
    // to live until TearDown has released it.
    class PhysicsKitMeshTest : public testing::Test
    {
    protected:
        void SetUp() override
        {
            sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, &output, NxPhysicsSDKDesc());
            ASSERT_NE(sdk, nullptr);
            NxSceneDesc sceneDesc;
            sceneDesc.gravity = NxVec3{0, -9.81f, 0};
            scene = sdk->createScene(sceneDesc);
            ASSERT_NE(scene, nullptr);
        }
        void TearDown() override
        {
            // TearDown also runs when an ASSERT in SetUp failed, so sdk can be null here. The
            // release matters to the next test too: the kit refuses a second SDK while one exists.
            if (sdk != nullptr)
                sdk->release();
        }

        // A null body makes a static actor. The shape descriptor is handed over by address, so it
        // must stay in scope until createActor returns.
        NxActor* MeshActor(NxCollisionMesh* mesh, const NxBodyDesc* body, const NxVec3& at)
        {
            NxShapeDesc shape;
            // The shape type has to agree with the kind the mesh was cooked as, so it is read from
            // the mesh and not passed in.
            shape.type = mesh->isConvex() ? NX_SHAPE_CONVEX : NX_SHAPE_MESH;
            shape.mesh = mesh;
            NxActorDesc actor;
            actor.body = body;
            actor.globalPose.t = at;
            actor.shapes.push_back(&shape);
            NxActor* made = scene->createActor(actor);
            // Density 0 with a total of 1 fixes the mass at 1 whatever the volume, and the shape
            // then only decides how it is spread. Static actors have no mass to set.
            if (made != nullptr && body != nullptr)
                made->updateMassFromShapes(0, 1);
            return made;
        }

        NxActor* BoxBody(const NxVec3& at, float half)
        {
            NxShapeDesc shape;
            // Dimensions are half extents: a half of 0.5 makes a unit cube, whose centre rests 0.5
            // above a floor.
            shape.dimensions = NxVec3{half, half, half};
            NxBodyDesc body;
            NxActorDesc actor;
            actor.body = &body;
            actor.globalPose.t = at;
            actor.shapes.push_back(&shape);
            NxActor* made = scene->createActor(actor);
            made->updateMassFromShapes(0, 1);
            return made;
        }

        void Step(int count)
        {
            for (int i = 0; i < count; ++i)
            {
                // One call advances 0.02 s, so Step(150) covers 3 s. The blocking fetch finishes a
                // step before the next begins, so poses read after Step belong to the last one.
                scene->simulate(0.02f);
                scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
            }
        }

        MeshTestAllocator allocator;
        MeshTestOutput output;
        NxPhysicsSDK* sdk = nullptr;
        NxScene* scene = nullptr;
    };
}

using namespace PhysicsKitMeshTestsDetail;

TEST_F(PhysicsKitMeshTest, TriangleMeshesRoundTripAndAnswerRays)
{
    NxCollisionMesh* mesh = MakeMesh(CookMesh(NX_COLLISION_MESH_TRIANGLES, kMeshFloor, 4, kMeshFloorTriangles, 2));
    ASSERT_NE(mesh, nullptr);
    EXPECT_FALSE(mesh->isConvex());
    EXPECT_EQ(mesh->getVertices().size(), 4u);
    EXPECT_EQ(std::vector<uint32_t>(mesh->getTriangles()), std::vector<uint32_t>(kMeshFloorTriangles, kMeshFloorTriangles + 6));

    NxActor* floor = MeshActor(mesh, nullptr, NxVec3{0, 1, 0});
    ASSERT_NE(floor, nullptr);
    const NxBounds3 bounds = floor->getShapes()[0]->getWorldBounds();
    EXPECT_FLOAT_EQ(bounds.min.x, -10);
    EXPECT_FLOAT_EQ(bounds.max.z, 10);
    // The flat mesh has no thickness and its bounds get no padding, so the lowest and highest y
    // are both exactly the actor's height of 1.
    EXPECT_FLOAT_EQ(bounds.min.y, 1);
    EXPECT_FLOAT_EQ(bounds.max.y, 1);

    // Down onto the second triangle (x < z), and up from below: both sides answer.
    NxRaycastHit hit;
    NxRay down{NxVec3{-3, 5, 4}, NxVec3{0, -1, 0}};
    ASSERT_NE(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, 100.0f), nullptr);
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    EXPECT_EQ(hit.faceID, 1u);
    EXPECT_FLOAT_EQ(hit.worldNormal.y, 1.0f);
    NxRay up{NxVec3{3, -2, -4}, NxVec3{0, 1, 0}};
    ASSERT_NE(scene->raycastClosestShape(up, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, 100.0f), nullptr);
    EXPECT_FLOAT_EQ(hit.distance, 3.0f);
    EXPECT_EQ(hit.faceID, 0u);
    // The triangle is wound to face up, yet the ray from below gets a normal pointing down: the
    // reported normal turns towards the ray's origin.
    EXPECT_FLOAT_EQ(hit.worldNormal.y, -1.0f);
    NxRay past{NxVec3{11, 5, 0}, NxVec3{0, -1, 0}};
    EXPECT_EQ(scene->raycastClosestShape(past, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, 100.0f), nullptr);

    // The shape holds the mesh: the owner letting go leaves it alive.
    EXPECT_EQ(mesh->getHolds(), 2u);
    mesh->release();
    // The hold that remains is the shape's. It goes with the actor, so the mesh pointer must not
    // be used after releaseActor.
    EXPECT_EQ(mesh->getHolds(), 1u);
    EXPECT_NE(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, 100.0f), nullptr);
    scene->releaseActor(*floor);
}

// The barycentric hit names the triangle's corners in their source order,
// also when cooking flipped the winding for a mirroring scale.
TEST_F(PhysicsKitMeshTest, RayHitsCarryTheBarycentricCoordinateOfTheSourceTriangle)
{
    for (const bool flip : {false, true})
    {
        NxCollisionMeshDesc desc;
        desc.points = kMeshFloor;
        desc.numVertices = 4;
        desc.triangles = kMeshFloorTriangles;
        desc.numTriangles = 2;
        desc.flipNormals = flip;
        MeshTestStream stream;
        ASSERT_TRUE(NxCookCollisionMesh(NX_COLLISION_MESH_TRIANGLES, desc, stream));
        NxCollisionMesh* mesh = MakeMesh(stream.bytes);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->isFlipped(), flip);
        NxActor* floor = MeshActor(mesh, nullptr, NxVec3{0, 0, 0});
        mesh->release();
        // (-6, 8) on triangle 1 = (corner 0, corner 3, corner 2): 0.1 of
        // corner 0, 0.7 of corner 3 and 0.2 of corner 2.
        NxRaycastHit hit;
        NxRay down{NxVec3{-6, 5, 8}, NxVec3{0, -1, 0}};
        ASSERT_NE(scene->raycastClosestShape(down, NX_ALL_SHAPES, hit, 0xFFFFFFFFu, 100.0f), nullptr);
        EXPECT_EQ(hit.faceID, 1u) << flip;
        // u weighs the second source corner and v the third; the first gets 1 - u - v = 0.1. Check
        // in x: 0.1 * -10 + 0.7 * -10 + 0.2 * 10 = -6. The flipped mesh stores this triangle as
        // (0, 2, 3), so weights taken straight from the stored order would come out swapped, as
        // 0.2 and 0.7.
        EXPECT_NEAR(hit.u, 0.7f, 1e-5f) << flip;
        EXPECT_NEAR(hit.v, 0.2f, 1e-5f) << flip;
        // A shape's own ray test answers the same.
        NxRaycastHit own;
        ASSERT_TRUE(floor->getShapes()[0]->raycast(down, 100.0f, own));
        EXPECT_NEAR(own.u, 0.7f, 1e-5f);
        EXPECT_NEAR(own.v, 0.2f, 1e-5f);
        scene->releaseActor(*floor);
    }
}

TEST_F(PhysicsKitMeshTest, BoxesAndHullsComeToRestOnATriangleFloor)
{
    NxCollisionMesh* floorMesh = MakeMesh(CookMesh(NX_COLLISION_MESH_TRIANGLES, kMeshFloor, 4, kMeshFloorTriangles, 2));
    ASSERT_NE(floorMesh, nullptr);
    ASSERT_NE(MeshActor(floorMesh, nullptr, NxVec3{0, 0, 0}), nullptr);
    const std::vector<NxVec3> cloud = MeshCubeCloud(0.5f);
    NxCollisionMesh* hull = MakeMesh(CookMesh(NX_COLLISION_MESH_CONVEX, cloud.data(), uint32_t(cloud.size())));
    ASSERT_NE(hull, nullptr);
    NxBodyDesc body;
    // The hull at x = 3 lands wholly on triangle 0 and the box at x = -3 on triangle 1, far enough
    // apart not to touch.
    NxActor* falling = MeshActor(hull, &body, NxVec3{3, 2, 0});
    ASSERT_NE(falling, nullptr);
    EXPECT_NEAR(falling->getMass(), 1.0f, 1e-4f); // density 1 times the hull's volume
    NxActor* box = BoxBody(NxVec3{-3, 2, 0}, 0.5f);
    // The bottoms start 1.5 above the floor and reach it after about 0.55 s, which leaves more
    // than 2 s of the 3 to settle.
    Step(150);
    // Flat on the floor, no tipping, and hardly a slide from the landing.
    EXPECT_NEAR(box->getGlobalPosition().y, 0.5f, 0.003f);
    // w is the cosine of half the turn, so this one check covers tilt about every axis; the
    // tolerance allows about 1.6 degrees.
    EXPECT_NEAR(box->getGlobalOrientationQuat().w, 1.0f, 1e-4f);
    EXPECT_NEAR(box->getGlobalPosition().x, -3.0f, 0.03f);
    // The hull keeps a margin of 0.01 around its points.
    EXPECT_NEAR(falling->getGlobalPosition().y, 0.51f, 0.003f);
    EXPECT_NEAR(falling->getGlobalOrientationQuat().w, 1.0f, 1e-4f);
    EXPECT_NEAR(falling->getGlobalPosition().x, 3.0f, 0.03f);
    floorMesh->release();
    hull->release();
}

TEST(PhysicsKitMeshCooking, ConvexHullsDropInnerPointsAndFaceOutwards)
{
    const std::vector<NxVec3> cloud = MeshCubeCloud(1.0f);
    NxCollisionMesh* hull = MakeMesh(CookMesh(NX_COLLISION_MESH_CONVEX, cloud.data(), uint32_t(cloud.size())));
    ASSERT_NE(hull, nullptr);
    EXPECT_TRUE(hull->isConvex());
    EXPECT_EQ(hull->getVertices().size(), 8u);
    // A cube's six square faces split into two triangles each, and its edges of 2 give a volume of
    // 8.
    EXPECT_EQ(hull->getNbTriangles(), 12u);
    EXPECT_NEAR(hull->getHullVolume(), 8.0f, 1e-4f);
    const std::vector<NxVec3>& v = hull->getVertices();
    const std::vector<uint32_t>& t = hull->getTriangles();
    for (size_t i = 0; i < t.size(); i += 3)
    {
        const NxVec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        const NxVec3 e1{b.x - a.x, b.y - a.y, b.z - a.z}, e2{c.x - a.x, c.y - a.y, c.z - a.z};
        const NxVec3 n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
        const NxVec3 centre{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
        // The origin lies inside the hull, so a triangle's centre seen from it points outwards and
        // must agree with the normal. On the face x = 1 the normal is (4, 0, 0) and the centre's x
        // is 1, giving 4; reversed winding would give -4.
        EXPECT_GT(n.x * centre.x + n.y * centre.y + n.z * centre.z, 0.0f) << "triangle " << i / 3;
    }
    hull->release();

    // Flipped triangles swap their last two corners.
    NxCollisionMeshDesc desc;
    desc.points = kMeshFloor;
    desc.numVertices = 4;
    desc.triangles = kMeshFloorTriangles;
    desc.numTriangles = 2;
    desc.flipNormals = true;
    MeshTestStream stream;
    ASSERT_TRUE(NxCookCollisionMesh(NX_COLLISION_MESH_TRIANGLES, desc, stream));
    NxCollisionMesh* flipped = MakeMesh(stream.bytes);
    ASSERT_NE(flipped, nullptr);
    EXPECT_EQ(std::vector<uint32_t>(flipped->getTriangles()), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    flipped->release();
}

TEST(PhysicsKitMeshCooking, BadInputIsRefusedWithAReason)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Only the NaN is at fault here: the single triangle used with these points, (0, 2, 1), stays
    // within the three vertices.
    const NxVec3 bad[3] = {{0, 0, 0}, {1, nan, 0}, {0, 0, 1}};
    // Four vertices allow indices 0 to 3, so 4 is the first one past the end.
    const uint32_t outOfRange[3] = {0, 1, 4};
    // Points on one line span no volume, so no hull can be built from them.
    const NxVec3 line[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    struct CookCase
    {
        const char* name;
        NxCollisionMeshKind kind;
        const NxVec3* points;
        uint32_t count;
        const uint32_t* triangles;
        uint32_t triangleCount;
    };
    const CookCase cookCases[] = {
        {"no vertices", NX_COLLISION_MESH_TRIANGLES, kMeshFloor, 0, kMeshFloorTriangles, 2},
        {"no triangles", NX_COLLISION_MESH_TRIANGLES, kMeshFloor, 4, kMeshFloorTriangles, 0},
        {"non-finite vertex", NX_COLLISION_MESH_TRIANGLES, bad, 3, kMeshFloorTriangles, 1},
        {"index out of range", NX_COLLISION_MESH_TRIANGLES, kMeshFloor, 4, outOfRange, 1},
        {"hull of a line", NX_COLLISION_MESH_CONVEX, line, 3, nullptr, 0},
    };
    for (const CookCase& c : cookCases)
    {
        NxCollisionMeshDesc desc;
        desc.points = c.points;
        desc.numVertices = c.count;
        desc.triangles = c.triangles;
        desc.numTriangles = c.triangleCount;
        MeshTestStream stream;
        std::string error;
        EXPECT_FALSE(NxCookCollisionMesh(c.kind, desc, stream, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        // A refused cook must leave the stream untouched, so a caller never stores half a mesh.
        EXPECT_TRUE(stream.bytes.empty()) << c.name;
    }

    const std::vector<uint8_t> good = CookMesh(NX_COLLISION_MESH_TRIANGLES, kMeshFloor, 4, kMeshFloorTriangles, 2);
    // Six header words, 4 vertices of 3 floats and 6 indices make 96 bytes: vertices start at byte
    // 24 and indices at 72. The patches below use fixed offsets, so a changed layout has to stop
    // the test here.
    ASSERT_EQ(good.size(), 4u * (6 + 12 + 6));
    // Each call patches its own copy at a byte offset, so the cases do not affect one another.
    auto withWord = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> b = good;
        std::memcpy(b.data() + at, &value, 4);
        return b;
    };
    const float nanWord = nan;
    uint32_t nanBits;
    // The bits are copied because converting a NaN to an integer by value is undefined.
    std::memcpy(&nanBits, &nanWord, 4);
    struct StreamCase
    {
        const char* name;
        std::vector<uint8_t> bytes;
        // Part of the expected message, so rewording the loader's errors means changing these
        // strings too.
        const char* reason;
    };
    // A vertex count of 5 would need 4 * (6 + 15 + 6) = 108 bytes against the 96 present. The huge
    // count must be refused before any size is worked out: 0x40000000 times 4 bytes wraps to 0 in
    // 32 bits. The last index sits in the final 4 bytes, and 9 is past the highest vertex, 3.
    const StreamCase streamCases[] = {
        {"empty", {}, "shorter than its header"},
        {"header cut", std::vector<uint8_t>(good.begin(), good.begin() + 20), "shorter than its header"},
        {"wrong magic", withWord(0, 0x12345678u), "wrong magic"},
        {"next version", withWord(4, 2), "unknown version"},
        {"unknown kind", withWord(8, 7), "unknown kind"},
        {"a flipped hull", withWord(8, 0x101), "unknown kind"},
        {"cut short", std::vector<uint8_t>(good.begin(), good.end() - 4), "size does not match"},
        {"one word more", [&] { std::vector<uint8_t> b = good; b.insert(b.end(), 4, 0); return b; }(),
            "size does not match"},
        {"vertex count grown", withWord(16, 5), "size does not match"},
        {"huge counts", withWord(20, 0x40000000u), "bad counts"},
        {"index out of range", withWord(good.size() - 4, 9), "bad vertex or index"},
        {"NaN vertex", withWord(24, nanBits), "bad vertex or index"},
    };
    for (const StreamCase& c : streamCases)
    {
        std::string error;
        EXPECT_EQ(NxCreateCollisionMesh(c.bytes.data(), uint32_t(c.bytes.size()), &error), nullptr) << c.name;
        // Matching the reason, not just the null, proves the stream failed at the intended check
        // and was not stopped by an earlier one.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}
