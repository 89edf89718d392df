// A level's occlusion data: the baked visibility set of its static
// renderers, the renderer each of its objects stands for and the portal
// each of its gates stands for. One per loaded level, a level game manager
// stored in the scene file (slot 17). Loading it marks the scene's
// occlusion state for a rebuild before the next camera renders. Main thread
// only.
#pragma once

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "PlatformKit/Occlusion/OcclusionKit.h"

#include <cstdint>
#include <vector>

class OcclusionPortal;
class Renderer;

class SceneSettings : public LevelGameManager
{
    NUVRA_OBJECT_CLASS(SceneSettings, LevelGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    SceneSettings(MemoryLabel label, ObjectCreationMode mode);
    ~SceneSettings() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    const char* GetName() const override { return "SceneSettings"; }

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    static void InitializeClass() {}
    static void CleanupClass() {}

    // Null when the level has no occlusion data, or its data was refused.
    const occlusion::OcclusionData* GetOcclusionData() const { return m_OcclusionData; }
    const std::vector<PPtr<Renderer>>& GetPVSObjects() const { return m_PVSObjectsArray; }
    const std::vector<PPtr<OcclusionPortal>>& GetPVSPortals() const { return m_PVSPortalsArray; }

    // Replaces the data with that of the stored form; an empty one, or one
    // the kit refuses, leaves none. A refusal logs one line.
    void SetOcclusionBytes(const uint8_t* bytes, size_t size);
    // The renderers and portals the data's objects and gates stand for, as
    // the baker lists them.
    void SetOcclusionObjects(std::vector<PPtr<Renderer>> renderers, std::vector<PPtr<OcclusionPortal>> portals)
    {
        m_PVSObjectsArray = std::move(renderers);
        m_PVSPortalsArray = std::move(portals);
    }

private:
    void ReleaseOcclusionData();

    occlusion::OcclusionData* m_OcclusionData = nullptr;
    std::vector<PPtr<Renderer>> m_PVSObjectsArray;
    std::vector<PPtr<OcclusionPortal>> m_PVSPortalsArray;
};

// The current level's, or null.
SceneSettings* GetSceneSettingsIfExists();

template<class TransferFunction>
void SceneSettings::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    std::vector<uint8_t> bytes;
    if constexpr (!TransferFunction::IsReading())
        if (m_OcclusionData != nullptr)
            bytes = m_OcclusionData->GetBytes();
    transfer.Transfer(bytes, "m_PVSData");
    if constexpr (TransferFunction::IsReading())
        SetOcclusionBytes(bytes.data(), bytes.size());
    transfer.Transfer(m_PVSObjectsArray, "m_PVSObjectsArray");
    transfer.Transfer(m_PVSPortalsArray, "m_PVSPortalsArray");
}
