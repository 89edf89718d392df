// Pixel checks for graphics tests: a headless GL ES context made current for
// a test, an offscreen framebuffer to render into, reading it back, and
// comparison with golden PNG files in Tests/Runtime/Graphics/Golden/.
// NUVRA_UPDATE_GOLDEN=1 in the environment rewrites the goldens from what was
// rendered; a mismatch writes the rendered image to golden-actual/ in the
// build folder for inspection.
#pragma once

#include "PlatformKit/GL/GLContext.h"
#include "Runtime/Graphics/ExternalRenderSurface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace GLTest
{
// A headless context of API level 2 or 3, current from construction until
// destruction (which makes no context current).
class ContextScope
{
public:
    explicit ContextScope(int api);
    ~ContextScope();
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

    bool ok() const { return m_Ok; }
    plat::GLContext* context() const { return m_Context.get(); }

private:
    std::shared_ptr<plat::GLContext> m_Context;
    bool m_Ok = false;
};

// A framebuffer with an RGBA8 colour and a 24/8 depth-stencil renderbuffer,
// described as an engine surface pair the device can take as its back
// buffer. Needs a current context; binds the framebuffer when made.
class OffscreenTarget
{
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when GL could not make a complete framebuffer.
    bool ok() const { return m_Ok; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    unsigned framebuffer() const { return m_Framebuffer; }
    void Bind() const;
    EngineRenderSurface* color() { return &m_Color; }
    EngineRenderSurface* depth() { return &m_Depth; }

    // The colour contents, rows from the top.
    plat::FrameImage Read() const;

private:
    int m_Width;
    int m_Height;
    unsigned m_Framebuffer = 0;
    unsigned m_ColorBuffer = 0;
    unsigned m_DepthBuffer = 0;
    EngineRenderSurface m_Color;
    EngineRenderSurface m_Depth;
    bool m_Ok = false;
};

// The largest difference of any channel of any pixel; -1 when the sizes
// differ.
int MaxChannelDifference(const plat::FrameImage& a, const plat::FrameImage& b);

// Compares `image` with the golden "<name>.png": every channel of every pixel
// within `tolerance`. With NUVRA_UPDATE_GOLDEN=1 the golden is written
// instead and the check passes. On mismatch (or a missing golden) the image
// is written as golden-actual/<name>.png under the build folder.
::testing::AssertionResult MatchesGolden(const plat::FrameImage& image, const std::string& name, int tolerance = 1);

// Where goldens and mismatching images go.
std::string GoldenPath(const std::string& name);
std::string ActualImagePath(const std::string& name);

// The colour of pixel (x, y), y from the top, as 0xRRGGBBAA.
uint32_t PixelAt(const plat::FrameImage& image, int x, int y);
}
