// The update passes' managed loop and the managed mirror of each list.
#include "Runtime/Mono/ManagedUpdatePass.h"

#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/CallbackList.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>
#include <mono/metadata/reflection.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ManagedUpdatePassDetail
{
    // Run before script classes are reloaded.
    constexpr int kScriptsReloadCallbacks = 1;
    constexpr uint32_t kFirstCapacity = 16;

    // The managed loop's frame (Object.BehaviourPassFrame, the same layout).
    struct Frame
    {
        BehaviourSlotList::Slot* const* slots;
        int32_t begin;
        int32_t end;
        int32_t at;
        int32_t contextInstanceID;
        int32_t slotSize;
    };
    static_assert(sizeof(Frame) == 32, "the frame's layout is the managed loop's");
    static_assert(offsetof(BehaviourSlotList::Slot, behaviour) == 0, "the loop reads a slot's behaviour at its start");

    typedef MonoObject* (*RunThunk)(Frame* frame, MonoArray* targets, MonoArray* calls, MonoException** exception);

    // The managed side, looked up once the engine assembly is loaded.
    struct Loop
    {
        bool lookedUp = false;
        RunThunk run = nullptr;
        MonoMethod* makeCall = nullptr;
        MonoClass* objectClass = nullptr;
        MonoClass* actionClass = nullptr;
    };
    Loop s_Loop;

    // One list's mirror: at each index below built, the member's script
    // instance and its method's delegate, or nulls where the pass calls the
    // member itself.
    struct Mirror
    {
        BehaviourSlotList* list = nullptr;
        BehaviourPassKind kind = kBehaviourPassUpdate;
        uint32_t version = 0;
        uint32_t built = 0;
        uint32_t capacity = 0;
        // Indices below built that hold a delegate.
        uint32_t entries = 0;
        uint32_t targetsHandle = 0;
        uint32_t callsHandle = 0;
        // Indices of members that may get a delegate later (a script whose
        // Start has not run yet), tried again at each pass.
        std::vector<uint32_t> later;
        // The loop itself failed once: the pass calls every member from now on.
        bool broken = false;
    };
    std::vector<Mirror*> s_Mirrors;
    bool s_Installed = false;

    int MethodIndex(BehaviourPassKind kind)
    {
        switch (kind)
        {
            case kBehaviourPassFixedUpdate: return kMonoScriptFixedUpdate;
            case kBehaviourPassLateUpdate: return kMonoScriptLateUpdate;
            case kBehaviourPassUpdate: break;
        }
        return kMonoScriptUpdate;
    }

    bool LookUpLoop()
    {
        if (!IsManagedRuntimeInitialized())
            return false;
        if (s_Loop.lookedUp)
            return s_Loop.run != nullptr;
        // Before the engine assembly loads there is nothing to find yet.
        MonoImage* image = FindLoadedAssemblyImage("NuvraEngine.dll");
        if (image == nullptr)
            return false;
        s_Loop.lookedUp = true;
        s_Loop.objectClass = mono_class_from_name(image, "NuvraEngine", "Object");
        s_Loop.actionClass = mono_class_from_name(mono_get_corlib(), "System", "Action");
        MonoClass* klass = s_Loop.objectClass;
        MonoMethod* run = klass != nullptr ? mono_class_get_method_from_name(klass, "RunBehaviourPass", 3) : nullptr;
        s_Loop.makeCall = klass != nullptr ? mono_class_get_method_from_name(klass, "MakeBehaviourPassCall", 2) : nullptr;
        if (run == nullptr || s_Loop.makeCall == nullptr || s_Loop.actionClass == nullptr)
            return false;
        s_Loop.run = reinterpret_cast<RunThunk>(mono_method_get_unmanaged_thunk(run));
        return s_Loop.run != nullptr;
    }

    MonoArray* Targets(const Mirror& mirror) { return reinterpret_cast<MonoArray*>(mono_gchandle_get_target(mirror.targetsHandle)); }
    MonoArray* Calls(const Mirror& mirror) { return reinterpret_cast<MonoArray*>(mono_gchandle_get_target(mirror.callsHandle)); }

    void FreeArrays(Mirror& mirror)
    {
        if (mirror.targetsHandle != 0 && IsManagedRuntimeInitialized())
        {
            mono_gchandle_free(mirror.targetsHandle);
            mono_gchandle_free(mirror.callsHandle);
        }
        mirror.targetsHandle = mirror.callsHandle = 0;
        mirror.capacity = mirror.built = mirror.entries = 0;
        mirror.later.clear();
    }

    // New arrays of the capacity, holding the first count entries of the old ones.
    void MakeArrays(Mirror& mirror, uint32_t capacity, uint32_t count)
    {
        MonoDomain* domain = mono_domain_get();
        MonoArray* targets = mono_array_new(domain, s_Loop.objectClass, capacity);
        MonoArray* calls = mono_array_new(domain, s_Loop.actionClass, capacity);
        if (mirror.targetsHandle != 0)
        {
            MonoArray* oldTargets = Targets(mirror);
            MonoArray* oldCalls = Calls(mirror);
            for (uint32_t i = 0; i < count; ++i)
            {
                mono_array_setref(targets, i, mono_array_get(oldTargets, MonoObject*, i));
                mono_array_setref(calls, i, mono_array_get(oldCalls, MonoObject*, i));
            }
            mono_gchandle_free(mirror.targetsHandle);
            mono_gchandle_free(mirror.callsHandle);
        }
        mirror.targetsHandle = mono_gchandle_new(reinterpret_cast<MonoObject*>(targets), false);
        mirror.callsHandle = mono_gchandle_new(reinterpret_cast<MonoObject*>(calls), false);
        mirror.capacity = capacity;
    }

    struct Entry
    {
        MonoObject* target = nullptr;
        MonoObject* call = nullptr;
        // No delegate yet, but the member may get one at a later pass.
        bool later = false;
    };

    // The delegates a mirror held before it was rebuilt: their indices in the
    // old array, by the behaviour their instance points back at. Indices,
    // not the objects themselves, as the collector may move an object that
    // only a heap table of ours would point at.
    struct KeptCalls
    {
        std::unordered_map<const Object*, uint32_t> indices;
        uint32_t callsHandle = 0;
    };

    // The loop calls a member when it is a script component on a GameObject
    // whose Start has run (the flag never goes back) and whose method for
    // the pass is a plain call without a result. Every other member the
    // pass calls itself, the first call of a script (Start, then the method)
    // included.
    Entry MakeEntry(Behaviour* behaviour, BehaviourPassKind kind, const KeptCalls* kept)
    {
        if (behaviour == nullptr || !behaviour->IsDerivedFrom<MonoBehaviour>())
            return {};
        MonoBehaviour* script = static_cast<MonoBehaviour*>(behaviour);
        ScriptingMethod* method = script->GetMethod(MethodIndex(kind));
        if (method == nullptr || method->monoMethod == nullptr || GetScriptingThunkKind(*method) != kScriptingThunkVoid)
            return {};
        MonoObject* instance = script->GetInstance();
        if (instance == nullptr || ScriptingWrapperGetCachedPtr(instance) != script || !script->GetDidStart() ||
            script->GetGameObjectIfResolved() == nullptr)
        {
            Entry entry;
            entry.later = true;
            return entry;
        }
        if (kept != nullptr)
        {
            auto found = kept->indices.find(script);
            if (found != kept->indices.end())
            {
                MonoArray* calls = reinterpret_cast<MonoArray*>(mono_gchandle_get_target(kept->callsHandle));
                return { instance, mono_array_get(calls, MonoObject*, found->second) };
            }
        }
        MonoReflectionMethod* info = mono_method_get_object(mono_domain_get(), method->monoMethod, nullptr);
        if (info == nullptr)
            return {};
        void* arguments[] = { instance, info };
        MonoObject* exception = nullptr;
        MonoObject* call = mono_runtime_invoke(s_Loop.makeCall, nullptr, arguments, &exception);
        if (exception != nullptr || call == nullptr)
            return {};
        return { instance, call };
    }

    void SetEntry(Mirror& mirror, MonoArray* targets, MonoArray* calls, uint32_t index, const KeptCalls* kept)
    {
        const Entry entry = MakeEntry(mirror.list->slots[index].behaviour, mirror.kind, kept);
        mono_array_setref(targets, index, entry.target);
        mono_array_setref(calls, index, entry.call);
        if (entry.call != nullptr)
            ++mirror.entries;
        else if (entry.later)
            mirror.later.push_back(index);
    }

    void SetEntries(Mirror& mirror, uint32_t from, uint32_t to, const KeptCalls* kept)
    {
        MonoArray* targets = Targets(mirror);
        MonoArray* calls = Calls(mirror);
        for (uint32_t i = from; i < to; ++i)
            SetEntry(mirror, targets, calls, i, kept);
        mirror.built = to;
    }

    // The members that could not have a delegate at the last pass try again.
    void TryLaterEntries(Mirror& mirror)
    {
        if (mirror.later.empty())
            return;
        std::vector<uint32_t> waiting;
        waiting.swap(mirror.later);
        MonoArray* targets = Targets(mirror);
        MonoArray* calls = Calls(mirror);
        for (uint32_t index : waiting)
        {
            if (index < mirror.built && mirror.list->slots[index].behaviour != nullptr &&
                mono_array_get(calls, MonoObject*, index) == nullptr)
                SetEntry(mirror, targets, calls, index, nullptr);
        }
    }

    uint32_t CapacityFor(size_t size)
    {
        return std::max<uint32_t>(kFirstCapacity, static_cast<uint32_t>(size + size / 2));
    }

    // The members moved to other indices: every entry is made again, from
    // the delegates already made where the instance is the same.
    void Rebuild(Mirror& mirror)
    {
        KeptCalls kept;
        if (mirror.targetsHandle != 0)
        {
            MonoArray* targets = Targets(mirror);
            MonoArray* calls = Calls(mirror);
            for (uint32_t i = 0; i < mirror.built; ++i)
            {
                MonoObject* target = mono_array_get(targets, MonoObject*, i);
                if (target != nullptr && mono_array_get(calls, MonoObject*, i) != nullptr)
                    kept.indices[ScriptingWrapperGetCachedPtr(target)] = i;
            }
            kept.callsHandle = mirror.callsHandle;
        }
        const size_t size = mirror.list->slots.size();
        // The old arrays keep the kept delegates alive until the new ones
        // hold them.
        const uint32_t oldTargets = mirror.targetsHandle;
        const uint32_t oldCalls = mirror.callsHandle;
        mirror.targetsHandle = mirror.callsHandle = 0;
        mirror.entries = 0;
        mirror.later.clear();
        MakeArrays(mirror, CapacityFor(size), 0);
        SetEntries(mirror, 0, static_cast<uint32_t>(size), kept.callsHandle != 0 ? &kept : nullptr);
        if (oldTargets != 0)
        {
            mono_gchandle_free(oldTargets);
            mono_gchandle_free(oldCalls);
        }
        mirror.version = mirror.list->layoutVersion;
    }

    void Sync(Mirror& mirror)
    {
        const size_t size = mirror.list->slots.size();
        if (mirror.targetsHandle == 0 || mirror.version != mirror.list->layoutVersion || size < mirror.built)
        {
            Rebuild(mirror);
            return;
        }
        TryLaterEntries(mirror);
        if (size == mirror.built)
            return;
        if (size > mirror.capacity)
            MakeArrays(mirror, CapacityFor(size), mirror.built);
        SetEntries(mirror, mirror.built, static_cast<uint32_t>(size), nullptr);
    }

    bool Prepare(BehaviourSlotList& list, BehaviourPassKind kind)
    {
        if (!LookUpLoop())
            return false;
        Mirror* mirror = static_cast<Mirror*>(list.runnerState);
        if (mirror == nullptr)
        {
            mirror = new Mirror();
            mirror->list = &list;
            mirror->kind = kind;
            list.runnerState = mirror;
            s_Mirrors.push_back(mirror);
        }
        if (mirror->broken)
            return false;
        if (mirror->kind != kind)
        {
            FreeArrays(*mirror);
            mirror->kind = kind;
        }
        Sync(*mirror);
        return mirror->entries != 0;
    }

    size_t Run(BehaviourSlotList& list, size_t begin, size_t count, BehaviourPassKind)
    {
        Mirror* mirror = static_cast<Mirror*>(list.runnerState);
        // Inside an activation walk a listed behaviour's GameObject may
        // already be inactive, which only the pass's own checks see.
        if (mirror == nullptr || mirror->broken || s_Loop.run == nullptr || GameObject::IsActivationUnderWay())
            return begin;
        Frame frame {};
        frame.slots = &list.data;
        frame.slotSize = static_cast<int32_t>(sizeof(BehaviourSlotList::Slot));
        size_t at = begin;
        while (at < count)
        {
            frame.begin = static_cast<int32_t>(at);
            frame.end = static_cast<int32_t>(std::min<size_t>(count, mirror->built));
            frame.at = frame.begin;
            frame.contextInstanceID = 0;
            if (frame.begin >= frame.end)
                return at;
            MonoException* escaped = nullptr;
            MonoObject* thrown = s_Loop.run(&frame, Targets(*mirror), Calls(*mirror), &escaped);
            if (escaped != nullptr)
            {
                // Only the loop's own failure gets here (a call's exception
                // is caught inside it): the pass takes over for good.
                ReportManagedException(reinterpret_cast<MonoObject*>(escaped), frame.contextInstanceID, "");
                if (list.runnerState == mirror)
                    mirror->broken = true;
                return static_cast<size_t>(frame.at) + (frame.contextInstanceID != 0 ? 1 : 0);
            }
            if (thrown == nullptr)
                return static_cast<size_t>(frame.at);
            // Reported the way a single call's exception is; the loop goes
            // on after the member that threw. The report may run scripts of
            // its own, which may drop the mirror.
            ReportManagedException(thrown, frame.contextInstanceID, "");
            at = static_cast<size_t>(frame.at) + 1;
            if (list.runnerState != mirror)
                return at;
        }
        return count;
    }

    void ForgetSlot(void* state, uint32_t index)
    {
        Mirror& mirror = *static_cast<Mirror*>(state);
        if (index >= mirror.built || mirror.targetsHandle == 0 || !IsManagedRuntimeInitialized())
            return;
        MonoArray* calls = Calls(mirror);
        if (mono_array_get(calls, MonoObject*, index) != nullptr)
            --mirror.entries;
        // The target stays until the mirror is rebuilt (when the list is
        // squeezed): a member that left the list during its own call, as a
        // script that destroys or disables itself does, is still named by
        // the loop when that call throws.
        mono_array_setref(calls, index, nullptr);
    }

    void Release(void* state)
    {
        Mirror* mirror = static_cast<Mirror*>(state);
        s_Mirrors.erase(std::remove(s_Mirrors.begin(), s_Mirrors.end(), mirror), s_Mirrors.end());
        FreeArrays(*mirror);
        delete mirror;
    }

    const BehaviourPassRunner kRunner = { &Prepare, &Run, &ForgetSlot, &Release };
}

void DropManagedUpdatePassMirrors()
{
    using namespace ManagedUpdatePassDetail;
    for (Mirror* mirror : s_Mirrors)
    {
        mirror->list->runnerState = nullptr;
        FreeArrays(*mirror);
        delete mirror;
    }
    s_Mirrors.clear();
    s_Loop = Loop();
}

void InstallManagedUpdatePass()
{
    using namespace ManagedUpdatePassDetail;
    if (s_Installed)
        return;
    s_Installed = true;
    GetCallbackListTable().Register(kScriptsReloadCallbacks, &DropManagedUpdatePassMirrors);
    SetBehaviourPassRunner(&kRunner);
}

void UninstallManagedUpdatePass()
{
    using namespace ManagedUpdatePassDetail;
    if (!s_Installed)
        return;
    s_Installed = false;
    DropManagedUpdatePassMirrors();
    if (GetBehaviourPassRunner() == &kRunner)
        SetBehaviourPassRunner(nullptr);
    GetCallbackListTable().Unregister(kScriptsReloadCallbacks, &DropManagedUpdatePassMirrors);
}
