// ES 3.0 render surfaces, the framebuffer cache and the display's surfaces.
#include "Runtime/Graphics/Device/GLES30/RenderSurfacesGLES30.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLES20/TextureIdMapGLES.h"
#include "Runtime/Graphics/Device/GLES30/GfxDeviceGLES30.h"
#include "Runtime/Graphics/Device/Textures/TextureUploadGLES.h"

#include <algorithm>
#include <string>
#include <vector>

namespace RenderSurfacesGLES30Detail
{
// The six cube face targets have consecutive enum values, so adding the face index to +X selects
// the right one. Out-of-range input is clamped: -1 gives face 0 (+X) and 7 gives face 5 (-Z).
GLenum CubeFaceTarget(int face)
{
    return GLenum(GL_TEXTURE_CUBE_MAP_POSITIVE_X + std::clamp(face, 0, 5));
}

bool HasStencil(GLenum format)
{
    return format == GL_DEPTH24_STENCIL8 || format == GL_DEPTH32F_STENCIL8;
}

// A packed depth-stencil format goes to the combined attachment point, so a single attach call
// sets both depth and stencil. A format such as GL_DEPTH_COMPONENT16 gets GL_DEPTH_ATTACHMENT.
GLenum DepthAttachment(GLenum format)
{
    return HasStencil(format) ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
}

// The engine ID is resolved at call time, so an attach picks up whatever GL name is mapped then.
// With no ID, or no name mapped to it, the record's own glTexture is the fallback, which may be 0.
GLuint SurfaceTexture(const EngineRenderSurface& s)
{
    if (s.textureID != 0)
        if (GLuint name = LookupGLTexture(s.textureID))
            return name;
    return s.glTexture;
}

// The shell's records carry their GL names; a texture wins over a
// renderbuffer.
void AttachPlainColor(const EngineRenderSurface& s, int index)
{
    const GLenum attachment = GLenum(GL_COLOR_ATTACHMENT0 + index);
    if (GLuint texture = SurfaceTexture(s))
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    else
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, s.glRenderbuffer);
}

void AttachPlainDepth(const EngineRenderSurface& s)
{
    // A plain record has no internalFormat to inspect, so its hasStencil flag decides the
    // attachment point here.
    const GLenum attachment = s.hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    if (s.glTexture != 0)
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, s.glTexture, 0);
    else
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, s.glRenderbuffer);
}

// Gives null when no device is installed or when it is of another type, so callers must test the
// result before using it.
GfxDeviceGLES30* InstalledDevice()
{
    return dynamic_cast<GfxDeviceGLES30*>(GetGfxDeviceGLES20());
}
} // namespace RenderSurfacesGLES30Detail

// The kind must not be negative: AsRenderSurfaceGLES30 uses the sign of deviceClass to tell these
// objects from plain records.
RenderSurfaceGLES30::RenderSurfaceGLES30(int kind, bool color, GLenum format, int width, int height)
    : internalFormat(format)
{
    deviceClass = kind;
    isColor = color;
    api = 3;
    this->width = width;
    this->height = height;
}

// With allocate set, the texture behind textureID must already be bound to GL_TEXTURE_2D, because
// glTexImage2D works on the current binding. Without it the object merely wraps an existing
// texture, and ownsStorage stays false so that the destructor leaves the texture alone.
RenderTexture2DGLES30::RenderTexture2DGLES30(int textureID, bool color, GLenum format, int width, int height, bool allocate)
    : RenderSurfaceGLES30(kRenderSurfaceTexture2DGLES30, color, format, width, height)
{
    this->textureID = textureID;
    ownsStorage = allocate;
    if (!allocate)
        return;
    const PixelTransferGLES30 transfer = GetTransferForInternalFormatGLES30(format);
    // The null pixel pointer reserves storage without uploading anything, so the contents are
    // undefined until something is rendered or uploaded.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, transfer.format, transfer.type, nullptr);
}

RenderTexture2DGLES30::~RenderTexture2DGLES30()
{
    if (!ownsStorage || textureID == 0)
        return;
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->DeleteTexture(textureID);
}

