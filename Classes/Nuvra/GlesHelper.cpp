// Rendering surfaces over GL ES: see GlesHelper.h. Level-3 surfaces use the
// GL ES 3 calls (multisampled storage, blit resolve, invalidate); level-2
// ones only OpenGL ES 2.0 and its extensions (the multisample and resolve
// extension, the discard extension, a textured quad for the target copy),
// since a true ES 2.0 driver has none of the ES 3 calls.
#include "Classes/Nuvra/GlesHelper.h"

#include "Platform/iOS/PlayerInterface.h"
#include "PlatformKit/Notifications/NotificationCenter.h"
#include "PlatformKit/Views/ViewController.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLESCaps.h"

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <cstring>
#include <string>

// Builds, presents and tears down one screen's rendering surface in stages that depend on each
// other. The system framebuffer comes first and settles the colour format, then the optional
// target and multisampled framebuffers, then the depth buffer attached to whichever framebuffer
// the engine draws into, and last the engine's surface objects that wrap these GL names. A zero
// name means the object does not exist, and later steps choose their path by testing the names.
// Presenting runs the chain backwards: resolve the samples, stretch the target onto the system
// framebuffer, then discard what is no longer needed. The extension flags are shared by all
// surfaces and must be set before the first one is built.
#define GLES_CHK(expr) \
    do { expr; CheckGLESError(__FILE__, __LINE__); } while (0)

namespace GlesHelperDetail
{
// Everything is false until InitGLESExtensionFlags runs; a surface built before that gets no
// multisampling, and its presentation discards nothing.
GLESExtensionFlags g_Flags;

// The level-2 extension entry points and names (the extensions' own values).
using DiscardFramebufferFn = void (*)(GLenum target, GLsizei count, const GLenum* attachments);
using RenderbufferStorageMultisampleFn = void (*)(GLenum target, GLsizei samples, GLenum format, GLsizei width, GLsizei height);
using ResolveMultisampleFramebufferFn = void (*)();
constexpr GLenum kReadFramebufferApple = 0x8CA8;
constexpr GLenum kDrawFramebufferApple = 0x8CA9;

// A member stays null when the driver gives no address for it, so callers test the pointer before
// calling through it.
struct LevelTwoEntryPoints
{
    DiscardFramebufferFn discard = nullptr;
    RenderbufferStorageMultisampleFn storageMultisample = nullptr;
    ResolveMultisampleFramebufferFn resolve = nullptr;
};

// The addresses are looked up once, on the first call, and kept for the life of the process. A
// non-null address does not prove that the extension is supported, which is why the extension
// flags are checked as well.
const LevelTwoEntryPoints& LevelTwo()
{
    static const LevelTwoEntryPoints entries = [] {
        LevelTwoEntryPoints e;
        e.discard = reinterpret_cast<DiscardFramebufferFn>(eglGetProcAddress("glDiscardFramebufferEXT"));
        e.storageMultisample =
            reinterpret_cast<RenderbufferStorageMultisampleFn>(eglGetProcAddress("glRenderbufferStorageMultisampleAPPLE"));
        e.resolve = reinterpret_cast<ResolveMultisampleFramebufferFn>(eglGetProcAddress("glResolveMultisampleFramebufferAPPLE"));
        return e;
    }();
    return entries;
}

// A surface without a context counts as level 3, the same default CreateEngineRenderBuffers and
// DestroyEngineRenderBuffers use.
int ApiLevel(const NuvraRenderingSurface& s) { return s.context ? s.context->api() : 3; }

// Level 3 discards the attachments of the framebuffer bound to `target`;
// level 2 those of `framebuffer`, which it binds (the extension takes only
// the one framebuffer target).
void Discard(int api, GLenum target, GLuint framebuffer, int count, const GLenum* attachments)
{
    if (!GetGLESExtensionFlags().supportsDiscardFramebuffer)
        return;
    // GLES_CHK expands to a do/while(0) statement, so it can stand unbraced between if and else.
    if (api >= 3)
        GLES_CHK(glInvalidateFramebuffer(target, count, attachments));
    else if (LevelTwo().discard != nullptr)
    {
        // This binding stays in place after the call, so level-2 callers must bind again whatever
        // they need next.
        GLES_CHK(glBindFramebuffer(GL_FRAMEBUFFER, framebuffer));
        GLES_CHK(LevelTwo().discard(GL_FRAMEBUFFER, count, attachments));
    }
}

// Gives storage to the renderbuffer that is currently bound, so the caller binds it first. Callers
// also check supportsMSAA before coming here.
void RenderbufferStorageMultisample(int api, int samples, GLenum format, unsigned width, unsigned height)
{
    if (api >= 3)
        GLES_CHK(glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height));
    else if (LevelTwo().storageMultisample != nullptr)
        GLES_CHK(LevelTwo().storageMultisample(GL_RENDERBUFFER, samples, format, width, height));
}
} // namespace GlesHelperDetail

