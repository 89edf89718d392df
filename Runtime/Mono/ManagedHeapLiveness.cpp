#include "Runtime/Mono/ManagedHeapLiveness.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/image.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/mono-gc.h>
#include <mono/metadata/object.h>
#include <mono/metadata/profiler.h>
#include <mono/metadata/tokentype.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The runtime exports the static-data accessor without declaring it in its
// public headers. It only reads the class's static block, which, unlike the
// public static-value call, never runs the class's static constructor.
extern "C" void* mono_vtable_get_static_field_data(MonoVTable* vtable);

// The profiler record the runtime hands back to our callbacks.
struct _MonoProfiler
{
    int unused;
};

namespace ManagedHeapLivenessDetail
{
    constexpr int kReportBatch = 64;
    constexpr uint32_t kFieldStatic = 0x10;
    constexpr uint32_t kFieldLiteral = 0x40;
    constexpr int kSnapshotAttempts = 4;

    std::mutex g_FlagMutex;
    std::unordered_set<MonoClass*> g_FlaggedClasses;

    // A heap walk requested by liveness_begin: records of {object, class,
    // reference count, references...} in a buffer allocated before the
    // collection, so that nothing is allocated while the world is stopped.
    // A walk that does not fit counts the words it needs, for the next try.
    struct Snapshot
    {
        uintptr_t* buffer = nullptr;
        size_t capacity = 0;
        size_t used = 0;
        size_t needed = 0;
        int collections = 0;
        bool taken = false;
    };
    std::atomic<Snapshot*> g_Request { nullptr };
    _MonoProfiler g_ProfilerRecord;
    std::once_flag g_ProfilerOnce;

    int CollectionCount()
    {
        int count = 0;
        for (int generation = 0; generation <= mono_gc_max_generation(); ++generation)
            count += mono_gc_collection_count(generation);
        return count;
    }

    int RecordObject(MonoObject* object, MonoClass* klass, uintptr_t, uintptr_t count, MonoObject** references,
        uintptr_t*, void* data)
    {
        Snapshot& snapshot = *static_cast<Snapshot*>(data);
        const size_t words = 3 + count;
        snapshot.needed += words;
        if (snapshot.used + words > snapshot.capacity)
            return 0;
        uintptr_t* out = snapshot.buffer + snapshot.used;
        out[0] = reinterpret_cast<uintptr_t>(object);
        out[1] = reinterpret_cast<uintptr_t>(klass);
        out[2] = count;
        for (uintptr_t i = 0; i < count; ++i)
            out[3 + i] = reinterpret_cast<uintptr_t>(references[i]);
        snapshot.used += words;
        return 0;
    }

    // The last collection while a walk is requested leaves its snapshot:
    // taken after the collection, before the other threads run again.
    void OnGarbageCollectionEvent(MonoProfiler*, MonoProfilerGCEvent event, uint32_t, mono_bool)
    {
        if (event != MONO_GC_EVENT_PRE_START_WORLD)
            return;
        Snapshot* snapshot = g_Request.load(std::memory_order_acquire);
        if (snapshot == nullptr)
            return;
        snapshot->used = 0;
        snapshot->needed = 0;
        mono_gc_walk_heap(0, &RecordObject, snapshot);
        snapshot->collections = CollectionCount();
        snapshot->taken = true;
    }

    // Every vtable the runtime has made since the profiler was installed:
    // a class has static storage only once it has a vtable, so these are
    // the only places static fields can hold objects. Kept as the runtime
    // makes them, so a walk never loads a class or makes a vtable of its own
    // (loading every class of every assembly for a walk cost megabytes of
    // class records the game never used).
    std::mutex g_VTableMutex;
    std::vector<MonoVTable*> g_VTables;
    // Whether the list holds every vtable outside the core library: the
    // profiler was installed before any other assembly was loaded.
    bool g_VTablesComplete = false;

    void OnVTableLoaded(MonoProfiler*, MonoVTable* vtable)
    {
        std::lock_guard<std::mutex> lock(g_VTableMutex);
        g_VTables.push_back(vtable);
    }

