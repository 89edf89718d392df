/*
 * Unloads engine objects that nothing reaches, in four steps that must run in order: list the
 * loaded objects and mark the roots, map instance IDs to list positions, follow references from
 * the marked entries, delete the unmarked ones. Native references arrive through a remap transfer
 * whose functor marks instead of remapping; managed ones arrive through the heap walker's
 * callback. Both end in MarkInstanceID, and a shared stack of list positions carries the work
 * until it is empty. The pass object holds this state for one call of CollectUnusedAssets.
 */
#include "Runtime/Misc/UnloadUnusedAssets.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Objects/Object.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Loading/Persistent/PersistentManager.h"
#include "Runtime/Loading/Preload/PreloadManager.h"
#include "Runtime/Core/Transfer/GenerateIDFunctor.h"
#include "Runtime/Core/Transfer/PPtrRemapTransfer.h"
#include "Runtime/Mono/ManagedHeapLiveness.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/ScriptFieldValues.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/object.h>

#include <cstring>
#include <unordered_map>
#include <vector>

namespace
{
    // Largest positive instance ID at which the pass stops using a flat table: 63999 still gives a
    // vector of 64000 slots, 64000 switches to the hash map.
    constexpr int kFlatTableLimit = 64000;
    // The class ID shares one word with the two state bits, so it must fit the low 12 bits (at
    // most 4095).
    constexpr uint32_t kClassIDMask = 0xFFF;
    constexpr uint32_t kMarkedBit = 1u << 29;
    constexpr uint32_t kPersistentBit = 1u << 30;
    constexpr int kNeverUnloadHideFlag = 4;

    // Objects of these classes hold no references worth following.
    bool IsLeafClass(int classID)
    {
        switch (classID)
        {
            case 27: case 28: case 43: case 115: case 117: case 158: case 171:
            case 78: case 84: case 89: case 94: case 142: case 147: case 149: case 150:
                return true;
            default:
                return false;
        }
    }

    // The class ID is stored beside the pointer so that marking can test it without touching the
    // object.
    struct CollectorObjectEntry
    {
        Object* object;
        uint32_t flags;

        int ClassID() const { return static_cast<int>(flags & kClassIDMask); }
        bool Marked() const { return (flags & kMarkedBit) != 0; }
    };

    class GarbageCollectorPass;

    // The functor the reference transfer hands every reference to: marks it.
    class GenericSlowGarbageCollector : public GenerateIDFunctor
    {
    public:
        explicit GenericSlowGarbageCollector(GarbageCollectorPass& pass) : m_Pass(pass) {}
        int GenerateInstanceID(int instanceID, MetaFlags) override;

    private:
        GarbageCollectorPass& m_Pass;
    };

    class GarbageCollectorPass
    {
    public:
        explicit GarbageCollectorPass(bool includeScripts)
            : m_IncludeScripts(includeScripts), m_Transfer(kNoTransferFlags, false), m_Collector(*this)
        {
            m_Transfer.SetGenerateIDFunctor(&m_Collector);
        }

        void FindLiveObjects();
        void CreateObjectMapping();
        // False when the managed heap could not be walked consistently.
        bool MarkObjects();
        int DeleteObjects();
        int InitialCount() const { return m_InitialCount; }

        void MarkInstanceID(int instanceID);
        // What a managed GUI style's native record refers to.
        void MarkStyleReferences(void* nativeStyle)
        {
            // The style's remap hands its references to m_Transfer, whose functor marks them. A
            // null record or a missing remap operation marks nothing.
            const ScriptFieldValueOps* style = GetScriptFieldValueOps(kScriptFieldGUIStyle);
            if (nativeStyle != nullptr && style != nullptr && style->remap != nullptr)
                style->remap(nativeStyle, m_Transfer);
        }
        void MarkObject(Object* object)
        {
            if (object != nullptr)
                MarkInstanceID(object->GetInstanceID());
        }

    private:
        void MarkEntry(int index);
        void MarkDependencies(int index);
        int IndexOf(int instanceID) const;

        bool m_IncludeScripts;
        // Holds IDs below 1, and the positive ones too when the flat table is not used.
        std::unordered_map<int, int> m_IndexMap;
        // Indexed by instance ID, with -1 for an ID that has no entry; left empty when the hash
        // map serves all IDs.
        std::vector<int> m_FlatIndex;
        std::vector<CollectorObjectEntry> m_Objects;
        // Positions in m_Objects that are marked but whose references have not been followed yet.
        std::vector<int> m_MarkStack;
        int m_InitialCount = 0;
        // Set only while MarkObjects runs with scripts; MarkDependencies uses it for its managed
        // walks.
        HeapWalkState* m_Walker = nullptr;
        PPtrRemapTransfer m_Transfer;
        GenericSlowGarbageCollector m_Collector;
    };

