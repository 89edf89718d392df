// Internal-call bodies of NuvraEngine.AudioSettings: the output configuration
// and the DSP clock of the one audio manager. Without an audio manager the
// getters answer 0 and the setters do nothing.
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Bindings/BindingHelpers.h"

namespace AudioSettingsBindingsDetail
{
    // Reports the speaker mode of the driver, which is a separate query from the mode the manager
    // itself holds, read by get_speakerMode.
    int get_driverCaps()
    {
        AudioManager* manager = GetAudioManagerIfExists();
        return manager != nullptr ? manager->GetDriverSpeakerMode() : 0;
    }

    int get_speakerMode()
    {
        AudioManager* manager = GetAudioManagerIfExists();
        return manager != nullptr ? manager->GetSpeakerMode() : 0;
    }

    void set_speakerMode(int mode)
    {
        // The lambda borrows mode by reference, so it has to run before this function returns. The
        // manager is looked up inside the guard, so the whole change runs under it.
        GuardInternalCall([&]() {
            if (AudioManager* manager = GetAudioManagerIfExists())
                manager->SetSpeakerMode(mode);
        });
    }

    // Stays a double all the way to the script; a float would lose fine steps as the clock grows.
    double get_dspTime()
    {
        AudioManager* manager = GetAudioManagerIfExists();
        return manager != nullptr ? manager->GetDSPTime() : 0.0;
    }

    int get_outputSampleRate()
    {
        AudioManager* manager = GetAudioManagerIfExists();
        return manager != nullptr ? manager->GetOutputSampleRate() : 0;
    }

    void set_outputSampleRate(int rate)
    {
        GuardInternalCall([&]() {
            if (AudioManager* manager = GetAudioManagerIfExists())
                manager->SetOutputSampleRate(rate);
        });
    }

    // Both numbers go to the manager in one call, so a script cannot change one without stating
    // the other.
    void SetDSPBufferSize(int length, int count)
    {
        GuardInternalCall([&]() {
            if (AudioManager* manager = GetAudioManagerIfExists())
                manager->SetDSPBufferSize(length, count);
        });
    }

    // The out values are left as the caller had them when the kit cannot say.
    void GetDSPBufferSize(int* length, int* count)
    {
        // The query fills locals first, so the caller's values change only once it has succeeded,
        // and then both together. On success both pointers must be valid, as they are written
        // without a test.
        int samples = 0, buffers = 0;
        AudioManager* manager = GetAudioManagerIfExists();
        if (manager != nullptr && manager->GetDSPBufferSize(&samples, &buffers))
        {
            *length = samples;
            *count = buffers;
        }
    }

#define AUDIO_SETTINGS(name, function) NUVRA_BINDING("NuvraEngine.AudioSettings::" name, function)
    // The rows pair a script method name with a function of the same name; the function's
    // signature has to match the script declaration, as the runtime calls it through a bare
    // address.
    const BindingEntry kBindings[] = {
        AUDIO_SETTINGS("get_driverCaps", get_driverCaps),
        AUDIO_SETTINGS("get_speakerMode", get_speakerMode),
        AUDIO_SETTINGS("set_speakerMode", set_speakerMode),
        AUDIO_SETTINGS("get_dspTime", get_dspTime),
        AUDIO_SETTINGS("get_outputSampleRate", get_outputSampleRate),
        AUDIO_SETTINGS("set_outputSampleRate", set_outputSampleRate),
        AUDIO_SETTINGS("SetDSPBufferSize", SetDSPBufferSize),
        AUDIO_SETTINGS("GetDSPBufferSize", GetDSPBufferSize),
    };
#undef AUDIO_SETTINGS
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
