// The hosted runtime: start of the root domain, assemblies and classes,
// internal calls by name, the embedding additions, thread attachment and
// shutdown. Each test runs in its own process, so each starts the runtime.
#include "Runtime/Mono/MonoEmbedding.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"

#include <gtest/gtest.h>

#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/mono-gc.h>

#include <atomic>
#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

namespace MonoRuntimeTestsDetail
{
    // RegisterInternalCall takes an untyped pointer, so nothing checks this signature: it has to
    // match the script declaration, one int in and one int out.
    int NativeTwice(int value) { return value * 2; }

    // Finds a method in the NuvraTests namespace. The -1 makes Mono match by name alone, whatever
    // the parameter count, so an overloaded name would give just one of its overloads. Null when
    // the class or the method is missing.
    MonoMethod* ScriptMethod(const char* className, const char* methodName)
    {
        MonoClass* klass = GetMonoManager().FindClass(className, "NuvraTests");
        return klass != nullptr ? mono_class_get_method_from_name(klass, methodName, -1) : nullptr;
    }

    // A null object becomes -1, so a call that gave no result fails the comparison with 42 instead
    // of crashing the test.
    int UnboxInt(MonoObject* boxed) { return boxed != nullptr ? *static_cast<int*>(mono_object_unbox(boxed)) : -1; }

    // Everything the body writes to the process's standard output.
    template<class Body>
    std::string CaptureStandardOutput(Body&& body)
    {
        // Flushed first: text already waiting in C's buffer would otherwise land in the file once
        // descriptor 1 points there.
        std::fflush(stdout);
        char path[] = "/tmp/nuvra-mono-stdout-XXXXXX";
        const int file = mkstemp(path);
        // This duplicate is the way back to the real standard output after dup2 has replaced
        // descriptor 1.
        const int saved = dup(1);
        dup2(file, 1);
        body();
        // Flushed again before descriptor 1 is switched back, or the buffered part of the body's
        // text would go to the real output and be missing here.
        std::fflush(stdout);
        dup2(saved, 1);
        close(saved);
        std::string text;
        // Reads by path, so the file may be unlinked only after this.
        ReadFileToBuffer(text, path);
        close(file);
        unlink(path);
        return text;
    }
}

TEST(MonoRuntime, RootDomainStartsAndLoadsEngineAndScriptAssemblies)
{
    // The capture has to exist before the first Get, which starts the runtime and logs both paths.
    LogCapture log;
    MonoTestRuntime& runtime = MonoTestRuntime::Get();
    ASSERT_TRUE(IsManagedRuntimeInitialized());
    EXPECT_TRUE(log.Contains("Mono path[0] = '" + runtime.ManagedFolder() + "'\n"));
    EXPECT_TRUE(log.Contains("Mono config path = '" + runtime.ManagedFolder() + "'\n"));
    ASSERT_NE(GetManagedRootDomain(), nullptr);
    EXPECT_STREQ(mono_domain_get_friendly_name(GetManagedRootDomain()), "Nuvra Root Domain");

    // Cleared so that the search for "failed" below covers the assembly load alone.
    log.Clear();
    MonoManager& manager = runtime.LoadManager();
    const std::string text = log.Text();
    EXPECT_NE(text.find("Loading " + runtime.DataFolder() + "/Managed/NuvraEngine.dll into Nuvra Child Domain\n"),
        std::string::npos) << text;
    EXPECT_NE(text.find("- Completed reload, in "), std::string::npos);
    EXPECT_EQ(text.find("failed"), std::string::npos) << text;

    EXPECT_NE(manager.GetAssemblyImage(0), nullptr);
    // Slot 1 has no image while slot 2 has one: indices have gaps, and a null image does not mark
    // the end of the list.
    EXPECT_EQ(manager.GetAssemblyImage(1), nullptr);
    EXPECT_NE(manager.GetAssemblyImage(2), nullptr);
    EXPECT_NE(manager.GetEngineClass("Object"), nullptr);
    EXPECT_NE(manager.GetEngineClass("MonoBehaviour"), nullptr);
    EXPECT_NE(manager.FindClass("Calls", "NuvraTests"), nullptr);
    EXPECT_EQ(manager.GetAssemblyIndexFromImage(manager.GetAssemblyImage(2)), 2);
    EXPECT_EQ(manager.GetAssemblyIndexFromName("MonoTestScripts.dll"), 2);
    EXPECT_EQ(manager.GetAssemblyIndexFromName("Other.dll"), -1);
}