    int GenericSlowGarbageCollector::GenerateInstanceID(int instanceID, MetaFlags)
    {
        // The ID goes back unchanged, so the transfer visits the references without altering them.
        m_Pass.MarkInstanceID(instanceID);
        return instanceID;
    }

    void GarbageCollectorPass::FindLiveObjects()
    {
        std::vector<Object*> all;
        m_InitialCount = Object::FindAllDerivedObjectPointers(ClassID::Object, &all, false);
        m_Objects.reserve(all.size());
        m_MarkStack.reserve(all.size());
        for (Object* object : all)
        {
            uint32_t flags = static_cast<uint32_t>(object->GetClassID()) & kClassIDMask;
            if (object->IsPersistent())
                flags |= kPersistentBit;
            m_Objects.push_back({ object, flags });
        }
        // Removal moves the last entry into slot j, so j stays put and the moved entry is examined
        // next. Positions already on the mark stack are below j and therefore keep their meaning.
        for (size_t j = 0; j < m_Objects.size();)
        {
            CollectorObjectEntry& entry = m_Objects[j];
            const int classID = entry.ClassID();
            const bool persistent = (entry.flags & kPersistentBit) != 0;
            bool root = false;
            if (!persistent && (classID == ClassID::GameObject || classID == ClassID::Transform))
            {
                // Scene objects are neither candidates nor roots: their
                // components are roots.
                entry = m_Objects.back();
                m_Objects.pop_back();
                continue;
            }
            // A non-persistent behaviour without a game object is no root by this test: it
            // survives only if something refers to it or one of the tests below applies.
            if (!persistent && classID == ClassID::MonoBehaviour)
                root = static_cast<Component*>(entry.object)->GetGameObjectPtr() != nullptr;
            else if (!persistent && IsDerivedFromClassID(classID, ClassID::Component))
                root = true;
            // These two tests also cover persistent objects, which the component tests above leave
            // out.
            if (!root)
                root = classID == ClassID::AssetBundle || (entry.object->GetHideFlags() & kNeverUnloadHideFlag) != 0;
            if (root)
                MarkEntry(static_cast<int>(j));
            ++j;
        }
    }

    void GarbageCollectorPass::CreateObjectMapping()
    {
        int largest = 0;
        for (size_t i = 0; i < m_Objects.size(); ++i)
        {
            // Roots need no lookup: a reference to one finds no position and is ignored, which is
            // harmless because the root is marked already.
            if (m_Objects[i].Marked())
                continue;
            const int id = m_Objects[i].object->GetInstanceID();
            // IDs below 1 cannot index a vector, so they go into the map whichever form the
            // positive ones take.
            if (id < 1)
                m_IndexMap.emplace(id, static_cast<int>(i));
            else if (id > largest)
                largest = id;
        }
        if (largest >= kFlatTableLimit)
        {
            for (size_t i = 0; i < m_Objects.size(); ++i)
                if (!m_Objects[i].Marked() && m_Objects[i].object->GetInstanceID() >= 1)
                    m_IndexMap.emplace(m_Objects[i].object->GetInstanceID(), static_cast<int>(i));
            return;
        }
        // With 7 as the largest ID the table has 8 slots, 0 to 7. Without positive IDs it still
        // has one slot, so it is not empty and IndexOf keeps using it.
        m_FlatIndex.assign(static_cast<size_t>(largest) + 1, -1);
        for (size_t i = 0; i < m_Objects.size(); ++i)
            if (!m_Objects[i].Marked() && m_Objects[i].object->GetInstanceID() >= 1)
                m_FlatIndex[static_cast<size_t>(m_Objects[i].object->GetInstanceID())] = static_cast<int>(i);
    }

    int GarbageCollectorPass::IndexOf(int instanceID) const
    {
        // An ID past the end of the table, such as 9 with 8 slots, belongs to no candidate and
        // must not be used as an index.
        if (instanceID >= 1 && !m_FlatIndex.empty())
            return instanceID < static_cast<int>(m_FlatIndex.size()) ? m_FlatIndex[static_cast<size_t>(instanceID)] : -1;
        auto found = m_IndexMap.find(instanceID);
        return found == m_IndexMap.end() ? -1 : found->second;
    }

    void GarbageCollectorPass::MarkEntry(int index)
    {
        CollectorObjectEntry& entry = m_Objects[static_cast<size_t>(index)];
        // Marking before pushing puts an entry on the stack at most once, so reference cycles come
        // to an end.
        if (entry.Marked())
            return;
        entry.flags |= kMarkedBit;
        if (!IsLeafClass(entry.ClassID()))
            m_MarkStack.push_back(index);
    }

