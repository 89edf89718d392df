// Internal-call bodies of NuvraEngine.AudioSource: the settings forward to the
// native source, which owns every clamp; playback, one-shots and snapshots.
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Utility/LogAssert.h"

#include <cmath>
#include <cstring>

namespace AudioSourceBindingsDetail
{
    // Shared by nearly all functions below; callers must still test for null before using the
    // result.
    AudioSource* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<AudioSource>(self); }

    // V has to be written out in the table because the type of the member pointer depends on it. A
    // null source gives V(), which is 0 for the int and float settings bound here.
    template<class V, V (AudioSource::*Get)() const>
    V Getter(MonoObject* self)
    {
        AudioSource* source = Self(self);
        return source != nullptr ? (source->*Get)() : V();
    }

    // The value goes to the source unchanged, so range limits belong in the native setter and not
    // here.
    template<class V, void (AudioSource::*Set)(V)>
    void Setter(MonoObject* self, V value)
    {
        if (AudioSource* source = Self(self))
            (source->*Set)(value);
    }

    // Separate from Getter because the script side expects a MonoBoolean and the native getter
    // returns bool. The && binds tighter than the ?:, so a null source answers 0 without calling
    // the getter.
    template<bool (AudioSource::*Get)() const>
    MonoBoolean BoolGetter(MonoObject* self)
    {
        AudioSource* source = Self(self);
        return source != nullptr && (source->*Get)() ? 1 : 0;
    }

    // Comparing with 0 turns any non-zero byte into true before the native setter sees it.
    template<void (AudioSource::*Set)(bool)>
    void BoolSetter(MonoObject* self, MonoBoolean value)
    {
        if (AudioSource* source = Self(self))
            (source->*Set)(value != 0);
    }

    float get_time(MonoObject* self)
    {
        AudioSource* source = Self(self);
        return source != nullptr ? source->GetTime() : 0.0f;
    }

    // Written out instead of using Getter because the native position is converted to the signed
    // int that the script side uses.
    int get_timeSamples(MonoObject* self)
    {
        AudioSource* source = Self(self);
        return source != nullptr ? static_cast<int>(source->GetTimeSamples()) : 0;
    }

    // The counterpart of get_timeSamples: the script's signed int becomes the unsigned position
    // the source takes.
    void set_timeSamples(MonoObject* self, int samples)
    {
        if (AudioSource* source = Self(self))
            source->SetTimeSamples(static_cast<uint32_t>(samples));
    }

    MonoBoolean get_ignoreListenerPause(MonoObject* self)
    {
        AudioSource* source = Self(self);
        return source != nullptr && source->GetIgnoreListenerPause() ? 1 : 0;
    }

    MonoBoolean get_isPlaying(MonoObject* self)
    {
        AudioSource* source = Self(self);
        return source != nullptr && source->IsPlaying() ? 1 : 0;
    }

    // Non-finite values never reach the source, which is not even resolved.
    void set_pitch(MonoObject* self, float value)
    {
        // Checked before anything else, so a NaN or infinite pitch leaves the old pitch in place.
        if (!std::isfinite(value))
        {
            // Looked up only for the instance id in the warning, and through ResolveNativeObject
            // instead of Self; when there is no source the id is 0.
            AudioSource* source = ResolveNativeObject<AudioSource>(self);
            // NaN has its own text, while positive and negative infinity share the second one.
            ReportBindingMessage(std::isnan(value) ? "Attempt to set pitch to NaN value from script ignored!"
                                                   : "Attempt to set pitch to infinite value from script ignored!",
                kLogModeWarning, __LINE__, source != nullptr ? source->GetInstanceID() : 0);
            return;
        }
        if (AudioSource* source = Self(self))
            source->SetPitch(value);
    }

    MonoObject* get_clip(MonoObject* self)
    {
        AudioSource* source = Self(self);
        // The native clip is turned into its managed counterpart, which is created if there is
        // none yet.
        return source != nullptr ? GetOrCreateManagedObject(source->GetAudioClip()) : nullptr;
    }

    void set_clip(MonoObject* self, MonoObject* clip)
    {
        // The source goes through the OrThrow lookup but the clip does not, so a clip reference
        // that resolves to null is passed on as null.
        if (AudioSource* source = Self(self))
            source->SetAudioClip(ResolveNativeObject<AudioClip>(clip));
    }

    // The retired volume and rolloff settings only say so.
    template<const char* Message>
    float RetiredGet(MonoObject*)
    {
        ReportBindingMessage(Message, kLogModeError, __LINE__);
        return 0.0f;
    }

    template<const char* Message>
    void RetiredSet(MonoObject*, float)
    {
        ReportBindingMessage(Message, kLogModeError, __LINE__);
    }

    // Named arrays are needed because a string literal cannot be a template argument. Each message
    // gives a RetiredGet and RetiredSet pair of its own.
    constexpr char kMinVolume[] = "minVolume is not supported anymore. Use min-, maxDistance and rolloffMode instead.";
    constexpr char kMaxVolume[] = "maxVolume is not supported anymore. Use min-, maxDistance and rolloffMode instead.";
    constexpr char kRolloffFactor[] =
        "rolloffFactor is not supported anymore. Use min-, maxDistance and rolloffMode instead.";

    void Play(MonoObject* self, uint64_t delay)
    {
        // The warning does not stop playback; the delay is still honoured below.
        if (delay != 0)
        {
            AudioSource* source = ResolveNativeObject<AudioSource>(self);
            ReportBindingMessage("Delayed playback via the optional argument of Play is deprecated. Use PlayDelayed instead!",
                kLogModeWarning, __LINE__, source != nullptr ? source->GetInstanceID() : 0);
        }
        // The delay counts steps of 1/44100 second, whatever rate the clip has, and goes to the
        // source as a negative number of seconds: 22050 becomes -0.5. A delay of 0 gives -0.0,
        // which compares equal to 0.
        if (AudioSource* source = Self(self))
            source->Play(-(static_cast<double>(delay) * (1.0 / 44100.0)));
    }

    // Uses the same sign rule as Play: 2 seconds is handed over as -2.0. A negative delay becomes
    // 0.0, since negating it would give a positive number, which is how PlayScheduled passes a
    // clock time.
    void PlayDelayed(MonoObject* self, float seconds)
    {
        if (AudioSource* source = Self(self))
            source->Play(seconds < 0 ? 0.0 : -static_cast<double>(seconds));
    }

    // A clock time is handed over as it is, in the positive range. Negative times become 0.0,
    // because -2.0 would be the same argument that PlayDelayed sends for a delay of two seconds.
    void PlayScheduled(MonoObject* self, double time)
    {
        if (AudioSource* source = Self(self))
            source->Play(time < 0 ? 0.0 : time);
    }

    // Moves the start through a call of its own, so the sign rule of Play has no part here and the
    // time is passed on unclamped.
    void SetScheduledStartTime(MonoObject* self, double time)
    {
        if (AudioSource* source = Self(self))
            source->SetScheduledStartTime(time);
    }

    void SetScheduledEndTime(MonoObject* self, double time)
    {
        if (AudioSource* source = Self(self))
            source->SetScheduledEndTime(time);
    }

    void Stop(MonoObject* self)
    {
        if (AudioSource* source = Self(self))
            source->Stop(true);
    }

    void INTERNAL_CALL_Pause(MonoObject* self)
    {
        if (AudioSource* source = Self(self))
            source->Pause();
    }

    // No clip, no playback: the source is not looked at.
    void PlayOneShot(MonoObject* self, MonoObject* clipReference, float volumeScale)
    {
        // Resolved without the OrThrow lookup, so a missing clip ends the call quietly.
        AudioClip* clip = ResolveNativeObject<AudioClip>(clipReference);
        if (clip == nullptr)
            return;
        // The clip is passed by reference, which is why null had to be ruled out first.
        if (AudioSource* source = Self(self))
            source->PlayOneShot(*clip, volumeScale);
    }

    // Shared by both snapshot calls. It gives the address of the first element and sets count, or
    // returns null for an empty array, which has no first element; the callers then skip the
    // native call.
    float* Samples(MonoArray* samples, int& count)
    {
        const size_t length = GetScriptingArrayLength(samples);
        // The native calls take an int, so the length is capped at 2147483647 before the cast.
        count = static_cast<int>(std::min<size_t>(length, INT32_MAX));
        return count > 0 ? static_cast<float*>(GetScriptingArrayElementPtr(samples, 0, sizeof(float))) : nullptr;
    }

    void GetOutputDataHelper(MonoObject* self, MonoArray* samples, int channel)
    {
        if (AudioSource* source = Self(self))
        {
            int count = 0;
            // The source writes straight into the script's array, so nothing has to be copied back
            // afterwards.
            if (float* out = Samples(samples, count))
                source->GetOutputData(out, count, channel);
        }
    }

    // Follows GetOutputDataHelper step for step; the window choice is handed on unchecked.
    void GetSpectrumDataHelper(MonoObject* self, MonoArray* samples, int channel, int window)
    {
        if (AudioSource* source = Self(self))
        {
            int count = 0;
            if (float* out = Samples(samples, count))
                source->GetSpectrumData(out, count, channel, window);
        }
    }

