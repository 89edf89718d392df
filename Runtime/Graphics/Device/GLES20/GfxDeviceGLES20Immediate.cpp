// Immediate-mode geometry of the GL ES devices: vertices collected one by
// one and drawn in batches from the dynamic buffer.
#include "Runtime/Graphics/Device/GLES20/GfxDeviceGLES20.h"

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/VertexBuffers/VBODeviceHooks.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace GfxDeviceGLES20ImmediateDetail
{
// Divisible by 4 and by 2 but not by 3, so quads and lines are cut at 2044 vertices (511 quads),
// while triangles run on to 2046, the next multiple of 3.
constexpr size_t kCutVertexCount = 2044;
// Quads in the index buffer: more than a batch can hold.
constexpr int kQuadBufferQuads = 1024;

// Clamps first, because converting an out-of-range float to uint8_t is undefined. The product is
// truncated, not rounded: 0.5 gives 127.5 and is stored as 127.
uint8_t ColorByte(float c)
{
    if (c < 0.0f)
        return 0;
    if (c > 1.0f)
        return 255;
    return uint8_t(c * 255.0f);
}
}

void GfxDeviceGLES20::ReleaseImmediateQuadBuffer()
{
    if (m_ImmediateQuadBuffer == 0)
        return;
    // The memory record is keyed by the buffer name, so it and the hooks are dealt with while the
    // name is still ours; after glDeleteBuffers GL may hand the same name out again.
    UnregisterExternalAllocation(GpuMemoryKeyForBuffer(m_ImmediateQuadBuffer));
    GetVBODeviceHooks().OnBufferDeleted(m_ImmediateQuadBuffer);
    glDeleteBuffers(1, &m_ImmediateQuadBuffer);
    // Zero makes a second release do nothing and lets GetImmediateQuadIndexBuffer build the buffer
    // again.
    m_ImmediateQuadBuffer = 0;
}

void GfxDeviceGLES20::ReleaseImmediateGeometry()
{
    ReleaseImmediateQuadBuffer();
    m_ImmediateVertices.clear();
    m_ImmediateCurrent = {};
}

GfxDeviceGLES20::ImmediateVertexSource GfxDeviceGLES20::PrepareImmediateVertices(const void* vertices, size_t bytes)
{
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    void* space = hooks.LockDynamicBufferChunk(GL_ARRAY_BUFFER, bytes, false);
    // The empty result has ok false, on which ImmediateEnd drops the batch without drawing.
    if (space == nullptr)
        return {};
    std::memcpy(space, vertices, bytes);
    ImmediateVertexSource source;
    source.ok = true;
    source.buffer = hooks.UnlockDynamicBufferChunk(false);
    // With a GL buffer the base is null, so the attribute pointers become plain byte offsets into
    // it; without one they point into the chunk's client memory.
    source.base = source.buffer != 0 ? nullptr : static_cast<const uint8_t*>(space);
    return source;
}

GLuint GfxDeviceGLES20::GetImmediateQuadIndexBuffer()
{
    using namespace GfxDeviceGLES20ImmediateDetail;
    if (m_ImmediateQuadBuffer != 0)
        return m_ImmediateQuadBuffer;
    std::vector<uint16_t> quads(size_t(kQuadBufferQuads) * 6);
    for (int q = 0; q < kQuadBufferQuads; ++q)
    {
        const uint16_t v = uint16_t(q * 4);
        // Two triangles sharing the edge from corner 2 to corner 0. Quad 1 has v = 4 and gives 5,
        // 6, 4 and 6, 7, 4. The last quad's highest index is 1023 * 4 + 3 = 4095, well within 16
        // bits.
        const uint16_t tri[6] = {uint16_t(v + 1), uint16_t(v + 2), v, uint16_t(v + 2), uint16_t(v + 3), v};
        std::memcpy(&quads[size_t(q) * 6], tri, sizeof(tri));
    }
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    glGenBuffers(1, &m_ImmediateQuadBuffer);
    hooks.BindElementArrayBuffer(m_ImmediateQuadBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(quads.size() * 2), quads.data(), GL_STATIC_DRAW);
    RegisterExternalAllocation(GpuMemoryKeyForBuffer(m_ImmediateQuadBuffer), quads.size() * 2, this, __FILE__, __LINE__);
    hooks.BindElementArrayBuffer(0);
    return m_ImmediateQuadBuffer;
}

void GfxDeviceGLES20::ImmediateBegin(int mode)
{
    m_ImmediateMode = mode;
    // Only the vertices are dropped. The current normal, colour and texture coordinates persist,
    // so a batch restarted by ImmediateVertex continues with the same attributes.
    m_ImmediateVertices.clear();
}

void GfxDeviceGLES20::ImmediateNormal(float x, float y, float z)
{
    m_ImmediateCurrent.normal[0] = x;
    m_ImmediateCurrent.normal[1] = y;
    m_ImmediateCurrent.normal[2] = z;
}

void GfxDeviceGLES20::ImmediateColor(float r, float g, float b, float a)
{
    using GfxDeviceGLES20ImmediateDetail::ColorByte;
    m_ImmediateCurrent.color[0] = ColorByte(r);
    m_ImmediateCurrent.color[1] = ColorByte(g);
    m_ImmediateCurrent.color[2] = ColorByte(b);
    m_ImmediateCurrent.color[3] = ColorByte(a);
}

