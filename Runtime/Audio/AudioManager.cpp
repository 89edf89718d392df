/*
 * Runs the audio kit for the whole process: it configures and starts the output, builds the
 * channel groups, and tears everything down and rebuilds it when an output setting changes.
 * GetSystem returns null until InitAudioSystem has fully succeeded, and most entry points use that
 * as their guard. Sources move between a playing and a paused list, with new starts held in
 * m_Scheduled until the next Update. Pausing freezes DSP time by keeping count of the clocks spent
 * paused, and scheduled starts are shifted by the same count. Microphone recordings are kept per
 * device and drained into their clips each frame.
 */
#include "Runtime/Audio/AudioManager.h"

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioCustomFilter.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cstdio>
#include <string>

NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(AudioManager, &AudioManager::InitializeClass, nullptr,
    &AudioManager::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AudioManager)

using namespace plat::audio;

namespace AudioManagerDetail
{
    // Only the low 16 bits of the type choose the label, and unlisted values share kMemFMOD.
    // Allocation, reallocation and freeing all map through here, so a block keeps one label as
    // long as the kit passes the same type.
    MemoryLabel LabelFor(uint32_t type)
    {
        switch (type & 0xFFFF)
        {
        case 1:
        case 2: return kMemFMODStream;
        case 4: return kMemFMODSample;
        case 8: return kMemFMODExtraDSP;
        default: return kMemFMOD;
        }
    }
    void* KitAlloc(size_t size, uint32_t type)
    {
        return AllocateWithLabel(size, 16, LabelFor(type), kAllocateOptionNone, __FILE__, __LINE__);
    }
    void* KitRealloc(void* memory, size_t size, uint32_t type)
    {
        return ReallocateWithLabel(memory, size, 16, LabelFor(type), kAllocateOptionNone, __FILE__, __LINE__);
    }
    void KitFree(void* memory, uint32_t type) { FreeWithLabel(memory, LabelFor(type)); }

