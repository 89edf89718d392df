// The headless GL back end: EGL on Mesa's surfaceless platform. Contexts are
// made current without any surface; everything is drawn into framebuffer
// objects, and presenting feeds the present observers and flushes the frame.
#include "PlatformKit/GL/GLBackend.h"

#include "PlatformKit/Foundation/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <mutex>

namespace plat
{
namespace HeadlessGLDetail
{
class EglBackend final : public GLBackend
{
public:
    void* createContext(int api, void* share) override
    {
        if (!initialise())
            return nullptr;
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, api, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        EGLContext context = eglCreateContext(m_Display, m_Config, share ? static_cast<EGLContext>(share) : EGL_NO_CONTEXT, attributes);
        if (context == EGL_NO_CONTEXT)
        {
            Log(LogLevel::Error, "EGL: cannot create an OpenGL ES %d context (0x%04X)", api, static_cast<unsigned>(eglGetError()));
            return nullptr;
        }
        return context;
    }

    void destroyContext(void* context) override
    {
        if (m_Display != EGL_NO_DISPLAY && context)
        {
            if (eglGetCurrentContext() == static_cast<EGLContext>(context))
                eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(m_Display, static_cast<EGLContext>(context));
        }
    }

    bool makeCurrent(void* context) override
    {
        if (!initialise())
            return context == nullptr;
        if (!eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, context ? static_cast<EGLContext>(context) : EGL_NO_CONTEXT))
        {
            Log(LogLevel::Error, "EGL: cannot make the context current (0x%04X)", static_cast<unsigned>(eglGetError()));
            return false;
        }
        return true;
    }

    // No screen takes the frame, but its drawing is handed to the driver
    // as a display's swap would: a software driver otherwise holds the
    // frames' commands until its command memory fills and then draws many
    // frames' worth in one go, so the time and memory of a frame land in
    // some later frame.
    void present(GLContext&, unsigned, int, int) override { glFlush(); }
    const char* name() const override { return "headless"; }

private:
    bool initialise()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_Ready || m_Failed)
            return m_Ready;
        m_Failed = true;
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay)
            m_Display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (m_Display == EGL_NO_DISPLAY)
        {
            Log(LogLevel::Error, "EGL: no surfaceless display");
            return false;
        }
        EGLint major = 0, minor = 0;
        if (!eglInitialize(m_Display, &major, &minor))
        {
            Log(LogLevel::Error, "EGL: cannot initialise the surfaceless display (0x%04X)", static_cast<unsigned>(eglGetError()));
            m_Display = EGL_NO_DISPLAY;
            return false;
        }
        if (!eglBindAPI(EGL_OPENGL_ES_API))
        {
            Log(LogLevel::Error, "EGL: OpenGL ES is not available");
            return false;
        }
        // No surface is ever made, so any surface type will do (the
        // surfaceless platform offers no window configurations).
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
        EGLint count = 0;
        if (!eglChooseConfig(m_Display, configAttributes, &m_Config, 1, &count) || count < 1)
        {
            Log(LogLevel::Error, "EGL: no OpenGL ES configuration");
            return false;
        }
        m_Failed = false;
        m_Ready = true;
        return true;
    }

    std::mutex m_Mutex;
    EGLDisplay m_Display = EGL_NO_DISPLAY;
    EGLConfig m_Config = nullptr;
    bool m_Ready = false;
    bool m_Failed = false;
};

GLBackend*& Active()
{
    static GLBackend* backend = nullptr;
    return backend;
}
} // namespace HeadlessGLDetail

GLBackend& HeadlessGLBackend()
{
    // Never destroyed: contexts may outlive static destruction order.
    static GLBackend* backend = new HeadlessGLDetail::EglBackend();
    return *backend;
}

GLBackend& GLBackend::active()
{
    GLBackend* b = HeadlessGLDetail::Active();
    return b ? *b : HeadlessGLBackend();
}

void GLBackend::setActive(GLBackend* backend)
{
    HeadlessGLDetail::Active() = backend;
}
} // namespace plat
