// GL contexts over the active back end, renderbuffer storage from layers,
// presentation with read-back for the present observers, and the copies
// between framebuffers that presenting needs. Level-2 contexts get only
// OpenGL ES 2.0 calls: no read and draw framebuffer targets, no blit.
#include "PlatformKit/GL/GLContext.h"

#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/GL/GLBackend.h"
#include "PlatformKit/GL/GLLayer.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>

namespace plat
{
namespace GLContextDetail
{
// One slot per thread, as GL's own current context is. It holds a plain pointer that owns nothing,
// so the destructor has to clear it when the context that goes away is the current one.
thread_local GLContext* tCurrent = nullptr;

// Process-wide registry behind the present observers. The ids in askedOnly are a subset of the
// keys of list: adding and removing keep both in step under the mutex, and nextFrameRead relies on
// it when it compares their sizes.
struct Observers
{
    std::mutex mutex;
    // Ordered by id, and ids grow, so a present calls its observers in the order they were
    // registered.
    std::map<uint64_t, GLContext::PresentObserver> list;
    // The ids in the list that see only the frames asked for.
    std::set<uint64_t> askedOnly;
    // Set by askForFrame and cleared by the next present that gets as far as choosing observers.
    // It is a flag, not a count: three requests before one present yield one frame.
    bool frameAsked = false;
    // Starts at 1, so 0 is never handed out as an id.
    uint64_t nextId = 1;
};
// A function-local static is built on first use, so an observer registered during static
// initialisation of another file finds the registry ready.
Observers& PresentObservers()
{
    static Observers observers;
    return observers;
}
// Atomic because contexts on different threads may present at the same time; the count is not tied
// to the observers' mutex.
std::atomic<uint64_t>& Presents()
{
    static std::atomic<uint64_t> count{0};
    return count;
}

// Restores the current context when a scope ends.
class CurrentScope
{
public:
    explicit CurrentScope(GLContext* context) : m_Previous(GLContext::current())
    {
        // Switching is skipped when the context is already current, which spares a call into the
        // back end.
        if (context != m_Previous)
            GLContext::setCurrent(context);
    }
    ~CurrentScope()
    {
        // Compares with what is current now, not with what the constructor asked for. If the
        // switch failed, the slot still holds the previous context and nothing is undone.
        if (GLContext::current() != m_Previous)
            GLContext::setCurrent(m_Previous);
    }

private:
    GLContext* m_Previous;
};

// The GL state a quad drawing changes, saved and put back, so the engine's
// state cache never sees a change it did not make.
struct QuadState
{
    // These integers are GL object names and the active texture unit; texture is the 2D binding of
    // unit 0, the unit the quad samples from, not of the caller's active unit.
    GLint framebuffer = 0, program = 0, activeTexture = 0, texture = 0, arrayBuffer = 0, vertexArray = 0;
    GLint viewport[4] = {};
    GLboolean colorMask[4] = {};
    GLboolean capabilities[6] = {};
    // Vertex attribute 0, the one the quad uses for its corners. Its buffer is kept apart from
    // arrayBuffer because an attribute remembers the buffer bound when its pointer was set.
    GLint attribEnabled = 0, attribSize = 0, attribType = 0, attribNormalized = 0, attribStride = 0, attribBuffer = 0;
    void* attribPointer = nullptr;
};
// The order matters: entry i here belongs to capabilities[i] in QuadState, for saving and for
// restoring. Adding an entry means enlarging both arrays and the loops that count to 6.
constexpr GLenum kQuadCapabilities[6] = {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER};

// Reads the state the quad will change, and also leaves unit 0 active and, on level 3, vertex
// array 0 bound. The drawing depends on both, so it must follow this call and end with
// RestoreQuadState at the same api.
QuadState SaveQuadState(int api)
{
    QuadState s;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &s.framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &s.program);
    // The unit has to be read before switching to unit 0, and the texture binding after it, since
    // GL_TEXTURE_BINDING_2D answers for the active unit.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &s.activeTexture);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &s.arrayBuffer);
    if (api >= 3)
    {
        // With array 0 bound, the attribute queries below and the quad's own attribute setup touch
        // the default vertex array, so the caller's array object keeps its attributes unchanged.
        // Level 2 has no such core binding to ask for.
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &s.vertexArray);
        glBindVertexArray(0);
    }
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    glGetBooleanv(GL_COLOR_WRITEMASK, s.colorMask);
    for (int i = 0; i < 6; ++i)
        s.capabilities[i] = glIsEnabled(kQuadCapabilities[i]);
    glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &s.attribEnabled);
    glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_SIZE, &s.attribSize);
    glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_TYPE, &s.attribType);
    glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &s.attribNormalized);
    glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &s.attribStride);
    glGetVertexAttribiv(0, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &s.attribBuffer);
    glGetVertexAttribPointerv(0, GL_VERTEX_ATTRIB_ARRAY_POINTER, &s.attribPointer);
    return s;
}

