// Cost of particle collisions and of the legacy particles:
//   - 4,096 particle segments (each a particle's step, 0.2 down and a little
//     sideways, over a floor and 24 boxes) tested in one batch through the
//     ray service's BatchIntersect, against a loop of Bullet's own closest
//     rayTest over the same segments in a plain collision world holding the
//     same boxes;
//   - 10,000 legacy particles stepped by their emitter and animator (a
//     constant force, damping, no colour keys), against a modular system
//     doing the same work (gravity, a speed limit's damping) over 10,000
//     particles in one update of the same length;
//   - 20,000 billboard particles written into the device's dynamic buffer
//     and drawn by their renderer (in chunks of 5,333 quads, the most one
//     16-bit draw takes), against a memcpy of the same vertex bytes into the
//     same chunks and one draw each, on a headless context into a 64 x 64
//     framebuffer;
//   - 20 particle systems of 5,000 particles each under gravity, with colour
//     and size over lifetime, stepped one frame and their colours and sizes
//     taken as the renderer takes them, against a plain structure-of-arrays
//     Euler loop over the same counts (gravity, position, age, a two-colour
//     blend and a linear size).
// The level is written by the data-build tool and loaded as the player loads
// it. The last rows give both ratios from the same run.
#include <benchmark/benchmark.h>

#include "Tests/Benchmarks/Support/EngineLevel.h"
#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/GameObjects/GameObjectCreation.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Core/Scripting/ModuleInterfaces.h"
#include "Runtime/Loading/Persistent/LoadingModule.h"
#include "Runtime/Particles/EllipsoidParticleEmitter.h"
#include "Runtime/Particles/ParticleAnimator.h"
#include "Runtime/Particles/ParticleSystem.h"
#include "Runtime/Particles/ParticleSystemScripting.h"
#include "Runtime/Particles/ParticlesModule.h"
#include "Runtime/Physics/PhysicsManager.h"
#include "Runtime/Physics/PhysicsModule.h"
#include "Runtime/Player/Player.h"

#include "PlatformKit/GL/GLContext.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicVBO.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"
#include "Runtime/Particles/ParticleSystemRenderer.h"

#include <GLES2/gl2.h>
#include <btBulletCollisionCommon.h>

#include <chrono>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace ParticleBenchmarks
{
constexpr int kSegments = 4096;
constexpr int kBoxes = 24;
constexpr int kParticles = 10000;
constexpr float kStep = 1.0f / 60.0f;

// The boxes form 6 columns and 4 rows, 2 units apart and centred on the origin. Box 8 is in column
// 2 of row 1, at x = -1, z = -1. The level text and the plain Bullet world both place their boxes
// through these two functions, so the worlds stay alike.
float BoxX(int i) { return float(i % 6) * 2.0f - 5.0f; }
float BoxZ(int i) { return float(i / 6) * 2.0f - 3.0f; }

std::string Description()
{
    std::string text = R"(
object 1 TimeManager
  "Fixed Timestep" = 0.02
object 2 DelayedCallManager
object 3 PhysicsManager
  m_Gravity = {0, -9.81, 0}
object 10 PlayerSettings
object 11 InputManager
object 12 BuildSettings
  levels = ["Scenes/Bench.scene"]
object 13 GraphicsSettings
object 14 QualitySettings
object 15 TagManager
object 20 GameObject
  m_Component = [{4, &21}, {65, &22}]
  m_Name = "Floor"
  m_IsActive = true
object 21 Transform
  m_GameObject = &20
  m_LocalRotation = {0, 0, 0, 1}
  m_LocalPosition = {0, -0.5, 0}
  m_LocalScale = {1, 1, 1}
object 22 BoxCollider
  m_GameObject = &20
  m_IsTrigger = false
  m_Enabled = true
  m_Size = {60, 1, 60}
  m_Center = {0, 0, 0}
)";
    for (int i = 0; i < kBoxes; ++i)
    {
        // Each box takes three ids in a row, for its object, transform and collider: box 0 has 100
        // to 102 and box 23 has 169 to 171. Starting at 100 keeps them clear of the fixed ids
        // above, which end at 22.
        const int id = 100 + 3 * i;
        text += "object " + std::to_string(id) + " GameObject\n  m_Component = [{4, &" + std::to_string(id + 1) +
                "}, {65, &" + std::to_string(id + 2) + "}]\n  m_Name = \"Box\"\n  m_IsActive = true\n";
        // The floor is 1 thick and centred at -0.5, so its top is at y = 0, and a unit box centred
        // at 0.5 stands right on it.
        text += "object " + std::to_string(id + 1) + " Transform\n  m_GameObject = &" + std::to_string(id) +
                "\n  m_LocalRotation = {0, 0, 0, 1}\n  m_LocalPosition = {" + std::to_string(BoxX(i)) + ", 0.5, " +
                std::to_string(BoxZ(i)) + "}\n  m_LocalScale = {1, 1, 1}\n";
        text += "object " + std::to_string(id + 2) + " BoxCollider\n  m_GameObject = &" + std::to_string(id) +
                "\n  m_IsTrigger = false\n  m_Enabled = true\n  m_Size = {1, 1, 1}\n  m_Center = {0, 0, 0}\n";
    }
    return text;
}