    // Removes every copy of the item and keeps the order of the rest; an item that is not listed
    // changes nothing.
    template<class T>
    void Unlink(std::vector<T*>& list, T* item)
    {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
}

using namespace AudioManagerDetail;

AudioManager& GetAudioManager() { return static_cast<AudioManager&>(GetGameManagerByIndex(kAudioManagerSlot)); }

AudioManager* GetAudioManagerIfExists()
{
    return static_cast<AudioManager*>(GetGameManagerPointerByIndex(kAudioManagerSlot));
}

int GetAutomaticVelocityUpdateMode(GameObject* gameObject)
{
    constexpr int kRigidbodyClassID = 54;
    if (gameObject == nullptr)
        return 2;
    // The walk starts at the object itself and climbs to the root, so a body on any ancestor
    // selects the fixed step. Such objects move with physics, and sampling them per frame would
    // give uneven velocities.
    for (Transform* t = gameObject->GetTransformComponent(); t != nullptr; t = t->GetParent())
    {
        GameObject* owner = t->GetGameObjectPtr();
        if (owner != nullptr && owner->QueryComponentDerivedFrom(kRigidbodyClassID) != nullptr)
            return 1;
    }
    return 2;
}

AudioManager::AudioManager(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}

AudioManager::~AudioManager()
{
    // Closing comes first because the objects holding sounds and units must let go of them while
    // the system still exists; release then destroys the system itself.
    CloseAudioSystem();
    if (m_System != nullptr)
        m_System->release();
    m_System = nullptr;
}

bool AudioManager::CheckKitResult(int result, const char* message)
{
    if (result == kOk)
        return true;
    m_LastError = ResultText(result);
    ErrorString((std::string(message) + m_LastError).c_str());
    return false;
}

bool AudioManager::ConfigureOutput()
{
    int drivers = 0;
    if (!CheckKitResult(m_System->getNumDrivers(&drivers), "FMOD failed to get number of drivers ... "))
        return false;
    // With no drivers the kit is switched to its silent output, so the rest of the start-up can go
    // on without a sound device.
    if (drivers == 0 && !CheckKitResult(m_System->setOutput(2), "FMOD failed to initialize nosound device ... "))
        return false;
    int driver = 0;
    m_System->getDriver(&driver);
    if (!CheckKitResult(m_System->getDriverCaps(driver, &m_DriverCaps, nullptr, &m_DriverSpeakerMode),
            "FMOD failed to get driver capabilities ... "))
        return false;
    // Mode 7 is taken as requested. Otherwise the lower of the two modes wins: a default of 5 on a
    // driver reporting 3 gives 3, while a default of 2 on the same driver stays 2.
    const int mode = m_DefaultSpeakerMode == 7 || m_DriverSpeakerMode >= m_DefaultSpeakerMode ? m_DefaultSpeakerMode
                                                                                             : m_DriverSpeakerMode;
    m_SpeakerModeInEffect = mode;
    int result = m_System->setSpeakerMode(mode);
    if (result != kOk)
    {
        ErrorString("FMOD could not set speaker mode to the one specified in the project settings. Falling back to stereo.");
        result = m_System->setSpeakerMode(2);
    }
    if (!CheckKitResult(result, "FMOD failed to set speaker mode ... "))
        return false;
    // A size of 0 leaves the kit's own buffer size alone. Speaker mode and buffer size both have
    // to be set before init, which is why init is the last step.
    if (m_DSPBufferSize != 0 &&
        !CheckKitResult(m_System->setDSPBufferSize(static_cast<unsigned>(m_DSPBufferSize), 4),
            "FMOD failed to set DSP Buffer size ... "))
        return false;
    return CheckKitResult(m_System->init(100, 0, nullptr), "FMOD failed to initialize ... ");
}

// The kit's system callback: when the output devices change, sound goes
// on on the default device.
Result AudioManager::DeviceListCallback(System* system, int type, void*, void*)
{
    if (type != kCallbackDeviceListChanged || system == nullptr)
        return kOk;
    int drivers = 0;
    Result result = system->getNumDrivers(&drivers);
    // With no device left there is nothing to switch to, so the current driver setting stays.
    if (result != kOk || drivers == 0)
        return result;
    result = system->setDriver(0);
    if (result != kOk)
    {
        char message[1024];
        std::snprintf(message, sizeof(message),
            "Default audio device was changed, but the audio system failed to initialize it (%s). This may be because the "
            "audio device that Nuvra was started on and the device switched to have different sampling rates or speaker "
            "configurations. To get sound back you can either adjust the sampling rate on the new device (on Windows using "
            "the control panel, on Mac via the Audio MIDI Setup application), switch back to the old device or restart Nuvra.",
            ResultText(result));
        ErrorString(message);
    }
    return result;
}

bool AudioManager::InitAudioSystem()
{
    // The system object is created once and survives CloseAudioSystem, which only closes it. The
    // memory hooks and the script filter thread hooks are therefore installed a single time, while
    // everything below is repeated on each reload.
    if (m_System == nullptr)
    {
        MemoryHooks hooks{&KitAlloc, &KitRealloc, &KitFree};
        if (!CheckKitResult(System::create(&m_System, &hooks), "FMOD failed to initialize ... "))
            return false;
        InstallScriptFilterThreadHooks(*m_System);
    }
    if (!ConfigureOutput())
        return false;
    if (!CheckKitResult(m_System->setStreamBufferSize(64000, 8), "FMOD failed to initialize ... "))
        return false;
    if (!CheckKitResult(m_System->setCallback(&DeviceListCallback), "FMOD failed to setup system callbacks ... "))
        return false;
    if (!CheckKitResult(m_System->set3DRolloffCallback(&AudioSourceRolloffCallback),
            "FMOD failed to setup channel callbacks ... "))
        return false;
    if (!CheckKitResult(m_System->getMasterChannelGroup(&m_Master), "FMOD failed to setup channel groups ... "))
        return false;
    const char* const kNames[4] = {"FX_IgnoreVol", "FX_UseVol", "NoFX_IgnoreVol", "NoFX_UseVol"};
    ChannelGroup** const groups[4] = {&m_FXIgnoreVol, &m_FXUseVol, &m_NoFXIgnoreVol, &m_NoFXUseVol};
    for (int i = 0; i < 4; ++i)
        if (!CheckKitResult(m_System->createChannelGroup(kNames[i], groups[i]), "FMOD failed to setup channel groups ... "))
            return false;
    // Each UseVol group hangs under its IgnoreVol group, so a unit on FX_IgnoreVol also processes
    // the sound from FX_UseVol, while the listener volume on FX_UseVol leaves sources placed
    // directly in FX_IgnoreVol untouched.
    if (!CheckKitResult(m_Master->addGroup(m_FXIgnoreVol), "FMOD failed to setup channel groups ... ") ||
        !CheckKitResult(m_FXIgnoreVol->addGroup(m_FXUseVol), "FMOD failed to setup channel groups ... ") ||
        !CheckKitResult(m_Master->addGroup(m_NoFXIgnoreVol), "FMOD failed to setup channel groups ... ") ||
        !CheckKitResult(m_NoFXIgnoreVol->addGroup(m_NoFXUseVol), "FMOD failed to setup channel groups ... "))
        return false;
    // Set only after every step has succeeded, since GetSystem hands out the system from this
    // point on and callers then use the groups without checking them.
    m_Initialized = true;
    // The requested mode is recorded here, replacing the possibly lower one from ConfigureOutput.
    // ApplySettings compares against it, and a driver with fewer speakers would otherwise cause a
    // reload on each call.
    m_SpeakerModeInEffect = m_DefaultSpeakerMode;
    return true;
}

void AudioManager::ApplySettings()
{
    // The first load starts the kit. If that fails the settings stay stored but are not applied,
    // and the next call tries again.
    if (GetSystem() == nullptr)
    {
        InitAudioSystem();
        m_Paused = false;
        if (GetSystem() == nullptr)
            return;
    }
    // A speaker mode can only change through a full reload. Just after a successful start the two
    // values are equal, so the kit is not started twice.
    if (m_DefaultSpeakerMode != m_SpeakerModeInEffect)
    {
        ReloadAudioSystem();
        if (GetSystem() == nullptr)
            return;
    }
    m_VolumeInEffect = m_Volume;
    // Volume goes on the two UseVol groups only; sources in the IgnoreVol groups keep their level.
    m_FXUseVol->setVolume(m_Volume);
    m_NoFXUseVol->setVolume(m_Volume);
    m_System->set3DSettings(m_DopplerFactor, 1.0f, m_RolloffScale);
}

void AudioManager::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    ApplySettings();
}