GLESExtensionFlags& GetGLESExtensionFlags() { return GlesHelperDetail::g_Flags; }

// A shared context must have the level of the one it shares with, so with `share` there is no
// fallback to another level. Without it, a failed level-3 attempt falls through to level 2.
std::shared_ptr<plat::GLContext> CreateGLESContext(plat::GLContext* share)
{
    if (share)
        return plat::GLContext::create(share->api(), share);
    if (IsGLESAPIAllowed(3))
    {
        if (auto context = plat::GLContext::create(3))
            return context;
    }
    return plat::GLContext::create(2);
}

// A null context, or one that is already current, makes the scope do nothing. That keeps nesting
// cheap: CreateRenderingSurface opens a scope and calls DestroyRenderingSurface, whose own scope
// then finds the context current. m_Changed reads m_Previous, so m_Previous has to stay declared
// first in the class.
ContextCurrentScope::ContextCurrentScope(plat::GLContext* context)
    : m_Previous(plat::GLContext::current())
    , m_Changed(context != nullptr && context != m_Previous)
{
    // If the switch fails, m_Changed becomes false and the destructor leaves the current context
    // alone.
    if (m_Changed)
        m_Changed = plat::GLContext::setCurrent(context);
}

ContextCurrentScope::~ContextCurrentScope()
{
    if (m_Changed)
        plat::GLContext::setCurrent(m_Previous);
}

// At level 3 these three features are part of the core API, so no extension string is consulted;
// at level 2 each one depends on the driver.
void InitGLESExtensionFlags(int api)
{
    GLESExtensionFlags& flags = GetGLESExtensionFlags();
    if (api >= 3)
    {
        flags.supportsDiscardFramebuffer = flags.supportsMSAA = flags.supportsPackedDepthStencil = true;
        return;
    }
    flags.supportsDiscardFramebuffer = QueryGLExtension("GL_EXT_discard_framebuffer");
    flags.supportsMSAA = QueryGLExtension("GL_APPLE_framebuffer_multisample");
    flags.supportsPackedDepthStencil = QueryGLExtension("GL_OES_packed_depth_stencil");
}

// glGetError clears the error it returns. An error left by an earlier unchecked GL call is
// therefore reported at the next checked line, not where it arose.
unsigned CheckGLESError(const char* file, int line)
{
    GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        ConsolePrintf("OpenGLES error 0x%04X in %s:%i\n", error, file, line);
    return error;
}

bool AllocateDrawableStorage(plat::GLContext& context, const plat::GLLayer* layer)
{
    return context.renderbufferStorageFromDrawable(layer);
}

bool ReleaseDrawableStorage(plat::GLContext& context)
{
    return context.renderbufferStorageFromDrawable(nullptr);
}

