// Frames of one overlay canvas of 1,000 quads (4,000 vertices of one
// material and texture, so one batch and one draw) through the canvas
// module's frame hooks on the GL ES 2.0 device: a frame where every quad's
// colour changes (each renderer pushes its vertices again, then the canvas
// sorts, batches, builds its mesh and draws it) and an idle frame where
// nothing changed. Beside them, raw GL drawing the same 4,000 vertices (the
// same 60-byte records) from one buffer in one glDrawElements call, with
// and without rewriting the buffer. One iteration is one frame ending in
// glFinish, on a headless context into a 128 x 128 framebuffer.
#include "PlatformKit/GL/GLContext.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/PlayerLoopCallbacks.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Graphics/Textures/TextureFormat.h"
#include "Runtime/UI/Canvas.h"
#include "Runtime/UI/CanvasRenderer.h"
#include "Runtime/UI/RectTransform.h"
#include "Runtime/UI/UIVertex.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/UI/Support/CanvasClasses.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace CanvasFrameBenchmarksDetail
{
const int kQuadCount = 1000;
// Half of this size, 64, is also written into the vertex shader and FillQuad, so the three have to
// change together.
const int kTargetSize = 128;

// Maps canvas units to clip space: x or y of -64 becomes -1 and 64 becomes 1, the whole 128-pixel
// target. The vertex z is dropped.
const char* const kVertexShader =
    "attribute vec4 _glesVertex;\n"
    "attribute vec4 _glesColor;\n"
    "varying lowp vec4 v_color;\n"
    "void main() { v_color = _glesColor; gl_Position = vec4(_glesVertex.xy / 64.0, 0.0, 1.0); }\n";
const char* const kFragmentShader =
    "varying lowp vec4 v_color;\n"
    "void main() { gl_FragColor = v_color; }\n";

// State shared by all the benchmarks here, held in one static object by GetWorld(). Its parts are
// made in order, each relying on the ones before it.
struct World
{
    std::shared_ptr<plat::GLContext> context;
    GLuint framebuffer = 0, colorBuffer = 0, depthBuffer = 0;
    // Describe the framebuffer's attachments to the device, which is given their addresses. The
    // World is static, so those addresses stay valid.
    EngineRenderSurface color, depth;
    GfxDeviceGLES20* device = nullptr;
    // Runs in step with the vertices: renderer i is fed vertices 4i to 4i + 3.
    std::vector<CanvasRenderer*> renderers;
    // Every quad's vertices, in canvas space, as the renderers receive them.
    std::vector<UIVertex> vertices;
    // Used by the raw GL frames only; the canvas frames draw through the device.
    GLuint program = 0, vertexBuffer = 0, indexBuffer = 0;
    // Stays false when any step of GetWorld() fails, and ReadyWorld() then skips the benchmark.
    bool ok = false;
};

// Quad i: a 3 x 3 pixel square on a 32-column grid, centred on the screen.
void FillQuad(UIVertex* out, int i, uint8_t shade)
{
    // Cells are 4 pixels wide, so a one-pixel gap follows each quad. Quad 33 is column 1, row 1
    // and starts at (-60, -60). The last, 999, is column 7, row 31 and starts at (-36, 60), still
    // inside the target.
    const float x0 = float(i % 32) * 4.0f - 64.0f, y0 = float(i / 32) * 4.0f - 64.0f;
    // Corners go bottom left, top left, top right, bottom right. The texture coordinates below and
    // the raw index pattern 0, 1, 2, 2, 3, 0 depend on this order.
    const float xs[4] = {x0, x0, x0 + 3.0f, x0 + 3.0f};
    const float ys[4] = {y0, y0 + 3.0f, y0 + 3.0f, y0};
    for (int k = 0; k < 4; ++k)
    {
        UIVertex v{};
        v.position = Vector3f(xs[k], ys[k], 0.0f);
        v.normal = Vector3f(0.0f, 0.0f, -1.0f);
        // Red and green add up to 255, so they are never both zero. QuadZeroDrawn() relies on this
        // to tell a quad from the black clear colour.
        v.color[0] = shade;
        v.color[1] = uint8_t(255 - shade);
        // Keeps the low byte only: quad 300 gets 44.
        v.color[2] = uint8_t(i);
        v.color[3] = 255;
        v.uv0 = Vector2f(k >= 2 ? 1.0f : 0.0f, (k == 1 || k == 2) ? 1.0f : 0.0f);
        v.tangent[0] = 1.0f;
        v.tangent[3] = -1.0f;
        out[k] = v;
    }
}

// Compile status is not read here. A shader that failed to compile makes the program fail to link,
// which MakeRawDraw() checks.
GLuint CompileShader(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Needs a current context. Both the canvas and the raw frames draw into this framebuffer, so they
// fill the same pixels.
bool MakeTarget(World& world)
{
    glGenFramebuffers(1, &world.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, world.framebuffer);
    glGenRenderbuffers(1, &world.colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, world.colorBuffer);
    // The two sized formats in this function come from extensions to ES 2.0, and gl2.h has no
    // names for them, hence the numbers.
    glRenderbufferStorage(GL_RENDERBUFFER, 0x8058 /* RGBA8 */, kTargetSize, kTargetSize);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, world.colorBuffer);
    glGenRenderbuffers(1, &world.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, world.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, 0x88F0 /* DEPTH24_STENCIL8 */, kTargetSize, kTargetSize);
    // ES 2.0 has no combined depth-stencil attachment point, so the one packed buffer is attached
    // at both.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, world.depthBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, world.depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return false;
    world.color.glRenderbuffer = world.colorBuffer;
    world.color.width = world.color.height = kTargetSize;
    world.color.framebuffer = world.framebuffer;
    world.depth.isColor = false;
    world.depth.glRenderbuffer = world.depthBuffer;
    world.depth.format = kExternalDepth24;
    world.depth.width = world.depth.height = kTargetSize;
    world.depth.framebuffer = world.framebuffer;
    return true;
}

void MakeEngine()
{
    InitializeObjectRegistry();
    InitializeEventManager();
    CanvasTest::RecordCanvasSceneClasses();
    CallRegisterClassCallbacks();
    GameObject::InitializeMessageIdentifiers();
    CallInitializeClassCallbacks();
    GameObject::InitializeMessageHandlers();
    CallPostInitializeClassCallbacks();
    InitScreenManager();
    // The screen takes the framebuffer's size, which the quad grid is laid out to fill around its
    // centre.
    GetScreenManagerPtr()->SetScreenSize(float(kTargetSize), float(kTargetSize));
}

// Components and parent are put in place before Activate(), so the object becomes active fully
// assembled. A null parent leaves it a root.
RectTransform* NewRect(const char* name, RectTransform* parent, std::initializer_list<int> classes)
{
    GameObject* go = SceneBuilding::NewGameObject(name, false);
    RectTransform* rt = SceneBuilding::Attach<RectTransform>(*go);
    for (int classID : classes)
        SceneBuilding::Attach(*go, classID);
    if (parent != nullptr)
        rt->SetParent(parent, kLocalPositionStays);
    go->Activate();
    return rt;
}

void MakeCanvas(World& world)
{
    Texture2D* white = static_cast<Texture2D*>(ProduceObject(ClassID::Texture2D, 0, kMemBaseObject, kCreateObjectDefault));
    white->Reset();
    white->InitTexture(4, 4, kTextureFormatRGBA32, 0);
    uint8_t* p = white->GetRawImageData();
    // 4 x 4 texels of 4 bytes, all 255, give opaque white. The bytes have to be written before
    // UploadTexture() below.
    for (int i = 0; i < 4 * 4 * 4; ++i)
        p[i] = 255;
    white->UploadTexture(false);

    RectTransform* root = NewRect("canvas", nullptr, {});
    // NewRect() has already activated the object. It is switched off while the canvas is attached
    // and given its mode, so the canvas becomes active already in overlay mode.
    root->GetGameObject().Deactivate();
    Canvas* canvas = SceneBuilding::Attach<Canvas>(root->GetGameObject());
    canvas->SetRenderMode(kScreenSpaceOverlay);
    root->GetGameObject().Activate();

    Material* material = Canvas::GetDefaultCanvasMaterial();
    // Sized once, before addresses of its elements are handed to the renderers; growing it later
    // could move the storage.
    world.vertices.resize(size_t(kQuadCount) * 4);
    for (int i = 0; i < kQuadCount; ++i)
    {
        RectTransform* rt = NewRect("quad", root, {ClassID::CanvasRenderer});
        CanvasRenderer* renderer =
            static_cast<CanvasRenderer*>(rt->GetGameObject().QueryComponentOfExactClass(ClassID::CanvasRenderer));
        FillQuad(&world.vertices[size_t(i) * 4], i, 0);
        renderer->SetVertices(&world.vertices[size_t(i) * 4], 4);
        // Every quad gets the same material and texture, which is what lets the canvas put them
        // all into one batch.
        renderer->SetMaterial(material, white);
        world.renderers.push_back(renderer);
    }
}

// Has to follow MakeCanvas(), which fills the vertices uploaded here.
bool MakeRawDraw(World& world)
{
    world.program = glCreateProgram();
    glAttachShader(world.program, CompileShader(GL_VERTEX_SHADER, kVertexShader));
    glAttachShader(world.program, CompileShader(GL_FRAGMENT_SHADER, kFragmentShader));
    // A bound location takes effect at the next link, so these calls come before glLinkProgram.
    // RawFrame() uses locations 0 and 1.
    glBindAttribLocation(world.program, 0, "_glesVertex");
    glBindAttribLocation(world.program, 1, "_glesColor");
    glLinkProgram(world.program);
    GLint linked = 0;
    glGetProgramiv(world.program, GL_LINK_STATUS, &linked);
    if (!linked)
        return false;
    // The highest index is 999 * 4 + 3 = 3999, well within 16 bits. Quad 2 adds 8, 9, 10, 10, 11,
    // 8.
    std::vector<uint16_t> indices;
    for (int i = 0; i < kQuadCount; ++i)
        for (int k : {0, 1, 2, 2, 3, 0})
            indices.push_back(uint16_t(i * 4 + k));
    glGenBuffers(1, &world.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, world.vertexBuffer);
    // Allocates the full size, so a rewriting frame can replace the contents with glBufferSubData
    // alone.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(world.vertices.size() * sizeof(UIVertex)), world.vertices.data(),
        GL_DYNAMIC_DRAW);
    glGenBuffers(1, &world.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, world.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(), GL_STATIC_DRAW);
    return true;
}