// The second argument, a cube face, has no meaning for a 2D texture and is ignored. The target
// framebuffer must already be bound, as it is in FramebufferCacheGLES30::Lookup.
void RenderTexture2DGLES30::AttachColor(int index, int)
{
    glFramebufferTexture2D(GL_FRAMEBUFFER, GLenum(GL_COLOR_ATTACHMENT0 + index), GL_TEXTURE_2D,
        RenderSurfacesGLES30Detail::SurfaceTexture(*this), 0);
}

void RenderTexture2DGLES30::AttachDepth(int)
{
    glFramebufferTexture2D(GL_FRAMEBUFFER, RenderSurfacesGLES30Detail::DepthAttachment(internalFormat), GL_TEXTURE_2D,
        RenderSurfacesGLES30Detail::SurfaceTexture(*this), 0);
}

// The cube texture must be bound to GL_TEXTURE_CUBE_MAP beforehand. All six faces get the same
// square size and format, without which the cube map would not be complete.
RenderTextureCubeGLES30::RenderTextureCubeGLES30(int textureID, bool color, GLenum format, int size)
    : RenderSurfaceGLES30(kRenderSurfaceTextureCubeGLES30, color, format, size, size)
{
    this->textureID = textureID;
    dimension = 4;
    const PixelTransferGLES30 transfer = GetTransferForInternalFormatGLES30(format);
    for (int face = 0; face < 6; ++face)
        glTexImage2D(RenderSurfacesGLES30Detail::CubeFaceTarget(face), 0, GLint(format), size, size, 0, transfer.format,
            transfer.type, nullptr);
}

void RenderTextureCubeGLES30::AttachColor(int index, int face)
{
    glFramebufferTexture2D(GL_FRAMEBUFFER, GLenum(GL_COLOR_ATTACHMENT0 + index), RenderSurfacesGLES30Detail::CubeFaceTarget(face),
        RenderSurfacesGLES30Detail::SurfaceTexture(*this), 0);
}

// One face is attached at a time. Lookup passes the face stored in the framebuffer key.
void RenderTextureCubeGLES30::AttachDepth(int face)
{
    glFramebufferTexture2D(GL_FRAMEBUFFER, RenderSurfacesGLES30Detail::DepthAttachment(internalFormat),
        RenderSurfacesGLES30Detail::CubeFaceTarget(face), RenderSurfacesGLES30Detail::SurfaceTexture(*this), 0);
}

// A nonzero existing name is adopted as it is, with no allocation; zero means a new renderbuffer
// is generated here. Neither path changes ownsStorage, which decides whether the destructor
// deletes the name.
RenderBufferGLES30::RenderBufferGLES30(bool color, GLenum format, int width, int height, int samples, GLuint existing)
    : RenderSurfaceGLES30(kRenderSurfaceBufferGLES30, color, format, width, height)
{
    // Zero or negative sample counts become 1. The test below then gives 1 the plain storage call,
    // while a count such as 4 takes the multisample one.
    this->samples = std::max(1, samples);
    if (existing != 0)
    {
        glRenderbuffer = existing;
        return;
    }
    glGenRenderbuffers(1, &glRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, glRenderbuffer);
    if (this->samples >= 2)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, this->samples, format, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
}

// The WrapName tag selects this constructor so that a name of 0 is stored as given, where the
// other constructor would allocate a renderbuffer. IsStorageFreeSurfaceGLES30 then reports such a
// zero-named buffer as having no storage.
RenderBufferGLES30::RenderBufferGLES30(WrapName, bool color, GLenum format, int width, int height, int samples, GLuint name)
    : RenderSurfaceGLES30(kRenderSurfaceBufferGLES30, color, format, width, height)
{
    this->samples = std::max(1, samples);
    glRenderbuffer = name;
}

RenderBufferGLES30::~RenderBufferGLES30()
{
    if (ownsStorage && glRenderbuffer != 0)
        glDeleteRenderbuffers(1, &glRenderbuffer);
}

void RenderBufferGLES30::AttachColor(int index, int)
{
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GLenum(GL_COLOR_ATTACHMENT0 + index), GL_RENDERBUFFER, glRenderbuffer);
}

void RenderBufferGLES30::AttachDepth(int)
{
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, RenderSurfacesGLES30Detail::DepthAttachment(internalFormat), GL_RENDERBUFFER,
        glRenderbuffer);
}

