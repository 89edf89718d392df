// The OpenGL ES device's mirror of GL state. Every piece of device code that
// changes state the cache mirrors goes through it, so a state already set
// issues no GL call; anything else that touches that state must call
// GfxDevice::InvalidateState afterwards (or StateCacheGLES20::Invalidate when
// no device exists). Unknown values are held as sentinels no caller passes
// (-1, -1.0, -1000.0, 255), so the first set after a reset always reaches GL.
// Main thread only, inside the context the cache was made in.
#pragma once

#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Graphics/Device/DrawStateVersion.h"
#include "Runtime/Graphics/Device/RenderStateDescriptions.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <map>
#include <vector>

class GlslGpuProgramGLES;
class ProgramParameterSet;

// One texture unit's cached binding and fixed-function texture state.
struct TextureUnitCacheGLES
{
    Matrix4x4f matrix;
    DrawStateColor constantColor;
    float mipBias;
    // Bound GL texture name; -1 (as unsigned) when unknown.
    GLuint texture;
    int colorCombiner;
    int alphaCombiner;
    // 2 = 2D, 4 = cube, 0 none.
    int dimension;
    // Texture-coordinate generation, -1 unknown.
    int texGen;
    bool identityMatrix;
    bool projected;
    bool needsPositions;
    bool needsNormals;

    TextureUnitCacheGLES() { Reset(); }
    // The unknown state: identity matrix, nothing bound, no generation.
    void Reset();
};

// State objects: one per distinct description, owned by the cache for the
// device's lifetime; callers hold them as opaque pointers.
struct DeviceBlendState
{
    BlendStateDescription desc;
};

struct DeviceDepthState
{
    DepthStateDescription desc;
    GLenum glFunc = GL_ALWAYS;
};

struct DeviceStencilState
{
    StencilStateDescription desc;
    // glStencilFuncSeparate / glStencilOpSeparate arguments per face.
    GLenum frontFunc, frontFail, frontDepthFail, frontPass;
    GLenum backFunc, backFail, backDepthFail, backPass;
};

struct DeviceRasterState
{
    RasterStateDescription desc;
};

// Ordering of descriptions by all their bytes-as-fields, for the state maps.
struct RenderStateDescriptionLess
{
    bool operator()(const BlendStateDescription& a, const BlendStateDescription& b) const;
    bool operator()(const DepthStateDescription& a, const DepthStateDescription& b) const;
    bool operator()(const StencilStateDescription& a, const StencilStateDescription& b) const;
    bool operator()(const RasterStateDescription& a, const RasterStateDescription& b) const;
};

class StateCacheGLES20
{
public:
    enum
    {
        kMaxTextureUnits = 32,
        kMaxLights = 8,
        // Enough for every attribute location GL ES exposes to the engine.
        kMaxVertexAttribs = 32,
        // Built-in matrix slots of a program whose last values are kept.
        kMaxBuiltinMatrices = 15,
    };

    // Sets the process-wide pointer (GetStateCacheGLES20) to this cache; the
    // destructor clears it when it still points here. Issues no GL call.
    StateCacheGLES20();
    ~StateCacheGLES20();
    StateCacheGLES20(const StateCacheGLES20&) = delete;
    StateCacheGLES20& operator=(const StateCacheGLES20&) = delete;

    // Marks every cached value unknown, disables every vertex attribute
    // array below `maxAttributes` (glDisableVertexAttribArray each) and forgets
    // the buffer bindings. Needs the context current.
    void Invalidate(int maxAttributes);

