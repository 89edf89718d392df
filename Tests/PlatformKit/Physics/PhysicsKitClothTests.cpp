// Cloth in the kit: the cooked cloth mesh read back and broken forms
// refused, a flag that drapes over a sphere without sinking into it, a
// static or attached cloth that stays put, and tearing that grows the
// particles within the caller's buffers and names each new particle's
// parent; a fast cloth caught by triangle meshes and height fields (but not
// by a hole), and a cloth that does not fall through itself.
#include "PlatformKit/Physics/PhysicsKit.h"
#include "PlatformKit/Physics/PhysicsKitCloth.h"
#include "PlatformKit/Physics/PhysicsKitHeightField.h"
#include "PlatformKit/Physics/PhysicsKitMesh.h"
#include "Tests/PlatformKit/Support/CpuClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace PhysicsKitClothTestsDetail
{
    class ClothTestAllocator : public NxUserAllocator
    {
    public:
        void* malloc(size_t size) override { return std::malloc(size); }
        void* realloc(void* memory, size_t size) override { return std::realloc(memory, size); }
        void free(void* memory) override { std::free(memory); }
    };

    class ClothTestOutput : public NxUserOutputStream
    {
    public:
        void reportError(NxErrorCode, const char* message, const char*, int) override { errors.push_back(message); }
        int reportAssertViolation(const char*, const char*, int) override { return 0; }
        void print(const char*) override {}
        std::vector<std::string> errors;
    };

    // Appends what is stored; reads from its own position, zeros past the end.
    class ClothTestStream : public NxStream
    {
    public:
        uint8_t readByte() const override { uint8_t v = 0; readBuffer(&v, 1); return v; }
        uint16_t readWord() const override { uint16_t v = 0; readBuffer(&v, 2); return v; }
        uint32_t readDword() const override { uint32_t v = 0; readBuffer(&v, 4); return v; }
        float readFloat() const override { float v = 0; readBuffer(&v, 4); return v; }
        double readDouble() const override { double v = 0; readBuffer(&v, 8); return v; }
        void readBuffer(void* buffer, uint32_t size) const override
        {
            if (at + size > bytes.size())
                return;
            std::memcpy(buffer, bytes.data() + at, size);
            at += size;
        }
        NxStream& storeByte(uint8_t b) override { return storeBuffer(&b, 1); }
        NxStream& storeWord(uint16_t w) override { return storeBuffer(&w, 2); }
        NxStream& storeDword(uint32_t d) override { return storeBuffer(&d, 4); }
        NxStream& storeFloat(float f) override { return storeBuffer(&f, 4); }
        NxStream& storeDouble(double f) override { return storeBuffer(&f, 8); }
        NxStream& storeBuffer(const void* buffer, uint32_t size) override
        {
            const uint8_t* b = static_cast<const uint8_t*>(buffer);
            bytes.insert(bytes.end(), b, b + size);
            return *this;
        }
        std::vector<uint8_t> bytes;
        mutable size_t at = 0;
    };

    // A side x side grid of particles `size` wide, flat at height y.
    struct Grid
    {
        std::vector<NxVec3> points;
        std::vector<uint16_t> triangles;
    };

    Grid MakeGrid(int side, float size, float y)
    {
        Grid grid;
        for (int z = 0; z < side; ++z)
            for (int x = 0; x < side; ++x)
                grid.points.push_back(
                    NxVec3{(x / float(side - 1) - 0.5f) * size, y, (z / float(side - 1) - 0.5f) * size});
        for (int z = 0; z + 1 < side; ++z)
            for (int x = 0; x + 1 < side; ++x)
            {
                const uint16_t i = uint16_t(z * side + x);
                for (uint16_t v : {i, uint16_t(i + side), uint16_t(i + 1), uint16_t(i + 1), uint16_t(i + side),
                         uint16_t(i + side + 1)})
                    grid.triangles.push_back(v);
            }
        return grid;
    }

    // The receive buffers of one cloth, with room to spare for tearing and
    // a guard word after each buffer that the kit must leave alone.
    struct Buffers
    {
        static constexpr uint32_t kGuard = 0xC0FFEE11u;
        std::vector<NxVec3> positions;
        std::vector<NxVec3> normals;
        std::vector<uint16_t> indices;
        std::vector<uint16_t> parents;
        uint32_t vertexCount = 0, indexCount = 0, parentCount = 0;

        Buffers(uint32_t vertices, uint32_t indexCapacity)
            : positions(vertices + 1), normals(vertices + 1), indices(indexCapacity + 2), parents(vertices + 2)
        {
            std::memcpy(&positions.back(), &kGuard, 4);
            std::memcpy(&indices[indexCapacity], &kGuard, 4);
            std::memcpy(&parents[vertices], &kGuard, 4);
        }
        bool GuardsIntact() const
        {
            uint32_t a, b, c;
            std::memcpy(&a, &positions.back(), 4);
            std::memcpy(&b, &indices[indices.size() - 2], 4);
            std::memcpy(&c, &parents[parents.size() - 2], 4);
            return a == kGuard && b == kGuard && c == kGuard;
        }
        void Fill(NxMeshData& data)
        {
            data.verticesPosBegin = positions.data();
            data.verticesNormalBegin = normals.data();
            data.verticesPosByteStride = data.verticesNormalByteStride = 12;
            data.maxVertices = uint32_t(positions.size() - 1);
            data.numVerticesPtr = &vertexCount;
            data.indicesBegin = indices.data();
            data.indicesByteStride = 2;
            data.maxIndices = uint32_t(indices.size() - 2);
            data.numIndicesPtr = &indexCount;
            data.parentIndicesBegin = parents.data();
            data.parentIndicesByteStride = 2;
            data.maxParentIndices = uint32_t(parents.size() - 2);
            data.numParentIndicesPtr = &parentCount;
            data.flags = NX_MDF_16_BIT_INDICES;
        }
    };

    class PhysicsKitClothTest : public testing::Test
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
            if (sdk != nullptr)
                sdk->release();
        }

        NxClothMesh* Cook(const Grid& grid, bool tearable)
        {
            NxClothMeshDesc desc;
            desc.numVertices = uint32_t(grid.points.size());
            desc.numTriangles = uint32_t(grid.triangles.size() / 3);
            desc.points = grid.points.data();
            desc.triangles = grid.triangles.data();
            desc.flags = NX_CLOTH_MESH_16_BIT_INDICES | (tearable ? NX_CLOTH_MESH_TEARABLE : 0u);
            ClothTestStream stream;
            if (!NxCookClothMesh(desc, stream))
                return nullptr;
            return sdk->createClothMesh(stream);
        }

        NxActor* Static(NxShapeType type, const NxVec3& at, float radius, const NxVec3& half)
        {
            NxShapeDesc shape;
            shape.type = type;
            shape.radius = radius;
            shape.dimensions = half;
            NxActorDesc actor;
            actor.globalPose.t = at;
            actor.shapes.push_back(&shape);
            return scene->createActor(actor);
        }

        void Step(int count)
        {
            for (int i = 0; i < count; ++i)
            {
                scene->simulate(0.02f);
                scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
            }
        }

        ClothTestAllocator allocator;
        ClothTestOutput output;
        NxPhysicsSDK* sdk = nullptr;
        NxScene* scene = nullptr;
    };
}

