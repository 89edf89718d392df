// The ES 3.0 device's render surfaces and its framebuffer cache. Every
// surface the device makes is a RenderSurfaceGLES30 object: a 2D or cube
// texture, a renderbuffer, a cube set of six renderbuffers, or a dummy
// without storage. The device hands out the EngineRenderSurface part as the
// handle; `deviceClass` tells its objects from the shell's plain records,
// which are attached through their own GL names. Framebuffers are made from
// a set of attached surfaces on first use and kept, one per set, until a
// surface they use is destroyed or the context is lost.
#pragma once

#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <map>
#include <tuple>

enum RenderSurfaceKindGLES30
{
    kRenderSurfaceTexture2DGLES30 = 0,
    kRenderSurfaceTextureCubeGLES30 = 1,
    kRenderSurfaceBufferGLES30 = 2,
    kRenderSurfaceBufferCubeGLES30 = 3,
    kRenderSurfaceDummyGLES30 = 4,
};

// The record's `discardPending` is the surface's invalidate-pending bit: the
// next binding of a framebuffer that uses it invalidates its contents.
class RenderSurfaceGLES30 : public EngineRenderSurface
{
public:
    virtual ~RenderSurfaceGLES30() = default;
    RenderSurfaceGLES30(const RenderSurfaceGLES30&) = delete;
    RenderSurfaceGLES30& operator=(const RenderSurfaceGLES30&) = delete;

    // Into the bound framebuffer; a cube face outside 0..5 is clamped.
    virtual void AttachColor(int index, int face) = 0;
    virtual void AttachDepth(int face) = 0;

    int kind() const { return deviceClass; }
    GLenum internalFormat = 0;
    // False for the display's surfaces, whose GL objects the shell owns.
    bool ownsStorage = true;

protected:
    RenderSurfaceGLES30(int kind, bool color, GLenum format, int width, int height);
};

// The texture of `textureID` (its GL name from the texture-ID map). With
// `allocate` level 0 is made for `internalFormat` on the texture bound to
// unit 0 of GL_TEXTURE_2D; otherwise the texture exists already (a display's).
class RenderTexture2DGLES30 : public RenderSurfaceGLES30
{
public:
    RenderTexture2DGLES30(int textureID, bool color, GLenum format, int width, int height, bool allocate);
    // Has the device delete the texture ID.
    ~RenderTexture2DGLES30() override;
    void AttachColor(int index, int face) override;
    void AttachDepth(int face) override;
};

// All six faces allocated on the cube texture bound to unit 0. Destroying it
// leaves the texture to its owner.
class RenderTextureCubeGLES30 : public RenderSurfaceGLES30
{
public:
    RenderTextureCubeGLES30(int textureID, bool color, GLenum format, int size);
    void AttachColor(int index, int face) override;
    void AttachDepth(int face) override;
};

// Its own renderbuffer (multisampled for 2 samples or more), or the given
// existing one; either is deleted with the surface.
class RenderBufferGLES30 : public RenderSurfaceGLES30
{
public:
    RenderBufferGLES30(bool color, GLenum format, int width, int height, int samples, GLuint existing = 0);
    // Around `name` as it is, allocating nothing: a display's renderbuffer,
    // or none (0) where the shell gives a display surface no storage.
    struct WrapName
    {
    };
    RenderBufferGLES30(WrapName, bool color, GLenum format, int width, int height, int samples, GLuint name);
    ~RenderBufferGLES30() override;
    void AttachColor(int index, int face) override;
    void AttachDepth(int face) override;
    // After a context loss: the name is gone without a GL call.
    void ForgetName() { glRenderbuffer = 0; }
};

class RenderBufferCubeGLES30 : public RenderSurfaceGLES30
{
public:
    RenderBufferCubeGLES30(bool color, GLenum format, int size, int samples);
    ~RenderBufferCubeGLES30() override;
    void AttachColor(int index, int face) override;
    void AttachDepth(int face) override;

private:
    RenderBufferGLES30* m_Faces[6] = {};
};

class DummyRenderSurfaceGLES30 : public RenderSurfaceGLES30
{
public:
    DummyRenderSurfaceGLES30(bool color, int width, int height);
    void AttachColor(int, int) override {}
    void AttachDepth(int) override {}
};

