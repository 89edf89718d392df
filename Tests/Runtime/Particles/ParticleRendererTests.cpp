// The particle system renderer without GL: quad vertices of every render
// mode and texture-sheet frames for hand-placed particles, the sort orders,
// the mesh choice and the mesh batches written into a recording dynamic
// buffer, its stored settings' repairs, the bounds it keeps and what a
// system's reset adds.
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"
#include "Runtime/Particles/ParticleRandom.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"
#include "Tests/Runtime/Graphics/Support/PlainGfxDevice.h"
#include "Tests/Runtime/Particles/ParticleLevelFixture.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace ParticleRendererTests
{
using ParticleLevelTests::ParticleLevelTest;

// Chunks live in CPU memory; every draw is recorded with its counts.
class RecordingVBO : public DynamicVBO
{
public:
    // Holds copies of the bytes and indices, since the next chunk reuses the buffer's own vectors.
    struct Draw
    {
        uint32_t channels = 0;
        int topology = 0;
        std::vector<uint8_t> vertices;
        std::vector<uint16_t> indices;
        uint32_t vertexCount = 0;
    };
    // Makes room for the maximum asked for and hands out pointers into the member vectors, which
    // hold until the next call refills them. Vertex bytes start as 0xCD and indices as 0xFFFF, so
    // a slot the renderer failed to write does not look like a plausible zero.
    bool GetChunk(uint32_t mask, uint32_t maxVertices, uint32_t maxIndices, int topology, void** outVertices,
        void** outIndices) override
    {
        m_Mask = mask;
        m_Topology = topology;
        m_Vertices.assign(size_t(maxVertices) * size_t(GetDefaultStride(mask)), 0xCD);
        m_Indices.assign(maxIndices, 0xFFFF);
        *outVertices = m_Vertices.data();
        *outIndices = m_Indices.data();
        return true;
    }
    // Cuts both vectors down to what was really written. The stride comes from the mask kept by
    // GetChunk, so that call has to come first.
    void ReleaseChunk(uint32_t vertexCount, uint32_t indexCount) override
    {
        m_Vertices.resize(size_t(vertexCount) * size_t(GetDefaultStride(m_Mask)));
        m_Indices.resize(indexCount);
        m_VertexCount = vertexCount;
    }
    void DrawChunk(const VertexChannelMap&) override
    {
        // Copies the state left by the last GetChunk and ReleaseChunk. Drawing before the release
        // would record the full, padded chunk.
        draws.push_back(Draw{m_Mask, m_Topology, m_Vertices, m_Indices, m_VertexCount});
    }
    std::vector<Draw> draws;

private:
    uint32_t m_Mask = 0;
    int m_Topology = 0;
    uint32_t m_VertexCount = 0;
    std::vector<uint8_t> m_Vertices;
    std::vector<uint16_t> m_Indices;
};

class RecordingDevice : public PlainGfxDevice
{
public:
    // Stores the matrix among the built-in shader values, where code asking for kMatrixView finds
    // it.
    void SetViewMatrix(const float* m) override
    {
        Matrix4x4f view;
        std::memcpy(view.GetPtr(), m, sizeof(float) * 16);
        GetBuiltinParamValues().SetMatrix(BuiltinShaderParam::kMatrixView, view);
    }
    // One buffer serves every request, so draws pile up across calls until a test clears the list.
    DynamicVBO* GetDynamicVBO() override { return &vbo; }
    RecordingVBO vbo;
};

// Loads the particle level, then replaces the graphics device with the recording one for the
// length of each test. The view is the identity, so the camera looks along -z and expected corners
// can be written directly in world units.
class ParticleRendererTest : public ParticleLevelTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ParticleLevelTest::SetUp());
        Start(NUVRA_PARTICLES_BUNDLE "/Data", m_Console);
        // The device in place after Start is remembered before the swap, so TearDown can put it
        // back.
        m_Previous = GetGfxDeviceBase();
        SetGfxDevice(&m_Device);
        Matrix4x4f identity;
        identity.SetIdentity();
        m_Device.SetViewMatrix(identity.GetPtr());
    }
    void TearDown() override
    {
        // The global device must stop pointing at m_Device before the fixture, which holds it as a
        // member, is destroyed.
        SetGfxDevice(m_Previous);
        ParticleLevelTest::TearDown();
    }

    struct Made
    {
        ParticleSystem* system;
        ParticleSystemRenderer* renderer;
    };
    // The name list ends with nullptr. The returned pointers belong to the game object and are
    // valid only while it lives.
    Made Make(const char* name = "Drawn")
    {
        GameObject& go = CreateGameObject(name, "Transform", "ParticleSystem", "ParticleSystemRenderer", nullptr);
        return Made{go.QueryComponent<ParticleSystem>(), go.QueryComponent<ParticleSystemRenderer>()};
    }
    // Resizes to n and gives each listed stream a plain value: at the origin, still, unrotated,
    // white, size 1, age 0. The seed is the particle's index, so a test can tell particles apart
    // after they have been reordered.
    static void Place(ParticleSystemParticles& particles, size_t n)
    {
        particles.SetParticleCount(n);
        for (size_t i = 0; i < n; ++i)
        {
            particles.position[i] = Vector3f(0, 0, 0);
            particles.velocity[i] = Vector3f(0, 0, 0);
            particles.animatedVelocity[i] = Vector3f(0, 0, 0);
            particles.rotation[i] = 0.0f;
            particles.size[i] = 1.0f;
            particles.color[i] = ColorRGBA32(255, 255, 255, 255);
            particles.randomSeed[i] = uint32_t(i);
            particles.lifetime[i] = 1.0f;
            particles.startLifetime[i] = 1.0f;
        }
    }
    // Quads of particles [0, n) for the renderer's mode with no size limit
    // in the way, the view the identity.
    std::vector<ParticleQuadVertex> Quads(const ParticleSystemRenderer& renderer,
        const ParticleSystemParticles& particles, std::vector<float>* sheet = nullptr, int tilesX = 1, int tilesY = 1)
    {
        const size_t n = particles.GetParticleCount();
        // This differs from the white that Place stores, so the colour checks prove that the quads
        // take the render values and not the particle's own colour.
        std::vector<ColorRGBA32> colors(n, ColorRGBA32(10, 20, 30, 40));
        std::vector<float> sizes(n);
        for (size_t i = 0; i < n; ++i)
            sizes[i] = particles.size[i];
        ParticleRenderValues values;
        values.colors = colors.data();
        values.sizes = sizes.data();
        values.sheetPositions = sheet;
        values.count = n;
        Matrix4x4f identity;
        identity.SetIdentity();
        ParticleDrawParameters p =
            ParticleSystemRenderer::MakeDrawParameters(renderer, nullptr, identity, tilesX, tilesY, sheet != nullptr);
        // Set after MakeDrawParameters, which would otherwise overwrite it.
        p.maxSizeOffset = 1000.0f;
        // The vertices start at zero; the check that an unknown mode writes nothing depends on it.
        std::vector<ParticleQuadVertex> out(4 * n);
        ParticleSystemRenderer::GenerateVertices(out.data(), p, renderer, particles, values, 0, n, identity, identity);
        return out;
    }

    LogCapture m_Console;
    RecordingDevice m_Device;
    GfxDeviceBase* m_Previous = nullptr;
};