// Undoes the quad's changes in an order that respects GL's dependencies: attribute 0 while vertex
// array 0 is still bound, the texture while unit 0 is still active, and the caller's array and
// unit after them.
void RestoreQuadState(const QuadState& s, int api)
{
    // glVertexAttribPointer captures the buffer bound to GL_ARRAY_BUFFER, so the attribute's old
    // buffer is bound first; the caller's own array buffer binding comes back a few lines down.
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(s.attribBuffer));
    glVertexAttribPointer(0, s.attribSize, static_cast<GLenum>(s.attribType), static_cast<GLboolean>(s.attribNormalized),
                          s.attribStride, s.attribPointer);
    // The quad has enabled the attribute, so an attribute that was enabled before needs nothing.
    if (!s.attribEnabled)
        glDisableVertexAttribArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(s.arrayBuffer));
    for (int i = 0; i < 6; ++i)
        (s.capabilities[i] ? glEnable : glDisable)(kQuadCapabilities[i]);
    glColorMask(s.colorMask[0], s.colorMask[1], s.colorMask[2], s.colorMask[3]);
    glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(s.texture));
    glActiveTexture(static_cast<GLenum>(s.activeTexture));
    glUseProgram(static_cast<GLuint>(s.program));
    if (api >= 3)
        glBindVertexArray(static_cast<GLuint>(s.vertexArray));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(s.framebuffer));
}