void AudioManager::CloseAudioSystem()
{
    if (m_System != nullptr && m_Initialized)
    {
        // Sources are cleaned up first and clips release their sounds last, so no channel is still
        // playing a sound when it is released. The search covers all loaded objects, not just the
        // manager's lists, because an inactive object can hold kit handles too.
        std::vector<int> ids;
        Object::FindAllDerivedObjects(AudioSource::kClassID, &ids, false);
        for (int id : ids)
            if (AudioSource* source = dynamic_cast<AudioSource*>(InstanceIDToObjectThreadSafe(id)))
                source->Cleanup();
        ids.clear();
        Object::FindAllDerivedObjects(AudioListener::kClassID, &ids, false);
        for (int id : ids)
            if (AudioListener* listener = dynamic_cast<AudioListener*>(InstanceIDToObjectThreadSafe(id)))
                listener->ReleaseFilters();
        // Every unit goes with the kit: filters and script filters alike.
        ids.clear();
        Object::FindAllDerivedObjects(AudioFilter::kClassID, &ids, false);
        for (int id : ids)
            if (AudioFilter* filter = dynamic_cast<AudioFilter*>(InstanceIDToObjectThreadSafe(id)))
                filter->ReleaseDSP();
        ids.clear();
        Object::FindAllDerivedObjects(MonoBehaviour::kClassID, &ids, false);
        for (int id : ids)
            if (MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(InstanceIDToObjectThreadSafe(id)))
                behaviour->ReleaseAudioCustomFilter();
        ids.clear();
        Object::FindAllDerivedObjects(AudioReverbZone::kClassID, &ids, false);
        for (int id : ids)
            if (AudioReverbZone* zone = dynamic_cast<AudioReverbZone*>(InstanceIDToObjectThreadSafe(id)))
                zone->ReleaseReverb();
        ids.clear();
        Object::FindAllDerivedObjects(AudioClip::kClassID, &ids, false);
        for (int id : ids)
            if (AudioClip* clip = dynamic_cast<AudioClip*>(InstanceIDToObjectThreadSafe(id)))
                clip->ReleaseSounds();
        // Closing the system ends the life of its groups, so the pointers are cleared first;
        // ApplyFilters relies on the null to do nothing.
        m_FXIgnoreVol = m_FXUseVol = m_NoFXIgnoreVol = m_NoFXUseVol = m_Master = nullptr;
        m_System->close();
        m_Initialized = false;
    }
    // Runs even when the kit was never started or is already closed.
    FreeScriptFilterBuffers();
}

