// Internal-call bodies of NuvraEngine.AudioListener: the global volume and
// pause, the listener's velocity mode, and snapshots of the final mix.
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Bindings/BindingHelpers.h"

#include <algorithm>
#include <cstdint>

namespace AudioListenerBindingsDetail
{
    // Volume and pause belong to the one audio manager, so these calls take no listener object;
    // without a manager the volume reads as 0.
    float get_volume()
    {
        AudioManager* manager = GetAudioManagerIfExists();
        return manager != nullptr ? manager->GetVolume() : 0.0f;
    }

    void set_volume(float volume)
    {
        if (AudioManager* manager = GetAudioManagerIfExists())
            manager->SetVolume(volume);
    }

    MonoBoolean get_pause()
    {
        AudioManager* manager = GetAudioManagerIfExists();
        return manager != nullptr && manager->GetPause() ? 1 : 0;
    }

    // Any non-zero byte from the script counts as true, so the manager is handed a real bool.
    void set_pause(MonoBoolean pause)
    {
        if (AudioManager* manager = GetAudioManagerIfExists())
            manager->SetPause(pause != 0);
    }

    // Unlike volume and pause, this setting belongs to a single listener, so the managed object
    // has to be resolved first.
    int get_velocityUpdateMode(MonoObject* self)
    {
        AudioListener* listener = ResolveNativeObjectOrThrow<AudioListener>(self);
        return listener != nullptr ? listener->GetVelocityUpdateMode() : 0;
    }

    void set_velocityUpdateMode(MonoObject* self, int mode)
    {
        if (AudioListener* listener = ResolveNativeObjectOrThrow<AudioListener>(self))
            listener->SetVelocityUpdateMode(mode);
    }

    // The master group's last block; nothing is written without one.
    template<bool Spectrum>
    void Snapshot(MonoArray* samples, int channel, int window)
    {
        AudioManager* manager = GetAudioManagerIfExists();
        plat::audio::System* system = manager != nullptr ? manager->GetSystem() : nullptr;
        plat::audio::ChannelGroup* master = nullptr;
        // The order of the tests matters: the system is checked before it is called, and the group
        // is used only if the call succeeded and also filled the pointer.
        if (system == nullptr || system->getMasterChannelGroup(&master) != plat::audio::kOk || master == nullptr)
            return;
        // The kit takes an int count, so a longer array is cut to 2147483647 samples instead of
        // turning negative in the cast.
        const int count = static_cast<int>(std::min<size_t>(GetScriptingArrayLength(samples), INT32_MAX));
        // An empty array has no element 0 whose address could be taken below.
        if (count == 0)
            return;
        // Points into the script's own array, so the kit writes the samples in place and nothing
        // is copied back.
        float* out = static_cast<float*>(GetScriptingArrayElementPtr(samples, 0, sizeof(float)));
        if (Spectrum)
            master->getSpectrum(out, count, channel, window);
        else
            master->getWaveData(out, count, channel);
    }

    // The 0 only fills the window parameter, which the wave-data branch does not read.
    void GetOutputDataHelper(MonoArray* samples, int channel) { Snapshot<false>(samples, channel, 0); }
    void GetSpectrumDataHelper(MonoArray* samples, int channel, int window) { Snapshot<true>(samples, channel, window); }

#define AUDIO_LISTENER(name, function) NUVRA_BINDING("NuvraEngine.AudioListener::" name, function)
    // Each script name is joined to the class prefix as one string literal at compile time.
    const BindingEntry kBindings[] = {
        AUDIO_LISTENER("get_volume", get_volume),
        AUDIO_LISTENER("set_volume", set_volume),
        AUDIO_LISTENER("get_pause", get_pause),
        AUDIO_LISTENER("set_pause", set_pause),
        AUDIO_LISTENER("get_velocityUpdateMode", get_velocityUpdateMode),
        AUDIO_LISTENER("set_velocityUpdateMode", set_velocityUpdateMode),
        AUDIO_LISTENER("GetOutputDataHelper", GetOutputDataHelper),
        AUDIO_LISTENER("GetSpectrumDataHelper", GetSpectrumDataHelper),
    };
#undef AUDIO_LISTENER
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
