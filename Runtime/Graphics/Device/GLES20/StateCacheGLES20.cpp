// The GL state cache of the OpenGL ES device: each setter compares with the
// cached value and calls GL only for what changes.
#include "Runtime/Graphics/Device/GLES20/StateCacheGLES20.h"

#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GLESCaps.h"
#include "Runtime/Graphics/Device/GfxCaps.h"

#include <GLES2/gl2ext.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>

namespace StateCacheGLES20Detail
{

// GL_ALPHA_TEST of the QCOM alpha-test extension.
constexpr GLenum kGLAlphaTest = 0x0BC0;

// Render-state comparison numbers index this table directly: 4 gives GL_LEQUAL, 5 gives
// GL_GREATER. Entries 0 and 8 are both GL_ALWAYS; for depth and alpha tests the setters treat 0 as
// "test off".
constexpr GLenum kComparisons[] = {GL_ALWAYS, GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kStencilOps[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
// The order is a contract with the material data: 5 with 10 is the usual GL_SRC_ALPHA,
// GL_ONE_MINUS_SRC_ALPHA pair. SetBlendState also tests the raw indices 1 (GL_ONE) and 0
// (GL_ZERO), so moving those entries breaks its opaque check.
constexpr GLenum kBlendFactors[] = {GL_ZERO, GL_ONE, GL_DST_COLOR, GL_SRC_COLOR, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_COLOR, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_SRC_ALPHA_SATURATE, GL_ONE_MINUS_SRC_ALPHA};
// Indices 3 and 4 are the extension's min and max; SetBlendState issues them only when the caps
// report support.
constexpr GLenum kBlendOps[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN_EXT, GL_MAX_EXT};

inline std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string Format(const char* format, ...)
{
    // Longer messages are cut at 255 characters plus the terminator, because vsnprintf never
    // writes past the size it is given.
    char buffer[256];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    return buffer;
}

// Descriptions come from material data; an index outside its table is
// reported and mapped to the table's first entry instead of reading past it.
template <size_t N>
GLenum Lookup(const GLenum (&table)[N], int index, const char* what)
{
    // N comes from the array type, so the bound follows the table when entries are added. For the
    // eight stencil operations, index 8 is reported and yields GL_KEEP.
    if (index < 0 || size_t(index) >= N)
    {
        ErrorString(Format("Invalid %s %d in a render state", what, index));
        return table[0];
    }
    return table[index];
}

// Identity of a blend state for the m_BlendStates map. Descriptions with equal keys share one
// DeviceBlendState, so a field left out of the tuple would make two different states collapse into
// whichever was created first.
inline auto BlendKey(const BlendStateDescription& d)
{
    return std::make_tuple(d.srcColor, d.dstColor, d.srcAlpha, d.dstAlpha, d.colorOp, d.alphaOp, d.writeMask, d.alphaTest, d.reserved);
}
// Same rule as BlendKey: a stencil field missing here would let different descriptions share one
// object. The reference value is absent because it is passed to SetStencilState separately.
inline auto StencilKey(const StencilStateDescription& d)
{
    return std::make_tuple(d.enabled, d.readMask, d.writeMask, d.frontFunc, d.frontPass, d.frontFail, d.frontDepthFail, d.backFunc,
        d.backPass, d.backFail, d.backDepthFail);
}

inline const GfxCapsGLES& Caps()
{
    return GetGraphicsCaps().gles;
}
}

// Tuples compare field by field, which gives the strict ordering std::map needs; two descriptions
// count as equal when neither sorts before the other.
bool RenderStateDescriptionLess::operator()(const BlendStateDescription& a, const BlendStateDescription& b) const
{
    return StateCacheGLES20Detail::BlendKey(a) < StateCacheGLES20Detail::BlendKey(b);
}
bool RenderStateDescriptionLess::operator()(const DepthStateDescription& a, const DepthStateDescription& b) const
{
    return std::make_tuple(a.write, a.func) < std::make_tuple(b.write, b.func);
}
bool RenderStateDescriptionLess::operator()(const StencilStateDescription& a, const StencilStateDescription& b) const
{
    return StateCacheGLES20Detail::StencilKey(a) < StateCacheGLES20Detail::StencilKey(b);
}
bool RenderStateDescriptionLess::operator()(const RasterStateDescription& a, const RasterStateDescription& b) const
{
    // Bit patterns, so that every distinct float (also -0.0) is its own key.
    uint32_t sa, sb;
    // Compared as integers, 0.0 (0x00000000) and -0.0 (0x80000000) differ, and a NaN still has a
    // fixed place, where a float comparison would break the map's ordering. The resulting order is
    // not numeric, which a lookup does not need.
    std::memcpy(&sa, &a.slopeDepthBias, 4);
    std::memcpy(&sb, &b.slopeDepthBias, 4);
    return std::make_tuple(a.cullMode, a.depthBias, sa) < std::make_tuple(b.cullMode, b.depthBias, sb);
}

// Puts the unit into a state no binding matches: BindTexture compares the dimension with 2 or 4,
// so 0 forces the next glBindTexture whatever the texture name is.
void TextureUnitCacheGLES::Reset()
{
    matrix.SetIdentity();
    constantColor.Fill(-1.0f);
    mipBias = 1000000.0f;
    texture = GLuint(-1);
    colorCombiner = -1;
    alphaCombiner = -1;
    dimension = 0;
    texGen = -1;
    identityMatrix = true;
    projected = false;
    needsPositions = false;
    needsNormals = false;
}

// Makes no GL calls. The newest cache becomes the one g_StateCache points to.
StateCacheGLES20::StateCacheGLES20()
{
    worldMatrix.SetIdentity();
    projectionMatrix.SetIdentity();
    worldViewMatrix.SetIdentity();
    ResetFields();
    StateCacheGLES20Detail::g_StateCache = this;
}

// The pointer is cleared only if it still names this object, so destroying an older cache leaves a
// newer one registered.
StateCacheGLES20::~StateCacheGLES20()
{
    if (StateCacheGLES20Detail::g_StateCache == this)
        StateCacheGLES20Detail::g_StateCache = nullptr;
}


// Forgets what GL is believed to hold, without calling GL. Fields take values such as -1 or 255
// that real settings do not use, so a comparison in a setter fails and the call is made.
// m_UserFlipWinding is left alone since it is a request from outside, and m_EnabledAttribs is
// dealt with by Invalidate.
void StateCacheGLES20::ResetFields()
{
    alphaTestFunc = 255;
    blendEnabled = blendSrcColor = blendDstColor = blendSrcAlpha = blendDstAlpha = -1;
    blendColorEquation = blendAlphaEquation = -1;
    alphaReference = -1.0f;
    cullMode = -1;
    transformType = -1;
    m_ScissorEnabled = -1;
    lightingEnabled = 0;
    separateSpecular = 0;
    materialDiffuse.Fill(-1.0f);
    materialAmbient.Fill(-1.0f);
    materialSpecular.Fill(-1.0f);
    materialEmission.Fill(-1.0f);
    for (int i = 0; i < 4; ++i)
    {
        ambientLight[i] = -1.0f;
        m_BlendColor[i] = -1.0f;
    }
    shininess = -1.0f;
    colorMaterialMode = 255;
    m_PolygonOffsetFactor = m_PolygonOffsetUnits = -1000.0f;
    m_ColorMask = -1;
    m_ActiveTextureUnit = -1;
    for (TextureUnitCacheGLES& unit : textureUnits)
        unit.Reset();
    texUnitsInUse = 0;
    texGenNeedsPositions = texGenNeedsNormals = 0;
    lightCount = 0;
    for (int& kind : lightKinds)
        kind = 1;
    m_OddNegativeScale = false;
    // -1 is neither GL_CW nor GL_CCW, so the next ApplyFrontFace reaches GL even if the winding
    // works out the same as before.
    m_FrontFace = -1;
    vertexDataHasColors = 1;
    boundGpuProgram = nullptr;
    boundProgramParams = nullptr;
    programParamValues.clear();
    for (int i = 0; i < 4; ++i)
        m_Viewport[i] = m_Scissor[i] = 0;
    // Zeros are legal rectangle values and cannot mark "unknown", hence the separate flags. Until
    // the next set, GetViewport and GetScissorRect return zeros.
    m_ViewportKnown = m_ScissorKnown = false;
    // A negative program also makes BuiltinMatrixUnchanged answer false, so matrices are uploaded
    // until BindProgram has run again.
    m_GLProgram = -1;
    m_BuiltinMatricesKnown = 0;
    ++m_BuiltinMatrixGeneration;
    DrawStateChanged();
    TextureUnitsChanged();
    // -1 means the binding is unknown, unlike 0, which means that no buffer is bound.
    m_ArrayBuffer = m_ElementBuffer = -1;
    depthTestEnabled = depthFunc = depthWrite = -1;
    stencilTestEnabled = -1;
    m_CurrentBlend = nullptr;
    m_CurrentStencil = nullptr;
    m_StencilRef = -1;
    m_CurrentRaster = nullptr;
    transformDirtyFlags = 7;
}

// Brings cache and GL back together after GL state changed elsewhere; needs the context current.
// The reset must come first, because ApplyFrontFace would otherwise compare with a stale
// m_FrontFace and could skip its call.
void StateCacheGLES20::Invalidate(int maxAttributes)
{
    ResetFields();
    if (maxAttributes > kMaxVertexAttribs)
        maxAttributes = kMaxVertexAttribs;
    // Arrays are disabled one by one without consulting m_EnabledAttribs, which may no longer
    // match GL. Only after this loop is a mask of 0 true for these attributes.
    for (int i = 0; i < maxAttributes; ++i)
        glDisableVertexAttribArray(GLuint(i));
    m_EnabledAttribs = 0;
    ApplyFrontFace();
}

// Calls glUseProgram without comparing. Uniform values belong to the program, so the matrix
// records of the previous one say nothing about this one and are dropped; binding the same program
// again drops them too.
void StateCacheGLES20::BindProgram(GLuint program)
{
    glUseProgram(program);
    m_GLProgram = int(program);
    m_BuiltinMatricesKnown = 0;
    ++m_BuiltinMatrixGeneration;
    DrawStateChanged();
}

void StateCacheGLES20::ForgetProgram(GLuint program)
{
    // Deleting the program in use only flags it; it stays bound, so the cache
    // just stops trusting its value.
    if (m_GLProgram == int(program))
    {
        // GL may give the deleted name to a new program. Keeping the old number would make that
        // program look as if it were already in use with its matrices uploaded.
        m_GLProgram = -1;
        m_BuiltinMatricesKnown = 0;
        ++m_BuiltinMatrixGeneration;
        DrawStateChanged();
    }
}

// Tells the caller whether a matrix upload can be skipped. On a false answer for valid arguments
// the new values are already recorded, so the caller must upload them, or the next identical
// request would be skipped wrongly.
bool StateCacheGLES20::BuiltinMatrixUnchanged(int slot, GLint location, const float* values, int count)
{
    // Rejected requests record nothing and simply cost an upload. Sixteen floats, one 4x4 matrix,
    // is the most a record takes.
    if (slot < 0 || slot >= kMaxBuiltinMatrices || count < 1 || count > 16 || m_GLProgram < 0)
        return false;
    BuiltinMatrixRecord& record = m_BuiltinMatrices[slot];
    const uint32_t bit = 1u << slot;
    const size_t bytes = sizeof(float) * size_t(count);
    // The known bit (slot 2 uses bit 4) comes first, since a record's contents mean nothing after
    // a program change. The comparison is bytewise: 0.0 against -0.0 counts as a change, which
    // costs one extra upload and no wrong result.
    if ((m_BuiltinMatricesKnown & bit) && record.location == location && record.count == count &&
        std::memcmp(record.values, values, bytes) == 0)
        return true;
    record.location = location;
    record.count = count;
    std::memcpy(record.values, values, bytes);
    m_BuiltinMatricesKnown |= bit;
    return false;
}

// Deleting a bound buffer makes GL revert that binding to 0 in the current context, so the cache
// records 0 here and not "unknown". Name 0 is never a deletable buffer.
void StateCacheGLES20::ForgetBuffer(GLuint buffer)
{
    if (buffer == 0)
        return;
    if (m_ArrayBuffer == int(buffer))
        m_ArrayBuffer = 0;
    if (m_ElementBuffer == int(buffer))
        m_ElementBuffer = 0;
}

void StateCacheGLES20::ChangeEnabledVertexAttribs(uint32_t mask)
{
    // Only differing bits cause calls. With 0b0011 enabled and 0b0110 wanted, the XOR is 0b0101:
    // attribute 0 is disabled, 2 is enabled and 1 is not touched. Shifting ends the loop after the
    // highest changed bit.
    uint32_t changed = mask ^ m_EnabledAttribs;
    for (int i = 0; changed != 0; ++i, changed >>= 1)
    {
        if ((changed & 1) == 0)
            continue;
        if (mask & (1u << i))
            glEnableVertexAttribArray(GLuint(i));
        else
            glDisableVertexAttribArray(GLuint(i));
    }
    m_EnabledAttribs = mask;
}

void StateCacheGLES20::EnableVertexAttrib(int index)
{
    // The range check also protects the shift. Index 3 adds bit 8 to the current mask and leaves
    // the other attributes as they are.
    if (index >= 0 && index < kMaxVertexAttribs)
        SetEnabledVertexAttribs(m_EnabledAttribs | (1u << index));
}

void StateCacheGLES20::DisableVertexAttrib(int index)
{
    if (index >= 0 && index < kMaxVertexAttribs)
        SetEnabledVertexAttribs(m_EnabledAttribs & ~(1u << index));
}

// The unit is not range-checked here; BindTexture checks before calling.
void StateCacheGLES20::ActiveTexture(int unit)
{
    if (m_ActiveTextureUnit == unit)
        return;
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    m_ActiveTextureUnit = unit;
}

void StateCacheGLES20::BindTexture(int unit, GLenum target, GLuint texture)
{
    if (unit < 0 || unit >= kMaxTextureUnits)
        return;
    // The unit is made active even when the texture turns out to be bound already, so GL calls on
    // the texture that follow a BindTexture reach this unit.
    ActiveTexture(unit);
    TextureUnitCacheGLES& cache = textureUnits[unit];
    // Targets other than the cube map are recorded as 2. A unit remembers just its last target, so
    // going from a 2D texture to a cube map and back binds again.
    const int dimension = target == GL_TEXTURE_CUBE_MAP ? 4 : 2;
    if (cache.texture == texture && cache.dimension == dimension)
        return;
    glBindTexture(target, texture);
    cache.texture = texture;
    // Must run before the two stores below, as it compares with the old dimension and unit count.
    // Swapping one texture for another of the same dimension on a unit in use raises no change
    // notice.
    if (cache.dimension != dimension || unit + 1 > texUnitsInUse)
        TextureUnitsChanged();
    cache.dimension = dimension;
    // A high-water mark: binding unit 3 raises it to at least 4, and binding a lower unit
    // afterwards does not reduce it.
    if (unit + 1 > texUnitsInUse)
        texUnitsInUse = unit + 1;
}

// GL can reuse a deleted texture's name. If the old name stayed cached, binding the new texture
// with that name would be skipped and the unit would be left without it.
void StateCacheGLES20::ForgetTexture(GLuint texture)
{
    for (TextureUnitCacheGLES& unit : textureUnits)
        if (unit.texture == texture)
            unit.texture = GLuint(-1);
}

void StateCacheGLES20::SetViewport(int x, int y, int width, int height)
{
    if (m_ViewportKnown && m_Viewport[0] == x && m_Viewport[1] == y && m_Viewport[2] == width && m_Viewport[3] == height)
        return;
    glViewport(x, y, width, height);
    m_Viewport[0] = x;
    m_Viewport[1] = y;
    m_Viewport[2] = width;
    m_Viewport[3] = height;
    m_ViewportKnown = true;
}

// Answers from the cache without a GL query.
void StateCacheGLES20::GetViewport(int out[4]) const
{
    std::memcpy(out, m_Viewport, sizeof(m_Viewport));
}

void StateCacheGLES20::SetScissorRect(int x, int y, int width, int height)
{
    if (m_ScissorKnown && m_Scissor[0] == x && m_Scissor[1] == y && m_Scissor[2] == width && m_Scissor[3] == height)
        return;
    glScissor(x, y, width, height);
    m_Scissor[0] = x;
    m_Scissor[1] = y;
    m_Scissor[2] = width;
    m_Scissor[3] = height;
    m_ScissorKnown = true;
}

void StateCacheGLES20::GetScissorRect(int out[4]) const
{
    std::memcpy(out, m_Scissor, sizeof(m_Scissor));
}

// The cached value has three states: 0, 1 and -1 for unknown. Since -1 equals neither value of
// `enabled`, the first request after a reset goes through in either direction.
void StateCacheGLES20::SetCapability(GLenum capability, int& cached, bool enabled)
{
    if (cached == int(enabled))
        return;
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
    cached = int(enabled);
}

void StateCacheGLES20::SetScissorEnabled(bool enabled)
{
    SetCapability(GL_SCISSOR_TEST, m_ScissorEnabled, enabled);
}

void StateCacheGLES20::SetColorMask(int mask)
{
    if (m_ColorMask == mask)
        return;
    // Bit 8 is red, 4 green, 2 blue and 1 alpha, so a mask of 14 writes colour and keeps the
    // target's alpha.
    glColorMask((mask & 8) != 0, (mask & 4) != 0, (mask & 2) != 0, (mask & 1) != 0);
    m_ColorMask = mask;
}

void StateCacheGLES20::SetBlendColor(const float color[4])
{
    if (std::memcmp(color, m_BlendColor, sizeof(m_BlendColor)) == 0)
        return;
    glBlendColor(color[0], color[1], color[2], color[3]);
    std::memcpy(m_BlendColor, color, sizeof(m_BlendColor));
}

void StateCacheGLES20::SetPolygonOffset(float factor, float units)
{
    if (factor == m_PolygonOffsetFactor && units == m_PolygonOffsetUnits)
        return;
    glPolygonOffset(factor, units);
    // The enable flag is derived from the values: an offset of 0, 0 has no effect, so the
    // capability is switched off with it.
    if (factor == 0.0f && units == 0.0f)
        glDisable(GL_POLYGON_OFFSET_FILL);
    else
        glEnable(GL_POLYGON_OFFSET_FILL);
    m_PolygonOffsetFactor = factor;
    m_PolygonOffsetUnits = units;
}

// Tracks mirrored transforms. Together with SetUserFlipWinding it decides the front face: when
// both flips are set they cancel out and GL_CW remains.
void StateCacheGLES20::SetOddNegativeScale(bool odd)
{
    if (odd == m_OddNegativeScale)
        return;
    m_OddNegativeScale = odd;
    ApplyFrontFace();
}

void StateCacheGLES20::SetUserFlipWinding(bool flip)
{
    if (flip == m_UserFlipWinding)
        return;
    m_UserFlipWinding = flip;
    ApplyFrontFace();
}

void StateCacheGLES20::ApplyFrontFace()
{
    // The engine's clip space has y flipped against GL's, which turns the
    // winding around: clockwise is front unless exactly one flip applies.
    const GLenum face = (m_OddNegativeScale != m_UserFlipWinding) ? GL_CCW : GL_CW;
    if (m_FrontFace == int(face))
        return;
    glFrontFace(face);
    m_FrontFace = int(face);
}

// The cache owns the returned object. std::map nodes do not move, so the pointer stays valid while
// further states are added, and equal descriptions yield the same pointer, which is what lets
// SetBlendState compare pointers.
const DeviceBlendState* StateCacheGLES20::CreateBlendState(const BlendStateDescription& desc)
{
    auto it = m_BlendStates.find(desc);
    if (it == m_BlendStates.end())
        it = m_BlendStates.emplace(desc, DeviceBlendState{desc}).first;
    return &it->second;
}

const DeviceDepthState* StateCacheGLES20::CreateDepthState(const DepthStateDescription& desc)
{
    auto it = m_DepthStates.find(desc);
    if (it == m_DepthStates.end())
    {
        DeviceDepthState state;
        state.desc = desc;
        // Resolved once per distinct description, so a bad index is reported at creation and not
        // on each use. Function 4 becomes GL_LEQUAL; 0 becomes GL_ALWAYS, though SetDepthState
        // then turns the test off.
        state.glFunc = StateCacheGLES20Detail::Lookup(StateCacheGLES20Detail::kComparisons, desc.func, "depth comparison");
        it = m_DepthStates.emplace(desc, state).first;
    }
    return &it->second;
}

// Both faces are translated up front, even though SetStencilState uses the back values only where
// two-sided stencil is available.
const DeviceStencilState* StateCacheGLES20::CreateStencilState(const StencilStateDescription& desc)
{
    using namespace StateCacheGLES20Detail;
    auto it = m_StencilStates.find(desc);
    if (it == m_StencilStates.end())
    {
        DeviceStencilState s;
        s.desc = desc;
        s.frontFunc = Lookup(kComparisons, desc.frontFunc, "stencil comparison");
        s.frontFail = Lookup(kStencilOps, desc.frontFail, "stencil operation");
        s.frontDepthFail = Lookup(kStencilOps, desc.frontDepthFail, "stencil operation");
        s.frontPass = Lookup(kStencilOps, desc.frontPass, "stencil operation");
        s.backFunc = Lookup(kComparisons, desc.backFunc, "stencil comparison");
        s.backFail = Lookup(kStencilOps, desc.backFail, "stencil operation");
        s.backDepthFail = Lookup(kStencilOps, desc.backDepthFail, "stencil operation");
        s.backPass = Lookup(kStencilOps, desc.backPass, "stencil operation");
        it = m_StencilStates.emplace(desc, s).first;
    }
    return &it->second;
}

const DeviceRasterState* StateCacheGLES20::CreateRasterState(const RasterStateDescription& desc)
{
    auto it = m_RasterStates.find(desc);
    if (it == m_RasterStates.end())
        it = m_RasterStates.emplace(desc, DeviceRasterState{desc}).first;
    return &it->second;
}

void StateCacheGLES20::SetBlendState(const DeviceBlendState* state, float alphaRef)
{
    using namespace StateCacheGLES20Detail;
    if (state == m_CurrentBlend && alphaRef == alphaReference)
        return;
    // Null is recorded but leaves GL as it is; the next real state then differs from the current
    // pointer and is examined in full.
    m_CurrentBlend = state;
    if (state == nullptr)
        return;
    const BlendStateDescription& d = state->desc;
    GLenum srcColor = Lookup(kBlendFactors, d.srcColor, "blend factor");
    GLenum dstColor = Lookup(kBlendFactors, d.dstColor, "blend factor");
    GLenum srcAlpha = Lookup(kBlendFactors, d.srcAlpha, "blend factor");
    GLenum dstAlpha = Lookup(kBlendFactors, d.dstAlpha, "blend factor");
    GLenum colorOp = Lookup(kBlendOps, d.colorOp, "blend operation");
    GLenum alphaOp = Lookup(kBlendOps, d.alphaOp, "blend operation");
    // Both colour and alpha must be GL_ONE, GL_ZERO. Blending is then disabled while the cached
    // factors and equations stay, so they can still be matched when blending returns.
    bool opaque = d.srcColor == 1 && d.dstColor == 0 && d.srcAlpha == 1 && d.dstAlpha == 0;

    int mask;
    if (!activeTargetHasColor)
        mask = 0;
    else
    {
        // Example for the multisample branch below: write mask 14 with factors 5 and 10 on a
        // 4-sample target becomes 15 when fullColorMaskOnMultisample is set. The same mask with
        // opaque factors stays 14.
        mask = d.writeMask & 15;
        if (mask == 0 && Caps().emulateColorMaskZero)
        {
            // Blend that keeps the target instead of a zero colour mask.
            mask = 15;
            // Source times zero plus target times one gives back the target, so nothing visible is
            // written although all channels are enabled.
            srcColor = srcAlpha = GL_ZERO;
            dstColor = dstAlpha = GL_ONE;
            colorOp = alphaOp = GL_FUNC_ADD;
            // Without this a state with opaque factors would take the branch that disables
            // blending, and the full mask would let the source overwrite the target.
            opaque = false;
        }
        else if (mask != 0 && mask != 15 && !opaque && Caps().fullColorMaskOnMultisample && activeTargetSamples > 1)
            mask = 15;
    }
    SetColorMask(mask);

    if (opaque)
    {
        if (blendEnabled != 0)
        {
            glDisable(GL_BLEND);
            blendEnabled = 0;
        }
    }
    else
    {
        if (int(srcColor) != blendSrcColor || int(dstColor) != blendDstColor || int(srcAlpha) != blendSrcAlpha || int(dstAlpha) != blendDstAlpha)
        {
            glBlendFuncSeparate(srcColor, dstColor, srcAlpha, dstAlpha);
            blendSrcColor = int(srcColor);
            blendDstColor = int(dstColor);
            blendSrcAlpha = int(srcAlpha);
            blendDstAlpha = int(dstAlpha);
        }
        if (int(colorOp) != blendColorEquation || int(alphaOp) != blendAlphaEquation)
        {
            // Without min/max support the call is skipped and the cached equations are left too,
            // so they go on naming what GL was last given.
            const bool needsMinMax = colorOp == GL_MIN_EXT || colorOp == GL_MAX_EXT || alphaOp == GL_MIN_EXT || alphaOp == GL_MAX_EXT;
            if (!needsMinMax || GetGraphicsCaps().hasBlendMinMax)
            {
                glBlendEquationSeparate(colorOp, alphaOp);
                blendColorEquation = int(colorOp);
                blendAlphaEquation = int(alphaOp);
            }
        }
        if (blendEnabled != 1)
        {
            glEnable(GL_BLEND);
            blendEnabled = 1;
        }
    }

    int alphaTest = d.alphaTest;
    // With 5 (GL_GREATER) and a reference of 0.005, only nearly transparent pixels would be
    // rejected; on devices with this cap the test is dropped and 0 is what gets cached.
    if (Caps().skipTinyAlphaGreaterTest && alphaTest == 5 && alphaRef <= 0.01f)
        alphaTest = 0;
    if (Caps().hasAlphaTestQCOM && (alphaTest != alphaTestFunc || alphaRef != alphaReference))
    {
        using AlphaFunc = void (*)(GLenum, GLclampf);
        GLESExtensionEntries* entries = GetCurrentGLESExtensionEntries();
        AlphaFunc alphaFunc = entries ? reinterpret_cast<AlphaFunc>(entries->alphaFuncQCOM) : nullptr;
        if (alphaTest != 0)
        {
            if (alphaFunc)
                alphaFunc(Lookup(kComparisons, alphaTest, "alpha comparison"), alphaRef);
            glEnable(kGLAlphaTest);
        }
        else
            glDisable(kGLAlphaTest);
    }
    // Outside the extension branch, so the change is announced on devices without the QCOM test as
    // well. A new reference value alone does not trigger it.
    if (alphaTestFunc != uint8_t(alphaTest))
        FixedFunctionChanged();
    // Stored last because the comparisons above need the previous values. The reference is also
    // half of the early exit at the top of this method.
    alphaTestFunc = uint8_t(alphaTest);
    alphaReference = alphaRef;
}

// There is no early exit on an equal pointer; the cull mode and offset are compared one by one
// instead. Null leaves GL unchanged.
void StateCacheGLES20::SetRasterState(const DeviceRasterState* state)
{
    m_CurrentRaster = state;
    if (state == nullptr)
        return;
    const RasterStateDescription& d = state->desc;
    if (d.cullMode != cullMode)
    {
        // Mode 2 culls back faces and 1 front faces, other values turn culling off. Which winding
        // counts as front is decided by ApplyFrontFace.
        if (d.cullMode == 2 || d.cullMode == 1)
        {
            glCullFace(d.cullMode == 2 ? GL_BACK : GL_FRONT);
            glEnable(GL_CULL_FACE);
        }
        else
            glDisable(GL_CULL_FACE);
        cullMode = d.cullMode;
    }
    // The slope bias becomes GL's factor and the constant bias its units.
    SetPolygonOffset(d.slopeDepthBias, float(d.depthBias));
}

void StateCacheGLES20::SetDepthState(const DeviceDepthState* state)
{
    // Null is ignored and the current state kept, unlike in SetBlendState, which records it.
    if (state == m_CurrentDepth || state == nullptr)
        return;
    const DeviceDepthState* previous = m_CurrentDepth;
    m_CurrentDepth = state;
    // Without a previous object (never after a reset) every call is made.
    const bool testOn = state->desc.func != 0;
    if (previous == nullptr || state->desc.func != previous->desc.func)
    {
        if (testOn)
        {
            // The test is enabled only when it was off before. Going from function 4 to 2
            // therefore issues a single glDepthFunc(GL_LESS).
            if (previous == nullptr || previous->desc.func == 0)
                glEnable(GL_DEPTH_TEST);
            glDepthFunc(state->glFunc);
        }
        else
            glDisable(GL_DEPTH_TEST);
        depthTestEnabled = int(testOn);
        depthFunc = int(state->glFunc);
    }
    if (previous == nullptr || state->desc.write != previous->desc.write)
    {
        glDepthMask(state->desc.write ? GL_TRUE : GL_FALSE);
        depthWrite = int(state->desc.write);
    }
}

// Makes its GL calls whatever the cache holds. Going through CreateDepthState means the assumed
// state is the same shared object a later request with these fields gets.
void StateCacheGLES20::ForceDepthTestOff(bool write)
{
    DepthStateDescription desc;
    desc.write = write;
    desc.func = 0;
    AssumeDepthState(CreateDepthState(desc));
    glDepthFunc(GL_NEVER);
    glDisable(GL_DEPTH_TEST);
    // With the test off, draws write no depth in GL, but this mask still decides whether glClear
    // can change the depth buffer.
    glDepthMask(write ? GL_TRUE : GL_FALSE);
    depthTestEnabled = 0;
    depthFunc = GL_NEVER;
    depthWrite = int(write);
}

void StateCacheGLES20::SetStencilState(const DeviceStencilState* state, int stencilRef)
{
    // The reference is not part of the state object, so the same state with another reference has
    // to pass and issues all the calls again.
    if (state == m_CurrentStencil && stencilRef == m_StencilRef)
        return;
    m_CurrentStencil = state;
    if (state == nullptr)
        return;
    const StencilStateDescription& d = state->desc;
    if (d.enabled)
        glEnable(GL_STENCIL_TEST);
    else
        glDisable(GL_STENCIL_TEST);
    stencilTestEnabled = int(d.enabled);
    if (GetGraphicsCaps().hasTwoSidedStencil)
    {
        glStencilFuncSeparate(GL_FRONT, state->frontFunc, stencilRef, d.readMask);
        glStencilOpSeparate(GL_FRONT, state->frontFail, state->frontDepthFail, state->frontPass);
        glStencilFuncSeparate(GL_BACK, state->backFunc, stencilRef, d.readMask);
        glStencilOpSeparate(GL_BACK, state->backFail, state->backDepthFail, state->backPass);
    }
    else
    {
        // Without two-sided support the front settings apply to both faces and the back ones go
        // unused.
        glStencilFunc(state->frontFunc, stencilRef, d.readMask);
        glStencilOp(state->frontFail, state->frontDepthFail, state->frontPass);
    }
    // Sets the write mask for both faces; it also limits which stencil bits glClear changes.
    glStencilMask(d.writeMask);
    m_StencilRef = stencilRef;
}

const char* GLESErrorName(GLenum error)
{
    switch (error)
    {
    case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
    case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
    default: return "unknown";
    }
}

// Drains GL's error flags, logging each, and returns true when there were none. A pending 0x0502
// is logged as "OpenGL error 0x0502 (GL_INVALID_OPERATION) in" followed by `where`, or "?" when
// that is null.
bool CheckGLESErrors(const char* where)
{
    bool clean = true;
    // GL keeps one flag per error kind; a lost context can report forever,
    // so the loop is bounded.
    for (int i = 0; i < 16; ++i)
    {
        // glGetError clears the flag it returns. Stopping after the first error could leave
        // another one to be blamed on the next place that checks.
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR)
            break;
        clean = false;
        ErrorString(StateCacheGLES20Detail::Format("OpenGL error 0x%04X (%s) in %s", unsigned(error), GLESErrorName(error), where ? where : "?"));
    }
    return clean;
}
