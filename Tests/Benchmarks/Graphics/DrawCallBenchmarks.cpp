// Draw calls per second of the ES 2.0 device for 1,000 small dynamic meshes
// (a quad of four 16-byte vertices each, rewritten every frame), through
// vertex buffers with a dynamic stream and through the device's dynamic
// buffer, against the same draws issued as raw GL calls in the same process. One
// iteration is one frame: every mesh refilled and drawn, then glFinish so the
// GPU's work is counted too. Both sides run with the vertices in GL buffers
// (a ring of three per mesh, refilled with glBufferSubData) and in client
// memory (as the device places small dynamic data on GPUs that prefer it).
// Runs on a headless context into a 64x64 framebuffer, so that the cost is
// the calls rather than the pixels.
#include "PlatformKit/GL/GLContext.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/Device/VertexBuffers/DynamicGLES2VBO.h"
#include "Runtime/Graphics/Device/VertexBuffers/GLES2VBO.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#if defined(__has_include)
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif
#endif
#ifndef CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace DrawCallBenchmarksDetail
{
const int kMeshCount = 1000;
const int kTargetSize = 64;

struct Vertex
{
    float x, y, z;
    uint8_t r, g, b, a;
};

// Transforms by a model-view-projection uniform as every real draw does (the
// device's generated program does the same), so both sides run the same
// vertex work.
const char* const kVertexShader =
    "uniform highp mat4 u_mvp;\n"
    "attribute vec4 _glesVertex;\n"
    "attribute vec4 _glesColor;\n"
    "varying lowp vec4 v_color;\n"
    "void main() { v_color = _glesColor; gl_Position = u_mvp * _glesVertex; }\n";
const char* const kFragmentShader =
    "varying lowp vec4 v_color;\n"
    "void main() { gl_FragColor = v_color; }\n";

// The context, framebuffer, device and program every benchmark shares; made
// once for the process.
struct Scene
{
    std::shared_ptr<plat::GLContext> context;
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    EngineRenderSurface color;
    EngineRenderSurface depth;
    GfxDeviceGLES20* device = nullptr;
    GLuint program = 0;
    GLint mvpLocation = -1;
    VertexChannelMap channels;
    int api = 2;
    bool ok = false;
};

GLuint CompileShader(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

Scene& GetScene()
{
    static Scene scene;
    static bool made = false;
    if (made)
        return scene;
    made = true;
    InitializeMemoryForCurrentThread();
    // NUVRA_BENCH_API=3 runs everything on a level-3 context and its device.
    const char* api = std::getenv("NUVRA_BENCH_API");
    scene.api = api != nullptr && std::strcmp(api, "3") == 0 ? 3 : 2;
    scene.context = plat::GLContext::create(scene.api);
    if (!scene.context || !plat::GLContext::setCurrent(scene.context.get()))
        return scene;
    glGenFramebuffers(1, &scene.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
    glGenRenderbuffers(1, &scene.colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, scene.colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, 0x8058 /* RGBA8 */, kTargetSize, kTargetSize);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, scene.colorBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return scene;
    scene.color.glRenderbuffer = scene.colorBuffer;
    scene.color.width = scene.color.height = kTargetSize;
    scene.color.framebuffer = scene.framebuffer;
    scene.depth.isColor = false;
    scene.depth.format = kExternalDepth24;
    scene.depth.width = scene.depth.height = kTargetSize;
    scene.depth.framebuffer = scene.framebuffer;

    if (!InitializeGfxDevice(scene.api) || (scene.device = GetGfxDeviceGLES20()) == nullptr)
        return scene;
    scene.device->SetBackBuffer(&scene.color, &scene.depth);
    // The device's draws bind the generated fixed-function program (no pass
    // program is set), which with identity transforms draws as the raw one.
    Matrix4x4f identity;
    identity.SetIdentity();
    scene.device->SetProjectionMatrix(identity);
    scene.device->SetViewMatrix(identity.GetPtr());

    scene.program = glCreateProgram();
    GLuint vs = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(scene.program, vs);
    glAttachShader(scene.program, fs);
    glBindAttribLocation(scene.program, 0, "_glesVertex");
    glBindAttribLocation(scene.program, 1, "_glesColor");
    glLinkProgram(scene.program);
    GLint linked = 0;
    glGetProgramiv(scene.program, GL_LINK_STATUS, &linked);
    scene.mvpLocation = glGetUniformLocation(scene.program, "u_mvp");
    if (!linked || scene.mvpLocation < 0)
        return scene;
    scene.channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    scene.channels.Bind(kShaderChannelColor, kVertexCompColor);
    scene.ok = true;
    return scene;
}

// Mesh i's quad, moved by the frame number so every frame writes new data.
void FillQuad(Vertex* out, int mesh, int frame)
{
    const float x = -1.0f + float((mesh * 7 + frame) % 60) / 32.0f;
    const float y = -1.0f + float((mesh * 13) % 60) / 32.0f;
    const float s = 1.0f / 16.0f;
    const float corners[4][2] = {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
    for (int i = 0; i < 4; ++i)
        out[i] = {corners[i][0], corners[i][1], 0.0f, uint8_t(mesh), uint8_t(frame), 200, 255};
}

const uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Under callgrind (--collect-atstart=no), only the frames after the first are
// counted: the first compiles the programs the draws need. Outside valgrind
// this does nothing.
void CountFramesFrom(int frame)
{
    if (frame == 1)
        CALLGRIND_TOGGLE_COLLECT;
}

void StopCounting(int frames)
{
    if (frames > 1)
        CALLGRIND_TOGGLE_COLLECT;
}

// NUVRA_BENCH_FRAMES=N runs every benchmark here for exactly N frames (for
// instruction counts, where a timed run would stop after the first frame).
void ApplyFrameCount(benchmark::internal::Benchmark* benchmark)
{
    const char* frames = std::getenv("NUVRA_BENCH_FRAMES");
    if (frames != nullptr && std::atoi(frames) > 0)
        benchmark->Iterations(std::atoi(frames));
}

void BeginFrame(Scene& scene)
{
    scene.device->BeginFrame();
    scene.device->SetViewport(0, 0, kTargetSize, kTargetSize);
    const float black[4] = {0, 0, 0, 1};
    scene.device->Clear(kGfxClearColor, black, 1.0f, 0);
    // Through the device's cache, which must know the program GL has bound.
    UseGLSLProgram(scene.program);
}

void SetPlacement(bool clientMemory)
{
    GfxCapsGLES& gles = GetGraphicsCaps().gles;
    gles.dynamicGeometryFromClientMemory = clientMemory;
    gles.dynamicGeometryFromClientMemoryIndices = clientMemory;
}

// The device: one of its buffers per mesh with a dynamic stream, refilled through
// MapVertexStream and drawn with VBO::Draw.
void BM_DeviceDynamicMeshes(benchmark::State& state)
{
    Scene& scene = GetScene();
    if (!scene.ok)
    {
        state.SkipWithError("no headless GL ES 2.0 context, device or program");
        return;
    }
    const bool clientMemory = state.range(0) != 0;
    SetPlacement(clientMemory);
    // The device's own buffers: GLES2VBO on level 2, GLES3VBO on level 3.
    auto release = [&scene](VBO* vbo) { scene.device->DeleteVBO(vbo); };
    std::vector<std::unique_ptr<VBO, decltype(release)>> meshes;
    std::vector<Vertex> initial(4);
    for (int m = 0; m < kMeshCount; ++m)
    {
        std::unique_ptr<VBO, decltype(release)> vbo(scene.device->CreateVBO(), release);
        vbo->SetVertexStreamMode(0, kStreamModeDynamic);
        vbo->SetIndicesDynamic(true);
        FillQuad(initial.data(), m, 0);
        VertexBufferData data;
        data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
        data.channels[kShaderChannelColor] = {0, 12, kChannelFormatColor, 1};
        data.streams[0] = {(1u << kShaderChannelVertex) | (1u << kShaderChannelColor), 0, sizeof(Vertex)};
        data.buffer = reinterpret_cast<const uint8_t*>(initial.data());
        data.bufferSize = 4 * sizeof(Vertex);
        data.vertexCount = 4;
        vbo->UpdateVertexData(data);
        vbo->UpdateIndexData({kQuadIndices, 6});
        meshes.push_back(std::move(vbo));
    }
    int frame = 0;
    for (auto _ : state)
    {
        CountFramesFrom(frame);
        BeginFrame(scene);
        for (int m = 0; m < kMeshCount; ++m)
        {
            VBO& vbo = *meshes[size_t(m)];
            VertexStreamData out;
            if (vbo.MapVertexStream(out, 0))
            {
                FillQuad(reinterpret_cast<Vertex*>(out.buffer), m, frame);
                vbo.UnmapVertexStream(0);
            }
            vbo.Draw(scene.channels, 0, 6, kPrimitiveTriangles, 0, 4);
        }
        glFinish();
        scene.device->EndFrame();
        ++frame;
    }
    StopCounting(frame);
    state.SetItemsProcessed(int64_t(state.iterations()) * kMeshCount);
    state.counters["draws_per_second"] = benchmark::Counter(double(state.iterations()) * kMeshCount, benchmark::Counter::kIsRate);
    meshes.clear();
    if (glGetError() != GL_NO_ERROR)
        state.SkipWithError("GL reported an error");
}
BENCHMARK(BM_DeviceDynamicMeshes)->ArgName("clientMemory")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(ApplyFrameCount);

// The device's dynamic buffer: each mesh one chunk per frame (get, write,
// release, draw), as batched and immediate geometry goes.
void BM_DeviceDynamicChunks(benchmark::State& state)
{
    Scene& scene = GetScene();
    if (!scene.ok)
    {
        state.SkipWithError("no headless GL ES 2.0 context, device or program");
        return;
    }
    const bool clientMemory = state.range(0) != 0;
    SetPlacement(clientMemory);
    auto dynamic = std::make_unique<DynamicGLES2VBO>();
    const uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    int frame = 0;
    for (auto _ : state)
    {
        CountFramesFrom(frame);
        BeginFrame(scene);
        for (int m = 0; m < kMeshCount; ++m)
        {
            void* vertices = nullptr;
            void* indices = nullptr;
            if (!dynamic->GetChunk(mask, 4, 6, kDynamicPrimitiveTriangles, &vertices, &indices))
                continue;
            FillQuad(static_cast<Vertex*>(vertices), m, frame);
            std::memcpy(indices, kQuadIndices, sizeof(kQuadIndices));
            dynamic->ReleaseChunk(4, 6);
            dynamic->DrawChunk(scene.channels);
        }
        glFinish();
        scene.device->EndFrame();
        ++frame;
    }
    StopCounting(frame);
    state.SetItemsProcessed(int64_t(state.iterations()) * kMeshCount);
    state.counters["draws_per_second"] = benchmark::Counter(double(state.iterations()) * kMeshCount, benchmark::Counter::kIsRate);
    dynamic.reset();
    if (glGetError() != GL_NO_ERROR)
        state.SkipWithError("GL reported an error");
}
BENCHMARK(BM_DeviceDynamicChunks)->ArgName("clientMemory")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(ApplyFrameCount);

// The same frames as plain GL calls: the refill, buffer binds, two attribute
// pointers and the indexed draw per mesh, attribute arrays and the matrix
// set once a frame.
void BM_RawGLDynamicMeshes(benchmark::State& state)
{
    Scene& scene = GetScene();
    if (!scene.ok)
    {
        state.SkipWithError("no headless GL ES 2.0 context, device or program");
        return;
    }
    const bool clientMemory = state.range(0) != 0;
    std::vector<Vertex> vertices(size_t(kMeshCount) * 4);
    std::vector<GLuint> ring(size_t(kMeshCount) * 3, 0);
    GLuint indexBuffer = 0;
    if (!clientMemory)
    {
        glGenBuffers(GLsizei(ring.size()), ring.data());
        for (int m = 0; m < kMeshCount; ++m)
        {
            FillQuad(&vertices[size_t(m) * 4], m, 0);
            for (int r = 0; r < 3; ++r)
            {
                glBindBuffer(GL_ARRAY_BUFFER, ring[size_t(m) * 3 + r]);
                glBufferData(GL_ARRAY_BUFFER, 4 * sizeof(Vertex), &vertices[size_t(m) * 4], GL_STREAM_DRAW);
            }
        }
        glGenBuffers(1, &indexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(kQuadIndices), kQuadIndices, GL_STATIC_DRAW);
    }
    Matrix4x4f identity;
    identity.SetIdentity();
    int frame = 0;
    for (auto _ : state)
    {
        CountFramesFrom(frame);
        BeginFrame(scene);
        // The camera's matrix, set once a frame as raw GL code would.
        glUniformMatrix4fv(scene.mvpLocation, 1, GL_FALSE, identity.GetPtr());
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        for (int m = 0; m < kMeshCount; ++m)
        {
            Vertex* quad = &vertices[size_t(m) * 4];
            FillQuad(quad, m, frame);
            const char* base = reinterpret_cast<const char*>(quad);
            if (!clientMemory)
            {
                glBindBuffer(GL_ARRAY_BUFFER, ring[size_t(m) * 3 + size_t(frame % 3)]);
                glBufferSubData(GL_ARRAY_BUFFER, 0, 4 * sizeof(Vertex), quad);
                base = nullptr;
            }
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), base);
            glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), base + 12);
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, clientMemory ? static_cast<const void*>(kQuadIndices) : nullptr);
        }
        glFinish();
        scene.device->EndFrame();
        ++frame;
    }
    StopCounting(frame);
    state.SetItemsProcessed(int64_t(state.iterations()) * kMeshCount);
    state.counters["draws_per_second"] = benchmark::Counter(double(state.iterations()) * kMeshCount, benchmark::Counter::kIsRate);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    if (!clientMemory)
    {
        glDeleteBuffers(GLsizei(ring.size()), ring.data());
        glDeleteBuffers(1, &indexBuffer);
    }
    // The device's cache did not see these calls.
    scene.device->InvalidateState();
    if (glGetError() != GL_NO_ERROR)
        state.SkipWithError("GL reported an error");
}
BENCHMARK(BM_RawGLDynamicMeshes)->ArgName("clientMemory")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(ApplyFrameCount);
} // namespace DrawCallBenchmarksDetail
