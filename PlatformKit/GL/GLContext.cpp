// GL contexts over the active back end, renderbuffer storage from layers,
// and presentation with read-back for the present observers.
#include "PlatformKit/GL/GLContext.h"

#include "PlatformKit/Foundation/Log.h"
#include "PlatformKit/GL/GLBackend.h"
#include "PlatformKit/GL/GLLayer.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <map>
#include <mutex>

namespace plat
{
namespace GLContextDetail
{
thread_local GLContext* tCurrent = nullptr;

struct Observers
{
    std::mutex mutex;
    std::map<uint64_t, GLContext::PresentObserver> list;
    uint64_t nextId = 1;
};
Observers& PresentObservers()
{
    static Observers observers;
    return observers;
}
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
        if (context != m_Previous)
            GLContext::setCurrent(context);
    }
    ~CurrentScope()
    {
        if (GLContext::current() != m_Previous)
            GLContext::setCurrent(m_Previous);
    }

private:
    GLContext* m_Previous;
};
} // namespace GLContextDetail

GLContext::GLContext(GLBackend* backend, void* handle, int api, std::shared_ptr<GLShareGroup> group)
    : m_Backend(backend), m_Handle(handle), m_Api(api), m_ShareGroup(std::move(group))
{
}

std::shared_ptr<GLContext> GLContext::create(int api, GLContext* share)
{
    if (api != 2 && api != 3)
    {
        Log(LogLevel::Error, "GL: unsupported API level %d", api);
        return nullptr;
    }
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
    auto group = share ? share->m_ShareGroup : std::make_shared<GLShareGroup>();
    return std::shared_ptr<GLContext>(new GLContext(&backend, handle, api, std::move(group)));
}

std::shared_ptr<GLContext> GLContext::createBest()
{
    if (auto context = create(3))
        return context;
    return create(2);
}

GLContext::~GLContext()
{
    if (GLContextDetail::tCurrent == this)
    {
        if (m_ReadFramebuffer)
            glDeleteFramebuffers(1, &m_ReadFramebuffer);
        m_Backend->makeCurrent(nullptr);
        GLContextDetail::tCurrent = nullptr;
    }
    m_Backend->destroyContext(m_Handle);
}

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
    while (glGetError() != GL_NO_ERROR)
    {
    }
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    GLenum error = glGetError();
    if (error != GL_NO_ERROR)
    {
        Log(LogLevel::Error, "GL: renderbuffer storage of %dx%d failed (0x%04X)", width, height, error);
        return false;
    }
    return true;
}

FrameImage ReadFramebufferPixels(int width, int height)
{
    FrameImage image;
    if (width <= 0 || height <= 0)
        return image;
    image.width = width;
    image.height = height;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    // GL's rows start at the bottom; images start at the top.
    image.rgba.resize(pixels.size());
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + static_cast<size_t>(height - 1 - y) * row, row, image.rgba.data() + static_cast<size_t>(y) * row);
    return image;
}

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
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
    GLint width = 0, height = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &height);

    if (!m_ReadFramebuffer)
        glGenFramebuffers(1, &m_ReadFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_ReadFramebuffer);
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer));
    bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete)
    {
        std::vector<PresentObserver> observers;
        {
            auto& o = GLContextDetail::PresentObservers();
            std::lock_guard<std::mutex> lock(o.mutex);
            for (auto& [id, fn] : o.list)
                observers.push_back(fn);
        }
        if (!observers.empty())
        {
            FrameImage image = ReadFramebufferPixels(width, height);
            for (auto& fn : observers)
                fn(image);
        }
        m_Backend->present(width, height);
        GLContextDetail::Presents().fetch_add(1);
    }
    else
        Log(LogLevel::Error, "GL: the presented renderbuffer cannot be read");
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawFramebuffer));
    return complete;
}

uint64_t GLContext::addPresentObserver(PresentObserver observer)
{
    auto& o = GLContextDetail::PresentObservers();
    std::lock_guard<std::mutex> lock(o.mutex);
    uint64_t id = o.nextId++;
    o.list[id] = std::move(observer);
    return id;
}

void GLContext::removePresentObserver(uint64_t id)
{
    auto& o = GLContextDetail::PresentObservers();
    std::lock_guard<std::mutex> lock(o.mutex);
    o.list.erase(id);
}

uint64_t GLContext::presentCount()
{
    return GLContextDetail::Presents().load();
}

std::string GLContext::versionString()
{
    GLContextDetail::CurrentScope scope(this);
    const GLubyte* text = glGetString(GL_VERSION);
    return text ? reinterpret_cast<const char*>(text) : "";
}
} // namespace plat