    void GarbageCollectorPass::MarkInstanceID(int instanceID)
    {
        // Zero is the null reference.
        if (instanceID == 0)
            return;
        // No position means the ID is not a candidate, for example a scene object dropped from the
        // list or an object that is not loaded. It is skipped, not loaded.
        const int index = IndexOf(instanceID);
        if (index >= 0)
            MarkEntry(index);
    }

    void GarbageCollectorPass::MarkDependencies(int index)
    {
        Object* object = m_Objects[static_cast<size_t>(index)].object;
        // With scripts included, a behaviour's references are found by walking its managed
        // instance instead of running its transfer. The game object and the script are native
        // links, so they are marked by hand.
        if (m_IncludeScripts && m_Objects[static_cast<size_t>(index)].ClassID() == ClassID::MonoBehaviour)
        {
            MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(object);
            MarkObject(behaviour->GetGameObjectPtr());
            MarkInstanceID(behaviour->GetScript().GetInstanceID());
            if (m_Walker == nullptr)
                return;
            if (MonoObject* instance = behaviour->GetInstance())
                liveness_walk_from_root(instance, m_Walker);
            // A running coroutine can hold assets in its enumerator that the instance does not
            // refer to, so each one is a further starting point.
            for (Coroutine* coroutine = behaviour->GetActiveCoroutines().first; coroutine != nullptr; coroutine = coroutine->next)
            {
                // A coroutine with a GC handle is reached through the handle's current target; the
                // direct pointer is used only when there is no handle.
                MonoObject* enumerator = coroutine->handle != 0 ? mono_gchandle_get_target(coroutine->handle) : coroutine->enumerator;
                if (enumerator != nullptr)
                    liveness_walk_from_root(enumerator, m_Walker);
            }
            return;
        }
        object->VirtualTransferRemapPPtr(m_Transfer);
    }

    bool GarbageCollectorPass::MarkObjects()
    {
        // The global managers are marked before the stack is emptied, so what they refer to is
        // followed along with the roots' references.
        for (int slot = 0; slot < kManagerCount; ++slot)
            MarkObject(GetGameManagerPointerByIndex(slot));
        if (m_IncludeScripts)
        {
            MonoClass* filter = GetScriptingManagerPointer()->GetClassForClassID(ClassID::Object);
            // The walker reports the managed objects it finds to OnLiveManagedObjects, with this
            // pass as its state. Without a walker the marks would lack what scripts hold, so the
            // result is false and the caller deletes nothing.
            m_Walker = liveness_begin(filter, static_cast<int>(m_Objects.size()), &OnLiveManagedObjects, this);
            if (m_Walker == nullptr)
                return false;
            liveness_walk_statics(m_Walker);
        }
        // Following one entry may push more, so the loop runs until no marked entry is left
        // unfollowed. The position is popped first because those pushes change the top of the
        // stack.
        while (!m_MarkStack.empty())
        {
            const int index = m_MarkStack.back();
            m_MarkStack.pop_back();
            MarkDependencies(index);
        }
        bool consistent = true;
        if (m_Walker != nullptr)
        {
            // Asked after the last walk, so that it covers the whole marking, and before
            // liveness_end gives up the walker.
            consistent = liveness_is_consistent(m_Walker);
            liveness_end(m_Walker);
            m_Walker = nullptr;
        }
        return consistent;
    }

    int GarbageCollectorPass::DeleteObjects()
    {
        // IDs are gathered instead of pointers because notifying or destroying one object may take
        // another with it; each ID is looked up again before use, and one that is gone is skipped.
        std::vector<int> unused;
        std::vector<int> behaviours;
        for (const CollectorObjectEntry& entry : m_Objects)
        {
            if (entry.Marked())
                continue;
            unused.push_back(entry.object->GetInstanceID());
            if (entry.ClassID() == ClassID::MonoBehaviour)
                behaviours.push_back(unused.back());
        }
        // Every unused behaviour is told before the first object is destroyed, so the assets it
        // refers to have not yet been deleted by this pass.
        for (int id : behaviours)
            if (Object* object = InstanceIDToObjectLocked(id))
                static_cast<MonoBehaviour*>(object)->WillUnloadScriptableObject();
        int unloaded = 0;
        for (int id : unused)
        {
            // Unregistered and deleted, its file entry kept: it can load again.
            if (Object* object = InstanceIDToObjectLocked(id))
            {
                DestroyObjectLocked(object);
                ++unloaded;
            }
        }
        return unloaded;
    }

    // Takes seconds: 1.25 to 1.5 gives 250 ms.
    float MillisecondsBetween(double start, double end)
    {
        return static_cast<float>((end - start) * 1000.0);
    }
}