// The order matters: with systemFB 1, targetFB 2 and msaaFB 3 the engine draws into 3; without
// multisampling into 2; with neither into 1. The answer is settled only after
// CreateRenderingSurface has run, so the depth buffer and engine objects are made after it.
unsigned EngineFramebuffer(const NuvraRenderingSurface& s)
{
    return s.msaaFB ? s.msaaFB : (s.targetFB ? s.targetFB : s.systemFB);
}

// Rebuilds from scratch: the old objects are destroyed first, so calling it again for a new size
// or format does not leak them. When the engine drew straight into the old system framebuffer, the
// depth buffer goes too and has to be created again.
void CreateSystemRenderingSurface(NuvraRenderingSurface& s)
{
    ContextCurrentScope scope(s.context.get());
    DestroySystemRenderingSurface(s);
    if (s.layer)
    {
        // The layer's properties are set before storage is taken from it below, so that the
        // storage is made with them.
        s.layer->setOpaque(true);
        s.layer->setRetainedBacking(false);
        s.layer->setColorFormat(s.use32bitColor ? plat::DrawableColorFormat::RGBA8 : plat::DrawableColorFormat::RGB565);
    }
    // CreateRenderingSurface uses this same format for the multisampled colour storage, because a
    // resolve needs matching formats on both sides. The system surface must therefore be built
    // before the rendering surface.
    s.colorFormat = s.use32bitColor ? 0x8058 : 0x8D62;
    GLES_CHK(glGenRenderbuffers(1, &s.systemColorRB));
    // The storage call takes no renderbuffer name; it works on the one bound here.
    GLES_CHK(glBindRenderbuffer(GL_RENDERBUFFER, s.systemColorRB));
    if (s.context)
        AllocateDrawableStorage(*s.context, s.layer);
    GLES_CHK(glGenFramebuffers(1, &s.systemFB));
    GLES_CHK(glBindFramebuffer(GL_FRAMEBUFFER, s.systemFB));
    GLES_CHK(glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.systemColorRB));
}

void DestroySystemRenderingSurface(NuvraRenderingSurface& s)
{
    ContextCurrentScope scope(s.context.get());
    GLES_CHK(glBindRenderbuffer(GL_RENDERBUFFER, 0));
    GLES_CHK(glBindFramebuffer(GL_FRAMEBUFFER, 0));
    if (s.systemColorRB)
    {
        // The colour renderbuffer is bound again so that the release applies to it, and the
        // drawable's storage is given back before the name is deleted.
        GLES_CHK(glBindRenderbuffer(GL_RENDERBUFFER, s.systemColorRB));
        if (s.context)
            ReleaseDrawableStorage(*s.context);
        GLES_CHK(glBindRenderbuffer(GL_RENDERBUFFER, 0));
        GLES_CHK(glDeleteRenderbuffers(1, &s.systemColorRB));
        s.systemColorRB = 0;
    }
    // With neither a target nor a multisampled framebuffer, the depth buffer is attached to the
    // system framebuffer and goes with it. Otherwise it belongs to one of the other two and must
    // survive a rebuild of the system surface alone.
    if (s.depthRB && !s.targetFB && !s.msaaFB)
    {
        GLES_CHK(glDeleteRenderbuffers(1, &s.depthRB));
        s.depthRB = 0;
    }
    if (s.systemFB)
    {
        GLES_CHK(glDeleteFramebuffers(1, &s.systemFB));
        s.systemFB = 0;
    }
}

