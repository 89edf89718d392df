// One screen's rendering surface: its GL context, the framebuffer the
// platform shows, an optional off-screen target at another size, optional
// multisampled buffers, one shared depth buffer and the engine's colour and
// depth surface objects; and the operations that build, rebuild, tear down
// and prepare it for presentation. Main thread only.
#pragma once

#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/GL/GLLayer.h"

#include <memory>

struct EngineRenderSurface;

namespace plat
{
class AppearanceListener;
}

struct NuvraRenderingSurface
{
    plat::GLLayer* layer = nullptr;            // not owned
    std::shared_ptr<plat::GLContext> context;  // owned
    EngineRenderSurface* nuvraColorBuffer = nullptr;
    EngineRenderSurface* nuvraDepthBuffer = nullptr;
    EngineRenderSurface* systemColorBuffer = nullptr;
    EngineRenderSurface* systemDepthBuffer = nullptr;
    unsigned systemFB = 0, systemColorRB = 0;
    unsigned targetFB = 0, targetColorRT = 0;
    unsigned msaaFB = 0, msaaColorRB = 0;
    unsigned depthRB = 0;
    unsigned systemW = 0, systemH = 0;
    unsigned targetW = 0, targetH = 0;
    unsigned colorFormat = 0;
    unsigned depthFormat = 0;
    int msaaSamples = 0;
    bool use32bitColor = false;
    bool use24bitDepth = false;
    bool allowScreenshot = false;
    bool useCVTextureCache = false;
};

struct RenderingSurfaceParams
{
    int msaaSampleCount = 0;
    int renderW = -1, renderH = -1; // 0 or less: the system size
    bool use32bitColor = true;
    bool use24bitDepth = true;
    bool useCVTextureCache = false;
};

// Set once graphics are initialised.
struct GLESExtensionFlags
{
    bool supportsDiscardFramebuffer = false;
    bool supportsMSAA = false;
    bool supportsPackedDepthStencil = false;
};
GLESExtensionFlags& GetGLESExtensionFlags();

// API level 3 first when permitted, then 2; with a share context its level
// and share group. Null when nothing can be made.
std::shared_ptr<plat::GLContext> CreateGLESContext(plat::GLContext* share);

// Makes a context current for a scope and restores the previous one.
class ContextCurrentScope
{
public:
    explicit ContextCurrentScope(plat::GLContext* context);
    ~ContextCurrentScope();
    ContextCurrentScope(const ContextCurrentScope&) = delete;
    ContextCurrentScope& operator=(const ContextCurrentScope&) = delete;

private:
    plat::GLContext* m_Previous;
    bool m_Changed;
};

void InitGLESExtensionFlags(int api);
// Prints "OpenGLES error 0x%04X in %s:%i\n" for a pending GL error; answers it.
unsigned CheckGLESError(const char* file, int line);
bool AllocateDrawableStorage(plat::GLContext& context, const plat::GLLayer* layer);
bool ReleaseDrawableStorage(plat::GLContext& context);

void CreateSystemRenderingSurface(NuvraRenderingSurface& surface);
void DestroySystemRenderingSurface(NuvraRenderingSurface& surface);
void CreateRenderingSurface(NuvraRenderingSurface& surface);
void DestroyRenderingSurface(NuvraRenderingSurface& surface);
void CreateSharedDepthbuffer(NuvraRenderingSurface& surface);
void DestroySharedDepthbuffer(NuvraRenderingSurface& surface);
void CreateEngineRenderBuffers(NuvraRenderingSurface& surface);
void DestroyEngineRenderBuffers(NuvraRenderingSurface& surface);
void PreparePresentRenderingSurface(NuvraRenderingSurface& surface, plat::GLContext* mainContext);
void ActivateEngineRenderBuffers(NuvraRenderingSurface& surface);
// Tears the whole surface down and releases the context.
void DestroyWholeRenderingSurface(NuvraRenderingSurface& surface);
// Registers a listener of the main view's appearance with the default
// notification centre, for the hooks it implements only; removal drops it
// from all four names.
void AddMainViewListener(plat::AppearanceListener* listener);
void RemoveMainViewListener(plat::AppearanceListener* listener);

// The framebuffer the engine renders into.
unsigned EngineFramebuffer(const NuvraRenderingSurface& surface);