namespace
{
    class UnloadUnusedAssetsOperation : public PreloadManagerOperation
    {
    public:
        // The work is done entirely in the main-thread part, and MarkDone then completes the
        // operation.
        void FinishOnMainThread() override
        {
            CollectUnusedAssets(true);
            MarkDone(1.0f);
        }
    };
}

PreloadManagerOperation* CreateUnloadUnusedAssetsOperation()
{
    PreloadManagerOperation* operation = new UnloadUnusedAssetsOperation();
    GetPreloadManager().AddOperation(operation);
    return operation;
}

void OnLiveManagedObjects(void** values, int count, void* passState)
{
    // Runs inside the liveness walks of MarkObjects, so passState must be the pass that began the
    // walk. What it marks lands on that pass's stack and is followed by the loop there.
    GarbageCollectorPass& pass = *static_cast<GarbageCollectorPass*>(passState);
    for (int i = 0; i < count; ++i)
    {
        const uintptr_t value = reinterpret_cast<uintptr_t>(values[i]);
        // Tagged values are objects of classes registered for the asset scan
        // (GUI styles): their first field points at the native record, whose
        // backgrounds and font stay loaded.
        if ((value & 1u) != 0)
        {
            void* native = nullptr;
            // Clearing the low bit restores the object's address: 0x1001 stands for the object at
            // 0x1000, whose first field lies sizeof(MonoObject) bytes further on.
            std::memcpy(&native, reinterpret_cast<const char*>(value & ~uintptr_t(1)) + sizeof(MonoObject), sizeof(native));
            pass.MarkStyleReferences(native);
            continue;
        }
        // A wrapper that yields ID 0 is ignored by MarkInstanceID.
        pass.MarkInstanceID(ScriptingWrapperGetInstanceID(reinterpret_cast<MonoObject*>(value)));
    }
}

void RegisterClassForAssetScan(MonoObject* object)
{
    // The flag is set on the class, so registering one instance covers the others of that same
    // class.
    if (object != nullptr)
        liveness_set_class_flag(mono_object_get_class(object));
}

void CollectUnusedAssets(bool includeScripts)
{
    const double start = GetTimeSinceStartup();
    // Without a running script host no script can hold an asset.
    if (GetScriptingManagerPointer() == nullptr || mono_domain_get() == nullptr)
        includeScripts = false;
    GarbageCollectorPass pass(includeScripts);
    pass.FindLiveObjects();
    const double found = GetTimeSinceStartup();
    pass.CreateObjectMapping();
    const double mapped = GetTimeSinceStartup();
    const bool consistent = pass.MarkObjects();
    const double marked = GetTimeSinceStartup();
    // Marking must not load anything: an object that appeared after FindLiveObjects has no entry,
    // so its references were never followed. A changed count is logged and the pass goes on.
    if (Object::FindAllDerivedObjects(ClassID::Object, nullptr, false) != pass.InitialCount())
        ErrorString("UnloadUnusedAssets incorrect caused some assets to load. This can easily cause deadlocks or crashes.");
    // Incomplete marks would make assets still held by scripts look unused, so the pass ends
    // before DeleteObjects.
    if (!consistent)
    {
        WarningString("UnloadUnusedAssets found the script heap moved while it was walked; no assets were unloaded.");
        return;
    }
    pass.DeleteObjects();
    // Counted before files are closed, so the reported difference covers the deletion: 1000
    // objects at the start and 900 here print 100.
    const int afterDelete = Object::FindAllDerivedObjects(ClassID::Object, nullptr, false);
    const double deleted = GetTimeSinceStartup();
    // Comes after the deletion, because only then are files left without loaded objects. Its time
    // counts in the printed total but in none of the four steps.
    if (PersistentManager* manager = GetPersistentManagerPtr())
        manager->UnloadUnusedFiles();
    const double end = GetTimeSinceStartup();
    ConsolePrintf("\nUnloading %d unused Assets to reduce memory usage. Loaded Objects now: %d.\n",
        pass.InitialCount() - afterDelete, Object::FindAllDerivedObjects(ClassID::Object, nullptr, false));
    ConsolePrintf("Total: %f ms (FindLiveObjects: %f ms CreateObjectMapping: %f ms MarkObjects: %f ms  DeleteObjects: %f ms)\n\n",
        static_cast<double>(MillisecondsBetween(start, end)), static_cast<double>(MillisecondsBetween(start, found)),
        static_cast<double>(MillisecondsBetween(found, mapped)), static_cast<double>(MillisecondsBetween(mapped, marked)),
        static_cast<double>(MillisecondsBetween(marked, deleted)));
}
