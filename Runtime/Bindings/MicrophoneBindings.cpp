// Internal-call bodies of NuvraEngine.Microphone: every member but devices
// looks its device up by name first (a null name counts as empty).
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Bindings/BindingHelpers.h"

namespace MicrophoneBindingsDetail
{
    // The manager is looked up again on each call and may be null, so callers test it before they
    // call Device, which takes a reference.
    AudioManager* Manager() { return GetAudioManagerIfExists(); }

    int Device(AudioManager& manager, MonoString* name)
    {
        return manager.GetMicrophoneDeviceID(ScriptingStringToStdString(name));
    }

    MonoObject* Start(MonoString* name, MonoBoolean loop, int lengthSeconds, int frequency)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            AudioManager* manager = Manager();
            if (manager == nullptr)
                return nullptr;
            const int clip = manager->StartRecord(Device(*manager, name), loop != 0, lengthSeconds, frequency);
            // StartRecord answers with an instance ID. Zero is taken as no clip and reaches the
            // script as null, without an object lookup.
            return clip != 0 ? GetOrCreateManagedObject(InstanceIDToObjectThreadSafe(clip)) : nullptr;
        });
    }

    void End(MonoString* name)
    {
        if (AudioManager* manager = Manager())
            manager->EndRecord(Device(*manager, name));
    }

    MonoArray* get_devices()
    {
        return GuardInternalCall([]() {
            AudioManager* manager = Manager();
            // Without a manager the script gets an array built from an empty list, so it can loop
            // over the result as usual.
            return CreateScriptingStringArray(manager != nullptr ? manager->GetRecordDevices() : std::vector<std::string>());
        });
    }

    MonoBoolean IsRecording(MonoString* name)
    {
        AudioManager* manager = Manager();
        // The && stops before Device when there is no manager, and it binds tighter than the ?:,
        // so the whole condition picks 1 or 0.
        return manager != nullptr && manager->IsRecording(Device(*manager, name)) ? 1 : 0;
    }

    int GetPosition(MonoString* name)
    {
        AudioManager* manager = Manager();
        return manager != nullptr ? manager->GetRecordPosition(Device(*manager, name)) : 0;
    }

    void GetDeviceCaps(MonoString* name, int* minFrequency, int* maxFrequency)
    {
        // Without a manager neither output is written.
        if (AudioManager* manager = Manager())
            manager->GetRecordDeviceCaps(Device(*manager, name), minFrequency, maxFrequency);
    }

// Adjacent string literals join, so "Start" becomes "NuvraEngine.Microphone::Start"; the name
// argument must therefore be a literal.
#define MICROPHONE(name, function) NUVRA_BINDING("NuvraEngine.Microphone::" name, function)
    const BindingEntry kBindings[] = {
        MICROPHONE("Start", Start),
        MICROPHONE("End", End),
        MICROPHONE("get_devices", get_devices),
        MICROPHONE("IsRecording", IsRecording),
        MICROPHONE("GetPosition", GetPosition),
        MICROPHONE("GetDeviceCaps", GetDeviceCaps),
    };
#undef MICROPHONE
    // An inline variable is shared program-wide by its qualified name, so the namespace must stay
    // unique among the bindings files.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