using namespace PhysicsKitClothTestsDetail;

TEST_F(PhysicsKitClothTest, CookedMeshesReadBackAndBrokenOnesAreRefused)
{
    const Grid grid = MakeGrid(3, 1, 0);
    NxClothMesh* mesh = Cook(grid, true);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->getVertices().size(), 9u);
    EXPECT_EQ(mesh->getTriangles().size(), grid.triangles.size());
    EXPECT_TRUE(mesh->isTearable());
    EXPECT_EQ(sdk->getNbClothMeshes(), 1u);
    EXPECT_TRUE(sdk->releaseClothMesh(*mesh));
    EXPECT_EQ(sdk->getNbClothMeshes(), 0u);

    // An index past the particles, and more particles than 16-bit indices
    // can name, cook nothing.
    Grid bad = grid;
    bad.triangles[4] = 9;
    EXPECT_EQ(Cook(bad, false), nullptr);
    Grid huge;
    huge.points.assign(65537, NxVec3{0, 0, 0});
    huge.triangles = {0, 1, 2};
    EXPECT_EQ(Cook(huge, false), nullptr);

    // A stream cut short, or of another kind, makes no mesh.
    ClothTestStream empty;
    EXPECT_EQ(sdk->createClothMesh(empty), nullptr);
    ClothTestStream cut;
    NxClothMeshDesc desc;
    desc.numVertices = 9;
    desc.numTriangles = uint32_t(grid.triangles.size() / 3);
    desc.points = grid.points.data();
    desc.triangles = grid.triangles.data();
    desc.flags = NX_CLOTH_MESH_16_BIT_INDICES;
    ASSERT_TRUE(NxCookClothMesh(desc, cut));
    cut.bytes.resize(cut.bytes.size() / 2);
    EXPECT_EQ(sdk->createClothMesh(cut), nullptr);
}

