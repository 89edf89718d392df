// The conventions every internal-call body shares, inside the real managed
// runtime: every internal call of the engine assembly is registered, managed
// references resolve with the class test and the empty NullReferenceException,
// raised exceptions reach scripts through the pending path (first one wins,
// long messages cut), native C++ exceptions never cross into managed frames,
// and strings cross both ways without loss.
#include "Runtime/Core/Utility/AsyncOperation.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/GameObjects/GameObjectDestruction.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/UI/CanvasModule.h"
#include "Tests/Runtime/Core/Support/SceneBuilding.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Bindings/BindingTestSupport.h"

#include <mono/metadata/metadata.h>
#include <mono/metadata/attrdefs.h>

#include <malloc.h>

#include <set>
#include <stdexcept>

namespace BindingConventionsTestsDetail
{
    using namespace BindingTestSupport;

    MonoString* Probe_ResolveGameObjectName(MonoObject* target)
    {
        GameObject* gameObject = ResolveNativeObjectOrThrow<GameObject>(target);
        if (gameObject == nullptr)
            return nullptr;
        return CreateScriptingStringOrEmpty(gameObject->GetName());
    }

    void Probe_RaiseLongNuvraException(int length)
    {
        const std::string text(static_cast<size_t>(length), 'x');
        RaiseNuvraException("%s", text.c_str());
    }

    int Probe_ThrowNativeException()
    {
        return GuardInternalCall([]() -> int { throw std::runtime_error("native failure"); });
    }

    void Probe_ReadStructure(MonoObject* wrapper) { GetNativeStructurePointer(wrapper); }

    void Probe_RaiseTwice()
    {
        RaiseArgumentException("first");
        RaiseNuvraException("second");
    }

    void RegisterProbes()
    {
        static const BindingEntry kProbes[] = {
            NUVRA_BINDING("NuvraTests.BindingProbe::ResolveGameObjectName", Probe_ResolveGameObjectName),
            NUVRA_BINDING("NuvraTests.BindingProbe::RaiseLongNuvraException", Probe_RaiseLongNuvraException),
            NUVRA_BINDING("NuvraTests.BindingProbe::ThrowNativeException", Probe_ThrowNativeException),
            NUVRA_BINDING("NuvraTests.BindingProbe::ReadStructure", Probe_ReadStructure),
            NUVRA_BINDING("NuvraTests.BindingProbe::RaiseTwice", Probe_RaiseTwice),
        };
        BindingTableRegistrar::Register(kProbes, sizeof(kProbes) / sizeof(kProbes[0]));
    }

    class BindingConventionsTest : public BindingTest
    {
    protected:
        void SetUp() override
        {
            ASSERT_NO_FATAL_FAILURE(BindingTest::SetUp());
            RegisterProbes();
        }
    };

    // The name the runtime binds an extern method by: "Namespace.Class::Method",
    // nested classes as "Namespace.Outer/Inner".
    std::string InternalCallName(MonoMethod* method)
    {
        MonoClass* klass = mono_method_get_class(method);
        std::string className = mono_class_get_name(klass);
        MonoClass* outer = mono_class_get_nesting_type(klass);
        MonoClass* outermost = klass;
        while (outer != nullptr)
        {
            className = std::string(mono_class_get_name(outer)) + "/" + className;
            outermost = outer;
            outer = mono_class_get_nesting_type(outer);
        }
        const std::string nameSpace = mono_class_get_namespace(outermost);
        return (nameSpace.empty() ? className : nameSpace + "." + className) + "::" + mono_method_get_name(method);
    }
}

using BindingConventionsTestsDetail::BindingConventionsTest;

