// Runtime shaders, subshaders and passes: subshader choice, queues, light
// modes, pass support and channels, and removing what the device can't run.
#include "Runtime/Graphics/Prismol/RuntimeShader.h"

#include "Runtime/Core/Utility/AsciiCase.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Device/GfxCaps.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Device/GpuProgram.h"
#include "Runtime/Graphics/Prismol/PropertyResolution.h"
#include "Runtime/Graphics/Prismol/PropertySheet.h"
#include "Runtime/Graphics/Prismol/ShaderProgram.h"
#include "Runtime/Graphics/Prismol/ShaderTag.h"
#include "Runtime/Graphics/Prismol/TexEnv.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Device/FastPropertyName.h"
#include "Runtime/Graphics/Textures/RenderTexture.h"
#include "Runtime/Graphics/Textures/TemporaryRenderTexturePool.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <type_traits>

namespace Prismol
{
// A pass's environments with the stages they came from; the device holds
// the address of the first member.
struct PassTextureEnvironments
{
    // Has to stay the first member: the device stores only this array's address, and
    // ResolvePassEnvironments casts that address back to the whole record. The assertion below
    // keeps the struct standard-layout, which is what makes the cast valid.
    TextureCombinerEnv environments[Pass::kMaxTextureStages];
    // Borrowed from the owning pass's stage vector, so that vector must not be reallocated once
    // the record exists.
    const ParserTextureStage* stages = nullptr;
    int stageCount = 0;
};
static_assert(std::is_standard_layout_v<PassTextureEnvironments>);

namespace
{
// Indexed by light mode number. ReadLightModeTags takes the matching index as the mode, so the
// order here must follow the kLightMode constants.
const char* const kLightModeNames[kLightModeCount] = {"ALWAYS", "VERTEX", "VERTEXLM", "VERTEXLMRGBM",
    "FORWARDBASE", "FORWARDADD", "PREPASSBASE", "PREPASSFINAL", "SHADOWCASTER", "SHADOWCOLLECTOR"};

int TagID(const char* text)
{
    return ShaderTag::Intern(text);
}

std::string UpperAscii(std::string text)
{
    // Only a to z change, so the result doesn't depend on the C locale and bytes outside ASCII
    // pass through untouched.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

int FindIn(const ParserTags& tags, int key)
{
    auto found = tags.find(key);
    // -1 stands for an absent key throughout this code; callers test for it before using the value
    // as a tag ID.
    return found == tags.end() ? -1 : found->second;
}

bool HasLightModeValue(const Pass& pass, const char* value)
{
    // The key is interned once, on the first call, and later calls reuse the ID.
    static const int lightModeKey = TagID("LIGHTMODE");
    const int found = FindIn(pass.tags, lightModeKey);
    // Compares interned IDs, not text. The test against -1 keeps an absent tag from counting as a
    // match.
    return found != -1 && found == TagID(value);
}

bool IsShadowPass(const Pass& pass)
{
    // Shadow passes get special treatment in RemoveUnsupportedPasses: an unsupported one stays in
    // the list instead of being erased.
    return HasLightModeValue(pass, "SHADOWCASTER") || HasLightModeValue(pass, "SHADOWCOLLECTOR");
}

// Both ES devices report fixed-function support: a pass may come without
// programs, its texture stages then drive the device's combiners.
bool DeviceHasFixedFunction()
{
    return true;
}

// The device hands a pass's environments back when it draws with them; the
// environments are the first member of the pass's record, which leads back
// to the stages and their texture and colour properties.
void ResolvePassEnvironments(const TextureCombiners& combiners, const void* propertySheet, int count,
    TexEnvBinding* bindings, Vector4f* colors)
{
    if (!combiners.environments)
        return;
    const auto* record = reinterpret_cast<const PassTextureEnvironments*>(combiners.environments);
    const auto* sheet = static_cast<const PropertySheet*>(propertySheet);
    // Bounded by both counts, so neither the caller's output arrays nor the stage list is overrun
    // when they differ.
    for (int i = 0; i < count && i < record->stageCount; ++i)
    {
        const ParserTextureStage& stage = record->stages[i];
        int source = 0;
        // A stage without a texture property, or whose property resolves to no environment, leaves
        // bindings[i] as the caller filled it.
        if (stage.texture != -1)
            if (const TexEnv* env = ResolvePropertyTexture(sheet, stage.texture, TexEnv::kTexDimAny, source))
                env->MakeBinding(i, stage.matrix, sheet, bindings[i]);
        // Resolved again at each draw because the colour may come from a property. The value
        // stored by MakeTextureCombiners was resolved without a sheet.
        if (stage.hasConstantColor)
        {
            float color[4];
            ResolveStateColor(stage.constantColor, sheet, color);
            colors[i] = Vector4f(color[0], color[1], color[2], color[3]);
        }
    }
}
}

void PropertySheetRelease::operator()(PropertySheet* sheet) const
{
    // The sheet's destructor is protected and its lifetime is reference counted, so a smart
    // pointer has to drop its reference here instead of deleting.
    sheet->Release();
}

const char* GetLightModeName(int mode)
{
    return mode >= 0 && mode < kLightModeCount ? kLightModeNames[mode] : "";
}

// Accepts a queue name in any ASCII case, optionally followed by a signed offset: "Geometry" gives
// 2000, "Geometry+1" gives 2001 and "Transparent-10" gives 2990. On failure `queue` is left
// untouched, so callers set their fallback value first.
bool ParseQueueName(const std::string& text, int& queue)
{
    static const std::pair<const char*, int> kQueues[] = {
        {"BACKGROUND", 1000}, {"GEOMETRY", 2000}, {"ALPHATEST", 2450}, {"TRANSPARENT", 3000}, {"OVERLAY", 4000}};
    const std::string upper = UpperAscii(text);
    for (const auto& [name, value] : kQueues)
    {
        const size_t length = std::char_traits<char>::length(name);
        // A prefix match is enough at this point; what follows the name is checked below.
        if (upper.compare(0, length, name) != 0)
            continue;
        if (upper.size() == length)
        {
            queue = value;
            return true;
        }
        const char* rest = upper.c_str() + length;
        char* end = nullptr;
        const long long offset = std::strtoll(rest, &end, 10);
        // No digits after the name, as in "GeometryX", means this is not a name with an offset.
        // The search goes on and ends in failure.
        if (end == rest)
            continue;
        // Far-out offsets saturate instead of overflowing the queue.
        const long long sum = std::clamp<long long>(offset, 2LL * INT_MIN, 2LL * INT_MAX) + value;
        queue = int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
        return true;
    }
    return false;
}

// --- Pass ------------------------------------------------------------------

Pass::~Pass()
{
    if (m_Combiners)
    {
        // Combiners go back through the device while one exists; after it is gone only the plain
        // object is left to delete.
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            device->DeleteTextureCombiners(m_Combiners);
        else
            delete m_Combiners;
    }
    // Freed after the combiners, because they hold a pointer into this record.
    delete m_Environments;
}

// Builds the device's combiner object from the texture stages, once per pass. IsSupported calls
// it, so a support check also leaves the pass ready for Apply. Returns false when there are too
// many stages or the device creates nothing.
bool Pass::MakeTextureCombiners(GfxDeviceBase& device)
{
    if (m_Combiners)
        return true;
    // The record's array has a fixed size, so a longer stage list must be refused before the loop
    // writes into it.
    if (stages.size() > size_t(kMaxTextureStages))
        return false;
    // Must be installed before drawing, since this callback is how the device gets textures and
    // property-driven colours for the environments.
    SetTextureCombinerResolver(ResolvePassEnvironments);
    auto record = std::make_unique<PassTextureEnvironments>();
    record->stages = stages.data();
    record->stageCount = int(stages.size());
    for (size_t i = 0; i < stages.size(); ++i)
    {
        TextureCombinerEnv& env = record->environments[i];
        env.colorCombiner = int(stages[i].colorCombiner);
        env.alphaCombiner = int(stages[i].alphaCombiner);
        float color[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        // With no sheet at hand this is only a starting colour; stages without a constant colour
        // get (0, 0, 0, 0).
        if (stages[i].hasConstantColor)
            ResolveStateColor(stages[i].constantColor, nullptr, color);
        env.constantColor = Vector4f(color[0], color[1], color[2], color[3]);
    }
    m_Combiners = device.CreateTextureCombiners(int(stages.size()), record->environments);
    // The unique_ptr still owns the record here, so a failed creation frees it and a later call
    // can try again.
    if (!m_Combiners)
        return false;
    // From here on the pass owns the record and must keep it at the same address for as long as
    // the combiners live.
    m_Environments = record.release();
    return true;
}

// Decides whether the device can run this pass, and creates its texture combiners along the way.
// The sheet is not consulted. Passes of the kPassUse kind are never supported.
bool Pass::IsSupported(const PropertySheet* /*sheet*/)
{
    // The name may be null, and building a std::string from null is undefined, hence the empty
    // fallback.
    const std::string shaderName = GetCurrentShaderName() ? GetCurrentShaderName() : "";
    if (m_Kind == kPassUse)
        return false;
    if (m_Kind == kPassGrab)
    {
        // Grabbing copies the frame into a render texture of the device's
        // default format.
        const GfxCaps& caps = GetGraphicsCaps();
        const GfxDeviceBase* device = GetGfxDeviceBase();
        if (!device || caps.maxRenderTextureSize <= 0)
            return false;
        const int format = device->GetDefaultRenderTextureFormat();
        // The range test comes first because the format is used as an index into the capability
        // array.
        return format >= 0 && format < kRTFormatCount && caps.supportsRenderTextureFormat[format];
    }
    if (DeviceHasFixedFunction() || state.HasVertexAndFragmentPrograms())
    {
        if (!state.IsBlendSupported())
        {
            ConsolePrintf("WARNING: Shader ");
            ConsolePrintf("Unsupported: '%s' - Pass '%s' shader state not supported\n", shaderName.c_str(),
                name.c_str());
            return false;
        }
        GfxDeviceBase* device = GetGfxDeviceBase();
        if (device && MakeTextureCombiners(*device))
            return true;
        // A pass with its own programs draws without the combiners.
        if (state.GetProgram(kProgramSlotVertex))
            return true;
        ConsolePrintf("WARNING: Shader ");
        ConsolePrintf("Unsupported: '%s' - Invalid texture combiner\n", shaderName.c_str());
        return false;
    }
    ConsolePrintf("WARNING: Shader ");
    ConsolePrintf("Unsupported: '%s' - Pass '%s' has no shader programs (Fixed-Function not supported)\n",
        shaderName.c_str(), name.c_str());
    return false;
}

// Works out the light mode and stores it, with the soft vegetation option, in lightModeWord.
// Without a LIGHTMODE tag a lit pass counts as vertex and an unlit one as always. UpdateTagInfo
// depends on this call for its flags.
int Pass::ReadLightModeTags()
{
    static const int lightModeKey = TagID("LIGHTMODE");
    static const int requireOptionsKey = TagID("REQUIREOPTIONS");
    int mode = state.lighting ? kLightModeVertex : kLightModeAlways;
    const int value = FindIn(tags, lightModeKey);
    if (value != -1)
    {
        mode = -1;
        const std::string text = ShaderTag::GetName(value);
        for (int i = 0; i < kLightModeCount; ++i)
            if (EqualsIgnoringAsciiCase(text, kLightModeNames[i]))
                mode = i;
        if (mode == -1)
        {
            ErrorString("Invalid lightMode: " + text);
            // An unknown mode is reported but the pass is kept and treated as if it were always
            // drawn.
            mode = kLightModeAlways;
        }
    }
    const int options = FindIn(tags, requireOptionsKey);
    const int softVegetation =
        options != -1 && UpperAscii(ShaderTag::GetName(options)).find("SOFTVEGETATION") != std::string::npos;
    // The mode sits in the upper 16 bits and the option in bit 0. Index 5, "FORWARDADD", with soft
    // vegetation gives (5 << 16) | 1 = 327681.
    lightModeWord = softVegetation | (mode << 16);
    return mode;
}

// Returns the vertex channels the pass reads: those of its channel map joined with those its
// programs need. Default bindings are made on the first call only, so the sheet passed then
// decides them.
uint32_t Pass::GetChannels(const PropertySheet* sheet)
{
    if (!m_ChannelsBuilt)
    {
        m_ChannelsBuilt = true;
        // An empty target map means the pass declared no bindings of its own, so they are derived
        // from lighting, colour material and texture stages.
        if (channels.targetMap == 0)
        {
            channels.Bind(kShaderChannelVertex, kVertexCompVertex);
            if (state.lighting)
                channels.Bind(kShaderChannelNormal, kVertexCompNormal);
            if (state.colorMaterialMode != 0)
                channels.Bind(kShaderChannelColor, kVertexCompColor);
            for (size_t i = 0; i < stages.size() && i < 8; ++i)
            {
                int dimension = 0, texGen = 0;
                ResolvePropertyTextureInfo(sheet, stages[i].texture, dimension, texGen);
                // Generated coordinates decide the input: modes 1, 4 and 5 need the normal, mode 2
                // needs neither normal nor UV, and the rest read the first UV set into the stage's
                // own coordinate slot.
                if (texGen == 1 || texGen == 4 || texGen == 5)
                    channels.Bind(kShaderChannelNormal, kVertexCompNormal);
                else if (texGen != 2)
                    channels.Bind(kShaderChannelTexCoord0, kVertexCompTexCoord0 + int(i));
            }
        }
    }
    else if (state.GetProgram(kProgramSlotVertex))
        channels.Unbind(kVertexCompTexCoord);
    return channels.sourceMap | programChannelMask;
}

namespace RuntimeShaderDetail
{
// Grabs made since the last camera finished: the shared texture and the
// named ones by property.
struct GrabState
{
    // Replaced by each grab that names no property.
    RenderTexture* shared = nullptr;
    // Property ID and pooled texture; an ID appears at most once, because ApplyGrab searches
    // before adding.
    std::vector<std::pair<int, RenderTexture*>> named;
};

GrabState& Grabs()
{
    static GrabState state;
    return state;
}

int SharedGrabProperty()
{
    static const int id = FastPropertyName::Intern("_GrabTexture");
    return id;
}

void ReleaseTemporary(RenderTexture* texture)
{
    if (texture == nullptr)
        return;
    // When the pool no longer exists there is nothing to hand the texture back to, so the call
    // does nothing.
    if (TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool())
        pool->ReleaseTemporary(texture);
}

RenderTexture* TakeGrabTexture(GfxDeviceBase& device, int width, int height)
{
    TemporaryRenderTexturePool* pool = GetTemporaryRenderTexturePool();
    if (pool == nullptr)
        return nullptr;
    return pool->GetTemporary(width, height, 2, device.GetDefaultRenderTextureFormat(), 0, kTempRTReadWriteDefault, 1);
}
} // namespace RuntimeShaderDetail

void ReleaseGrabTextures()
{
    RuntimeShaderDetail::GrabState& grabs = RuntimeShaderDetail::Grabs();
    RuntimeShaderDetail::ReleaseTemporary(grabs.shared);
    // Cleared so that the next unnamed grab doesn't release the same texture a second time.
    grabs.shared = nullptr;
    for (auto& entry : grabs.named)
        RuntimeShaderDetail::ReleaseTemporary(entry.second);
    grabs.named.clear();
}

// Copies the current frame into a pooled texture and publishes it as a global property. An unnamed
// grab copies every time, while a named one copies once and is then reused until
// ReleaseGrabTextures. Without a camera, a positive size or a pooled texture it leaves the global
// property alone.
void Pass::ApplyGrab(GfxDeviceBase& device)
{
    using namespace RuntimeShaderDetail;
    Camera* camera = GetCurrentCamera();
    if (camera == nullptr)
        return;
    int width = 0;
    int height = 0;
    // The active render texture sets the size; the camera's pixel rectangle is used only when none
    // is active.
    if (RenderTexture* active = RenderTexture::GetActive())
    {
        width = active->GetWidth();
        height = active->GetHeight();
    }
    else
    {
        const Rectf rect = camera->GetPixelRect();
        width = int(std::lround(rect.width));
        height = int(std::lround(rect.height));
    }
    if (width <= 0 || height <= 0)
        return;

    GrabState& grabs = Grabs();
    RenderTexture* texture = nullptr;
    bool copy = true;
    if (grabTextureProperty == -1)
    {
        // The old shared texture goes back to the pool before a new one is requested, so the pool
        // is free to reuse it.
        ReleaseTemporary(grabs.shared);
        grabs.shared = texture = TakeGrabTexture(device, width, height);
    }
    else
    {
        for (const auto& entry : grabs.named)
            if (entry.first == grabTextureProperty)
            {
                texture = entry.second;
                // A texture already grabbed under this name keeps its contents; only the global
                // binding below is renewed.
                copy = false;
            }
        if (texture == nullptr)
        {
            texture = TakeGrabTexture(device, width, height);
            if (texture != nullptr)
                grabs.named.emplace_back(grabTextureProperty, texture);
        }
    }
    if (texture == nullptr)
        return;
    if (copy)
    {
        int viewport[4] = {0, 0, 0, 0};
        device.GetViewport(viewport);
        texture->GrabPixels(viewport[0], viewport[1], viewport[2], viewport[3]);
    }

    // Screen-space lookups: clip space to texture space, then the camera's
    // projection.
    const int property = grabTextureProperty == -1 ? SharedGrabProperty() : grabTextureProperty;
    PropertySheet& globals = GetGlobalProperties();
    // Binding comes before the lookup, because the matrix has to be set on the environment that
    // belongs to this property.
    globals.SetTexture(property, texture);
    if (TexEnv* env = globals.FindTexture(property))
    {
        Matrix4x4f toTexture;
        toTexture.SetIdentity();
        // Picks the direction of the vertical axis. After the divide by w, clip y = 1 maps to 1
        // when the origin flag is set and to 0 when it is not; x runs from 0 to 1 either way.
        const float flip = device.GetRenderTargetOriginFlag() ? 1.0f : -1.0f;
        toTexture.Get(0, 0) = 0.5f;
        toTexture.Get(1, 1) = 0.5f * flip;
        toTexture.Get(0, 3) = 0.5f;
        toTexture.Get(1, 3) = 0.5f;
        Matrix4x4f matrix;
        // The projection is the right-hand factor, so it applies first and the mapping to texture
        // space second.
        MultiplyMatrices4x4(&toTexture, &camera->GetProjectionMatrix(), &matrix);
        env->SetMatrix(matrix.GetPtr());
        env->SetTexGen(3);
    }
}

// Sets the pass up on the device and returns the vertex channel map to draw with. Null means there
// is nothing to draw, as for grabs and other kinds that are not normal passes.
const VertexChannelMap* Pass::Apply(GfxDeviceBase& device, int key, const PropertySheet* sheet,
    const PassState* fallback, bool& usedFallback)
{
    usedFallback = false;
    // A grab copies the frame into its texture and draws nothing.
    if (m_Kind == kPassGrab)
    {
        ApplyGrab(device);
        return nullptr;
    }
    if (m_Kind != kPassNormal)
        return nullptr;
    const VertexChannelMap* map = state.Apply(device, key, sheet, fallback, usedFallback);
    // Tested after the state is applied, since that step settles which programs are active. With a
    // fragment program active the combiners are not set.
    if (m_Combiners && !device.IsShaderActive(kShaderFragment))
        device.SetTextureCombiners(*m_Combiners, sheet);
    // When the state supplies no map, the pass's own bindings, filled in by GetChannels, are used.
    return map ? map : &channels;
}

// --- SubShader -------------------------------------------------------------

SubShader::SubShader(const SubShader& other)
    : passes(other.passes), usablePassCount(int(other.passes.size())), tags(other.tags),
      channelMask(other.channelMask), lod(other.lod), castsShadows(other.castsShadows),
      shadowCasterPass(other.shadowCasterPass), shadowCollectorPass(other.shadowCollectorPass)
{
    // The copy shares its passes with the source, so each needs a reference of its own to balance
    // the Release in the destructor.
    for (Pass* pass : passes)
        pass->Retain();
}

SubShader::~SubShader()
{
    for (Pass* pass : passes)
        pass->Release();
}

void SubShader::InsertPassAtFront(Pass* pass)
{
    // Every existing pass moves up by one, so shadow pass indices found earlier are stale until
    // UpdateTagInfo runs again.
    passes.insert(passes.begin(), pass);
    pass->Retain();
    ++usablePassCount;
}

void SubShader::CollectPassesByName(const std::string& passName, std::vector<Pass*>& out) const
{
    for (Pass* pass : passes)
        if (pass->name == passName)
        {
            // Each pass in the output carries a reference that the receiver must release.
            pass->Retain();
            out.push_back(pass);
        }
}

// Checks each pass against the device and returns whether the subshader can still be used. On
// false, the list may already have lost some of its passes.
bool SubShader::RemoveUnsupportedPasses(const PropertySheet* defaults, const std::string& shaderName)
{
    if (passes.empty())
        return true;
    bool removedWithMessage = false;
    for (size_t i = 0; i < passes.size();)
    {
        Pass* pass = passes[i];
        if (pass->IsSupported(defaults))
        {
            ++i;
            continue;
        }
        if (IsShadowPass(*pass))
        {
            --usablePassCount;
            ++i;
            continue;
        }
        if (DeviceHasFixedFunction())
        {
            // With fixed function available, one unsupported pass rejects the whole subshader. The
            // exception is a VertexLMRGBM pass, which is dropped without a message.
            if (!HasLightModeValue(*pass, "VertexLMRGBM"))
                return false;
        }
        else
        {
            ConsolePrintf("WARNING: Shader ");
            ConsolePrintf("Unsupported: '%s' - Pass '%s' removed.\n", shaderName.c_str(), pass->name.c_str());
            removedWithMessage = true;
        }
        pass->Release();
        // The index is not advanced after erasing, because the next pass has moved into this slot.
        passes.erase(passes.begin() + long(i));
        --usablePassCount;
    }
    if (!removedWithMessage)
        return true;
    if (passes.empty())
    {
        ConsolePrintf("WARNING: Shader ");
        ConsolePrintf("Unsupported: '%s' - All passes removed\n", shaderName.c_str());
        return false;
    }
    bool allShadow = true;
    for (Pass* pass : passes)
        allShadow = allShadow && IsShadowPass(*pass);
    if (allShadow)
    {
        // Shadow passes alone can't draw the object, so the subshader is kept but flagged as
        // needing a default pass.
        needsDefaultPass = true;
        return true;
    }
    ConsolePrintf("WARNING: Shader ");
    ConsolePrintf("Unsupported: '%s' - Has unsupported passes\n", shaderName.c_str());
    return false;
}

// Recomputes what the subshader's tags and its passes' tags imply: light mode flags, shadow pass
// indices, shadow casting and queue. ChooseSubShader runs it on each subshader first, because its
// choice reads the flags.
void SubShader::UpdateTagInfo()
{
    static const int shadowSupportKey = TagID("SHADOWSUPPORT");
    static const int forceNoShadowKey = TagID("ForceNoShadowCasting");
    static const int trueValue = TagID("true");
    static const int queueKey = TagID("QUEUE");
    lightModeFlags = 0;
    forwardAddShadows = false;
    bool sawAlways = false;
    for (Pass* pass : passes)
    {
        switch (pass->ReadLightModeTags())
        {
            // The flags use bit 0 for vertex, bit 1 for both lightmapped vertex modes, bit 2 for
            // forward base and bit 3 for both prepass modes.
            case kLightModeVertex: lightModeFlags |= 1; break;
            case kLightModeVertexLM: case kLightModeVertexLMRGBM: lightModeFlags |= 2; break;
            case kLightModePrepassBase: case kLightModePrepassFinal: lightModeFlags |= 8; break;
            case kLightModeForwardBase: lightModeFlags |= 4; break;
            case kLightModeAlways: sawAlways = true; break;
            case kLightModeForwardAdd:
                hasForwardAdd = true;
                if (pass->state.UsesShadows() || FindIn(pass->tags, shadowSupportKey) != -1)
                    forwardAddShadows = true;
                break;
            default: break;
        }
    }
    if (lightModeFlags == 0 && sawAlways)
        lightModeFlags = 5;
    shadowCasterPass = FindPassByLightMode(kLightModeShadowCaster);
    shadowCollectorPass = FindPassByLightMode(kLightModeShadowCollector);
    if (FindIn(tags, forceNoShadowKey) == trueValue)
        castsShadows = false;
    // -1 means no queue of its own, and it survives a failed parse. GetSubShaderQueue then falls
    // back to the shader's queue.
    queue = -1;
    const int queueValue = FindIn(tags, queueKey);
    if (queueValue != -1 && !ParseQueueName(ShaderTag::GetName(queueValue), queue))
        ErrorString(std::string("Undefined Queue: '") + ShaderTag::GetName(queueValue) + "'");
}

int SubShader::FindPassByLightMode(int mode) const
{
    static const int lightModeKey = TagID("LIGHTMODE");
    for (int i = 0; i < usablePassCount && i < int(passes.size()); ++i)
    {
        const int value = FindIn(passes[size_t(i)]->tags, lightModeKey);
        if (value != -1 && EqualsIgnoringAsciiCase(ShaderTag::GetName(value), GetLightModeName(mode)))
            return i;
    }
    return -1;
}

void SubShader::UpdateChannelMask(const PropertySheet* sheet)
{
    // Rebuilt from zero, so channels of passes that have since been removed drop out.
    channelMask = 0;
    for (Pass* pass : passes)
        channelMask |= pass->GetChannels(sheet);
}

int SubShader::FindTag(int key) const
{
    return FindIn(tags, key);
}

// --- RuntimeShader ---------------------------------------------------------

RuntimeShader::RuntimeShader() : defaults(new PropertySheet)
{
}

// Picks the active subshader, the first within the LOD limit, and for each of the four light mode
// bits the first one that supports it. Then takes queue and projector setting from the active one.
void RuntimeShader::ChooseSubShader()
{
    static const int queueKey = TagID("QUEUE");
    static const int ignoreProjectorKey = TagID("IGNOREPROJECTOR");
    static const int trueValue = TagID("true");
    for (auto& subShader : subShaders)
        subShader->UpdateTagInfo();
    // -1 means the shader has no limit of its own and follows the global one.
    const int limit = m_MaximumLOD == -1 ? GetGlobalMaximumLOD() : m_MaximumLOD;
    activeSubShader = -1;
    for (int bit = 0; bit < 4; ++bit)
    {
        bestSubShader[bit] = -1;
        for (size_t i = 0; i < subShaders.size(); ++i)
        {
            const SubShader& subShader = *subShaders[i];
            if (subShader.lod > limit)
                continue;
            if (activeSubShader == -1)
                activeSubShader = int(i);
            if (bestSubShader[bit] == -1 && (subShader.lightModeFlags & (1 << bit)))
                bestSubShader[bit] = int(i);
        }
    }
    // Drops a choice for bit 2 or 3 when a lower bit is served by an earlier subshader. If
    // subshader 0 has flags 5 and subshader 1 has flags 8, the choices start as 0, -1, 0, 1 and
    // end as 0, -1, 0, -1. Bit 1 is never dropped.
    for (int bit : {0, 2, 3})
        for (int lower = 0; lower < bit; ++lower)
            if (bestSubShader[lower] != -1 && bestSubShader[bit] != -1 && bestSubShader[lower] < bestSubShader[bit])
                bestSubShader[bit] = -1;
    if (activeSubShader == -1)
        activeSubShader = 0;
    queue = 2000;
    ignoreProjector = false;
    if (subShaders.empty())
        return;
    const SubShader& active = *subShaders[size_t(activeSubShader)];
    const int queueValue = active.FindTag(queueKey);
    if (queueValue != -1)
    {
        // A tag that can't be parsed is reported and the shader stays in queue 2000.
        int parsed = 2000;
        if (ParseQueueName(ShaderTag::GetName(queueValue), parsed))
            queue = parsed;
        else
            ErrorString(std::string("Undefined Queue: '") + ShaderTag::GetName(queueValue) + "'");
    }
    ignoreProjector = active.FindTag(ignoreProjectorKey) == trueValue;
}

void RuntimeShader::SetMaximumLOD(int lod)
{
    if (lod == m_MaximumLOD)
        return;
    m_MaximumLOD = lod;
    ChooseSubShader();
}

int RuntimeShader::GetSubShaderQueue(int index) const
{
    // An index out of range gets the shader-wide queue instead of an error.
    if (index < 0 || size_t(index) >= subShaders.size())
        return queue;
    const int own = subShaders[size_t(index)]->queue;
    return own != -1 ? own : queue;
}

int RuntimeShader::FindTag(int key, bool activeOnly) const
{
    if (subShaders.empty())
        return -1;
    if (activeOnly)
        return subShaders[size_t(activeSubShader)]->FindTag(key);
    // Searches in declaration order, so the first subshader carrying the tag decides, even if it
    // is not the active one.
    for (const auto& subShader : subShaders)
        if (const int value = subShader->FindTag(key); value != -1)
            return value;
    return -1;
}

const std::string* RuntimeShader::FindDependency(const std::string& key) const
{
    // The key must match exactly, including case. The returned pointer refers into the dependency
    // list and is valid only while that list is unchanged.
    for (const auto& [dependencyKey, name] : dependencies)
        if (dependencyKey == key)
            return &name;
    return nullptr;
}

PropertySheetPtr RuntimeShader::CopyDefaultsSheet() const
{
    // The caller gets a sheet of its own, so changing it leaves the shader's defaults as they
    // were. The copy starts without an owner.
    return PropertySheetPtr(new PropertySheet(*defaults));
}

// Releases only what the pass states hold on the device; texture combiners stay until their pass
// is destroyed.
void RuntimeShader::ReleaseDeviceObjects()
{
    for (auto& subShader : subShaders)
        for (Pass* pass : subShader->passes)
            pass->state.ReleaseDeviceObjects();
}
}