// A renderbuffer has no faces, so the cube is made of six separate 2D renderbuffers that this
// object owns and deletes. Its attach methods forward to the buffer of the requested face.
RenderBufferCubeGLES30::RenderBufferCubeGLES30(bool color, GLenum format, int size, int samples)
    : RenderSurfaceGLES30(kRenderSurfaceBufferCubeGLES30, color, format, size, size)
{
    dimension = 4;
    this->samples = std::max(1, samples);
    for (RenderBufferGLES30*& face : m_Faces)
        face = new RenderBufferGLES30(color, format, size, size, samples);
}

RenderBufferCubeGLES30::~RenderBufferCubeGLES30()
{
    for (RenderBufferGLES30* face : m_Faces)
        delete face;
}

void RenderBufferCubeGLES30::AttachColor(int index, int face)
{
    // The clamp keeps the index inside m_Faces. The face buffer ignores its own face argument,
    // hence the 0.
    m_Faces[std::clamp(face, 0, 5)]->AttachColor(index, 0);
}

void RenderBufferCubeGLES30::AttachDepth(int face)
{
    m_Faces[std::clamp(face, 0, 5)]->AttachDepth(0);
}

// The dummy takes a place in a key without any GL storage: Lookup attaches nothing for it and Bind
// leaves its draw buffer at GL_NONE.
DummyRenderSurfaceGLES30::DummyRenderSurfaceGLES30(bool color, int width, int height)
    : RenderSurfaceGLES30(kRenderSurfaceDummyGLES30, color, 0, width, height)
{
}

// A negative deviceClass marks a plain record, for which the cast would be invalid. Callers treat
// null as "use the plain path", so they must check for a null surface separately.
RenderSurfaceGLES30* AsRenderSurfaceGLES30(EngineRenderSurface* surface)
{
    return surface != nullptr && surface->deviceClass >= 0 ? static_cast<RenderSurfaceGLES30*>(surface) : nullptr;
}

// Null counts as storage-free, so callers may dereference the surface once this has returned
// false.
bool IsStorageFreeSurfaceGLES30(const EngineRenderSurface* surface)
{
    if (surface == nullptr || surface->deviceClass == kRenderSurfaceDummyGLES30)
        return true;
    if (surface->deviceClass == kRenderSurfaceBufferGLES30)
        return surface->glRenderbuffer == 0;
    // Only plain records are judged by their three names. Texture and cube buffer objects count as
    // having storage even when glTexture and glRenderbuffer are 0, since theirs is reached through
    // textureID or the face buffers.
    return surface->deviceClass < 0 && surface->glTexture == 0 && surface->glRenderbuffer == 0 && surface->textureID == 0;
}

// Takes ownership, so the surface must have come from new and must not be used afterwards. Null
// ends in the plain delete, which does nothing.
void DestroyRenderSurfaceObjectGLES30(EngineRenderSurface* surface)
{
    if (RenderSurfaceGLES30* object = AsRenderSurfaceGLES30(surface))
        delete object;
    else
        delete surface;
}

bool FramebufferKeyGLES30::Uses(const EngineRenderSurface* surface) const
{
    // Unused key slots can be null, so without this test a null surface would match a framebuffer
    // that has no depth.
    if (surface == nullptr)
        return false;
    if (depth == surface)
        return true;
    for (int i = 0; i < std::min(colorCount, 4); ++i)
        if (colors[i] == surface)
            return true;
    return false;
}

// Slots holding null or storage-free surfaces do not count: a key with colorCount 1 and a dummy in
// slot 0 has no colour.
bool FramebufferKeyGLES30::HasColor() const
{
    for (int i = 0; i < std::min(colorCount, 4); ++i)
        if (!IsStorageFreeSurfaceGLES30(colors[i]))
            return true;
    return false;
}

const char* FramebufferStatusNameGLES30(GLenum status)
{
    switch (status)
    {
    case GL_FRAMEBUFFER_COMPLETE:
        return "COMPLETE";
    case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT:
        return "INCOMPLETE_ATTACHMENT";
    case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT:
        return "INCOMPLETE_MISSING_ATTACHMENT";
    case GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS:
        return "INCOMPLETE_DIMENSIONS";
    case GL_FRAMEBUFFER_UNSUPPORTED:
        return "UNSUPPORTED";
    // This also covers 0, which glCheckFramebufferStatus returns when the call itself fails.
    default:
        return "unknown error";
    }
}