// Answers the shader's name, or 0 after logging the compiler's text. GL never uses 0 as a shader
// name, so callers can test the result directly.
GLuint CompileShader(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char text[512] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        Log(LogLevel::Error, "GL: the quad shader does not compile: %s", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// GLSL ES 1.00, which every level compiles: a full-screen strip from the
// corners in clip space, sampling the texture over its whole area.
// flip is 1, or -1 for a texture whose first row is the image's top.
constexpr const char* kQuadVertexShader = "attribute vec2 corner;\n"
                                          "uniform float flip;\n"
                                          "varying vec2 uv;\n"
                                          "void main() { uv = vec2(corner.x, corner.y * flip) * 0.5 + 0.5; gl_Position = vec4(corner, 0.0, 1.0); }\n";
constexpr const char* kQuadFragmentShader = "precision mediump float;\n"
                                            "uniform sampler2D image;\n"
                                            "varying vec2 uv;\n"
                                            "void main() { gl_FragColor = texture2D(image, uv); }\n";
} // namespace GLContextDetail

// Takes over a native handle that create has already obtained; the destructor gives it back to the
// same back end.
GLContext::GLContext(GLBackend* backend, void* handle, int api, std::shared_ptr<GLShareGroup> group)
    : m_Backend(backend), m_Handle(handle), m_Api(api), m_ShareGroup(std::move(group))
{
}

// Checks the request, makes the native context, puts the thread's native current context back and
// only then wraps the handle. The slot tCurrent is never touched, so slot and native state agree
// again on success and on failure.
std::shared_ptr<GLContext> GLContext::create(int api, GLContext* share)
{
    if (api != 2 && api != 3)
    {
        Log(LogLevel::Error, "GL: unsupported API level %d", api);
        return nullptr;
    }
    // Sharing across levels is refused here, before the back end is asked.
    if (share && share->m_Api != api)
    {
        Log(LogLevel::Error, "GL: a shared context must have the API level %d of its share context", share->m_Api);
        return nullptr;
    }
    GLBackend& backend = GLBackend::active();
    if (share && share->m_Backend != &backend)
    {
        Log(LogLevel::Error, "GL: the share context belongs to another back end");
        return nullptr;
    }
    GLContext* previous = current();
    void* handle = backend.createContext(api, share ? share->m_Handle : nullptr);
    // Context creation may have changed the native current context.
    backend.makeCurrent(previous && previous->m_Backend == &backend ? previous->m_Handle : nullptr);
    if (!handle)
        return nullptr;
    // Sharing contexts hold the same group object, so comparing shareGroup pointers tells whether
    // two contexts were made to share.
    auto group = share ? share->m_ShareGroup : std::make_shared<GLShareGroup>();
    return std::shared_ptr<GLContext>(new GLContext(&backend, handle, api, std::move(group)));
}

// When level 3 cannot be made, the back end has logged why before level 2 is tried, so an error in
// the log may precede a usable context.
std::shared_ptr<GLContext> GLContext::createBest()
{
    if (auto context = create(3))
        return context;
    return create(2);
}

GLContext::~GLContext()
{
    // GL calls act on the current context, so the framebuffer is deleted before the context is
    // released. The slot is cleared as well, or current() would go on returning a destroyed
    // object.
    if (GLContextDetail::tCurrent == this)
    {
        if (m_ReadFramebuffer)
            glDeleteFramebuffers(1, &m_ReadFramebuffer);
        m_Backend->makeCurrent(nullptr);
        GLContextDetail::tCurrent = nullptr;
    }
    m_Backend->destroyContext(m_Handle);
}

// The back end comes from the context itself, and from the active one when there is no context to
// ask. The slot changes after the back end has agreed, so a refusal leaves it as it was.
bool GLContext::setCurrent(GLContext* context)
{
    GLBackend& backend = context ? *context->m_Backend : GLBackend::active();
    if (!backend.makeCurrent(context ? context->m_Handle : nullptr))
        return false;
    GLContextDetail::tCurrent = context;
    return true;
}

GLContext* GLContext::current()
{
    return GLContextDetail::tCurrent;
}

// Works on whatever renderbuffer is bound, and refuses binding 0, which has no storage to define.
// A layer of 320 x 480 points at scale 2 gives storage of 640 x 960 pixels.
bool GLContext::renderbufferStorageFromDrawable(const GLLayer* layer)
{
    if (current() != this)
    {
        Log(LogLevel::Error, "GL: renderbuffer storage asked of a context that is not current");
        return false;
    }
    GLint bound = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &bound);
    if (bound == 0)
    {
        Log(LogLevel::Error, "GL: no renderbuffer bound for the drawable storage");
        return false;
    }
    if (!layer)
    {
        // Giving the storage back: the smallest storage GL allows.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
        return glGetError() == GL_NO_ERROR;
    }
    int width = 0, height = 0;
    layer->drawablePixelSize(width, height);
    GLenum format = layer->colorFormat() == DrawableColorFormat::RGB565 ? GL_RGB565 : GL_RGBA8;
    // GL keeps an error until it is read. Older ones are drained here, so that the check after the
    // storage call reports that call and not something the caller did earlier.
    while (glGetError() != GL_NO_ERROR)
    {
    }
    // The layer limits its size to 1 through 16384, but a driver's own maximum may be lower; GL
    // then reports an error, which is logged with the size.
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    GLenum error = glGetError();
    if (error != GL_NO_ERROR)
    {
        Log(LogLevel::Error, "GL: renderbuffer storage of %dx%d failed (0x%04X)", width, height, error);
        return false;
    }
    return true;
}