void AudioManager::ReloadAudioSystem()
{
    CloseAudioSystem();
    InitAudioSystem();
    std::vector<int> ids;
    // Clips come back before the sources, so that a source waking up finds its sound loaded again.
    // Filters and reverb follow, since their units were released with the old kit.
    Object::FindAllDerivedObjects(AudioClip::kClassID, &ids, false);
    for (int id : ids)
        if (AudioClip* clip = dynamic_cast<AudioClip*>(InstanceIDToObjectThreadSafe(id)))
            clip->Reload();
    ids.clear();
    Object::FindAllDerivedObjects(AudioSource::kClassID, &ids, false);
    for (int id : ids)
        if (AudioSource* source = dynamic_cast<AudioSource*>(InstanceIDToObjectThreadSafe(id)))
            source->AwakeFromLoad(kAwakeDefault);
    RebypassScriptFilters();
    for (AudioListener* listener : m_Listeners)
        listener->ApplyFilters();
    for (AudioReverbZone* zone : m_ReverbZones)
        zone->CreateReverb();
}

void AudioManager::SetSpeakerMode(int mode)
{
    m_DefaultSpeakerMode = mode;
    if (mode != m_SpeakerModeInEffect)
        ReloadAudioSystem();
}

int AudioManager::GetOutputSampleRate()
{
    int rate = 0;
    if (m_System == nullptr || m_System->getSoftwareFormat(&rate, nullptr, nullptr, nullptr) != kOk)
        return 0;
    return rate;
}

void AudioManager::SetOutputSampleRate(int rate)
{
    // Asking for the rate already in effect returns early and spares the sources an audible
    // restart.
    if (m_System == nullptr || GetOutputSampleRate() == rate)
        return;
    // The kit accepts a software format only before init, so the system is closed first. The
    // reload below runs even if the rate was refused, as sound would otherwise stay off.
    CloseAudioSystem();
    if (m_System->setSoftwareFormat(rate, 0, 0, 0, 0) != kOk)
    {
        char message[128];
        std::snprintf(message, sizeof(message), "%dHz is an invalid output samplerate for this platform", rate);
        ErrorString(message);
    }
    ReloadAudioSystem();
}

void AudioManager::SetDSPBufferSize(int length, int count)
{
    length = std::clamp(length, 64, 4096);
    CloseAudioSystem();
    // The kit must be closed for this as well. Without a system the error is logged, and the
    // reload that follows still tries to create one.
    if (m_System == nullptr || m_System->setDSPBufferSize(static_cast<unsigned>(length), count) != kOk)
    {
        char message[128];
        std::snprintf(message, sizeof(message), "DSP ringbuffer of %d samples (x %d) is invalid for this platform",
            length, count);
        ErrorString(message);
    }
    ReloadAudioSystem();
}

bool AudioManager::GetDSPBufferSize(int* length, int* count)
{
    unsigned samples = 0;
    // A missing system is reported as an initialization error. On failure length is left
    // unwritten, so callers must check the result before reading it.
    const int result = m_System != nullptr ? m_System->getDSPBufferSize(&samples, count) : kErrInitialization;
    if (result != kOk)
    {
        ErrorString(ResultText(result));
        return false;
    }
    *length = static_cast<int>(samples);
    return true;
}

std::vector<std::string> AudioManager::GetRecordDevices()
{
    if (GetSystem() == nullptr)
        return {};
    return plat::audio::GetRecordDeviceNames();
}

int AudioManager::GetMicrophoneDeviceID(const std::string& name)
{
    // The names are read once and then kept; an empty map, as when no device was found, is filled
    // again on the next lookup. When two devices share a name, emplace keeps the first index.
    if (m_RecordDeviceIDs.empty())
    {
        const std::vector<std::string> names = GetRecordDevices();
        for (size_t i = 0; i < names.size(); ++i)
            m_RecordDeviceIDs.emplace(names[i], static_cast<int>(i));
    }
    auto found = m_RecordDeviceIDs.find(name);
    return found != m_RecordDeviceIDs.end() ? found->second : 0;
}

