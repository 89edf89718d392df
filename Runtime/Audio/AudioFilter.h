// Filters: components that put one of the kit's built-in DSP units on the
// audio of their game object (its source's wet group, or the listener's
// effects branch). The unit is made on first use from the class's DSP type,
// bypassed while the component is disabled and released with it. Each
// filter's settings go to the unit's numbered parameters.
#pragma once

#include "PlatformKit/Audio/AudioKit.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/GameObjects/Behaviour.h"

class AudioFilter : public Behaviour
{
    NUVRA_OBJECT_CLASS(AudioFilter, Behaviour)
public:
    AudioFilter(MemoryLabel label, ObjectCreationMode mode, int dspType) : Behaviour(label, mode), m_DSPType(dspType) {}
    ~AudioFilter() override { ReleaseDSP(); }

    plat::audio::DSP* GetDSP() const { return m_DSP; }
    plat::audio::DSP* GetOrCreateDSP();
    void ReleaseDSP();
    // Sends the settings to the unit (nothing without one).
    virtual void ApplyParameters() {}

    void Update() override { ApplyParameters(); }
    void AddToManager() override;
    void RemoveFromManager() override;
    void AwakeFromLoad(AwakeFromLoadMode mode) override;

protected:
    void SetParameter(int index, float value)
    {
        if (m_DSP != nullptr)
            m_DSP->setParameter(index, value);
    }

private:
    int m_DSPType;
    plat::audio::DSP* m_DSP = nullptr;
};

// Clamp as the filters do: below the lower bound the bound, else the smaller
// of the value and the upper bound (NaN takes the lower bound).
inline float FilterRange(float value, float low, float high) { return !(value >= low) ? low : (value < high ? value : high); }

class AudioLowPassFilter : public AudioFilter
{
    NUVRA_OBJECT_CLASS(AudioLowPassFilter, AudioFilter)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
    friend struct AudioLowPassFilterBindings;
public:
    AudioLowPassFilter(MemoryLabel label, ObjectCreationMode mode) : AudioFilter(label, mode, plat::audio::kDspLowPass) {}
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_CutoffFrequency, "m_CutoffFrequency");
        transfer.Transfer(m_LowpassResonanceQ, "m_LowpassResonanceQ");
        transfer.Transfer(m_LevelStored, "lowpassLevelCustomCurve");
    }
    void CheckConsistency() override;
    void Reset() override;
    void ApplyParameters() override;
    float GetCutoffFrequency() const { return m_CutoffFrequency; }
    void SetCutoffFrequency(float value) { m_CutoffFrequency = value; }
    AnimationCurve& GetLevelCurve() { return m_LevelCurve; }

private:
    StoredCurve m_LevelStored;
    AnimationCurve m_LevelCurve;
    float m_CutoffFrequency = 5000;
    float m_LowpassResonanceQ = 1;
};

class AudioHighPassFilter : public AudioFilter
{
    NUVRA_OBJECT_CLASS(AudioHighPassFilter, AudioFilter)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
    friend struct AudioHighPassFilterBindings;
public:
    AudioHighPassFilter(MemoryLabel label, ObjectCreationMode mode) : AudioFilter(label, mode, plat::audio::kDspHighPass) {}
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_CutoffFrequency, "m_CutoffFrequency");
        transfer.Transfer(m_HighpassResonanceQ, "m_HighpassResonanceQ");
    }
    void CheckConsistency() override;
    void Reset() override;
    void ApplyParameters() override;

private:
    float m_CutoffFrequency = 5000;
    float m_HighpassResonanceQ = 1;
};

class AudioEchoFilter : public AudioFilter
{
    NUVRA_OBJECT_CLASS(AudioEchoFilter, AudioFilter)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
    friend struct AudioEchoFilterBindings;
public:
    AudioEchoFilter(MemoryLabel label, ObjectCreationMode mode) : AudioFilter(label, mode, plat::audio::kDspEcho) {}
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Delay, "m_Delay");
        transfer.Transfer(m_DecayRatio, "m_DecayRatio");
        transfer.Transfer(m_WetMix, "m_WetMix");
        transfer.Transfer(m_DryMix, "m_DryMix");
    }
    void CheckConsistency() override;
    void Reset() override;
    void ApplyParameters() override;
    uint32_t GetDelay() const { return m_Delay; }