World& GetWorld()
{
    static World world;
    static bool made = false;
    if (made)
        return world;
    // Set before the first step that can fail, so a failed set-up is not tried again: later calls
    // return the same world with ok still false.
    made = true;
    InitializeMemoryForCurrentThread();
    world.context = plat::GLContext::create(2);
    // The tests run left to right: MakeTarget() issues GL calls and is reached only once the
    // context is current.
    if (!world.context || !plat::GLContext::setCurrent(world.context.get()) || !MakeTarget(world))
        return world;
    if (!InitializeGfxDevice(2) || (world.device = GetGfxDeviceGLES20()) == nullptr)
        return world;
    world.device->SetBackBuffer(&world.color, &world.depth);
    MakeEngine();
    MakeCanvas(world);
    world.ok = MakeRawDraw(world);
    return world;
}

// One frame through the canvas hooks in loop order.
void CanvasFrame(World& world)
{
    PlayerLoopCallbacks& hooks = GetPlayerLoopCallbacks();
    hooks.canvasFrameStart();
    hooks.canvasUpdateA();
    hooks.canvasWillRenderCanvases();
    hooks.canvasUpdateB();
    hooks.canvasUpdateC();
    // The update hooks run before the device's frame begins; only canvasRender draws between the
    // clear and EndFrame().
    world.device->BeginFrame();
    const float black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    world.device->Clear(kGfxClearAll, black, 1.0f, 0);
    hooks.canvasRender();
    world.device->EndFrame();
    // Waits until GL has finished the drawing, so an iteration measures the whole frame and not
    // just the queuing of commands.
    glFinish();
}

