// The state a normal pass applies to the device when a material draws with
// it: render state (blend, depth, raster, stencil) turned into device state
// objects per material state key, fog, and the GPU programs of its slots.
// Values may name material properties and are resolved through a property
// sheet when used.
#pragma once

#include "Runtime/Graphics/Prismol/ParserShader.h"

#include <set>
#include <vector>

class GfxDeviceBase;
struct DeviceBlendState;
struct DeviceDepthState;
struct DeviceRasterState;
struct DeviceStencilState;
struct BlendStateDescription;
struct DepthStateDescription;
struct RasterStateDescription;
struct StencilStateDescription;
struct VertexChannelMap;

namespace Prismol
{
class Program;
class PropertySheet;
class ShaderErrors;
class SubProgram;

enum
{
    kProgramSlotCount = 6,
    kProgramSlotVertex = 1,
    kProgramSlotFragment = 2,
};

class PassState
{
public:
    struct CacheEntry
    {
        int key;
        const DeviceBlendState* blend;
        const DeviceDepthState* depth;
        const DeviceRasterState* raster;
        const DeviceStencilState* stencil;
    };
    // Stencil faces as applied: compare, pass, fail, depth-fail.
    enum
    {
        kFaceBoth = 0,
        kFaceFront = 1,
        kFaceBack = 2,
    };

    PassState();
    ~PassState();
    PassState(const PassState&) = delete;
    PassState& operator=(const PassState&) = delete;

    // Copies every value of the parsed state; colours with a whole-colour
    // property lose their components; the properties read at apply time
    // are noted in `subShaderReads` (once) and `passReads`.
    void Build(const ParserState& parsed, std::vector<int>& subShaderReads, std::set<int>& passReads);

    // Takes over `program` (already retained for the state) into `slot`.
    void SetProgram(int slot, Program* program);
    Program* GetProgram(int slot) const { return m_Programs[slot]; }
    void MarkUnsupported() { m_Unsupported = true; }

    // The device objects for `key`, made through the sheet the first time.
    const CacheEntry& GetRenderStates(int key, const PropertySheet* sheet);
    // The descriptions the sheet resolves this state to.
    void ResolveDescriptions(const PropertySheet* sheet, BlendStateDescription& blend, DepthStateDescription& depth,
        RasterStateDescription& raster, StencilStateDescription& stencil) const;

    // The plain properties the render-state values name, appended to
    // `shaderList` when missing there; a state naming a property the
    // defaults lack is property-dependent (its key is recomputed per draw).
    void CollectStateProperties(const PropertySheet& defaults, std::vector<int>& shaderList);
    bool IsPropertyDependent() const { return m_PropertyDependent; }
    const std::vector<int>& GetStateProperties() const { return m_StateProperties; }

    // The variants for the global keywords. When a fragment-slot GLSL
    // program stands without a vertex one, `fallback` (may be null) gives
    // the six programs to use instead and `usedFallback` is set.
    void ResolvePrograms(SubProgram* out[kProgramSlotCount], const PassState* fallback, bool& usedFallback) const;

    // Applies fog, programs and render state; answers the channel map of
    // the vertex variant used, or null. `fallback` as for ResolvePrograms.
    const VertexChannelMap* Apply(GfxDeviceBase& device, int key, const PropertySheet* sheet,
        const PassState* fallback, bool& usedFallback);

    // Whether the device can blend as asked (and no program slot failed).
    bool IsBlendSupported();
    bool UsesShadows() const;
    bool HasVertexAndFragmentPrograms() const
    {
        return m_Programs[kProgramSlotVertex] && m_Programs[kProgramSlotFragment];
    }
    bool HasAnyProgram() const;
    uint32_t GetProgramChannelMask() const;

    // Drops the cached device objects; they are made again on next use.
    void ReleaseDeviceObjects() { m_Cache.clear(); }

    FloatRef alphaTestReference;
    FloatRef shininess;
    ColorRef color;
    ColorRef diffuse, ambient, specular, emission;
    FloatRef stencilReference;
    bool lighting = false;
    bool separateSpecular = false;
    FloatRef fogStart, fogEnd, fogDensity;
    ColorRef fogColor;
    int fogMode = 0;
    int colorMaterialMode = 0;
    // Source colour, destination colour, source alpha, destination alpha,
    // colour operation, alpha operation, colour mask, alpha-test function,
    // alpha-to-mask.
    FloatRef blend[9];
    // ZWrite, ZTest.
    FloatRef depth[2];
    // Cull, offset units, offset factor.
    FloatRef raster[3];
    FloatRef stencilReadMask, stencilWriteMask;
    FloatRef stencilFaces[3][4];

private:
    std::vector<CacheEntry> m_Cache;
    Program* m_Programs[kProgramSlotCount] = {};
    bool m_Unsupported = false;
    std::vector<int> m_StateProperties;
    bool m_PropertyDependent = false;
};

// Whether later passes apply the stencil state; the deferred render loop
// switches it off while it uses the stencil buffer itself.
void SetApplyStencilState(bool apply);

// The hash of the float values the sheet gives `properties`: the key of a
// property-dependent state.
int ComputePropertyValuesHash(const std::vector<int>& properties, const PropertySheet* sheet);

// A colour value resolved through `sheet` (null: no material).
void ResolveStateColor(const ColorRef& color, const PropertySheet* sheet, float out[4]);

// A pass's fixed state on the device, values resolved through the sheet:
// fog (mode 0 turns it off), material colours, the constant colour and the
// blend state with its alpha-test reference. Passes and the immediate-draw
// helpers both set their state through these.
void ApplyFogToDevice(GfxDeviceBase& device, int mode, const FloatRef& start, const FloatRef& end,
    const FloatRef& density, const ColorRef& color, const PropertySheet* sheet);
void ApplyMaterialToDevice(GfxDeviceBase& device, const ColorRef& ambient, const ColorRef& diffuse,
    const ColorRef& specular, const ColorRef& emission, const FloatRef& shininess, const PropertySheet* sheet);
void ApplyColorToDevice(GfxDeviceBase& device, const ColorRef& color, const PropertySheet* sheet);
void ApplyBlendToDevice(GfxDeviceBase& device, const DeviceBlendState* state, const FloatRef& alphaReference,
    const PropertySheet* sheet);

// The hash of a pass state's program values: its identity and the two
// caller words, then for each of its programs the parameter values of the
// variant the global keywords select, gathered through `sheet`. A material
// keys its per-pass state on it.
int ComputePassStateHash(const PassState& state, uint32_t first, uint32_t second, const PropertySheet* sheet);

// The fog mode of the scene, used by passes whose fog mode is -1 (global);
// 0 while the scene has fog off.
int GetSceneFogMode();
void SetSceneFogMode(int mode);

// Hands six variants to the device with values gathered through `sheet`.
void SetShadersOnDevice(GfxDeviceBase& device, SubProgram* const programs[kProgramSlotCount],
    const PropertySheet* sheet);
}
