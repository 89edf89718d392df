/*
 * Plays a clip, or a script filter when there is no clip, on one main channel, and any number of
 * one-shots on channels of their own. All of them feed a dry group, which passes through a wet
 * group carrying the filters unless effects are bypassed. Setters store a value and push it to
 * every live channel; ApplyParameters pushes them together when a channel starts. Update drops
 * ended channels, and Update3D derives position, velocity and the distance curves. The source
 * leaves the manager's lists once nothing sounds, and Cleanup tears down channels, filter units
 * and groups in that order.
 */
#include "Runtime/Audio/AudioSource.h"

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioCustomFilter.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Math/QuaternionMath.h"
#include "Runtime/Core/Managers/PlayerFrame.h"
#include "Runtime/Core/Managers/TimeManager.h"
#include "Runtime/Core/Objects/Messages.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <algorithm>
#include <cstdio>

NUVRA_IMPLEMENT_OBJECT_CLASS(AudioBehaviour)
NUVRA_IMPLEMENT_OBJECT_CLASS_CALLBACKS(AudioSource, &AudioSource::InitializeClass, nullptr, &AudioSource::CleanupClass)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(AudioSource)

using namespace plat::audio;

namespace AudioSourceDetail
{
    Vector ToKit(const Vector3f& v) { return Vector{v.x, v.y, v.z}; }

    // NaN fails the comparison and becomes 0, and positive infinity becomes 1, so the result is
    // always a finite value from 0 to 1.
    float Clamp01(float value) { return value >= 0 ? std::min(value, 1.0f) : 0.0f; }

    // Runs when a component is added to the game object, so that a filter added while the source
    // has its groups joins the wet group without waiting for the next Play.
    void OnDidAddComponent(void* receiver, int, MessageData&) { static_cast<AudioSource*>(receiver)->AssignFilterDSPs(); }

    // One key: its value; else the curve at t.
    float CurveValue(AnimationCurve& curve, float t)
    {
        if (curve.GetKeyCount() == 1)
            return curve.GetKey(0).value;
        return curve.GetKeyCount() == 0 ? 0.0f : curve.Evaluate(t);
    }

    // Stored and runtime curves are replaced together, because getters read the stored one and
    // Update3D reads the runtime one. Any distance curve that was there is lost.
    void SetSingleKey(StoredCurve& stored, AnimationCurve& curve, float value)
    {
        stored.m_Curve.assign(1, StoredKeyframe{0, value, 0, 0});
        stored.BuildInto(curve);
    }
}

using namespace AudioSourceDetail;

// Rebuilds the runtime curve from the stored keys. The cache is dropped last, since it may
// describe the previous keys.
void StoredCurve::BuildInto(AnimationCurve& curve) const
{
    std::vector<Keyframe> keys;
    keys.reserve(m_Curve.size());
    for (const StoredKeyframe& k : m_Curve)
        keys.emplace_back(k.time, k.value, k.inSlope, k.outSlope);
    curve.SetKeys(keys);
    curve.SetInternalWrapModes(m_PreInfinity, m_PostInfinity);
    curve.InvalidateCache();
}

// Channel user data takes two forms. The main channel stores the source pointer itself; a one-shot
// stores its OneShot pointer with the lowest bit set. The bit is free because both objects are
// aligned to more than one byte. A one-shot at 0x1000 is stored as 0x1001, and clearing the bit
// gives 0x1000 back. Null is returned for an empty channel, a failed query or missing data.
AudioSource* GetAudioSourceFromChannel(Channel channel)
{
    void* data = nullptr;
    if (!channel || channel.getUserData(&data) != kOk || data == nullptr)
        return nullptr;
    const uintptr_t word = reinterpret_cast<uintptr_t>(data);
    if ((word & 1) != 0)
    {
        // The memory is read through this struct, so its fields must keep the same order and types
        // as OneShot; a change to one needs the same change to the other.
        struct OneShotView
        {
            Channel channel;
            AudioClip* clip;
            float volumeScale;
            AudioSource* source;
        };
        return reinterpret_cast<OneShotView*>(word & ~uintptr_t(1))->source;
    }
    return static_cast<AudioSource*>(data);
}

float AudioSourceRolloffCallback(Channel channel, float distance)
{
    AudioSource* source = GetAudioSourceFromChannel(channel);
    // A channel that cannot be traced to a source is given gain 0, which is silence.
    return source != nullptr ? source->GetRolloffGain(distance) : 0.0f;
}

AudioSource::AudioSource(MemoryLabel label, ObjectCreationMode mode) : AudioBehaviour(label, mode)
{
    SetSingleKey(m_PanLevelStored, m_PanLevelCurve, 1);
    SetSingleKey(m_SpreadStored, m_SpreadCurve, 0);
    // Applying parameters reaches into the audio system, so it is skipped for an object built on
    // the loading thread; AwakeFromLoad applies them later.
    if (mode != kCreateObjectFromLoadingThread && GetAudioManagerIfExists() != nullptr)
        ApplyParameters();
}

