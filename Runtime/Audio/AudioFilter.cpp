#include "Runtime/Audio/AudioFilter.h"

#include "Runtime/Audio/AudioManager.h"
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