void GfxDeviceGLES20::ImmediateTexCoordAll(float x, float y, float z)
{
    // Clamped to the 32 sets a vertex has room for, whatever the capability record reports.
    const int sets = std::clamp(GetGraphicsCaps().maxTexCoords, 0, 32);
    for (int i = 0; i < sets; ++i)
    {
        m_ImmediateCurrent.texCoords[i][0] = x;
        m_ImmediateCurrent.texCoords[i][1] = y;
        m_ImmediateCurrent.texCoords[i][2] = z;
    }
}

void GfxDeviceGLES20::ImmediateTexCoord(int unit, float x, float y, float z)
{
    if (unit < 0 || unit >= 8)
    {
        ErrorString("Invalid unit for texcoord");
        return;
    }
    m_ImmediateCurrent.texCoords[unit][0] = x;
    m_ImmediateCurrent.texCoords[unit][1] = y;
    m_ImmediateCurrent.texCoords[unit][2] = z;
}

void GfxDeviceGLES20::ImmediateVertex(float x, float y, float z)
{
    const size_t n = m_ImmediateVertices.size();
    // The cut happens when the next vertex arrives, before it is stored, so the new vertex opens
    // the following batch and a batch that just reaches the limit is left for the caller's
    // ImmediateEnd.
    if (n >= GfxDeviceGLES20ImmediateDetail::kCutVertexCount)
    {
        const bool triangles = m_ImmediateMode == kPrimitiveTriangles;
        if (n % (triangles ? 3 : 4) == 0)
        {
            const int mode = m_ImmediateMode;
            ImmediateEnd();
            ImmediateBegin(triangles ? kPrimitiveTriangles : mode);
        }
    }
    m_ImmediateCurrent.position[0] = x;
    m_ImmediateCurrent.position[1] = y;
    m_ImmediateCurrent.position[2] = z;
    m_ImmediateVertices.push_back(m_ImmediateCurrent);
}

void GfxDeviceGLES20::ImmediateEnd()
{
    using namespace GfxDeviceGLES20ImmediateDetail;
    if (m_ImmediateVertices.empty())
        return;
    const size_t n = m_ImmediateVertices.size();
    const int mode = m_ImmediateMode;
    if (mode < kPrimitiveTriangles || mode > kPrimitiveLines)
    {
        m_ImmediateVertices.clear();
        return;
    }
    VBODeviceHooks& hooks = GetVBODeviceHooks();
    hooks.SetEnabledVertexAttributes(0);

    const size_t bytes = n * sizeof(ImmediateVertexGLES);
    const ImmediateVertexSource source = PrepareImmediateVertices(m_ImmediateVertices.data(), bytes);
    if (!source.ok)
    {
        m_ImmediateVertices.clear();
        return;
    }
    // Fetched before the bindings below, since building the buffer ends with the element array
    // binding at 0.
    const GLuint quadIndices = mode == kPrimitiveQuads ? GetImmediateQuadIndexBuffer() : 0;
    // glVertexAttribPointer captures the array buffer bound at the time of the call, so this must
    // precede the pointers.
    hooks.BindArrayBuffer(source.buffer);
    hooks.BindElementArrayBuffer(quadIndices);
    const uint8_t* base = source.base;
    const GLsizei stride = GLsizei(sizeof(ImmediateVertexGLES));
    uint32_t mask = 1u << 0 | 1u << 1 | 1u << 2;
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, base + 0);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride, base + 12);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0. Colour is attribute 1
    // although it lies after the normal, attribute 2, in memory.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + 24);
    const int attributes = GetGraphicsCaps().gles.maxAttributes;
    const int units = std::min(GetGraphicsCaps().maxTexUnits, 8);
    // Texture coordinates start at attribute 3 and stop at the attribute limit: with 8 attributes
    // at most units 0 to 4 are fed.
    for (int i = 0; i < units && i + 3 < attributes; ++i)
    {
        glVertexAttribPointer(GLuint(3 + i), 3, GL_FLOAT, GL_FALSE, stride, base + 28 + 12 * i);
        mask |= 1u << (3 + i);
    }
    hooks.SetEnabledVertexAttributes(mask);
    SetDrawTopology(mode, true);
    SetShaders(true);

    const MonotonicTicks start = GetMonotonicTicks();
    int primitives = 0;
    switch (mode)
    {
    case kPrimitiveTriangles:
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(n));
        primitives = int(n / 3);
        break;
    case kPrimitiveTriangleStripDeprecated:
        glDrawArrays(GL_TRIANGLE_STRIP, 0, GLsizei(n));
        // The check keeps the unsigned subtraction from wrapping for a single vertex.
        primitives = n >= 2 ? int(n - 2) : 0;
        break;
    case kPrimitiveQuads:
        // Whole quads only: a partial one would index past the vertices.
        glDrawElements(GL_TRIANGLES, GLsizei((n / 4) * 6), GL_UNSIGNED_SHORT, nullptr);
        // Ten vertices make two quads: 12 indices are drawn, 4 triangles are counted and the last
        // two vertices are ignored.
        primitives = int(n / 4) * 2;
        break;
    default:
        glDrawArrays(GL_LINES, 0, GLsizei(n));
        primitives = int(n / 2);
        break;
    }
    // The time covers issuing the draw call on the CPU, not the GPU's work.
    m_Stats.AddDraw(primitives, int(n), int64_t(GetMonotonicTicks() - start));

    hooks.BindArrayBuffer(0);
    hooks.BindElementArrayBuffer(0);
    hooks.SetEnabledVertexAttributes(0);
    if (mode == kPrimitiveQuads)
        FinishImmediateQuads();
    // Called only once the draw is issued and the buffers are unbound, so an override can retire
    // the vertex source here.
    FinishImmediateVertices();
    m_ImmediateVertices.clear();
}
