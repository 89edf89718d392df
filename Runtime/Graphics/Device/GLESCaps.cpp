// Capability detection for the OpenGL ES devices over the capability source.
#include "Runtime/Graphics/Device/GLESCaps.h"

#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <string>

namespace GLESCapsDetail
{
// GL enums beyond the core ES 2.0 header.
enum : unsigned
{
    // These values are spelled out because the file includes only the ES 2.0 and EGL headers. They
    // go to GetInteger or the format probe as plain numbers, so an enum that the driver does not
    // know costs just a failed query.
    kGLMaxTextureMaxAnisotropy = 0x84FF,
    kGLMaxDrawBuffers = 0x8824,
    kGLMaxColorAttachments = 0x8CDF,
    kGLMaxUniformBlockSize = 0x8A30,
    kGLMaxVertexUniformComponents = 0x8B4A,
    kGLMaxSamples = 0x8D57,
    kGLMaxSamplesIMG = 0x9135,
    // The OES extension and core ES 3.0 use different numbers for the half-float type. Each
    // detection stores its own one in halfFloatVertexType, and the ES 2.0 render texture probe
    // passes that stored value on.
    kGLHalfFloatOES = 0x8D61,
    kGLHalfFloat = 0x140B,
    kGLRedEXT = 0x1903,
    kGLRgEXT = 0x8227,
};

// Returns a reference to the slot, so the same function serves SetGLCapsSource for writing and
// GetGLCapsSource for reading. Null stands for the built-in GL source.
inline GLCapsSource*& SourceSlot()
{
    static GLCapsSource* source = nullptr;
    return source;
}

// Null until one of the two entry initialisers has run, so readers test it first. Afterwards it
// points at a function-local static table, which keeps the pointer valid for the rest of the
// process.
inline GLESExtensionEntries* g_CurrentEntries = nullptr;
// The extension list of the context detected last; `known` is false when GL
// answered null, so that every extension test answers false.
inline std::string g_Extensions;
inline bool g_ExtensionsKnown = false;

// Answers from the list that ReadExtensions stored, not from GL. ReadExtensions therefore has to
// run before the first test of a detection, or the answers belong to the previous context.
inline bool Has(const char* name)
{
    return IsGLExtensionSupported(name);
}

// With the built-in source, a query that GL rejects leaves the value alone, so whatever the caller
// put there beforehand acts as the fallback. Set a sensible default before calling this.
inline void QueryInt(unsigned pname, int& value)
{
    GetGLCapsSource().GetInteger(pname, value);
}

inline int Clamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

// Goes through the installed source rather than straight to LookupGLEntry, so a replaced source
// decides about entry points as well as strings and integers.
inline void* Lookup(const char* name)
{
    return GetGLCapsSource().LookupEntry(name);
}

// The base name, then with "KHR", "OES", "EXT", "NV" appended; first hit wins.
inline void* LookupWithSuffixes(const char* base)
{
    static const char* const kSuffixes[] = {"", "KHR", "OES", "EXT", "NV"};
    for (const char* suffix : kSuffixes)
        if (void* entry = Lookup((std::string(base) + suffix).c_str()))
            return entry;
    return nullptr;
}

// Copies the list, so later tests do not depend on the pointer GL returned. The separate flag
// keeps a failed query apart from a context that truly reports an empty list.
inline void ReadExtensions()
{
    const char* list = GetGLCapsSource().GetString(GL_EXTENSIONS);
    g_ExtensionsKnown = list != nullptr;
    g_Extensions = list ? list : "";
}

// Constructing a std::string from a null pointer is undefined, so a failed GetString is turned
// into a placeholder here.
inline std::string StringOrUnknown(const char* text)
{
    return text ? text : "<unknown>";
}

// Entries both APIs resolve the same way.
inline void InitCommonEntries(GLESExtensionEntries& entries)
{
    entries.pushGroupMarker = Lookup("glPushGroupMarkerEXT");
    entries.popGroupMarker = Lookup("glPopGroupMarkerEXT");
    entries.alphaFuncQCOM = Lookup("glAlphaFuncQCOM");
    // The EXT name is preferred and the NV name is tried only when EXT is missing. The object
    // getter below makes the same choice on its own.
    entries.queryCounter = Lookup("glQueryCounterEXT");
    if (!entries.queryCounter)
        entries.queryCounter = Lookup("glQueryCounterNV");
    entries.getQueryObjectui64v = Lookup("glGetQueryObjectui64vEXT");
    if (!entries.getQueryObjectui64v)
        entries.getQueryObjectui64v = Lookup("glGetQueryObjectui64vNV");
    entries.debugMessageControl = Lookup("glDebugMessageControlKHR");
    entries.debugMessageCallback = Lookup("glDebugMessageCallbackKHR");
    // The unsuffixed names are tried only when both KHR names are missing, so the two entries come
    // from one family. If just one KHR entry is found, the other stays null and DetectGLESRenderer
    // leaves hasDebugKHR off.
    if (!entries.debugMessageControl && !entries.debugMessageCallback)
    {
        entries.debugMessageControl = Lookup("glDebugMessageControl");
        entries.debugMessageCallback = Lookup("glDebugMessageCallback");
    }
}

inline void InitGLES20ExtensionEntries()
{
    GLESExtensionEntries& e = GetGLES20ExtensionEntries();
    // Clears what an earlier detection stored, including the multisample entries, which this
    // function does not fill itself. DetectGLES20Multisample writes those afterwards, so it must
    // run after this reset.
    e = GLESExtensionEntries();
    InitCommonEntries(e);
    // On ES 2.0 these functions come from extensions whose suffix varies by driver. For this name
    // the search tries glGenQueries, glGenQueriesKHR, glGenQueriesOES, glGenQueriesEXT and
    // glGenQueriesNV in that order.
    e.genQueries = LookupWithSuffixes("glGenQueries");
    e.deleteQueries = LookupWithSuffixes("glDeleteQueries");
    e.beginQuery = LookupWithSuffixes("glBeginQuery");
    e.endQuery = LookupWithSuffixes("glEndQuery");
    e.getQueryObjectuiv = LookupWithSuffixes("glGetQueryObjectuiv");
    e.mapBufferRange = LookupWithSuffixes("glMapBufferRange");
    e.flushMappedBufferRange = LookupWithSuffixes("glFlushMappedBufferRange");
    e.unmapBuffer = LookupWithSuffixes("glUnmapBuffer");
    e.discardFramebuffer = LookupWithSuffixes("glDiscardFramebufferEXT");
    e.mapBuffer = LookupWithSuffixes("glMapBufferOES");
    e.drawBuffers = LookupWithSuffixes("glDrawBuffersNV");
    e.getProgramBinary = Lookup("glGetProgramBinaryOES");
    e.programBinary = Lookup("glProgramBinaryOES");
    // DetectGLESRenderer reads its debug and alpha test entries through this pointer, so it has to
    // be set before that call.
    g_CurrentEntries = &e;
}

inline void InitGLES30ExtensionEntries()
{
    GLESExtensionEntries& e = GetGLES30ExtensionEntries();
    e = GLESExtensionEntries();
    InitCommonEntries(e);
    // These functions are part of core ES 3.0, so the plain names are looked up without trying
    // suffixes.
    e.genQueries = Lookup("glGenQueries");
    e.deleteQueries = Lookup("glDeleteQueries");
    e.beginQuery = Lookup("glBeginQuery");
    e.endQuery = Lookup("glEndQuery");
    e.getQueryObjectuiv = Lookup("glGetQueryObjectuiv");
    e.getProgramBinary = Lookup("glGetProgramBinary");
    e.programBinary = Lookup("glProgramBinary");
    e.getActiveUniformBlockiv = Lookup("glGetActiveUniformBlockiv");
    e.getActiveUniformBlockName = Lookup("glGetActiveUniformBlockName");
    e.uniformBlockBinding = Lookup("glUniformBlockBinding");
    e.getActiveUniformsiv = Lookup("glGetActiveUniformsiv");
    e.bindBufferBase = Lookup("glBindBufferBase");
    e.mapBufferRange = Lookup("glMapBufferRange");
    e.unmapBuffer = Lookup("glUnmapBuffer");
    e.flushMappedBufferRange = Lookup("glFlushMappedBufferRange");
    e.renderbufferStorageMultisample = Lookup("glRenderbufferStorageMultisample");
    g_CurrentEntries = &e;
}

// Tries the Apple extension first, then render-to-texture multisampling by IMG or EXT. Both share
// the renderbufferStorageMultisample entry, and the later one wins when its entries resolve. It
// must run before DetectGLESRenderer, which uses hasMultisample and samplesQueryEnum to query the
// sample limit.
inline void DetectGLES20Multisample(GfxCaps& caps)
{
    GLESExtensionEntries& e = GetGLES20ExtensionEntries();
    GfxCapsGLES& gles = caps.gles;
    void* appleStorage = nullptr;
    if (Has("GL_APPLE_framebuffer_multisample"))
    {
        appleStorage = Lookup("glRenderbufferStorageMultisampleAPPLE");
        void* resolve = Lookup("glResolveMultisampleFramebufferAPPLE");
        if (appleStorage && resolve)
        {
            gles.hasAppleMultisample = true;
            gles.samplesQueryEnum = kGLMaxSamples;
            e.renderbufferStorageMultisample = appleStorage;
            e.resolveMultisampleFramebufferAPPLE = resolve;
        }
        else
        {
            // Half a pair is useless, so the local pointer is cleared too. Otherwise the fallback
            // at the end of the next block would put the storage function back without its resolve
            // function.
            appleStorage = nullptr;
            e.renderbufferStorageMultisample = nullptr;
            e.resolveMultisampleFramebufferAPPLE = nullptr;
        }
    }

    const bool img = Has("GL_IMG_multisampled_render_to_texture");
    if (img || Has("GL_EXT_multisampled_render_to_texture"))
    {
        // When a driver reports both extensions, IMG is taken for the storage function, the
        // texture function and the sample enum alike, so names of the two families are never
        // mixed.
        void* storage = Lookup(img ? "glRenderbufferStorageMultisampleIMG" : "glRenderbufferStorageMultisampleEXT");
        void* texture = Lookup(img ? "glFramebufferTexture2DMultisampleIMG" : "glFramebufferTexture2DMultisampleEXT");
        if (storage && texture)
        {
            gles.hasMultisampledRenderToTexture = true;
            e.renderbufferStorageMultisample = storage;
            e.framebufferTexture2DMultisample = texture;
            gles.samplesQueryEnum = img ? kGLMaxSamplesIMG : kGLMaxSamples;
        }
        else
        {
            e.framebufferTexture2DMultisample = nullptr;
            // Puts back the Apple function if that pair was complete, or null if it was not, so a
            // failed second attempt leaves the first result as it was.
            e.renderbufferStorageMultisample = appleStorage;
        }
    }
    caps.hasMultisample = gles.hasAppleMultisample || gles.hasMultisampledRenderToTexture;
}

// Compressed and special texture formats, shared by both devices where the
// same extension decides.
inline void DetectCompressedFormats(GfxCaps& caps)
{
    // The s3tc extension covers all three formats, while the narrower ones each add a single
    // format. A driver with only GL_EXT_texture_compression_dxt1 gets DXT1 true and the other two
    // false.
    const bool s3tc = Has("GL_EXT_texture_compression_s3tc");
    caps.supportsTextureFormat[kTexFormatDXT1] = s3tc || Has("GL_EXT_texture_compression_dxt1");
    caps.supportsTextureFormat[kTexFormatDXT3] = s3tc || Has("GL_CHROMIUM_texture_compression_dxt3") || Has("GL_ANGLE_texture_compression_dxt3");
    caps.supportsTextureFormat[kTexFormatDXT5] = s3tc || Has("GL_CHROMIUM_texture_compression_dxt5") || Has("GL_ANGLE_texture_compression_dxt5");
    caps.supportsTextureFormat[kTexFormatBGRA32] = Has("GL_APPLE_texture_format_BGRA8888") || Has("GL_EXT_texture_format_BGRA8888") || Has("GL_IMG_texture_format_BGRA8888");
    const bool pvrtc = Has("GL_IMG_texture_compression_pvrtc");
    // Relies on the four PVRTC formats having consecutive enum values starting at
    // kTexFormatPVRTC_RGB2. Reordering that enum would switch on the wrong formats.
    for (int f = kTexFormatPVRTC_RGB2; f < kTexFormatPVRTC_RGB2 + 4; ++f)
        caps.supportsTextureFormat[f] = pvrtc;
    const bool atc = Has("GL_AMD_compressed_ATC_texture") || Has("GL_ATI_texture_compression_atitc");
    caps.supportsTextureFormat[kTexFormatATC_RGB4] = atc;
    caps.supportsTextureFormat[kTexFormatATC_RGBA8] = atc;
}

// Runs as the last step of the ES 2.0 detection because it reads hasDepthTexture,
// hasShadowSamplers and halfFloatVertexType, all set earlier. Formats it does not assign keep the
// defaults of GfxCaps.
inline void ProbeGLES20RenderTextureFormats(GfxCaps& caps)
{
    GLCapsSource& source = GetGLCapsSource();
    bool* rt = caps.supportsRenderTextureFormat;
    rt[0] = true;
    rt[1] = caps.hasDepthTexture;
    rt[3] = caps.hasShadowSamplers;
    rt[4] = source.ProbeRenderTextureFormat(GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5);
    rt[5] = source.ProbeRenderTextureFormat(GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4);
    rt[6] = source.ProbeRenderTextureFormat(GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1);
    rt[8] = false;
    rt[10] = false;
    const bool rg = Has("GL_EXT_texture_rg");
    rt[16] = rg;
    // Two extensions are needed: one to create the float texture and one to render into it. Even
    // then the driver has to report a complete framebuffer, and the one and two channel variants
    // also need GL_EXT_texture_rg. The half-float block follows the same scheme.
    if (Has("GL_OES_texture_float") && Has("GL_EXT_color_buffer_float"))
    {
        rt[11] = source.ProbeRenderTextureFormat(GL_RGBA, GL_RGBA, GL_FLOAT);
        if (rg)
        {
            rt[12] = source.ProbeRenderTextureFormat(kGLRgEXT, kGLRgEXT, GL_FLOAT);
            rt[14] = source.ProbeRenderTextureFormat(kGLRedEXT, kGLRedEXT, GL_FLOAT);
        }
    }
    if (Has("GL_OES_texture_half_float") && Has("GL_EXT_color_buffer_half_float"))
    {
        const unsigned half = caps.gles.halfFloatVertexType;
        rt[2] = source.ProbeRenderTextureFormat(GL_RGBA, GL_RGBA, half);
        if (rg)
        {
            rt[13] = source.ProbeRenderTextureFormat(kGLRgEXT, kGLRgEXT, half);
            rt[15] = source.ProbeRenderTextureFormat(kGLRedEXT, kGLRedEXT, half);
        }
    }
}

// The limits and switches both devices set the same way.
inline void SetCommonLimits(GfxCaps& caps)
{
    caps.shaderLevel = 30;
    caps.maxLights = 4;
    caps.hasAnisotropicFilter = Has("GL_EXT_texture_filter_anisotropic");
    // One means no anisotropy. It stays in place when the extension is missing or the query fails.
    caps.maxAnisotropy = 1;
    if (caps.hasAnisotropicFilter)
        QueryInt(kGLMaxTextureMaxAnisotropy, caps.maxAnisotropy);
    // Starts at 32 so that a failed query yields the upper bound. A driver reporting 96 units ends
    // at 32 and one reporting 0 ends at 1; the result is used for all three texture unit limits.
    int units = 32;
    QueryInt(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, units);
    units = Clamp(units, 1, 32);
    caps.maxTexUnits = caps.maxTexImageUnits = caps.maxTexCoords = units;
    QueryInt(GL_MAX_TEXTURE_SIZE, caps.maxTextureSize);
    QueryInt(GL_MAX_CUBE_MAP_TEXTURE_SIZE, caps.maxCubeMapSize);
    QueryInt(GL_MAX_RENDERBUFFER_SIZE, caps.maxRenderTextureSize);
    caps.supportsRenderToCubemap = true;
    caps.gles.hasNVDepthNonlinear = Has("GL_NV_depth_nonlinear");
    // Both extension strings and the entry point are required. InitGLES20Caps relies on this flag
    // before it raises the number of render targets.
    caps.gles.hasNVDrawBuffers = Has("GL_NV_draw_buffers") && Has("GL_NV_fbo_color_attachments")
        && Lookup("glDrawBuffersNV") != nullptr;
}
}