    void OnDomainUnloading(MonoProfiler*, MonoDomain* domain)
    {
        std::lock_guard<std::mutex> lock(g_VTableMutex);
        g_VTables.erase(std::remove_if(g_VTables.begin(), g_VTables.end(),
                            [domain](MonoVTable* vtable) { return mono_vtable_domain(vtable) == domain; }),
            g_VTables.end());
    }

    void CountAssembly(MonoAssembly* assembly, void* userData)
    {
        if (mono_assembly_get_image(assembly) != mono_get_corlib())
            ++*static_cast<int*>(userData);
    }

    void InstallProfiler()
    {
        std::call_once(g_ProfilerOnce, [] {
            int assemblies = 0;
            mono_assembly_foreach(reinterpret_cast<MonoFunc>(&CountAssembly), &assemblies);
            MonoProfilerHandle handle = mono_profiler_create(&g_ProfilerRecord);
            mono_profiler_set_gc_event_callback(handle, &OnGarbageCollectionEvent);
            mono_profiler_set_vtable_loaded_callback(handle, &OnVTableLoaded);
            mono_profiler_set_domain_unloading_callback(handle, &OnDomainUnloading);
            std::lock_guard<std::mutex> lock(g_VTableMutex);
            g_VTablesComplete = assemblies == 0;
        });
    }

    // Whether a field of this type can lead to objects; valueClass receives
    // the class of a struct field, scanned in place.
    bool FieldMayHoldReferences(MonoType* type, MonoClass*& valueClass)
    {
        valueClass = nullptr;
        if (mono_type_is_byref(type))
            return false;
        switch (mono_type_get_type(type))
        {
            case MONO_TYPE_CLASS:
            case MONO_TYPE_OBJECT:
            case MONO_TYPE_ARRAY:
            case MONO_TYPE_SZARRAY:
                return true;
            case MONO_TYPE_VALUETYPE:
            case MONO_TYPE_GENERICINST:
            {
                MonoClass* klass = mono_class_from_mono_type(type);
                if (klass == nullptr)
                    return false;
                if (!mono_class_is_valuetype(klass))
                    return true;
                if (mono_class_is_enum(klass))
                    return false;
                valueClass = klass;
                return true;
            }
            default:
                return false;
        }
    }

    bool IsGenericDefinition(MonoClass* klass)
    {
        for (MonoClass* current = klass; current != nullptr; current = mono_class_get_nesting_type(current))
        {
            const char* name = mono_class_get_name(current);
            if (name != nullptr && std::strchr(name, '`') != nullptr)
                return true;
        }
        return false;
    }

    struct StaticRoot
    {
        MonoClass* klass;
        MonoVTable* vtable;
    };

    void CollectAssembly(MonoAssembly* assembly, void* userData)
    {
        static_cast<std::vector<MonoAssembly*>*>(userData)->push_back(assembly);
    }

    bool HasStaticReferenceFields(MonoClass* klass)
    {
        void* iterator = nullptr;
        while (MonoClassField* field = mono_class_get_fields(klass, &iterator))
        {
            const uint32_t flags = mono_field_get_flags(field);
            MonoClass* valueClass = nullptr;
            if ((flags & kFieldStatic) != 0 && (flags & kFieldLiteral) == 0 && static_cast<int32_t>(mono_field_get_offset(field)) != -1 &&
                FieldMayHoldReferences(mono_field_get_type(field), valueClass))
                return true;
        }
        return false;
    }

    bool IsStaticRoot(MonoClass* klass, MonoImage* corlib)
    {
        return klass != nullptr && mono_class_get_image(klass) != corlib && !IsGenericDefinition(klass) &&
               HasStaticReferenceFields(klass);
    }

