// Pass state: building from the parsed state, device state objects per key,
// and applying fog, programs and render state to the device.
#include "Runtime/Graphics/Prismol/PassState.h"

#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/GpuProgram.h"
#include "Runtime/Graphics/Device/RenderStateDescriptions.h"
#include "Runtime/Graphics/Materials/ShaderKeywords.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/ShaderProgram.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Prismol
{
namespace
{
// Keeps a pass's values as literals or property references and resolves them through a property
// sheet when the device needs them. Build copies the parsed state and caches the device objects
// for key 0; CollectStateProperties then decides whether a draw has to compute its own key. Apply
// sets fog, shaders, lighting, material and colour, then the blend, depth, raster and stencil
// objects found in the cache. Program variants are selected from the global keywords at each
// Apply, while the scene fog mode and the stencil switch are shared by all passes.
bool g_ApplyStencilState = true;
int g_SceneFogMode = 0;

// A reference keeps its id and loses its parsed number: {5, property 12} becomes {0, property 12},
// while the literal {5, -1} is copied unchanged.
FloatRef CopyValue(const FloatRef& parsed)
{
    return parsed.property == -1 ? parsed : FloatRef{0.0f, parsed.property};
}

ColorRef CopyColor(const ColorRef& parsed)
{
    ColorRef color;
    // A whole-colour property outranks the components, so any references they held are replaced by
    // literal zeros and cannot be noted or resolved later.
    if (parsed.property != -1)
    {
        color.r = color.g = color.b = color.a = FloatRef::Literal(0.0f);
        color.property = parsed.property;
        return color;
    }
    color.r = CopyValue(parsed.r);
    color.g = CopyValue(parsed.g);
    color.b = CopyValue(parsed.b);
    color.a = CopyValue(parsed.a);
    color.property = -1;
    return color;
}

// An id of -1 marks a literal. Built-in properties are left out too, so they enter neither the
// read lists nor the state key.
bool IsPlainProperty(int id)
{
    return id != -1 && !FastPropertyName::IsBuiltin(id);
}

void NoteProperty(int id, std::vector<int>& list, std::set<int>& set)
{
    if (!IsPlainProperty(id))
        return;
    // The set belongs to one pass and takes the id even when the list, which can already hold ids
    // from other passes, does not need it again. The list keeps first-seen order.
    set.insert(id);
    if (std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

void NoteColor(const ColorRef& color, std::vector<int>& list, std::set<int>& set)
{
    if (color.property != -1)
        NoteProperty(color.property, list, set);
    else
        for (const FloatRef* part : {&color.r, &color.g, &color.b, &color.a})
            NoteProperty(part->property, list, set);
}

float Resolve(const FloatRef& value, const PropertySheet* sheet)
{
    if (value.property == -1)
        return value.value;
    int source;
    const float* resolved = ResolvePropertyFloat(sheet, value.property, source);
    // A property the lookup cannot find gives 0, not the literal stored beside it.
    return resolved ? *resolved : 0.0f;
}

void ResolveColor(const ColorRef& color, const PropertySheet* sheet, float out[4])
{
    if (color.property != -1)
    {
        int source;
        // One lookup serves the four components; when it finds nothing the result is 0 throughout,
        // alpha included.
        const float* resolved = ResolvePropertyVector(sheet, color.property, source);
        for (int i = 0; i < 4; ++i)
            out[i] = resolved ? resolved[i] : 0.0f;
        return;
    }
    out[0] = Resolve(color.r, sheet);
    out[1] = Resolve(color.g, sheet);
    out[2] = Resolve(color.b, sheet);
    out[3] = Resolve(color.a, sheet);
}

// A resolved float as an integer of [0, maximum]: truncated toward zero,
// clamped; NaN counts as 0.
int Clamped(float value, int maximum)
{
    // The negated comparison is what catches NaN, because every ordered comparison with NaN is
    // false; value <= 0 would let it reach the integer conversion. With maximum 10, 7.9 gives 7,
    // 12 gives 10 and -3 gives 0.
    if (!(value > 0.0f))
        return 0;
    if (value >= float(maximum))
        return maximum;
    return int(value);
}

int SaturatedInt(float value)
{
    if (std::isnan(value))
        return 0;
    // As a float this constant rounds up to 2147483648, the first value past the int range, so
    // whatever passes both limits can be converted. Converting an out-of-range float to int is
    // undefined behaviour.
    if (value >= 2147483647.0f)
        return 2147483647;
    if (value <= -2147483648.0f)
        return -2147483647 - 1;
    return int(value);
}

// A face counts as given unless it holds exactly the literals 8, 0, 0, 0. Spelling out those
// defaults is therefore the same as leaving the face out, while a property reference counts as
// given even if it later resolves to them.
bool FaceGiven(const FloatRef face[4])
{
    const bool defaultCompare = face[0].property == -1 && face[0].value == 8.0f;
    bool defaultOps = true;
    for (int i = 1; i < 4; ++i)
        defaultOps = defaultOps && face[i].property == -1 && face[i].value == 0.0f;
    return !(defaultCompare && defaultOps);
}

uint32_t MurmurHash2A(const void* key, size_t length, uint32_t seed)
{
    const uint32_t m = 0x5bd1e995;
    const int r = 24;
    uint32_t l = uint32_t(length);
    const unsigned char* data = static_cast<const unsigned char*>(key);
    uint32_t h = seed;
    auto mix = [&](uint32_t& hash, uint32_t k) {
        k *= m;
        k ^= k >> r;
        k *= m;
        hash *= m;
        hash ^= k;
    };
    while (length >= 4)
    {
        uint32_t k;
        // Copying the bytes avoids an unaligned read; the word takes the machine's byte order, so
        // the hash is meant for use within a run.
        std::memcpy(&k, data, 4);
        mix(h, k);
        data += 4;
        length -= 4;
    }
    uint32_t t = 0;
    switch (length)
    {
        // The cases fall through to gather the one to three bytes left over. For 7 bytes the loop
        // takes bytes 0-3, and t becomes byte 6 << 16, byte 5 << 8 and byte 4 combined.
        case 3: t ^= uint32_t(data[2]) << 16; [[fallthrough]];
        case 2: t ^= uint32_t(data[1]) << 8; [[fallthrough]];
        case 1: t ^= data[0];
    }
    mix(h, t);
    // Mixing in the original length separates keys with equal tails: one zero byte and two zero
    // bytes both leave t at 0 but feed in 1 and 2. The copy in l is needed because the loop counts
    // length down.
    mix(h, l);
    h ^= h >> 13;
    h *= m;
    h ^= h >> 15;
    return h;
}
}

void SetApplyStencilState(bool apply)
{
    g_ApplyStencilState = apply;
}

int GetSceneFogMode()
{
    return g_SceneFogMode;
}

void SetSceneFogMode(int mode)
{
    g_SceneFogMode = mode;
}

// Hashes the raw bits of the resolved floats in list order, so reordering the list changes the
// key, and 0.0 and -0.0 give different keys although they compare equal.
int ComputePropertyValuesHash(const std::vector<int>& properties, const PropertySheet* sheet)
{
    std::vector<float> values;
    values.reserve(properties.size());
    for (int id : properties)
        values.push_back(Resolve(FloatRef{0.0f, id}, sheet));
    return int(MurmurHash2A(values.data(), values.size() * sizeof(float), 0x9747b28c));
}

int ComputePassStateHash(const PassState& state, uint32_t first, uint32_t second, const PropertySheet* sheet)
{
    // The address stands for the pass's identity and contributes its low 32 bits, so the result
    // has no meaning outside the running process.
    const uint32_t words[3] = {uint32_t(reinterpret_cast<uintptr_t>(&state)), first, second};
    std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(words), reinterpret_cast<const uint8_t*>(words + 3));
    SubProgram* programs[kProgramSlotCount];
    bool usedFallback = false;
    // With no fallback, a GLSL program alone in the fragment slot leaves every entry null, and the
    // hash then covers just the three words.
    state.ResolvePrograms(programs, nullptr, usedFallback);
    for (SubProgram* sub : programs)
    {
        if (!sub)
            continue;
        bool missingTexture = false;
        sub->GetParams().GatherValues(sheet, bytes, nullptr, missingTexture);
    }
    return int(MurmurHash2A(bytes.data(), bytes.size(), 0x9747b28c));
}

PassState::PassState()
{
    color.a = FloatRef::Literal(1.0f);
    fogEnd = FloatRef::Literal(1.0f);
    fogDensity = FloatRef::Literal(1.0f);
    stencilReadMask = stencilWriteMask = FloatRef::Literal(255.0f);
    // Compare 8 is the value FaceGiven treats as not given, so the compare alone does not enable
    // stencil on a state that was never built.
    for (auto& face : stencilFaces)
        face[0] = FloatRef::Literal(8.0f);
}

// Gives back the one reference per slot that SetProgram took over.
PassState::~PassState()
{
    for (Program*& program : m_Programs)
        if (program)
            program->Release();
}

void PassState::Build(const ParserState& parsed, std::vector<int>& subShaderReads, std::set<int>& passReads)
{
    alphaTestReference = CopyValue(parsed.alphaTestReference);
    shininess = CopyValue(parsed.shininess);
    color = CopyColor(parsed.color);
    diffuse = CopyColor(parsed.diffuse);
    ambient = CopyColor(parsed.ambient);
    specular = CopyColor(parsed.specular);
    emission = CopyColor(parsed.emission);
    stencilReference = CopyValue(parsed.stencilRef);
    lighting = parsed.lighting;
    separateSpecular = parsed.separateSpecular;
    fogStart = CopyValue(parsed.fogStart);
    fogEnd = CopyValue(parsed.fogEnd);
    fogDensity = CopyValue(parsed.fogDensity);
    fogColor = CopyColor(parsed.fogColor);
    fogMode = parsed.fogMode;
    colorMaterialMode = parsed.colorMaterialMode;
    // The order is fixed by ResolveDescriptions, CollectStateProperties and the member's layout,
    // which address these values by index; moving one here means changing them too.
    const FloatRef* blendValues[9] = {&parsed.blendSourceColor, &parsed.blendDestinationColor,
        &parsed.blendSourceAlpha, &parsed.blendDestinationAlpha, &parsed.blendOpColor, &parsed.blendOpAlpha,
        &parsed.colorMask, &parsed.alphaTestFunction, &parsed.alphaToMask};
    for (int i = 0; i < 9; ++i)
        blend[i] = CopyValue(*blendValues[i]);
    depth[0] = CopyValue(parsed.zWrite);
    depth[1] = CopyValue(parsed.zTest);
    raster[0] = CopyValue(parsed.cull);
    raster[1] = CopyValue(parsed.offsetUnits);
    raster[2] = CopyValue(parsed.offsetFactor);
    stencilReadMask = CopyValue(parsed.stencilReadMask);
    stencilWriteMask = CopyValue(parsed.stencilWriteMask);
    const FloatRef* faces[3] = {parsed.stencil, parsed.stencilFront, parsed.stencilBack};
    for (int face = 0; face < 3; ++face)
    {
        // Parsed as pass, fail, depth-fail, compare.
        stencilFaces[face][0] = CopyValue(faces[face][3]);
        // The compare moves to the front and the operations shift up by one: parsed {1, 2, 3, 8}
        // is stored as {8, 1, 2, 3}.
        for (int op = 0; op < 3; ++op)
            stencilFaces[face][op + 1] = CopyValue(faces[face][op]);
    }
    // These are the values Apply resolves at each draw, outside the cached objects. The blend,
    // depth, raster and remaining stencil values are noted by CollectStateProperties instead.
    NoteProperty(alphaTestReference.property, subShaderReads, passReads);
    NoteProperty(shininess.property, subShaderReads, passReads);
    for (const ColorRef* c : {&color, &diffuse, &ambient, &specular, &emission, &fogColor})
        NoteColor(*c, subShaderReads, passReads);
    for (const FloatRef* value : {&stencilReference, &fogStart, &fogEnd, &fogDensity})
        NoteProperty(value->property, subShaderReads, passReads);
    // Entries are found by key alone, so without this a second Build would keep handing out
    // objects made from the old values. It has to follow the copying above, since key 0 is rebuilt
    // from those values at once.
    m_Cache.clear();
    GetRenderStates(0, &GetGlobalProperties());
}

void PassState::SetProgram(int slot, Program* program)
{
    if (slot <= 0 || slot >= kProgramSlotCount)
    {
        // The caller has already handed over its reference, so a refused slot must still release
        // it. Slot 0 is refused as well and thus stays null.
        if (program)
            program->Release();
        return;
    }
    // Setting the same program again works because the caller's fresh reference keeps it alive
    // through this release. A null program simply empties the slot.
    if (m_Programs[slot])
        m_Programs[slot]->Release();
    m_Programs[slot] = program;
}

void PassState::ResolveDescriptions(const PropertySheet* sheet, BlendStateDescription& b, DepthStateDescription& d,
    RasterStateDescription& r, StencilStateDescription& s) const
{
    b = BlendStateDescription{};
    // The upper limits keep each resolved number within the range of its field, since a property
    // can hold any float.
    b.srcColor = Clamped(Resolve(blend[0], sheet), 10);
    b.dstColor = Clamped(Resolve(blend[1], sheet), 10);
    b.srcAlpha = Clamped(Resolve(blend[2], sheet), 10);
    b.dstAlpha = Clamped(Resolve(blend[3], sheet), 10);
    b.colorOp = Clamped(Resolve(blend[4], sheet), 20);
    b.alphaOp = Clamped(Resolve(blend[5], sheet), 20);
    b.writeMask = Clamped(Resolve(blend[6], sheet), 15);
    b.alphaTest = Clamped(Resolve(blend[7], sheet), 8);
    // The device's spare word carries alpha-to-mask.
    b.reserved = Resolve(blend[8], sheet) != 0.0f ? 1 : 0;

    d = DepthStateDescription{};
    d.write = Resolve(depth[0], sheet) != 0.0f;
    d.func = Clamped(Resolve(depth[1], sheet), 8);

    r = RasterStateDescription{};
    r.cullMode = Clamped(Resolve(raster[0], sheet), 2);
    r.depthBias = SaturatedInt(Resolve(raster[1], sheet));
    r.slopeDepthBias = Resolve(raster[2], sheet);

    s = StencilStateDescription{};
    // Saturation comes first and the low eight bits are kept after it, so 255 stays 255, 256
    // becomes 0 and -1 becomes 255.
    s.readMask = uint8_t(SaturatedInt(Resolve(stencilReadMask, sheet)) & 0xFF);
    s.writeMask = uint8_t(SaturatedInt(Resolve(stencilWriteMask, sheet)) & 0xFF);
    const FloatRef* front = FaceGiven(stencilFaces[kFaceFront]) ? stencilFaces[kFaceFront] : nullptr;
    const FloatRef* back = FaceGiven(stencilFaces[kFaceBack]) ? stencilFaces[kFaceBack] : nullptr;
    // The both-faces values override the separate ones according to the cull mode, which is why
    // the raster description is resolved first. With cullMode 2 they replace the front and a
    // separately given back survives; with 1 it is the reverse; with 0 they replace both.
    if (FaceGiven(stencilFaces[kFaceBoth]))
    {
        if (r.cullMode == 2 || r.cullMode == 0)
            front = stencilFaces[kFaceBoth];
        if (r.cullMode == 1 || r.cullMode == 0)
            back = stencilFaces[kFaceBoth];
    }
    // One given face is enough to enable stencil; the other then keeps the description's defaults.
    // With neither given, the whole stencil description stays at its defaults apart from the
    // masks.
    if (front)
    {
        s.enabled = true;
        s.frontFunc = Clamped(Resolve(front[0], sheet), 8);
        s.frontPass = Clamped(Resolve(front[1], sheet), 7);
        s.frontFail = Clamped(Resolve(front[2], sheet), 7);
        s.frontDepthFail = Clamped(Resolve(front[3], sheet), 7);
    }
    if (back)
    {
        s.enabled = true;
        s.backFunc = Clamped(Resolve(back[0], sheet), 8);
        s.backPass = Clamped(Resolve(back[1], sheet), 7);
        s.backFail = Clamped(Resolve(back[2], sheet), 7);
        s.backDepthFail = Clamped(Resolve(back[3], sheet), 7);
    }
}

// The sheet matters only when the key is new, so a key must stand for the values the sheet would
// give. The returned reference points into a vector: a later call that adds an entry, or a clear,
// can invalidate it.
const PassState::CacheEntry& PassState::GetRenderStates(int key, const PropertySheet* sheet)
{
    for (const CacheEntry& entry : m_Cache)
        if (entry.key == key)
            return entry;
    BlendStateDescription b;
    DepthStateDescription d;
    RasterStateDescription r;
    StencilStateDescription s;
    ResolveDescriptions(sheet, b, d, r, s);
    CacheEntry entry{key, nullptr, nullptr, nullptr, nullptr};
    // Without a device the entry is stored with null objects, and the same key returns it until
    // the cache is cleared.
    if (GfxDeviceBase* device = GetGfxDeviceBase())
    {
        entry.blend = device->CreateBlendState(b);
        entry.depth = device->CreateDepthState(d);
        entry.raster = device->CreateRasterState(r);
        entry.stencil = device->CreateStencilState(s);
    }
    m_Cache.push_back(entry);
    return m_Cache.back();
}

void PassState::CollectStateProperties(const PropertySheet& defaults, std::vector<int>& shaderList)
{
    m_StateProperties.clear();
    m_PropertyDependent = false;
    // This order becomes the order of m_StateProperties and so of the floats hashed into the key.
    // The alpha-test and stencil references are absent because they are passed to the device
    // beside the cached objects, not baked into them.
    const FloatRef* values[] = {&blend[7], &blend[0], &blend[1], &blend[2], &blend[3], &blend[6], &blend[8],
        &blend[4], &blend[5], &depth[0], &depth[1], &raster[0], &raster[1], &raster[2], &stencilReadMask,
        &stencilWriteMask};
    auto note = [&](const FloatRef& value) {
        if (!IsPlainProperty(value.property))
            return;
        if (std::find(m_StateProperties.begin(), m_StateProperties.end(), value.property) == m_StateProperties.end())
            m_StateProperties.push_back(value.property);
        // Checked for repeated ids too, with the same outcome. A state whose properties all have
        // defaults stays independent, and Apply then uses the key its caller supplies.
        if (!defaults.GetFloat(value.property))
            m_PropertyDependent = true;
    };
    for (const FloatRef* value : values)
        note(*value);
    for (const auto& face : stencilFaces)
        for (const FloatRef& value : face)
            note(value);
    // The shader's list gathers ids from many states, so only missing ones are added and existing
    // positions do not move.
    for (int id : m_StateProperties)
        if (std::find(shaderList.begin(), shaderList.end(), id) == shaderList.end())
            shaderList.push_back(id);
}

void PassState::ResolvePrograms(SubProgram* out[kProgramSlotCount], const PassState* fallback,
    bool& usedFallback) const
{
    usedFallback = false;
    const ShaderKeywordSet& keywords = GetGlobalKeywords();
    for (int slot = 0; slot < kProgramSlotCount; ++slot)
        out[slot] = m_Programs[slot] ? m_Programs[slot]->FindSubProgram(keywords) : nullptr;
    const SubProgram* fragment = out[kProgramSlotFragment];
    // The ordinary selection stands if there is a vertex variant, no fragment variant, no GPU
    // program behind it, or one that is not GLSL.
    if (out[kProgramSlotVertex] || !fragment || !fragment->GetGpuProgram() ||
        fragment->GetGpuProgram()->GetKind() != kGpuProgramGLSL)
        return;
    // A combined GLSL program belongs in the vertex slot; one standing in
    // the fragment slot alone cannot run.
    usedFallback = true;
    // Every slot is replaced, including those that had found a variant, so programs of two passes
    // are never mixed. A null fallback, or the pass itself, leaves all six null with usedFallback
    // still true.
    for (int slot = 0; slot < kProgramSlotCount; ++slot)
    {
        Program* program = fallback && fallback != this ? fallback->m_Programs[slot] : nullptr;
        // The fallback's first variant is taken without consulting the keywords.
        out[slot] = program && program->GetSubProgramCount() > 0 ? &program->GetSubProgram(0) : nullptr;
    }
}

void SetShadersOnDevice(GfxDeviceBase& device, SubProgram* const programs[kProgramSlotCount],
    const PropertySheet* sheet)
{
    if (!device.IsThreadable())
    {
        static_cast<GfxThreadableDevice&>(device).SetShadersMainThread();
        return;
    }
    const int renderer = int(device.GetRenderer());
    // Index 0 selects the unfogged parameters and is kept for renderers not listed here. The mode
    // is read from the device, so fog has to be set before the shaders, as Apply does; a negative
    // mode counts as 0.
    int fogIndex = 0;
    if (renderer == 0 || renderer == kGfxRendererOpenGLES20 || renderer == kGfxRendererOpenGLES ||
        renderer == kGfxRendererOpenGLES30)
        fogIndex = std::max(0, device.GetFogParams().mode);
    GpuProgram* gpu[kShaderStageCount] = {};
    ProgramParameterSet* params[kShaderStageCount] = {};
    // The value pointers refer into these buffers, which must therefore live until the device call
    // at the end and are gone once this function returns.
    std::vector<uint8_t> buffers[kShaderStageCount];
    const uint8_t* values[kShaderStageCount] = {};
    for (int slot = 0; slot < kProgramSlotCount && slot < kShaderStageCount; ++slot)
    {
        SubProgram* sub = programs[slot];
        if (!sub || !sub->GetGpuProgram())
            continue;
        gpu[slot] = sub->GetGpuProgram();
        ProgramParameterSet* set = &sub->GetParamsForFog(fogIndex);
        // A program that cannot take fog draws its unfogged variant, with
        // that variant's parameters.
        if (fogIndex > 0 && set->GetStatus() != ProgramParameterSet::kStatusPrepared &&
            static_cast<GfxThreadableDevice&>(device).CreateShaderParameters(*gpu[slot], fogIndex, *set,
                sub->GetChannelsForFog(fogIndex)) != fogIndex)
            set = &sub->GetParamsForFog(0);
        params[slot] = set;
        // A set without values leaves its pointer null and gathers nothing.
        if (set->GetValuesSize() >= 1)
        {
            bool missingTexture = false;
            set->GatherValues(sheet, buffers[slot], nullptr, missingTexture);
            values[slot] = buffers[slot].data();
        }
    }
    static_cast<GfxThreadableDevice&>(device).SetShadersThreadable(gpu, params, values);
}

void ResolveStateColor(const ColorRef& color, const PropertySheet* sheet, float out[4])
{
    ResolveColor(color, sheet, out);
}

void ApplyFogToDevice(GfxDeviceBase& device, int mode, const FloatRef& start, const FloatRef& end,
    const FloatRef& density, const ColorRef& color, const PropertySheet* sheet)
{
    // Mode 0 returns before anything is resolved, so the remaining arguments do not matter then.
    if (mode == 0)
    {
        device.DisableFog();
        return;
    }
    GfxFogParams fog;
    fog.mode = mode;
    ResolveColor(color, sheet, fog.color);
    fog.start = Resolve(start, sheet);
    fog.end = Resolve(end, sheet);
    fog.density = Resolve(density, sheet);
    device.EnableFog(fog);
}

void ApplyMaterialToDevice(GfxDeviceBase& device, const ColorRef& ambient, const ColorRef& diffuse,
    const ColorRef& specular, const ColorRef& emission, const FloatRef& shininess, const PropertySheet* sheet)
{
    float a[4], d[4], s[4], e[4];
    ResolveColor(ambient, sheet, a);
    ResolveColor(diffuse, sheet, d);
    ResolveColor(specular, sheet, s);
    ResolveColor(emission, sheet, e);
    device.SetMaterial(a, d, s, e, Resolve(shininess, sheet));
}

void ApplyColorToDevice(GfxDeviceBase& device, const ColorRef& color, const PropertySheet* sheet)
{
    float constant[4];
    ResolveColor(color, sheet, constant);
    device.SetColor(constant);
}

void ApplyBlendToDevice(GfxDeviceBase& device, const DeviceBlendState* state, const FloatRef& alphaReference,
    const PropertySheet* sheet)
{
    // The reference travels beside the state object, so materials that differ only in it can share
    // one cached blend state.
    device.SetBlendState(state, Resolve(alphaReference, sheet));
}

const VertexChannelMap* PassState::Apply(GfxDeviceBase& device, int key, const PropertySheet* sheet,
    const PassState* fallback, bool& usedFallback)
{
    // Fog goes first because SetShadersOnDevice reads the device's fog mode to choose parameters.
    // A pass mode of -1 defers to the scene, while 0 turns fog off whatever the scene uses.
    ApplyFogToDevice(device, fogMode == -1 ? GetSceneFogMode() : fogMode, fogStart, fogEnd, fogDensity, fogColor, sheet);

    SubProgram* programs[kProgramSlotCount];
    ResolvePrograms(programs, fallback, usedFallback);
    SetShadersOnDevice(device, programs, sheet);

    device.SetLightingState(lighting, separateSpecular, colorMaterialMode);
    // Material colours are sent for fixed lighting and also when a vertex variant is in use, even
    // with lighting off.
    if (lighting || programs[kProgramSlotVertex])
        ApplyMaterialToDevice(device, ambient, diffuse, specular, emission, shininess, sheet);
    ApplyColorToDevice(device, color, sheet);

    if (m_PropertyDependent)
    {
        // The caller's key is discarded here, as it cannot reflect values that come from this
        // draw's sheet. Equal values hash to the same key and reuse their objects; new values add
        // an entry.
        key = ComputePropertyValuesHash(m_StateProperties, sheet);
        GetRenderStates(key, sheet);
    }
    // The search runs after the call above, which may have moved the vector's contents. Nothing
    // below adds to the cache, so the pointer stays valid to the end.
    const CacheEntry* entry = nullptr;
    for (const CacheEntry& candidate : m_Cache)
        if (candidate.key == key)
        {
            entry = &candidate;
            break;
        }
    if (!entry)
        entry = &GetRenderStates(0, &GetGlobalProperties());
    ApplyBlendToDevice(device, entry->blend, alphaTestReference, sheet);
    device.SetDepthState(entry->depth);
    device.SetRasterState(entry->raster);
    // With the switch off the device keeps whatever stencil state it had; the cached stencil
    // object is still created. The reference is resolved per draw and is not masked to eight bits
    // here.
    if (g_ApplyStencilState)
        device.SetStencilState(entry->stencil, SaturatedInt(Resolve(stencilReference, sheet)));
    SubProgram* vertex = programs[kProgramSlotVertex];
    // The map belongs to the variant, which with a fallback in use is the other pass's, so the
    // pointer must not outlive that program.
    return vertex ? &vertex->GetChannels() : nullptr;
}

bool PassState::IsBlendSupported()
{
    // No member clears this mark, so once set it overrules the blend test for good.
    if (m_Unsupported)
        return false;
    BlendStateDescription b;
    DepthStateDescription d;
    RasterStateDescription r;
    StencilStateDescription s;
    // Operations named by properties are judged by their global values, not by a material's, so
    // the answer does not follow a later material change.
    ResolveDescriptions(&GetGlobalProperties(), b, d, r, s);
    const GfxCaps& caps = GetGraphicsCaps();
    // Both ES devices blend with colour factors, separate alpha and
    // subtraction; min/max needs the extension; logical operations never.
    auto opSupported = [&](int op) {
        // Operations 0-2 pass, 3 and 4 depend on the capability, and 5-20 are refused. Colour and
        // alpha must both pass, so colour 0 with alpha 3 fails on a device without min/max.
        if (op == 3 || op == 4)
            return caps.hasBlendMinMax;
        return op <= 2;
    };
    return opSupported(b.colorOp) && opSupported(b.alphaOp);
}

// One program using shadow keywords in one slot is enough; empty slots are skipped.
bool PassState::UsesShadows() const
{
    for (Program* program : m_Programs)
        if (program && program->UsesShadowKeywords())
            return true;
    return false;
}

bool PassState::HasAnyProgram() const
{
    for (Program* program : m_Programs)
        if (program)
            return true;
    return false;
}

uint32_t PassState::GetProgramChannelMask() const
{
    // The union covers every filled slot, not just the vertex one, and is 0 for a pass without
    // programs.
    uint32_t mask = 0;
    for (Program* program : m_Programs)
        if (program)
            mask |= program->GetChannelMask();
    return mask;
}
}
