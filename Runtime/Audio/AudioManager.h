// The audio manager: the project's audio settings (manager-context slot 3)
// and the owner of the process's audio kit system. Loading the settings
// starts the kit with its group tree (master > "FX_IgnoreVol" > "FX_UseVol",
// master > "NoFX_IgnoreVol" > "NoFX_UseVol"); the listener volume sits on the
// two "UseVol" groups. The per-frame and fixed-step updates walk the live
// listeners and the playing sources, then let the kit update. Main thread.
#pragma once

#include "PlatformKit/Audio/AudioKit.h"
#include "PlatformKit/Audio/AudioRecord.h"
#include "Runtime/Core/Objects/GameManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AudioSource;
class AudioListener;
class AudioReverbZone;
class GameObject;

class AudioManager : public GlobalGameManager
{
    NUVRA_OBJECT_CLASS(AudioManager, GlobalGameManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    AudioManager(MemoryLabel label, ObjectCreationMode mode);
    ~AudioManager() override;

    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Super::Transfer(transfer);
        transfer.Transfer(m_Volume, "m_Volume", 0x800);
        transfer.Transfer(m_RolloffScale, "Rolloff Scale");
        transfer.Transfer(m_SpeedOfSound, "m_SpeedOfSound");
        transfer.Transfer(m_DopplerFactor, "Doppler Factor");
        transfer.Transfer(m_DefaultSpeakerMode, "Default Speaker Mode");
        transfer.Transfer(m_DSPBufferSize, "m_DSPBufferSize");
        transfer.Transfer(m_DisableAudio, "m_DisableAudio");
    }

    static void InitializeClass() {}
    static void CleanupClass() {}

    // True for result 0; otherwise logs the message followed by the kit's text.
    bool CheckKitResult(int result, const char* message);
    bool InitAudioSystem();
    void CloseAudioSystem();
    void ReloadAudioSystem();

    void SetVolume(float volume);
    float GetVolume() const { return m_VolumeInEffect; }
    void SetPause(bool pause);
    bool GetPause() const { return m_Paused; }
    double GetDSPTime();
    float GetRolloffScale() const { return m_RolloffScale; }
    bool IsAudioDisabled() const { return m_DisableAudio; }

    // Output settings scripts change; each reloads the audio system when it
    // changes what is in effect.
    int GetDriverSpeakerMode() const { return m_DriverSpeakerMode; }
    int GetSpeakerMode() const { return m_DefaultSpeakerMode; }
    void SetSpeakerMode(int mode);
    // The rate of the kit's software format; 0 without a kit system.
    int GetOutputSampleRate();
    void SetOutputSampleRate(int rate);
    // Length clamped to 64..4096 samples; the system reloads even when the
    // kit refuses the size.
    void SetDSPBufferSize(int length, int count);
    bool GetDSPBufferSize(int* length, int* count);

    // Recording from the record devices into clips; devices are looked up
    // by name (an unknown or empty name is device 0). Nothing records
    // without a kit system.
    std::vector<std::string> GetRecordDevices();
    int GetMicrophoneDeviceID(const std::string& name);
    // The instance id of the new recording clip, or 0.
    int StartRecord(int device, bool loop, int lengthSeconds, int frequency);
    void EndRecord(int device);
    bool IsRecording(int device);
    int GetRecordPosition(int device);
    void GetRecordDeviceCaps(int device, int* minFrequency, int* maxFrequency);

    void Update();
    void FixedUpdate();

    void AddAudioListener(AudioListener* listener);
    void RemoveAudioListener(AudioListener* listener);
    AudioListener* GetAudioListener() const { return m_Listeners.empty() ? nullptr : m_Listeners.front(); }
    void AddReverbZone(AudioReverbZone* zone);
    void RemoveReverbZone(AudioReverbZone* zone);
    // Places every sounding 3D channel against the listener's current attributes.
    void PlaceSpatialSources();
    void MoveSourceToList(AudioSource* source, bool paused);
    void ScheduleSource(AudioSource* source, double time);
    // The DSP clock a start at time begins on: a DSP time when positive, a
    // delay from now when negative.
    uint64_t ScheduledStartClock(double time);
    void RemoveAudioSource(AudioSource* source);

    plat::audio::Sound* CreateSound(const void* data, uint32_t mode, plat::audio::CreateSoundInfo& info);
    plat::audio::Channel PlaySound(plat::audio::Sound* sound, bool startPaused);
    void UpdateListenerAttributes(const plat::audio::Vector& position, const plat::audio::Vector& velocity,
        const plat::audio::Vector& up, const plat::audio::Vector& forward);

    plat::audio::System* GetSystem() const { return m_Initialized ? m_System : nullptr; }
    plat::audio::ChannelGroup* GetGroup(bool bypassListenerEffects, bool ignoreListenerVolume) const;
    plat::audio::ChannelGroup* GetFXIgnoreVolGroup() const { return m_FXIgnoreVol; }
    const std::string& GetLastError() const { return m_LastError; }
    uint64_t GetPausedDSPClocks() const { return m_PausedClocks; }

private:
    static plat::audio::Result DeviceListCallback(plat::audio::System* system, int type, void* data1, void* data2);
    bool ConfigureOutput();
    void ApplySettings();
    void ProcessScheduledSources();
    void UpdateRecordings();

    struct Recording
    {
        std::unique_ptr<plat::audio::Recorder> recorder;
        int clipID = 0;
    };
    std::map<int, Recording> m_Recordings;
    std::map<std::string, int> m_RecordDeviceIDs;

    float m_Volume = 1.0f;
    float m_VolumeInEffect = 1.0f;
    float m_RolloffScale = 1.0f;
    bool m_Paused = false;
    std::vector<AudioSource*> m_Playing;
    std::vector<AudioSource*> m_PausedSources;
    std::vector<AudioListener*> m_Listeners;
    std::vector<AudioReverbZone*> m_ReverbZones;
    std::vector<std::pair<AudioSource*, double>> m_Scheduled;
    float m_SpeedOfSound = 347.0f;
    float m_DopplerFactor = 1.0f;
    plat::audio::System* m_System = nullptr;
    bool m_Initialized = false;
    plat::audio::ChannelGroup* m_Master = nullptr;
    plat::audio::ChannelGroup* m_FXIgnoreVol = nullptr;
    plat::audio::ChannelGroup* m_FXUseVol = nullptr;
    plat::audio::ChannelGroup* m_NoFXIgnoreVol = nullptr;
    plat::audio::ChannelGroup* m_NoFXUseVol = nullptr;
    int m_DefaultSpeakerMode = 2;
    int m_SpeakerModeInEffect = 2;
    uint32_t m_DriverCaps = 0;
    int m_DriverSpeakerMode = 2;
    int m_DSPBufferSize = 0;
    std::string m_LastError;
    uint64_t m_PausedClocks = 0;
    uint64_t m_PauseStartClock = 0;
    bool m_DisableAudio = false;
};

AudioManager& GetAudioManager();
AudioManager* GetAudioManagerIfExists();
// 1 (fixed step) under a rigid body, else 2 (every frame).
int GetAutomaticVelocityUpdateMode(GameObject* gameObject);
