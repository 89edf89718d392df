// The executable form of a shader: subshaders in order of preference, each a
// list of shared, reference-counted passes. Chooses the subshader to draw
// with for the level of detail in force and derives the render queue, the
// light modes and the shadow passes from the tags.
#pragma once

#include "Runtime/Graphics/Device/VertexChannelMap.h"
#include "Runtime/Graphics/Prismol/ParserShader.h"
#include "Runtime/Graphics/Prismol/PassState.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class GfxDeviceBase;
struct TextureCombiners;

namespace Prismol
{
class PropertySheet;
struct PassTextureEnvironments;

// Sheets are shared objects: a holder lets go with Release.
struct PropertySheetRelease
{
    void operator()(PropertySheet* sheet) const;
};
using PropertySheetPtr = std::unique_ptr<PropertySheet, PropertySheetRelease>;

enum PassKind
{
    kPassNormal = 0,
    kPassUse = 1,
    kPassGrab = 2,
};

// Light modes, numbered as the LIGHTMODE tag's value names them.
enum LightMode
{
    kLightModeAlways = 0,
    kLightModeVertex,
    kLightModeVertexLM,
    kLightModeVertexLMRGBM,
    kLightModeForwardBase,
    kLightModeForwardAdd,
    kLightModePrepassBase,
    kLightModePrepassFinal,
    kLightModeShadowCaster,
    kLightModeShadowCollector,
    kLightModeCount,
};
const char* GetLightModeName(int mode);

// The queue a "QUEUE" tag names: "Background" 1000, "Geometry" 2000,
// "AlphaTest" 2450, "Transparent" 3000, "Overlay" 4000, any letter case,
// optionally followed by a signed decimal offset ("Geometry+1" is 2001).
// False for anything else ("2450"). Offsets too large for an int are
// clamped so that the sum stays in range.
bool ParseQueueName(const std::string& text, int& queue);

class Pass
{
public:
    explicit Pass(int kind) : m_Kind(kind) {}
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    void Retain() { ++m_RefCount; }
    // Destroys the pass when the last holder lets go.
    void Release()
    {
        if (--m_RefCount == 0)
            delete this;
    }
    int GetRefCount() const { return m_RefCount; }

    int GetKind() const { return m_Kind; }
    // Whether the device can draw the pass; prints the reason when not.
    bool IsSupported(const PropertySheet* sheet);
    // The pass's light mode from its LIGHTMODE tag (or lighting), stored
    // with the soft-vegetation flag; unknown names log an error and give 0.
    int ReadLightModeTags();
    // Shadow passes belong to the shadow loops: a material drawn directly
    // (not by a camera's render loop) skips them. Known once the light
    // mode is read.
    bool IsSkippedInDirectDraw() const
    {
        const int mode = lightModeWord >> 16;
        return mode == kLightModeShadowCaster || mode == kLightModeShadowCollector;
    }
    // The vertex channels the pass reads.
    uint32_t GetChannels(const PropertySheet* sheet);
    // Applies the pass; answers the channel map to draw with, or null.
    // `fallback` gives the programs of the error shader for a pass whose
    // programs cannot run; `usedFallback` tells the caller.
    const VertexChannelMap* Apply(GfxDeviceBase& device, int key, const PropertySheet* sheet,
        const PassState* fallback, bool& usedFallback);

    PassState state;
    VertexChannelMap channels;
    uint32_t programChannelMask = 0;
    std::string name;
    std::vector<ParserTextureStage> stages;
    int lightModeWord = 0;
    ParserTags tags;
    // -1: the shared grab texture.
    int grabTextureProperty = -1;
    // The property IDs the pass's state and stages read.
    std::set<int> readProperties;

    // At most this many texture stages drive the fixed-function combiners.
    enum { kMaxTextureStages = 8 };
    // The device's combiners for the stages, made by IsSupported for a pass
    // without a vertex program; null otherwise or when refused.
    const TextureCombiners* GetTextureCombiners() const { return m_Combiners; }

private:
    ~Pass();
    bool MakeTextureCombiners(GfxDeviceBase& device);
    // While a camera renders: copies the frame's viewport into a temporary
    // render texture (a named one once per camera) and sets it as the
    // global texture with its screen-space texture matrix.
    void ApplyGrab(GfxDeviceBase& device);

    int m_Kind;
    int m_RefCount = 1;
    bool m_ChannelsBuilt = false;
    TextureCombiners* m_Combiners = nullptr;
    // The environments the combiners point at; owned, freed with the pass.
    PassTextureEnvironments* m_Environments = nullptr;
};

// After each camera's rendering: the grab textures go back to the
// temporary render-texture pool.
void ReleaseGrabTextures();

class SubShader
{
public:
    SubShader() = default;
    // A copy for a fallback: shares (retains) the passes.
    SubShader(const SubShader& other);
    SubShader& operator=(const SubShader&) = delete;
    ~SubShader();

    // Appends a pass the subshader now holds one reference of.
    void AddPass(Pass* pass)
    {
        passes.push_back(pass);
        ++usablePassCount;
    }
    void InsertPassAtFront(Pass* pass);
    // Appends (and retains) every pass named exactly `name`.
    void CollectPassesByName(const std::string& name, std::vector<Pass*>& out) const;
    // Drops passes the device cannot run; false when the subshader cannot
    // be used at all. `shaderName` names the shader in the messages.
    bool RemoveUnsupportedPasses(const PropertySheet* defaults, const std::string& shaderName);
    void UpdateTagInfo();
    int FindPassByLightMode(int mode) const;
    void UpdateChannelMask(const PropertySheet* sheet);
    int FindTag(int key) const;

    std::vector<Pass*> passes;
    int usablePassCount = 0;
    ParserTags tags;
    uint32_t channelMask = 0;
    std::vector<int> readProperties;
    int lod = 0;
    int lightModeFlags = 0;
    bool hasForwardAdd = false;
    bool forwardAddShadows = false;
    bool needsDefaultPass = false;
    bool castsShadows = true;
    int shadowCasterPass = -1;
    int shadowCollectorPass = -1;
    int queue = -1;
};

class RuntimeShader
{
public:
    RuntimeShader();
    RuntimeShader(const RuntimeShader&) = delete;
    RuntimeShader& operator=(const RuntimeShader&) = delete;

    void ChooseSubShader();
    void SetMaximumLOD(int lod);
    int GetMaximumLOD() const { return m_MaximumLOD; }
    int GetSubShaderQueue(int index) const;
    // The value of tag `key` in the active subshader, or in the first that
    // has it; -1 when absent.
    int FindTag(int key, bool activeOnly) const;
    const std::string* FindDependency(const std::string& key) const;
    PropertySheetPtr CopyDefaultsSheet() const;
    void ReleaseDeviceObjects();

    SubShader& GetActiveSubShader() { return *subShaders[size_t(activeSubShader)]; }
    int GetQueue() const { return queue; }

    std::vector<std::unique_ptr<SubShader>> subShaders;
    int bestSubShader[4] = {-1, -1, -1, -1};
    int activeSubShader = 0;
    int queue = 2000;
    bool ignoreProjector = false;
    std::vector<int> stateProperties;
    PropertySheetPtr defaults;
    std::string customEditor;
    std::string fallbackName;
    std::vector<std::pair<std::string, std::string>> dependencies;

private:
    int m_MaximumLOD = -1;
};
}
