/*
 * Keeps the list of quality levels valid, remembers which one is current and pushes its values out
 * through the function hooks. Loading, choosing a level and changing the LOD bias all end in
 * ApplySettings, which reads the current level, while the anti-aliasing and vertical sync setters
 * go straight to the screen hook. The list must hold at least one level and the index must lie
 * inside it before the current level is read, so the entry points fill an empty list through
 * CheckConsistency first. A chosen level is also written to the player preference, which overrides
 * the stored index at the next load.
 */
#include "Runtime/Core/Settings/QualitySettings.h"

#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Transfer/TransferAll.h"

#include <algorithm>

namespace
{
    // Used for both reading and writing the preference; a changed key would no longer find choices
    // saved before.
    const char* const kQualityPreferenceKey = "NuvraGraphicsQuality";

    void InitializeQualitySettingsClass() {}
    void CleanupQualitySettingsClass() {}

    // Allows 1, 2 and 4 only: 0 gives 1, 3 gives 2 and 9 gives 4. Blend weights use it too, as
    // they take the same values.
    int ClampCascades(int value)
    {
        value = std::clamp(value, 1, 4);
        return value == 3 ? 2 : value;
    }

    // Rounds down to 0, 2, 4 or 8 samples: 1 gives 0, 3 gives 2, 7 gives 4 and 16 gives 8.
    int SnapAntiAliasing(int value)
    {
        if (value >= 8)
            return 8;
        if (value >= 4)
            return 4;
        if (value >= 2)
            return 2;
        return 0;
    }
}

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(QualitySettings, &InitializeQualitySettingsClass, nullptr,
    &CleanupQualitySettingsClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(QualitySettings)

QualityApplyHooks& GetQualityApplyHooks()
{
    // One instance for the whole process; its entries stay null until other code fills them in
    // through the returned reference.
    static QualityApplyHooks s_Hooks;
    return s_Hooks;
}

// Clamping twice gives the same result as once, so CheckConsistency can run after each change.
void QualitySetting::Clamp()
{
    pixelLightCount = std::max(pixelLightCount, 0);
    shadows = std::clamp(shadows, 0, 2);
    shadowResolution = std::clamp(shadowResolution, 0, 3);
    shadowProjection = std::clamp(shadowProjection, 0, 1);
    shadowCascades = ClampCascades(shadowCascades);
    antiAliasing = SnapAntiAliasing(antiAliasing);
    // NaN fails both comparisons and becomes 0 too.
    shadowDistance = shadowDistance > 0.0f ? shadowDistance : 0.0f;
    blendWeights = ClampCascades(blendWeights);
    textureQuality = std::clamp(textureQuality, 0, 10);
    anisotropicTextures = std::clamp(anisotropicTextures, 0, 3);
    vSyncCount = std::clamp(vSyncCount, 0, 2);
    // Written like the shadow distance, so NaN ends as 0 here as well.
    lodBias = lodBias > 0.0f ? lodBias : 0.0f;
    maximumLODLevel = std::clamp(maximumLODLevel, 0, 7);
}

QualitySettings::QualitySettings(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}

// The order matters: CheckConsistency and Reset both pick "Good" by its index 3.
std::vector<QualitySetting> QualitySettings::MakeDefaultLevels()
{
    // Level 0 is left untouched and keeps the member initializers of QualitySetting, named
    // "Fastest". The vector is not resized afterwards, so the references taken below stay valid.
    std::vector<QualitySetting> levels(6);
    QualitySetting& fast = levels[1];
    fast.name = "Fast";
    fast.shadowDistance = 20;
    fast.blendWeights = 2;
    fast.textureQuality = 0;
    fast.lodBias = 0.4f;
    fast.particleRaycastBudget = 16;
    QualitySetting& simple = levels[2];
    simple.name = "Simple";
    simple.pixelLightCount = 1;
    simple.shadows = 1;
    simple.shadowDistance = 20;
    simple.blendWeights = 2;
    simple.textureQuality = 0;
    simple.anisotropicTextures = 1;
    simple.lodBias = 0.7f;
    simple.particleRaycastBudget = 64;
    QualitySetting& good = levels[3];
    good.name = "Good";
    good.pixelLightCount = 2;
    good.shadows = 2;
    good.shadowResolution = 1;
    good.shadowCascades = 2;
    good.shadowDistance = 40;
    good.blendWeights = 2;
    good.textureQuality = 0;
    good.anisotropicTextures = 1;
    good.vSyncCount = 1;
    good.softVegetation = true;
    good.lodBias = 1;
    good.particleRaycastBudget = 256;
    QualitySetting& beautiful = levels[4];
    beautiful.name = "Beautiful";
    beautiful.pixelLightCount = 3;
    beautiful.shadows = 2;
    beautiful.shadowResolution = 2;
    beautiful.shadowCascades = 2;
    beautiful.shadowDistance = 70;
    beautiful.blendWeights = 4;
    beautiful.textureQuality = 0;
    beautiful.anisotropicTextures = 2;
    beautiful.antiAliasing = 2;
    beautiful.vSyncCount = 1;
    beautiful.softParticles = true;
    beautiful.softVegetation = true;
    beautiful.lodBias = 1.5f;
    beautiful.particleRaycastBudget = 1024;
    QualitySetting& fantastic = levels[5];
    // Copies the level above, so this must follow its last assignment; only the differences are
    // set afterwards.
    fantastic = beautiful;
    fantastic.name = "Fantastic";
    fantastic.pixelLightCount = 4;
    fantastic.shadowCascades = 4;
    fantastic.shadowDistance = 150;
    fantastic.lodBias = 2;
    fantastic.particleRaycastBudget = 4096;
    return levels;
}

void QualitySettings::CheckConsistency()
{
    Super::CheckConsistency();
    // Must come before the index clamp, whose upper bound would be -1 for an empty list.
    if (m_QualitySettings.empty())
        m_QualitySettings.push_back(MakeDefaultLevels()[3]);
    for (QualitySetting& level : m_QualitySettings)
        level.Clamp();
    m_CurrentQuality = std::clamp(m_CurrentQuality, 0, GetLevelCount() - 1);
}

void QualitySettings::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    if (m_QualitySettings.empty())
        CheckConsistency();
    const QualityApplyHooks& hooks = GetQualityApplyHooks();
    // The stored index is the fallback when no preference exists, and is used directly when the
    // hook is null.
    int level = hooks.getPreferenceInt ? hooks.getPreferenceInt(kQualityPreferenceKey, m_CurrentQuality) : m_CurrentQuality;
    // A saved preference may come from a longer list: 9 with six levels becomes 5.
    m_CurrentQuality = std::clamp(level, 0, GetLevelCount() - 1);
    // With no previous level and no expensive changes, loading does not re-request the screen
    // resolution.
    ApplySettings(-1, false);
}