// This can issue GL delete calls, so the owning context must be current unless ForgetAll has
// already emptied the cache.
FramebufferCacheGLES30::~FramebufferCacheGLES30()
{
    DeleteAll();
}

// External names belong to the shell and are dropped without a GL delete. The framebuffer records
// go before the pooled buffers because their keys hold raw pointers to those buffers.
void FramebufferCacheGLES30::DeleteAll()
{
    for (auto& entry : m_Framebuffers)
        if (!entry.second.external && entry.second.name != 0)
            glDeleteFramebuffers(1, &entry.second.name);
    m_Framebuffers.clear();
    for (auto& entry : m_Pool)
        delete entry.second;
    m_Pool.clear();
}

// Returns the cached record for the key or creates one. An external value of 0 or more is recorded
// as an existing framebuffer name, where 0 is the default framebuffer; a negative value builds a
// new one. A cached record wins whatever external says, so a different name takes effect only
// after the old record is removed.
FramebufferGLES30& FramebufferCacheGLES30::Lookup(const FramebufferKeyGLES30& key, GLint external)
{
    using namespace RenderSurfacesGLES30Detail;
    auto found = m_Framebuffers.find(key);
    if (found != m_Framebuffers.end())
        return found->second;
    FramebufferGLES30 record;
    record.key = key;
    if (external >= 0)
    {
        record.name = GLuint(external);
        record.external = true;
        return m_Framebuffers.emplace(key, record).first->second;
    }
    // Building the framebuffer needs it bound, so the caller's binding is saved here and restored
    // once the status check is done.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &record.name);
    glBindFramebuffer(GL_FRAMEBUFFER, record.name);
    for (int i = 0; i < std::min(key.colorCount, 4); ++i)
    {
        EngineRenderSurface* color = key.colors[i];
        // Skipped slots do not shift later ones: surfaces in slots 0 and 2 still go to colour
        // attachments 0 and 2.
        if (IsStorageFreeSurfaceGLES30(color))
            continue;
        if (RenderSurfaceGLES30* object = AsRenderSurfaceGLES30(color))
            object->AttachColor(i, key.face);
        else
            AttachPlainColor(*color, i);
    }
    if (!IsStorageFreeSurfaceGLES30(key.depth))
    {
        if (RenderSurfaceGLES30* object = AsRenderSurfaceGLES30(key.depth))
            object->AttachDepth(key.face);
        else
            AttachPlainDepth(*key.depth);
    }
    // An incomplete framebuffer is reported but still cached, so the message appears when the
    // record is built and not on later lookups of the same key.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        ErrorString(std::string("Framebuffer is not complete: ") + FramebufferStatusNameGLES30(status));
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    return m_Framebuffers.emplace(key, record).first->second;
}

// Besides binding, this sets the draw buffers and carries out pending discards. Each
// discardPending flag it acts on is cleared, so the contents are invalidated once and later binds
// keep what was drawn.
void FramebufferCacheGLES30::Bind(FramebufferGLES30& framebuffer)
{
    const bool display = framebuffer.name == 0;
    GLenum drawBuffers[4] = {GL_NONE, GL_NONE, GL_NONE, GL_NONE};
    // Six entries cover the worst case: four colours plus depth and stencil.
    GLenum invalidate[6];
    // The count starts at 1 so that a depth-only framebuffer still passes one GL_NONE and colour
    // output is switched off.
    GLsizei drawCount = 1;
    GLsizei invalidateCount = 0;
    const FramebufferKeyGLES30& key = framebuffer.key;
    for (int k = 0; k < std::min(key.colorCount, 4); ++k)
    {
        EngineRenderSurface* color = key.colors[k];
        // The shell's framebuffers hold their colour whatever the record says.
        const bool present = framebuffer.external ? color != nullptr && color->deviceClass != kRenderSurfaceDummyGLES30
                                                  : !IsStorageFreeSurfaceGLES30(color);
        if (!present)
            continue;
        // ES 3.0 requires entry k to be GL_NONE or colour attachment k, so gaps stay in the list.
        // Colours in slots 0 and 2 give a count of 3 with GL_NONE in the middle. The default
        // framebuffer uses GL_BACK instead.
        drawBuffers[k] = display ? GL_BACK : GLenum(GL_COLOR_ATTACHMENT0 + k);
        drawCount = std::max(drawCount, GLsizei(k + 1));
        if (color->discardPending)
        {
            invalidate[invalidateCount++] = display ? GL_COLOR : GLenum(GL_COLOR_ATTACHMENT0 + k);
            color->discardPending = false;
        }
    }
    if (key.depth != nullptr && key.depth->deviceClass != kRenderSurfaceDummyGLES30 && key.depth->discardPending)
    {
        // Depth and stencil are discarded together, whether or not the format has stencil; GL
        // ignores an attachment that is not there.
        invalidate[invalidateCount++] = display ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
        invalidate[invalidateCount++] = display ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
        key.depth->discardPending = false;
    }
    // The bind must come first, because glDrawBuffers and glInvalidateFramebuffer act on the bound
    // framebuffer. The default framebuffer accepts exactly one draw buffer, so its count is fixed
    // at 1.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name);
    glDrawBuffers(display ? 1 : drawCount, drawBuffers);
    if (invalidateCount > 0)
        glInvalidateFramebuffer(GL_FRAMEBUFFER, invalidateCount, invalidate);
}

