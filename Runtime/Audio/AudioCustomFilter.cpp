#include "Runtime/Audio/AudioCustomFilter.h"
#include "Runtime/Audio/AudioSource.h"

#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScriptCache.h"
#include "Runtime/Mono/ScriptingInvocation.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

using namespace plat::audio;

namespace AudioCustomFilterDetail
{
    struct CustomFilter : public AudioCustomFilter
    {
        ~CustomFilter() override
        {
            if (playingSource != nullptr)
                playingSource->ForgetPlayedFilter(dsp);
            // Releasing the unit waits for the block in flight (and ends the
            // channel that played it).
            if (dsp != nullptr)
                dsp->release();
        }
        AudioSource* playingSource = nullptr;
        MonoBehaviour* behaviour = nullptr;
        DSP* dsp = nullptr;
        MonoDomain* domain = nullptr;
        int instanceID = 0;
    };

    struct PinnedBuffer
    {
        MonoArray* array = nullptr;
        uint32_t handle = 0;
    };

    // Touched on the mixer thread under the kit's lock, freed on the main
    // thread once the kit is closed.
    std::map<size_t, PinnedBuffer> g_Buffers;
    std::mutex g_BuffersLock;
    // The mixer thread's one lasting attach while script units exist.
    thread_local bool t_HoldsAttach = false;

    MonoArray* BufferFor(size_t floats)
    {
        std::lock_guard<std::mutex> guard(g_BuffersLock);
        PinnedBuffer& buffer = g_Buffers[floats];
        if (buffer.array == nullptr)
        {
            buffer.array = mono_array_new(mono_domain_get(), mono_get_single_class(), floats);
            buffer.handle = buffer.array != nullptr ? mono_gchandle_new(reinterpret_cast<MonoObject*>(buffer.array), 1) : 0;
        }
        return buffer.array;
    }

    Result Read(DSP* dsp, float* in, float* out, unsigned int length, int channels)
    {
        void* data = nullptr;
        dsp->getUserData(&data);
        CustomFilter* filter = static_cast<CustomFilter*>(data);
        const size_t floats = static_cast<size_t>(length) * static_cast<size_t>(channels);
        if (in != out)
            std::memmove(out, in, floats * sizeof(float));
        if (filter == nullptr || filter->behaviour == nullptr || floats == 0)
            return kOk;
        ScriptingMethod* method = filter->behaviour->GetMethod(kMonoScriptAudioFilterRead);
        MonoObject* instance = filter->behaviour->GetInstance();
        if (method == nullptr || instance == nullptr)
            return kOk;
        // An attach that fails leaves the block as it came.
        if (AttachScriptingThread(filter->domain) == 0)
            return kOk;
        if (!t_HoldsAttach && AttachScriptingThread(filter->domain) != 0)
            t_HoldsAttach = true;
        if (MonoArray* buffer = BufferFor(floats))
        {
            float* managed = mono_array_addr(buffer, float, 0);
            std::memcpy(managed, out, floats * sizeof(float));
            ScriptingInvocation invocation(method);
            invocation.object = instance;
            invocation.objectInstanceIDContextForException = filter->instanceID;
            invocation.arguments.PushArray(buffer);
            invocation.arguments.PushInt(channels);
            MonoObject* exception = nullptr;
            invocation.Invoke(&exception);
            // A throwing script passes the block unchanged.
            if (exception == nullptr)
                std::memcpy(out, managed, floats * sizeof(float));
        }
        DetachScriptingThread();
        return kOk;
    }

    MonoBehaviour* AsBehaviour(Component* component)
    {
        return component != nullptr && component->GetClassIDVirtual() == MonoBehaviour::kClassID
            ? static_cast<MonoBehaviour*>(component)
            : nullptr;
    }
}

using namespace AudioCustomFilterDetail;

DSP* GetScriptFilterDSP(Component* component, bool create)
{
    MonoBehaviour* behaviour = AsBehaviour(component);
    if (behaviour == nullptr)
        return nullptr;
    return static_cast<DSP*>(create ? behaviour->GetOrCreateAudioFilterDSP() : behaviour->GetAudioFilterDSP());
}

void ReleaseScriptFilter(Component* component)
{
    if (MonoBehaviour* behaviour = AsBehaviour(component))
        behaviour->ReleaseAudioCustomFilter();
}

AudioCustomFilter* CreateScriptFilter(MonoBehaviour& behaviour)
{
    AudioManager* manager = GetAudioManagerIfExists();
    if (manager == nullptr || manager->GetSystem() == nullptr)
        return nullptr;
    auto* filter = new CustomFilter();
    filter->behaviour = &behaviour;
    filter->domain = mono_domain_get();
    filter->instanceID = behaviour.GetInstanceID();
    if (manager->GetSystem()->createDSP(&Read, filter, &filter->dsp) != kOk)
    {
        filter->dsp = nullptr;
        delete filter;
        return nullptr;
    }
    return filter;
}

DSP* GetScriptFilterUnit(AudioCustomFilter* filter)
{
    CustomFilter* custom = dynamic_cast<CustomFilter*>(filter);
    return custom != nullptr ? custom->dsp : nullptr;
}

void SetScriptFilterPlayingSource(DSP* unit, AudioSource* source)
{
    void* data = nullptr;
    if (unit != nullptr && unit->getUserData(&data) == kOk && data != nullptr)
        static_cast<CustomFilter*>(data)->playingSource = source;
}

void InstallScriptFilterThreadHooks(System& system)
{
    system.setMixerThreadHooks(nullptr, [] {
        if (t_HoldsAttach)
            DetachScriptingThread();
        t_HoldsAttach = false;
    });
}

void RebypassScriptFilters()
{
    std::vector<int> ids;
    Object::FindAllDerivedObjects(MonoBehaviour::kClassID, &ids, false);
    for (int id : ids)
        if (MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(InstanceIDToObjectThreadSafe(id)))
            behaviour->SetAudioFilterBypass(!behaviour->GetEnabled());
}

void FreeScriptFilterBuffers()
{
    std::lock_guard<std::mutex> guard(g_BuffersLock);
    for (auto& [length, buffer] : g_Buffers)
        if (buffer.handle != 0)
            mono_gchandle_free(buffer.handle);
    g_Buffers.clear();
}
