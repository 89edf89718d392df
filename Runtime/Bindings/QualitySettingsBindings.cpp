// Internal calls of NuvraEngine.QualitySettings: the quality levels of the
// project settings (level indices clamped by the manager, which keeps the
// current one in the player preferences), the current level's values, the
// device's queued-frame limit and the colour spaces of the player settings.
// Without the quality manager, reads give 0 and writes are dropped.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Settings/PlayerSettings.h"
#include "Runtime/Core/Settings/QualitySettings.h"
#include "Runtime/Graphics/Device/GfxDeviceBase.h"
#include "Runtime/Graphics/Textures/Texture.h"

#include <algorithm>

namespace QualitySettingsBindingsDetail
{
    template<class T, class Body>
    T Read(Body&& body)
    {
        return GuardInternalCall([&]() -> T {
            QualitySettings* settings = GetQualitySettingsIfExists();
            return settings != nullptr ? T(body(*settings)) : T();
        });
    }

    template<class Body>
    void Change(Body&& body)
    {
        GuardInternalCall([&] {
            if (QualitySettings* settings = GetQualitySettingsIfExists())
                body(*settings);
        });
    }

    // The fields whose change is applied at once: stored only when
    // different, then every level checked and the level applied again.
    template<class T>
    void ChangeApplied(T QualitySetting::*field, T value)
    {
        Change([&](QualitySettings& q) {
            QualitySetting& current = q.GetCurrentForChange();
            if (current.*field == value)
                return;
            current.*field = value;
            q.ApplyChangedCurrent();
        });
    }

    MonoArray* QualitySettings_get_names()
    {
        return GuardInternalCall([]() -> MonoArray* {
            QualitySettings* settings = GetQualitySettingsIfExists();
            return CreateScriptingStringArray(settings != nullptr ? settings->GetLevelNames() : std::vector<std::string>());
        });
    }

    int QualitySettings_GetQualityLevel() { return Read<int>([](QualitySettings& q) { return q.GetQualityLevel(); }); }

    void QualitySettings_SetQualityLevel(int index, MonoBoolean applyExpensiveChanges)
    {
        Change([&](QualitySettings& q) { q.SetQualityLevel(index, applyExpensiveChanges != 0); });
    }

    int QualitySettings_get_currentLevel() { return QualitySettings_GetQualityLevel(); }
    void QualitySettings_set_currentLevel(int index)
    {
        Change([&](QualitySettings& q) { q.SetQualityLevel(index, true); });
    }

    void QualitySettings_IncreaseLevel(MonoBoolean applyExpensiveChanges)
    {
        Change([&](QualitySettings& q) { q.SetQualityLevel(q.GetQualityLevel() + 1, applyExpensiveChanges != 0); });
    }

    void QualitySettings_DecreaseLevel(MonoBoolean applyExpensiveChanges)
    {
        Change([&](QualitySettings& q) { q.SetQualityLevel(q.GetQualityLevel() - 1, applyExpensiveChanges != 0); });
    }

#define QUALITY_GETTER(Type, Name, Field)                                                                             \
    Type QualitySettings_get_##Name() { return Read<Type>([](QualitySettings& q) { return q.GetCurrent().Field; }); }

    QUALITY_GETTER(int, pixelLightCount, pixelLightCount)
    QUALITY_GETTER(int, shadowProjection, shadowProjection)
    QUALITY_GETTER(int, shadowCascades, shadowCascades)
    QUALITY_GETTER(float, shadowDistance, shadowDistance)
    QUALITY_GETTER(int, masterTextureLimit, textureQuality)
    QUALITY_GETTER(int, anisotropicFiltering, anisotropicTextures)
    QUALITY_GETTER(float, lodBias, lodBias)
    QUALITY_GETTER(int, maximumLODLevel, maximumLODLevel)
    QUALITY_GETTER(int, particleRaycastBudget, particleRaycastBudget)
    QUALITY_GETTER(int, blendWeights, blendWeights)
    QUALITY_GETTER(MonoBoolean, softVegetation, softVegetation)
    QUALITY_GETTER(int, vSyncCount, vSyncCount)
    QUALITY_GETTER(int, antiAliasing, antiAliasing)
#undef QUALITY_GETTER

    void QualitySettings_set_pixelLightCount(int value)
    {
        Change([&](QualitySettings& q) { q.GetCurrentForChange().pixelLightCount = value; });
    }

    void QualitySettings_set_shadowProjection(int value)
    {
        Change([&](QualitySettings& q) { q.GetCurrentForChange().shadowProjection = std::clamp(value, 0, 1); });
    }

    // 1, 2 or 4: below 1 gives 1, above 4 gives 4, 3 gives 2.
    void QualitySettings_set_shadowCascades(int value)
    {
        Change([&](QualitySettings& q) {
            const int clamped = std::clamp(value, 1, 4);
            q.GetCurrentForChange().shadowCascades = clamped == 3 ? 2 : clamped;
        });
    }