// An empty or negative size gives an empty image without touching GL. The pixels come from the
// framebuffer bound for reading, so the caller binds it first.
FrameImage ReadFramebufferPixels(int width, int height)
{
    FrameImage image;
    if (width <= 0 || height <= 0)
        return image;
    image.width = width;
    image.height = height;
    // The cast makes the whole product a size_t, so large frames are not multiplied in int.
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    // Rows must be packed without gaps. Under an alignment of 8, a row 3 pixels wide would take 16
    // bytes instead of 12 and run past the buffer sized above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    // GL's rows start at the bottom; images start at the top: the rows swap
    // in place, through one row of scratch, so a frame costs one buffer.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> scratch(row);
    // With 5 rows, 0 swaps with 4 and 1 with 3, and the middle row 2 stays where it is.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
    {
        uint8_t* a = image.rgba.data() + static_cast<size_t>(top) * row;
        uint8_t* b = image.rgba.data() + static_cast<size_t>(bottom) * row;
        std::copy_n(a, row, scratch.data());
        std::copy_n(b, row, a);
        std::copy_n(scratch.data(), row, b);
    }
    return image;
}

namespace GLContextDetail
{
// An empty function means no overlay; presentRenderbuffer tests for that before calling it.
GLContext::PresentOverlay& Overlay()
{
    static GLContext::PresentOverlay overlay;
    return overlay;
}
} // namespace GLContextDetail

void GLContext::setPresentOverlay(PresentOverlay overlay) { GLContextDetail::Overlay() = std::move(overlay); }

// Attaches the bound renderbuffer to a private framebuffer, then runs overlay, read-back and back
// end in that order, so that observers and window both see the overlay. Answers false when the
// context is not current, nothing is bound or the framebuffer is incomplete; such a present is not
// counted.
bool GLContext::presentRenderbuffer()
{
    if (current() != this)
    {
        Log(LogLevel::Error, "GL: present asked of a context that is not current");
        return false;
    }
    GLint renderbuffer = 0, readFramebuffer = 0, drawFramebuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
    if (renderbuffer == 0)
    {
        Log(LogLevel::Error, "GL: no renderbuffer bound to present");
        return false;
    }
    // Level 2 has one framebuffer binding, which reads and draws.
    const GLenum readTarget = m_Api >= 3 ? GL_READ_FRAMEBUFFER : GL_FRAMEBUFFER;
    if (m_Api >= 3)
    {
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
    }
    else
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &readFramebuffer);
    GLint width = 0, height = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &height);

    // Framebuffer objects are not shared between contexts, so each context makes its own on its
    // first present.
    if (!m_ReadFramebuffer)
        glGenFramebuffers(1, &m_ReadFramebuffer);
    glBindFramebuffer(readTarget, m_ReadFramebuffer);
    glFramebufferRenderbuffer(readTarget, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer));
    bool complete = glCheckFramebufferStatus(readTarget) == GL_FRAMEBUFFER_COMPLETE;
    if (complete && GLContextDetail::Overlay())
    {
        // Drawn into the presented renderbuffer itself.
        glBindFramebuffer(GL_FRAMEBUFFER, m_ReadFramebuffer);
        GLContextDetail::Overlay()(width, height);
        glBindFramebuffer(readTarget, m_ReadFramebuffer);
    }
    if (complete)
    {
        std::vector<PresentObserver> observers;
        {
            // The observers are copied under the lock and called after it is released, so one may
            // add or remove observers, or ask for another frame, without deadlock. One removed
            // meanwhile may still get this frame from the copy.
            auto& o = GLContextDetail::PresentObservers();
            std::lock_guard<std::mutex> lock(o.mutex);
            const bool asked = o.frameAsked;
            o.frameAsked = false;
            for (auto& [id, fn] : o.list)
                if (asked || o.askedOnly.count(id) == 0)
                    observers.push_back(fn);
        }
        // Reading back makes the CPU wait for the GPU, so a frame nobody takes skips it.
        if (!observers.empty())
        {
            FrameImage image = ReadFramebufferPixels(width, height);
            for (auto& fn : observers)
                fn(image);
        }
        m_Backend->present(*this, m_ReadFramebuffer, width, height);
        GLContextDetail::Presents().fetch_add(1);
    }
    else
        Log(LogLevel::Error, "GL: the presented renderbuffer cannot be read");
    // Bound again because the overlay, an observer or the back end may have changed the binding.
    // The renderbuffer is then detached: while attached it would keep its storage even after the
    // caller deletes it.
    glBindFramebuffer(readTarget, m_ReadFramebuffer);
    glFramebufferRenderbuffer(readTarget, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, 0);
    glBindFramebuffer(readTarget, static_cast<GLuint>(readFramebuffer));
    // The overlay's binding replaced the draw framebuffer too, so level 3 puts both back.
    if (m_Api >= 3)
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFramebuffer));
    return complete;
}