int AudioManager::StartRecord(int device, bool loop, int lengthSeconds, int frequency)
{
    if (GetSystem() == nullptr)
        return 0;
    if (lengthSeconds <= 0)
    {
        ErrorString("Length of the recording must be greater than zero (0)");
        return 0;
    }
    if (frequency <= 0)
    {
        ErrorString("Frequency must be greater than zero (0)");
        return 0;
    }
    // A device has at most one recording, so a running one is drained into its clip and dropped
    // before the new one starts.
    EndRecord(device);
    // Frames x 4 bytes in 64 bits: a clip too large for memory is refused.
    const uint64_t frames = static_cast<uint64_t>(lengthSeconds) * static_cast<uint64_t>(frequency);
    AudioClip* clip = nullptr;
    // The clip takes its length as an int. One hour at 48000 Hz is 172,800,000 frames and passes;
    // 50,000 seconds would be 2,400,000,000, above INT32_MAX, and ends in the error below.
    if (frames <= static_cast<uint64_t>(INT32_MAX))
    {
        clip = static_cast<AudioClip*>(ProduceObject(ClassID::AudioClip, 0, kMemAudio, kCreateObjectDefault));
        if (clip != nullptr && !clip->InitUserClip("Microphone", static_cast<int>(frames), 1, frequency, false, false, {}))
        {
            DestroyObjectNow(clip);
            clip = nullptr;
        }
    }
    if (clip == nullptr)
    {
        ErrorString("Failed to create sound clip for recording");
        return 0;
    }
    Recording& recording = m_Recordings[device];
    recording.recorder = std::make_unique<plat::audio::Recorder>();
    recording.clipID = clip->GetInstanceID();
    // The entry is already in the map when the recorder starts, so a failed start has to erase it
    // or the device would appear to have a recording.
    if (!recording.recorder->start(device, frequency, frames, loop))
    {
        char message[160];
        std::snprintf(message, sizeof(message), "%s. result=%d (%s)", "Starting Microphone failed", kErrInitialization,
            ResultText(kErrInitialization));
        ErrorString(message);
        m_Recordings.erase(device);
        return 0;
    }
    UpdateRecordings();
    return clip->GetInstanceID();
}

void AudioManager::EndRecord(int device)
{
    // Drains first: erasing the entry destroys the recorder, and frames not yet copied to the clip
    // would be lost with it.
    UpdateRecordings();
    m_Recordings.erase(device);
}

bool AudioManager::IsRecording(int device)
{
    auto found = m_Recordings.find(device);
    return found != m_Recordings.end() && found->second.recorder->isRecording();
}

int AudioManager::GetRecordPosition(int device)
{
    auto found = m_Recordings.find(device);
    // A device with no recording reports position 0, the same as one that has just started.
    return found != m_Recordings.end() ? static_cast<int>(found->second.recorder->position()) : 0;
}

void AudioManager::GetRecordDeviceCaps(int, int* minFrequency, int* maxFrequency)
{
    // Every device records at any rate SDL converts to.
    *minFrequency = 0;
    *maxFrequency = 0;
}

// The frames captured since the last frame go into each recording's clip.
void AudioManager::UpdateRecordings()
{
    for (auto& [device, recording] : m_Recordings)
    {
        // The clip is looked up by id each time because it may have been destroyed during the
        // recording. In that case the drain still runs and its frames are discarded.
        AudioClip* clip = dynamic_cast<AudioClip*>(InstanceIDToObjectThreadSafe(recording.clipID));
        recording.recorder->drain([clip](const float* samples, uint64_t count, uint64_t offset) {
            if (clip != nullptr)
                clip->SetData(samples, count, offset);
        });
    }
}

void AudioManager::SetVolume(float volume)
{
    if (GetSystem() == nullptr)
        return;
    // Changes the volume in effect but not m_Volume, the serialized project setting, which
    // ApplySettings puts back when it runs.
    m_FXUseVol->setVolume(volume);
    m_NoFXUseVol->setVolume(volume);
    m_VolumeInEffect = volume;
}