TEST(MonoRuntime, PlatformAssemblyPathsCompareTheFolderPart)
{
    MonoTestRuntime& runtime = MonoTestRuntime::Get();
    const std::string managed = runtime.ManagedFolder();
    std::string backslashed = managed + "/NuvraEngine.dll";
    for (char& c : backslashed)
    {
        if (c == '/')
            c = '\\';
    }
    // Only a file directly inside the managed folder counts as a platform assembly. A subfolder of
    // it, a bare file name and a system path do not, while backslashes count as slashes.
    struct Case
    {
        std::string path;
        bool platform;
    } cases[] = {
        { managed + "/NuvraEngine.dll", true },
        { backslashed, true },
        { managed + "/sub/Other.dll", false },
        { "NuvraEngine.dll", false },
        { "/usr/lib/mono/4.5/mscorlib.dll", false },
    };
    for (const Case& c : cases)
    {
        LogCapture log;
        EXPECT_EQ(IsPlatformAssemblyPath(c.path.c_str()), c.platform) << c.path;
        const std::string line = std::string(c.platform ? "Platform" : "Non platform") + " assembly: " + c.path +
            " (this message is harmless)\n";
        // Equality instead of a search: one check logs exactly one line, with the path spelled as
        // it was given.
        EXPECT_EQ(log.Text(), line);
    }
}

TEST(MonoRuntime, InternalCallRegisteredByNameIsCallableFromScripts)
{
    MonoTestRuntime& runtime = MonoTestRuntime::Get();
    runtime.LoadManager();
    // The binding has to be in place before the script method first runs, as the runtime then
    // looks the native function up by this name.
    RegisterInternalCall("NuvraTests.Calls::NativeTwice", reinterpret_cast<const void*>(&MonoRuntimeTestsDetail::NativeTwice));

    MonoMethod* method = MonoRuntimeTestsDetail::ScriptMethod("Calls", "CallNativeTwice");
    ASSERT_NE(method, nullptr);
    int value = 21;
    // A value-type argument is passed as a pointer to its storage, so the variable has to outlive
    // the call.
    void* arguments[] = { &value };
    MonoObject* exception = nullptr;
    MonoObject* result = InvokeManagedMethod(method, arguments, &exception);
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(MonoRuntimeTestsDetail::UnboxInt(result), 42);

    bool listed = false;
    for (const InternalCallEntry& entry : GetRegisteredInternalCalls())
        listed |= std::string(entry.name) == "NuvraTests.Calls::NativeTwice";
    EXPECT_TRUE(listed);
}

namespace MonoRuntimeTestsDetail
{
    // Allocates like the engine's wrapper code does (memory only, through the
    // vtable) until the young generation has filled several times, so
    // collections start from inside the allocations.
    // Plain objects of 16 bytes each: 4,000,000 are 64 MB, twice the
    // nursery the runtime starts with.
    void AllocateManyObjects(int count = 4000000)
    {
        // One vtable serves the whole loop, and allocating through it runs no constructor. The
        // results are dropped, so the objects are garbage almost at once and fill the nursery
        // without filling the old generation.
        MonoVTable* vtable = mono_class_vtable(mono_domain_get(), mono_get_object_class());
        for (int i = 0; i < count; ++i)
            mono_object_new_alloc_specific(vtable);
    }

    // Generation 0 is the nursery. The runtime's counter runs for the whole process, hence the
    // difference: 64 MB take about 2 collections with a nursery of 32 MB and about 8 with one of 8
    // MB.
    int MinorCollectionsOver64Megabytes()
    {
        const int collections = mono_gc_collection_count(0);
        AllocateManyObjects();
        return mono_gc_collection_count(0) - collections;
    }

    // Has the signature and result of NativeTwice, so it can be bound under the same name, but
    // allocates enough to start collections while its managed caller is still on the stack.
    int AllocatingTwice(int value)
    {
        AllocateManyObjects();
        return value * 2;
    }
}