// Adds the optional stages between the engine and the system framebuffer. With a 960x540 target on
// a 1920x1080 system a texture target is made; with equal sizes and no texture cache request there
// is none, and the engine draws into the system framebuffer unless multisampling is on.
void CreateRenderingSurface(NuvraRenderingSurface& s)
{
    ContextCurrentScope scope(s.context.get());
    DestroyRenderingSurface(s);
    if (s.targetW != s.systemW || s.targetH != s.systemH || s.useCVTextureCache)
    {
        // No video texture cache on this platform: the target is a plain texture.
        GLES_CHK(glGenTextures(1, &s.targetColorRT));
        GLES_CHK(glBindTexture(GL_TEXTURE_2D, s.targetColorRT));
        GLES_CHK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR));
        // The default minifying filter expects mipmaps, and this texture has one level, so without
        // this line it would be incomplete and sample as black.
        GLES_CHK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR));
        // OpenGL ES 2.0 requires edge clamping for textures whose sides are not powers of two,
        // which screen-sized targets seldom are.
        GLES_CHK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE));
        GLES_CHK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE));
        if (s.use32bitColor)
            GLES_CHK(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, s.targetW, s.targetH, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr));
        else
            GLES_CHK(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, s.targetW, s.targetH, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, nullptr));
        GLES_CHK(glGenFramebuffers(1, &s.targetFB));
        GLES_CHK(glBindFramebuffer(GL_FRAMEBUFFER, s.targetFB));
        GLES_CHK(glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.targetColorRT, 0));
        GLES_CHK(glBindTexture(GL_TEXTURE_2D, 0));
    }
    // A sample count of 0 or 1 means no multisampling. CreateSharedDepthbuffer tests the same two
    // values, and the tests must stay in step, because colour and depth attachments with different
    // sample counts make the framebuffer incomplete.
    if (GetGLESExtensionFlags().supportsMSAA && s.msaaSamples > 1)
    {
        GLES_CHK(glGenRenderbuffers(1, &s.msaaColorRB));
        GLES_CHK(glBindRenderbuffer(GL_RENDERBUFFER, s.msaaColorRB));
        GLES_CHK(glGenFramebuffers(1, &s.msaaFB));
        GLES_CHK(glBindFramebuffer(GL_FRAMEBUFFER, s.msaaFB));
        // The size is the target's, not the system's: the resolve copies pixel for pixel, and any
        // scaling is left to the later copy.
        GlesHelperDetail::RenderbufferStorageMultisample(GlesHelperDetail::ApiLevel(s), s.msaaSamples, s.colorFormat,
                                                         s.targetW, s.targetH);
        GLES_CHK(glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.msaaColorRB));
    }
}

// Each name is zeroed after deletion, so a second call does nothing and EngineFramebuffer falls
// back to the system framebuffer. The depth buffer is not touched here.
void DestroyRenderingSurface(NuvraRenderingSurface& s)
{
    ContextCurrentScope scope(s.context.get());
    if (s.targetColorRT)
    {
        GLES_CHK(glDeleteTextures(1, &s.targetColorRT));
        s.targetColorRT = 0;
    }
    if (s.targetFB)
    {
        GLES_CHK(glDeleteFramebuffers(1, &s.targetFB));
        s.targetFB = 0;
    }
    if (s.msaaColorRB)
    {
        GLES_CHK(glDeleteRenderbuffers(1, &s.msaaColorRB));
        s.msaaColorRB = 0;
    }
    if (s.msaaFB)
    {
        GLES_CHK(glDeleteFramebuffers(1, &s.msaaFB));
        s.msaaFB = 0;
    }
}

void DestroySharedDepthbuffer(NuvraRenderingSurface& s)
{
    ContextCurrentScope scope(s.context.get());
    if (s.depthRB)
    {
        GLES_CHK(glDeleteRenderbuffers(1, &s.depthRB));
        s.depthRB = 0;
    }
}

