// Cost of cloth: a 32 x 32 flag of interactive cloth (1,024 particles)
// dropping onto a sphere, stepped 60 times at 50 Hz through the kit's cloth,
// against the same soft body (the same stretch links and faces, the same
// solver iterations) in a plain soft-body world of the library. The
// "particle_steps" counter is the particles simulated a second, one count
// for each particle in each step (it prints as a rate, "/s").
#include <benchmark/benchmark.h>

#include "PlatformKit/Physics/PhysicsKit.h"
#include "PlatformKit/Physics/PhysicsKitCloth.h"

#include <btBulletDynamicsCommon.h>
#include <BulletSoftBody/btSoftBody.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace PhysicsClothBenchmarks
{
// Both benchmarks build the same Flag grid and rebuild their whole world in each iteration, so a
// run starts from a flat sheet rather than one already draped. Building and teardown happen with
// the timer paused, which leaves the kSteps simulation steps as the timed work. The kit path first
// cooks the grid into a VectorStream and creates the cloth mesh from that stream, while the plain
// path turns the triangle list into masses, links and faces by hand. Both report the same counter
// formula, so the two rates compare directly.
constexpr int kSide = 32;
constexpr int kSteps = 60;
constexpr float kSize = 3.0f;

class MallocAllocator : public NxUserAllocator
{
public:
    void* malloc(size_t size) override { return std::malloc(size); }
    void* realloc(void* memory, size_t size) override { return std::realloc(memory, size); }
    void free(void* memory) override { std::free(memory); }
};

class QuietOutput : public NxUserOutputStream
{
public:
    void reportError(NxErrorCode, const char*, const char*, int) override {}
    int reportAssertViolation(const char*, const char*, int) override { return 0; }
    void print(const char*) override {}
};

// Writes append to the end and reads move a separate cursor that starts at 0, so a mesh cooked
// into the stream can be read back at once without a rewind.
class VectorStream : public NxStream
{
public:
    uint8_t readByte() const override { uint8_t v = 0; readBuffer(&v, 1); return v; }
    uint16_t readWord() const override { uint16_t v = 0; readBuffer(&v, 2); return v; }
    uint32_t readDword() const override { uint32_t v = 0; readBuffer(&v, 4); return v; }
    float readFloat() const override { float v = 0; readBuffer(&v, 4); return v; }
    double readDouble() const override { double v = 0; readBuffer(&v, 8); return v; }
    void readBuffer(void* buffer, uint32_t size) const override
    {
        // A read that would pass the end copies nothing and leaves the cursor where it was; the
        // typed readers then return the zero they started with.
        if (at + size <= bytes.size())
        {
            std::copy(bytes.begin() + long(at), bytes.begin() + long(at + size), static_cast<uint8_t*>(buffer));
            at += size;
        }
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
    // Mutable because the interface declares the read methods const, yet each read must advance
    // the cursor.
    mutable size_t at = 0;
};

struct Flag
{
    std::vector<NxVec3> points;
    std::vector<uint16_t> triangles;
    Flag()
    {
        // Points go row by row, so point (x, z) has index z * kSide + x, which the triangles rely
        // on. Dividing by kSide - 1 puts the outer points exactly on the edges, at -1.5 and 1.5,
        // about 0.097 apart.
        for (int z = 0; z < kSide; ++z)
            for (int x = 0; x < kSide; ++x)
                points.push_back(NxVec3{(x / float(kSide - 1) - 0.5f) * kSize, 2.0f,
                    (z / float(kSide - 1) - 0.5f) * kSize});
        // Stops one short in both directions because each cell reaches to the next row and column:
        // 31 x 31 cells give 1,922 triangles. The highest index is 1,023, well within 16 bits.
        for (int z = 0; z + 1 < kSide; ++z)
            for (int x = 0; x + 1 < kSide; ++x)
            {
                const uint16_t i = uint16_t(z * kSide + x);
                // Two triangles with the same winding share the cell's diagonal; for i = 0 they
                // are 0, 32, 1 and 1, 32, 33.
                for (uint16_t v : {i, uint16_t(i + kSide), uint16_t(i + 1), uint16_t(i + 1), uint16_t(i + kSide),
                         uint16_t(i + kSide + 1)})
                    triangles.push_back(v);
            }
    }
};

void KitCloth(benchmark::State& state)
{
    MallocAllocator allocator;
    QuietOutput output;
    NxPhysicsSDK* sdk = NxCreatePhysicsSDK(NX_PHYSICS_SDK_VERSION, &allocator, &output, NxPhysicsSDKDesc());
    const Flag flag;
    for (auto _ : state)
    {
        state.PauseTiming();
        NxSceneDesc sceneDesc;
        sceneDesc.gravity = NxVec3{0, -9.81f, 0};
        NxScene* scene = sdk->createScene(sceneDesc);
        NxShapeDesc sphere;
        sphere.type = NX_SHAPE_SPHERE;
        sphere.radius = 1;
        NxActorDesc actor;
        actor.shapes.push_back(&sphere);
        scene->createActor(actor);
        NxClothMeshDesc meshDesc;
        meshDesc.numVertices = uint32_t(flag.points.size());
        meshDesc.numTriangles = uint32_t(flag.triangles.size() / 3);
        meshDesc.points = flag.points.data();
        meshDesc.triangles = flag.triangles.data();
        meshDesc.flags = NX_CLOTH_MESH_16_BIT_INDICES;
        VectorStream stream;
        NxCookClothMesh(meshDesc, stream);
        // The cloth description points into these buffers and the two counters, so they must stay
        // alive and keep their size until the cloth is released.
        std::vector<NxVec3> positions(flag.points.size()), normals(flag.points.size());
        std::vector<uint16_t> indices(flag.triangles.size());
        uint32_t vertexCount = 0, indexCount = 0;
        NxClothDesc desc;
        desc.clothMesh = sdk->createClothMesh(stream);
        desc.meshData.verticesPosBegin = positions.data();
        desc.meshData.verticesNormalBegin = normals.data();
        // Twelve bytes are three packed floats, the spacing of the NxVec3 elements.
        desc.meshData.verticesPosByteStride = desc.meshData.verticesNormalByteStride = 12;
        desc.meshData.maxVertices = uint32_t(positions.size());
        desc.meshData.numVerticesPtr = &vertexCount;
        desc.meshData.indicesBegin = indices.data();
        desc.meshData.indicesByteStride = 2;
        desc.meshData.maxIndices = uint32_t(indices.size());
        desc.meshData.numIndicesPtr = &indexCount;
        desc.meshData.flags = NX_MDF_16_BIT_INDICES;
        desc.thickness = 0.05f;
        NxCloth* cloth = scene->createCloth(desc);
        state.ResumeTiming();
        for (int step = 0; step < kSteps; ++step)
        {
            scene->simulate(0.02f);
            // Passing true waits for the step to finish, so the whole simulation cost falls inside
            // the timed part.
            scene->fetchResults(NX_RIGID_BODY_FINISHED, true);
        }
        benchmark::DoNotOptimize(positions[0]);
        state.PauseTiming();
        // The mesh is fetched while the cloth still exists, then released after the cloth that
        // uses it and before the scene.
        NxClothMesh* mesh = cloth->getClothMesh();
        scene->releaseCloth(*cloth);
        sdk->releaseClothMesh(*mesh);
        sdk->releaseScene(*scene);
        state.ResumeTiming();
    }
    // One iteration counts 1,024 x 60 = 61,440 particle steps, and kIsRate divides the total by
    // the elapsed time.
    state.counters["particle_steps"] = benchmark::Counter(double(kSide * kSide) * kSteps * state.iterations(),
        benchmark::Counter::kIsRate);
    sdk->release();
}
BENCHMARK(KitCloth)->Unit(benchmark::kMillisecond);

void PlainSoftBody(benchmark::State& state)
{
    const Flag flag;
    for (auto _ : state)
    {
        state.PauseTiming();
        // The world keeps pointers to these objects, so they are declared before it and destroyed
        // after it.
        btSoftBodyRigidBodyCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher(&configuration);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btSoftRigidDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
        world.setGravity(btVector3(0, -9.81f, 0));
        btSoftBodyWorldInfo& info = world.getWorldInfo();
        // Soft bodies take gravity from this info rather than from the world's own setting, so
        // both are set. Zero air density leaves out aerodynamic drag.
        info.m_gravity = btVector3(0, -9.81f, 0);
        info.air_density = 0;
        info.m_sparsesdf.Initialize();
        btSphereShape sphereShape(1);
        // A new collision object sits at the origin, so the sphere's top is at y = 1 and the flag
        // starts 1 above it. Free fall over that gap takes about 0.45 s of the 1.2 s simulated, so
        // the run covers both falling and contact.
        btCollisionObject sphere;
        sphere.setCollisionShape(&sphereShape);
        world.addCollisionObject(&sphere);
        std::vector<btVector3> x;
        for (const NxVec3& p : flag.points)
            x.emplace_back(p.x, p.y, p.z);
        // The sheet weighs 1 per unit of area: 9 in total, about 0.0088 for each particle.
        std::vector<btScalar> masses(x.size(), (kSize * kSize) / btScalar(x.size()));
        auto body = std::make_unique<btSoftBody>(&info, int(x.size()), x.data(), masses.data());
        std::map<std::pair<int, int>, bool> edges;
        for (size_t t = 0; t < flag.triangles.size(); t += 3)
        {
            const int c[3] = {flag.triangles[t], flag.triangles[t + 1], flag.triangles[t + 2]};
            for (int k = 0; k < 3; ++k)
            {
                // Ordering the two ends makes an edge shared by two triangles give one key, so it
                // gets a single link. The first cell's diagonal comes up as 32-1 and then 1-32,
                // and both become (1, 32). Doubled links would stiffen the cloth and add solver
                // work.
                const auto key = std::minmax(c[k], c[(k + 1) % 3]);
                if (edges.emplace(key, true).second)
                    body->appendLink(key.first, key.second);
            }
            body->appendFace(c[0], c[1], c[2]);
        }
        body->m_cfg.piterations = 5;
        // Matches the thickness given to the kit's cloth.
        body->getCollisionShape()->setMargin(0.05f);
        world.addSoftBody(body.get());
        state.ResumeTiming();
        for (int step = 0; step < kSteps; ++step)
            world.stepSimulation(0.02f, 0, 0.02f);
        benchmark::DoNotOptimize(body->m_nodes[0].m_x);
        state.PauseTiming();
        // The world holds raw pointers, so the body and the sphere are taken out before either is
        // destroyed.
        world.removeSoftBody(body.get());
        world.removeCollisionObject(&sphere);
        body.reset();
        state.ResumeTiming();
    }
    state.counters["particle_steps"] = benchmark::Counter(double(kSide * kSide) * kSteps * state.iterations(),
        benchmark::Counter::kIsRate);
}
BENCHMARK(PlainSoftBody)->Unit(benchmark::kMillisecond);
}