// Hands out one shared single-sample buffer per format and size, still owned by the pool; format 0
// means no buffer. The reference into the map lets a new entry, which starts as null, be filled in
// place.
RenderBufferGLES30* FramebufferCacheGLES30::Pooled(GLenum format, bool color, int width, int height)
{
    if (format == 0)
        return nullptr;
    RenderBufferGLES30*& buffer = m_Pool[std::make_tuple(format, width, height)];
    if (buffer == nullptr)
        buffer = new RenderBufferGLES30(color, format, width, height, 1);
    return buffer;
}

// Repeated calls with the same formats and size get the same pooled pointers, hence an equal key
// and the same cached framebuffer. Callers therefore share its contents and must not expect them
// to last.
FramebufferGLES30& FramebufferCacheGLES30::Temporary(GLenum colorFormat, GLenum depthFormat, int width, int height)
{
    FramebufferKeyGLES30 key;
    key.colors[0] = Pooled(colorFormat, true, width, height);
    key.colorCount = key.colors[0] != nullptr ? 1 : 0;
    key.depth = Pooled(depthFormat, false, width, height);
    return Lookup(key);
}

// Must run before the surface is freed. Keys compare raw pointers, so a stale record could
// otherwise be found by a new surface allocated at the same address.
void FramebufferCacheGLES30::RemoveSurface(const EngineRenderSurface* surface)
{
    for (auto it = m_Framebuffers.begin(); it != m_Framebuffers.end();)
    {
        if (!it->first.Uses(surface))
        {
            ++it;
            continue;
        }
        if (!it->second.external && it->second.name != 0)
            glDeleteFramebuffers(1, &it->second.name);
        it = m_Framebuffers.erase(it);
    }
}

// For GL names that are no longer valid, as after a lost context. Names are cleared before
// DeleteAll runs, so it frees the records without deleting framebuffers that may now carry the
// same numbers.
void FramebufferCacheGLES30::ForgetAll()
{
    for (auto& entry : m_Framebuffers)
        entry.second.name = 0;
    for (auto& entry : m_Pool)
        entry.second->ForgetName();
    DeleteAll();
}

namespace RenderSurfacesGLES30Detail
{
// The display's objects belong to the shell: the surface never deletes them.
template <typename Surface>
Surface* MarkDisplay(Surface* s, int samples, bool backBuffer)
{
    // The wrapping buffer constructor does not set ownsStorage, so it is cleared here, before the
    // destructor could delete the shell's renderbuffer.
    s->ownsStorage = false;
    s->samples = std::max(1, samples);
    s->backBuffer = backBuffer;
    return s;
}

// Destroys the previous surface but keeps its texture ID, so whatever refers to the display by
// that ID carries on with the replacement. A new ID is requested when there was none; without a
// device the result is 0.
int TakeTextureID(EngineRenderSurface* previous)
{
    int textureID = previous != nullptr ? previous->textureID : 0;
    if (previous != nullptr)
    {
        // Clearing the ID first makes DestroyDisplaySurfaceGLES30 skip unregistering it and
        // removing its GL mapping.
        previous->textureID = 0;
        DestroyDisplaySurfaceGLES30(previous);
    }
    if (textureID == 0)
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            textureID = device->CreateTextureID();
    return textureID;
}
} // namespace RenderSurfacesGLES30Detail