    // --- Programs --------------------------------------------------------
    // glUseProgram only when `program` is not the one bound.
    void UseProgram(GLuint program)
    {
        if (m_GLProgram != int(program))
            BindProgram(program);
    }
    // The GL program bound, or -1 when unknown.
    int GetUsedProgram() const { return m_GLProgram; }
    // A deleted program GL unbinds on its own; call before glDeleteProgram.
    void ForgetProgram(GLuint program);
    // True when the `count` floats of `values` are what was last sent to
    // `location` of the program in use for built-in matrix `slot` (0 to
    // kMaxBuiltinMatrices - 1); otherwise records them and answers false, and
    // the caller sends them. GL keeps uniform values per program, so the
    // record lasts until another program is bound or the cache is reset.
    bool BuiltinMatrixUnchanged(int slot, GLint location, const float* values, int count);
    // Changes whenever that record is dropped: equal numbers mean what was
    // recorded then is still what the bound program holds.
    uint32_t GetBuiltinMatrixRecordGeneration() const { return m_BuiltinMatrixGeneration; }

    // --- Buffers ---------------------------------------------------------
    // glBindBuffer only when the target's binding differs.
    void BindArrayBuffer(GLuint buffer)
    {
        if (m_ArrayBuffer == int(buffer))
            return;
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        m_ArrayBuffer = int(buffer);
    }
    void BindElementBuffer(GLuint buffer)
    {
        if (m_ElementBuffer == int(buffer))
            return;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
        m_ElementBuffer = int(buffer);
    }
    // GL resets bindings of a deleted buffer to 0; call before
    // glDeleteBuffers so the cache agrees.
    void ForgetBuffer(GLuint buffer);
    // -1 when unknown.
    int GetBoundArrayBuffer() const { return m_ArrayBuffer; }
    int GetBoundElementBuffer() const { return m_ElementBuffer; }

    // --- Vertex attribute arrays -----------------------------------------
    // Enables the arrays whose bit is set in `mask` and disables the others,
    // calling GL only for those whose state changes.
    void SetEnabledVertexAttribs(uint32_t mask)
    {
        if (mask != m_EnabledAttribs)
            ChangeEnabledVertexAttribs(mask);
    }
    void EnableVertexAttrib(int index);
    void DisableVertexAttrib(int index);
    uint32_t GetEnabledVertexAttribs() const { return m_EnabledAttribs; }

    // --- Textures --------------------------------------------------------
    // glActiveTexture(GL_TEXTURE0 + unit) only when another unit is active.
    void ActiveTexture(int unit);
    // Makes `unit` active and binds `texture` to `target` (GL_TEXTURE_2D or
    // GL_TEXTURE_CUBE_MAP) unless the unit already has it. Units outside
    // 0..31 are ignored.
    void BindTexture(int unit, GLenum target, GLuint texture);
    // Forgets `texture` in every unit that has it; call before
    // glDeleteTextures.
    void ForgetTexture(GLuint texture);
    int GetActiveTextureUnit() const { return m_ActiveTextureUnit; }

    // --- Fixed-function raster state ------------------------------------
    void SetViewport(int x, int y, int width, int height);
    void GetViewport(int out[4]) const;
    void SetScissorRect(int x, int y, int width, int height);
    void GetScissorRect(int out[4]) const;
    void SetScissorEnabled(bool enabled);
    // -1 unknown, 0 off, 1 on.
    int GetScissorEnabled() const { return m_ScissorEnabled; }
    // glColorMask from bits 3..0 = r, g, b, a.
    void SetColorMask(int mask);
    int GetColorMask() const { return m_ColorMask; }
    void SetBlendColor(const float color[4]);
    void SetPolygonOffset(float factor, float units);
    // glFrontFace from the two winding flags: clockwise unless exactly one
    // of them is set.
    void SetOddNegativeScale(bool odd);
    void SetUserFlipWinding(bool flip);
    void ApplyFrontFace();