// Collections may start inside runtime calls made from engine code, on the
// main thread directly and inside an internal call body: the thread is
// suspended and scanned as usual instead of the process aborting over a
// thread left in the blocking state.
TEST(MonoRuntime, CollectionsStartedFromEngineCode)
{
    using namespace MonoRuntimeTestsDetail;
    MonoTestRuntime& runtime = MonoTestRuntime::Get();
    runtime.LoadManager();

    // First path: allocations straight from the test's own code, outside any script call.
    int collections = mono_gc_collection_count(0);
    AllocateManyObjects();
    EXPECT_GT(mono_gc_collection_count(0), collections) << "native code started no collection";

    RegisterInternalCall("NuvraTests.Calls::NativeTwice", reinterpret_cast<const void*>(&AllocatingTwice));
    MonoMethod* method = ScriptMethod("Calls", "CallNativeTwice");
    ASSERT_NE(method, nullptr);
    // Read again, so that the collections of the first half do not count for the second.
    collections = mono_gc_collection_count(0);
    int value = 21;
    void* arguments[] = { &value };
    MonoObject* exception = nullptr;
    MonoObject* result = InvokeManagedMethod(method, arguments, &exception);
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(UnboxInt(result), 42);
    EXPECT_GT(mono_gc_collection_count(0), collections) << "the internal call started no collection";
}

// The runtime starts with a nursery of 32 MB: 64 MB of short-lived objects
// take two or three minor collections, where the runtime's own 4 MB would
// take sixteen.
TEST(MonoRuntime, StartsWithTheCollectorParametersOfItsStartUp)
{
    using namespace MonoRuntimeTestsDetail;
    // Clears what the environment held before, so the value checked below was put there by the
    // start itself.
    unsetenv("MONO_GC_PARAMS");
    MonoTestRuntime::Get();
    EXPECT_STREQ(getenv("MONO_GC_PARAMS"), "nursery-size=32m");
    const int collections = MinorCollectionsOver64Megabytes();
    EXPECT_GE(collections, 1);
    // The bounds leave room around two or three collections but stay far below the sixteen of a 4
    // MB nursery.
    EXPECT_LE(collections, 4);
}

// Parameters in the environment come after the start-up's own and win.
TEST(MonoRuntime, CollectorParametersOfTheEnvironmentOverrideTheStartUps)
{
    using namespace MonoRuntimeTestsDetail;
    // Has to happen before Get. The start puts its own setting in front of this one, and for a
    // repeated key the later value counts.
    setenv("MONO_GC_PARAMS", "nursery-size=8m", 1);
    MonoTestRuntime::Get();
    EXPECT_STREQ(getenv("MONO_GC_PARAMS"), "nursery-size=32m,nursery-size=8m");
    // 64 MB over 8 MB gives about 8 collections; a nursery of 32 MB could not come near 7.
    EXPECT_GE(MinorCollectionsOver64Megabytes(), 7);
}

// The runtime's start-up settings are in the environment from the
// program's load, while it had one thread: the start adds no variable, as
// an addition moves the table under any other thread that reads it.
TEST(MonoRuntime, StartAddsNothingToTheEnvironment)
{
    // These are read before Get, so they have to be present without the runtime having been
    // started.
    EXPECT_STREQ(getenv("MONO_THREADS_SUSPEND"), "preemptive");
    EXPECT_STREQ(getenv("MONO_CRASH_NOFILE"), "1");
    EXPECT_STREQ(getenv("MONO_GC_PARAMS"), "nursery-size=32m");
    // Copies the strings and not the pointers, so a changed value shows up as well as an added
    // entry.
    const auto variables = [] {
        std::vector<std::string> all;
        for (char** e = environ; *e != nullptr; ++e)
            all.push_back(*e);
        return all;
    };
    // Two separate checks follow: the same address shows that the table was not moved, and the
    // same strings in the same order show that no entry was added, removed or altered.
    char** const table = environ;
    const std::vector<std::string> before = variables();
    MonoTestRuntime::Get();
    EXPECT_EQ(environ, table);
    EXPECT_EQ(variables(), before);
}

TEST(MonoRuntime, EmbeddingHostNameSocketFlagAndLogWriter)
{
    MonoTestRuntime& runtime = MonoTestRuntime::Get();
    runtime.LoadManager();

    MonoString* first = Environment_get_EmbeddingHostName();
    MonoString* second = Environment_get_EmbeddingHostName();
    // Each call makes a new managed string, so the pointers differ while the text is the same.
    EXPECT_NE(first, second);
    EXPECT_EQ(ManagedStringToUTF8(first), "mono");
    EXPECT_EQ(ManagedStringToUTF8(second), "mono");

    // Switched on first, so that the false below is the work of ConfigureRuntimeSecurity and not
    // just the initial value.
    runtime_set_socket_security_enabled(1);
    EXPECT_TRUE(Environment_get_SocketSecurityEnabled());
    ConfigureRuntimeSecurity();
    EXPECT_FALSE(Environment_get_SocketSecurityEnabled());

    const std::string written = MonoRuntimeTestsDetail::CaptureStandardOutput(
        [] { NuvraLogWriter_WriteStringToNuvraLog(CreateManagedString("100% %s %d done\n")); });
    EXPECT_EQ(written, "100% %s %d done\n");
}