AudioSource::~AudioSource()
{
    // The game object and its other components may already be gone when a
    // whole hierarchy is freed in one batch: the filters release their own
    // units, so the source no longer walks its game object from here.
    m_Destroying = true;
    Cleanup();
    if (AudioManager* manager = GetAudioManagerIfExists())
        manager->RemoveAudioSource(this);
}

void AudioSource::InitializeClass()
{
    // Registered once for the class, not for each source; the handler receives the source as its
    // receiver.
    GameObject::RegisterMessageHandler(ClassID::AudioSource, kOnDidAddComponent, &AudioSourceDetail::OnDidAddComponent,
        kOnDidAddComponent.parameterClassID);
}

void AudioSource::CheckConsistency()
{
    Super::CheckConsistency();
    m_Volume = Clamp01(m_Volume);
    m_Priority = std::clamp(m_Priority, 0, 255);
    // A pitch that is not finite falls back to normal speed, where clamping alone would let NaN
    // through.
    m_Pitch = std::isfinite(m_Pitch) ? std::clamp(m_Pitch, -3.0f, 3.0f) : 1.0f;
    m_DopplerLevel = std::isfinite(m_DopplerLevel) ? std::clamp(m_DopplerLevel, 0.0f, 5.0f) : 1.0f;
    m_MinDistance = m_MinDistance > 0 ? m_MinDistance : 0.0f;
    // The maximum is kept just above the minimum, so the linear rolloff has a span to divide by.
    // This must come after the minimum has been settled.
    m_MaxDistance = std::max(m_MaxDistance, m_MinDistance + 0.000001f);
    if (!std::isfinite(m_MaxDistance))
        m_MaxDistance = 500;
    // Empty curves get defaults: rolloff falling from 1 at the source to 0 at the maximum
    // distance, full 3D panning and no spread.
    if (m_RolloffStored.m_Curve.empty())
        m_RolloffStored.m_Curve = {StoredKeyframe{0, 1, 0, 0}, StoredKeyframe{1, 0, 0, 0}};
    if (m_PanLevelStored.m_Curve.empty())
        m_PanLevelStored.m_Curve = {StoredKeyframe{0, 1, 0, 0}};
    if (m_SpreadStored.m_Curve.empty())
        m_SpreadStored.m_Curve = {StoredKeyframe{0, 0, 0, 0}};
    // A lone key is a constant used as a fraction, so it is limited to 0..1. Curves with more keys
    // keep their values.
    for (StoredCurve* stored : {&m_RolloffStored, &m_PanLevelStored, &m_SpreadStored})
        if (stored->m_Curve.size() == 1)
            stored->m_Curve[0].value = Clamp01(stored->m_Curve[0].value);
    // Rebuilding comes last so that the runtime curves include the defaults and limits applied
    // above.
    m_RolloffStored.BuildInto(m_RolloffCurve);
    m_PanLevelStored.BuildInto(m_PanLevelCurve);
    m_SpreadStored.BuildInto(m_SpreadCurve);
}

void AudioSource::Reset()
{
    Super::Reset();
    m_Volume = 1;
    m_Pitch = 1;
    m_Priority = 128;
    m_Loop = false;
    m_Pan = 0;
    m_DopplerLevel = 1;
    m_MinDistance = 1;
    m_MaxDistance = 500;
    m_ConeInside = m_ConeOutside = 360;
    m_ConeOutsideVolume = 1;
    m_RolloffMode = 0;
    m_Mute = m_BypassEffects = m_BypassListenerEffects = m_BypassReverbZones = false;
    m_IgnoreListenerPause = false;
    m_PlayOnAwake = true;
    // Clearing the stored curves makes CheckConsistency fill in the defaults and rebuild the
    // runtime curves, so the default keys are written in one place.
    m_RolloffStored.m_Curve.clear();
    m_PanLevelStored.m_Curve.clear();
    m_SpreadStored.m_Curve.clear();
    CheckConsistency();
}

template<class F>
void AudioSource::ForEachChannel(F&& f)
{
    if (m_Channel)
        f(m_Channel, false, 1.0f);
    for (auto& shot : m_OneShots)
        f(shot->channel, true, shot->volumeScale);
}

// Creates the groups when they are missing and connects them again, so it may be called at any
// time. Normally dry feeds wet and wet feeds the manager's group; with effects bypassed, dry feeds
// the manager's group directly and the wet group is left out of the path.
void AudioSource::SetupGroups()
{
    AudioManager* manager = GetAudioManagerIfExists();
    if (manager == nullptr || manager->GetSystem() == nullptr)
        return;
    System* system = manager->GetSystem();
    if (m_DryGroup == nullptr && system->createChannelGroup("Dry Group", &m_DryGroup) != kOk)
        ErrorStringObject(manager->GetLastError().c_str(), GetInstanceID());
    if (m_WetGroup == nullptr && system->createChannelGroup("Wet Group", &m_WetGroup) != kOk)
        ErrorStringObject(manager->GetLastError().c_str(), GetInstanceID());
    if (m_DryGroup == nullptr || m_WetGroup == nullptr)
        return;
    // The manager chooses the parent from the two listener flags, which is why changing either of
    // them ends in a call to this method.
    ChannelGroup* parent = manager->GetGroup(m_BypassListenerEffects, m_IgnoreListenerVolume);
    int result = kOk;
    if (!m_BypassEffects)
    {
        result = m_WetGroup->addGroup(m_DryGroup);
        if (result == kOk)
            result = parent->addGroup(m_WetGroup);
    }
    else
        result = parent->addGroup(m_DryGroup);
    if (result != kOk)
        ErrorStringObject(ResultText(result), GetInstanceID());
    // Bypassed units stay attached and are only made inactive, so turning effects back on needs no
    // rebuilding.
    for (DSP* unit : GetFilterDSPs(true))
        unit->setActive(!m_BypassEffects);
    // -10000 is also the room level of the reverb zones' off preset; applied to the channel, it
    // takes this source out of the reverb.
    const int room = m_BypassReverbZones ? -10000 : 0;
    ForEachChannel([&](Channel& channel, bool, float) { channel.setReverbRoom(room); });
}