GLESExtensionEntries& GetGLES20ExtensionEntries()
{
    static GLESExtensionEntries entries;
    return entries;
}

GLESExtensionEntries& GetGLES30ExtensionEntries()
{
    static GLESExtensionEntries entries;
    return entries;
}

GLESExtensionEntries* GetCurrentGLESExtensionEntries()
{
    return GLESCapsDetail::g_CurrentEntries;
}

const char* GLCapsSource::GetString(unsigned name)
{
    return reinterpret_cast<const char*>(glGetString(name));
}

bool GLCapsSource::GetInteger(unsigned pname, int& value)
{
    // Drains errors left by earlier GL calls, so that the check after the query sees only an error
    // raised by this query.
    while (glGetError() != GL_NO_ERROR) {}
    // Queries into a local, so the caller's value changes only on success and true is returned
    // only then.
    GLint result = value;
    glGetIntegerv(pname, &result);
    if (glGetError() != GL_NO_ERROR)
        return false;
    value = result;
    return true;
}

void* GLCapsSource::LookupEntry(const char* name)
{
    return LookupGLEntry(name);
}

// Reads the MemTotal line of /proc/meminfo and converts it from kilobytes, rounding down: 3891234
// kB gives 3800. The result is 0 when the file cannot be opened or no such line is found.
uint64_t GLCapsSource::SystemMemoryMB()
{
    FILE* file = std::fopen("/proc/meminfo", "r");
    if (!file)
        return 0;
    unsigned long long kilobytes = 0;
    char line[256];
    while (std::fgets(line, sizeof(line), file))
        if (std::sscanf(line, "MemTotal: %llu kB", &kilobytes) == 1)
            break;
    std::fclose(file);
    return kilobytes / 1024;
}

