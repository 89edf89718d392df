// Texture test set-up and texel read-back.
#include "Tests/Runtime/Graphics/Device/Textures/TextureTestSupport.h"

#include "Runtime/Graphics/Device/GfxDeviceSetup.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>

namespace TextureTest
{
// Sets up a headless GL context with a graphics device for texture tests, can replace that context
// under the living device, and reads texels back by drawing them. Set-up runs context, target,
// device, and stops at the first failure with the device pointer still null, which is what ok()
// reports. FetchTexels works on whichever context is current and changes GL state directly,
// without going through the device. MaxDifference then compares two such read-backs.
DeviceOnContext::DeviceOnContext(int api)
    : m_Api(api), m_Context(std::make_unique<GLTest::ContextScope>(api))
{
    if (!m_Context->ok())
        return;
    m_Target = std::make_unique<GLTest::OffscreenTarget>(16, 16);
    if (!m_Target->ok() || !InitializeGfxDevice(api))
        return;
    m_Device = GetGfxDeviceBase();
}

DeviceOnContext::~DeviceOnContext()
{
    // The device and then the target go while the context still exists; the context is destroyed
    // last, as a member.
    CleanupGfxDevice();
    m_Target.reset();
}

bool DeviceOnContext::LoseContext()
{
    m_Target.reset();
    // Dropped before the new one is made: assigning alone would construct the second context while
    // the first was still alive.
    m_Context.reset();
    m_Context = std::make_unique<GLTest::ContextScope>(m_Api);
    if (!m_Context->ok())
        return false;
    m_Target = std::make_unique<GLTest::OffscreenTarget>(16, 16);
    // The device pointer is untouched, so ok() stays true even when this returns false.
    return m_Target->ok();
}

namespace
{
GLuint Compile(GLenum kind, const char* text)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint FetchProgram()
{
    static const char* vertex =
        "#version 300 es\n"
        "in vec2 p;\n"
        "void main() { gl_Position = vec4(p, 0.0, 1.0); }\n";
    // texelFetch reads one texel with no filtering or wrapping. Fragment centres lie at halves, so
    // pixel 5 has coordinate 5.5, which truncates to texel 5.
    static const char* fragment =
        "#version 300 es\n"
        "precision highp float;\n"
        "uniform highp sampler2D t;\n"
        "uniform int lod;\n"
        "out vec4 c;\n"
        "void main() { c = texelFetch(t, ivec2(gl_FragCoord.xy), lod); }\n";
    GLuint program = glCreateProgram();
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Takes effect only at the next link, so it must come before glLinkProgram.
    glBindAttribLocation(program, 0, "p");
    glLinkProgram(program);
    // The shaders are still attached, so GL frees them only when the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program;
}
}

std::vector<uint32_t> FetchTexels(unsigned glName, int level, int width, int height)
{
    GLuint color = 0;
    glGenTextures(1, &color);
    // The colour target is bound on unit 1, leaving unit 0 for the texture being read.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);

    GLuint program = FetchProgram();
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, glName);
    glUniform1i(glGetUniformLocation(program, "t"), 0);
    glUniform1i(glGetUniformLocation(program, "lod"), level);
    // State left by earlier drawing could blend, clip or mask the quad, and the texels would no
    // longer arrive unchanged.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, width, height);
    // With a buffer bound, GL would take the quad pointer as an offset into it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    static const float quad[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableVertexAttribArray(0);

    std::vector<uint8_t> bytes(size_t(width) * height * 4);
    // Keeps rows tightly packed; an alignment of 8 would pad rows of odd width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<uint32_t> texels(size_t(width) * height);
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = Pack(bytes.data() + i * 4);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &color);
    // The program is still current, so GL deletes it only once another replaces it.
    glDeleteProgram(program);
    return texels;
}

int MaxDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    // 256 is more than two bytes can differ by, so a size mismatch fails any tolerance up to 255.
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)));
    return worst;
}
}