    // --- Render state objects --------------------------------------------
    // Equal descriptions give the same object, created on first use.
    const DeviceBlendState* CreateBlendState(const BlendStateDescription& desc);
    const DeviceDepthState* CreateDepthState(const DepthStateDescription& desc);
    const DeviceStencilState* CreateStencilState(const StencilStateDescription& desc);
    const DeviceRasterState* CreateRasterState(const RasterStateDescription& desc);
    // Each applies the object with only the GL calls whose cached value
    // differs; null forgets the current object and changes nothing.
    void SetBlendState(const DeviceBlendState* state, float alphaReference);
    void SetDepthState(const DeviceDepthState* state);
    void SetStencilState(const DeviceStencilState* state, int stencilRef);
    void SetRasterState(const DeviceRasterState* state);
    const DeviceBlendState* GetBlendState() const { return m_CurrentBlend; }
    const DeviceDepthState* GetDepthState() const { return m_CurrentDepth; }
    const DeviceStencilState* GetStencilState() const { return m_CurrentStencil; }
    const DeviceRasterState* GetRasterState() const { return m_CurrentRaster; }
    // Forget only the current object, leaving the per-call caches; used by
    // clears that change the state behind the object.
    void ForgetBlendState() { m_CurrentBlend = nullptr; }
    void ForgetStencilState() { m_CurrentStencil = nullptr; m_StencilRef = -1; }
    // Records `state` as current without GL calls (the caller set GL itself).
    void AssumeDepthState(const DeviceDepthState* state) { m_CurrentDepth = state; }
    // Turns the depth test off (function GL_NEVER) with the given write mask
    // by making every GL call whatever the cache holds, and records the
    // matching object and cached values as current.
    void ForceDepthTestOff(bool write);

    // --- Fields the device parts share ------------------------------------
    // Whoever changes a field the fixed-function program is chosen by
    // (lighting, light kinds and count, texture units, alpha test) calls
    // FixedFunctionChanged; whoever changes what the built-in matrices are
    // made of (world, view, projection, transform type, a unit's texture
    // matrix or generation) calls TransformChanged. The draw set-up skips
    // its work while neither number moved. The fields it reads at every draw
    // are DrawStateValue or DrawStateColor, so no write of them can leave the
    // draw-state version behind.
    void FixedFunctionChanged() { ++fixedFunctionVersion; }
    void TransformChanged() { ++transformVersion; }
    void TextureUnitsChanged()
    {
        ++fixedFunctionVersion;
        ++transformVersion;
    }
    DrawStateValue<uint32_t> fixedFunctionVersion = 0;
    DrawStateValue<uint32_t> transformVersion = 0;

    // Transforms.
    Matrix4x4f worldMatrix;
    Matrix4x4f projectionMatrix;
    Matrix4x4f worldViewMatrix;
    // Bit 0 world, bit 1 view, bit 2 projection changed.
    DrawStateValue<int> transformDirtyFlags = 7;
    // Transform type, -1 unknown.
    int transformType = -1;

    TextureUnitCacheGLES textureUnits[kMaxTextureUnits];
    DrawStateValue<int> texUnitsInUse = 0;
    uint32_t texGenNeedsPositions = 0;
    uint32_t texGenNeedsNormals = 0;

    // Bound GPU program of the engine (null = fixed function), its bindings
    // and a copy of its parameter values.
    DrawStateValue<GlslGpuProgramGLES*> boundGpuProgram = nullptr;
    ProgramParameterSet* boundProgramParams = nullptr;
    std::vector<uint8_t> programParamValues;

    // Fixed-function lighting.
    int lightKinds[kMaxLights];
    int lightCount = 0;
    DrawStateValue<int> primitiveTopology = 0;
    DrawStateValue<float> alphaReference = -1.0f;
    // 0 none, 1 and 2 the two supported modes, 255 unknown.
    uint8_t colorMaterialMode = 255;
    DrawStateValue<uint8_t> lightingEnabled = 0;
    uint8_t separateSpecular = 0;
    DrawStateValue<uint8_t> vertexDataHasColors = 1;
    // Alpha-test comparison, 255 unknown.
    uint8_t alphaTestFunc = 255;
    DrawStateColor materialDiffuse;
    DrawStateColor materialAmbient;
    DrawStateColor materialSpecular;
    DrawStateColor materialEmission;
    float ambientLight[4];
    DrawStateValue<float> shininess = -1.0f;
    // The fixed-function constant colour (SetColor).
    DrawStateColor constantColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Framebuffers made for read-back and grabs; 0 until first use.
    GLuint readbackFramebuffer = 0;
    GLuint grabFramebuffer = 0;

