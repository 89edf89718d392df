// Helpers of the vertex buffer tests.
#include "Tests/Runtime/Graphics/Device/VertexBuffers/VertexBufferTestSupport.h"

#include "Runtime/Graphics/Device/GLSL/GLSLUtilities.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstring>

namespace VertexBufferTest
{
namespace SupportDetail
{
// Builds what the vertex buffer tests draw with: a small GLSL program, coloured quads, their
// layout and their indices. ColorProgram links the shared vertex shader with one of two fragment
// shaders and records which channels feed its inputs. Quad makes the vertices that FillQuads
// copies into a dynamic chunk, and QuadTriangleIndices makes the indices when the chunk hands out
// index memory. Compiling, linking and deleting the program need a current GL context.
const char* const kVertexShader =
    "attribute vec4 _glesVertex;\n"
    "attribute vec4 _glesColor;\n"
    "varying lowp vec4 v_color;\n"
    "void main() { v_color = _glesColor; gl_Position = _glesVertex; }\n";
const char* const kColorFragment =
    "varying lowp vec4 v_color;\n"
    "void main() { gl_FragColor = v_color; }\n";
const char* const kWhiteFragment =
    "void main() { gl_FragColor = vec4(1.0); }\n";

// Returns 0 on failure, after printing the log and deleting the shader object, so a failed compile
// leaves the caller nothing to free. On success the caller owns the shader.
unsigned Compile(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        std::fprintf(stderr, "test shader: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace SupportDetail

// A failed compile or link leaves m_Program at 0 and the channel map unfilled, so callers must
// check ok() before drawing.
ColorProgram::ColorProgram(bool useColor)
{
    const unsigned vs = SupportDetail::Compile(GL_VERTEX_SHADER, SupportDetail::kVertexShader);
    const unsigned fs = SupportDetail::Compile(GL_FRAGMENT_SHADER, useColor ? SupportDetail::kColorFragment : SupportDetail::kWhiteFragment);
    if (vs == 0 || fs == 0)
        return;
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect only at the next link, so both bindings must come before
    // glLinkProgram.
    glBindAttribLocation(program, 0, "_glesVertex");
    glBindAttribLocation(program, 1, "_glesColor");
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them once the program is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        glDeleteProgram(program);
        return;
    }
    m_Program = program;
    m_Channels.Bind(kShaderChannelVertex, kVertexCompVertex);
    if (useColor)
        m_Channels.Bind(kShaderChannelColor, kVertexCompColor);
}

ColorProgram::~ColorProgram()
{
    if (m_Program != 0)
        glDeleteProgram(m_Program);
}

void ColorProgram::Use() const
{
    // Through the device's cache when one exists, so it knows what is bound.
    UseGLSLProgram(m_Program);
}

std::vector<ColoredVertex> Quad(float x0, float y0, float x1, float y1, uint32_t rgba)
{
    // Red sits in the top byte: 0xFF8000FF gives r 255, g 128, b 0, a 255.
    const uint8_t r = uint8_t(rgba >> 24), g = uint8_t(rgba >> 16), b = uint8_t(rgba >> 8), a = uint8_t(rgba);
    return {
        {x0, y0, 0.0f, r, g, b, a},
        {x1, y0, 0.0f, r, g, b, a},
        {x1, y1, 0.0f, r, g, b, a},
        {x0, y1, 0.0f, r, g, b, a},
    };
}

VertexBufferData ColoredLayout(const std::vector<ColoredVertex>& vertices)
{
    // The result points into the vector and copies no vertices, so the vector must outlive it and
    // must not reallocate meanwhile.
    VertexBufferData data;
    data.channels[kShaderChannelVertex] = {0, 0, kChannelFormatFloat, 3};
    // Colour starts at byte 12, after three 4-byte floats, and its four bytes count as one
    // element.
    data.channels[kShaderChannelColor] = {0, 12, kChannelFormatColor, 1};
    data.streams[0].channelMask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    data.streams[0].offset = 0;
    data.streams[0].stride = sizeof(ColoredVertex);
    data.buffer = reinterpret_cast<const uint8_t*>(vertices.data());
    data.bufferSize = vertices.size() * sizeof(ColoredVertex);
    data.vertexCount = int(vertices.size());
    return data;
}

std::vector<uint16_t> QuadTriangleIndices(int quadCount)
{
    std::vector<uint16_t> indices;
    for (int q = 0; q < quadCount; ++q)
    {
        // Quad 2 starts at vertex 8 and yields 8 9 10, 8 10 11. Indices fit 16 bits up to 16384
        // quads.
        const uint16_t v = uint16_t(q * 4);
        for (uint16_t i : {0, 1, 2, 0, 2, 3})
            indices.push_back(uint16_t(v + i));
    }
    return indices;
}
// Fills a chunk of `quads` quads side by side in the right half, as the
// topology wants them, and releases it with the counts written.
void FillQuads(DynamicVBO& dynamic, int topology, int quads, uint32_t color, int indexCountOverride)
{
    const uint32_t vertexCount = uint32_t(quads * 4);
    const bool strip = topology == kDynamicPrimitiveTriangleStrip;
    const bool quadTopology = topology == kDynamicPrimitiveQuads;
    const uint32_t maxIndices = (strip || quadTopology) ? 0 : uint32_t(quads * 6);
    void* vertices = nullptr;
    void* indices = nullptr;
    const uint32_t colored = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor);
    // A failed assertion returns from this helper only; the calling test carries on.
    ASSERT_TRUE(dynamic.GetChunk(colored, vertexCount, maxIndices, topology, &vertices, &indices));
    ColoredVertex* out = static_cast<ColoredVertex*>(vertices);
    for (int q = 0; q < quads; ++q)
    {
        // With two quads the spans are 0 to 0.5 and 0.5 to 1 in clip space.
        const float x0 = float(q) / float(quads);
        std::vector<ColoredVertex> quad = Quad(x0, -1, x0 + 1.0f / float(quads), 1, color);
        // A strip needs its last two corners in zigzag order: bottom left, bottom right, top left,
        // top right.
        if (strip)
            std::swap(quad[2], quad[3]);
        std::memcpy(out + q * 4, quad.data(), 4 * sizeof(ColoredVertex));
    }
    uint32_t indexCount = 0;
    if (indices != nullptr)
    {
        const std::vector<uint16_t> list = QuadTriangleIndices(quads);
        std::memcpy(indices, list.data(), list.size() * 2);
        indexCount = uint32_t(list.size());
    }
    // An override of 0 is passed on as zero indices; only a negative one selects the count written
    // above.
    dynamic.ReleaseChunk(strip ? 4 : vertexCount, indexCountOverride >= 0 ? uint32_t(indexCountOverride) : indexCount);
}

} // namespace VertexBufferTest