// Rows whose template arguments contain a comma, such as Getter<float, ...>, need their own
// parentheses or the preprocessor would see an extra argument. Rows with a single template
// argument, such as BoolGetter, do not.
#define AUDIO_SOURCE(name, function) NUVRA_BINDING("NuvraEngine.AudioSource::" name, function)
    // The script name and the function are paired by hand, and a wrong pairing with the same
    // signature still compiles, so check both halves when adding a row. The type given to Getter
    // or Setter must be the one the native method uses.
    const BindingEntry kBindings[] = {
        AUDIO_SOURCE("get_volume", (Getter<float, &AudioSource::GetVolume>)),
        AUDIO_SOURCE("set_volume", (Setter<float, &AudioSource::SetVolume>)),
        AUDIO_SOURCE("get_pitch", (Getter<float, &AudioSource::GetPitch>)),
        AUDIO_SOURCE("set_pitch", set_pitch),
        AUDIO_SOURCE("get_time", get_time),
        AUDIO_SOURCE("set_time", (Setter<float, &AudioSource::SetTime>)),
        AUDIO_SOURCE("get_timeSamples", get_timeSamples),
        AUDIO_SOURCE("set_timeSamples", set_timeSamples),
        AUDIO_SOURCE("get_clip", get_clip),
        AUDIO_SOURCE("set_clip", set_clip),
        AUDIO_SOURCE("get_loop", BoolGetter<&AudioSource::GetLoop>),
        AUDIO_SOURCE("set_loop", BoolSetter<&AudioSource::SetLoop>),
        AUDIO_SOURCE("get_ignoreListenerVolume", BoolGetter<&AudioSource::GetIgnoreListenerVolume>),
        AUDIO_SOURCE("set_ignoreListenerVolume", BoolSetter<&AudioSource::SetIgnoreListenerVolume>),
        AUDIO_SOURCE("get_playOnAwake", BoolGetter<&AudioSource::GetPlayOnAwake>),
        AUDIO_SOURCE("set_playOnAwake", BoolSetter<&AudioSource::SetPlayOnAwake>),
        AUDIO_SOURCE("get_ignoreListenerPause", get_ignoreListenerPause),
        AUDIO_SOURCE("set_ignoreListenerPause", BoolSetter<&AudioSource::SetIgnoreListenerPause>),
        AUDIO_SOURCE("get_velocityUpdateMode", (Getter<int, &AudioSource::GetVelocityUpdateMode>)),
        AUDIO_SOURCE("set_velocityUpdateMode", (Setter<int, &AudioSource::SetVelocityUpdateMode>)),
        AUDIO_SOURCE("get_panLevel", (Getter<float, &AudioSource::GetPanLevel>)),
        AUDIO_SOURCE("set_panLevel", (Setter<float, &AudioSource::SetPanLevel>)),
        AUDIO_SOURCE("get_bypassEffects", BoolGetter<&AudioSource::GetBypassEffects>),
        AUDIO_SOURCE("set_bypassEffects", BoolSetter<&AudioSource::SetBypassEffects>),
        AUDIO_SOURCE("get_bypassListenerEffects", BoolGetter<&AudioSource::GetBypassListenerEffects>),
        AUDIO_SOURCE("set_bypassListenerEffects", BoolSetter<&AudioSource::SetBypassListenerEffects>),
        AUDIO_SOURCE("get_bypassReverbZones", BoolGetter<&AudioSource::GetBypassReverbZones>),
        AUDIO_SOURCE("set_bypassReverbZones", BoolSetter<&AudioSource::SetBypassReverbZones>),
        AUDIO_SOURCE("get_dopplerLevel", (Getter<float, &AudioSource::GetDopplerLevel>)),
        AUDIO_SOURCE("set_dopplerLevel", (Setter<float, &AudioSource::SetDopplerLevel>)),
        AUDIO_SOURCE("get_spread", (Getter<float, &AudioSource::GetSpread>)),
        AUDIO_SOURCE("set_spread", (Setter<float, &AudioSource::SetSpread>)),
        AUDIO_SOURCE("get_priority", (Getter<int, &AudioSource::GetPriority>)),
        AUDIO_SOURCE("set_priority", (Setter<int, &AudioSource::SetPriority>)),
        AUDIO_SOURCE("get_mute", BoolGetter<&AudioSource::GetMute>),
        AUDIO_SOURCE("set_mute", BoolSetter<&AudioSource::SetMute>),
        AUDIO_SOURCE("get_minDistance", (Getter<float, &AudioSource::GetMinDistance>)),
        AUDIO_SOURCE("set_minDistance", (Setter<float, &AudioSource::SetMinDistance>)),
        AUDIO_SOURCE("get_maxDistance", (Getter<float, &AudioSource::GetMaxDistance>)),
        AUDIO_SOURCE("set_maxDistance", (Setter<float, &AudioSource::SetMaxDistance>)),
        AUDIO_SOURCE("get_pan", (Getter<float, &AudioSource::GetPan>)),
        AUDIO_SOURCE("set_pan", (Setter<float, &AudioSource::SetPan>)),
        AUDIO_SOURCE("get_rolloffMode", (Getter<int, &AudioSource::GetRolloffMode>)),
        AUDIO_SOURCE("set_rolloffMode", (Setter<int, &AudioSource::SetRolloffMode>)),
        AUDIO_SOURCE("get_minVolume", RetiredGet<kMinVolume>),
        AUDIO_SOURCE("set_minVolume", RetiredSet<kMinVolume>),
        AUDIO_SOURCE("get_maxVolume", RetiredGet<kMaxVolume>),
        AUDIO_SOURCE("set_maxVolume", RetiredSet<kMaxVolume>),
        AUDIO_SOURCE("get_rolloffFactor", RetiredGet<kRolloffFactor>),
        AUDIO_SOURCE("set_rolloffFactor", RetiredSet<kRolloffFactor>),
        AUDIO_SOURCE("get_isPlaying", get_isPlaying),
        AUDIO_SOURCE("Play", Play),
        AUDIO_SOURCE("PlayDelayed", PlayDelayed),
        AUDIO_SOURCE("PlayScheduled", PlayScheduled),
        AUDIO_SOURCE("SetScheduledStartTime", SetScheduledStartTime),
        AUDIO_SOURCE("SetScheduledEndTime", SetScheduledEndTime),
        AUDIO_SOURCE("Stop", Stop),
        AUDIO_SOURCE("INTERNAL_CALL_Pause", INTERNAL_CALL_Pause),
        AUDIO_SOURCE("PlayOneShot", PlayOneShot),
        AUDIO_SOURCE("GetOutputDataHelper", GetOutputDataHelper),
        AUDIO_SOURCE("GetSpectrumDataHelper", GetSpectrumDataHelper),
    };
#undef AUDIO_SOURCE
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
