// ProceduralMaterial: a material whose textures the procedural kit computes
// from a package (SubstanceArchive). It keeps the package reference, its
// generated textures, its named inputs with their current values and its
// loading settings; SubstanceSystem runs its computations on the worker.
//
// Input values are read and written under the system's input lock on both
// threads; the managed setters hand their value to SubstanceSystem::QueueInput.
#pragma once

#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "PlatformKit/ProceduralTextures/ProceduralKit.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class ProceduralTexture;
class SubstanceArchive;
class Texture2D;
struct LinkedPackage;

struct SubstanceValue
{
    float scalar[4] = {0, 0, 0, 0};
    PPtr<Texture2D> texture;

    static const char* GetTypeString() { return "SubstanceValue"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

struct SubstanceEnumItem
{
    int value = 0;
    std::string text;

    static const char* GetTypeString() { return "SubstanceEnumItem"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(value, "value");
        transfer.Transfer(text, "text");
        transfer.Align();
    }
};

struct SubstanceInput
{
    enum Flags : unsigned
    {
        kNeverHint = 1,
        kChanged = 2,
        kCached = 4,
        kPushNext = 8,
        kClamp = 0x10,
    };

    std::string name;
    std::string label;
    std::string group;
    int type = 1;
    SubstanceValue value;
    int internalType = 0;
    unsigned internalIndex = 0;
    unsigned internalIdentifier = 0;
    unsigned runtimeIdentifier = 0;
    std::vector<std::string> componentLabels;
    float minimum = -3.4028235e38f;
    float maximum = 3.4028235e38f;
    float step = 0;
    std::vector<SubstanceEnumItem> enumValues;
    unsigned flags = kPushNext;
    std::vector<unsigned> alteredTexturesUID;  // kept sorted and unique

    static const char* GetTypeString() { return "SubstanceInput"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

struct Hash128
{
    uint8_t bytes[16] = {};

    static const char* GetTypeString() { return "Hash128"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);
};

// The in-memory input value: four floats and a texture instance ID.
struct SubstanceInputValue
{
    float scalar[4] = {0, 0, 0, 0};
    int texture = 0;
};

// One image input: the texture set for it, a pixel copy taken on the main
// thread when the texture is set (the worker never touches the texture), the
// kit's record that feeds the input and the last request's size.
struct ImageInputRecord
{
    Texture2D* texture = nullptr;
    std::vector<uint8_t> pixels;  // RGBA8 copy of the texture, bottom row first
    int pixelsWidth = 0;
    int pixelsHeight = 0;
    bool pixelsValid = false;
    bool extractionFailed = false;
    ptk::TextureRecord record;
    std::vector<uint8_t> image;  // what the kit reads, at its requested size
    unsigned lastWidth = 0, lastHeight = 0, lastFormat = 0;
};

class ProceduralMaterial : public Material
{
    NUVRA_OBJECT_CLASS(ProceduralMaterial, Material)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    enum Flags : unsigned
    {
        kClearedOnRead = 0x1,
        kAnimated = 0x4,
        kBaked = 0x8,
        kFixedOutputSizeAndSeed = 0x20,
        kGenerateAnyway = 0x40,
        kKeepLinkedData = 0x80,
        kBroken = 0x800,
        kReadable = 0x1000,
        kClearCachePending = 0x2000,
        kRemovedFromSystem = 0x4000,
        kCacheWritten = 0x8000,
        kInputChangedWithCache = 0x10000,
    };

    ProceduralMaterial(MemoryLabel label, ObjectCreationMode mode);
    ~ProceduralMaterial() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void AwakeFromLoadThreaded() override;

    // Inputs by name (first match); each holds the input lock.
    bool HasProceduralProperty(const std::string& name) const;
    bool GetInputValue(const std::string& name, SubstanceInputValue& out) const;
    SubstanceInput* FindInput(const std::string& name);
    const SubstanceInput* FindInput(const std::string& name) const;
    int GetProceduralEnum(const std::string& name) const;
    void SetProceduralEnum(const std::string& name, int index);
    // Hands (four floats, texture ID) to SubstanceSystem::QueueInput.
    void SetProceduralVector(const std::string& name, const float value[4]);
    void SetProceduralTexture(const std::string& name, Texture2D* texture);
    Texture2D* GetProceduralTexture(const std::string& name) const;
    bool IsProceduralPropertyCached(const std::string& name) const;
    void CacheProceduralProperty(const std::string& name, bool value);
    void ClearCache();

    // Applies a value to the stored input: clamping, rounding, enumeration
    // checks (under the input lock).
    void SetInputValue(const std::string& name, const SubstanceInputValue& value);

    void RebuildTextures();
    // Worker: the computation start. True when the record goes on to the
    // completed list.
    bool StartComputation(std::map<ProceduralTexture*, ptk::TextureRecord>& outputs);
    // Worker, kit callback 9: fills the input's record for the kit.
    void ApplyTextureInput(unsigned inputIndex, const uint8_t* description, ptk::TextureRecord* value);
    void ReleasePackage();
    void FreeImageInputs();
    void UpdateAnimation(float time);
    // Property sheet entries that pointed at the texture with ID `oldID` now
    // point at `texture`.
    void ReplaceTextureInProperties(int oldID, Texture* texture);

    static void ReloadAll(bool unload, bool upload);

    int GetCacheSize() const { return m_ActiveBudgetLevel; }
    void SetCacheSize(int value);
    int GetActiveBudgetLevel() const { return m_ActiveBudgetLevel; }
    void SetActiveBudgetLevel(int level) { m_ActiveBudgetLevel = level; }
    int GetIdleBudgetLevel() const { return m_CacheSize; }
    int GetAnimationUpdateRate() const { return m_AnimationUpdateRate; }
    void SetAnimationUpdateRate(int rate) { m_AnimationUpdateRate = rate; }
    int GetLoadingBehavior() const { return m_LoadingBehavior; }
    void SetLoadingBehavior(int behavior) { m_LoadingBehavior = behavior; }
    bool IsLoadTimeGenerated() const { return (m_Flags & kAnimated) != 0 || (m_LoadingBehavior != 0 && m_LoadingBehavior != 5); }
    void SetLoadTimeGenerated(bool value) { m_LoadingBehavior = value ? 1 : 0; }
    bool IsReadable() const { return (m_Flags & kReadable) != 0; }
    void SetReadable(bool value) { m_Flags = value ? (m_Flags | kReadable) : (m_Flags & ~unsigned(kReadable)); }
    unsigned GetFlags() const { return m_Flags; }
    void SetFlags(unsigned flags) { m_Flags = flags; }
    void AddFlags(unsigned flags) { m_Flags |= flags; }
    void ClearFlags(unsigned flags) { m_Flags &= ~flags; }
    bool IsBroken() const { return (m_Flags & kBroken) != 0; }
    int GetLoadTag() const { return m_LoadTag; }

    SubstanceArchive* GetSubstancePackage() const { return m_Package; }
    // The stored references; resolved again at once (main thread).
    void SetSubstancePackage(SubstanceArchive* package);
    void SetTextureReferences(const std::vector<PPtr<ProceduralTexture>>& textures);
    // The runtime copy made when a renderer's material is instanced: shares
    // the package and the textures, copies the inputs, and is linked on its
    // own. The Material part is copied by the caller.
    ProceduralMaterial* Clone() const;
    Material* MakeInstanceObject() const override { return Clone(); }
    LinkedPackage* GetLinkedPackage() const { return m_LinkedPackage; }
    void SetLinkedPackage(LinkedPackage* linked) { m_LinkedPackage = linked; }
    const std::string& GetPrototypeName() const { return m_PrototypeName; }
    std::vector<SubstanceInput>& GetInputs() { return m_Inputs; }
    const std::vector<SubstanceInput>& GetInputs() const { return m_Inputs; }
    const std::vector<ProceduralTexture*>& GetTextures() const { return m_TexturePointers; }
    ProceduralTexture* GetGeneratedTexture(const std::string& name) const;
    const Hash128& GetHash() const { return m_Hash; }
    void SetHash(const Hash128& hash) { m_Hash = hash; }
    std::vector<ImageInputRecord>& GetImageInputs() { return m_ImageInputs; }

    // Preset text of the current inputs, and its reader (false when the
    // header lacks the version; bad lines are skipped).
    std::string GetPreset() const;
    bool SetPreset(const std::string& text);

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    void ResolveReferences(bool mainThread);
    void LinkAlphaSources();
    void Unbake();
    void PushInputs(bool valuePass, bool& changed, std::set<unsigned>& touched);
    void PushOutputs(bool valuePass, bool& changed, std::set<unsigned>& touched, const std::set<unsigned>& cached);
    void AfterTransfer(bool reading);

    int m_ActiveBudgetLevel = 0;
    int m_CacheSize = 4;
    PPtr<SubstanceArchive> m_SubstancePackage;
    SubstanceArchive* m_Package = nullptr;
    LinkedPackage* m_LinkedPackage = nullptr;
    std::string m_PrototypeName;
    int m_Width = 9;
    int m_Height = 9;
    bool m_GenerateMipmaps = true;
    std::vector<PPtr<ProceduralTexture>> m_Textures;
    std::vector<ProceduralTexture*> m_TexturePointers;
    std::vector<SubstanceInput> m_Inputs;
    Hash128 m_Hash;
    std::vector<ImageInputRecord> m_ImageInputs;
    int m_AnimationUpdateRate = 42;
    float m_LastTime = 0;
    unsigned m_Flags = 0;
    int m_LoadingBehavior = 1;
    int m_LoadTag = 0;
};

// Whether the player ignores rebuilds of materials with loading behaviour 3.
constexpr bool kProceduralInPlayer = true;

void RecordClassCallbacks_ProceduralMaterial();