// Builds a small framebuffer with an 8 by 8 texture of the given format and a 16-bit depth buffer,
// and asks the driver whether it is complete. Needs a current context. The three bindings it
// changes are saved first and restored at the end, so the caller's GL state survives.
bool GLCapsSource::ProbeRenderTextureFormat(unsigned internalFormat, unsigned format, unsigned type)
{
    GLint previousFramebuffer = 0, previousRenderbuffer = 0, previousTexture = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &previousRenderbuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);

    GLuint framebuffer = 0, depth = 0, texture = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &depth);
    glGenTextures(1, &texture);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, 8, 8);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minification filter expects mipmaps, which this texture lacks. Nearest filtering
    // and edge clamping keep sampling rules from having a say in the result.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), 8, 8, 0, format, type, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    // Detaching has to happen while the probe framebuffer is still bound; after the next binds the
    // same calls would alter the caller's framebuffer.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previousFramebuffer));
    glBindRenderbuffer(GL_RENDERBUFFER, GLuint(previousRenderbuffer));
    glBindTexture(GL_TEXTURE_2D, GLuint(previousTexture));
    glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(1, &depth);
    glDeleteFramebuffers(1, &framebuffer);
    // A format the driver rejects leaves GL errors behind. That is an expected outcome of a probe,
    // so they are cleared before later code checks for its own errors.
    while (glGetError() != GL_NO_ERROR) {}
    return complete;
}

