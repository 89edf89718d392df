// The quality levels (shadows, texture limits, anti-aliasing, vertical sync,
// LOD bias and others) and which one is current. A settings manager loaded
// from the main data file (slot 11); applying a level hands its values to the
// texture, LOD and screen code through QualityApplyHooks. Main thread only.
#pragma once

#include "Runtime/Core/Objects/GameManager.h"

#include <string>
#include <vector>

struct QualitySetting
{
    static const char* GetTypeString() { return "QualitySetting"; }

    std::string name = "Fastest";
    int pixelLightCount = 0;
    int shadows = 0;
    int shadowResolution = 0;
    int shadowProjection = 1;
    int shadowCascades = 1;
    float shadowDistance = 15.0f;
    int blendWeights = 1;
    int textureQuality = 1;
    int anisotropicTextures = 0;
    int antiAliasing = 0;
    int vSyncCount = 0;
    bool softParticles = false;
    bool softVegetation = false;
    float lodBias = 0.3f;
    int maximumLODLevel = 0;
    int particleRaycastBudget = 4;

    // Every value brought into its valid range.
    void Clamp();

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(name, "name", 2048);
        transfer.Align();
        transfer.Transfer(pixelLightCount, "pixelLightCount", 2048);
        transfer.Transfer(shadows, "shadows", 2048);
        transfer.Transfer(shadowResolution, "shadowResolution", 2048);
        transfer.Transfer(shadowProjection, "shadowProjection", 2048);
        transfer.Transfer(shadowCascades, "shadowCascades", 2048);
        transfer.Transfer(shadowDistance, "shadowDistance", 2048);
        transfer.Transfer(blendWeights, "blendWeights", 2048);
        transfer.Transfer(textureQuality, "textureQuality", 2048);
        transfer.Transfer(anisotropicTextures, "anisotropicTextures", 2048);
        transfer.Transfer(antiAliasing, "antiAliasing", 2048);
        transfer.Transfer(softParticles, "softParticles", 2048);
        transfer.Transfer(softVegetation, "softVegetation", 2049);
        transfer.Align();
        transfer.Transfer(vSyncCount, "vSyncCount", 2048);
        transfer.Transfer(lodBias, "lodBias", 2048);
        transfer.Transfer(maximumLODLevel, "maximumLODLevel", 2048);
        transfer.Transfer(particleRaycastBudget, "particleRaycastBudget", 2048);
        transfer.Align();
    }
};

// Where an applied level goes; every entry may be null (nothing to apply).
struct QualityApplyHooks
{
    void (*setAnisotropicMode)(int mode) = nullptr;
    void (*setMasterTextureLimit)(int limit, bool reload) = nullptr;
    // The LOD group manager's bias and maximum level, when it exists.
    void (*setLODSettings)(float bias, int maximumLevel) = nullptr;
    // Re-requests the screen resolution so the surface follows a new
    // anti-aliasing or vertical sync.
    void (*reapplyScreenResolution)() = nullptr;
    // The player preference of the quality level.
    int (*getPreferenceInt)(const char* key, int fallback) = nullptr;
    void (*setPreferenceInt)(const char* key, int value) = nullptr;
};
QualityApplyHooks& GetQualityApplyHooks();

class QualitySettings : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(QualitySettings, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    QualitySettings(MemoryLabel label, ObjectCreationMode mode);

    // An empty list gets one copy of "Good"; values and the index clamped.
    void CheckConsistency() override;
    // The stored preference wins over the stored index; then applied.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    // The six default levels, "Good" current.
    void Reset() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.SetVersion(5);
        transfer.Transfer(m_CurrentQuality, "m_CurrentQuality", 2048);
        transfer.Transfer(m_QualitySettings, "m_QualitySettings", 2048);
        transfer.Transfer(m_StrippedMaximumLODLevel, "m_StrippedMaximumLODLevel");
    }

    static std::vector<QualitySetting> MakeDefaultLevels();

    int GetQualityLevel() const { return m_CurrentQuality; }
    int GetLevelCount() const { return static_cast<int>(m_QualitySettings.size()); }
    // Clamped into the list; writes the preference even when unchanged.
    void SetQualityLevel(int level, bool applyExpensiveChanges);
    std::vector<std::string> GetLevelNames() const;
    // previousLevel is read only with applyExpensiveChanges.
    void ApplySettings(int previousLevel, bool applyExpensiveChanges);
    const QualitySetting& GetCurrent() const { return m_QualitySettings[static_cast<size_t>(m_CurrentQuality)]; }
    float GetShadowDistance() const { return GetCurrent().shadowDistance; }

    // Setters on the current level.
    void SetLODBias(float bias);
    void SetAntiAliasing(int samples);
    void SetVSyncCount(int count);
    // The light scripts and the quality scripts share this value; stored as
    // given.
    int GetPixelLightCount() const { return m_QualitySettings.empty() ? 0 : GetCurrent().pixelLightCount; }
    void SetPixelLightCount(int count) { Current().pixelLightCount = count; }

    // The current level's record for a change, then the check of every
    // level and the current one applied again without expensive changes.
    QualitySetting& GetCurrentForChange() { return Current(); }
    void ApplyChangedCurrent()
    {
        CheckConsistency();
        ApplySettings(-1, false);
    }
    void SetStrippedMaximumLODLevel(int level) { m_StrippedMaximumLODLevel = level; }
    std::vector<QualitySetting>& GetLevelsForTesting() { return m_QualitySettings; }

private:
    // A manager made without Reset has no levels yet; it gets "Good".
    QualitySetting& Current()
    {
        if (m_QualitySettings.empty())
            CheckConsistency();
        return m_QualitySettings[static_cast<size_t>(m_CurrentQuality)];
    }

    std::vector<QualitySetting> m_QualitySettings;
    int m_StrippedMaximumLODLevel = 0;
    int m_CurrentQuality = 0;
};

QualitySettings& GetQualitySettings();
QualitySettings* GetQualitySettingsIfExists();