TEST_F(PhysicsKitClothTest, AFlagDrapesOverASphereAndComesToRest)
{
    Static(NX_SHAPE_SPHERE, NxVec3{0, 0, 0}, 1.0f, NxVec3{1, 1, 1});
    const Grid grid = MakeGrid(9, 3, 2);
    Buffers buffers(81, uint32_t(grid.triangles.size()));
    NxClothDesc desc;
    desc.clothMesh = Cook(grid, false);
    desc.thickness = 0.05f;
    desc.flags |= NX_CLF_DAMPING;
    desc.dampingCoefficient = 0.05f;
    buffers.Fill(desc.meshData);
    NxCloth* cloth = scene->createCloth(desc);
    ASSERT_NE(cloth, nullptr);
    EXPECT_EQ(buffers.vertexCount, 81u);
    EXPECT_EQ(buffers.indexCount, grid.triangles.size());
    // The mesh is in use: it cannot go before the cloth.
    EXPECT_FALSE(sdk->releaseClothMesh(*desc.clothMesh));

    Step(250);
    const NxVec3 centre = buffers.positions[40];
    EXPECT_NEAR(centre.y, 1.05f, 0.1f);
    EXPECT_NEAR(centre.x, 0.0f, 0.1f);
    float lowest = 1e9f, nearest = 1e9f;
    for (uint32_t i = 0; i < 81; ++i)
    {
        const NxVec3& p = buffers.positions[i];
        lowest = std::min(lowest, p.y);
        nearest = std::min(nearest, std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z));
    }
    // The edges hang down past the sphere's equator; nothing sinks in.
    EXPECT_LT(lowest, 0.0f);
    EXPECT_GT(nearest, 0.95f);
    EXPECT_TRUE(cloth->isSleeping());
    EXPECT_TRUE(buffers.GuardsIntact());

    NxClothMesh* mesh = cloth->getClothMesh();
    scene->releaseCloth(*cloth);
    EXPECT_TRUE(sdk->releaseClothMesh(*mesh));
}

TEST_F(PhysicsKitClothTest, StaticAndAttachedClothStayWhereTheyAre)
{
    const Grid grid = MakeGrid(5, 2, 3);
    Buffers still(25, uint32_t(grid.triangles.size()));
    NxClothDesc desc;
    desc.clothMesh = Cook(grid, false);
    still.Fill(desc.meshData);
    desc.flags |= NX_CLF_STATIC;
    NxCloth* frozen = scene->createCloth(desc);
    ASSERT_NE(frozen, nullptr);

    // Pinned along its x = -1 edge to a static box: that edge stays, the
    // rest swings down.
    Buffers pinned(25, uint32_t(grid.triangles.size()));
    NxClothDesc hanging;
    hanging.clothMesh = desc.clothMesh;
    pinned.Fill(hanging.meshData);
    NxCloth* cloth = scene->createCloth(hanging);
    ASSERT_NE(cloth, nullptr);
    NxActor* post = Static(NX_SHAPE_BOX, NxVec3{-1, 3, 0}, 0, NxVec3{0.05f, 0.05f, 1.2f});
    cloth->attachToShape(*post->getShapes()[0], 0);

    Step(60);
    EXPECT_FLOAT_EQ(still.positions[12].y, 3.0f);
    EXPECT_NEAR(pinned.positions[0].y, 3.0f, 1e-4f);
    EXPECT_NEAR(pinned.positions[0].x, -1.0f, 1e-4f);
    EXPECT_LT(pinned.positions[4].y, 2.9f);

    // Detached, the edge falls too; releasing the box first also lets go.
    cloth->detachFromShape(*post->getShapes()[0]);
    Step(20);
    EXPECT_LT(pinned.positions[0].y, 2.9f);
    cloth->attachToShape(*post->getShapes()[0], 0);
    scene->releaseActor(*post);
    Step(5);
}