void AudioSource::ReleaseGroups()
{
    if (m_DryGroup != nullptr)
        m_DryGroup->release();
    if (m_WetGroup != nullptr)
        m_WetGroup->release();
    // Cleared so that a later SetupGroups creates new groups instead of using released ones.
    m_DryGroup = m_WetGroup = nullptr;
}

// Brings every live channel up to date with the fields. A new channel needs this call, since the
// setters reached only the channels that existed at the time.
void AudioSource::ApplyParameters()
{
    SetupGroups();
    SetPitch(m_Pitch);
    const float minDistance = m_MinDistance, maxDistance = m_MaxDistance;
    ForEachChannel([&](Channel& channel, bool oneShot, float scale) {
        channel.set3DConeSettings(m_ConeInside, m_ConeOutside, m_ConeOutsideVolume);
        channel.set3DDopplerLevel(m_DopplerLevel);
        channel.setPriority(m_Priority);
        channel.set3DMinMaxDistance(minDistance, maxDistance);
        channel.setPan(m_Pan);
        // One-shots scale the source's volume: at volume 0.5 and scale 0.5 the channel plays at
        // 0.25. They also never loop, whatever m_Loop says, as the mode set next shows.
        channel.setVolume(oneShot ? m_Volume * scale : m_Volume);
        channel.setMode(!oneShot && m_Loop ? kModeLoopNormal : kModeLoopOff);
        channel.setMute(m_Mute);
    });
    if (AudioClip* clip = GetAudioClip(); clip != nullptr && m_Channel)
        m_Channel.setMode(clip->Is3D() ? kMode3D : kMode2D);
}

void AudioSource::SetVolume(float value)
{
    m_Volume = Clamp01(value);
    ForEachChannel([&](Channel& c, bool oneShot, float scale) { c.setVolume(oneShot ? m_Volume * scale : m_Volume); });
}

// Infinite and NaN values are refused with an error and the old pitch stays. Pitch is a factor on
// the sound's own rate, so 0.5 on a 44100 Hz sound sets 22050 Hz. Working from the default rate,
// and not the current one, keeps repeated calls from adding up.
void AudioSource::SetPitch(float value)
{
    if (std::isinf(value))
    {
        ErrorStringObject("Attempt to set pitch to infinite value in AudioSource::SetPitch ignored!", GetInstanceID());
        return;
    }
    if (std::isnan(value))
    {
        ErrorStringObject("Attempt to set pitch to NaN value in AudioSource::SetPitch ignored!", GetInstanceID());
        return;
    }
    m_Pitch = value;
    ForEachChannel([&](Channel& c, bool, float) {
        Sound* sound = nullptr;
        float frequency = 0;
        // A channel with no current sound has no default rate to scale and keeps its frequency.
        if (c.getCurrentSound(&sound) == kOk && sound != nullptr && sound->getDefaults(&frequency) == kOk)
            c.setFrequency(frequency * m_Pitch);
    });
}

void AudioSource::SetPan(float value)
{
    m_Pan = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    ForEachChannel([&](Channel& c, bool, float) { c.setPan(m_Pan); });
}

void AudioSource::SetLoop(bool value)
{
    m_Loop = value;
    ForEachChannel([&](Channel& c, bool oneShot, float) { c.setMode(!oneShot && m_Loop ? kModeLoopNormal : kModeLoopOff); });
}

void AudioSource::SetMute(bool value)
{
    m_Mute = value;
    ForEachChannel([&](Channel& c, bool, float) { c.setMute(m_Mute); });
}

void AudioSource::SetMinDistance(float value)
{
    m_MinDistance = value > 0 ? value : 0.0f;
    ForEachChannel([&](Channel& c, bool, float) { c.set3DMinMaxDistance(m_MinDistance, m_MaxDistance); });
}

void AudioSource::SetMaxDistance(float value)
{
    m_MaxDistance = std::max(value, m_MinDistance);
    ForEachChannel([&](Channel& c, bool, float) { c.set3DMinMaxDistance(m_MinDistance, m_MaxDistance); });
}

