// Headless contexts, offscreen targets, read-back and golden images.
#include "Tests/Runtime/Graphics/Support/ReadBack.h"

#include "PlatformKit/GL/PngFile.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#ifndef NUVRA_GRAPHICS_GOLDEN_DIR
// The build can define both directories; these fallbacks are relative paths and so depend on the
// working directory of the test run.
#define NUVRA_GRAPHICS_GOLDEN_DIR "Tests/Runtime/Graphics/Golden"
#endif
#ifndef NUVRA_GRAPHICS_ACTUAL_DIR
#define NUVRA_GRAPHICS_ACTUAL_DIR "golden-actual"
#endif

namespace GLTest
{
ContextScope::ContextScope(int api)
{
    m_Context = plat::GLContext::create(api);
    // Short-circuits when creation gave no context, leaving m_Ok false. Check ok() before making
    // GL calls.
    m_Ok = m_Context && plat::GLContext::setCurrent(m_Context.get());
}

// Runs before m_Context is released, so this scope still holds its context while it stops being
// current. A context that was current earlier is not restored.
ContextScope::~ContextScope()
{
    plat::GLContext::setCurrent(nullptr);
}

// Leaves the new framebuffer and the depth renderbuffer bound. The storage and attachment calls
// act on whatever is bound, so each bind has to come before them.
OffscreenTarget::OffscreenTarget(int width, int height) : m_Width(width), m_Height(height)
{
    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glGenRenderbuffers(1, &m_ColorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_ColorBuffer);
    // GL_RGBA8_OES: ES 2.0 core has only 16-bit colour renderbuffers.
    glRenderbufferStorage(GL_RENDERBUFFER, 0x8058, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_ColorBuffer);
    glGenRenderbuffers(1, &m_DepthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_DepthBuffer);
    // GL_DEPTH24_STENCIL8_OES.
    glRenderbufferStorage(GL_RENDERBUFFER, 0x88F0, width, height);
    // ES 2.0 has no combined depth-stencil attachment point, so the one packed renderbuffer is
    // attached to both.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_DepthBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_DepthBuffer);
    m_Ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    // The surfaces only repeat the GL names, which this object owns and deletes; they must not be
    // used after it is gone.
    m_Color.isColor = true;
    m_Color.glRenderbuffer = m_ColorBuffer;
    m_Color.width = width;
    m_Color.height = height;
    m_Color.framebuffer = m_Framebuffer;
    m_Depth.isColor = false;
    m_Depth.glRenderbuffer = m_DepthBuffer;
    m_Depth.width = width;
    m_Depth.height = height;
    m_Depth.format = kExternalDepth24;
    m_Depth.framebuffer = m_Framebuffer;
}

// Needs the context still current, so declare the target after its ContextScope. GL ignores names
// that are 0.
OffscreenTarget::~OffscreenTarget()
{
    glDeleteRenderbuffers(1, &m_ColorBuffer);
    glDeleteRenderbuffers(1, &m_DepthBuffer);
    glDeleteFramebuffers(1, &m_Framebuffer);
}

void OffscreenTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
}

// Reads from this target whichever framebuffer is bound, then puts that binding back, so a test
// can call it in the middle of rendering.
plat::FrameImage OffscreenTarget::Read() const
{
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    Bind();
    plat::FrameImage image = plat::ReadFramebufferPixels(m_Width, m_Height);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    return image;
}

int MaxChannelDifference(const plat::FrameImage& a, const plat::FrameImage& b)
{
    // Equal byte counts also keep the loop below within both arrays.
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size())
        return -1;
    int worst = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i)
    {
        const int d = std::abs(int(a.rgba[i]) - int(b.rgba[i]));
        if (d > worst)
            worst = d;
    }
    return worst;
}

std::string GoldenPath(const std::string& name)
{
    return std::string(NUVRA_GRAPHICS_GOLDEN_DIR) + "/" + name + ".png";
}

std::string ActualImagePath(const std::string& name)
{
    return std::string(NUVRA_GRAPHICS_ACTUAL_DIR) + "/" + name + ".png";
}

::testing::AssertionResult MatchesGolden(const plat::FrameImage& image, const std::string& name, int tolerance)
{
    const std::string golden = GoldenPath(name);
    const char* update = std::getenv("NUVRA_UPDATE_GOLDEN");
    // Only the exact value "1" updates; "0" or "true" still compares.
    if (update && std::strcmp(update, "1") == 0)
    {
        if (!plat::WritePng(golden, image))
            return ::testing::AssertionFailure() << "could not write golden " << golden;
        return ::testing::AssertionSuccess();
    }

    plat::FrameImage expected;
    const bool haveGolden = plat::ReadPng(golden, expected);
    const int difference = haveGolden ? MaxChannelDifference(image, expected) : -1;
    // A size mismatch is -1, which would pass a bare `<= tolerance`, hence the lower bound.
    if (haveGolden && difference >= 0 && difference <= tolerance)
        return ::testing::AssertionSuccess();

    const std::string actual = ActualImagePath(name);
    std::error_code error;
    // The error_code overload does not throw, so the test still reports the mismatch.
    std::filesystem::create_directories(std::filesystem::path(actual).parent_path(), error);
    plat::WritePng(actual, image);
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    // Tested first, because a missing golden also leaves difference at -1.
    if (!haveGolden)
        result << "no golden " << golden << " (run with NUVRA_UPDATE_GOLDEN=1 to make it)";
    else if (difference < 0)
        result << "size " << image.width << "x" << image.height << " differs from golden " << expected.width << "x"
               << expected.height;
    else
        result << "a channel differs by " << difference << " (tolerance " << tolerance << ")";
    return result << "; rendered image written to " << actual;
}

uint32_t PixelAt(const plat::FrameImage& image, int x, int y)
{
    // Outside the image the result is 0, the same as a fully transparent black pixel.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return 0;
    // Four bytes per pixel, rows without padding: in an image 4 wide, pixel (1, 2) starts at byte
    // (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = image.rgba.data() + (size_t(y) * image.width + x) * 4;
    // Widened before shifting, since a byte promotes to int and 255 << 24 doesn't fit one. Bytes
    // 255, 128, 0, 255 give 0xFF8000FF.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
}