void ExpectNear(const Vector3f& actual, const Vector3f& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// Builds a mesh whose vertex i is (i, 1, 0), so a drawn vertex shows which one it was. It needs at
// least one vertex, because indices are taken modulo the count, and no more than 65536, because
// they are 16 bits wide. The caller destroys the result with DestroyObjectNow.
Mesh* MakeMesh(uint32_t vertexCount, uint32_t indexCount)
{
    Mesh* mesh = static_cast<Mesh*>(ProduceObject(ClassID::Mesh, 0, kMemBaseObject, kCreateObjectDefault));
    mesh->Reset();
    mesh->ResizeVertices(vertexCount, 1u << kShaderChannelVertex);
    StrideIterator it = mesh->GetVertexData().GetChannelBegin(kShaderChannelVertex);
    for (uint32_t i = 0; i < vertexCount; ++i)
    {
        const Vector3f p(float(i), 1.0f, 0.0f);
        // Steps by the channel's stride and not by the size of Vector3f, so it holds whatever
        // layout ResizeVertices chose.
        std::memcpy(it.pointer + size_t(i) * size_t(it.stride), &p, sizeof(p));
    }
    std::vector<uint16_t> indices(indexCount);
    // Repeats the vertices when there are more indices than vertices: with 24 and 36, the last
    // twelve indices are 0 to 11 again.
    for (uint32_t i = 0; i < indexCount; ++i)
        indices[i] = uint16_t(i % vertexCount);
    std::vector<uint8_t>& buffer = mesh->GetIndexBufferMutable();
    // The index buffer is raw bytes, two per index.
    buffer.resize(indices.size() * 2);
    std::memcpy(buffer.data(), indices.data(), buffer.size());
    SubMesh& sub = mesh->GetSubMeshes()[0];
    // The byte buffer does not say what to draw, so the submesh is given its count and topology by
    // hand.
    sub.indexCount = indexCount;
    sub.topology = kMeshTopologyTriangles;
    return mesh;
}
} // namespace ParticleRendererTests
using namespace ParticleRendererTests;