// Gives the first key only; for a curve with several keys this is not the value at the listener's
// present distance.
float AudioSource::GetPanLevel() const
{
    return m_PanLevelStored.m_Curve.empty() ? 0.0f : m_PanLevelStored.m_Curve.front().value;
}

void AudioSource::SetPanLevel(float value)
{
    SetSingleKey(m_PanLevelStored, m_PanLevelCurve, Clamp01(value));
    // The immediate push lets the change be heard before the next Update3D, which works the level
    // out again from the curve.
    ForEachChannel([&](Channel& c, bool, float) { c.set3DPanLevel(GetPanLevel()); });
}

// Spread is stored as a fraction of a full circle: SetSpread(90) stores 0.25, and this turns it
// back into 90.
float AudioSource::GetSpread() const
{
    return m_SpreadStored.m_Curve.empty() ? 0.0f : m_SpreadStored.m_Curve.front().value * 360.0f;
}

void AudioSource::SetSpread(float degrees)
{
    const float value = std::isfinite(degrees) ? std::clamp(degrees, 0.0f, 360.0f) : 0.0f;
    SetSingleKey(m_SpreadStored, m_SpreadCurve, value / 360.0f);
    ForEachChannel([&](Channel& c, bool, float) { c.set3DSpread(value); });
}

// A change of routing moves the source's two groups under their new parent.
void AudioSource::SetIgnoreListenerVolume(bool value)
{
    if (m_IgnoreListenerVolume == value)
        return;
    m_IgnoreListenerVolume = value;
    SetupGroups();
}

void AudioSource::SetBypassEffects(bool value)
{
    m_BypassEffects = value;
    SetupGroups();
}

void AudioSource::SetBypassListenerEffects(bool value)
{
    m_BypassListenerEffects = value;
    SetupGroups();
}

void AudioSource::SetBypassReverbZones(bool value)
{
    m_BypassReverbZones = value;
    SetupGroups();
}

void AudioSource::SetDopplerLevel(float value)
{
    m_DopplerLevel = std::isfinite(value) ? std::clamp(value, 0.0f, 5.0f) : 0.0f;
    ForEachChannel([&](Channel& c, bool, float) { c.set3DDopplerLevel(m_DopplerLevel); });
}

void AudioSource::SetPriority(int value)
{
    m_Priority = std::clamp(value, 0, 255);
    ForEachChannel([&](Channel& c, bool, float) { c.setPriority(m_Priority); });
}

// The samples come from the dry group, ahead of the filters on the wet group, and include
// one-shots that are playing. A main channel is still required; without one the buffer is left
// untouched.
void AudioSource::GetOutputData(float* out, int count, int channel)
{
    if (out != nullptr && count > 0 && m_Channel && m_DryGroup != nullptr)
        m_DryGroup->getWaveData(out, count, channel);
}

void AudioSource::GetSpectrumData(float* out, int count, int channel, int window)
{
    if (out != nullptr && count > 0 && m_Channel && m_DryGroup != nullptr)
        m_DryGroup->getSpectrum(out, count, channel, window);
}

AudioClip* AudioSource::GetAudioClip() const { return m_AudioClip; }

void AudioSource::SetAudioClip(AudioClip* clip)
{
    // Setting the same clip again returns here and does not interrupt playback. A different clip
    // stops everything, one-shots included, before the pointer changes.
    if ((clip != nullptr ? clip->GetInstanceID() : 0) == m_AudioClip.GetInstanceID())
        return;
    Stop(true);
    m_AudioClip = clip;
}

// Collects the units in component order, which is the order AssignFilterDSPs adds them and the one
// that decides the first filter in PlayFirstScriptFilter. With create false, only units that
// already exist are returned, so stopping does not create units merely to remove them. The list is
// empty during destruction, when the game object must not be touched.
std::vector<DSP*> AudioSource::GetFilterDSPs(bool create)
{
    std::vector<DSP*> units;
    GameObject* go = m_Destroying ? nullptr : GetGameObjectPtr();
    if (go == nullptr)
        return units;
    for (int i = 0; i < go->GetComponentCount(); ++i)
    {
        Component* component = go->GetComponentPtrAtIndex(i);
        if (AudioFilter* filter = dynamic_cast<AudioFilter*>(component))
        {
            if (DSP* unit = create ? filter->GetOrCreateDSP() : filter->GetDSP())
                units.push_back(unit);
        }
        else if (DSP* unit = GetScriptFilterDSP(component, create))
            units.push_back(unit);
    }
    return units;
}

void AudioSource::AssignFilterDSPs()
{
    if (m_WetGroup == nullptr)
        return;
    // The played filter is skipped because it is already the main channel's signal; adding it to
    // the group as an effect would use one unit in two places.
    for (DSP* unit : GetFilterDSPs(true))
        if (unit != m_PlayedFilter)
            m_WetGroup->addDSP(unit);
}

