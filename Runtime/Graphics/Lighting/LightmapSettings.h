// LightmapSettings: the level manager listing the level's baked lightmaps and
// its light probe set. Renderers name a lightmap by index into the list; the
// render loops bind the device textures of that index from a table kept in
// step with the list (three ids per lightmap: the lightmap, the indirect
// lightmap and a third slot nothing fills). A level loaded on top of others
// appends its lightmaps, up to 254 in all.
//
// LightProbeGroup marks where probes were placed for the bake; the player
// keeps nothing of it.
//
// Main thread only.
#pragma once

#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <cstdint>
#include <vector>

class LightProbes;
class Texture2D;

struct LightmapData
{
    static const char* GetTypeString() { return "LightmapData"; }
    PPtr<Texture2D> m_Lightmap;
    PPtr<Texture2D> m_IndirectLightmap;
    // Never stored nor set by scripts.
    PPtr<Texture2D> m_ThirdLightmap;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Lightmap, "m_Lightmap");
        transfer.Transfer(m_IndirectLightmap, "m_IndirectLightmap");
    }
};

class LightmapSettings : public LevelGameManager
{
    NUVRA_OBJECT_CLASS(LightmapSettings, LevelGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    static constexpr int kMaxLightmaps = 254;

    LightmapSettings(MemoryLabel label, ObjectCreationMode mode);
    ~LightmapSettings() override = default;

    // Rebuilds the texture id table.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    const std::vector<LightmapData>& GetLightmaps() const { return m_Lightmaps; }
    // Replaces the list (more than 254 entries keep the first 254, reported).
    void SetLightmaps(const std::vector<LightmapData>& lightmaps);
    // Appends at most as many as still fit under 254; the surplus is
    // dropped with an error.
    void AppendLightmaps(const std::vector<LightmapData>& lightmaps);

    int GetLightmapsMode() const { return m_LightmapsMode; }
    void SetLightmapsMode(int mode) { m_LightmapsMode = mode; }
    int GetBakedColorSpace() const { return m_BakedColorSpace; }
    bool UseDualLightmapsInForward() const { return m_LightmapsMode == 1 && m_UseDualLightmapsInForward; }

    void SetLightProbes(LightProbes* probes);
    LightProbes* GetLightProbes() const;

    // Three device texture ids per lightmap; the count is the lightmap count.
    const std::vector<int32_t>& GetTextureIDTable() const { return m_TextureIDs; }
    // The device id of slot (0 lightmap, 1 indirect, 2 third) of a lightmap
    // index; 0 for an index past the list.
    int32_t GetTextureID(int lightmapIndex, int slot) const;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

private:
    void RebuildTextureIDTable();

    std::vector<int32_t> m_TextureIDs;
    PPtr<LightProbes> m_LightProbes;
    std::vector<LightmapData> m_Lightmaps;
    int m_LightmapsMode = 1;
    int m_BakedColorSpace = 0;
    bool m_UseDualLightmapsInForward = false;
};

template<class TransferFunction>
void LightmapSettings::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.Transfer(m_LightProbes, "m_LightProbes");
    transfer.Transfer(m_Lightmaps, "m_Lightmaps");
    transfer.Transfer(m_LightmapsMode, "m_LightmapsMode");
    transfer.Transfer(m_BakedColorSpace, "m_BakedColorSpace");
    transfer.Transfer(m_UseDualLightmapsInForward, "m_UseDualLightmapsInForward");
    transfer.Align();
}

// The current level's settings; made from code when the level brought none.
LightmapSettings& GetLightmapSettings();
LightmapSettings* GetLightmapSettingsIfExists();

class LightProbeGroup : public Behaviour
{
    NUVRA_OBJECT_CLASS(LightProbeGroup, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    LightProbeGroup(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}
    ~LightProbeGroup() override = default;

    void AddToManager() override {}
    void RemoveFromManager() override {}

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
    }
};