// Runs after both colour stages, since it attaches to the framebuffer EngineFramebuffer picks at
// that moment. If a stage is rebuilt later, this has to run again, or the new framebuffer has no
// depth.
void CreateSharedDepthbuffer(NuvraRenderingSurface& s)
{
    ContextCurrentScope scope(s.context.get());
    DestroySharedDepthbuffer(s);
    const GLESExtensionFlags& flags = GetGLESExtensionFlags();
    // Stencil comes only with 24-bit depth and the packed format; the other two choices hold depth
    // alone.
    if (!s.use24bitDepth)
        s.depthFormat = 0x81A5;
    else
        s.depthFormat = flags.supportsPackedDepthStencil ? 0x88F0 : 0x81A6;
    GLES_CHK(glGenRenderbuffers(1, &s.depthRB));
    GLES_CHK(glBindRenderbuffer(GL_RENDERBUFFER, s.depthRB));
    if (!flags.supportsMSAA || s.msaaSamples <= 1)
        GLES_CHK(glRenderbufferStorage(GL_RENDERBUFFER, s.depthFormat, s.targetW, s.targetH));
    else
        GlesHelperDetail::RenderbufferStorageMultisample(GlesHelperDetail::ApiLevel(s), s.msaaSamples, s.depthFormat,
                                                         s.targetW, s.targetH);
    GLES_CHK(glBindFramebuffer(GL_FRAMEBUFFER, EngineFramebuffer(s)));
    GLES_CHK(glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.depthRB));
    // One packed renderbuffer serves both attachment points. The condition mirrors the format
    // choice above, because a depth-only format cannot be attached as stencil.
    if (flags.supportsPackedDepthStencil && s.use24bitDepth)
        GLES_CHK(glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, s.depthRB));
}

// Wraps the finished GL objects for the engine, so it runs after the depth buffer exists. The main
// pair describes the framebuffer the engine draws into; a multisampled or system colour buffer is
// passed as a renderbuffer name and a target as a texture name, with the other argument 0.
void CreateEngineRenderBuffers(NuvraRenderingSurface& s)
{
    const int api = s.context ? s.context->api() : 3;
    if (s.msaaFB)
        s.nuvraColorBuffer = CreateExternalColorSurface(api, s.nuvraColorBuffer, 0, s.msaaColorRB, s.targetW, s.targetH,
                                                        s.use32bitColor, s.msaaSamples, 1);
    else if (s.targetFB)
        s.nuvraColorBuffer = CreateExternalColorSurface(api, s.nuvraColorBuffer, s.targetColorRT, 0, s.targetW, s.targetH,
                                                        s.use32bitColor, s.msaaSamples, 1);
    else
        s.nuvraColorBuffer = CreateExternalColorSurface(api, s.nuvraColorBuffer, 0, s.systemColorRB, s.targetW, s.targetH,
                                                        s.use32bitColor, s.msaaSamples, 1);
    s.nuvraDepthBuffer = CreateExternalDepthSurface(api, s.nuvraDepthBuffer, 0, s.depthRB, s.targetW, s.targetH,
                                                    s.use24bitDepth, s.msaaSamples, 1);
    RegisterExternalFramebuffer(api, s.nuvraColorBuffer, s.nuvraDepthBuffer, EngineFramebuffer(s));
    // When the engine draws elsewhere, the system framebuffer gets its own pair, single-sampled
    // and with depth name 0 because no depth is attached to it. PreparePresentRenderingSurface
    // needs this pair for the copy. Otherwise the main pair already describes the system
    // framebuffer, and a leftover second pair is dropped.
    if (s.msaaFB || s.targetFB)
    {
        s.systemColorBuffer = CreateExternalColorSurface(api, s.systemColorBuffer, 0, s.systemColorRB, s.systemW,
                                                         s.systemH, s.use32bitColor, 1, 1);
        s.systemDepthBuffer = CreateExternalDepthSurface(api, s.systemDepthBuffer, 0, 0, s.systemW, s.systemH,
                                                         s.use24bitDepth, 1, 1);
        RegisterExternalFramebuffer(api, s.systemColorBuffer, s.systemDepthBuffer, s.systemFB);
    }
    else
    {
        DestroyExternalColorSurface(api, s.systemColorBuffer);
        DestroyExternalDepthSurface(api, s.systemDepthBuffer);
        s.systemColorBuffer = nullptr;
        s.systemDepthBuffer = nullptr;
    }
}