TEST_F(ParticleRendererTest, QuadModesPlaceTheirCornersAsDrawn)
{
    Made made = Make();
    ParticleSystemParticles particles;
    Place(particles, 2);
    particles.position[1] = Vector3f(2, 0, -5);
    particles.rotation[1] = 0.5f;

    // Billboard at rotation 0: top-left, top-right, bottom-right, bottom-left
    // of a square of side 1; at 0.5 the square turns clockwise.
    made.renderer->SetRenderMode(kParticleRenderBillboard);
    std::vector<ParticleQuadVertex> q = Quads(*made.renderer, particles);
    ExpectNear(q[0].position, Vector3f(-0.5f, 0.5f, 0));
    ExpectNear(q[1].position, Vector3f(0.5f, 0.5f, 0));
    ExpectNear(q[2].position, Vector3f(0.5f, -0.5f, 0));
    ExpectNear(q[3].position, Vector3f(-0.5f, -0.5f, 0));
    const float c = std::cos(0.5f), s = std::sin(0.5f);
    // Turning (-0.5, 0.5) clockwise by 0.5 gives 0.5(s - c) = -0.199 and 0.5(s + c) = 0.679 from
    // the centre at (2, 0, -5).
    ExpectNear(q[4].position, Vector3f(2 + 0.5f * (s - c), 0.5f * (s + c), -5));
    // The top-left corner moved right and up: clockwise on screen.
    EXPECT_GT(q[4].position.x - 2, -0.5f * 0.5f);
    EXPECT_GT(q[4].position.y, 0.5f * 0.5f);
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(q[k].color.r, 10);
        EXPECT_EQ(q[k].color.a, 40);
    }
    // v is 1 along the top edge. With no sheet, the tangent's first two values repeat the uv and
    // the third, the blend to the next frame, is 0.
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_FLOAT_EQ(q[k].uv[0], uv[k][0]);
        EXPECT_FLOAT_EQ(q[k].uv[1], uv[k][1]);
        EXPECT_FLOAT_EQ(q[k].tangent[0], uv[k][0]);
        EXPECT_FLOAT_EQ(q[k].tangent[2], 0.0f);
    }

    // Horizontal at rotation 0, size 1: corners at distance 0.5 on the
    // diagonals of the right (-x) and up (+z) axes: a square of side 0.707.
    made.renderer->SetRenderMode(kParticleRenderHorizontalBillboard);
    q = Quads(*made.renderer, particles);
    // About 0.354: a corner at (d, d) is then 0.5 from the centre, and the side is 2d = 0.707.
    const float d = 0.5f / std::sqrt(2.0f);
    ExpectNear(q[0].position, Vector3f(-d, 0, d));
    ExpectNear(q[1].position, Vector3f(d, 0, d));
    ExpectNear(q[2].position, Vector3f(d, 0, -d));
    EXPECT_NEAR(Magnitude(q[1].position - q[0].position), 0.70710677f, 1e-5f);
    // Flat normals (normal direction 1) point along right × up: +y.
    ExpectNear(q[0].normal, Vector3f(0, 1, 0));

    // Vertical, seen along +z: right is (w.z, 0, -w.x) = +x, up is +y.
    made.renderer->SetRenderMode(kParticleRenderVerticalBillboard);
    q = Quads(*made.renderer, particles);
    // The first corner is on the +x side here, while the billboard's first is on the -x side.
    ExpectNear(q[0].position, Vector3f(d, d, 0));
    ExpectNear(q[1].position, Vector3f(-d, d, 0));

    // A mode outside 0 to 4 writes nothing and the stored value is kept.
    made.renderer->SetRenderMode(7);
    q = Quads(*made.renderer, particles);
    // Quads fills a fresh zeroed buffer. The previous mode put this corner at d, so a zero means
    // that nothing was written.
    EXPECT_EQ(q[0].position.x, 0.0f);
    EXPECT_EQ(made.renderer->GetRenderMode(), 7);
}