void RecolourAll(World& world, int frame)
{
    // Wraps at 256: frame 37 gives 259, stored as 3. As 7 is odd, all 256 shades pass before one
    // repeats, so successive frames always differ. Only the CPU copy changes here; the caller
    // still has to push it.
    const uint8_t shade = uint8_t(frame * 7);
    for (size_t i = 0; i < world.vertices.size(); ++i)
    {
        world.vertices[i].color[0] = shade;
        world.vertices[i].color[1] = uint8_t(255 - shade);
    }
}

// The raw frame: the same clear, one program, two attributes out of the
// 60-byte records, one draw.
void RawFrame(World& world, bool rewrite)
{
    glBindFramebuffer(GL_FRAMEBUFFER, world.framebuffer);
    glViewport(0, 0, kTargetSize, kTargetSize);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Sets the state this draw needs on every frame, since the canvas frames before it may have
    // left other values.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(world.program);
    glBindBuffer(GL_ARRAY_BUFFER, world.vertexBuffer);
    // Without the rewrite the draw uses what the buffer last received, from MakeRawDraw() or from
    // an earlier rewriting frame.
    if (rewrite)
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(world.vertices.size() * sizeof(UIVertex)), world.vertices.data());
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // With a buffer bound, the last argument is a byte offset into it. Three floats feed a vec4,
    // and GL fills in w as 1.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
        reinterpret_cast<const void*>(offsetof(UIVertex, position)));
    // GL_TRUE scales the bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UIVertex),
        reinterpret_cast<const void*>(offsetof(UIVertex, color)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, world.indexBuffer);
    // Null means offset 0 in the bound index buffer: 6000 indices, 2000 triangles.
    glDrawElements(GL_TRIANGLES, kQuadCount * 6, GL_UNSIGNED_SHORT, nullptr);
    glDisableVertexAttribArray(0);
    glDisableVertexAttribArray(1);
    glFinish();
}

