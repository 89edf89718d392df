// Capability detection for the OpenGL ES devices: fills the capability record
// and resolves the GL entry points that are not core ES 2.0 into the current
// extension entry table. Detection reads GL through a capability source that
// tests may replace, so that paths tied to other GPU families (their renderer
// strings, extension lists and limits) run on any machine.
#pragma once

#include <cstdint>
#include <string>

struct GfxCaps;

// GL entry points beyond core ES 2.0; a null entry means "not available".
struct GLESExtensionEntries
{
    void* pushGroupMarker = nullptr;
    void* popGroupMarker = nullptr;
    void* genQueries = nullptr;
    void* deleteQueries = nullptr;
    void* beginQuery = nullptr;
    void* endQuery = nullptr;
    void* getQueryObjectuiv = nullptr;
    void* getProgramBinary = nullptr;
    void* programBinary = nullptr;
    void* getActiveUniformBlockiv = nullptr;
    void* getActiveUniformBlockName = nullptr;
    void* uniformBlockBinding = nullptr;
    void* getActiveUniformsiv = nullptr;
    void* bindBufferBase = nullptr;
    void* mapBufferRange = nullptr;
    void* unmapBuffer = nullptr;
    void* flushMappedBufferRange = nullptr;
    void* renderbufferStorageMultisample = nullptr;
    void* alphaFuncQCOM = nullptr;
    void* debugMessageControl = nullptr;
    void* debugMessageCallback = nullptr;
    void* queryCounter = nullptr;
    void* getQueryObjectui64v = nullptr;
    // ES 2.0 only.
    void* discardFramebuffer = nullptr;
    void* mapBuffer = nullptr;
    void* resolveMultisampleFramebufferAPPLE = nullptr;
    void* framebufferTexture2DMultisample = nullptr;
    void* drawBuffers = nullptr;
};

GLESExtensionEntries& GetGLES20ExtensionEntries();
GLESExtensionEntries& GetGLES30ExtensionEntries();
// The table of the device detected last; null before any detection.
GLESExtensionEntries* GetCurrentGLESExtensionEntries();

// Where detection reads GL from. The default reads the current context;
// every call needs a current context. Tests derive from it and override
// what a profile changes, passing the rest on.
class GLCapsSource
{
public:
    virtual ~GLCapsSource() = default;
    // glGetString; may answer null.
    virtual const char* GetString(unsigned name);
    // glGetIntegerv; false leaves `value` unchanged (GL reported an error).
    virtual bool GetInteger(unsigned pname, int& value);
    // A GL function by name, or null.
    virtual void* LookupEntry(const char* name);
    // Installed system memory in MB.
    virtual uint64_t SystemMemoryMB();
    // Whether a colour texture of the given GL formats, 8x8 with a 16-bit
    // depth renderbuffer, makes a complete framebuffer. Bindings are kept.
    virtual bool ProbeRenderTextureFormat(unsigned internalFormat, unsigned format, unsigned type);
};

// Replaces the capability source (null: the GL one). The caller keeps it
// alive while detection may run.
void SetGLCapsSource(GLCapsSource* source);
GLCapsSource& GetGLCapsSource();

// Fill `caps` for the ES 2.0 or ES 3.0 device. The context must be current.
void InitGLES20Caps(GfxCaps& caps);
void InitGLES30Caps(GfxCaps& caps);

// Recomputes the switches that follow the program binary cache's verdict
// (caps.gles.hasBinaryShaderCache), once its set-up has run after detection:
// for the ES 3.0 entry table, useProgramBinaryCache is on when the cache is
// on or the renderer is not "Mali OpenGL ES Emulator". ES 2.0 leaves it as
// detected.
void UpdateGLESCapsForBinaryCache(GfxCaps& caps);
// Strings, vendor family, limits, debug and alpha-test extensions, log lines.
void DetectGLESRenderer(GfxCaps& caps);

// The function of that name from the process's global symbols, else from
// EGL (where GL extension functions come from); null when neither has it.
// The answer of EGL is a stub for unknown names, so callers also check the
// extension that provides the function.
void* LookupGLEntry(const char* name);

// Whether the extension list of the detected context names `name` as a whole
// word. False before detection, when GL gave no list, for an empty name and
// for a name with a space.
bool IsGLExtensionSupported(const char* name);
// The same test against an explicit space-separated list (null: none).
bool IsExtensionInList(const char* list, const char* name);
// The same test against the current context's own list, read once for the
// process (through the caps source) and answered from then on from the copy;
// false while GL gives no list, which is asked again next time.
bool QueryGLExtension(const char* name);

// The driver part of a GL_VERSION text "OpenGL ES <digit...> <driver...>",
// else "n/a".
std::string ParseGLESDriverVersion(const char* version);
// The video memory estimate for a machine with `systemMB` of memory: the
// smallest power of two at least `systemMB`, divided by 4.
int VideoMemoryMBForSystemMemory(uint64_t systemMB);