TEST_F(ParticleRendererTest, StretchedQuadsReachBackAlongTheMotion)
{
    Made made = Make();
    made.renderer->SetRenderMode(kParticleRenderStretch);
    made.renderer->SetVelocityScale(0.1f);
    made.renderer->SetLengthScale(2.0f);
    ParticleSystemParticles particles;
    Place(particles, 2);
    particles.position[0] = Vector3f(1, 0, -10);
    // The speed is 10 along -z, away from the viewer. Particle 1 keeps the zero velocity from
    // Place, for the checks at the end.
    particles.velocity[0] = Vector3f(0, 0, -10);
    std::vector<ParticleQuadVertex> q = Quads(*made.renderer, particles);
    // k = 0.1 + 2 × 1 / 10 = 0.3: the tail lies 3 units back.
    EXPECT_NEAR(q[1].position.z, -7.0f, 1e-5f);
    EXPECT_NEAR(q[2].position.z, -7.0f, 1e-5f);
    EXPECT_NEAR(q[0].position.z, -10.0f, 1e-5f);
    // Stretching changes the length only; the width is still the particle's size.
    EXPECT_NEAR(Magnitude(q[0].position - q[3].position), 1.0f, 1e-5f);
    // Without velocity: no area, the corners at P ± (h, 0, 0).
    ExpectNear(q[4].position, Vector3f(0.5f, 0, 0));
    ExpectNear(q[5].position, Vector3f(0.5f, 0, 0));
    ExpectNear(q[6].position, Vector3f(-0.5f, 0, 0));
    ExpectNear(q[7].position, Vector3f(-0.5f, 0, 0));
}

TEST_F(ParticleRendererTest, SheetFramesAndTheirNextFrames)
{
    Made made = Make();
    ParticleSystemParticles particles;
    Place(particles, 3);
    // With 4 × 2 = 8 tiles these give 0.5 × 8 = 4, 0.9 × 8 = 7.2 and a value that has no frame at
    // all.
    std::vector<float> sheet = {0.5f, 0.9f, std::numeric_limits<float>::quiet_NaN()};
    std::vector<ParticleQuadVertex> q = Quads(*made.renderer, particles, &sheet, 4, 2);
    // 0.5 of a 4 × 2 sheet: frame 4, column 0 of row 1: u 0 to 0.25, v 0 to
    // 0.5; the next frame is column 1; no blend.
    EXPECT_FLOAT_EQ(q[0].uv[0], 0.0f);
    EXPECT_FLOAT_EQ(q[0].uv[1], 0.5f);
    EXPECT_FLOAT_EQ(q[2].uv[0], 0.25f);
    EXPECT_FLOAT_EQ(q[2].uv[1], 0.0f);
    EXPECT_FLOAT_EQ(q[0].tangent[0], 0.25f);
    EXPECT_FLOAT_EQ(q[0].tangent[2], 0.0f);
    // 0.9: frame 7 (column 3, row 1), blend 0.2; frame 8 lies below the sheet.
    EXPECT_FLOAT_EQ(q[4].uv[0], 0.75f);
    EXPECT_FLOAT_EQ(q[6].uv[0], 1.0f);
    // The blend is the fraction of 7.2. Taking 7 away loses some float precision, hence the wider
    // tolerance.
    EXPECT_NEAR(q[4].tangent[2], 0.2f, 1e-5f);
    // Frame 8 would be row 2, whose lower edge is 1 - 3 × 0.5 = -0.5. The next frame is not
    // wrapped round to the start of the sheet.
    EXPECT_FLOAT_EQ(q[6].tangent[1], -0.5f);
    // NaN takes frame 0.
    EXPECT_FLOAT_EQ(q[8].uv[0], 0.0f);
    EXPECT_FLOAT_EQ(q[8].uv[1], 1.0f);
}

TEST_F(ParticleRendererTest, SortModesOrderTheParticles)
{
    ParticleSystemParticles particles;
    Place(particles, 4);
    const float z[4] = {-1, -8, std::numeric_limits<float>::quiet_NaN(), -3};
    const float age[4] = {0.2f, 0.9f, 0.5f, 0.1f};
    // Sorting reorders the particles in place, so every case needs them laid out afresh. With a
    // start lifetime of 1, a remaining lifetime of 1 - age gives the wanted age.
    auto fill = [&] {
        Place(particles, 4);
        for (int i = 0; i < 4; ++i)
        {
            particles.position[i] = Vector3f(0, 0, z[i]);
            particles.lifetime[i] = 1.0f - age[i];
            particles.randomSeed[i] = uint32_t(i);
        }
    };
    // Seeds were set to the original indices, so reading them back gives the order after sorting.
    auto order = [&] {
        std::vector<uint32_t> seeds;
        for (int i = 0; i < 4; ++i)
            seeds.push_back(particles.randomSeed[i]);
        return seeds;
    };
    Matrix4x4f view;
    view.SetIdentity();
    struct Case
    {
        int mode;
        std::vector<uint32_t> expected;
    };
    // By distance: farthest (most negative view depth) first; NaN keys are 0.
    const Case cases[] = {
        {kParticleSortByDistance, {1, 3, 0, 2}},
        {kParticleSortYoungestFirst, {3, 0, 2, 1}},
        {kParticleSortOldestFirst, {1, 2, 0, 3}},
        {kParticleSortNone, {0, 1, 2, 3}},
        {9, {0, 1, 2, 3}},
    };
    // By age the youngest-first order is 0.1, 0.2, 0.5, 0.9, that is particles 3, 0, 2, 1, and
    // oldest first is its reverse. Mode 9 matches no sort and leaves the order alone.
    for (const Case& c : cases)
    {
        fill();
        ParticleSystemRenderer::SortParticles(view, particles, c.mode, nullptr);
        EXPECT_EQ(order(), c.expected) << "sort mode " << c.mode;
    }
    // Render values move with their particles.
    fill();
    // Red and size both equal the original index, so a value shows which particle it came with.
    std::vector<ColorRGBA32> colors = {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}};
    std::vector<float> sizes = {0, 1, 2, 3};
    ParticleRenderValues values;
    values.colors = colors.data();
    values.sizes = sizes.data();
    values.count = 4;
    ParticleSystemRenderer::SortParticles(view, particles, kParticleSortByDistance, &values);
    EXPECT_EQ(colors[0].r, 1);
    // The order by distance is 1, 3, 0, 2, so slot 1 must now hold the size of particle 3. If the
    // arrays stayed put, particles would be drawn with each other's colours and sizes.
    EXPECT_FLOAT_EQ(sizes[1], 3.0f);
}