bool StartEngine()
{
    // The static starts the engine on the first call only. Later calls get the same answer, a
    // failure included, so any row may run first or alone and all of them share one engine.
    static const bool ok = StartEngineOnLevel(
        "particle-bench", Description(),
        [] {
            RegisterPhysicsModule();
            RegisterParticlesModule();
        },
        [] { return GetIRaycast() != nullptr && GetPhysicsScene() != nullptr; });
    return ok;
}

// Particle steps above and among the boxes: a third end inside a box or
// below the floor's top.
std::vector<RaycastServiceSegment> Segments()
{
    std::vector<RaycastServiceSegment> out;
    // The seed is fixed, so both collision rows get the same segments and their hit counters can
    // be compared.
    uint32_t seed = 12345;
    auto next = [&seed] {
        // The multiplication wraps at 32 bits by design. Dropping the low 8 bits leaves 24, which
        // a float holds exactly, and dividing by 2^24 gives a value from 0 up to but not including
        // 1.
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < kSegments; ++i)
    {
        RaycastServiceSegment s;
        s.userData = uint32_t(i);
        // Starts spread over x from -6 to 6, y from 0.05 to 1.45 and z from -4 to 4, which covers
        // the boxes. With the drop of 0.2, a start at y = 0.1 ends at -0.1, under the floor's top.
        s.start = Vector3f(next() * 12.0f - 6.0f, next() * 1.4f + 0.05f, next() * 8.0f - 4.0f);
        s.end = s.start + Vector3f(next() * 0.1f - 0.05f, -0.2f, next() * 0.1f - 0.05f);
        out.push_back(s);
    }
    return out;
}

// The same floor and boxes as the level, in a bare Bullet world. The world keeps pointers to the
// configuration, dispatcher and broadphase, so these must be declared before it: they are then
// built earlier and destroyed later. Bullet takes half extents, so (30, 0.5, 30) matches the
// level's size of 60 x 1 x 60.
struct PlainWorld
{
    PlainWorld()
        : dispatcher(&configuration), world(&dispatcher, &broadphase, &configuration), floor(btVector3(30, 0.5f, 30)),
          box(btVector3(0.5f, 0.5f, 0.5f))
    {
        Add(floor, btVector3(0, -0.5f, 0));
        for (int i = 0; i < kBoxes; ++i)
            Add(box, btVector3(BoxX(i), 0.5f, BoxZ(i)));
        world.updateAabbs();
    }
    void Add(btCollisionShape& shape, const btVector3& at)
    {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&shape);
        btTransform pose;
        pose.setIdentity();
        pose.setOrigin(at);
        // The pose is set before the object is added, because addCollisionObject works out the
        // broadphase bounds from it.
        object->setWorldTransform(pose);
        world.addCollisionObject(object.get());
        // The world stores only the raw pointer; this vector owns the object. Holding it through
        // unique_ptr keeps its address steady when the vector grows.
        objects.push_back(std::move(object));
    }
    ~PlainWorld()
    {
        // The vector is declared last and so destroyed first. Without this loop the world's
        // destructor would go through pointers to objects already freed.
        for (auto& object : objects)
            world.removeCollisionObject(object.get());
    }
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btCollisionWorld world;
    btBoxShape floor;
    btBoxShape box;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
};

