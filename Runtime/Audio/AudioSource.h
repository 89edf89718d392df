// The component that plays audio clips at its game object's position: one
// main channel and any number of one-shots, all through the source's own
// "Dry Group" and "Wet Group" (which carries the game object's filter units)
// into one of the audio manager's four groups. 3D channels follow the game
// object and take their distance gain from the source's rolloff.
#pragma once

#include "PlatformKit/Audio/AudioKit.h"
#include "Runtime/Core/Animation/AnimationCurve.h"
#include "Runtime/Core/GameObjects/Behaviour.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Core/Transfer/PPtr.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class AudioClip;
class AudioManager;

// Float seconds x rate to a 64-bit clock: NaN and negatives give 0, values
// past the range the largest clock.
inline uint64_t SaturatingClock(double value)
{
    if (!(value > 0))
        return 0;
    if (value >= 18446744073709551615.0)
        return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(value);
}
inline uint32_t SaturatingUInt32(double value)
{
    if (!(value > 0))
        return 0;
    if (value >= 4294967295.0)
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(value);
}

// Distance gain in 0..1 by rolloff mode (0 logarithmic, 1 linear, 2 the
// custom curve over distance / max); scale stretches the logarithmic mode.
float ComputeRolloffGain(int mode, float distance, float minDistance, float maxDistance, float scale,
    AnimationCurve* customCurve);

// The gain the kit asks of a 3D channel's source at a distance.
float AudioSourceRolloffCallback(plat::audio::Channel channel, float distance);

// A curve's stored form: 16-byte keys and its two wrap modes.
struct StoredKeyframe
{
    static const char* GetTypeString() { return "Keyframe"; }
    float time = 0, value = 0, inSlope = 0, outSlope = 0;
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(time, "time");
        transfer.Transfer(value, "value");
        transfer.Transfer(inSlope, "inSlope");
        transfer.Transfer(outSlope, "outSlope");
    }
};

struct StoredCurve
{
    static const char* GetTypeString() { return "AnimationCurve"; }
    std::vector<StoredKeyframe> m_Curve;
    int m_PreInfinity = 2;
    int m_PostInfinity = 2;
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Curve, "m_Curve");
        transfer.Transfer(m_PreInfinity, "m_PreInfinity");
        transfer.Transfer(m_PostInfinity, "m_PostInfinity");
    }
    // The native curve of these keys.
    void BuildInto(AnimationCurve& curve) const;
};

class AudioBehaviour : public Behaviour
{
    NUVRA_OBJECT_CLASS(AudioBehaviour, Behaviour)
public:
    AudioBehaviour(MemoryLabel label, ObjectCreationMode mode) : Behaviour(label, mode) {}
};