TEST_F(PhysicsKitClothTest, TearingGrowsTheParticlesWithinTheBuffersAndNamesTheirParents)
{
    const Grid grid = MakeGrid(5, 2, 0);
    const uint32_t capacity = 25 * 2;
    Buffers buffers(capacity, uint32_t(grid.triangles.size() * 2));
    NxClothDesc desc;
    desc.clothMesh = Cook(grid, true);
    buffers.Fill(desc.meshData);
    desc.flags = NX_CLF_TEARABLE;
    desc.tearFactor = 1.2f;
    NxCloth* cloth = scene->createCloth(desc);
    ASSERT_NE(cloth, nullptr);
    NxActor* post = Static(NX_SHAPE_BOX, NxVec3{-1, 0, 0}, 0, NxVec3{0.05f, 0.05f, 1.2f});
    cloth->attachToShape(*post->getShapes()[0], 0);
    // Yanked hard away from the post, the cloth tears.
    cloth->addDirectedForceAtPos(NxVec3{0.5f, 0, 0}, NxVec3{80, 0, 0}, 0.9f, 2);
    Step(40);
    EXPECT_GT(buffers.vertexCount, 25u);
    EXPECT_LE(buffers.vertexCount, capacity);
    EXPECT_GT(buffers.indexCount, grid.triangles.size());
    EXPECT_LE(buffers.indexCount, grid.triangles.size() * 2);
    EXPECT_EQ(buffers.parentCount, buffers.vertexCount);
    for (uint32_t i = 0; i < 25; ++i)
        EXPECT_EQ(buffers.parents[i], i);
    // A torn particle comes from an older one (which may itself be torn).
    for (uint32_t i = 25; i < buffers.vertexCount; ++i)
        EXPECT_LT(buffers.parents[i], i) << i;
    EXPECT_TRUE(buffers.GuardsIntact());

    // An untearable mesh never tears, whatever the flags say.
    Buffers whole(capacity, uint32_t(grid.triangles.size() * 2));
    NxClothDesc plain;
    plain.clothMesh = Cook(grid, false);
    whole.Fill(plain.meshData);
    NxCloth* strong = scene->createCloth(plain);
    ASSERT_NE(strong, nullptr);
    strong->setFlags(strong->getFlags() | NX_CLF_TEARABLE);
    EXPECT_EQ(strong->getFlags() & NX_CLF_TEARABLE, 0u);
    strong->addDirectedForceAtPos(NxVec3{0, 0, 0}, NxVec3{0, 80, 0}, 0.5f, 2);
    Step(10);
    EXPECT_EQ(whole.vertexCount, 25u);
}

