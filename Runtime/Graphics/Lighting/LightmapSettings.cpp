/*
 * Keeps the level's lightmap list together with a flat table of texture ids derived from it.
 * Loading, replacing and appending all cut the list to the limit first and then rebuild the table,
 * so that lightmap i owns entries 3i to 3i + 2. The light probe set is held by instance id and
 * looked up on request. The two accessors at the end differ on a missing manager: one returns
 * null, the other creates and registers it.
 */
#include "Runtime/Graphics/Lighting/LightmapSettings.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/StringUtilities.h"
#include "Runtime/Graphics/Lighting/LightProbes.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>

NUVRA_IMPLEMENT_OBJECT_CLASS(LightmapSettings)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(LightmapSettings)
NUVRA_IMPLEMENT_OBJECT_CLASS(LightProbeGroup)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(LightProbeGroup)

LightmapSettings::LightmapSettings(MemoryLabel label, ObjectCreationMode mode) : LevelGameManager(label, mode) {}

void LightmapSettings::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // A stored list longer than the limit keeps its first 254: renderers
    // index the table with a byte, 255 meaning none.
    if (m_Lightmaps.size() > size_t(kMaxLightmaps))
    {
        ErrorStringObject(FormatString("The level lists %i lightmaps; only the first %i are used.",
                              int(m_Lightmaps.size()), kMaxLightmaps),
            GetInstanceID());
        m_Lightmaps.resize(size_t(kMaxLightmaps));
    }
    RebuildTextureIDTable();
}

void LightmapSettings::RebuildTextureIDTable()
{
    // Starts from zeros, so a slot whose texture does not resolve keeps id 0. Lightmap 2's
    // indirect texture lands at 2 * 3 + 1 = 7.
    m_TextureIDs.assign(m_Lightmaps.size() * 3, 0);
    for (size_t i = 0; i < m_Lightmaps.size(); ++i)
    {
        const PPtr<Texture2D>* slots[3] = {
            &m_Lightmaps[i].m_Lightmap, &m_Lightmaps[i].m_IndirectLightmap, &m_Lightmaps[i].m_ThirdLightmap};
        for (int s = 0; s < 3; ++s)
            if (Texture2D* texture = slots[s]->Dereference())
                m_TextureIDs[i * 3 + size_t(s)] = texture->GetTextureID();
    }
}

int32_t LightmapSettings::GetTextureID(int lightmapIndex, int slot) const
{
    // The table's size stands for three times the lightmap count, so index * 3 reaching it means
    // the index is past the list.
    if (lightmapIndex < 0 || slot < 0 || slot > 2 || size_t(lightmapIndex) * 3 >= m_TextureIDs.size())
        return 0;
    return m_TextureIDs[size_t(lightmapIndex) * 3 + size_t(slot)];
}

void LightmapSettings::SetLightmaps(const std::vector<LightmapData>& lightmaps)
{
    m_Lightmaps = lightmaps;
    // Callers cannot fill the third slot this way; whatever they pass is cleared.
    for (LightmapData& data : m_Lightmaps)
        data.m_ThirdLightmap = PPtr<Texture2D>();
    if (m_Lightmaps.size() > size_t(kMaxLightmaps))
    {
        ErrorString(FormatString("Can't set %i lightmaps, since that would exceed the %i lightmaps limit. Setting "
                                 "only %i lightmaps.",
            int(m_Lightmaps.size()), kMaxLightmaps, kMaxLightmaps));
        m_Lightmaps.resize(size_t(kMaxLightmaps));
    }
    RebuildTextureIDTable();
}

void LightmapSettings::AppendLightmaps(const std::vector<LightmapData>& lightmaps)
{
    const int current = int(m_Lightmaps.size());
    // Capped at 2^30 so that the conversion to int and the sum below cannot overflow.
    const int given = int(std::min(lightmaps.size(), size_t(1) << 30));
    int taken = given;
    if (current + given > kMaxLightmaps)
    {
        // With 250 lightmaps present and 10 given, 4 are taken. A full list takes none and leaves
        // the table alone.
        taken = std::max(0, kMaxLightmaps - current);
        ErrorString(FormatString("Can't append %i lightmaps, since that would exceed the %i lightmaps limit. "
                                 "Appending only %i lightmaps. Objects that use lightmaps past that limit won't get "
                                 "proper lightmaps.",
            given, kMaxLightmaps, taken));
    }
    if (taken < 1)
        return;
    m_Lightmaps.insert(m_Lightmaps.end(), lightmaps.begin(), lightmaps.begin() + taken);
    RebuildTextureIDTable();
}

void LightmapSettings::SetLightProbes(LightProbes* probes)
{
    m_LightProbes = PPtr<LightProbes>(probes != nullptr ? probes->GetInstanceID() : 0);
}

LightProbes* LightmapSettings::GetLightProbes() const
{
    return m_LightProbes.Dereference();
}

LightmapSettings* GetLightmapSettingsIfExists()
{
    // The slot holds a plain Object, so its class is checked before the cast.
    Object* manager = GetGameManagerPointerByIndex(kLightmapSettingsSlot);
    return manager != nullptr && manager->IsDerivedFrom(ClassID::LightmapSettings)
        ? static_cast<LightmapSettings*>(manager)
        : nullptr;
}

LightmapSettings& GetLightmapSettings()
{
    if (LightmapSettings* settings = GetLightmapSettingsIfExists())
        return *settings;
    Object* made = CreateGameManagerFromCode(ClassID::LightmapSettings);
    AssertMsg(made != nullptr, "the lightmap settings class is not registered");
    // Registering the new manager makes the next call find it instead of creating another.
    SetGameManagerByIndex(kLightmapSettingsSlot, made);
    return *static_cast<LightmapSettings*>(made);
}