TEST_F(ParticleRendererTest, MeshesAreChosenBySeedAndBatchedWithinTheIndexRoom)
{
    // With two meshes, a seed whose number is at most 0.5 takes mesh 0.
    for (uint32_t seed = 0; seed < 64; ++seed)
    {
        // The addition is unsigned and wraps past 32 bits. The choice takes nothing but the seed
        // and the mesh count, so a particle keeps its mesh from frame to frame and after sorting.
        const float rnd = RandomFromSeed(seed + 0xBC524E5Fu);
        EXPECT_EQ(ParticleSystemRenderer::ChooseMesh(seed, 2), rnd <= 0.5f ? 0 : 1) << seed;
    }

    struct Case
    {
        // A batch ends at whichever limit comes first. Small meshes meet the index limit: 889 × 36
        // = 32004 is too many, though 888 × 24 = 21312 vertices are few. The large mesh meets the
        // vertex limit: 66 × 1000 is over 65536, while its 19500 indices would fit.
        uint32_t vertices, indices;
        size_t perBatch;
    };
    // 36 indices: 888 × 36 = 31968 fit, the 889th starts the next batch;
    // 1000 vertices: 65 fit in 65536.
    const Case cases[] = {{24, 36, 888}, {1000, 300, 65}};
    for (const Case& c : cases)
    {
        Made made = Make();
        Mesh* mesh = MakeMesh(c.vertices, c.indices);
        made.renderer->SetRenderMode(kParticleRenderMesh);
        made.renderer->SetMeshAndRecache(PPtr<Mesh>(mesh));
        ASSERT_EQ(made.renderer->GetCachedMesh(0), mesh);
        ParticleSystemParticles& particles = made.system->GetParticles();
        // One particle more than a batch holds gives exactly two draws, the second with a single
        // particle.
        Place(particles, c.perBatch + 1);
        // Only this last particle is moved and enlarged, so the second draw can be recognised by
        // its positions.
        particles.position[c.perBatch] = Vector3f(10, 0, 0);
        particles.size[c.perBatch] = 2.0f;
        m_Device.vbo.draws.clear();
        VertexChannelMap channels;
        ParticleSystemRenderer::RenderParticles(*made.system, *made.renderer, channels, nullptr, c.perBatch + 1);
        ASSERT_EQ(m_Device.vbo.draws.size(), 2u);
        const RecordingVBO::Draw& first = m_Device.vbo.draws[0];
        const RecordingVBO::Draw& second = m_Device.vbo.draws[1];
        EXPECT_EQ(first.vertexCount, c.perBatch * c.vertices);
        EXPECT_EQ(first.indices.size(), c.perBatch * c.indices);
        EXPECT_EQ(second.vertexCount, c.vertices);
        // The second particle of the first batch counts on from the first's
        // vertices.
        EXPECT_EQ(first.indices[c.indices], uint16_t(c.vertices));
        // Position, colour and uv (stride 24); size 2 at x = 10: vertex 1
        // (1, 1, 0) lands at (12, 2, 0).
        EXPECT_EQ(second.channels, (1u << kShaderChannelVertex) | (1u << kShaderChannelColor) |
                (1u << kShaderChannelTexCoord0));
        Vector3f p;
        // Byte 24 is where vertex 1 starts: 12 bytes of position, 4 of colour and 8 of uv come
        // before it.
        std::memcpy(&p, second.vertices.data() + 24, sizeof(p));
        ExpectNear(p, Vector3f(12, 2, 0));
        // Mesh colour white times the particle's: ((255 + 1) × 255) >> 8.
        EXPECT_EQ(second.vertices[12], 255);
        // Both are destroyed here so that the next case starts with new ones; the mesh is not
        // owned by the game object.
        DestroyGameObjectHierarchy(made.system->GetGameObject());
        DestroyObjectNow(mesh);
    }
}