    void QualitySettings_set_shadowDistance(float value)
    {
        Change([&](QualitySettings& q) { q.GetCurrentForChange().shadowDistance = std::max(value, 0.0f); });
    }

    void QualitySettings_set_masterTextureLimit(int value) { ChangeApplied(&QualitySetting::textureQuality, value); }
    void QualitySettings_set_anisotropicFiltering(int value) { ChangeApplied(&QualitySetting::anisotropicTextures, value); }
    void QualitySettings_set_lodBias(float value) { ChangeApplied(&QualitySetting::lodBias, value); }
    void QualitySettings_set_maximumLODLevel(int value) { ChangeApplied(&QualitySetting::maximumLODLevel, value); }
    void QualitySettings_set_particleRaycastBudget(int value) { ChangeApplied(&QualitySetting::particleRaycastBudget, value); }
    void QualitySettings_set_blendWeights(int value) { ChangeApplied(&QualitySetting::blendWeights, value); }

    void QualitySettings_set_softVegetation(MonoBoolean value)
    {
        Change([&](QualitySettings& q) { q.GetCurrentForChange().softVegetation = value != 0; });
    }

    // Both recreate the surface when they change.
    void QualitySettings_set_vSyncCount(int value) { Change([&](QualitySettings& q) { q.SetVSyncCount(value); }); }
    void QualitySettings_set_antiAliasing(int value) { Change([&](QualitySettings& q) { q.SetAntiAliasing(value); }); }

    int QualitySettings_get_maxQueuedFrames()
    {
        GfxDeviceBase* device = GetGfxDeviceBase();
        return device != nullptr ? device->GetMaxBufferedFrames() : 0;
    }

    void QualitySettings_set_maxQueuedFrames(int value)
    {
        if (GfxDeviceBase* device = GetGfxDeviceBase())
            device->SetMaxBufferedFrames(std::clamp(value, -1, 10));
    }

    int QualitySettings_get_desiredColorSpace()
    {
        const PlayerSettings* settings = GetPlayerSettingsIfLoaded();
        return settings != nullptr ? settings->GetDesiredColorSpace() : 0;
    }

    int QualitySettings_get_activeColorSpace() { return GetActiveColorSpace(); }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_names", QualitySettings_get_names),
        NUVRA_BINDING("NuvraEngine.QualitySettings::GetQualityLevel", QualitySettings_GetQualityLevel),
        NUVRA_BINDING("NuvraEngine.QualitySettings::SetQualityLevel", QualitySettings_SetQualityLevel),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_currentLevel", QualitySettings_get_currentLevel),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_currentLevel", QualitySettings_set_currentLevel),
        NUVRA_BINDING("NuvraEngine.QualitySettings::IncreaseLevel", QualitySettings_IncreaseLevel),
        NUVRA_BINDING("NuvraEngine.QualitySettings::DecreaseLevel", QualitySettings_DecreaseLevel),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_pixelLightCount", QualitySettings_get_pixelLightCount),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_pixelLightCount", QualitySettings_set_pixelLightCount),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_shadowProjection", QualitySettings_get_shadowProjection),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_shadowProjection", QualitySettings_set_shadowProjection),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_shadowCascades", QualitySettings_get_shadowCascades),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_shadowCascades", QualitySettings_set_shadowCascades),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_shadowDistance", QualitySettings_get_shadowDistance),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_shadowDistance", QualitySettings_set_shadowDistance),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_masterTextureLimit", QualitySettings_get_masterTextureLimit),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_masterTextureLimit", QualitySettings_set_masterTextureLimit),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_anisotropicFiltering", QualitySettings_get_anisotropicFiltering),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_anisotropicFiltering", QualitySettings_set_anisotropicFiltering),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_lodBias", QualitySettings_get_lodBias),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_lodBias", QualitySettings_set_lodBias),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_maximumLODLevel", QualitySettings_get_maximumLODLevel),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_maximumLODLevel", QualitySettings_set_maximumLODLevel),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_particleRaycastBudget", QualitySettings_get_particleRaycastBudget),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_particleRaycastBudget", QualitySettings_set_particleRaycastBudget),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_blendWeights", QualitySettings_get_blendWeights),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_blendWeights", QualitySettings_set_blendWeights),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_softVegetation", QualitySettings_get_softVegetation),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_softVegetation", QualitySettings_set_softVegetation),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_vSyncCount", QualitySettings_get_vSyncCount),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_vSyncCount", QualitySettings_set_vSyncCount),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_antiAliasing", QualitySettings_get_antiAliasing),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_antiAliasing", QualitySettings_set_antiAliasing),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_maxQueuedFrames", QualitySettings_get_maxQueuedFrames),
        NUVRA_BINDING("NuvraEngine.QualitySettings::set_maxQueuedFrames", QualitySettings_set_maxQueuedFrames),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_desiredColorSpace", QualitySettings_get_desiredColorSpace),
        NUVRA_BINDING("NuvraEngine.QualitySettings::get_activeColorSpace", QualitySettings_get_activeColorSpace),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
