// The managed heap liveness walker over the real runtime's heap: what a walk
// from a root reports (the root only when reached, each object once, struct
// fields and array elements followed, strings and numbers never leading
// anywhere), batches of 64, the static walk (thread-statics skipped), the
// flagged classes' tag bit, and every object without a filter.
#include "Runtime/Mono/ManagedHeapLiveness.h"
#include "Runtime/Mono/MonoManager.h"
#include "Tests/Runtime/Mono/Support/ScriptComponentTestSetup.h"

#include <gtest/gtest.h>

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>
#include <mono/metadata/profiler.h>

#include <set>
#include <string>
#include <vector>

namespace ManagedHeapLivenessTestsDetail
{
    // The names of the classes the runtime loads while recording is on.
    struct ClassLoads
    {
        std::vector<std::string> loaded;
        bool recording = false;
    };
    ClassLoads g_Loads;

    void OnClassLoaded(MonoProfiler* profiler, MonoClass* klass)
    {
        ClassLoads& loads = *reinterpret_cast<ClassLoads*>(profiler);
        if (loads.recording)
            loads.loaded.push_back(mono_class_get_name(klass));
    }

    struct Reports
    {
        std::vector<uintptr_t> values;
        std::vector<int> batches;
    };

    void Record(void** values, int count, void* userData)
    {
        Reports& reports = *static_cast<Reports*>(userData);
        reports.batches.push_back(count);
        for (int i = 0; i < count; ++i)
            reports.values.push_back(reinterpret_cast<uintptr_t>(values[i]));
    }