// Seconds per iteration, left here by each timed row for Ratios to read. A row that was filtered
// out or skipped leaves its value at 0.
double g_BatchSeconds = 0.0;
double g_RayTestSeconds = 0.0;
double g_LegacySeconds = 0.0;
double g_ModularSeconds = 0.0;

template<class F>
void Timed(benchmark::State& state, double& perIteration, F&& body)
{
    // Measures the whole loop with its own clock, since the rows need the figure while they are
    // still running, for their counters and for the ratios. 200 iterations in 0.1 s give 0.0005 s;
    // with no iterations the result is 0 and not a division by zero.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    perIteration = state.iterations() > 0 ? spent.count() / double(state.iterations()) : 0.0;
}

void SegmentsThroughBatchIntersect(benchmark::State& state)
{
    if (!StartEngine())
    {
        // Returning before the timed loop leaves the row's global at 0, so the ratio built on it
        // comes out as 0 too.
        state.SkipWithError("the engine did not start on the level");
        return;
    }
    const std::vector<RaycastServiceSegment> segments = Segments();
    std::vector<RaycastServiceResult> results(segments.size());
    int hits = 0;
    Timed(state, g_BatchSeconds, [&] {
        // The results array has one entry per segment and is allocated outside the timing. The
        // mask -1 has every bit set.
        hits = GetIRaycast()->BatchIntersect(segments.data(), kSegments, results.data(), -1, false);
        benchmark::DoNotOptimize(results.data());
    });
    // At 0.0005 s a batch this gives 4096 / 0.5 = 8,192 segments per millisecond.
    state.counters["segments/ms"] = g_BatchSeconds > 0 ? kSegments / (g_BatchSeconds * 1000.0) : 0.0;
    state.counters["hits"] = hits;
}
BENCHMARK(SegmentsThroughBatchIntersect)->Iterations(200);