// Every extern method of the engine assembly has a native body: an
// unregistered one would fail only when a script first calls it.
TEST_F(BindingConventionsTest, EveryEngineInternalCallIsRegistered)
{
    using namespace BindingConventionsTestsDetail;
    // The canvas module registers its bodies at its own internal-call step,
    // which the player runs at start-up.
    RegisterCanvasInternalCalls();
    std::set<std::string> registered;
    for (const InternalCallEntry& entry : GetRegisteredInternalCalls())
        registered.insert(entry.name);

    MonoImage* engine = FindLoadedAssemblyImage("NuvraEngine.dll");
    ASSERT_NE(engine, nullptr);
    const int rows = mono_image_get_table_rows(engine, MONO_TABLE_TYPEDEF);
    int internalCalls = 0;
    std::string missing;
    for (int row = 1; row < rows; ++row)
    {
        MonoClass* klass = mono_class_get(engine, 0x02000000u | static_cast<uint32_t>(row + 1));
        if (klass == nullptr)
            continue;
        void* iterator = nullptr;
        while (MonoMethod* method = mono_class_get_methods(klass, &iterator))
        {
            uint32_t implementationFlags = 0;
            mono_method_get_flags(method, &implementationFlags);
            if ((implementationFlags & MONO_METHOD_IMPL_ATTR_INTERNAL_CALL) == 0)
                continue;
            ++internalCalls;
            const std::string name = InternalCallName(method);
            if (registered.count(name) == 0)
                missing += name + "\n";
        }
    }
    EXPECT_GT(internalCalls, 0);
    EXPECT_EQ(missing, "") << "internal calls without a native body";
    EXPECT_TRUE(registered.count("NuvraEngine.Time::get_deltaTime") != 0);
}

// The members allowed off the main thread name real internal calls of the
// engine assembly: a member renamed on one side only would leave, say, a
// finalizer's release refused on the finalizer thread.
TEST_F(BindingConventionsTest, EveryMemberAllowedOffTheMainThreadIsAnEngineInternalCall)
{
    RegisterCanvasInternalCalls();
    std::set<std::string> registered;
    for (const InternalCallEntry& entry : GetRegisteredInternalCalls())
        registered.insert(entry.name);
    for (const char* member : GetAnyThreadInternalCallMembers())
        EXPECT_EQ(registered.count(member), 1u) << member;
    EXPECT_TRUE(InternalCallRunsOnAnyThread("NuvraEngine.Mathf::PerlinNoise"));
    EXPECT_FALSE(InternalCallRunsOnAnyThread("NuvraEngine.MathfX::PerlinNoise"));
    EXPECT_FALSE(InternalCallRunsOnAnyThread("NuvraEngine.Transform::INTERNAL_set_position"));
}

// The raising form: null, unbound, destroyed and wrong-class references all
// give NullReferenceException with an empty message; a live one resolves.
TEST_F(BindingConventionsTest, ResolutionRaisesEmptyNullReferenceForEveryMissingCase)
{
    using namespace BindingConventionsTestsDetail;
    GameObject* live = SceneBuilding::NewGameObject("Live");
    GameObject* doomed = SceneBuilding::NewGameObject("Doomed");
    Transform* transform = SceneBuilding::NewTransform("Other");
    MonoObject* liveWrapper = GetOrCreateManagedObject(live);
    MonoObject* doomedWrapper = GetOrCreateManagedObject(doomed);
    MonoObject* wrongClass = GetOrCreateManagedObject(transform);
    MonoObject* unbound = InstantiateScriptingObject(mono_object_get_class(liveWrapper));
    DestroyObjectChecked(doomed);

    EXPECT_EQ(CallText("BindingProbe", "Resolve", { liveWrapper }), "ok:Live");
    const char* kEmptyNull = "System.NullReferenceException:";
    for (MonoObject* reference : { static_cast<MonoObject*>(nullptr), unbound, doomedWrapper, wrongClass })
        EXPECT_EQ(CallText("BindingProbe", "Resolve", { reference }), kEmptyNull);

    // The non-raising form sees the same cases as null, and the cached
    // pointer does not bypass the class test.
    EXPECT_EQ(ResolveNativeObject<GameObject>(wrongClass), nullptr);
    EXPECT_EQ(ResolveNativeObject<Object>(wrongClass), transform);
    EXPECT_EQ(ResolveNativeObject<GameObject>(doomedWrapper), nullptr);
    EXPECT_EQ(GetInstanceIDOfReference(nullptr), 0);
    DestroyObjectChecked(live);
    DestroyObjectChecked(&transform->GetGameObject());
}

