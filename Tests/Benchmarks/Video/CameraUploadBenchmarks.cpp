// Camera frames uploaded per millisecond through WebCamTexture, against raw
// glTexSubImage2D of the same frames in the same process. A synthetic
// 640 x 480 camera fills the texture once; then one iteration is one frame
// taken and uploaded: for a readable texture the copy out of the capture's
// double buffer, the spare row and column and the device upload; for a
// non-readable one the device upload of the held frame as it came. The raw
// side uploads a 640 x 480 RGBA frame from client memory into a texture of
// the same size. Each iteration ends with glFinish so the GPU's copy counts.
// Runs on a headless ES 2.0 context; Mesa's software rasterizer does the
// uploads on the CPU, so the figures are the memory traffic of each path.
#include "PlatformKit/Camera/CameraCapture.h"
#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/RunLoop/RunLoop.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GfxDeviceSetup.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"
#include "Runtime/Video/WebCamTexture.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

void RecordClassCallbacks_Texture();
void RecordClassCallbacks_WebCamTexture();

namespace CameraUploadBenchmarksDetail
{
constexpr int kTargetSize = 64;

struct Scene
{
    std::shared_ptr<plat::GLContext> context;
    GLuint framebuffer = 0, colorBuffer = 0;
    EngineRenderSurface color, depth;
    bool ok = false;
};

Scene& GetScene()
{
    static Scene scene;
    static bool made = false;
    if (made)
        return scene;
    made = true;
    InitializeMemoryForCurrentThread();
    setenv("NUVRA_SYNTHETIC_CAMERAS", "Bars|0|2|30-30", 1);
    InitializeObjectRegistry();
    InitializeEventManager();
    RecordClassCallbacks_Texture();
    RecordClassCallbacks_WebCamTexture();
    CallRegisterClassCallbacks();
    scene.context = plat::GLContext::create(2);
    if (!scene.context || !plat::GLContext::setCurrent(scene.context.get()))
        return scene;
    glGenFramebuffers(1, &scene.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
    glGenRenderbuffers(1, &scene.colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, scene.colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, 0x8058 /* RGBA8 */, kTargetSize, kTargetSize);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, scene.colorBuffer);
    scene.color.glRenderbuffer = scene.colorBuffer;
    scene.color.width = scene.color.height = kTargetSize;
    scene.color.framebuffer = scene.framebuffer;
    scene.depth.isColor = false;
    scene.depth.format = kExternalDepth24;
    scene.depth.width = scene.depth.height = kTargetSize;
    scene.depth.framebuffer = scene.framebuffer;
    if (!InitializeGfxDevice(2) || GetGfxDeviceGLES20() == nullptr)
        return scene;
    GetGfxDeviceGLES20()->SetBackBuffer(&scene.color, &scene.depth);
    scene.ok = true;
    return scene;
}

// A playing camera texture that has taken its first frames (readable or
// not), or null.
WebCamTexture* PlayingTexture(bool readable, plat::RunLoop& loop)
{
    WebCamTexture* texture = NUVRA_NEW(WebCamTexture, kMemTexture)(kMemTexture, kCreateObjectDefault);
    Object::AllocateAndAssignInstanceID(texture);
    texture->SetRequestedWidth(640);
    texture->SetReadable(readable);
    texture->Play();
    int pictures = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (pictures < 3 && std::chrono::steady_clock::now() < deadline)
    {
        loop.runPending();
        texture->UpdateVideoTexture();
        pictures += texture->DidUpdateThisFrame() ? 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (pictures < 3)
    {
        Object::DestroySingleObject(texture);
        return nullptr;
    }
    return texture;
}

void ReportPerMillisecond(benchmark::State& state)
{
    state.counters["frames_per_ms"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 1000.0, benchmark::Counter::kIsRate);
}
}

using namespace CameraUploadBenchmarksDetail;

static void BM_WebCamTextureReadableUpload(benchmark::State& state)
{
    Scene& scene = GetScene();
    plat::RunLoop loop;
    plat::RunLoop::setMain(&loop);
    WebCamTexture* texture = scene.ok ? PlayingTexture(true, loop) : nullptr;
    if (texture == nullptr)
    {
        state.SkipWithError("no GL context or no synthetic camera frames");
        plat::RunLoop::setMain(nullptr);
        return;
    }
    plat::camera::Capture* capture = const_cast<plat::camera::Capture*>(texture->GetCapture());
    const size_t pixels = static_cast<size_t>(texture->GetBufferWidth()) * texture->GetBufferHeight();
    for (auto _ : state)
    {
        capture->takeFrame(texture->GetFrameBuffer(), pixels);
        texture->UploadTextureData();
        glFinish();
    }
    ReportPerMillisecond(state);
    texture->Stop();
    Object::DestroySingleObject(texture);
    loop.runPending();
    plat::RunLoop::setMain(nullptr);
}
BENCHMARK(BM_WebCamTextureReadableUpload)->Unit(benchmark::kMicrosecond);

static void BM_WebCamTextureHeldFrameUpload(benchmark::State& state)
{
    Scene& scene = GetScene();
    plat::RunLoop loop;
    plat::RunLoop::setMain(&loop);
    WebCamTexture* texture = scene.ok ? PlayingTexture(false, loop) : nullptr;
    if (texture == nullptr)
    {
        state.SkipWithError("no GL context or no synthetic camera frames");
        plat::RunLoop::setMain(nullptr);
        return;
    }
    // The held frame's pixels stand for the newest one each iteration.
    const std::vector<uint32_t> frame(640 * 480, 0xFF808080u);
    for (auto _ : state)
    {
        texture->UploadHeldFrame(frame.data(), 640, 480, false);
        glFinish();
    }
    ReportPerMillisecond(state);
    texture->Stop();
    Object::DestroySingleObject(texture);
    loop.runPending();
    plat::RunLoop::setMain(nullptr);
}
BENCHMARK(BM_WebCamTextureHeldFrameUpload)->Unit(benchmark::kMicrosecond);

static void BM_RawTexSubImageUpload(benchmark::State& state)
{
    Scene& scene = GetScene();
    if (!scene.ok)
    {
        state.SkipWithError("no GL context");
        return;
    }
    const std::vector<uint32_t> frame(640 * 480, 0xFF808080u);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 640, 480, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (auto _ : state)
    {
        glBindTexture(GL_TEXTURE_2D, name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
        glFinish();
    }
    ReportPerMillisecond(state);
    glDeleteTextures(1, &name);
    GetGfxDeviceGLES20()->InvalidateState();
}
BENCHMARK(BM_RawTexSubImageUpload)->Unit(benchmark::kMicrosecond);