class AudioSource : public AudioBehaviour
{
    NUVRA_OBJECT_CLASS(AudioSource, AudioBehaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    AudioSource(MemoryLabel label, ObjectCreationMode mode);
    ~AudioSource() override;

    static void InitializeClass();
    static void CleanupClass() {}

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_AudioClip, "m_audioClip");
        transfer.Transfer(m_PlayOnAwake, "m_PlayOnAwake", 0x800);
        transfer.Align();
        transfer.Transfer(m_Volume, "m_Volume");
        transfer.Transfer(m_Pitch, "m_Pitch");
        transfer.Transfer(m_Loop, "Loop");
        transfer.Transfer(m_Mute, "Mute");
        transfer.Align();
        transfer.Transfer(m_Priority, "Priority");
        transfer.Transfer(m_DopplerLevel, "DopplerLevel");
        transfer.Transfer(m_MinDistance, "MinDistance");
        transfer.Transfer(m_MaxDistance, "MaxDistance");
        transfer.Transfer(m_Pan, "Pan2D");
        transfer.Transfer(m_RolloffMode, "rolloffMode");
        transfer.Transfer(m_BypassEffects, "BypassEffects");
        transfer.Transfer(m_BypassListenerEffects, "BypassListenerEffects");
        transfer.Transfer(m_BypassReverbZones, "BypassReverbZones");
        transfer.Align();
        transfer.Transfer(m_RolloffStored, "rolloffCustomCurve");
        transfer.Transfer(m_PanLevelStored, "panLevelCustomCurve");
        transfer.Transfer(m_SpreadStored, "spreadCustomCurve");
    }

    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void CheckConsistency() override;
    void Reset() override;
    void Deactivate(DeactivateOperation operation) override;
    void Update() override;
    void FixedUpdate() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    // time > 0: absolute DSP time; < 0: a delay from now; 0: now.
    void Play(double time);
    void PlayOneShot(AudioClip& clip, float volumeScale);
    void Pause();
    void Stop(bool stopOneShots);
    void StopChannel(plat::audio::Channel channel);
    // The script filter this source plays as its sound is going away.
    void ForgetPlayedFilter(plat::audio::DSP* unit);
    bool IsPlaying();
    void AdjustScheduledDelays(uint64_t clocks);
    void SetScheduledStartTime(double time);
    void SetScheduledEndTime(double time);

    // Used by the audio manager's scheduled starts.
    void SetStartDelay(uint64_t clock);
    void SetChannelPaused(bool paused);
    bool IsPausedByCall() const { return m_PausedByCall; }
    bool GetIgnoreListenerPause() const { return m_IgnoreListenerPause; }

    void SetupGroups();
    void ReleaseGroups();
    void ApplyParameters();
    void Cleanup();
    // The filter units of the game object in component order (created when
    // asked), put into the wet group.
    void AssignFilterDSPs();

    void SetVolume(float value);
    float GetVolume() const { return m_Volume; }
    void SetPitch(float value);
    float GetPitch() const { return m_Pitch; }
    void SetPan(float value);
    void SetLoop(bool value);
    void SetMute(bool value);
    void SetMinDistance(float value);
    void SetMaxDistance(float value);
    void SetRolloffMode(int mode) { m_RolloffMode = mode; }
    void SetAudioClip(AudioClip* clip);
    AudioClip* GetAudioClip() const;
    float GetTime();
    void SetTime(float seconds);
    uint32_t GetTimeSamples();
    void SetTimeSamples(uint32_t samples);

    // The remaining settings scripts read and write.
    bool GetLoop() const { return m_Loop; }
    bool GetMute() const { return m_Mute; }
    bool GetPlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool value) { m_PlayOnAwake = value; }
    void SetIgnoreListenerPause(bool value) { m_IgnoreListenerPause = value; }
    bool GetIgnoreListenerVolume() const { return m_IgnoreListenerVolume; }
    void SetIgnoreListenerVolume(bool value);
    int GetVelocityUpdateMode() const { return m_VelocityUpdateMode; }
    void SetVelocityUpdateMode(int mode) { m_VelocityUpdateMode = mode; }
    float GetPanLevel() const;
    void SetPanLevel(float value);
    float GetSpread() const;
    void SetSpread(float degrees);
    bool GetBypassEffects() const { return m_BypassEffects; }
    void SetBypassEffects(bool value);
    bool GetBypassListenerEffects() const { return m_BypassListenerEffects; }
    void SetBypassListenerEffects(bool value);
    bool GetBypassReverbZones() const { return m_BypassReverbZones; }
    void SetBypassReverbZones(bool value);
    float GetDopplerLevel() const { return m_DopplerLevel; }
    void SetDopplerLevel(float value);
    int GetPriority() const { return m_Priority; }
    void SetPriority(int value);
    float GetMinDistance() const { return m_MinDistance; }
    float GetMaxDistance() const { return m_MaxDistance; }
    float GetPan() const { return m_Pan; }
    int GetRolloffMode() const { return m_RolloffMode; }
    // Snapshots of what this source's own group last mixed; nothing is
    // written while the source has no channel.
    void GetOutputData(float* out, int count, int channel);
    void GetSpectrumData(float* out, int count, int channel, int window);

    float GetRolloffGain(float distance);
    plat::audio::Channel GetChannel() const { return m_Channel; }

private:
    struct OneShot
    {
        plat::audio::Channel channel;
        AudioClip* clip = nullptr;
        float volumeScale = 1;
        AudioSource* source = nullptr;
    };
    template<class F>
    void ForEachChannel(F&& f);
    std::vector<plat::audio::DSP*> GetFilterDSPs(bool create);
    void Update3D(float inverseDeltaTime);
    void ReleasePlayedFilter();
    bool PlayFirstScriptFilter(AudioManager& manager);

    AnimationCurve m_PanLevelCurve;
    AnimationCurve m_SpreadCurve;
    AnimationCurve m_RolloffCurve;
    StoredCurve m_RolloffStored, m_PanLevelStored, m_SpreadStored;
    float m_ConeInside = 360, m_ConeOutside = 360, m_ConeOutsideVolume = 1;
    int m_Priority = 128;
    float m_DopplerLevel = 1;
    float m_MinDistance = 1;
    float m_MaxDistance = 500;
    float m_Pan = 0;
    float m_Pitch = 1;
    float m_Volume = 1;
    int m_RolloffMode = 0;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_BypassEffects = false;
    bool m_BypassListenerEffects = false;
    bool m_BypassReverbZones = false;
    bool m_IgnoreListenerPause = false;
    std::vector<std::unique_ptr<OneShot>> m_OneShots;
    PPtr<AudioClip> m_AudioClip;
    plat::audio::Channel m_Channel;
    plat::audio::ChannelGroup* m_DryGroup = nullptr;
    plat::audio::ChannelGroup* m_WetGroup = nullptr;
    bool m_IgnoreListenerVolume = false;
    bool m_PlayOnAwake = true;
    bool m_HasScheduledStart = false;
    bool m_Destroying = false;
    bool m_HasScheduledEnd = false;
    int m_VelocityUpdateMode = 0;
    Vector3f m_LastPosition = Vector3f(0, 0, 0);
    uint32_t m_StartSample = 0;
    bool m_PausedByCall = true;
    plat::audio::DSP* m_PlayedFilter = nullptr;
};

// The source a channel's user data names (one-shot records have bit 0 set).
AudioSource* GetAudioSourceFromChannel(plat::audio::Channel channel);