// Only the pointer is stored and nothing here deletes it, so the source must outlive its use.
// Passing null returns to the built-in source. Install it before detection, since the results
// already gathered are not refreshed.
void SetGLCapsSource(GLCapsSource* source)
{
    GLESCapsDetail::SourceSlot() = source;
}

GLCapsSource& GetGLCapsSource()
{
    static GLCapsSource glSource;
    GLCapsSource* source = GLESCapsDetail::SourceSlot();
    return source ? *source : glSource;
}

// Searches the symbols already loaded into the process first and asks EGL only when that finds
// nothing. The process handle is opened once, under call_once, and kept open.
void* LookupGLEntry(const char* name)
{
    static void* self = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { self = dlopen(nullptr, RTLD_LAZY | RTLD_LOCAL); });
    if (name == nullptr || *name == '\0')
        return nullptr;
    if (self)
        if (void* entry = dlsym(self, name))
            return entry;
    // EGL may return a non-null pointer even for a function the driver does not support. Detection
    // therefore pairs entry points with an extension test before it turns on most of the optional
    // features.
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}

bool IsExtensionInList(const char* list, const char* name)
{
    return FindGLExtension(list, name);
}

// Works without a prior detection because it fetches the list itself. The first list obtained is
// kept for good, so a later context does not change the answers, unlike IsGLExtensionSupported,
// which follows the latest detection.
bool QueryGLExtension(const char* name)
{
    static std::string* extensions = nullptr;
    if (extensions == nullptr)
    {
        // A null answer is not cached. A call made too early, without a context, returns false and
        // the next call asks again.
        const char* list = GetGLCapsSource().GetString(GL_EXTENSIONS);
        if (list == nullptr)
            return false;
        // Kept for the process, also past the exit sequence.
        extensions = new std::string(list);
    }
    return FindGLExtension(extensions->c_str(), name);
}