    // The classes outside the core library with static fields that can lead
    // to objects, with their vtables in the current domain.
    std::vector<StaticRoot> FindStaticRoots()
    {
        std::vector<StaticRoot> roots;
        MonoImage* corlib = mono_get_corlib();
        MonoDomain* domain = mono_domain_get();
        std::vector<MonoVTable*> vtables;
        bool complete = false;
        {
            std::lock_guard<std::mutex> lock(g_VTableMutex);
            vtables = g_VTables;
            complete = g_VTablesComplete;
        }
        if (complete)
        {
            for (MonoVTable* vtable : vtables)
            {
                MonoClass* klass = mono_vtable_class(vtable);
                if (mono_vtable_domain(vtable) == domain && IsStaticRoot(klass, corlib))
                    roots.push_back({ klass, vtable });
            }
            return roots;
        }
        // Installed after other assemblies were loaded: vtables made before
        // are not in the list, so every class is looked at. Made before the
        // snapshot: making a vtable allocates.
        std::vector<MonoAssembly*> assemblies;
        mono_assembly_foreach(reinterpret_cast<MonoFunc>(&CollectAssembly), &assemblies);
        for (MonoAssembly* assembly : assemblies)
        {
            MonoImage* image = mono_assembly_get_image(assembly);
            if (image == nullptr || image == corlib)
                continue;
            const int rows = mono_image_get_table_rows(image, MONO_TABLE_TYPEDEF);
            for (int row = 1; row <= rows; ++row)
            {
                MonoClass* klass = mono_class_get(image, MONO_TOKEN_TYPE_DEF | static_cast<uint32_t>(row));
                if (!IsStaticRoot(klass, corlib))
                    continue;
                MonoVTable* vtable = mono_class_vtable(domain, klass);
                if (vtable != nullptr)
                    roots.push_back({ klass, vtable });
            }
        }
        return roots;
    }
}

using namespace ManagedHeapLivenessDetail;

struct HeapWalkState
{
    // One slot per object of the snapshot, in an open-addressed table of at
    // most two thirds load: the object and where its record starts. The
    // record stays in the snapshot buffer, except for a large object whose
    // references came in several records: those are joined into one record
    // in `joined`.
    struct Slot
    {
        MonoObject* object;
        uint32_t record;
        uint32_t flags;
    };
    static constexpr uint32_t kVisited = 1;
    static constexpr uint32_t kJoined = 2;
    static constexpr uint32_t kNone = UINT32_MAX;

    uint32_t reportStart = 0;
    std::vector<uint32_t> visited;
    MonoClass* filter = nullptr;
    std::vector<uint32_t> work;
    void* userData = nullptr;
    LivenessReportCallback callback = nullptr;

    std::unique_ptr<uintptr_t[]> snapshot;
    std::vector<uintptr_t> joined;
    std::vector<Slot> slots;
    std::unordered_map<MonoClass*, int> reportCache;
    std::vector<StaticRoot> statics;
    int collections = 0;

    bool BuildGraph(std::unique_ptr<uintptr_t[]> buffer, size_t used);
    uint32_t Find(MonoObject* object) const;
    const uintptr_t* RecordOf(const Slot& slot) const
    {
        return (slot.flags & kJoined) != 0 ? joined.data() + slot.record : snapshot.get() + slot.record;
    }
    MonoClass* ClassOf(const Slot& slot) const { return reinterpret_cast<MonoClass*>(RecordOf(slot)[1]); }
    int ReportTest(MonoClass* klass);
    void Visit(MonoObject* object);
    void ScanInline(const uint8_t* address, MonoClass* klass, int depth);
    void Drain();
    void ReportNew();
};

// The slot holding the object, or the empty slot where it would go. The
// hash's high bits are scaled to the table's size, which need not be a
// power of two.
uint32_t HeapWalkState::Find(MonoObject* object) const
{
    const uint64_t size = slots.size();
    const uint64_t hash = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(object)) * 0x9E3779B97F4A7C15ull;
    size_t at = static_cast<size_t>(((hash >> 32) * size) >> 32);
    while (slots[at].object != nullptr && slots[at].object != object)
    {
        if (++at == size)
            at = 0;
    }
    return static_cast<uint32_t>(at);
}