private:
    uint32_t m_Delay = 500;
    float m_DecayRatio = 0.5f;
    float m_WetMix = 1;
    float m_DryMix = 1;
};

class AudioDistortionFilter : public AudioFilter
{
    NUVRA_OBJECT_CLASS(AudioDistortionFilter, AudioFilter)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
    friend struct AudioDistortionFilterBindings;
public:
    AudioDistortionFilter(MemoryLabel label, ObjectCreationMode mode) : AudioFilter(label, mode, plat::audio::kDspDistortion) {}
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_DistortionLevel, "m_DistortionLevel");
    }
    void CheckConsistency() override;
    void Reset() override;
    void ApplyParameters() override;

private:
    float m_DistortionLevel = 0.5f;
};

class AudioChorusFilter : public AudioFilter
{
    NUVRA_OBJECT_CLASS(AudioChorusFilter, AudioFilter)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
    friend struct AudioChorusFilterBindings;
public:
    AudioChorusFilter(MemoryLabel label, ObjectCreationMode mode) : AudioFilter(label, mode, plat::audio::kDspChorus) {}
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_DryMix, "m_DryMix");
        transfer.Transfer(m_WetMix1, "m_WetMix1");
        transfer.Transfer(m_WetMix2, "m_WetMix2");
        transfer.Transfer(m_WetMix3, "m_WetMix3");
        transfer.Transfer(m_Delay, "m_Delay");
        transfer.Transfer(m_Rate, "m_Rate");
        transfer.Transfer(m_Depth, "m_Depth");
    }
    void CheckConsistency() override;
    void Reset() override;
    void ApplyParameters() override;
    float GetDelay() const { return m_Delay; }
    float GetRate() const { return m_Rate; }

private:
    float m_DryMix = 0.5f, m_WetMix1 = 0.5f, m_WetMix2 = 0.5f, m_WetMix3 = 0.5f;
    float m_Delay = 40, m_Rate = 0.8f, m_Depth = 0.03f;
};

class AudioReverbFilter : public AudioFilter
{
    NUVRA_OBJECT_CLASS(AudioReverbFilter, AudioFilter)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
    friend struct AudioReverbFilterBindings;
public:
    AudioReverbFilter(MemoryLabel label, ObjectCreationMode mode) : AudioFilter(label, mode, plat::audio::kDspSfxReverb) {}
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_DryLevel, "m_DryLevel");
        transfer.Transfer(m_Room, "m_Room");
        transfer.Transfer(m_RoomHF, "m_RoomHF");
        transfer.Transfer(m_RoomRolloff, "m_RoomRolloff");
        transfer.Transfer(m_DecayTime, "m_DecayTime");
        transfer.Transfer(m_DecayHFRatio, "m_DecayHFRatio");
        transfer.Transfer(m_ReflectionsLevel, "m_ReflectionsLevel");
        transfer.Transfer(m_ReverbLevel, "m_ReverbLevel");
        transfer.Transfer(m_ReverbDelay, "m_ReverbDelay");
        transfer.Transfer(m_Diffusion, "m_Diffusion");
        transfer.Transfer(m_Density, "m_Density");
        transfer.Transfer(m_HFReference, "m_HFReference");
        transfer.Transfer(m_RoomLF, "m_RoomLF");
        transfer.Transfer(m_LFReference, "m_LFReference");
        transfer.Transfer(m_ReflectionsDelay, "m_ReflectionsDelay");
        transfer.Transfer(m_ReverbPreset, "m_ReverbPreset");
    }
    void CheckConsistency() override;
    void Reset() override;
    // A preset 0..26 first overwrites the environment fields with its row.
    void ApplyParameters() override;
    void SetReverbPreset(int preset);
    int GetReverbPreset() const { return m_ReverbPreset; }
    float GetRoom() const { return m_Room; }
    float GetDecayTime() const { return m_DecayTime; }
    float GetRoomRolloff() const { return m_RoomRolloff; }

private:
    float m_DryLevel = 0, m_Room = 0, m_RoomHF = 0, m_RoomRolloff = 10;
    float m_DecayTime = 1, m_DecayHFRatio = 0.5f, m_ReflectionsLevel = -10000, m_ReflectionsDelay = 0;
    float m_ReverbLevel = 0, m_ReverbDelay = 0.04f, m_Diffusion = 100, m_Density = 100;
    float m_HFReference = 5000, m_RoomLF = 0, m_LFReference = 250;
    int m_ReverbPreset = 27;
};