void SegmentsThroughBulletRayTest(benchmark::State& state)
{
    PlainWorld plain;
    const std::vector<RaycastServiceSegment> segments = Segments();
    int hits = 0;
    Timed(state, g_RayTestSeconds, [&] {
        // Cleared on every pass, so the counter shows the hits of one pass over the segments, not
        // their sum over the run.
        hits = 0;
        for (const RaycastServiceSegment& s : segments)
        {
            const btVector3 from(s.start.x, s.start.y, s.start.z);
            const btVector3 to(s.end.x, s.end.y, s.end.z);
            // A new callback for every ray: it remembers the closest hit so far, and reusing it
            // would let one ray's hit cut the next one short.
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            plain.world.rayTest(from, to, callback);
            hits += callback.hasHit() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    });
    state.counters["segments/ms"] = g_RayTestSeconds > 0 ? kSegments / (g_RayTestSeconds * 1000.0) : 0.0;
    state.counters["hits"] = hits;
}
BENCHMARK(SegmentsThroughBulletRayTest)->Iterations(200);

void LegacyParticlesStepped(benchmark::State& state)
{
    if (!StartEngine())
    {
        state.SkipWithError("the engine did not start on the level");
        return;
    }
    GameObject& go = CreateGameObject("Legacy", "Transform", "EllipsoidParticleEmitter", "ParticleAnimator", nullptr);
    ParticleEmitter& emitter = *go.QueryComponent<ParticleEmitter>();
    ParticleAnimator& animator = *go.QueryComponent<ParticleAnimator>();
    // With emission off, the particle count depends only on the records written below.
    emitter.SetEmit(false);
    animator.m_DoesAnimateColor = false;
    animator.m_Force = Vector3f(0, -9.81f, 0);
    animator.m_Damping = 0.9f;
    std::vector<ScriptLegacyParticle> records(kParticles);
    for (int i = 0; i < kParticles; ++i)
    {
        ScriptLegacyParticle& p = records[size_t(i)];
        p = ScriptLegacyParticle {};
        // Lays the particles out as a 100 x 100 sheet, 0.1 apart: particle 250 goes to x = 5, z =
        // 0.2.
        p.position = Vector3f(float(i % 100) * 0.1f, 10.0f, float(i / 100) * 0.1f);
        p.velocity = Vector3f(1, 2, 0);
        p.size = 0.1f;
        // 300 steps of 1/60 s make 5 seconds, far below this energy, so no particle should run out
        // while timed. The "alive" counter shows whether the load stayed at 10,000.
        p.energy = p.startEnergy = 1e9f;
        p.color[0] = p.color[1] = p.color[2] = p.color[3] = 1.0f;
    }
    emitter.WriteParticles(records.data(), kParticles);
    Timed(state, g_LegacySeconds, [&] { emitter.UpdateParticleSystem(kStep); });
    state.counters["particles/ms"] = g_LegacySeconds > 0 ? kParticles / (g_LegacySeconds * 1000.0) : 0.0;
    state.counters["alive"] = emitter.GetParticleCount();
    // Removes the object so that the following rows do not run with these particles still in the
    // scene.
    DestroyObjectChecked(&go, true);
}
BENCHMARK(LegacyParticlesStepped)->Iterations(300);

void ModularParticlesStepped(benchmark::State& state)
{
    if (!StartEngine())
    {
        state.SkipWithError("the engine did not start on the level");
        return;
    }
    GameObject& go = CreateGameObject("Modular", "Transform", "ParticleSystem", nullptr);
    ParticleSystem& system = *go.QueryComponent<ParticleSystem>();
    // Stopped and emptied first, so that particles made on creation do not take up room under the
    // cap set below.
    system.Stop();
    system.Clear();
    system.GetReadOnlyState().randomSeed = 7;
    system.GetReadOnlyState().looping = true;
    system.GetInitialModule().startLifetime.scalar = 1e9f;
    // The cap has to be at least the number asked of Emit further down; here the two are equal.
    system.GetInitialModule().maxNumParticles = kParticles;
    system.GetInitialModule().gravityModifier = 1.0f;
    system.GetShapeModule().enabled = false;
    // With a rate of 0, the particles come from the single Emit call, and the timed updates add
    // none.
    system.GetEmissionModule().rate.scalar = 0.0f;
    ClampVelocityModule& clamp = system.GetClampVelocityModule();
    clamp.enabled = true;
    clamp.magnitude.scalar = 1e9f;
    clamp.dampen = 0.1f;
    ParticleSystemScripting::Emit(system, kParticles);
    Timed(state, g_ModularSeconds, [&] { system.UpdateModulesAndSimulate(kStep, false, false); });
    state.counters["particles/ms"] = g_ModularSeconds > 0 ? kParticles / (g_ModularSeconds * 1000.0) : 0.0;
    state.counters["alive"] = double(system.GetParticleCount());
    DestroyObjectChecked(&go, true);
}
BENCHMARK(ModularParticlesStepped)->Iterations(300);

constexpr int kBillboards = 20000;
constexpr int kTargetSize = 64;
double g_RenderSeconds = 0.0;
double g_CopySeconds = 0.0;

GLuint CompileShader(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // The compile status is not looked at here. A shader that did not compile makes the program
    // fail to link, and GetDrawScene tests that.
    glCompileShader(shader);
    return shader;
}

// The context, framebuffer, device, program and a system of 20,000 still
// billboards, made once.
struct DrawScene
{
    // Shared by both drawing rows. ok turns true only at the very end of the set-up, so a row that
    // finds it false must not touch the device, system or renderer, which may still be null.
    std::shared_ptr<plat::GLContext> context;
    EngineRenderSurface color;
    EngineRenderSurface depth;
    GfxDeviceGLES20* device = nullptr;
    GLuint program = 0;
    VertexChannelMap channels;
    ParticleSystem* system = nullptr;
    ParticleSystemRenderer* renderer = nullptr;
    bool ok = false;
};

DrawScene& GetDrawScene()
{
    static DrawScene scene;
    static bool made = false;
    if (made)
        return scene;
    // Set before the work starts, so a set-up that fails is not tried again: the second row gets
    // the same scene back with ok still false.
    made = true;
    if (!StartEngine())
        return scene;
    InitializeMemoryForCurrentThread();
    scene.context = plat::GLContext::create(2);
    // The context must be current on this thread before the GL calls below and before the device
    // is made.
    if (!scene.context || !plat::GLContext::setCurrent(scene.context.get()))
        return scene;
    GLuint framebuffer = 0, colorBuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, 0x8058 /* RGBA8 */, kTargetSize, kTargetSize);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return scene;
    // Describes the framebuffer made above to the engine. Both surfaces carry the same framebuffer
    // name and size, so they have to change together with kTargetSize and the storage call.
    scene.color.glRenderbuffer = colorBuffer;
    scene.color.width = scene.color.height = kTargetSize;
    scene.color.framebuffer = framebuffer;
    scene.depth.isColor = false;
    scene.depth.format = kExternalDepth24;
    scene.depth.width = scene.depth.height = kTargetSize;
    scene.depth.framebuffer = framebuffer;
    // The device is fetched only after its initialization succeeded, as || stops at the first
    // failure.
    if (!InitializeGfxDevice(2) || (scene.device = GetGfxDeviceGLES20()) == nullptr)
        return scene;
    scene.device->SetBackBuffer(&scene.color, &scene.depth);
    Matrix4x4f identity;
    identity.SetIdentity();
    scene.device->SetProjectionMatrix(identity);
    scene.device->SetViewMatrix(identity.GetPtr());
    const char* vertex = "attribute vec4 _glesVertex;\nattribute vec4 _glesColor;\nvarying lowp vec4 v_color;\n"
                         "void main() { v_color = _glesColor; gl_Position = _glesVertex; }\n";
    const char* fragment = "varying lowp vec4 v_color;\nvoid main() { gl_FragColor = v_color; }\n";
    scene.program = glCreateProgram();
    glAttachShader(scene.program, CompileShader(GL_VERTEX_SHADER, vertex));
    glAttachShader(scene.program, CompileShader(GL_FRAGMENT_SHADER, fragment));
    // Attribute locations take effect at link time, so they are bound before glLinkProgram.
    // Position goes to 0 and colour to 1.
    glBindAttribLocation(scene.program, 0, "_glesVertex");
    glBindAttribLocation(scene.program, 1, "_glesColor");
    glLinkProgram(scene.program);
    GLint linked = 0;
    glGetProgramiv(scene.program, GL_LINK_STATUS, &linked);
    if (!linked)
        return scene;
    scene.channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    scene.channels.Bind(kShaderChannelColor, kVertexCompColor);

    GameObject& go = CreateGameObject("Billboards", "Transform", "ParticleSystem", "ParticleSystemRenderer", nullptr);
    scene.system = go.QueryComponent<ParticleSystem>();
    scene.renderer = go.QueryComponent<ParticleSystemRenderer>();
    scene.system->Stop();
    scene.system->Clear();
    scene.system->GetReadOnlyState().randomSeed = 11;
    scene.system->GetInitialModule().startLifetime.scalar = 1e9f;
    scene.system->GetInitialModule().startSize.scalar = 0.01f;
    scene.system->GetInitialModule().maxNumParticles = kBillboards;
    scene.system->GetShapeModule().enabled = true;
    scene.system->GetEmissionModule().rate.scalar = 0.0f;
    ParticleSystemScripting::Emit(*scene.system, kBillboards);
    // The rows divide by kBillboards, so the scene counts as ready only if exactly that many
    // particles exist.
    scene.ok = scene.system->GetParticleCount() == size_t(kBillboards);
    return scene;
}

