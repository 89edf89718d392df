#include "Runtime/Audio/AudioFilter.h"

#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioReverbZone.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <cstdint>

NUVRA_IMPLEMENT_OBJECT_CLASS(AudioFilter)
NUVRA_IMPLEMENT_OBJECT_CLASS(AudioLowPassFilter)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AudioLowPassFilter)
NUVRA_IMPLEMENT_OBJECT_CLASS(AudioHighPassFilter)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AudioHighPassFilter)
NUVRA_IMPLEMENT_OBJECT_CLASS(AudioEchoFilter)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AudioEchoFilter)
NUVRA_IMPLEMENT_OBJECT_CLASS(AudioDistortionFilter)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AudioDistortionFilter)
NUVRA_IMPLEMENT_OBJECT_CLASS(AudioChorusFilter)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AudioChorusFilter)
NUVRA_IMPLEMENT_OBJECT_CLASS(AudioReverbFilter)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AudioReverbFilter)

using namespace plat::audio;

DSP* AudioFilter::GetOrCreateDSP()
{
    if (m_DSP != nullptr)
        return m_DSP;
    AudioManager* manager = GetAudioManagerIfExists();
    if (manager == nullptr || manager->GetSystem() == nullptr)
        return nullptr;
    const int result = manager->GetSystem()->createDSPByType(m_DSPType, &m_DSP);
    if (result != kOk)
    {
        ErrorStringObject(ResultText(result), GetInstanceID());
        m_DSP = nullptr;
        return nullptr;
    }
    m_DSP->setBypass(!GetEnabled());
    ApplyParameters();
    return m_DSP;
}

void AudioFilter::ReleaseDSP()
{
    if (m_DSP != nullptr)
        m_DSP->release();
    m_DSP = nullptr;
}

void AudioFilter::AddToManager()
{
    if (DSP* unit = GetOrCreateDSP())
        unit->setBypass(false);
    // A source on the game object takes the unit into its chain.
    if (GameObject* go = GetGameObjectPtr())
        if (AudioSource* source = go->QueryComponent<AudioSource>())
            source->AssignFilterDSPs();
}

void AudioFilter::RemoveFromManager()
{
    if (m_DSP != nullptr)
        m_DSP->setBypass(true);
}

void AudioFilter::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    ApplyParameters();
}

void AudioLowPassFilter::CheckConsistency()
{
    Super::CheckConsistency();
    m_CutoffFrequency = FilterRange(m_CutoffFrequency, 10, 22000);
    m_LowpassResonanceQ = FilterRange(m_LowpassResonanceQ, 1, 10);
    if (m_LevelStored.m_Curve.empty())
        m_LevelStored.m_Curve.push_back(StoredKeyframe{0, 1 - m_CutoffFrequency / 22000, 0, 0});
    m_LevelStored.BuildInto(m_LevelCurve);
}

void AudioLowPassFilter::Reset()
{
    Super::Reset();
    m_CutoffFrequency = 5000;
    m_LowpassResonanceQ = 1;
    m_LevelStored.m_Curve.clear();
    CheckConsistency();
}

void AudioLowPassFilter::ApplyParameters()
{
    SetParameter(0, m_CutoffFrequency);
    SetParameter(1, m_LowpassResonanceQ);
}

void AudioHighPassFilter::CheckConsistency()
{
    Super::CheckConsistency();
    m_CutoffFrequency = FilterRange(m_CutoffFrequency, 10, 22000);
    m_HighpassResonanceQ = FilterRange(m_HighpassResonanceQ, 1, 10);
}

void AudioHighPassFilter::Reset()
{
    Super::Reset();
    m_CutoffFrequency = 5000;
    m_HighpassResonanceQ = 1;
}

void AudioHighPassFilter::ApplyParameters()
{
    SetParameter(0, m_CutoffFrequency);
    SetParameter(1, m_HighpassResonanceQ);
}

void AudioEchoFilter::CheckConsistency()
{
    Super::CheckConsistency();
    // The stored delay is unsigned; its range is checked as a signed value.
    const int32_t delay = static_cast<int32_t>(m_Delay);
    m_Delay = static_cast<uint32_t>(delay < 10 ? 10 : (delay < 5000 ? delay : 5000));
    m_DecayRatio = FilterRange(m_DecayRatio, 0, 1);
    m_WetMix = FilterRange(m_WetMix, 0, 1);
    m_DryMix = FilterRange(m_DryMix, 0, 1);
}

void AudioEchoFilter::Reset()
{
    Super::Reset();
    m_Delay = 500;
    m_DecayRatio = 0.5f;
    m_WetMix = 1;
    m_DryMix = 1;
}

void AudioEchoFilter::ApplyParameters()
{
    SetParameter(0, static_cast<float>(m_Delay));
    SetParameter(1, m_DecayRatio);
    SetParameter(3, m_DryMix);
    SetParameter(4, m_WetMix);
}

void AudioDistortionFilter::CheckConsistency()
{
    Super::CheckConsistency();
    m_DistortionLevel = FilterRange(m_DistortionLevel, 0, 1);
}