// Takes the snapshot's buffer as the graph's storage. False when the
// snapshot is too large to index.
bool HeapWalkState::BuildGraph(std::unique_ptr<uintptr_t[]> buffer, size_t used)
{
    if (used >= kNone)
        return false;
    snapshot = std::move(buffer);
    size_t records = 0;
    for (size_t at = 0; at + 3 <= used; at += 3 + snapshot[at + 2])
        ++records;
    const size_t size = records + records / 2 + 16;
    if (size >= kNone)
        return false;
    slots.assign(size, Slot { nullptr, 0, 0 });

    size_t at = 0;
    while (at + 3 <= used)
    {
        MonoObject* object = reinterpret_cast<MonoObject*>(snapshot[at]);
        const size_t count = snapshot[at + 2];
        Slot& slot = slots[Find(object)];
        if (slot.object == nullptr)
        {
            slot = Slot { object, static_cast<uint32_t>(at), 0 };
            at += 3 + count;
            continue;
        }
        // A further record of a large object: its references are joined
        // after the earlier ones, the joined record moved to the end of
        // `joined` first when another one was joined after it.
        const uintptr_t* earlier = RecordOf(slot);
        const size_t earlierCount = earlier[2];
        if ((slot.flags & kJoined) == 0 || slot.record + 3 + earlierCount != joined.size())
        {
            const size_t moved = joined.size();
            if (moved >= kNone)
                return false;
            // `earlier` may point into `joined`, which grows here.
            const std::vector<uintptr_t> copy(earlier, earlier + 3 + earlierCount);
            joined.insert(joined.end(), copy.begin(), copy.end());
            slot.record = static_cast<uint32_t>(moved);
            slot.flags |= kJoined;
        }
        joined.insert(joined.end(), snapshot.get() + at + 3, snapshot.get() + at + 3 + count);
        joined[slot.record + 2] = earlierCount + count;
        at += 3 + count;
    }
    return true;
}

int HeapWalkState::ReportTest(MonoClass* klass)
{
    auto cached = reportCache.find(klass);
    if (cached != reportCache.end())
        return cached->second;
    int result = 0;
    if (liveness_has_class_flag(klass))
        result = 2;
    else if (filter == nullptr || klass == filter || mono_class_is_subclass_of(klass, filter, false))
        result = 1;
    reportCache.emplace(klass, result);
    return result;
}

void HeapWalkState::Visit(MonoObject* object)
{
    if (object == nullptr)
        return;
    const uint32_t index = Find(object);
    Slot& slot = slots[index];
    if (slot.object == nullptr || (slot.flags & kVisited) != 0)
        return;
    const uintptr_t count = RecordOf(slot)[2];
    if (count == 0 && ReportTest(ClassOf(slot)) == 0)
        return;
    slot.flags |= kVisited;
    visited.push_back(index);
    if (count != 0)
        work.push_back(index);
}

void HeapWalkState::ScanInline(const uint8_t* address, MonoClass* klass, int depth)
{
    // A struct cannot hold itself by value; the depth only guards bad data.
    if (depth > 64)
        return;
    void* iterator = nullptr;
    while (MonoClassField* field = mono_class_get_fields(klass, &iterator))
    {
        if ((mono_field_get_flags(field) & kFieldStatic) != 0)
            continue;
        MonoClass* valueClass = nullptr;
        if (!FieldMayHoldReferences(mono_field_get_type(field), valueClass))
            continue;
        // Field offsets of a struct count from the start of its boxed form.
        const intptr_t offset = static_cast<intptr_t>(mono_field_get_offset(field)) - static_cast<intptr_t>(sizeof(MonoObject));
        if (offset < 0)
            continue;
        if (valueClass != nullptr)
            ScanInline(address + offset, valueClass, depth + 1);
        else
            Visit(*reinterpret_cast<MonoObject* const*>(address + offset));
    }
}

void HeapWalkState::Drain()
{
    while (!work.empty())
    {
        const Slot& slot = slots[work.back()];
        work.pop_back();
        // Visiting never moves the records.
        const uintptr_t* record = RecordOf(slot);
        for (uintptr_t i = 0; i < record[2]; ++i)
            Visit(reinterpret_cast<MonoObject*>(record[3 + i]));
    }
}