// Resumes a paused main channel from where it stood; otherwise it starts again from m_StartSample.
// A nonzero time schedules the start. Nothing happens while audio is disabled or while the clip is
// not ready, and a disabled source logs a warning.
void AudioSource::Play(double time)
{
    AudioManager* manager = GetAudioManagerIfExists();
    if (manager == nullptr || manager->IsAudioDisabled())
        return;
    GameObject* go = GetGameObjectPtr();
    if (!GetEnabled() || go == nullptr || !go->IsActive())
    {
        WarningStringObject("Can not play a disabled audio source", GetInstanceID());
        return;
    }
    SetupGroups();
    AudioClip* clip = GetAudioClip();
    if (clip != nullptr && !clip->IsReadyToPlay())
        return;
    if (m_Channel)
    {
        m_Channel.setChannelGroup(m_DryGroup);
        bool paused = false;
        if (m_Channel.getPaused(&paused) == kOk && paused)
        {
            ApplyParameters();
            // A global pause keeps the channel silent unless the source ignores it, and the source
            // is filed in the matching manager list.
            const bool pause = manager->GetPause() && !m_IgnoreListenerPause;
            m_Channel.setPaused(pause);
            if (clip != nullptr)
                m_Channel.setMode(clip->Is3D() ? kMode3D : kMode2D);
            manager->MoveSourceToList(this, pause);
            return;
        }
        // The channel was running, so this is a restart. Passing false lets one-shots play on.
        Stop(false);
    }
    if (clip != nullptr)
        m_Channel = clip->CreateChannel(this);
    else if (!PlayFirstScriptFilter(*manager))
        return;
    if (!m_Channel)
        return;
    m_Channel.setChannelGroup(m_DryGroup);
    AssignFilterDSPs();
    // The plain pointer, with its lowest bit clear, marks this as the main channel for
    // GetAudioSourceFromChannel.
    m_Channel.setUserData(this);
    ApplyParameters();
    // An inverse time of 0 gives zero velocity and records the present position, so the distance
    // moved since the last play causes no Doppler jump.
    Update3D(0);
    m_Channel.setPosition(m_StartSample, kTimeUnitPcm);
    // A scheduled start is set before the channel is unpaused: left to the
    // next audio update, the channel sounded at once until then.
    if (time != 0)
        SetStartDelay(manager->ScheduledStartClock(time));
    manager->ScheduleSource(this, 0);
    m_PausedByCall = false;
    const bool pause = manager->GetPause() && !m_IgnoreListenerPause;
    // Unpausing comes after routing, parameters, position and schedule, so nothing is heard with
    // half-set values.
    m_Channel.setPaused(pause);
    manager->MoveSourceToList(this, pause);
}

// Starts a sound next to whatever is playing, leaving the main channel alone. The clip is kept by
// address and must outlive the shot.
void AudioSource::PlayOneShot(AudioClip& clip, float volumeScale)
{
    AudioManager* manager = GetAudioManagerIfExists();
    if (manager == nullptr || manager->IsAudioDisabled())
        return;
    GameObject* go = GetGameObjectPtr();
    if (!GetEnabled() || go == nullptr || !go->IsActive())
    {
        WarningStringObject("Can not play a disabled audio source", GetInstanceID());
        return;
    }
    SetupGroups();
    auto shot = std::make_unique<OneShot>();
    shot->channel = clip.CreateChannel(this);
    AssignFilterDSPs();
    if (!shot->channel)
        return;
    // The stored address stays valid when m_OneShots grows, because the vector moves the owning
    // pointers and not the OneShot objects.
    shot->channel.setUserData(reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(shot.get()) | 1));
    shot->clip = &clip;
    shot->volumeScale = volumeScale;
    shot->source = this;
    if (m_DryGroup != nullptr)
        shot->channel.setChannelGroup(m_DryGroup);
    const Vector position = ToKit(go->GetTransformComponent()->GetPosition());
    const Vector still{};
    shot->channel.set3DAttributes(&position, &still);
    // The handle is copied because shot is empty after the move on the next line.
    Channel channel = shot->channel;
    m_OneShots.push_back(std::move(shot));
    // Must follow the push_back: it reaches channels through m_OneShots, and that is how the new
    // one gets its scaled volume.
    ApplyParameters();
    const bool pause = manager->GetPause() && !m_IgnoreListenerPause;
    channel.setPaused(pause);
    manager->MoveSourceToList(this, pause);
}

// Affects the main channel only; one-shots go on. The flag lets IsPlaying tell this pause from one
// made through the manager.
void AudioSource::Pause()
{
    m_PausedByCall = true;
    if (m_Channel)
        m_Channel.setPaused(true);
}

// Without a clip the source's sound is what its first filter writes, when
// that filter is a script's.
bool AudioSource::PlayFirstScriptFilter(AudioManager& manager)
{
    const std::vector<DSP*> units = GetFilterDSPs(true);
    if (units.empty())
        return false;
    void* data = nullptr;
    units.front()->getUserData(&data);
    // User data marks a script filter's unit; a built-in filter in first place cannot act as a
    // sound source and ends in the warning.
    if (data == nullptr)
    {
        GameObject* go = GetGameObjectPtr();
        char message[512];
        std::snprintf(message, sizeof(message),
            "Only custom filters can be played. Please add a custom filter or an audioclip to the audiosource (%s).",
            go != nullptr ? go->GetName() : "");
        WarningStringObject(message, GetInstanceID());
        return false;
    }
    ReleasePlayedFilter();
    m_PlayedFilter = units.front();
    SetScriptFilterPlayingSource(m_PlayedFilter, this);
    // The unit may still sit in the wet group as an effect, so it is taken out before it is played
    // as a source.
    m_PlayedFilter->remove();
    int result = manager.GetSystem()->playDSP(-1, m_PlayedFilter, true, &m_Channel);
    if (result == kOk)
        result = m_Channel.setMode(kMode3D);
    if (result != kOk)
    {
        ErrorStringObject(ResultText(result), GetInstanceID());
        return false;
    }
    return true;
}