    class ManagedHeapLivenessTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            ASSERT_TRUE(MonoTestRuntime::Get().Started());
            PrepareScriptComponentTests();
            m_Graph = Class("LivenessGraph");
            m_Node = Class("LivenessNode");
            ASSERT_NE(m_Graph, nullptr);
            ASSERT_NE(m_Node, nullptr);
        }
        void TearDown() override
        {
            if (MonoTestRuntime::StartFailed())
                return;
            for (uint32_t handle : m_Handles)
                mono_gchandle_free(handle);
        }
        static MonoClass* Class(const char* name) { return GetMonoManager().FindClass(name, "NuvraTests"); }
        MonoObject* Call(const char* name, std::vector<void*> arguments)
        {
            MonoMethod* method = mono_class_get_method_from_name(m_Graph, name, static_cast<int>(arguments.size()));
            EXPECT_NE(method, nullptr) << name;
            MonoObject* exception = nullptr;
            MonoObject* result = mono_runtime_invoke(method, nullptr, arguments.data(), &exception);
            EXPECT_EQ(exception, nullptr) << name;
            return result;
        }
        // Held by handles: the walker's collection may move objects, so
        // their addresses are read again after it.
        void Hold(MonoArray* array)
        {
            for (uintptr_t i = 0; i < mono_array_length(array); ++i)
                m_Handles.push_back(mono_gchandle_new(mono_array_get(array, MonoObject*, i), false));
        }
        uintptr_t At(size_t i) { return reinterpret_cast<uintptr_t>(mono_gchandle_get_target(m_Handles[i])); }

        MonoClass* m_Graph = nullptr;
        MonoClass* m_Node = nullptr;
        std::vector<uint32_t> m_Handles;
    };

    TEST_F(ManagedHeapLivenessTest, WalksFromRootsReportEachReachedObjectOnce)
    {
        Hold(reinterpret_cast<MonoArray*>(Call("Build", {})));
        liveness_set_class_flag(Class("LivenessFlagged"));
        Reports reports;
        HeapWalkState* state = liveness_begin(m_Node, 10, &Record, &reports);
        ASSERT_NE(state, nullptr);
        const uintptr_t a = At(0), b = At(1), c = At(2), d = At(3), e = At(4), flagged = At(5);

        // From a: b, and a itself through b's reference, d through the
        // struct field, e and the flagged object (tagged) through the array;
        // the string and the numbers are never reported.
        liveness_walk_from_root(reinterpret_cast<MonoObject*>(a), state);
        const std::set<uintptr_t> fromA(reports.values.begin(), reports.values.end());
        EXPECT_EQ(fromA, (std::set<uintptr_t> { a, b, d, e, flagged | 1u }));
        EXPECT_EQ(reports.values.size(), fromA.size());

        // c reaches only what was reported already, and is not reached itself.
        reports.values.clear();
        liveness_walk_from_root(reinterpret_cast<MonoObject*>(c), state);
        EXPECT_TRUE(reports.values.empty());
        EXPECT_TRUE(liveness_is_consistent(state));
        liveness_end(state);
    }

    TEST_F(ManagedHeapLivenessTest, ReportsComeInBatchesOf64AndStaticsSkipThreadStatics)
    {
        int manyCount = 130;
        int pairCount = 2;
        MonoArray* many = reinterpret_cast<MonoArray*>(Call("Many", { &manyCount }));
        m_Handles.push_back(mono_gchandle_new(reinterpret_cast<MonoObject*>(many), false));
        MonoArray* pair = reinterpret_cast<MonoArray*>(Call("Many", { &pairCount }));
        Hold(pair);
        Call("KeepInStatics", { mono_array_get(pair, MonoObject*, 0), mono_array_get(pair, MonoObject*, 1) });

        Reports reports;
        HeapWalkState* state = liveness_begin(m_Node, 0, &Record, &reports);
        ASSERT_NE(state, nullptr);
        liveness_walk_from_root(mono_gchandle_get_target(m_Handles[0]), state);
        EXPECT_EQ(reports.batches, (std::vector<int> { 64, 64, 2 }));

        reports.values.clear();
        liveness_walk_statics(state);
        const std::set<uintptr_t> fromStatics(reports.values.begin(), reports.values.end());
        EXPECT_EQ(fromStatics.count(At(1)), 1u);
        EXPECT_EQ(fromStatics.count(At(2)), 0u);
        liveness_end(state);
    }

    // The static walk reads the classes the scripts have used: a walk loads
    // no class of its own (a class never used has no statics to hold
    // anything).
    TEST_F(ManagedHeapLivenessTest, AWalkOfTheStaticsLoadsNoClass)
    {
        static MonoProfilerHandle handle = [] {
            MonoProfilerHandle made = mono_profiler_create(reinterpret_cast<MonoProfiler*>(&g_Loads));
            mono_profiler_set_class_loaded_callback(made, &OnClassLoaded);
            return made;
        }();
        (void)handle;
        int pairCount = 2;
        MonoArray* pair = reinterpret_cast<MonoArray*>(Call("Many", { &pairCount }));
        Hold(pair);
        Call("KeepInStatics", { mono_array_get(pair, MonoObject*, 0), mono_array_get(pair, MonoObject*, 1) });

        g_Loads.loaded.clear();
        g_Loads.recording = true;
        Reports reports;
        HeapWalkState* state = liveness_begin(m_Node, 0, &Record, &reports);
        ASSERT_NE(state, nullptr);
        liveness_walk_statics(state);
        g_Loads.recording = false;
        EXPECT_EQ(std::set<uintptr_t>(reports.values.begin(), reports.values.end()).count(At(0)), 1u);
        EXPECT_EQ(g_Loads.loaded, std::vector<std::string>());
        liveness_end(state);
    }

    TEST_F(ManagedHeapLivenessTest, WithoutAFilterEveryVisitedObjectIsReported)
    {
        Hold(reinterpret_cast<MonoArray*>(Call("Build", {})));
        Reports reports;
        HeapWalkState* state = liveness_begin(nullptr, 0, &Record, &reports);
        ASSERT_NE(state, nullptr);
        liveness_walk_from_root(reinterpret_cast<MonoObject*>(At(3)), state);
        // d holds only its label: the string is reported, d itself is not.
        ASSERT_EQ(reports.values.size(), 1u);
        EXPECT_NE(reports.values[0], At(3));
        liveness_walk_from_root(reinterpret_cast<MonoObject*>(At(0)), state);
        // The nodes, the label strings, the number array, the item array, the
        // boxed 5 and the flagged object.
        std::set<uintptr_t> reported(reports.values.begin(), reports.values.end());
        for (size_t i : { 0u, 1u, 3u, 4u, 5u })
            EXPECT_EQ(reported.count(At(i)), 1u) << i;
        EXPECT_GE(reported.size(), 11u);
        liveness_end(state);
    }
}