TEST(MonoRuntime, ClassQueriesForInterfacesGenericParametersAndAbstractClasses)
{
    MonoManager& manager = MonoTestRuntime::Get().LoadManager();
    MonoClass* thing = manager.FindClass("IThing", "NuvraTests");
    MonoClass* abstractThing = manager.FindClass("AbstractThing", "NuvraTests");
    MonoClass* calls = manager.FindClass("Calls", "NuvraTests");
    // Metadata names a generic class with a backquote and its number of type parameters, and the
    // lookup needs that form.
    MonoClass* holder = manager.FindClass("Holder`1", "NuvraTests");
    ASSERT_TRUE(thing && abstractThing && calls && holder);
    // A field typed with the open class's own parameter is the way to get a class object for that
    // parameter.
    MonoClassField* valueField = mono_class_get_field_from_name(holder, "value");
    ASSERT_NE(valueField, nullptr);
    MonoClass* genericArgument = mono_class_from_mono_type(mono_field_get_type(valueField));

    EXPECT_TRUE(class_is_interface_or_generic_parameter(thing));
    EXPECT_TRUE(class_is_interface_or_generic_parameter(genericArgument));
    EXPECT_FALSE(class_is_interface_or_generic_parameter(calls));
    EXPECT_FALSE(class_is_interface_or_generic_parameter(abstractThing));
    EXPECT_TRUE(class_is_abstract(abstractThing));
    EXPECT_FALSE(class_is_abstract(calls));
    // Null is accepted and answers false.
    EXPECT_FALSE(class_is_abstract(nullptr));
}

TEST(MonoRuntime, AttachedThreadCallsScriptsAndNeedsOneDetachPerAttach)
{
    MonoTestRuntime::Get().LoadManager();
    MonoMethod* method = MonoRuntimeTestsDetail::ScriptMethod("Calls", "ThreadValue");
    ASSERT_NE(method, nullptr);

    // A new native thread starts out unattached, unlike the main thread, which started the
    // runtime.
    std::thread worker([&] {
        EXPECT_FALSE(IsCurrentThreadAttachedToScripting());
        {
            LogCapture log;
            // Refused before any script runs: the result is null and the reason goes to the log.
            EXPECT_EQ(InvokeManagedMethod(method, nullptr, nullptr), nullptr);
            EXPECT_TRUE(log.Contains("Thread is not attached to scripting runtime"));
        }
        EXPECT_TRUE(pthread_equal(AttachScriptingThread(GetManagedRootDomain()), pthread_self()));
        EXPECT_TRUE(pthread_equal(AttachScriptingThread(GetManagedRootDomain()), pthread_self()));
        EXPECT_TRUE(IsCurrentThreadAttachedToScripting());
        MonoObject* exception = nullptr;
        EXPECT_EQ(MonoRuntimeTestsDetail::UnboxInt(InvokeManagedMethod(method, nullptr, &exception)), 42);
        // Attaching twice needs two detaches. The first only takes one back and leaves the thread
        // attached, the second ends the attachment, and a third finds nothing to undo and returns
        // false.
        EXPECT_TRUE(DetachScriptingThread());
        EXPECT_TRUE(IsCurrentThreadAttachedToScripting());
        EXPECT_TRUE(DetachScriptingThread());
        EXPECT_FALSE(IsCurrentThreadAttachedToScripting());
        EXPECT_FALSE(DetachScriptingThread());
    });
    worker.join();
}

