// Reverb zones: spheres of reverb environment around their game object. Each
// zone owns one of the kit's 3D reverbs, heard fully while the listener is
// within the minimum distance and fading out towards the maximum distance.
// The environment is one of 27 built-in presets or the zone's own values;
// the same preset table serves the reverb filter.
#pragma once

#include "PlatformKit/Audio/AudioKit.h"
#include "Runtime/Core/GameObjects/Behaviour.h"

// The preset's record for 0..26; any other preset builds a record from the
// zone's own values (environment -1, flags 0x33f).
class AudioReverbZone;
plat::audio::ReverbProperties GetReverbPresetProperties(int preset, const AudioReverbZone* zone);
constexpr int kReverbPresetCount = 27;

class AudioReverbZone : public Behaviour
{
    NUVRA_OBJECT_CLASS(AudioReverbZone, Behaviour)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
    friend struct AudioReverbZoneBindings;
    friend plat::audio::ReverbProperties GetReverbPresetProperties(int preset, const AudioReverbZone* zone);
public:
    AudioReverbZone(MemoryLabel label, ObjectCreationMode mode);
    ~AudioReverbZone() override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_MinDistance, "m_MinDistance");
        transfer.Transfer(m_MaxDistance, "m_MaxDistance");
        transfer.Transfer(m_ReverbPreset, "m_ReverbPreset");
        transfer.Transfer(m_Room, "m_Room");
        transfer.Transfer(m_RoomHF, "m_RoomHF");
        transfer.Transfer(m_DecayTime, "m_DecayTime");
        transfer.Transfer(m_DecayHFRatio, "m_DecayHFRatio");
        transfer.Transfer(m_Reflections, "m_Reflections");
        transfer.Transfer(m_ReflectionsDelay, "m_ReflectionsDelay");
        transfer.Transfer(m_Reverb, "m_Reverb");
        transfer.Transfer(m_ReverbDelay, "m_ReverbDelay");
        transfer.Transfer(m_HFReference, "m_HFReference");
        transfer.Transfer(m_RoomRolloffFactor, "m_RoomRolloffFactor");
        transfer.Transfer(m_Diffusion, "m_Diffusion");
        transfer.Transfer(m_Density, "m_Density");
        transfer.Transfer(m_LFReference, "m_LFReference");
        transfer.Transfer(m_RoomLF, "m_RoomLF");
    }

    void Reset() override;
    void CheckConsistency() override;
    void AwakeFromLoad(AwakeFromLoadMode mode) override;
    void Update() override;
    void AddToManager() override;
    void RemoveFromManager() override;

    void ApplyPresetToFields();
    void PushProperties();
    void CreateReverb();
    void ReleaseReverb();
    plat::audio::Reverb3D* GetReverb() const { return m_KitReverb; }

    float GetMinDistance() const { return m_MinDistance; }
    float GetMaxDistance() const { return m_MaxDistance; }
    int GetReverbPreset() const { return m_ReverbPreset; }
    int GetRoom() const { return m_Room; }
    float GetRoomRolloffFactor() const { return m_RoomRolloffFactor; }
    void SetMinDistance(float value);
    void SetMaxDistance(float value);
    // A preset that differs is stored and copied into the fields; the kit
    // sees it at the next push.
    void SetReverbPreset(int preset);

private:
    void PushAttributes();

    float m_MinDistance = 10;
    float m_MaxDistance = 15;
    int m_ReverbPreset = 1;
    int m_Room = 0, m_RoomHF = 0, m_RoomLF = 0;
    float m_DecayTime = 1, m_DecayHFRatio = 0.5f;
    int m_Reflections = 0;
    float m_ReflectionsDelay = 0;
    int m_Reverb = 0;
    float m_ReverbDelay = 0;
    float m_HFReference = 5000, m_LFReference = 250;
    float m_RoomRolloffFactor = 0;
    float m_Diffusion = 100, m_Density = 100;
    plat::audio::Reverb3D* m_KitReverb = nullptr;
};