TEST_F(ParticleRendererTest, TheMeshCacheSkipsUnusableMeshesAndForgetsDeletedOnes)
{
    Made made = Make();
    // 32001 is divisible by 3, so this comes to 32004 indices: whole triangles, and more than a
    // batch can hold.
    Mesh* big = MakeMesh(24, 32001 - 32001 % 3 + 3);
    Mesh* good = MakeMesh(4, 6);
    made.renderer->SetMesh(0, PPtr<Mesh>());
    made.renderer->SetMesh(1, PPtr<Mesh>(big));
    made.renderer->SetMesh(2, PPtr<Mesh>(good));
    // Fills the cache, which drawing reads, from the three slots set above.
    made.renderer->UpdateCachedMesh();
    // Missing and oversized meshes are left out; the usable one packs to slot 0.
    EXPECT_EQ(made.renderer->GetCachedMesh(0), good);
    EXPECT_EQ(made.renderer->GetCachedMesh(1), nullptr);
    EXPECT_EQ(made.renderer->GetCachedMeshIndices(0).size(), 6u);
    DestroyObjectNow(good);
    // The cached entry has to turn null when the mesh dies, or the next draw would follow a
    // dangling pointer.
    EXPECT_EQ(made.renderer->GetCachedMesh(0), nullptr);
    // Nothing is drawn for the emptied slot.
    made.renderer->SetRenderMode(kParticleRenderMesh);
    Place(made.system->GetParticles(), 3);
    m_Device.vbo.draws.clear();
    VertexChannelMap channels;
    // Three particles are asked for, so the empty list below comes from the missing mesh and not
    // from a lack of particles.
    ParticleSystemRenderer::RenderParticles(*made.system, *made.renderer, channels, nullptr, 3);
    EXPECT_TRUE(m_Device.vbo.draws.empty());
    DestroyObjectNow(big);
}

TEST_F(ParticleRendererTest, StoredSettingsAreRepairedAndResetAddsARenderer)
{
    Made made = Make();
    struct Case
    {
        float maxSize, normal, expectedMax, expectedNormal;
    };
    // NaN compares false with everything, so a plain test for "below zero" would let it through;
    // it has to end as 0. The last pair is in range and must come back unchanged.
    const Case cases[] = {{-1.0f, 1.5f, 0.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), -0.2f, 0.0f, 0.0f},
        {0.25f, 0.5f, 0.25f, 0.5f}};
    for (const Case& c : cases)
    {
        made.renderer->SetMaxParticleSize(c.maxSize);
        made.renderer->SetNormalDirection(c.normal);
        made.renderer->CheckConsistency();
        EXPECT_FLOAT_EQ(made.renderer->GetMaxParticleSize(), c.expectedMax);
        EXPECT_FLOAT_EQ(made.renderer->GetNormalDirection(), c.expectedNormal);
    }

    // Adding a system resets it, which adds its renderer.
    GameObject& bare = CreateGameObject("Bare", "Transform", "ParticleSystem", nullptr);
    ParticleSystemRenderer* added = bare.QueryComponent<ParticleSystemRenderer>();
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(added->GetMaterialCount(), 1);
    // Instance ID 0 means the single material slot exists but refers to nothing.
    EXPECT_EQ(added->GetMaterial(0).GetInstanceID(), 0);
}

