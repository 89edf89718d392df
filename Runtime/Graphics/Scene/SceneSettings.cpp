/*
 * Ties the lifetime of a level's baked occlusion data to the scene that culls with it. Reading a
 * level hands the stored bytes to SetOcclusionBytes, which swaps out the old data, and
 * AwakeFromLoad then marks the scene's occlusion state stale. Both replacing and destroying go
 * through ReleaseOcclusionData, so the scene drops its pointer before the data is freed.
 */
#include "Runtime/Graphics/Scene/SceneSettings.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Graphics/Renderers/Renderer.h"
#include "Runtime/Graphics/Scene/OcclusionComponents.h"
#include "Runtime/Graphics/Scene/Scene.h"

#include <string>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(SceneSettings, &SceneSettings::InitializeClass, nullptr, &SceneSettings::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(SceneSettings)

SceneSettings::SceneSettings(MemoryLabel label, ObjectCreationMode mode) : LevelGameManager(label, mode) {}

SceneSettings::~SceneSettings()
{
    // The scene may still cull with this data: it forgets it first.
    if (m_OcclusionData != nullptr && GetScene().GetOcclusionData() == m_OcclusionData)
        GetScene().InvalidateOcclusion();
    ReleaseOcclusionData();
}

void SceneSettings::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    // Unconditional, unlike the check on release: when there was no earlier data, nothing else
    // here tells the scene that new data has arrived.
    GetScene().InvalidateOcclusion();
}

void SceneSettings::ReleaseOcclusionData()
{
    if (m_OcclusionData == nullptr)
        return;
    if (GetScene().GetOcclusionData() == m_OcclusionData)
        GetScene().InvalidateOcclusion();
    occlusion::ReleaseOcclusionData(m_OcclusionData);
    // Cleared so that a second release, or a refused load after this one, finds null.
    m_OcclusionData = nullptr;
}

void SceneSettings::SetOcclusionBytes(const uint8_t* bytes, size_t size)
{
    ReleaseOcclusionData();
    if (size == 0)
        return;
    // The bytes come from a level or a bundle: the kit checks every count
    // against the length, and a blob it refuses means no occlusion.
    occlusion::LoadStatus status;
    std::string why;
    m_OcclusionData = occlusion::LoadOcclusionData(bytes, size, status, &why);
    // The deprecated status is tested first, so old data gets the rebake warning and not the
    // damage error.
    if (status == occlusion::kLoadDeprecated)
        WarningString("Loading deprecated Occlusion Culling is not supported. Please rebake the occlusion culling data.");
    else if (m_OcclusionData == nullptr)
        ErrorString(("The level's occlusion culling data is damaged (" + why + "); it renders without occlusion culling.").c_str());
}

SceneSettings* GetSceneSettingsIfExists()
{
    // An empty slot, or one holding another class, gives null through the cast.
    return dynamic_cast<SceneSettings*>(GetGameManagerPointerByIndex(kSceneSettingsSlot));
}