bool IsGLExtensionSupported(const char* name)
{
    if (!GLESCapsDetail::g_ExtensionsKnown)
        return false;
    return IsExtensionInList(GLESCapsDetail::g_Extensions.c_str(), name);
}

// Skips three space-separated tokens, a prefix OpenGL, a prefix ES and one starting with a digit,
// and returns everything after them. "OpenGL ES 3.2 build 7" gives "build 7". A string that breaks
// the pattern, or ends right after the version number, gives "n/a".
std::string ParseGLESDriverVersion(const char* version)
{
    if (version == nullptr)
        return "n/a";
    const char* token = version;
    for (int index = 0; index < 3; ++index)
    {
        const bool ok = index == 0 ? std::strncmp(token, "OpenGL", 6) == 0
                      : index == 1 ? std::strncmp(token, "ES", 2) == 0
                      : (*token >= '0' && *token <= '9');
        if (!ok)
            return "n/a";
        const char* space = std::strchr(token, ' ');
        if (space == nullptr)
            return "n/a";
        token = space + 1;
    }
    return token;
}

// Estimates video memory as a quarter of the system memory after rounding it up to a power of two.
// 3800 MB rounds up to 4096 and gives 1024; 0, the answer for unknown memory, gives 0.
int VideoMemoryMBForSystemMemory(uint64_t systemMB)
{
    uint64_t power = 1;
    while (power < systemMB)
        power <<= 1;
    return int(power >> 2);
}