    // Blend cache: enabled (-1 unknown) and the GL factors and equations.
    int blendEnabled = -1;
    int blendSrcColor = -1;
    int blendDstColor = -1;
    int blendSrcAlpha = -1;
    int blendDstAlpha = -1;
    int blendColorEquation = -1;
    int blendAlphaEquation = -1;

    // Depth cache: test enabled, GL function, write mask (-1 unknown).
    int depthTestEnabled = -1;
    int depthFunc = -1;
    int depthWrite = -1;

    // Stencil cache.
    int stencilTestEnabled = -1;

    // Raster cache: cull face mode (-1 unknown, 0 off, GL enum otherwise).
    int cullMode = -1;

    // What the device's active render target offers, read by SetBlendState:
    // whether it has colour storage and its colour sample count.
    bool activeTargetHasColor = true;
    int activeTargetSamples = 1;

private:
    void BindProgram(GLuint program);
    void ChangeEnabledVertexAttribs(uint32_t mask);
    void SetCapability(GLenum capability, int& cached, bool enabled);
    void ResetFields();

    int m_GLProgram = -1;
    // The built-in matrices last sent to m_GLProgram; bit i of the mask set
    // when slot i holds them.
    struct BuiltinMatrixRecord
    {
        GLint location;
        int count;
        float values[16];
    };
    BuiltinMatrixRecord m_BuiltinMatrices[kMaxBuiltinMatrices];
    uint32_t m_BuiltinMatricesKnown = 0;
    uint32_t m_BuiltinMatrixGeneration = 0;
    int m_ArrayBuffer = -1;
    int m_ElementBuffer = -1;
    uint32_t m_EnabledAttribs = 0;
    int m_ActiveTextureUnit = -1;

    int m_Viewport[4] = {0, 0, 0, 0};
    bool m_ViewportKnown = false;
    int m_Scissor[4] = {0, 0, 0, 0};
    bool m_ScissorKnown = false;
    int m_ScissorEnabled = -1;
    int m_ColorMask = -1;
    float m_BlendColor[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
    float m_PolygonOffsetFactor = -1000.0f;
    float m_PolygonOffsetUnits = -1000.0f;
    bool m_OddNegativeScale = false;
    bool m_UserFlipWinding = false;
    int m_FrontFace = -1;

    std::map<BlendStateDescription, DeviceBlendState, RenderStateDescriptionLess> m_BlendStates;
    std::map<DepthStateDescription, DeviceDepthState, RenderStateDescriptionLess> m_DepthStates;
    std::map<StencilStateDescription, DeviceStencilState, RenderStateDescriptionLess> m_StencilStates;
    std::map<RasterStateDescription, DeviceRasterState, RenderStateDescriptionLess> m_RasterStates;
    const DeviceBlendState* m_CurrentBlend = nullptr;
    const DeviceDepthState* m_CurrentDepth = nullptr;
    const DeviceStencilState* m_CurrentStencil = nullptr;
    int m_StencilRef = -1;
    const DeviceRasterState* m_CurrentRaster = nullptr;
};

namespace StateCacheGLES20Detail
{
// Set by the cache's constructor, cleared by its destructor.
inline StateCacheGLES20* g_StateCache = nullptr;
}

// The cache of the ES 2.0 device (the one constructed last); null when none
// exists. Lets vertex-buffer code reach the cache without the device.
inline StateCacheGLES20* GetStateCacheGLES20()
{
    return StateCacheGLES20Detail::g_StateCache;
}

// Drains GL's error flags. Each error is logged as
// "OpenGL error 0x%04X (%s) in %s" with `where`; answers true when there was
// none. Device code does not call it per GL call (querying GL stalls); use it
// after creating GL objects whose failure must be reported, and in tests.
bool CheckGLESErrors(const char* where);
// The GL_* name of an error code, "unknown" for others.
const char* GLESErrorName(GLenum error);