double AudioManager::GetDSPTime()
{
    if (GetSystem() == nullptr)
        return 0;
    // While paused the clock stands still at the moment the pause began, so scripts see DSP time
    // stop.
    uint64_t clock = m_PauseStartClock;
    if (!m_Paused)
        m_System->getDSPClock(&clock);
    int rate = 0;
    m_System->getSoftwareFormat(&rate, nullptr, nullptr, nullptr);
    // Paused time is taken out: clock 96000 with 24000 paused clocks at 48000 Hz gives 1.5
    // seconds. The min keeps the unsigned subtraction from wrapping when the paused count exceeds
    // the clock.
    return rate > 0 ? static_cast<double>(clock - std::min(clock, m_PausedClocks)) / rate : 0.0;
}

void AudioManager::SetPause(bool pause)
{
    // Repeating the current state must do nothing, or a second pause would move m_PauseStartClock
    // and lose part of the paused time.
    if (pause == m_Paused)
        return;
    m_Paused = pause;
    uint64_t now = 0;
    if (GetSystem() != nullptr)
        m_System->getDSPClock(&now);
    if (pause)
    {
        m_PauseStartClock = now;
        // Walks a copy because MoveSourceToList edits m_Playing inside the loop.
        for (AudioSource* source : std::vector<AudioSource*>(m_Playing))
            if (source->IsPlaying())
            {
                source->Pause();
                MoveSourceToList(source, true);
            }
        return;
    }
    // The min gives 0 rather than a huge wrapped value if the clock is now below the one stored at
    // the pause.
    const uint64_t spent = now - std::min(now, m_PauseStartClock);
    m_PausedClocks += spent;
    for (AudioSource* source : std::vector<AudioSource*>(m_PausedSources))
    {
        source->Play(0);
        // Start delays are absolute kit clocks, and the kit's clock kept running during the pause,
        // so they are pushed back by the time it lasted.
        source->AdjustScheduledDelays(spent);
    }
}

uint64_t AudioManager::ScheduledStartClock(double time)
{
    if (GetSystem() == nullptr)
        return 0;
    uint64_t now = 0;
    m_System->getDSPClock(&now);
    int rate = 0;
    m_System->getSoftwareFormat(&rate, nullptr, nullptr, nullptr);
    // At 48000 Hz with 4800 paused clocks, time 2.0 gives 96000 + 4800 = 100800, which undoes the
    // subtraction in GetDSPTime. Time -0.5 gives 24000 clocks after now, with no correction
    // because now is already a raw clock.
    return time > 0 ? SaturatingClock(time * rate) + m_PausedClocks : SaturatingClock(-time * rate) + now;
}

void AudioManager::ProcessScheduledSources()
{
    for (auto& [source, time] : m_Scheduled)
    {
        // Time 0 means start at once, so no delay is set. The delay goes in before the channel is
        // unpaused, or the sound could begin early.
        if (time != 0)
            source->SetStartDelay(ScheduledStartClock(time));
        // A source held by its own pause call stays paused in any case; the listener pause holds
        // it only if it does not ignore that pause.
        const bool paused = source->IsPausedByCall() || (m_Paused && !source->GetIgnoreListenerPause());
        source->SetChannelPaused(paused);
        MoveSourceToList(source, paused);
    }
    m_Scheduled.clear();
}

void AudioManager::Update()
{
    if (GetSystem() == nullptr)
        return;
    // Scheduled sources join the playing list before the walk below, so they are updated in the
    // same frame they start.
    ProcessScheduledSources();
    UpdateRecordings();
    // Copies are walked because listener and source updates may add or remove entries, which would
    // invalidate the iterators of the live list.
    for (AudioListener* listener : std::vector<AudioListener*>(m_Listeners))
        listener->Update();
    for (AudioSource* source : std::vector<AudioSource*>(m_Playing))
        source->Update();
    for (AudioReverbZone* zone : m_ReverbZones)
        zone->Update();
    // Comes last so the kit mixes with the positions and settings given to it in this frame.
    m_System->update();
}

void AudioManager::FixedUpdate()
{
    if (GetSystem() == nullptr)
        return;
    for (AudioListener* listener : std::vector<AudioListener*>(m_Listeners))
        listener->FixedUpdate();
    for (AudioSource* source : std::vector<AudioSource*>(m_Playing))
        source->FixedUpdate();
}

void AudioManager::AddAudioListener(AudioListener* listener)
{
    // Adding again moves the listener to the end instead of listing it twice. GetAudioListener
    // returns the front, so the one added earliest stays current until it is removed.
    Unlink(m_Listeners, listener);
    m_Listeners.push_back(listener);
}