// For a unit that is going away by itself: the references are dropped without any call on the unit
// or channel, unlike ReleasePlayedFilter, which still uses the unit.
void AudioSource::ForgetPlayedFilter(DSP* unit)
{
    if (unit == nullptr || unit != m_PlayedFilter)
        return;
    m_PlayedFilter = nullptr;
    m_Channel = Channel();
}

void AudioSource::ReleasePlayedFilter()
{
    if (m_PlayedFilter == nullptr)
        return;
    m_PlayedFilter->remove();
    SetScriptFilterPlayingSource(m_PlayedFilter, nullptr);
    m_PlayedFilter = nullptr;
}

// Ends the main channel and, if asked, the one-shots. Filter units and the manager's entry are
// given up only when no one-shot is left, because remaining shots still sound through the wet
// group and need updates.
void AudioSource::Stop(bool stopOneShots)
{
    m_HasScheduledStart = false;
    if (m_Channel)
        m_Channel.stop();
    m_Channel = Channel();
    if (stopOneShots)
    {
        for (auto& shot : m_OneShots)
            shot->channel.stop();
        m_OneShots.clear();
    }
    ReleasePlayedFilter();
    if (!m_OneShots.empty())
        return;
    for (DSP* unit : GetFilterDSPs(false))
        unit->remove();
    if (AudioManager* manager = GetAudioManagerIfExists())
        manager->RemoveAudioSource(this);
}

// Stops one channel, main or one-shot, and leaves the others playing. When it was the last one,
// the filters and the manager's entry go just as in Stop.
void AudioSource::StopChannel(Channel channel)
{
    if (m_Channel && channel == m_Channel)
    {
        m_HasScheduledStart = false;
        m_Channel.stop();
        m_Channel = Channel();
        ReleasePlayedFilter();
    }
    else
    {
        for (size_t i = 0; i < m_OneShots.size(); ++i)
            if (m_OneShots[i]->channel == channel)
            {
                // The channel is stopped before the erase, since its user data points at the
                // OneShot that the erase frees.
                m_OneShots[i]->channel.stop();
                m_OneShots.erase(m_OneShots.begin() + static_cast<long>(i));
                break;
            }
    }
    if (m_Channel || !m_OneShots.empty())
        return;
    for (DSP* unit : GetFilterDSPs(false))
        unit->remove();
    if (AudioManager* manager = GetAudioManagerIfExists())
        manager->RemoveAudioSource(this);
}

// Looks at the main channel alone. A channel held by the global pause still counts as playing;
// once Pause has been called, the channel's real state decides.
bool AudioSource::IsPlaying()
{
    if (!m_Channel)
        return false;
    bool playing = false, paused = false;
    m_Channel.isPlaying(&playing);
    if (m_Channel.getPaused(&paused) != kOk)
        return false;
    if (!m_PausedByCall)
        return true;
    return playing && !paused;
}

void AudioSource::SetStartDelay(uint64_t clock)
{
    if (!m_Channel)
        return;
    // Delay slot 1 holds the start clock and slot 2 the end clock throughout these methods.
    m_Channel.setDelay(1, clock);
    m_HasScheduledStart = true;
}

void AudioSource::SetChannelPaused(bool paused)
{
    if (m_Channel)
        m_Channel.setPaused(paused);
}

// Moves a pending start and end by the same number of clocks, so the scheduled length is kept: a
// start at 48000 moved by 1024 becomes 49024. A time that was not scheduled is left alone.
void AudioSource::AdjustScheduledDelays(uint64_t clocks)
{
    if (!m_Channel)
        return;
    uint64_t clock = 0;
    if (m_HasScheduledStart && m_Channel.getDelay(1, &clock) == kOk)
        m_Channel.setDelay(1, clock + clocks);
    if (m_HasScheduledEnd && m_Channel.getDelay(2, &clock) == kOk)
        m_Channel.setDelay(2, clock + clocks);
}

void AudioSource::SetScheduledStartTime(double time)
{
    AudioManager* manager = GetAudioManagerIfExists();
    if (!m_Channel || manager == nullptr || manager->GetSystem() == nullptr)
        return;
    int rate = 0;
    manager->GetSystem()->getSoftwareFormat(&rate, nullptr, nullptr, nullptr);
    m_HasScheduledStart = true;
    // Seconds become clocks at the output rate, plus the clocks spent paused: 2.5 seconds at 48000
    // Hz is 120000, and with 4800 paused clocks the start is 124800.
    m_Channel.setDelay(1, SaturatingClock(rate * time) + manager->GetPausedDSPClocks());
}