TEST_F(PhysicsKitClothTest, DescriptorsOutOfRangeMakeNoCloth)
{
    const Grid grid = MakeGrid(3, 1, 0);
    NxClothMesh* mesh = Cook(grid, false);
    Buffers buffers(9, uint32_t(grid.triangles.size()));
    struct Case
    {
        const char* what;
        void (*spoil)(NxClothDesc&);
    };
    const Case cases[] = {
        {"no mesh", [](NxClothDesc& d) { d.clothMesh = nullptr; }},
        {"stretching 0", [](NxClothDesc& d) { d.stretchingStiffness = 0; }},
        {"bending above 1", [](NxClothDesc& d) { d.bendingStiffness = 1.5f; }},
        {"density 0", [](NxClothDesc& d) { d.density = 0; }},
        {"tear factor 1", [](NxClothDesc& d) { d.tearFactor = 1; }},
        {"NaN thickness", [](NxClothDesc& d) { d.thickness = std::nanf(""); }},
        {"too few vertices", [](NxClothDesc& d) { d.meshData.maxVertices = 8; }},
    };
    for (const Case& c : cases)
    {
        NxClothDesc desc;
        desc.clothMesh = mesh;
        buffers.Fill(desc.meshData);
        c.spoil(desc);
        EXPECT_EQ(scene->createCloth(desc), nullptr) << c.what;
    }
    EXPECT_EQ(scene->getNbCloths(), 0u);
    EXPECT_TRUE(sdk->releaseClothMesh(*mesh));
}

// Dropped from 6 m, the cloth moves about four times its thickness in a
// step when it lands: the floor still holds it, at its thickness above the
// surface, whether the floor is a triangle mesh or a height field. A field
// whose triangles all carry the hole material lets it through.
TEST_F(PhysicsKitClothTest, FastClothLandsOnMeshesAndHeightFieldsButFallsThroughHoles)
{
    struct Case
    {
        const char* what;
        bool mesh;
        uint16_t material; // of the field's triangles; the hole material is 3
        bool held;
    };
    const Case cases[] = {
        {"triangle mesh", true, 0, true},
        {"height field", false, 1, true},
        {"height field of holes", false, 3, false},
    };
    const Grid grid = MakeGrid(5, 1, 6);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        NxActor* floor = nullptr;
        NxCollisionMesh* triangles = nullptr;
        NxHeightField* field = nullptr;
        if (c.mesh)
        {
            // A 4 x 4 square at y = 0.5, as two triangles.
            const NxVec3 corners[] = {{-2, 0.5f, -2}, {2, 0.5f, -2}, {2, 0.5f, 2}, {-2, 0.5f, 2}};
            const uint32_t indices[] = {0, 2, 1, 0, 3, 2};
            NxCollisionMeshDesc meshDesc;
            meshDesc.points = corners;
            meshDesc.numVertices = 4;
            meshDesc.triangles = indices;
            meshDesc.numTriangles = 2;
            ClothTestStream cooked;
            ASSERT_TRUE(NxCookCollisionMesh(NX_COLLISION_MESH_TRIANGLES, meshDesc, cooked));
            triangles = NxCreateCollisionMesh(cooked.bytes.data(), uint32_t(cooked.bytes.size()));
            ASSERT_NE(triangles, nullptr);
            NxShapeDesc shape;
            shape.type = NX_SHAPE_MESH;
            shape.mesh = triangles;
            NxActorDesc actor;
            actor.shapes.push_back(&shape);
            floor = scene->createActor(actor);
        }
        else
        {
            // 5 x 5 samples one unit apart from (-2, 0, -2), each 50 units of
            // 0.01 high: the surface is at y = 0.5.
            const uint32_t sample = 50u | (uint32_t(c.material) << 16) | (uint32_t(c.material) << 24);
            const std::vector<uint32_t> samples(25, sample);
            NxHeightFieldDesc fieldDesc;
            fieldDesc.nbRows = 5;
            fieldDesc.nbColumns = 5;
            fieldDesc.samples = samples.data();
            field = NxCreateHeightField(fieldDesc);
            ASSERT_NE(field, nullptr);
            NxShapeDesc shape;
            shape.type = NX_SHAPE_HEIGHTFIELD;
            shape.heightField = field;
            shape.heightScale = 0.01f;
            shape.holeMaterial = 3;
            NxActorDesc actor;
            actor.globalPose.t = NxVec3{-2, 0, -2};
            actor.shapes.push_back(&shape);
            floor = scene->createActor(actor);
        }
        ASSERT_NE(floor, nullptr);
        Buffers buffers(25, uint32_t(grid.triangles.size()));
        NxClothDesc desc;
        desc.clothMesh = Cook(grid, false);
        desc.thickness = 0.05f;
        buffers.Fill(desc.meshData);
        NxCloth* cloth = scene->createCloth(desc);
        ASSERT_NE(cloth, nullptr);

        Step(150);
        for (uint32_t i = 0; i < 25; ++i)
        {
            if (c.held)
                EXPECT_NEAR(buffers.positions[i].y, 0.55f, 0.02f) << i;
            else
                EXPECT_LT(buffers.positions[i].y, 0.0f) << i;
        }
        scene->releaseCloth(*cloth);
        EXPECT_TRUE(sdk->releaseClothMesh(*desc.clothMesh));
        scene->releaseActor(*floor);
        if (triangles != nullptr)
            triangles->release();
        if (field != nullptr)
            NxReleaseHeightField(field);
    }
}

