// The framebuffer a GL view's layer backs, built the way the shell builds
// its system framebuffer: a renderbuffer given the layer's storage, attached
// to a framebuffer. Tests and the window probe draw and present through it.
#pragma once

#include "PlatformKit/GL/GLContext.h"
#include "PlatformKit/GL/GLLayer.h"

#include <GLES3/gl3.h>

namespace PlatformTestSupport
{
struct SystemFramebuffer
{
    GLuint renderbuffer = 0;
    GLuint framebuffer = 0;

    // With `context` current; leaves both bound. Answers whether the
    // framebuffer is complete.
    bool build(plat::GLContext& context, const plat::GLLayer& layer)
    {
        glGenRenderbuffers(1, &renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        if (!context.renderbufferStorageFromDrawable(&layer))
            return false;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

    // Clears to a colour and presents the renderbuffer.
    bool clearAndPresent(plat::GLContext& context, float r, float g, float b)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(r, g, b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        return context.presentRenderbuffer();
    }

    // With the owning context current.
    void destroy()
    {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &renderbuffer);
        framebuffer = renderbuffer = 0;
    }
};
} // namespace PlatformTestSupport