// Both drawing rows open their frames here, so clearing and program set-up weigh the same on each
// side. The caller ends the frame with EndFrame.
void BeginDrawFrame(DrawScene& scene)
{
    scene.device->BeginFrame();
    scene.device->SetViewport(0, 0, kTargetSize, kTargetSize);
    const float black[4] = {0, 0, 0, 1};
    scene.device->Clear(kGfxClearColor, black, 1.0f, 0);
    UseGLSLProgram(scene.program);
}

void BillboardsWrittenAndDrawn(benchmark::State& state)
{
    DrawScene& scene = GetDrawScene();
    if (!scene.ok)
    {
        state.SkipWithError("no engine, headless GL ES 2.0 context, device or particles");
        return;
    }
    Timed(state, g_RenderSeconds, [&] {
        BeginDrawFrame(scene);
        ParticleSystemRenderer::RenderParticles(*scene.system, *scene.renderer, scene.channels, nullptr, kBillboards);
        // Waits until GL has finished the draws; without it the time would cover little more than
        // queuing them.
        glFinish();
        scene.device->EndFrame();
    });
    state.counters["particles/ms"] = g_RenderSeconds > 0 ? kBillboards / (g_RenderSeconds * 1000.0) : 0.0;
    // GL keeps an error flag until it is read, so one check after the loop notices an error from
    // any iteration without slowing the timed part.
    if (glGetError() != GL_NO_ERROR)
        state.SkipWithError("GL reported an error");
}
BENCHMARK(BillboardsWrittenAndDrawn)->Iterations(100);