void AudioDistortionFilter::Reset()
{
    Super::Reset();
    m_DistortionLevel = 0.5f;
}

void AudioDistortionFilter::ApplyParameters() { SetParameter(0, m_DistortionLevel); }

void AudioChorusFilter::CheckConsistency()
{
    Super::CheckConsistency();
    m_DryMix = FilterRange(m_DryMix, 0, 1);
    m_WetMix1 = FilterRange(m_WetMix1, 0, 1);
    m_WetMix2 = FilterRange(m_WetMix2, 0, 1);
    m_WetMix3 = FilterRange(m_WetMix3, 0, 1);
    m_Delay = FilterRange(m_Delay, 0.1f, 100);
    m_Rate = FilterRange(m_Rate, 0, 20);
    m_Depth = FilterRange(m_Depth, 0, 1);
}

void AudioChorusFilter::Reset()
{
    Super::Reset();
    m_DryMix = m_WetMix1 = m_WetMix2 = m_WetMix3 = 0.5f;
    m_Delay = 40;
    m_Rate = 0.8f;
    m_Depth = 0.03f;
}

void AudioChorusFilter::ApplyParameters()
{
    SetParameter(0, m_DryMix);
    SetParameter(1, m_WetMix1);
    SetParameter(2, m_WetMix2);
    SetParameter(3, m_WetMix3);
    SetParameter(4, m_Delay);
    SetParameter(5, m_Rate);
    SetParameter(6, m_Depth);
}

void AudioReverbFilter::CheckConsistency()
{
    Super::CheckConsistency();
    m_DryLevel = FilterRange(m_DryLevel, -10000, 0);
    m_Room = FilterRange(m_Room, -10000, 0);
    m_RoomHF = FilterRange(m_RoomHF, -10000, 0);
    m_RoomRolloff = FilterRange(m_RoomRolloff, -10000, 0);
    m_DecayTime = FilterRange(m_DecayTime, 0.1f, 20);
    m_DecayHFRatio = FilterRange(m_DecayHFRatio, 0.1f, 2);
    m_ReflectionsLevel = FilterRange(m_ReflectionsLevel, -10000, 1000);
    m_ReverbLevel = FilterRange(m_ReverbLevel, -10000, 2000);
    m_ReverbDelay = FilterRange(m_ReverbDelay, 0, 0.1f);
    m_Diffusion = FilterRange(m_Diffusion, 0, 100);
    m_Density = FilterRange(m_Density, 0, 100);
    m_HFReference = FilterRange(m_HFReference, 20, 20000);
    m_RoomLF = FilterRange(m_RoomLF, -10000, 0);
    m_LFReference = FilterRange(m_LFReference, 20, 10000);
}

void AudioReverbFilter::Reset()
{
    Super::Reset();
    m_DryLevel = m_Room = m_RoomHF = 0;
    m_RoomRolloff = 10;
    m_DecayTime = 1;
    m_DecayHFRatio = 0.5f;
    m_ReflectionsLevel = -10000;
    m_ReflectionsDelay = 0;
    m_ReverbLevel = 0;
    m_ReverbDelay = 0.04f;
    m_Diffusion = m_Density = 100;
    m_HFReference = 5000;
    m_RoomLF = 0;
    m_LFReference = 250;
    m_ReverbPreset = 27;
}

void AudioReverbFilter::ApplyParameters()
{
    if (m_ReverbPreset >= 0 && m_ReverbPreset < kReverbPresetCount)
    {
        const plat::audio::ReverbProperties record = GetReverbPresetProperties(m_ReverbPreset, nullptr);
        m_Room = static_cast<float>(record.room);
        m_RoomHF = static_cast<float>(record.roomHF);
        m_RoomLF = static_cast<float>(record.roomLF);
        m_DecayTime = record.decayTime;
        m_DecayHFRatio = record.decayHFRatio;
        m_ReflectionsLevel = static_cast<float>(record.reflections);
        m_ReverbLevel = static_cast<float>(record.reverb);
        m_ReverbDelay = record.reverbDelay;
        m_HFReference = record.hfReference;
        m_LFReference = record.lfReference;
        m_Diffusion = record.diffusion;
        m_Density = record.density;
    }
    SetParameter(0, m_DryLevel);
    SetParameter(1, m_Room);
    SetParameter(2, m_RoomHF);
    SetParameter(3, m_DecayTime);
    SetParameter(4, m_DecayHFRatio);
    SetParameter(5, m_ReflectionsLevel);
    SetParameter(6, m_ReflectionsDelay);
    SetParameter(7, m_ReverbLevel);
    SetParameter(8, m_ReverbDelay);
    SetParameter(9, m_Diffusion);
    SetParameter(10, m_Density);
    SetParameter(11, m_HFReference);
    SetParameter(12, m_RoomLF);
    SetParameter(13, m_LFReference);
}

void AudioReverbFilter::SetReverbPreset(int preset)
{
    m_ReverbPreset = preset;
    ApplyParameters();
}