// Shared part of both detections. The extension list, the current entry table and hasMultisample
// must be ready beforehand. Callers may override the switches set here, so their own assignments
// have to come after this call.
void DetectGLESRenderer(GfxCaps& caps)
{
    using namespace GLESCapsDetail;
    GLCapsSource& source = GetGLCapsSource();
    GfxCapsGLES& gles = caps.gles;

    caps.vendorID = 0;
    caps.rendererID = 0;
    caps.rendererString = StringOrUnknown(source.GetString(GL_RENDERER));
    caps.vendorString = StringOrUnknown(source.GetString(GL_VENDOR));
    caps.versionString = StringOrUnknown(source.GetString(GL_VERSION));
    caps.fullVersionString = caps.versionString;
    caps.driverVersionString = ParseGLESDriverVersion(caps.versionString.c_str());
    caps.videoMemoryMB = float(VideoMemoryMBForSystemMemory(source.SystemMemoryMB()));

    QueryInt(GL_MAX_VERTEX_ATTRIBS, gles.maxAttributes);
    QueryInt(GL_MAX_VARYING_VECTORS, gles.maxVaryings);
    QueryInt(GL_MAX_VERTEX_TEXTURE_IMAGE_UNITS, gles.maxVertexTextures);
    // Zero means that no multisample extension has picked an enum, as on the ES 3.0 path, so the
    // common one is used. The limit is then queried only if multisampling is available.
    if (gles.samplesQueryEnum == 0)
        gles.samplesQueryEnum = kGLMaxSamples;
    if (caps.hasMultisample)
        QueryInt(gles.samplesQueryEnum, gles.maxSamples);

    const std::string& renderer = caps.rendererString;
    gles.isPowerVR = renderer.find("PowerVR") != std::string::npos;
    gles.isMali = renderer.find("Mali") != std::string::npos;
    gles.isAdreno = renderer.find("Adreno") != std::string::npos;
    gles.isTegra = renderer.find("Tegra") != std::string::npos;
    gles.isIntel = renderer.find("Intel") != std::string::npos;
    // The device's draw paths take the PowerVR road on every GPU.
    gles.isPowerVR = true;

    GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
    // Each of these three flags needs the extension string and its entry points, so code that sees
    // the flag set can call the entries without testing them again.
    gles.hasDebugMarker = Has("GL_EXT_debug_marker") && entries && entries->pushGroupMarker && entries->popGroupMarker;
    gles.hasAlphaTestQCOM = Has("GL_QCOM_alpha_test") && entries && entries->alphaFuncQCOM;
    gles.hasDebugKHR = Has("GL_KHR_debug") && entries && entries->debugMessageControl && entries->debugMessageCallback;
    gles.finishBeforeTextureUpdate = false;
    gles.emulateColorMaskZero = false;
    caps.clearOnFrameStart = true;

    ConsolePrintf("Renderer: %s\n", caps.rendererString.c_str());
    ConsolePrintf("Vendor:   %s\n", caps.vendorString.c_str());
    ConsolePrintf("Version:  %s\n", caps.versionString.c_str());
    if (g_ExtensionsKnown)
        ConsolePrintLongText(g_Extensions.c_str(), 1023);
    else
        ConsolePrintf("glGetString(GL_EXTENSIONS) - failure\n");

    SetGraphicsCapsGLES(&gles);
}