// One cloth of two square patches, one above the other, falling onto a
// box: with self-collision the upper patch comes to rest a self-collision
// thickness above the lower; without it, both lie on the box.
TEST_F(PhysicsKitClothTest, SelfCollisionKeepsAClothsLayersApart)
{
    const Grid lower = MakeGrid(3, 1, 0.6f);
    const Grid upper = MakeGrid(3, 1, 1.5f);
    Grid both = lower;
    both.points.insert(both.points.end(), upper.points.begin(), upper.points.end());
    for (uint16_t index : upper.triangles)
        both.triangles.push_back(uint16_t(index + 9));
    Static(NX_SHAPE_BOX, NxVec3{0, 0, 0}, 0, NxVec3{2, 0.5f, 2});
    for (const bool self : {true, false})
    {
        SCOPED_TRACE(self ? "self-collision" : "none");
        Buffers buffers(18, uint32_t(both.triangles.size()));
        NxClothDesc desc;
        desc.clothMesh = Cook(both, false);
        desc.thickness = 0.05f;
        desc.selfCollisionThickness = 0.2f;
        if (self)
            desc.flags |= NX_CLF_SELFCOLLISION;
        buffers.Fill(desc.meshData);
        NxCloth* cloth = scene->createCloth(desc);
        ASSERT_NE(cloth, nullptr);
        Step(150);
        for (uint32_t i = 0; i < 9; ++i)
        {
            EXPECT_NEAR(buffers.positions[i].y, 0.55f, 0.02f) << i;
            const float gap = buffers.positions[i + 9].y - buffers.positions[i].y;
            if (self)
                EXPECT_NEAR(gap, 0.2f, 0.02f) << i;
            else
                EXPECT_NEAR(gap, 0.0f, 0.02f) << i;
        }
        scene->releaseCloth(*cloth);
        EXPECT_TRUE(sdk->releaseClothMesh(*desc.clothMesh));
    }
}

// A self-collision thickness larger than the cloth itself (as a hostile
// file may store) puts every particle within reach of every other; the
// step stays short instead of weighing all 16,384 x 16,384 pairs.
TEST_F(PhysicsKitClothTest, AHugeSelfCollisionThicknessKeepsTheStepShort)
{
    const Grid grid = MakeGrid(128, 3, 1);
    Buffers buffers(uint32_t(grid.points.size()), uint32_t(grid.triangles.size()));
    NxClothDesc desc;
    desc.clothMesh = Cook(grid, false);
    ASSERT_NE(desc.clothMesh, nullptr);
    desc.selfCollisionThickness = 10;
    desc.flags |= NX_CLF_SELFCOLLISION;
    buffers.Fill(desc.meshData);
    NxCloth* cloth = scene->createCloth(desc);
    ASSERT_NE(cloth, nullptr);
    const double start = PlatformTestSupport::ProcessCpuSeconds();
    // About 0.3 s of processor time here; weighing every pair took 5.7 s.
    Step(10);
    EXPECT_LT(PlatformTestSupport::ProcessCpuSeconds() - start, 2.5);
    EXPECT_LT(buffers.positions[0].y, 1.0f);
    scene->releaseCloth(*cloth);
    EXPECT_TRUE(sdk->releaseClothMesh(*desc.clothMesh));
}
