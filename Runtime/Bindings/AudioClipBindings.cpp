// Internal-call bodies of NuvraEngine.AudioClip: the format getters, sample
// reads and writes, and the two steps of making a clip whose samples come from
// the script's reader callback.
#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Mono/MonoExceptionReporting.h"

#include <mono/metadata/class.h>

#include <algorithm>
#include <cstring>

namespace AudioClipBindingsDetail
{
    // Shared entry step of the instance calls here. It can return null, so callers test the result
    // before using the clip.
    AudioClip* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<AudioClip>(self); }

    float get_length(MonoObject* self)
    {
        AudioClip* clip = Self(self);
        return clip != nullptr ? clip->GetLengthSeconds() : 0.0f;
    }

    int get_samples(MonoObject* self)
    {
        AudioClip* clip = Self(self);
        // The count is narrowed to the int that the managed property returns.
        return clip != nullptr ? static_cast<int>(clip->GetSampleCount()) : 0;
    }

    int get_channels(MonoObject* self)
    {
        AudioClip* clip = Self(self);
        return clip != nullptr ? clip->GetChannelCount() : 0;
    }

    int get_frequency(MonoObject* self)
    {
        AudioClip* clip = Self(self);
        return clip != nullptr ? clip->GetFrequency() : 0;
    }

    MonoBoolean get_isReadyToPlay(MonoObject* self)
    {
        AudioClip* clip = Self(self);
        return clip != nullptr && clip->IsReadyToPlay() ? 1 : 0;
    }

    void GetData(MonoObject* self, MonoArray* data, int offset)
    {
        AudioClip* clip = Self(self);
        // The channel count divides the array length below, so a clip with no channels has to
        // leave here.
        if (clip == nullptr || clip->GetChannelCount() <= 0)
            return;
        // Only whole frames are read, one float per channel: an array of 7 floats on a stereo clip
        // gives 3 frames, and the seventh element is not covered by the request.
        const uint64_t frames = GetScriptingArrayLength(data) / static_cast<uint64_t>(clip->GetChannelCount());
        if (frames == 0)
            return;
        // A negative offset is read from the start instead of being refused, unlike in SetData.
        clip->GetData(static_cast<float*>(GetScriptingArrayElementPtr(data, 0, sizeof(float))), frames,
            static_cast<uint64_t>(std::max(offset, 0)));
    }

    void SetData(MonoObject* self, MonoArray* data, int offset)
    {
        if (offset < 0)
        {
            RaiseArgumentException("AudioClip.SetData failed; invalid offsetSamples");
            return;
        }
        AudioClip* clip = Self(self);
        if (clip == nullptr)
            return;
        // The cast to unsigned is sound because negative offsets were turned away above. The
        // offset must lie below the sample count: a clip of 100 samples takes 0 to 99, and an
        // empty clip takes none.
        if (static_cast<uint32_t>(offset) >= clip->GetSampleCount())
        {
            RaiseArgumentException("AudioClip.SetData failed; invalid offsetSamples");
            return;
        }
        const size_t length = GetScriptingArrayLength(data);
        if (length == 0)
        {
            RaiseArgumentException("AudioClip.SetData failed; invalid data");
            return;
        }
        if (clip->GetChannelCount() <= 0)
            return;
        // The division rounds down, so floats left over after the last whole frame are ignored.
        const uint64_t frames = length / static_cast<uint64_t>(clip->GetChannelCount());
        clip->SetData(static_cast<const float*>(GetScriptingArrayElementPtr(data, 0, sizeof(float))), frames,
            static_cast<uint64_t>(offset));
    }

    MonoObject* Construct_Internal()
    {
        return GuardInternalCall([]() -> MonoObject* {
            // This makes a bare clip. Its name, format and samples arrive through Init_Internal,
            // which works on the managed object returned here.
            Object* clip = ProduceObject(ClassID::AudioClip, 0, kMemAudio, kCreateObjectDefault);
            return clip != nullptr ? GetOrCreateManagedObject(clip) : nullptr;
        });
    }

    // The reader is asked on this thread, piece by piece, through the clip's
    // own entry point; an exception it raises is logged and leaves that
    // piece silent.
    void Init_Internal(MonoObject* self, MonoString* name, int lengthSamples, int channels, int frequency,
        MonoBoolean is3D, MonoBoolean stream)
    {
        AudioClip* clip = Self(self);
        if (clip == nullptr)
            return;
        // Looked up by name and parameter count on the object's class. The result is null if there
        // is no such method, and the clip is then given an empty reader.
        MonoMethod* entry = mono_class_get_method_from_name(mono_object_get_class(self), "InvokePCMReaderCallback_Internal", 1);
        const int instanceID = clip->GetInstanceID();
        // Captures are by value, so the reader does not depend on the locals of this call. The
        // count it receives is in floats, not frames.
        AudioClip::SampleReader reader = [self, entry, instanceID](float* samples, size_t count) {
            // Script code cannot write to the native buffer, so each piece goes through a managed
            // array of the same length.
            MonoArray* piece = CreateScriptingArray(mono_get_single_class(), count);
            if (piece == nullptr)
                return;
            // A reference argument is passed to mono_runtime_invoke as the object pointer itself,
            // hence piece and not its address.
            void* arguments[1] = {piece};
            MonoObject* exception = nullptr;
            // Passing an exception slot makes the runtime store a raised exception there instead
            // of letting it travel through the native callers.
            mono_runtime_invoke(entry, self, arguments, &exception);
            if (exception != nullptr)
            {
                LogManagedException(exception, instanceID, nullptr);
                return;
            }
            // The script fills the array in place, so the result is copied out after the call:
            // 1024 floats move 4096 bytes.
            std::memcpy(samples, GetScriptingArrayElementPtr(piece, 0, sizeof(float)), count * sizeof(float));
        };
        GuardInternalCall([&]() {
            // Channels are clamped before narrowing to 16 bits, so 40000 becomes 32767 instead of
            // wrapping to -25536, and negative counts become 0.
            clip->InitUserClip(ScriptingStringToStdString(name), lengthSamples,
                static_cast<int16_t>(std::clamp(channels, 0, 32767)), frequency, is3D != 0, stream != 0,
                entry != nullptr ? reader : AudioClip::SampleReader());
        });
    }

// Adjacent string literals are joined by the compiler, so each row gives just the member name
// after the class prefix.
#define AUDIO_CLIP(name, function) NUVRA_BINDING("NuvraEngine.AudioClip::" name, function)
    const BindingEntry kBindings[] = {
        AUDIO_CLIP("get_length", get_length),
        AUDIO_CLIP("get_samples", get_samples),
        AUDIO_CLIP("get_channels", get_channels),
        AUDIO_CLIP("get_frequency", get_frequency),
        AUDIO_CLIP("get_isReadyToPlay", get_isReadyToPlay),
        AUDIO_CLIP("GetData", GetData),
        AUDIO_CLIP("SetData", SetData),
        AUDIO_CLIP("Construct_Internal", Construct_Internal),
        AUDIO_CLIP("Init_Internal", Init_Internal),
    };
#undef AUDIO_CLIP
    // Registers the table during static initialisation, after kBindings, which is defined above
    // it.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