void HeapWalkState::ReportNew()
{
    void* batch[kReportBatch];
    int filled = 0;
    for (size_t i = reportStart; i < visited.size(); ++i)
    {
        const Slot& slot = slots[visited[i]];
        const int test = ReportTest(ClassOf(slot));
        if (test == 0)
            continue;
        batch[filled++] = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(slot.object) | (test == 2 ? 1u : 0u));
        if (filled == kReportBatch)
        {
            callback(batch, filled, userData);
            filled = 0;
        }
    }
    if (filled != 0)
        callback(batch, filled, userData);
}

void liveness_install()
{
    InstallProfiler();
}

HeapWalkState* liveness_begin(MonoClass* filter, int expectedCount, LivenessReportCallback callback, void* userData)
{
    InstallProfiler();
    std::unique_ptr<HeapWalkState> state(new HeapWalkState());
    const size_t expected = static_cast<size_t>(std::max(expectedCount, 1000));
    state->visited.reserve(4 * expected);
    state->work.reserve(expected);
    state->filter = filter;
    state->callback = callback;
    state->userData = userData;
    state->statics = FindStaticRoots();

    const int64_t heapBytes = std::max<int64_t>(mono_gc_get_heap_size(), 0);
    size_t capacity = std::max<size_t>(static_cast<size_t>(heapBytes) / 4, size_t(1) << 16);
    for (int attempt = 0; attempt < kSnapshotAttempts; ++attempt)
    {
        std::unique_ptr<uintptr_t[]> buffer(new uintptr_t[capacity]);
        Snapshot snapshot;
        snapshot.buffer = buffer.get();
        snapshot.capacity = capacity;
        g_Request.store(&snapshot, std::memory_order_release);
        mono_gc_collect(mono_gc_max_generation());
        g_Request.store(nullptr, std::memory_order_release);
        if (!snapshot.taken)
            return nullptr;
        if (snapshot.needed <= snapshot.capacity)
        {
            state->collections = snapshot.collections;
            if (!state->BuildGraph(std::move(buffer), snapshot.used))
                return nullptr;
            return state.release();
        }
        capacity = snapshot.needed + snapshot.needed / 4;
    }
    return nullptr;
}

void liveness_walk_from_root(MonoObject* root, HeapWalkState* state)
{
    state->reportStart = static_cast<uint32_t>(state->visited.size());
    state->work.clear();
    if (root != nullptr)
    {
        const uint32_t index = state->Find(root);
        if (state->slots[index].object != nullptr)
            state->work.push_back(index);
    }
    state->Drain();
    state->ReportNew();
}

void liveness_walk_statics(HeapWalkState* state)
{
    state->reportStart = static_cast<uint32_t>(state->visited.size());
    state->work.clear();
    for (const StaticRoot& root : state->statics)
    {
        const uint8_t* data = static_cast<const uint8_t*>(mono_vtable_get_static_field_data(root.vtable));
        if (data == nullptr)
            continue;
        void* iterator = nullptr;
        while (MonoClassField* field = mono_class_get_fields(root.klass, &iterator))
        {
            const uint32_t flags = mono_field_get_flags(field);
            MonoClass* valueClass = nullptr;
            if ((flags & kFieldStatic) == 0 || (flags & kFieldLiteral) != 0 || static_cast<int32_t>(mono_field_get_offset(field)) == -1 ||
                !FieldMayHoldReferences(mono_field_get_type(field), valueClass))
                continue;
            const uint8_t* address = data + mono_field_get_offset(field);
            if (valueClass != nullptr)
                state->ScanInline(address, valueClass, 0);
            else
                state->Visit(*reinterpret_cast<MonoObject* const*>(address));
        }
        state->Drain();
    }
    state->ReportNew();
}

bool liveness_is_consistent(HeapWalkState* state)
{
    return state != nullptr && CollectionCount() == state->collections;
}

void liveness_end(HeapWalkState* state)
{
    delete state;
}

void liveness_set_class_flag(MonoClass* klass)
{
    std::lock_guard<std::mutex> lock(g_FlagMutex);
    g_FlaggedClasses.insert(klass);
}

bool liveness_has_class_flag(MonoClass* klass)
{
    std::lock_guard<std::mutex> lock(g_FlagMutex);
    return g_FlaggedClasses.count(klass) != 0;
}
