// Where GL contexts come from and where presented frames go. The headless
// back end (EGL surfaceless) is active unless the windowed host installs its
// own.
#pragma once

namespace plat
{
class GLContext;

class GLBackend
{
public:
    virtual ~GLBackend() = default;
    // A native context of API level `api`, sharing with `share` (a native
    // handle of this back end) when given; null on failure, with the reason
    // logged. May change the current context; the caller restores it.
    virtual void* createContext(int api, void* share) = 0;
    virtual void destroyContext(void* context) = 0;
    // Null releases the current context.
    virtual bool makeCurrent(void* context) = 0;
    // Called by presentRenderbuffer of the current `context` with
    // `framebuffer` holding the presented renderbuffer (width x height);
    // windowed back ends copy it to the window and swap.
    virtual void present(GLContext& context, unsigned framebuffer, int width, int height) = 0;
    virtual const char* name() const = 0;
    // Whether presented frames reach a screen someone looks at (a window);
    // what only such a screen needs is drawn when it does.
    virtual bool showsFrames() const { return false; }

    // The back end new contexts use. Installing one while contexts of the
    // previous back end exist is the caller's mistake.
    static GLBackend& active();
    static void setActive(GLBackend* backend); // null: the headless one
};

// The headless EGL back end, created on first use.
GLBackend& HeadlessGLBackend();
} // namespace plat