void BillboardBytesCopiedAndDrawn(benchmark::State& state)
{
    DrawScene& scene = GetDrawScene();
    if (!scene.ok)
    {
        state.SkipWithError("no engine, headless GL ES 2.0 context, device or particles");
        return;
    }
    // The same vertex bytes, made once.
    std::vector<ParticleQuadVertex> bytes(size_t(kBillboards) * 4);
    // Given a buffer, the renderer leaves its vertices there, four per particle. This happens
    // before timing, so the loop below pays only for copying and drawing.
    ParticleSystemRenderer::RenderParticles(*scene.system, *scene.renderer, scene.channels, bytes.data(), kBillboards);
    DynamicVBO* vbo = scene.device->GetDynamicVBO();
    Timed(state, g_CopySeconds, [&] {
        BeginDrawFrame(scene);
        // With 5,333 particles a chunk, the 20,000 go out as three full chunks and a last one of
        // 4,001.
        for (size_t first = 0; first < size_t(kBillboards); first += kMaxParticlesPerQuadChunk)
        {
            const size_t n = std::min(kMaxParticlesPerQuadChunk, size_t(kBillboards) - first);
            void* vertices = nullptr;
            void* indices = nullptr;
            // A chunk that could not be had is skipped whole: there is no memory to copy into and
            // nothing to release or draw.
            if (!vbo->GetChunk(kParticleQuadChannelMask, uint32_t(4 * n), 0, kPrimitiveQuads, &vertices, &indices))
                continue;
            std::memcpy(vertices, bytes.data() + 4 * first, 4 * n * sizeof(ParticleQuadVertex));
            // The chunk is released with the count actually written, and only then drawn.
            vbo->ReleaseChunk(uint32_t(4 * n), 0);
            vbo->DrawChunk(scene.channels);
        }
        glFinish();
        scene.device->EndFrame();
    });
    state.counters["particles/ms"] = g_CopySeconds > 0 ? kBillboards / (g_CopySeconds * 1000.0) : 0.0;
    if (glGetError() != GL_NO_ERROR)
        state.SkipWithError("GL reported an error");
}
BENCHMARK(BillboardBytesCopiedAndDrawn)->Iterations(100);

constexpr int kSystems = 20;
constexpr int kPerSystem = 5000;
double g_SystemsSeconds = 0.0;
double g_EulerSeconds = 0.0;