void AudioManager::RemoveAudioListener(AudioListener* listener) { Unlink(m_Listeners, listener); }

void AudioManager::AddReverbZone(AudioReverbZone* zone)
{
    Unlink(m_ReverbZones, zone);
    m_ReverbZones.push_back(zone);
}

void AudioManager::RemoveReverbZone(AudioReverbZone* zone) { Unlink(m_ReverbZones, zone); }

void AudioManager::PlaceSpatialSources()
{
    // The kit recalculates 3D channels in its own update, so one extra call is enough to apply new
    // listener attributes before the next frame.
    if (GetSystem() != nullptr)
        m_System->update();
}

void AudioManager::MoveSourceToList(AudioSource* source, bool paused)
{
    // Leaving both lists before joining one keeps a source in exactly one of them, and only once.
    Unlink(m_Playing, source);
    Unlink(m_PausedSources, source);
    (paused ? m_PausedSources : m_Playing).push_back(source);
}

void AudioManager::ScheduleSource(AudioSource* source, double time)
{
    // A source has one pending start; scheduling it again replaces the earlier time.
    m_Scheduled.erase(std::remove_if(m_Scheduled.begin(), m_Scheduled.end(),
                          [source](const std::pair<AudioSource*, double>& s) { return s.first == source; }),
        m_Scheduled.end());
    m_Scheduled.emplace_back(source, time);
}

void AudioManager::RemoveAudioSource(AudioSource* source)
{
    // All three containers hold raw pointers, so a source has to be removed from each before it is
    // destroyed.
    Unlink(m_Playing, source);
    Unlink(m_PausedSources, source);
    m_Scheduled.erase(std::remove_if(m_Scheduled.begin(), m_Scheduled.end(),
                          [source](const std::pair<AudioSource*, double>& s) { return s.first == source; }),
        m_Scheduled.end());
}

ChannelGroup* AudioManager::GetGroup(bool bypassListenerEffects, bool ignoreListenerVolume) const
{
    if (bypassListenerEffects)
        return ignoreListenerVolume ? m_NoFXIgnoreVol : m_NoFXUseVol;
    return ignoreListenerVolume ? m_FXIgnoreVol : m_FXUseVol;
}

Sound* AudioManager::CreateSound(const void* data, uint32_t mode, CreateSoundInfo& info)
{
    if (GetSystem() == nullptr)
        return nullptr;
    // Streamed MPEG data is first tried with the audio queue codec. The caller's info is changed
    // in place, so it shows the type last tried.
    if ((mode & kModeCreateStream) != 0 && info.suggestedSoundType == kTypeMpeg)
        info.suggestedSoundType = kTypeAudioQueue;
    Sound* sound = nullptr;
    int result = m_System->createSound(static_cast<const char*>(data), mode, &info, &sound);
    // Only a format error earns a second try, with the plain MPEG type; other errors go straight
    // to the null return.
    if (result == kErrFormat)
    {
        info.suggestedSoundType = kTypeMpeg;
        result = m_System->createSound(static_cast<const char*>(data), mode, &info, &sound);
    }
    if (result != kOk)
    {
        m_LastError = ResultText(result);
        return nullptr;
    }
    // Sounds start out with looping off, whatever loop bits were in the mode; looping has to be
    // turned on afterwards.
    sound->setMode(kModeLoopOff);
    return sound;
}

Channel AudioManager::PlaySound(Sound* sound, bool startPaused)
{
    Channel channel;
    if (GetSystem() == nullptr || sound == nullptr)
        return channel;
    // Index -1 lets the kit pick a free channel. During a global pause the channel starts paused
    // even if the caller did not ask for it. On failure the error text is stored and the channel
    // is returned as the kit left it.
    const int result = m_System->playSound(-1, sound, startPaused || m_Paused, &channel);
    if (result != kOk)
        m_LastError = ResultText(result);
    return channel;
}

void AudioManager::UpdateListenerAttributes(const Vector& position, const Vector& velocity, const Vector& up,
    const Vector& forward)
{
    // The kit takes forward before up, the reverse of this method's parameters; both are the same
    // type, so a swap would compile unnoticed.
    if (GetSystem() != nullptr)
        m_System->set3DListenerAttributes(0, &position, &velocity, &forward, &up);
}