TEST_F(BindingConventionsTest, RaisedExceptionsReachScriptsWithTheirClassAndCutMessage)
{
    struct Case
    {
        const char* method;
        std::vector<void*> arguments;
        std::string expected;
    };
    int shortLength = 12;
    int longLength = 6000;
    const std::string cut = "NuvraEngine.NuvraException:" + std::string(5119, 'x');
    const Case cases[] = {
        { "RaiseLong", { &shortLength }, "NuvraEngine.NuvraException:xxxxxxxxxxxx" },
        { "RaiseLong", { &longLength }, cut },
        // A C++ exception is caught at the boundary and becomes an engine exception.
        { "NativeThrow", {}, "NuvraEngine.NuvraException:Internal call failed: native failure" },
        { "FirstRaiseWins", {}, "System.ArgumentException:first" },
        { "Structure", { nullptr }, "System.NullReferenceException:GetRef" },
    };
    LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(BindingTestSupport::CallText("BindingProbe", c.method, c.arguments), c.expected) << c.method;
}

// Raising an engine exception looks the engine assembly up by name; the
// look-up's parsed name record once leaked on every raise.
TEST_F(BindingConventionsTest, RaisingEngineExceptionsHoldsNoNativeMemory)
{
    GameObject* target = SceneBuilding::NewGameObject("Tagged", true);
    MonoObject* managed = GetOrCreateManagedObject(target);
    auto raise = [&](int count) {
        MonoObject* caught = BindingTestSupport::Call("BindingProbe", "RaiseUndefinedTags", { managed, &count });
        return caught != nullptr ? *static_cast<int*>(mono_object_unbox(caught)) : -1;
    };
    LogCapture log;
    EXPECT_EQ(raise(200), 200) << "warm-up: the JIT and the runtime's own tables";
    constexpr int kRaises = 4000;
    const size_t before = mallinfo2().uordblks;
    EXPECT_EQ(raise(kRaises), kRaises);
    const size_t after = mallinfo2().uordblks;
    EXPECT_LT(after > before ? after - before : 0, size_t(kRaises) * 8) << "bytes held per raise";
    DestroyObjectChecked(target);
}

// A handle whose native record is gone raises "GetRef" from every member.
TEST_F(BindingConventionsTest, EmptiedNativeStructureHandleRaisesGetRef)
{
    MonoObject* empty = InstantiateScriptingObject(GetCommonScriptingClasses().GetClass(92));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(BindingTestSupport::CallText("BindingProbe", "AsyncOperationMembersOf", { empty }),
        "System.NullReferenceException:GetRef");
    EXPECT_EQ(BindingTestSupport::CallText("BindingProbe", "Structure", { empty }), "System.NullReferenceException:GetRef");
}

TEST_F(BindingConventionsTest, StringsCrossWithoutLoss)
{
    auto fromUnits = [](const std::u16string& units) {
        return mono_string_new_utf16(mono_domain_get(), reinterpret_cast<const mono_unichar2*>(units.data()),
            static_cast<int32_t>(units.size()));
    };
    // The direct-copy limit and one past it give the same bytes.
    for (size_t length : { size_t(256), size_t(257) })
    {
        const std::string ascii(length, 'a');
        EXPECT_EQ(ScriptingStringToStdString(fromUnits(std::u16string(length, u'a'))), ascii) << length;
    }
    EXPECT_EQ(ScriptingStringToStdString(nullptr), "");
    EXPECT_EQ(ScriptingStringToStdString(fromUnits(u"gr\u00fc\u00dfe \u6f22")), "gr\xc3\xbc\xc3\x9f" "e \xe6\xbc\xa2");
    // A lone surrogate, which the runtime's converter refuses, becomes U+FFFD;
    // a NUL inside the text is kept.
    EXPECT_EQ(ScriptingStringToStdString(fromUnits(std::u16string(u"a") + char16_t(0xD800) + u"b")), "a\xef\xbf\xbd" "b");
    const std::string withNul("a\0b\xc3\xa9", 5);
    EXPECT_EQ(ScriptingStringToStdString(fromUnits(std::u16string(u"a\0b\u00e9", 4))), withNul);

    // Out: bytes that are not UTF-8 give the empty string, never null.
    MonoString* invalid = CreateScriptingStringOrEmpty("\xff\xfe bad");
    ASSERT_NE(invalid, nullptr);
    EXPECT_EQ(mono_string_length(invalid), 0);
    EXPECT_EQ(ScriptingStringToStdString(StdStringToScriptingString(withNul)), withNul);
    EXPECT_EQ(mono_string_length(CreateScriptingStringOrEmpty(nullptr)), 0);
}