void AudioSource::SetScheduledEndTime(double time)
{
    AudioManager* manager = GetAudioManagerIfExists();
    if (!m_Channel || manager == nullptr || manager->GetSystem() == nullptr)
        return;
    int rate = 0;
    manager->GetSystem()->getSoftwareFormat(&rate, nullptr, nullptr, nullptr);
    m_HasScheduledEnd = true;
    m_Channel.setDelay(2, SaturatingClock(rate * time) + manager->GetPausedDSPClocks());
}

// While a channel exists, its position is used, so 1500 ms gives 1.5. Otherwise the answer is
// where the next Play would begin: start sample 22050 at 44100 Hz gives 0.5.
float AudioSource::GetTime()
{
    uint32_t ms = 0;
    if (m_Channel && m_Channel.getPosition(&ms, kTimeUnitMs) == kOk)
        return ms / 1000.0f;
    AudioClip* clip = GetAudioClip();
    return clip != nullptr && clip->GetFrequency() > 0 ? static_cast<float>(m_StartSample) / clip->GetFrequency() : 0.0f;
}

// Moves the live channel and also stores the start sample, so a later Play begins at the same
// place. Without a clip there is no rate to convert with, and the start becomes 0.
void AudioSource::SetTime(float seconds)
{
    if (m_Channel)
        m_Channel.setPosition(SaturatingUInt32(static_cast<double>(seconds) * 1000), kTimeUnitMs);
    AudioClip* clip = GetAudioClip();
    m_StartSample = clip != nullptr ? SaturatingUInt32(static_cast<double>(seconds) * clip->GetFrequency()) : 0;
}

uint32_t AudioSource::GetTimeSamples()
{
    uint32_t samples = 0;
    if (m_Channel && m_Channel.getPosition(&samples, kTimeUnitPcm) == kOk)
        return samples;
    return m_StartSample;
}

void AudioSource::SetTimeSamples(uint32_t samples)
{
    if (m_Channel)
        m_Channel.setPosition(samples, kTimeUnitPcm);
    m_StartSample = samples;
}

// Turns a distance into a gain from 0 to 1. In mode 0, with minimum 1 and distance 4, scale 1
// gives 1/4; scale 2 stretches the part beyond the minimum to 1 + 2 * 3 = 7 and gives 1/7. In mode
// 1, from 1 to 5, distance 2 gives 3/4. Other modes read the custom curve at distance over
// maximum.
float ComputeRolloffGain(int mode, float distance, float minDistance, float maxDistance, float scale,
    AnimationCurve* customCurve)
{
    float gain = 1;
    switch (mode)
    {
    case 0:
    {
        float d = distance;
        if (d > minDistance && scale != 1)
            d = minDistance + scale * (d - minDistance);
        // The small floor avoids dividing by zero when the listener is exactly at the source.
        gain = minDistance / std::max(d, 0.000001f);
        break;
    }
    case 1: gain = maxDistance - minDistance > 0 ? (maxDistance - distance) / (maxDistance - minDistance) : 1.0f; break;
    default:
        gain = maxDistance <= 0 || customCurve == nullptr ? 1.0f : customCurve->Evaluate(distance / maxDistance);
        break;
    }
    // Inside the minimum distance the formulas exceed 1, and the clamp holds the gain at full
    // volume there. A result that is not finite becomes silence.
    return std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 0.0f;
}

float AudioSource::GetRolloffGain(float distance)
{
    AudioManager* manager = GetAudioManagerIfExists();
    return ComputeRolloffGain(m_RolloffMode, distance, m_MinDistance, m_MaxDistance,
        manager != nullptr ? manager->GetRolloffScale() : 1.0f, &m_RolloffCurve);
}

void AudioSource::Update3D(float inverseDeltaTime)
{
    GameObject* go = GetGameObjectPtr();
    if (go == nullptr)
        return;
    const Vector3f position = go->GetTransformComponent()->GetPosition();
    // Velocity is the movement since the last call times the inverse of the elapsed time, so the
    // caller must pass the step that matches how often it calls; 0 means no velocity.
    const Vector3f velocity = inverseDeltaTime > 0 ? (position - m_LastPosition) * inverseDeltaTime : Vector3f(0, 0, 0);
    m_LastPosition = position;
    const Vector kitPosition = ToKit(position), kitVelocity = ToKit(velocity);
    // t is the listener's distance as a fraction of the maximum distance and drives all the curves
    // below. It stays 0 without a listener and is not capped, so it passes 1 beyond the maximum.
    float t = 0;
    if (AudioManager* manager = GetAudioManagerIfExists())
        if (AudioListener* listener = manager->GetAudioListener())
            t = m_MaxDistance > 0 ? Magnitude(position - listener->GetLastPosition()) / m_MaxDistance : 0.0f;
    const float panLevel = Clamp01(CurveValue(m_PanLevelCurve, t));
    const float spread = 360 * CurveValue(m_SpreadCurve, t);
    // The cone faces the rotation's Euler angles, normalised.
    Vector3f euler(0, 0, 0);
    QuaternionToEuler(go->GetTransformComponent()->GetRotation(), euler);
    const float eulerLength = Magnitude(euler);
    const Vector orientation = eulerLength > 0.00001f ? ToKit(euler / eulerLength) : Vector{};
    const bool hasClip = GetAudioClip() != nullptr;
    ForEachChannel([&](Channel& c, bool, float) {
        c.set3DConeOrientation(&orientation);
        c.set3DAttributes(&kitPosition, &kitVelocity);
        c.set3DPanLevel(panLevel);
        if (hasClip)
            c.set3DSpread(spread);
    });
    // A low-pass filter beside the source whose level curve has more than
    // one key follows the distance: 22000 Hz at level 0, 10 Hz at level 1.
    if (AudioLowPassFilter* lowPass = go->QueryComponent<AudioLowPassFilter>())
        if (lowPass->GetLevelCurve().GetKeyCount() > 1)
        {
            // At level 0.5 this gives 22000 - 10995 = 11005 Hz.
            lowPass->SetCutoffFrequency(22000 - 21990 * lowPass->GetLevelCurve().Evaluate(t));
            lowPass->ApplyParameters();
        }
}