// The order matters: extension list, entry table, multisample choice, renderer, then limits and
// formats. Each step reads what the ones before it stored, and the render texture probe at the end
// needs the finished depth and half-float settings.
void InitGLES20Caps(GfxCaps& caps)
{
    // A detection for another level must not inherit what this one left.
    caps = GfxCaps();
    using namespace GLESCapsDetail;
    GfxCapsGLES& gles = caps.gles;
    ReadExtensions();
    InitGLES20ExtensionEntries();
    DetectGLES20Multisample(caps);
    DetectGLESRenderer(caps);
    gles.halfFloatVertexType = kGLHalfFloatOES;
    // Graphics start-up sets the program binary cache up once the device
    // exists; until then programs are compiled every time.
    gles.hasBinaryShaderCache = false;

    SetCommonLimits(caps);
    if (gles.hasNVDrawBuffers)
    {
        // The default count is the fallback for a failed query. The result is kept between 1 and
        // 4, so a driver offering 8 draw buffers is used with 4.
        int buffers = caps.maxRenderTargets;
        QueryInt(kGLMaxDrawBuffers, buffers);
        caps.maxRenderTargets = Clamp(buffers, 1, 4);
    }
    caps.hasMipLodBias = Has("GL_EXT_texture_lod_bias");
    caps.hasMipMaxLevel = Has("GL_APPLE_texture_max_level");
    caps.hasMultisampleRenderToTexture = gles.hasMultisampledRenderToTexture;
    caps.hasBlendMinMax = Has("GL_EXT_blend_minmax");
    caps.needsRenderTextureResolveWorkaround = true;
    caps.supports3DTextures = false;
    caps.npotSupport = (Has("GL_OES_texture_npot") || Has("GL_ARB_texture_non_power_of_two")) ? 2 : 1;
    // Without full support, level 2.0 promises nothing for compressed
    // textures of other sizes.
    caps.npotRestrictsCompressed = caps.npotSupport < 2;
    caps.npotRenderTextureSupport = caps.npotSupport;
    caps.hasSRGB = Has("GL_EXT_sRGB") && Has("GL_NV_sRGB_formats");
    const bool packed = Has("GL_OES_packed_depth_stencil");
    caps.supportsStencil = packed;
    // Adreno drivers that lack GL_OES_depth_texture_cube_map are denied the packed format even if
    // they report it. supportsStencil stays true for them, but stencil in a depth texture is ruled
    // out below.
    caps.hasPackedDepthStencil = packed && !(gles.isAdreno && !Has("GL_OES_depth_texture_cube_map"));
    caps.hasDepthTexture = Has("GL_OES_depth_texture") || Has("GL_GOOGLE_depth_texture");
    caps.hasStencilInDepthTexture = caps.hasPackedDepthStencil && caps.hasDepthTexture;
    // The ES 2.0 renderer draws its shadow maps as plain depth textures and
    // compares in the shader, whatever the driver offers.
    caps.hasShadowSamplers = false;
    caps.hasScreenSpaceShadowCollection = false;
    caps.noSoftShadows = true;
    caps.hasTwoSidedStencil = packed;
    caps.hasHalfFloatVertex = Has("GL_OES_vertex_half_float");

    caps.supportsTextureFormat[5] = caps.supportsTextureFormat[8] = caps.supportsTextureFormat[9] = false;
    DetectCompressedFormats(caps);
    caps.supportsTextureFormat[kTexFormatETC_RGB4] = Has("GL_OES_compressed_ETC1_RGB8_texture");

    gles.hasUniformBuffers = false;
    gles.useHighpFragmentPrecision = gles.isTegra || gles.isAdreno;
    gles.skipTinyAlphaGreaterTest = gles.isPowerVR || gles.isAdreno;
    if (gles.isPowerVR || gles.isAdreno)
    {
        gles.dynamicGeometryFromClientMemory = true;
        gles.dynamicGeometryFromClientMemoryIndices = true;
    }
    else
    {
        gles.dynamicGeometryFromClientMemory = gles.isMali;
        gles.dynamicGeometryFromClientMemoryIndices = true;
    }
    GLESExtensionEntries& e = GetGLES20ExtensionEntries();
    gles.hasDepth24 = Has("GL_OES_depth24");
    // Both map flags depend on unmapBuffer as well, because a buffer that can be mapped but not
    // unmapped is of no use.
    gles.hasMapBuffer = Has("GL_OES_mapbuffer") && e.mapBuffer && e.unmapBuffer;
    gles.hasMapBufferRange = Has("GL_EXT_map_buffer_range") && e.mapBufferRange && e.unmapBuffer;
    gles.hasDiscardFramebuffer = Has("GL_EXT_discard_framebuffer") && e.discardFramebuffer;
    gles.hasHalfFloatLinearFilter = Has("GL_OES_texture_half_float_linear");
    // Only one handheld generation needs the full colour mask; no such
    // device exists on this platform.
    gles.fullColorMaskOnMultisample = false;
    // Overrides the false set by DetectGLESRenderer, so it must stay after that call. The version
    // test limits the wait to Adreno contexts that report ES 2, not newer contexts driven through
    // this path.
    gles.finishBeforeTextureUpdate = gles.isAdreno && caps.versionString.find("OpenGL ES 2") != std::string::npos;

    ProbeGLES20RenderTextureFormats(caps);
}

