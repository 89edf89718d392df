// GL contexts with an API level and a share group, the current-context slot,
// renderbuffer storage from a layer and presentation. Where a context lives
// depends on the active back end: headless contexts are EGL surfaceless
// contexts; windowed ones belong to the SDL window. The framebuffer the
// platform shows is always an ordinary renderbuffer of the layer's size, so
// the code that builds surfaces is the same in both modes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat
{
class GLLayer;
class GLBackend;

// A presented frame read back from the renderbuffer: RGBA8, rows from the
// top of the image down.
struct FrameImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class GLShareGroup
{
};

class GLContext
{
public:
    // A context of API level 2 or 3 (a level-2 request may be served by a
    // newer GL that is compatible with it). With `share` the new context
    // shares its objects and must ask for the share context's level. Answers
    // null, with a logged error, when the back end cannot make one. The
    // current context is unchanged afterwards.
    static std::shared_ptr<GLContext> create(int api, GLContext* share = nullptr);
    // The newest level that can be made: 3, else 2; null when neither.
    static std::shared_ptr<GLContext> createBest();
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    int api() const { return m_Api; }
    const std::shared_ptr<GLShareGroup>& shareGroup() const { return m_ShareGroup; }

    // Makes the context (null: none) current on this thread. Answers false
    // and leaves the slot as it was when the back end refuses.
    static bool setCurrent(GLContext* context);
    static GLContext* current();

    // Gives the renderbuffer bound to GL_RENDERBUFFER the layer's drawable
    // size and colour format (RGBA8 or RGB565). A null layer gives the
    // storage back. Must be called with this context current.
    bool renderbufferStorageFromDrawable(const GLLayer* layer);

    // Shows the contents of the renderbuffer bound to GL_RENDERBUFFER: the
    // present observers see it, and in windowed mode it is copied to the
    // window, which is then swapped. Must be called with this context
    // current. GL bindings are restored.
    bool presentRenderbuffer();

    // Copies the colour of framebuffer `source` (width x height) over the
    // whole of `destination` (destinationWidth x destinationHeight), linearly
    // filtered when the sizes differ: a framebuffer blit on level 3; level 2
    // has no blit, so the colour is copied into a texture of this context
    // that is drawn as a quad. Must be called with this context current; the
    // bindings and state it changes are restored, so a state cache of the
    // caller stays valid.
    void copyFramebuffer(unsigned source, int width, int height, unsigned destination, int destinationWidth,
                         int destinationHeight);
    // Draws `texture` (sampled as its own parameters say) over the whole of
    // `destination`, as a quad on any level, with state restored as above.
    void drawTexture(unsigned texture, unsigned destination, int destinationWidth, int destinationHeight);
    // The same into the rectangle x, y, width x height of `destination`
    // (GL's origin, bottom left; it may reach past the edges); with
    // `topRowFirst` the texture's first row is drawn at the top.
    void drawTextureInRect(unsigned texture, unsigned destination, int x, int y, int width, int height, bool topRowFirst);

    // What is drawn over every presented frame before it is shown and read
    // back (the view layer's windows): called with the presented
    // renderbuffer bound as the framebuffer, and its size in pixels. It must
    // leave the GL state as it found it. Null: nothing.
    using PresentOverlay = std::function<void(int width, int height)>;
    static void setPresentOverlay(PresentOverlay overlay);

    // Observers of every presented frame in the process (PNG capture, tests).
    // Frames are read back only while at least one is registered.
    using PresentObserver = std::function<void(const FrameImage&)>;
    static uint64_t addPresentObserver(PresentObserver observer);
    // An observer of only the frames asked for with askForFrame: the frames
    // between are not read back for it.
    static uint64_t addAskedFrameObserver(PresentObserver observer);
    static void removePresentObserver(uint64_t id);
    // The next frame presented is read back for the observers of asked
    // frames.
    static void askForFrame();
    // Whether the next present is read back: an observer of every frame is
    // registered, or a frame has been asked for.
    static bool nextFrameRead();
    // Presents so far in the process.
    static uint64_t presentCount();

    // The GL_VERSION text of this context (makes it current for the call).
    std::string versionString();

    void* nativeHandle() const { return m_Handle; }

private:
    GLContext(GLBackend* backend, void* handle, int api, std::shared_ptr<GLShareGroup> group);

    GLBackend* m_Backend;
    void* m_Handle;
    int m_Api;
    std::shared_ptr<GLShareGroup> m_ShareGroup;
    unsigned m_ReadFramebuffer = 0;
    // The quad drawing's program, vertex buffer and copy texture, made on
    // first use and freed with the context.
    unsigned m_QuadProgram = 0;
    unsigned m_QuadBuffer = 0;
    int m_QuadTextureUniform = -1;
    int m_QuadFlipUniform = -1;
    unsigned m_CopyTexture = 0;
};

// Reads the framebuffer bound for reading (on level 2 the bound framebuffer)
// into an image (rows top first).
FrameImage ReadFramebufferPixels(int width, int height);
} // namespace plat