void QualitySettings::Reset()
{
    Super::Reset();
    m_QualitySettings = MakeDefaultLevels();
    m_CurrentQuality = 3;
}

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges)
{
    if (m_QualitySettings.empty())
        CheckConsistency();
    const int index = level < 0 ? 0 : std::min(level, GetLevelCount() - 1);
    // Taken before the index changes, because ApplySettings compares the two levels to decide
    // about the screen.
    const int previous = m_CurrentQuality;
    m_CurrentQuality = index;
    if (GetQualityApplyHooks().setPreferenceInt)
        GetQualityApplyHooks().setPreferenceInt(kQualityPreferenceKey, index);
    ApplySettings(previous, applyExpensiveChanges);
}

std::vector<std::string> QualitySettings::GetLevelNames() const
{
    std::vector<std::string> names;
    for (const QualitySetting& level : m_QualitySettings)
        names.push_back(level.name);
    return names;
}

// Anisotropic mode, texture limit and LOD values are handed over on each call; the screen is
// re-requested only for a real difference between two levels.
void QualitySettings::ApplySettings(int previousLevel, bool applyExpensiveChanges)
{
    if (m_QualitySettings.empty())
        return;
    const QualityApplyHooks& hooks = GetQualityApplyHooks();
    const QualitySetting& level = GetCurrent();
    if (hooks.setAnisotropicMode)
        hooks.setAnisotropicMode(level.anisotropicTextures);
    if (hooks.setMasterTextureLimit)
        hooks.setMasterTextureLimit(level.textureQuality, true);
    // The larger value wins, so a level cannot ask for less than the stripped maximum: level 0
    // with a stripped maximum of 2 gives 2.
    const int maximumLOD = std::max(level.maximumLODLevel, m_StrippedMaximumLODLevel);
    if (hooks.setLODSettings)
        hooks.setLODSettings(level.lodBias, maximumLOD);
    // A previous level outside the list, such as -1, means there is nothing to compare with.
    if (!applyExpensiveChanges || previousLevel < 0 || previousLevel >= GetLevelCount())
        return;
    const QualitySetting& previous = m_QualitySettings[static_cast<size_t>(previousLevel)];
    if ((previous.antiAliasing != level.antiAliasing || previous.vSyncCount != level.vSyncCount)
        && hooks.reapplyScreenResolution)
        hooks.reapplyScreenResolution();
}

void QualitySettings::SetLODBias(float bias)
{
    // Current() fills an empty list before the comparison.
    if (Current().lodBias == bias)
        return;
    Current().lodBias = bias;
    CheckConsistency();
    // The arguments keep the screen out of it; only the cheap hooks run.
    ApplySettings(-1, false);
}

void QualitySettings::SetAntiAliasing(int samples)
{
    // Compares the raw argument: at 2 samples a request for 3 passes, is snapped back to 2 and
    // still re-requests the screen.
    if (Current().antiAliasing == samples)
        return;
    Current().antiAliasing = samples;
    CheckConsistency();
    // Called directly, since ApplySettings would need two different levels to notice the change.
    if (GetQualityApplyHooks().reapplyScreenResolution)
        GetQualityApplyHooks().reapplyScreenResolution();
}

void QualitySettings::SetVSyncCount(int count)
{
    if (Current().vSyncCount == count)
        return;
    Current().vSyncCount = count;
    CheckConsistency();
    if (GetQualityApplyHooks().reapplyScreenResolution)
        GetQualityApplyHooks().reapplyScreenResolution();
}

QualitySettings& GetQualitySettings()
{
    // Unchecked, so the slot must already hold a QualitySettings; the pointer form below gives
    // null otherwise.
    return static_cast<QualitySettings&>(GetGameManagerByIndex(kQualitySettingsSlot));
}

QualitySettings* GetQualitySettingsIfExists()
{
    // The slot holds whatever object the main data file stored there.
    return dynamic_cast<QualitySettings*>(GetGameManagerPointerByIndex(kQualitySettingsSlot));
}