TEST_F(BindingConventionsTest, ObjectArraysHoldWrappersInOrder)
{
    GameObject* first = SceneBuilding::NewGameObject("First");
    GameObject* second = SceneBuilding::NewGameObject("Second");
    MonoClass* gameObjectClass = mono_object_get_class(GetOrCreateManagedObject(first));
    MonoArray* array = CreateScriptingArrayOfObjects(gameObjectClass, { first, nullptr, second });
    ASSERT_EQ(GetScriptingArrayLength(array), 3u);
    EXPECT_EQ(GetScriptingArrayObjectElement(array, 0), first->GetCachedScriptingObject());
    EXPECT_EQ(GetScriptingArrayObjectElement(array, 1), nullptr);
    EXPECT_EQ(GetScriptingArrayObjectElement(array, 2), second->GetCachedScriptingObject());
    EXPECT_EQ(GetScriptingArrayLength(nullptr), 0u);
    DestroyObjectChecked(first);
    DestroyObjectChecked(second);
}

// A waiter on an operation runs once at completion, and only its clean-up
// when cancelled; the operation lives while the waiter runs.
TEST(AsyncOperationWaiters, CompletionRunsOnceAndCancelRunsOnlyCleanup)
{
    struct Probe : AsyncOperation
    {
        bool done = false;
        bool IsDone() override { return done; }
        float GetProgress() override { return done ? 1.0f : 0.0f; }
        void Finish()
        {
            done = true;
            Complete();
        }
    };
    struct Counts
    {
        int calls = 0;
        int cleanups = 0;
    } counts;
    auto callback = [](AsyncOperation* operation, void* data) {
        ++static_cast<Counts*>(data)->calls;
        EXPECT_TRUE(operation->IsDone());
    };
    auto cleanup = [](void* data) { ++static_cast<Counts*>(data)->cleanups; };

    Probe* operation = new Probe();
    operation->SetCompletionCallback(callback, &counts, cleanup);
    EXPECT_TRUE(operation->HasCompletionCallback());
    operation->Finish();
    operation->Finish();
    EXPECT_EQ(counts.calls, 1);
    EXPECT_EQ(counts.cleanups, 1);

    // Replacing or cancelling a waiter runs its clean-up only.
    operation->SetCompletionCallback(callback, &counts, cleanup);
    operation->SetCompletionCallback(callback, &counts, cleanup);
    EXPECT_EQ(counts.cleanups, 2);
    operation->CancelCompletionCallback();
    EXPECT_EQ(counts.calls, 1);
    EXPECT_EQ(counts.cleanups, 3);
    EXPECT_FALSE(operation->HasCompletionCallback());

    // A waiter left on the operation when it is released still gets its clean-up.
    operation->SetCompletionCallback(callback, &counts, cleanup);
    operation->Retain();
    EXPECT_EQ(operation->GetRefCount(), 2);
    operation->Release();
    operation->Release();
    EXPECT_EQ(counts.cleanups, 4);
}

// Every class and method the engine looks up in its own assembly by slot is
// there, except those of modules not built yet: each is listed with the
// module that brings it, and goes from the list when that module lands.
TEST_F(BindingConventionsTest, TheCommonClassTableFindsEveryRequiredEntry)
{
    const std::set<std::string> awaited = {};
    LogCapture log;
    FillCommonScriptingClasses(GetCommonScriptingClasses());
    const std::string text = log.Text();
    std::string unexpected;
    std::set<std::string> seen;
    for (size_t at = text.find("Unable to find"); at != std::string::npos; at = text.find("Unable to find", at + 1))
    {
        const std::string line = text.substr(at, text.find('\n', at) - at);
        seen.insert(line);
        if (awaited.count(line) == 0)
            unexpected += line + "\n";
    }
    EXPECT_EQ(unexpected, "");
    for (const std::string& line : awaited)
        EXPECT_EQ(seen.count(line), 1u) << "found now, so no longer awaited: " << line;
}