// The handle of a surface: always the record's address, never the object's.
inline RenderSurfaceHandle HandleOfSurfaceGLES30(EngineRenderSurface* surface)
{
    return RenderSurfaceHandle{surface};
}
// The device's object behind a record, or null for a plain record.
RenderSurfaceGLES30* AsRenderSurfaceGLES30(EngineRenderSurface* surface);
// True for null, dummies, renderbuffer surfaces without a name and plain
// records without GL storage.
bool IsStorageFreeSurfaceGLES30(const EngineRenderSurface* surface);
// Destroys a device object, or deletes a plain record the device made.
void DestroyRenderSurfaceObjectGLES30(EngineRenderSurface* surface);

struct FramebufferKeyGLES30
{
    int colorCount = 0;
    EngineRenderSurface* colors[4] = {nullptr, nullptr, nullptr, nullptr};
    EngineRenderSurface* depth = nullptr;
    int face = -1;

    auto Tie() const { return std::tie(colorCount, depth, face, colors[0], colors[1], colors[2], colors[3]); }
    bool operator<(const FramebufferKeyGLES30& o) const { return Tie() < o.Tie(); }
    bool operator==(const FramebufferKeyGLES30& o) const { return Tie() == o.Tie(); }
    bool Uses(const EngineRenderSurface* surface) const;
    // A colour attachment with storage.
    bool HasColor() const;
};

struct FramebufferGLES30
{
    GLuint name = 0;
    FramebufferKeyGLES30 key;
    // Registered by the shell: never deleted here.
    bool external = false;
};

// Names of the completeness statuses in "Framebuffer is not complete: %s".
const char* FramebufferStatusNameGLES30(GLenum status);

class FramebufferCacheGLES30
{
public:
    FramebufferCacheGLES30() = default;
    // Deletes the framebuffers and pooled renderbuffers it made.
    ~FramebufferCacheGLES30();
    FramebufferCacheGLES30(const FramebufferCacheGLES30&) = delete;
    FramebufferCacheGLES30& operator=(const FramebufferCacheGLES30&) = delete;

    // The framebuffer of `key`, made (or, with an external name, recorded)
    // when new. An incomplete one logs "Framebuffer is not complete: %s"
    // once and stays. The bound framebuffer is kept.
    FramebufferGLES30& Lookup(const FramebufferKeyGLES30& key, GLint external = -1);
    // Makes the record current with its draw buffers and applies pending
    // invalidations in one call.
    void Bind(FramebufferGLES30& framebuffer);
    // Single-sample renderbuffers for read-back and grabs, pooled by
    // (format, width, height); a zero format leaves that attachment out.
    FramebufferGLES30& Temporary(GLenum colorFormat, GLenum depthFormat, int width, int height);
    // Every framebuffer that uses the surface is deleted and removed.
    void RemoveSurface(const EngineRenderSurface* surface);
    // The context is gone: names are dropped without GL calls.
    void ForgetAll();

    size_t GetFramebufferCount() const { return m_Framebuffers.size(); }
    size_t GetPooledRenderbufferCount() const { return m_Pool.size(); }

private:
    RenderBufferGLES30* Pooled(GLenum format, bool color, int width, int height);
    void DeleteAll();

    std::map<FramebufferKeyGLES30, FramebufferGLES30> m_Framebuffers;
    std::map<std::tuple<GLenum, int, int>, RenderBufferGLES30*> m_Pool;
};

// The display's surfaces for the shell, as on ES 2.0. With no surface given
// a new one is made (with a new texture ID for colour); the texture ID maps
// to the native texture. A native texture gives a texture surface without
// storage, else a renderbuffer surface around the given name.
EngineRenderSurface* CreateDisplayColorSurfaceGLES30(EngineRenderSurface* surface, GLuint nativeTexture,
    GLuint nativeRenderbuffer, int width, int height, bool use32BitColor, int samples, bool backBuffer);
EngineRenderSurface* CreateDisplayDepthSurfaceGLES30(EngineRenderSurface* surface, GLuint nativeTexture,
    GLuint nativeRenderbuffer, int width, int height, bool use24BitDepth, int samples, bool backBuffer);
void DestroyDisplaySurfaceGLES30(EngineRenderSurface* surface);
// Records the shell's framebuffer for the pair in the installed ES 3.0
// device's cache.
void RegisterDisplayFramebufferGLES30(EngineRenderSurface* color, EngineRenderSurface* depth, GLuint framebuffer);
// Makes the pair the installed ES 3.0 device's display and binds it.
void SetDisplayBackBufferGLES30(EngineRenderSurface* color, EngineRenderSurface* depth);