// True when the last frame left quad 0 (the bottom-left pixels) drawn.
bool QuadZeroDrawn(const World& world)
{
    // Starts as black, so a read that writes nothing counts as not drawn.
    uint8_t pixel[4] = {0, 0, 0, 0};
    glBindFramebuffer(GL_FRAMEBUFFER, world.framebuffer);
    // Quad 0 covers pixels 0 to 2 both ways, counted from the bottom left, so (1, 1) is its
    // middle.
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return pixel[0] != 0 || pixel[1] != 0 || pixel[2] != 0;
}

// The world, or null with the benchmark skipped when it could not be made.
World* ReadyWorld(benchmark::State& state)
{
    World& world = GetWorld();
    if (world.ok)
        return &world;
    // SkipWithError() only marks the run and does not leave the function, so callers have to
    // return on null.
    state.SkipWithError("no GL ES context, device or canvas");
    return nullptr;
}
}

using namespace CanvasFrameBenchmarksDetail;

static void BM_CanvasFrameAllColoursChange(benchmark::State& state)
{
    World* ready = ReadyWorld(state);
    if (ready == nullptr)
        return;
    World& world = *ready;
    int frame = 0;
    for (auto _ : state)
    {
        // Counting from 1 gives shade 7 first, not the 0 that MakeCanvas() stored.
        RecolourAll(world, ++frame);
        // Pushing the vertices is part of the measured frame: it is how each renderer learns of
        // its new colours.
        for (int i = 0; i < kQuadCount; ++i)
            world.renderers[size_t(i)]->SetVertices(&world.vertices[size_t(i) * 4], 4);
        CanvasFrame(world);
    }
    // Checked after the loop, so the pixel read-back is not timed.
    if (!QuadZeroDrawn(world))
        state.SkipWithError("the canvas drew nothing");
    state.SetItemsProcessed(state.iterations() * kQuadCount);
}
BENCHMARK(BM_CanvasFrameAllColoursChange)->Unit(benchmark::kMicrosecond);

static void BM_CanvasIdleFrame(benchmark::State& state)
{
    World* ready = ReadyWorld(state);
    if (ready == nullptr)
        return;
    World& world = *ready;
    // An untimed frame takes up work still pending from set-up or recolouring, so the loop sees
    // frames in which nothing changed. It also gives the check below something to read.
    CanvasFrame(world);
    if (!QuadZeroDrawn(world))
    {
        state.SkipWithError("the canvas drew nothing");
        return;
    }
    for (auto _ : state)
        CanvasFrame(world);
    state.SetItemsProcessed(state.iterations() * kQuadCount);
}
BENCHMARK(BM_CanvasIdleFrame)->Unit(benchmark::kMicrosecond);

// The raw frames change GL state behind the device's back, so they run
// after every canvas frame (benchmarks run in the order they are listed).
static void BM_RawGLFrameBufferRewritten(benchmark::State& state)
{
    World* ready = ReadyWorld(state);
    if (ready == nullptr)
        return;
    World& world = *ready;
    int frame = 0;
    for (auto _ : state)
    {
        // The same recolouring as in the canvas benchmark, also timed, so the two results differ
        // by how the vertices are pushed and drawn.
        RecolourAll(world, ++frame);
        RawFrame(world, true);
    }
    state.SetItemsProcessed(state.iterations() * kQuadCount);
}
BENCHMARK(BM_RawGLFrameBufferRewritten)->Unit(benchmark::kMicrosecond);

static void BM_RawGLFrameBufferKept(benchmark::State& state)
{
    World* ready = ReadyWorld(state);
    if (ready == nullptr)
        return;
    World& world = *ready;
    // Draws once untimed, to confirm that the kept buffer produces pixels before any frame is
    // measured.
    RawFrame(world, false);
    if (!QuadZeroDrawn(world))
    {
        state.SkipWithError("the raw draw drew nothing");
        return;
    }
    for (auto _ : state)
        RawFrame(world, false);
    state.SetItemsProcessed(state.iterations() * kQuadCount);
}
BENCHMARK(BM_RawGLFrameBufferKept)->Unit(benchmark::kMicrosecond);