// Assumes what core ES 3.0 guarantees and queries only limits and real extensions. Unlike the ES
// 2.0 path it runs no framebuffer probes, so render texture support follows from the lists and
// extension tests below.
void InitGLES30Caps(GfxCaps& caps)
{
    // A detection for another level must not inherit what this one left.
    caps = GfxCaps();
    using namespace GLESCapsDetail;
    GfxCapsGLES& gles = caps.gles;
    ReadExtensions();
    InitGLES30ExtensionEntries();
    // Set before DetectGLESRenderer because that function queries the sample limit only when this
    // is true.
    caps.hasMultisample = true;
    DetectGLESRenderer(caps);
    // Caps the attribute count at 11: a driver reporting 16 ends at 11, while one reporting 8
    // keeps 8.
    if (gles.maxAttributes >= 12)
        gles.maxAttributes = 11;
    gles.halfFloatVertexType = kGLHalfFloat;
    gles.hasBinaryShaderCache = false;

    SetCommonLimits(caps);
    int attachments = caps.maxRenderTargets;
    QueryInt(kGLMaxColorAttachments, attachments);
    caps.maxRenderTargets = attachments > 4 ? 4 : attachments;
    caps.hasMipLodBias = true;
    caps.hasMipMaxLevel = true;
    caps.hasBlendMinMax = true;
    caps.needsRenderTextureResolveWorkaround = false;
    caps.supports3DTextures = true;
    caps.npotSupport = 2;
    caps.npotRenderTextureSupport = 2;
    caps.hasSRGB = false;
    caps.supportsStencil = true;
    caps.hasPackedDepthStencil = true;
    caps.hasDepthTexture = true;
    caps.hasStencilInDepthTexture = true;
    caps.hasShadowSamplers = true;
    caps.hasScreenSpaceShadowCollection = false;
    caps.noSoftShadows = false;
    caps.hasTwoSidedStencil = true;
    caps.hasHalfFloatVertex = true;

    DetectCompressedFormats(caps);
    caps.supportsTextureFormat[kTexFormatETC_RGB4] = true;
    for (int f = kTexFormatEAC_R; f <= kTexFormatETC2_RGBA8; ++f)
        caps.supportsTextureFormat[f] = true;
    const bool astc = Has("GL_KHR_texture_compression_astc_ldr");
    // The range is inclusive and relies on the ASTC formats being consecutive; the one LDR
    // extension decides for all of them.
    for (int f = kTexFormatASTC_First; f <= kTexFormatASTC_Last; ++f)
        caps.supportsTextureFormat[f] = astc;

    bool* rt = caps.supportsRenderTextureFormat;
    for (int f : {0, 1, 3, 4, 5, 6, 7, 8, 16, 17, 18, 19})
        rt[f] = true;
    rt[10] = false;
    // A single extension decides for this whole group, half-float formats included. Without it
    // they are explicitly false.
    const bool floatTargets = Has("GL_EXT_color_buffer_float");
    for (int f : {2, 9, 11, 12, 13, 14, 15})
        rt[f] = floatTargets;

    QueryInt(kGLMaxUniformBlockSize, gles.maxUniformBlockSize);
    QueryInt(kGLMaxVertexUniformComponents, gles.maxVertexUniformComponents);
    gles.hasUniformBuffers = true;
    gles.useHighpFragmentPrecision = true;
    gles.isMaliEmulator = caps.rendererString.find("Mali OpenGL ES Emulator") != std::string::npos;
    // The binary cache is set up after detection; graphics start-up calls
    // this again once its verdict is known.
    UpdateGLESCapsForBinaryCache(caps);
    // Adreno takes a separate buffer path: no vertex array objects, no orphaning, and a rebind
    // after mapping. The flags rest on the renderer name found by DetectGLESRenderer.
    gles.useVertexArrayObjects = !gles.isAdreno;
    gles.hasTransformFeedbackSkinning = true;
    gles.useBufferOrphaning = !gles.isAdreno;
    gles.requireBufferRebindAfterMap = gles.isAdreno;
}

void UpdateGLESCapsForBinaryCache(GfxCaps& caps)
{
    // Leaves the caps alone unless the last detection was for ES 3.0, which makes the later call
    // from graphics start-up harmless on an ES 2.0 device.
    if (GetCurrentGLESExtensionEntries() != &GetGLES30ExtensionEntries())
        return;
    caps.gles.useProgramBinaryCache = caps.gles.hasBinaryShaderCache || caps.rendererString != "Mali OpenGL ES Emulator";
}