void DestroyEngineRenderBuffers(NuvraRenderingSurface& s)
{
    const int api = s.context ? s.context->api() : 3;
    DestroyExternalColorSurface(api, s.nuvraColorBuffer);
    DestroyExternalDepthSurface(api, s.nuvraDepthBuffer);
    DestroyExternalColorSurface(api, s.systemColorBuffer);
    DestroyExternalDepthSurface(api, s.systemDepthBuffer);
    s.nuvraColorBuffer = s.nuvraDepthBuffer = s.systemColorBuffer = s.systemDepthBuffer = nullptr;
}

// Brings the finished frame into the system framebuffer. With a 960x540 target, a 1920x1080 system
// and 4 samples, the frame is resolved at 960x540 into the target and then stretched to 1920x1080.
// Two steps are needed because a multisampled blit in ES 3 cannot scale.
void PreparePresentRenderingSurface(NuvraRenderingSurface& s, plat::GLContext* mainContext)
{
    using namespace GlesHelperDetail;
    const GLESExtensionFlags& flags = GetGLESExtensionFlags();
    const GLenum depthStencil[2] = {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};
    const GLenum all[3] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT};
    const int api = ApiLevel(s);
    const GLuint resolved = s.targetFB ? s.targetFB : s.systemFB;
    {
        ContextCurrentScope scope(s.context.get());
        if (s.msaaSamples > 1 && flags.supportsMSAA && s.msaaFB)
        {
            if (api >= 3)
            {
                GLES_CHK(glBindFramebuffer(GL_READ_FRAMEBUFFER, s.msaaFB));
                GLES_CHK(glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved));
                Discard(api, GL_READ_FRAMEBUFFER, s.msaaFB, 2, depthStencil);
                // Source and destination rectangles are identical, as a multisampled source
                // requires.
                GLES_CHK(glBlitFramebuffer(0, 0, s.targetW, s.targetH, 0, 0, s.targetW, s.targetH, GL_COLOR_BUFFER_BIT,
                                           GL_NEAREST));
            }
            else
            {
                // The depth and stencil are never resolved; discarding them
                // first binds the multisampled framebuffer for both uses.
                Discard(api, GL_FRAMEBUFFER, s.msaaFB, 2, depthStencil);
                GLES_CHK(glBindFramebuffer(kReadFramebufferApple, s.msaaFB));
                GLES_CHK(glBindFramebuffer(kDrawFramebufferApple, resolved));
                if (LevelTwo().resolve != nullptr)
                    GLES_CHK(LevelTwo().resolve());
            }
        }
        // Screenshots and render plug-ins are served once the engine has them.
    }
    if (s.targetColorRT)
    {
        // The surface's own scope has closed by now. With a null mainContext this scope changes
        // nothing, and the copy runs in whichever context was current before the call.
        ContextCurrentScope scope(mainContext);
        if (s.systemColorBuffer == nullptr || s.systemDepthBuffer == nullptr)
        {
            ErrorString("surface->systemColorBuffer != 0 && surface->systemDepthBuffer != 0");
        }
        else
        {
            // The engine's back buffer stays on the system pair after this;
            // ActivateEngineRenderBuffers points it at the engine's own pair again.
            SetBackBufferSurfaces(api, s.systemColorBuffer, s.systemDepthBuffer);
            // The copy of the target onto the whole system framebuffer,
            // filtered: a blit on level 3, the texture drawn as a quad on 2.
            if (api >= 3)
            {
                GLES_CHK(glBindFramebuffer(GL_READ_FRAMEBUFFER, s.targetFB));
                GLES_CHK(glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.systemFB));
                GLES_CHK(glBlitFramebuffer(0, 0, s.targetW, s.targetH, 0, 0, s.systemW, s.systemH, GL_COLOR_BUFFER_BIT,
                                           GL_LINEAR));
            }
            else if (plat::GLContext* current = plat::GLContext::current())
            {
                current->drawTexture(s.targetColorRT, s.systemFB, static_cast<int>(s.systemW), static_cast<int>(s.systemH));
                CheckGLESError(__FILE__, __LINE__);
            }
        }
    }
    // Discarding leaves the contents undefined, so it comes after the resolve and the copy that
    // read them. It spares a tile-based GPU from writing those buffers back to memory.
    if (flags.supportsDiscardFramebuffer)
    {
        ContextCurrentScope scope(s.context.get());
        if (s.msaaFB)
            Discard(api, GL_READ_FRAMEBUFFER, s.msaaFB, 3, all);
        if (s.targetFB)
        {
            GLES_CHK(glBindFramebuffer(GL_FRAMEBUFFER, s.targetFB));
            Discard(api, GL_FRAMEBUFFER, s.targetFB, 3, all);
        }
        GLES_CHK(glBindFramebuffer(GL_FRAMEBUFFER, s.systemFB));
        // Count 2 covers depth and stencil only: the system colour is the frame about to be shown
        // and must be kept.
        Discard(api, GL_FRAMEBUFFER, s.systemFB, 2, depthStencil);
    }
}