// The surface passed in is consumed and must not be used afterwards; the caller takes the returned
// one. A nonzero native texture takes precedence over the renderbuffer, and neither gets new
// storage here.
EngineRenderSurface* CreateDisplayColorSurfaceGLES30(EngineRenderSurface* surface, GLuint nativeTexture,
    GLuint nativeRenderbuffer, int width, int height, bool use32BitColor, int samples, bool backBuffer)
{
    using namespace RenderSurfacesGLES30Detail;
    const int textureID = TakeTextureID(surface);
    SetGLTexture(textureID, nativeTexture);
    if (GfxDeviceBase* device = GetGfxDeviceBase())
        device->RegisterNativeTexture(textureID, intptr_t(nativeTexture));
    const int format = use32BitColor ? kExternalColorARGB32 : kExternalColorRGB565;
    const GLenum internal = GLenum(GetRenderTextureInternalFormatGLES30(format));
    RenderSurfaceGLES30* s = nullptr;
    if (nativeTexture != 0)
        s = new RenderTexture2DGLES30(textureID, true, internal, width, height, false);
    else
        s = new RenderBufferGLES30(RenderBufferGLES30::WrapName{}, true, internal, width, height, samples, nativeRenderbuffer);
    // The wrapped renderbuffer's constructor takes no texture ID, so it is stored here for both
    // kinds; a later call needs it to pass the ID on.
    s->textureID = textureID;
    s->glTexture = nativeTexture;
    s->format = format;
    return MarkDisplay(s, samples, backBuffer);
}

// Depth gets no engine texture ID, so attaching falls back to glTexture. The GL format is
// GL_DEPTH24_STENCIL8 in both cases; use24BitDepth changes just the engine format reported in the
// record.
EngineRenderSurface* CreateDisplayDepthSurfaceGLES30(EngineRenderSurface* surface, GLuint nativeTexture,
    GLuint nativeRenderbuffer, int width, int height, bool use24BitDepth, int samples, bool backBuffer)
{
    using namespace RenderSurfacesGLES30Detail;
    if (surface != nullptr)
        DestroyDisplaySurfaceGLES30(surface);
    RenderSurfaceGLES30* s = nullptr;
    if (nativeTexture != 0)
        s = new RenderTexture2DGLES30(0, false, GL_DEPTH24_STENCIL8, width, height, false);
    else
        s = new RenderBufferGLES30(RenderBufferGLES30::WrapName{}, false, GL_DEPTH24_STENCIL8, width, height, samples,
            nativeRenderbuffer);
    s->glTexture = nativeTexture;
    s->format = use24BitDepth ? kExternalDepth24 : kExternalDepth16;
    s->hasStencil = true;
    return MarkDisplay(s, samples, backBuffer);
}

void DestroyDisplaySurfaceGLES30(EngineRenderSurface* surface)
{
    if (surface == nullptr)
        return;
    // The device is told first, while the pointer is still valid. The texture ID is released next,
    // since it is read from the surface, and the object is deleted last.
    if (GfxDeviceGLES30* device = RenderSurfacesGLES30Detail::InstalledDevice())
        device->ForgetDisplaySurface(surface);
    if (surface->textureID != 0)
    {
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            device->UnregisterNativeTexture(surface->textureID);
        RemoveGLTexture(surface->textureID);
    }
    DestroyRenderSurfaceObjectGLES30(surface);
}

// Either surface may be null here. The name is stored in the records even when no ES 3.0 device is
// installed; the device is then simply not told.
void RegisterDisplayFramebufferGLES30(EngineRenderSurface* color, EngineRenderSurface* depth, GLuint framebuffer)
{
    if (color != nullptr)
        color->framebuffer = framebuffer;
    if (depth != nullptr)
        depth->framebuffer = framebuffer;
    if (GfxDeviceGLES30* device = RenderSurfacesGLES30Detail::InstalledDevice())
        device->RegisterDisplayFramebuffer(color, depth, framebuffer);
}

void SetDisplayBackBufferGLES30(EngineRenderSurface* color, EngineRenderSurface* depth)
{
    if (GfxDeviceGLES30* device = RenderSurfacesGLES30Detail::InstalledDevice())
        device->SetBackBuffer(color, depth);
}