void GLContext::copyFramebuffer(unsigned source, int width, int height, unsigned destination, int destinationWidth,
                                int destinationHeight)
{
    // Equal sizes map pixel to pixel, so nearest filtering copies exactly; linear filtering is for
    // scaling.
    const bool sameSize = width == destinationWidth && height == destinationHeight;
    if (m_Api >= 3)
    {
        GLint read = 0, draw = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
        glBlitFramebuffer(0, 0, width, height, 0, 0, destinationWidth, destinationHeight, GL_COLOR_BUFFER_BIT,
                          sameSize ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
        return;
    }
    // The source's colour into this context's copy texture, then the quad.
    GLint framebuffer = 0, active = 0, bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    if (!m_CopyTexture)
        glGenTextures(1, &m_CopyTexture);
    glBindTexture(GL_TEXTURE_2D, m_CopyTexture);
    const GLint filter = sameSize ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // OpenGL ES 2.0 treats a texture whose size is not a power of two as incomplete, and samples
    // black, unless it clamps to the edge and uses a filter without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, source);
    // The copy may not ask for components the source lacks (RGB565).
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    // This defines the texture's storage afresh on each copy, so a source of another size needs no
    // extra handling. A source without alpha bits, such as RGB565, is copied as GL_RGB.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, alphaBits > 0 ? GL_RGBA : GL_RGB, 0, 0, width, height, 0);
    // The caller's bindings go back before the quad is drawn, because drawTexture saves and
    // restores whatever it finds.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    glActiveTexture(static_cast<GLenum>(active));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    drawTexture(m_CopyTexture, destination, destinationWidth, destinationHeight);
}

void GLContext::drawTexture(unsigned texture, unsigned destination, int destinationWidth, int destinationHeight)
{
    drawTextureInRect(texture, destination, 0, 0, destinationWidth, destinationHeight, false);
}

// Builds the program and corner buffer on the first call, then draws four vertices between
// SaveQuadState and RestoreQuadState. The viewport alone places the quad: its corners span clip
// space, so they land on the rectangle's corners.
void GLContext::drawTextureInRect(unsigned texture, unsigned destination, int x, int y, int width, int height,
                                  bool topRowFirst)
{
    using namespace GLContextDetail;
    if (!m_QuadProgram)
    {
        GLuint vertex = CompileShader(GL_VERTEX_SHADER, kQuadVertexShader);
        GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kQuadFragmentShader);
        if (!vertex || !fragment)
        {
            // One of the two may have compiled; glDeleteShader ignores 0, so both can be passed.
            // m_QuadProgram stays 0, and the next call tries again.
            glDeleteShader(vertex);
            glDeleteShader(fragment);
            return;
        }
        GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        // Takes effect at linking, so it must come before it. Location 0 is the attribute whose
        // state is saved and restored.
        glBindAttribLocation(program, 0, "corner");
        glLinkProgram(program);
        // Attached shaders are only marked for deletion and live on until the program is deleted.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked)
        {
            Log(LogLevel::Error, "GL: the quad program does not link");
            glDeleteProgram(program);
            return;
        }
        m_QuadProgram = program;
        m_QuadTextureUniform = glGetUniformLocation(program, "image");
        m_QuadFlipUniform = glGetUniformLocation(program, "flip");
        // Bottom left, bottom right, top left, top right: the order in which a triangle strip
        // covers the square with two triangles.
        static const GLfloat kCorners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
        GLint arrayBuffer = 0;
        // Saved by hand, since SaveQuadState runs later and would otherwise record the quad's
        // buffer as the caller's.
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGenBuffers(1, &m_QuadBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, m_QuadBuffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
    }
    const QuadState saved = SaveQuadState(m_Api);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(x, y, width, height);
    // Left on, these could clip, blend or reject the quad's pixels according to the caller's
    // settings.
    for (GLenum capability : kQuadCapabilities)
        glDisable(capability);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glUseProgram(m_QuadProgram);
    glUniform1i(m_QuadTextureUniform, 0);
    // At the top corners y is 1: flip 1 gives v = 1 * 0.5 + 0.5 = 1, the texture's last row, while
    // flip -1 gives v = 0, its first row.
    glUniform1f(m_QuadFlipUniform, topRowFirst ? -1.0f : 1.0f);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindBuffer(GL_ARRAY_BUFFER, m_QuadBuffer);
    // Stride 0 means tightly packed, here 8 bytes a corner, and the null pointer is offset 0 in
    // the buffer bound just above.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    RestoreQuadState(saved, m_Api);
}

uint64_t GLContext::addPresentObserver(PresentObserver observer)
{
    auto& o = GLContextDetail::PresentObservers();
    std::lock_guard<std::mutex> lock(o.mutex);
    uint64_t id = o.nextId++;
    o.list[id] = std::move(observer);
    return id;
}

// Registers in both containers under one lock, so no present can take the observer for one of
// every frame.
uint64_t GLContext::addAskedFrameObserver(PresentObserver observer)
{
    auto& o = GLContextDetail::PresentObservers();
    std::lock_guard<std::mutex> lock(o.mutex);
    uint64_t id = o.nextId++;
    o.list[id] = std::move(observer);
    o.askedOnly.insert(id);
    return id;
}

// An unknown or already removed id does nothing.
void GLContext::removePresentObserver(uint64_t id)
{
    auto& o = GLContextDetail::PresentObservers();
    std::lock_guard<std::mutex> lock(o.mutex);
    o.list.erase(id);
    o.askedOnly.erase(id);
}

void GLContext::askForFrame()
{
    auto& o = GLContextDetail::PresentObservers();
    std::lock_guard<std::mutex> lock(o.mutex);
    o.frameAsked = true;
}

bool GLContext::nextFrameRead()
{
    auto& o = GLContextDetail::PresentObservers();
    std::lock_guard<std::mutex> lock(o.mutex);
    // With three observers listed and two of them for asked frames, 3 > 2 shows that one wants
    // every frame.
    return o.frameAsked || o.list.size() > o.askedOnly.size();
}

uint64_t GLContext::presentCount()
{
    return GLContextDetail::Presents().load();
}

std::string GLContext::versionString()
{
    // glGetString answers for the current context. The scope makes this one current and puts the
    // previous one back after the text has been copied into the string.
    GLContextDetail::CurrentScope scope(this);
    const GLubyte* text = glGetString(GL_VERSION);
    // A null answer, as when no context could be made current, becomes an empty string, since a
    // std::string must not be built from null.
    return text ? reinterpret_cast<const char*>(text) : "";
}
} // namespace plat