void SystemsWithLifetimeModulesStepped(benchmark::State& state)
{
    if (!StartEngine())
    {
        state.SkipWithError("the engine did not start on the level");
        return;
    }
    // Red to blue with alpha fading from 1 to 0, the blend that EulerStreams::Step computes by
    // hand. The two must change together, or the rows stop doing the same work.
    const GradientColorKey keys[] = {{ColorRGBA(1, 0, 0, 1), 0.0f}, {ColorRGBA(0, 0, 1, 1), 1.0f}};
    const GradientAlphaKey alphas[] = {{1.0f, 0.0f}, {0.0f, 1.0f}};
    std::vector<GameObject*> objects;
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < kSystems; ++i)
    {
        GameObject& go = CreateGameObject("Modular", "Transform", "ParticleSystem", nullptr);
        ParticleSystem& system = *go.QueryComponent<ParticleSystem>();
        system.Stop();
        system.Clear();
        // Seeds 7 to 26, so each system gets its own random sequence and the run can still be
        // repeated.
        system.GetReadOnlyState().randomSeed = uint32_t(7 + i);
        system.GetReadOnlyState().looping = true;
        // The timed steps add up to 5 seconds, so particles reach about a twentieth of their life
        // and none dies of age.
        system.GetInitialModule().startLifetime.scalar = 100.0f;
        system.GetInitialModule().startSpeed.scalar = 3.0f;
        system.GetInitialModule().maxNumParticles = kPerSystem;
        system.GetInitialModule().gravityModifier = 1.0f;
        system.GetEmissionModule().rate.scalar = 0.0f;
        ColorModule& colour = system.GetColorModule();
        colour.enabled = true;
        colour.gradient.minMaxState = MinMaxGradient::kGradient;
        colour.gradient.maxGradient.SetKeys(keys, 2, alphas, 2);
        // Comes after SetKeys because it prepares the gradient from the keys; BuildCurves below
        // follows its keys for the same reason.
        colour.gradient.InitializeOptimized();
        SizeModule& size = system.GetSizeModule();
        size.enabled = true;
        size.curve.minMaxState = MinMaxCurve::kCurve;
        // Both tangents equal the slope of the line from (0, 1) to (1, 0), so the curve is
        // straight: at half the lifetime the size factor is 0.5.
        size.curve.maxCurve.SetKeys({Keyframe(0.0f, 1.0f, -1.0f, -1.0f), Keyframe(1.0f, 0.0f, -1.0f, -1.0f)});
        size.curve.isOptimized = size.curve.BuildCurves();
        ParticleSystemScripting::Emit(system, kPerSystem);
        objects.push_back(&go);
        systems.push_back(&system);
    }
    // One pair of buffers serves all the systems in turn. It is large enough because
    // maxNumParticles holds each system to kPerSystem.
    std::vector<ColorRGBA32> colors(kPerSystem);
    std::vector<float> sizes(kPerSystem);
    Timed(state, g_SystemsSeconds, [&] {
        for (ParticleSystem* system : systems)
        {
            // The step comes first, so that the colours and sizes taken below belong to the
            // particles' new ages.
            system->UpdateModulesAndSimulate(kStep, false, false);
            ParticleRenderValues values;
            values.colors = colors.data();
            values.sizes = sizes.data();
            values.count = system->GetParticleCount();
            system->UpdateModulesNonIncremental(system->GetParticles(), values, 0, values.count);
            benchmark::DoNotOptimize(colors.data());
            benchmark::DoNotOptimize(sizes.data());
        }
    });
    double alive = 0.0;
    // The throughput rests on the particles really left in all systems; with none lost that is
    // 100,000.
    for (ParticleSystem* system : systems)
        alive += double(system->GetParticleCount());
    state.counters["particles/ms"] = g_SystemsSeconds > 0 ? alive / (g_SystemsSeconds * 1000.0) : 0.0;
    state.counters["alive"] = alive;
    for (GameObject* go : objects)
        DestroyObjectChecked(go, true);
}
BENCHMARK(SystemsWithLifetimeModulesStepped)->Iterations(300);