void ActivateEngineRenderBuffers(NuvraRenderingSurface& s)
{
    SetBackBufferSurfaces(GlesHelperDetail::ApiLevel(s), s.nuvraColorBuffer, s.nuvraDepthBuffer);
}

// Resets every field, including the layer pointer, sizes and settings, so the caller must fill the
// surface in again before rebuilding it. Calling it on an already empty surface is harmless.
void DestroyWholeRenderingSurface(NuvraRenderingSurface& s)
{
    if (s.context)
    {
        DestroySystemRenderingSurface(s);
        DestroyRenderingSurface(s);
        DestroySharedDepthbuffer(s);
        DestroyEngineRenderBuffers(s);
    }
    // The context is unset before the surface drops its reference below. The second test keeps an
    // empty surface from matching when no context is current, as both sides would then be null.
    if (plat::GLContext::current() == s.context.get() && s.context)
        plat::GLContext::setCurrent(nullptr);
    s = NuvraRenderingSurface();
}

// The callbacks hold the bare listener pointer, so the listener must be removed before it is
// destroyed. Hooks are bits, tested one by one; a listener with two of them gets two
// registrations. Each callback is passed false as its argument.
void AddMainViewListener(plat::AppearanceListener* listener)
{
    if (listener == nullptr)
        return;
    using Hook = plat::AppearanceListener;
    const unsigned hooks = listener->implementedHooks();
    auto& center = plat::NotificationCenter::defaultCenter();
    if (hooks & Hook::kViewDidDisappear)
        center.addObserver(listener, "kNuvraMainViewDidDisappear", nullptr,
                           [listener](const plat::Notification&) { listener->viewDidDisappear(false); });
    if (hooks & Hook::kViewWillDisappear)
        center.addObserver(listener, "kNuvraMainViewWillDisappear", nullptr,
                           [listener](const plat::Notification&) { listener->viewWillDisappear(false); });
    if (hooks & Hook::kViewDidAppear)
        center.addObserver(listener, "kNuvraMainViewDidAppear", nullptr,
                           [listener](const plat::Notification&) { listener->viewDidAppear(false); });
    if (hooks & Hook::kViewWillAppear)
        center.addObserver(listener, "kNuvraMainViewWillAppear", nullptr,
                           [listener](const plat::Notification&) { listener->viewWillAppear(false); });
}

// The names must match those used for registration. It does not ask which hooks the listener
// implements, so it still clears everything if that answer has changed since.
void RemoveMainViewListener(plat::AppearanceListener* listener)
{
    auto& center = plat::NotificationCenter::defaultCenter();
    for (const char* name : {"kNuvraMainViewDidDisappear", "kNuvraMainViewWillDisappear", "kNuvraMainViewDidAppear",
                             "kNuvraMainViewWillAppear"})
        center.removeObserver(listener, name);
}

#undef GLES_CHK