TEST_F(ParticleRendererTest, BoundsCoverDrawnDescendantsAndStretchedTails)
{
    Made parent = Make("Parent");
    Made own = Make("OwnRenderer");
    // A system added without its reset has no renderer: the parent draws it.
    GameObject& drawn = CreateGameObject("Drawn", "Transform", nullptr);
    Component* bareSystem =
        static_cast<Component*>(ProduceObject(ClassID::ParticleSystem, 0, kMemBaseObject, kCreateObjectDefault));
    // Reset runs while the component is still on no game object, so it has nowhere to add a
    // renderer. Attaching it first would spoil the case, which the assertion below guards.
    bareSystem->Reset();
    drawn.AddComponentInternal(bareSystem);
    ASSERT_EQ(drawn.QueryComponent<ParticleSystemRenderer>(), nullptr);
    drawn.QueryComponent<Transform>()->SetParent(parent.system->GetGameObject().QueryComponent<Transform>());
    own.system->GetGameObject().QueryComponent<Transform>()->SetParent(
        parent.system->GetGameObject().QueryComponent<Transform>());
    ParticleSystem& child = *drawn.QueryComponent<ParticleSystem>();
    // The child's box sticks out of the parent's only at y = 5. The box of the system with its own
    // renderer is far larger, so including it by mistake would show at once.
    parent.system->GetState().minMaxAABBMin = Vector3f(-1, -1, -1);
    parent.system->GetState().minMaxAABBMax = Vector3f(1, 1, 1);
    child.GetState().minMaxAABBMin = Vector3f(0, 0, 0);
    child.GetState().minMaxAABBMax = Vector3f(0, 5, 0);
    own.system->GetState().minMaxAABBMin = Vector3f(-50, -50, -50);
    own.system->GetState().minMaxAABBMax = Vector3f(50, 50, 50);
    Vector3f lo, hi;
    parent.renderer->CombineBounds(*parent.system, lo, hi, true);
    // The child with its own renderer is left to it.
    ExpectNear(lo, Vector3f(-1, -1, -1));
    ExpectNear(hi, Vector3f(1, 5, 1));
    Place(parent.system->GetParticles(), 2);
    Place(child.GetParticles(), 3);
    Place(own.system->GetParticles(), 7);
    size_t count = 0;
    ParticleSystemRenderer::CountParticles(*parent.system, count, true);
    // 2 + 3: the seven particles of the system with its own renderer are not counted, by the same
    // rule as for the bounds.
    EXPECT_EQ(count, 5u);

    // A stretched renderer: never culled, and each tail widens the box.
    parent.renderer->SetRenderMode(kParticleRenderStretch);
    parent.renderer->SetLengthScale(2.0f);
    ParticleSystem& system = *parent.system;
    // The render mode has just changed, so the system is updated, with no time passing, before it
    // is asked whether it can be culled.
    system.PreUpdate(0.0f, false);
    EXPECT_FALSE(system.IsCullable());
    ParticleSystemParticles& particles = system.GetParticles();
    Place(particles, 1);
    particles.velocity[0] = Vector3f(4, 0, 0);
    system.UpdateBounds(particles, system.GetState());
    // The tail lies opposite the velocity. Length scale 2 times size 1 takes it to x = -2, and
    // anything added by speed or size only goes further, hence "at most".
    EXPECT_LE(system.GetState().minMaxAABBMin.x, -2.0f);
}

TEST_F(ParticleRendererTest, BatchedRunsStayWithinOneChunkAndOversizedRenderersDrawAlone)
{
    // Draws one renderer per entry of counts in a single RenderMultiple call and returns the
    // vertex count of each draw. The mode argument applies to the second renderer only. The items
    // hold bare renderer pointers, so the game objects are destroyed only after the draws have
    // been recorded.
    auto run = [&](const std::vector<size_t>& counts, int modeOfSecond = kParticleRenderBillboard) {
        std::vector<BatchInstanceData> items(counts.size());
        std::vector<GameObject*> made;
        for (size_t k = 0; k < counts.size(); ++k)
        {
            Made m = Make();
            Place(m.system->GetParticles(), counts[k]);
            if (k == 1)
                m.renderer->SetRenderMode(modeOfSecond);
            items[k].renderer = m.renderer;
            items[k].xform.SetIdentity();
            made.push_back(&m.system->GetGameObject());
        }
        m_Device.vbo.draws.clear();
        VertexChannelMap channels;
        ParticleSystemRenderer::RenderMultiple(items.data(), int(items.size()), channels);
        std::vector<uint32_t> vertices;
        for (const RecordingVBO::Draw& draw : m_Device.vbo.draws)
        {
            EXPECT_EQ(draw.channels, kParticleQuadChannelMask);
            EXPECT_EQ(draw.topology, int(kPrimitiveQuads));
            vertices.push_back(draw.vertexCount);
        }
        for (GameObject* go : made)
            DestroyGameObjectHierarchy(*go);
        return vertices;
    };
    // Five renderers of 2000: runs of 2 + 2 + 1 renderers.
    EXPECT_EQ(run({2000, 2000, 2000, 2000, 2000}), (std::vector<uint32_t>{16000, 16000, 8000}));
    // 6000 particles go alone through their own chunks of at most 5333;
    // their neighbours form runs of their own.
    EXPECT_EQ(run({100, 6000, 100}), (std::vector<uint32_t>{400, 4 * 5333, 4 * 667, 400}));
    // A render mode outside 0 to 4 takes no room and draws nothing.
    EXPECT_EQ(run({100, 50, 100}, 9), (std::vector<uint32_t>{800}));
}