// The same work with nothing but arrays: one block of streams per system.
struct EulerStreams
{
    explicit EulerStreams(int count)
        : x(count), y(count), z(count), vx(count), vy(count), vz(count), life(count), startLife(count),
          startSize(count), size(count), color(size_t(count) * 4)
    {
        // The velocities vary a little in x and z, while life and size start the same for every
        // particle.
        for (int i = 0; i < count; ++i)
        {
            vx[size_t(i)] = float(i % 7) * 0.1f;
            vy[size_t(i)] = 3.0f;
            vz[size_t(i)] = float(i % 5) * 0.1f;
            life[size_t(i)] = startLife[size_t(i)] = 100.0f;
            startSize[size_t(i)] = 1.0f;
        }
    }
    // Velocity is advanced before position, so the position moves with the new velocity. After 5
    // of 100 seconds t is 0.05, which gives red 242, blue 12, alpha 242 and size 0.95. The byte
    // conversions need t between 0 and 1, so a particle must not be stepped past its lifetime; the
    // 300 timed steps stay far inside it.
    void Step(float dt)
    {
        const size_t n = x.size();
        for (size_t i = 0; i < n; ++i)
        {
            vy[i] -= 9.81f * dt;
            x[i] += vx[i] * dt;
            y[i] += vy[i] * dt;
            z[i] += vz[i] * dt;
            life[i] -= dt;
            const float t = 1.0f - life[i] / startLife[i];
            color[i * 4 + 0] = uint8_t(255.0f * (1.0f - t));
            color[i * 4 + 1] = 0;
            color[i * 4 + 2] = uint8_t(255.0f * t);
            color[i * 4 + 3] = uint8_t(255.0f * (1.0f - t));
            size[i] = startSize[i] * (1.0f - t);
        }
    }
    std::vector<float> x, y, z, vx, vy, vz, life, startLife, startSize, size;
    std::vector<uint8_t> color;
};

void SystemsAsPlainEulerLoop(benchmark::State& state)
{
    std::vector<EulerStreams> streams;
    for (int i = 0; i < kSystems; ++i)
        streams.emplace_back(kPerSystem);
    Timed(state, g_EulerSeconds, [&] {
        for (EulerStreams& s : streams)
        {
            s.Step(kStep);
            benchmark::DoNotOptimize(s.color.data());
            benchmark::DoNotOptimize(s.size.data());
            // Makes the compiler treat all memory as read here, so the position and velocity
            // stores, which nothing else uses, are kept as well.
            benchmark::ClobberMemory();
        }
    });
    state.counters["particles/ms"] =
        g_EulerSeconds > 0 ? double(kSystems * kPerSystem) / (g_EulerSeconds * 1000.0) : 0.0;
}
BENCHMARK(SystemsAsPlainEulerLoop)->Iterations(300);

// The ratios of this run: values above 1 mean the engine's side is faster.
void Ratios(benchmark::State& state)
{
    // The library expects a benchmark to run its loop, so it is run empty; the time shown for this
    // row means nothing.
    for (auto _ : state)
    {
    }
    // Each ratio is the compared side's time over that of the side being judged: 0.9 ms for
    // rayTest against 0.3 ms for the batch gives 3. The second one sets two engine systems against
    // each other, and above 1 the legacy particles are faster. A missing time on either side gives
    // 0.
    state.counters["batch over rayTest"] = g_BatchSeconds > 0 ? g_RayTestSeconds / g_BatchSeconds : 0.0;
    state.counters["legacy over modular"] = g_LegacySeconds > 0 ? g_ModularSeconds / g_LegacySeconds : 0.0;
    state.counters["copy over renderer"] = g_RenderSeconds > 0 ? g_CopySeconds / g_RenderSeconds : 0.0;
    state.counters["systems over Euler"] = g_SystemsSeconds > 0 ? g_EulerSeconds / g_SystemsSeconds : 0.0;
}
// Registered after the timed rows, because benchmarks run in the order of registration and this
// one only reads what they left behind.
BENCHMARK(Ratios)->Iterations(1);
}