TEST(MonoRuntime, AFifthConcurrentThreadIsRefused)
{
    MonoTestRuntime::Get();
    std::atomic<int> attached { 0 };
    std::atomic<bool> release { false };
    std::vector<std::thread> holders;
    for (int i = 0; i < 4; ++i)
    {
        holders.emplace_back([&] {
            // A zero pthread_t stands for a refused attach, so anything else means that a slot was
            // taken.
            EXPECT_NE(AttachScriptingThread(GetManagedRootDomain()), pthread_t());
            attached.fetch_add(1);
            // Keeps the slot occupied until the main thread has seen the fifth one refused. The
            // detach then runs on the thread that attached.
            while (!release.load())
                std::this_thread::yield();
            EXPECT_TRUE(DetachScriptingThread());
        });
    }
    // The fifth thread may start only when all four slots are taken, or it could get one of them
    // itself.
    while (attached.load() < 4)
        std::this_thread::yield();
    std::thread fifth([] {
        EXPECT_EQ(AttachScriptingThread(GetManagedRootDomain()), pthread_t());
        EXPECT_FALSE(IsCurrentThreadAttachedToScripting());
        EXPECT_FALSE(DetachScriptingThread());
    });
    // Joined before the release, so no slot can become free while the fifth thread is trying.
    fifth.join();
    release.store(true);
    for (std::thread& holder : holders)
        holder.join();

    // The freed slots take new threads again.
    std::thread later([] {
        EXPECT_NE(AttachScriptingThread(GetManagedRootDomain()), pthread_t());
        EXPECT_TRUE(DetachScriptingThread());
    });
    later.join();
}

TEST(MonoRuntime, ShutdownHappensOnceAndTheRuntimeDoesNotStartAgain)
{
    MonoTestRuntime& runtime = MonoTestRuntime::Get();
    runtime.LoadManager();
    // Another thread has used the runtime and let go of it before the shutdown, so none is
    // attached when it comes.
    std::thread worker([] {
        AttachScriptingThread(GetManagedRootDomain());
        DetachScriptingThread();
    });
    worker.join();

    CleanupManagedRuntime();
    EXPECT_FALSE(IsManagedRuntimeInitialized());
    EXPECT_EQ(GetManagedRootDomain(), nullptr);
    EXPECT_EQ(GetPlatformAssemblyFolders(), nullptr);
    // A second call meets a runtime that is already down and has to leave it so.
    CleanupManagedRuntime();

    LogCapture log;
    // Mono cannot be initialised again in a process that has shut it down, so the start refuses
    // with a log line instead of trying.
    EXPECT_FALSE(InitializeManagedRuntime({ runtime.ManagedFolder() }, runtime.ManagedFolder()));
    EXPECT_TRUE(log.Contains("cannot be started again"));
}

// The engine's methods run from its native image, which sums floats in
// double precision as the runtime's own compiler does: an image compiled
// without the runtime's float option sums 1e8 + 1 back to 1e8.
TEST(MonoRuntime, TheEngineImageRunsItsMethodsInDoublePrecision)
{
    MonoTestRuntime& runtime = MonoTestRuntime::Get();
    // Mono names an ahead-of-time image after the whole assembly file, with .so added.
    const std::string image = runtime.ManagedFolder() + "/" + MonoTestRuntime::kEngineAssembly + ".so";
    if (!std::filesystem::exists(image))
        GTEST_SKIP() << "this build makes no native images";
    runtime.LoadManager();
    MonoClass* vector = GetMonoManager().FindClass("Vector3", "NuvraEngine");
    ASSERT_NE(vector, nullptr);
    MonoMethod* dot = mono_class_get_method_from_name(vector, "Dot", 2);
    ASSERT_NE(dot, nullptr);
    // Gives the file that the method's machine code was loaded from. Code from the image lies in a
    // mapped library, which dladdr finds; code compiled at run time lies in anonymous memory, for
    // which dladdr returns 0.
    Dl_info code = {};
    ASSERT_NE(dladdr(mono_compile_method(dot), &code), 0) << "Vector3.Dot was compiled now, not taken from " << image;
    EXPECT_STREQ(code.dli_fname, image.c_str());
    // The products are 1e8, 1 and -1e8. Floats near 1e8 are 8 apart, so in single precision the 1
    // is lost and the sum is 0; in double precision it is 1.
    float a[3] = { 1e8f, 1.0f, -1e8f }, b[3] = { 1.0f, 1.0f, 1.0f };
    void* arguments[] = { a, b };
    MonoObject* result = InvokeManagedMethod(dot, arguments, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(*static_cast<float*>(mono_object_unbox(result)), 1.0f);
}

TEST(MonoRuntime, FloatExpressionsAreEvaluatedInDoublePrecision)
{
    MonoTestRuntime::Get().LoadManager();
    // 16777216 is 2^24, from where floats are 2 apart: in single precision adding 1 gives 2^24
    // again and the gain would be 0, in double precision it is 1.
    float a = 16777216.0f, b = 1.0f;
    void* arguments[] = { &a, &b };
    MonoObject* result = InvokeManagedMethod(MonoRuntimeTestsDetail::ScriptMethod("Calls", "FloatSumGain"), arguments, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(*static_cast<double*>(mono_object_unbox(result)), 1.0);
}