TEST_F(ParticleRendererTest, ASheetOfMoreThan65536TilesDrawsNothingWithALog)
{
    struct Case
    {
        int tilesX, tilesY;
        bool drawn;
    };
    // 256 × 256 is the largest sheet drawn; 65536 × 65536 would overflow 32 bits.
    const Case cases[] = {{256, 256, true}, {257, 256, false}, {65536, 65536, false}};
    // 65536 × 65536 is 2 to the 32nd, which wraps to 0 in 32 bits and would pass as a tiny sheet,
    // so the product needs a wider type.
    for (const Case& c : cases)
    {
        Made made = Make();
        UVModule& uv = made.system->GetUVModule();
        uv.enabled = true;
        uv.tilesX = c.tilesX;
        uv.tilesY = c.tilesY;
        Place(made.system->GetParticles(), 2);
        m_Device.vbo.draws.clear();
        // The log is emptied for each case; otherwise a message from an earlier one would satisfy
        // the check below.
        m_Console.Clear();
        VertexChannelMap channels;
        ParticleSystemRenderer::RenderParticles(*made.system, *made.renderer, channels, nullptr, 2);
        EXPECT_EQ(m_Device.vbo.draws.size(), c.drawn ? 1u : 0u) << c.tilesX << " x " << c.tilesY;
        EXPECT_EQ(m_Console.Contains("A particle sheet has more than 65536 tiles; its particles are not drawn."),
            !c.drawn);
        DestroyGameObjectHierarchy(made.system->GetGameObject());
    }
}

TEST_F(ParticleRendererTest, TheLargestSizeIsAShareOfTheViewportWidthAtTheParticlesDepth)
{
    Made made = Make();
    GameObject& go = CreateGameObject("Eye", "Transform", "Camera", nullptr);
    Camera& camera = *go.QueryComponent<Camera>();
    camera.SetFar(100.0f);
    const float f = camera.GetFarPlaneWorldWidth();
    // With a width of 0 the limits below would all be 0 and the checks would prove nothing.
    ASSERT_GT(f, 0.0f);
    Matrix4x4f identity;
    identity.SetIdentity();
    ParticleSystemParticles particles;
    Place(particles, 3);
    particles.size[0] = 1000.0f;
    particles.position[0] = Vector3f(0, 0, -50);
    // The camera looks along -z, so a positive z has a negative depth.
    particles.size[1] = 1000.0f;
    particles.position[1] = Vector3f(0, 0, 10); // behind the camera
    particles.size[2] = 0.25f;
    particles.position[2] = Vector3f(0, 0, -50);
    std::vector<ColorRGBA32> colors(3);
    // GenerateVertices takes the sizes from here. The first two are far beyond any limit, so the
    // limit decides their width; the third is small enough to keep its own.
    std::vector<float> sizes = {1000.0f, 1000.0f, 0.25f};
    ParticleRenderValues values;
    values.colors = colors.data();
    values.sizes = sizes.data();
    values.count = 3;
    std::vector<ParticleQuadVertex> q(12);
    // Perspective, the default 0.5: at depth 50 of 100 the width is half of
    // the far plane's, and a particle is at most half of that.
    ParticleDrawParameters p = ParticleSystemRenderer::MakeDrawParameters(*made.renderer, &camera, identity, 1, 1, false);
    ParticleSystemRenderer::GenerateVertices(q.data(), p, *made.renderer, particles, values, 0, 3, identity, identity);
    // The top edge, corner 0 to corner 1, is as wide as the drawn size.
    EXPECT_NEAR(q[1].position.x - q[0].position.x, 0.5f * f * 0.5f, 1e-3f);
    // Behind the camera the limit is negative: mirrored corners.
    EXPECT_NEAR(q[5].position.x - q[4].position.x, -0.5f * f * 0.1f, 1e-3f);
    EXPECT_NEAR(q[9].position.x - q[8].position.x, 0.25f, 1e-6f);
    // Orthographic: the same limit at every depth.
    camera.SetOrthographic(true);
    // Switching the projection changes the far plane's width, so both the width and the draw
    // parameters have to be taken again.
    const float fo = camera.GetFarPlaneWorldWidth();
    p = ParticleSystemRenderer::MakeDrawParameters(*made.renderer, &camera, identity, 1, 1, false);
    ParticleSystemRenderer::GenerateVertices(q.data(), p, *made.renderer, particles, values, 0, 3, identity, identity);
    EXPECT_NEAR(q[1].position.x - q[0].position.x, 0.5f * fo, 1e-3f);
    // Depth no longer counts, so even the particle behind the camera gets the positive limit and
    // is not mirrored.
    EXPECT_NEAR(q[5].position.x - q[4].position.x, 0.5f * fo, 1e-3f);
}