void AudioSource::Update()
{
    // Ended one-shots go; a main channel the kit took away is forgotten.
    m_OneShots.erase(std::remove_if(m_OneShots.begin(), m_OneShots.end(),
                         [](const std::unique_ptr<OneShot>& shot) {
                             bool playing = false;
                             // A failed query counts as ended too, since the kit may already have
                             // taken the channel away.
                             return shot->channel.isPlaying(&playing) != kOk || !playing;
                         }),
        m_OneShots.end());
    bool playing = false;
    if (m_Channel && (m_Channel.isPlaying(&playing) != kOk || !playing))
    {
        m_Channel = Channel();
        ReleasePlayedFilter();
    }
    if (!m_Channel && m_OneShots.empty())
    {
        // With nothing left to play, the source takes itself off the manager's lists, and a later
        // Play or PlayOneShot files it again.
        if (AudioManager* manager = GetAudioManagerIfExists())
            manager->RemoveAudioSource(this);
        return;
    }
    // 0 means automatic, decided from the game object. Mode 2 updates here with the frame time and
    // mode 1 in FixedUpdate with the fixed step; doing both would split the movement and upset the
    // velocity.
    const int mode = m_VelocityUpdateMode != 0 ? m_VelocityUpdateMode : GetAutomaticVelocityUpdateMode(GetGameObjectPtr());
    if (mode == 2)
    {
        TimeManager* time = GetTimeManagerPtr();
        const float dt = time != nullptr ? time->GetDeltaTime() : 0.0f;
        Update3D(dt > 0 ? 1.0f / dt : 0.0f);
    }
}

void AudioSource::FixedUpdate()
{
    const int mode = m_VelocityUpdateMode != 0 ? m_VelocityUpdateMode : GetAutomaticVelocityUpdateMode(GetGameObjectPtr());
    // Frame-driven sources are left to Update, which also removes ended channels.
    if (mode != 1)
        return;
    TimeManager* time = GetTimeManagerPtr();
    const float dt = time != nullptr ? time->GetFixedDeltaTime() : 0.0f;
    Update3D(dt > 0 ? 1.0f / dt : 0.0f);
}

void AudioSource::AwakeFromLoad(AwakeFromLoadMode mode)
{
    GameObject* go = GetGameObjectPtr();
    const bool active = go != nullptr && go->IsActive();
    if (active)
        SetupGroups();
    ApplyParameters();
    if (active && (mode & (1 | 4 | 8)) != 0)
        m_LastPosition = go->GetTransformComponent()->GetPosition();
    Super::AwakeFromLoad(mode);
}

void AudioSource::Deactivate(DeactivateOperation operation)
{
    Super::Deactivate(operation);
}

void AudioSource::AddToManager()
{
    GameObject* go = GetGameObjectPtr();
    // Testing the state here keeps Play from logging its disabled-source warning for a source that
    // is simply inactive. The IsPlaying test avoids restarting a sound that is already running.
    if (m_PlayOnAwake && IsInPlayMode() && !IsPlaying() && go != nullptr && go->IsActive() && GetEnabled())
        Play(0);
}

// Removal stops the sound and does not pause it, one-shots included; adding the source again
// starts anew, and only with play on awake.
void AudioSource::RemoveFromManager() { Stop(true); }

// Channels are stopped first, then the filter units released, then the groups they were attached
// to, so nothing still plays through a part that is being freed. During destruction the component
// walk is skipped.
void AudioSource::Cleanup()
{
    Stop(true);
    if (GameObject* go = m_Destroying ? nullptr : GetGameObjectPtr())
        for (int i = 0; i < go->GetComponentCount(); ++i)
        {
            Component* component = go->GetComponentPtrAtIndex(i);
            if (AudioFilter* filter = dynamic_cast<AudioFilter*>(component))
                filter->ReleaseDSP();
            else
                ReleaseScriptFilter(component);
        }
    ReleaseGroups();
}
