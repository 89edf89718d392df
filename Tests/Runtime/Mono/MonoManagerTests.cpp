// The managed runtime manager: which assemblies load and which are refused,
// failures of missing and damaged files, class and method look-ups, wrapper
// vtables and the stored form.
#include "Runtime/Mono/MonoManager.h"
#include "Tests/Runtime/Core/Utility/LogCapture.h"
#include "Tests/Runtime/Core/Transfer/TransferTestSupport.h"
#include "Tests/Runtime/Mono/Support/MonoTestRuntime.h"

#include <gtest/gtest.h>

// Eight slots cover the ways a name can be judged. The mask from the manager is checked first,
// then one refused bit is set by hand to show that loading does its own check and does not rely on
// the mask.
TEST(MonoManager, OnlyPlainNamesOfExistingFilesAreLoadedAndIndexOneNever)
{
    MonoTestRuntime& runtime = MonoTestRuntime::Get();
    // Index 1 names a file that exists; it is never loaded all the same.
    MonoManager* manager = runtime.CreateManager({ "NuvraEngine.dll", "MonoTestScripts.dll", "../Managed/MonoTestScripts.dll",
        "sub/MonoTestScripts.dll", "..\\MonoTestScripts.dll", "..", "Missing.dll", "MonoTestScripts.dll" });
    LogCapture log;
    AssemblyMask mask = manager->GetAvailableAssemblyMask();
    EXPECT_EQ(mask.size, 8);
    // Slots 0 and 7 are plain names of existing files. Slot 1 names the same file as slot 7 and
    // still stays clear, because its index alone rules it out. Slots 2 to 5 fail on the shape of
    // the name, and slot 6 on the absent file.
    const bool expected[] = { true, false, false, false, false, false, false, true };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(mask.Test(i), expected[i]) << i;
    const std::string text = log.Text();
    EXPECT_NE(text.find("Assembly name '../Managed/MonoTestScripts.dll' is not a plain file name"), std::string::npos);
    EXPECT_NE(text.find("Assembly name 'sub/MonoTestScripts.dll' is not a plain file name"), std::string::npos);
    // A backslash counts as a separator too, so this form is refused just like the one with a
    // forward slash.
    EXPECT_NE(text.find("Assembly name '..\\MonoTestScripts.dll' is not a plain file name"), std::string::npos);
    // A missing script assembly is skipped silently.
    EXPECT_EQ(text.find("Missing.dll"), std::string::npos);

    // Forcing a refused name into the mask still loads nothing from outside Managed.
    mask.Set(3);
    // Clearing here keeps the messages of the mask query out of the check for the load failure
    // below.
    log.Clear();
    manager->AwakeFromLoad(kAwakeLoadedFromFile);
    // The mask now holds bits 0, 3 and 7. Slot 3 fails and makes the result 1, yet slot 7 still
    // ends up with an image, so one failure does not cost the other slots theirs.
    EXPECT_EQ(manager->LoadAssemblies(mask), 1);
    EXPECT_EQ(manager->GetAssemblyImage(1), nullptr);
    EXPECT_EQ(manager->GetAssemblyImage(3), nullptr);
    EXPECT_NE(manager->GetAssemblyImage(7), nullptr);
    EXPECT_TRUE(log.Contains("Loading script assembly \"Managed/sub/MonoTestScripts.dll\" failed!"));
}

// Four kinds of bad slot sit behind a good engine assembly: an empty name, a damaged file, a
// missing file and a file of zero bytes. The engine slot must be filled before the script slots
// are tried, hence the assertion right after AwakeFromLoad.
TEST(MonoManager, MissingAndDamagedAssembliesFailWithClearErrors)
{
    MonoTestRuntime& runtime = MonoTestRuntime::Get();
    // The text has 33 characters, and the explicit length of 34 also takes in its terminating
    // zero. It begins with the two letters of an executable header, but nothing valid follows
    // them.
    runtime.WriteManagedFile("Damaged.dll", std::string("MZ this is not an assembly at all", 34));
    runtime.WriteManagedFile("Empty.dll", "");
    MonoManager* manager = runtime.CreateManager({ "NuvraEngine.dll", "", "Damaged.dll", "Missing.dll", "Empty.dll" });
    manager->AwakeFromLoad(kAwakeLoadedFromFile);
    ASSERT_NE(manager->GetAssemblyImage(0), nullptr);

    // This mask is filled by hand because GetAvailableAssemblyMask leaves missing files out, and
    // then the missing slot would never be tried.
    AssemblyMask all(5);
    for (int i = 0; i < 5; ++i)
        all.Set(i);
    LogCapture log;
    // Slots 2, 3 and 4 all fail and the result is still 1, so it is a failure status and not a
    // count of failures.
    EXPECT_EQ(manager->LoadAssemblies(all), 1);
    const std::string text = log.Text();
    // The damaged file gives two messages: one says that its bytes were not accepted as an image,
    // the other is the general one that the missing and empty files give as well.
    EXPECT_NE(text.find("Failed loading assembly Managed/Damaged.dll\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Loading script assembly \"Managed/Damaged.dll\" failed!"), std::string::npos);
    EXPECT_NE(text.find("Loading script assembly \"Managed/Missing.dll\" failed!"), std::string::npos);
    EXPECT_NE(text.find("Loading script assembly \"Managed/Empty.dll\" failed!"), std::string::npos);
    EXPECT_EQ(manager->GetAssemblyImage(2), nullptr);
    EXPECT_EQ(manager->GetAssemblyImage(3), nullptr);
    // The engine assembly kept its image.
    EXPECT_NE(manager->GetAssemblyImage(0), nullptr);
}

TEST(MonoManager, AMissingEngineAssemblyEmptiesTheClassTables)
{
    MonoTestRuntime& runtime = MonoTestRuntime::Get();
    MonoManager* manager = runtime.CreateManager({ "NotThere.dll", "", "MonoTestScripts.dll" });
    LogCapture log;
    MonoReloadTime time;
    // A reload without its engine assembly gives 2, which differs from the 1 that LoadAssemblies
    // gives when only script assemblies fail.
    EXPECT_EQ(manager->BeginReloadAssembly(time), 2);
    EXPECT_TRUE(log.Contains("Loading script assembly \"Managed/NotThere.dll\" failed!"));
    EXPECT_EQ(manager->GetAssemblyImage(0), nullptr);
    // With no engine image, look-ups by class ID, by instantiation and by name must all answer
    // null instead of using entries left by a manager from an earlier test.
    EXPECT_EQ(manager->GetClassForClassID(ClassID::MonoManager), nullptr);
    EXPECT_EQ(InstantiateManagedObjectForClassID(ClassID::MonoManager), nullptr);
    EXPECT_EQ(manager->GetEngineClass("Object", true), nullptr);

    // The whole reload stops there: no script assembly is loaded.
    manager->AwakeFromLoad(kAwakeLoadedFromFile);
    EXPECT_EQ(manager->GetAssemblyImage(2), nullptr);
}

// Covers look-ups across all assemblies, in one named assembly and in the engine's namespaces,
// including what each gives on a miss.
TEST(MonoManager, ClassLookUpsPreferTheCoreLibraryAndCutOneDllSuffix)
{
    MonoManager& manager = MonoTestRuntime::Get().LoadManager();
    // The test scripts declare a System.Random of their own.
    MonoClass* random = manager.FindClass("Random", "System");
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(mono_class_get_image(random), mono_get_corlib());
    // Naming an assembly limits the search to it, so the core library's class must not come back
    // here.
    EXPECT_NE(manager.FindClassInAssembly("Random", "System", "MonoTestScripts.dll"), random);

    // One suffix is cut at most: "MonoTestScripts.dll" and "MonoTestScripts" lead to the same
    // assembly, while "MonoTestScripts.dll.dll" still ends in a suffix after the cut and matches
    // nothing.
    struct Case
    {
        const char* assembly;
        bool found;
    } cases[] = {
        { "MonoTestScripts.dll", true },
        { "MonoTestScripts", true },
        { "MonoTestScripts.dll.dll", false },
        { "NotLoaded.dll", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(manager.FindClassInAssembly("Calls", "NuvraTests", c.assembly) != nullptr, c.found) << c.assembly;
    EXPECT_NE(manager.FindClassInAssembly("String", "System", "mscorlib"), nullptr);
    EXPECT_NE(manager.FindClassInAssembly("String", "System", "mscorlib.dll"), nullptr);

    // A nested class is written as outer name, slash, inner name, with the namespace given apart.
    // A class outside any namespace is found with an empty string.
    EXPECT_NE(manager.FindClass("Calls/Nested", "NuvraTests"), nullptr);
    EXPECT_NE(manager.FindClass("GlobalScript", ""), nullptr);

    // The quiet look-up has to come first: the log must be entirely empty after it, and the second
    // look-up, without the flag, then writes the error.
    LogCapture log;
    EXPECT_EQ(manager.GetEngineClass("NoSuchClass", true), nullptr);
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(manager.GetEngineClass("NoSuchClass"), nullptr);
    EXPECT_TRUE(log.Contains("Mono Class NoSuchClass couldn't be found! This might lead to random crashes later on!"));

    EXPECT_NE(FindMethodInEngineNamespaces("Debug", "Log"), nullptr);
    EXPECT_EQ(FindMethodInEngineNamespaces("Debug", "NoSuchMethod"), nullptr);
    EXPECT_EQ(FindMethodInEngineNamespaces("NoSuchClass", "Log"), nullptr);
}

TEST(MonoManager, MethodFactoryFiltersOwnMethodsInOrder)
{
    MonoManager& manager = MonoTestRuntime::Get().LoadManager();
    IScriptingMethodFactory& factory = manager.GetScriptingMethodFactory();
    MonoClass* overloads = manager.FindClass("Overloads", "NuvraTests");
    MonoClass* derived = manager.FindClass("Derived", "NuvraTests");
    ASSERT_TRUE(overloads && derived);

    // The two "Pick" rows show a filter choosing between overloads: without flags the one with a
    // single parameter is found, with kScriptingMethodNoParameters the one with none. The "pick"
    // row shows that names are matched by case.
    struct Case
    {
        MonoClass* klass;
        const char* name;
        int flags;
        int parameters; // -1: no method
        bool instance;
    } cases[] = {
        { overloads, "Pick", 0, 1, false },
        { overloads, "Pick", kScriptingMethodNoParameters, 0, false },
        { overloads, "Instance", kScriptingMethodStaticOnly, -1, false },
        { overloads, "Instance", kScriptingMethodInstanceOnly, 0, true },
        { overloads, "Static", kScriptingMethodInstanceOnly, -1, false },
        { overloads, "OnlyWithParameters", kScriptingMethodNoParameters, -1, false },
        { overloads, "pick", 0, -1, false },
        // Base-class methods are not the factory's business.
        { derived, "OnlyInBase", 0, -1, false },
    };
    for (const Case& c : cases)
    {
        ScriptingMethod* method = factory.Produce(c.klass, c.name, c.flags);
        // Rows that expect no method end here, so their instance value is never read and there is
        // nothing to release.
        if (c.parameters < 0)
        {
            EXPECT_EQ(method, nullptr) << c.name << " " << c.flags;
            continue;
        }
        ASSERT_NE(method, nullptr) << c.name << " " << c.flags;
        EXPECT_EQ(method->GetParameterCount(), c.parameters) << c.name;
        // Comparing with zero first turns any nonzero flag value into true before it is matched
        // with the expected bool.
        EXPECT_EQ(method->isInstance != 0, c.instance) << c.name;
        EXPECT_EQ(method->directEntry, nullptr);
        factory.Release(method);
    }
    // Release must accept null, so callers may hand back the result of a failed Produce unchecked.
    factory.Release(nullptr);
}

TEST(MonoManager, WrapperObjectsForClassIDsAreMadeWithoutConstructor)
{
    MonoManager& manager = MonoTestRuntime::Get().LoadManager();
    // GameManager has no managed class of its own: its nearest base's is used.
    MonoClass* objectClass = manager.GetEngineClass("Object");
    EXPECT_EQ(manager.GetClassForClassID(ClassID::MonoManager), objectClass);
    ASSERT_NE(g_ClassIDVTables, nullptr);
    MonoObject* wrapper = InstantiateManagedObjectForClassID(ClassID::MonoManager);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(mono_object_get_class(wrapper), objectClass);
    // IDs below and above the valid range must give null, not an entry read from outside the
    // table.
    EXPECT_EQ(InstantiateManagedObjectForClassID(-1), nullptr);
    EXPECT_EQ(InstantiateManagedObjectForClassID(100000), nullptr);
}

TEST(MonoManager, StoredFormRoundTripsScriptsAndAssemblyNames)
{
    using namespace TransferTestSupport;
    // Called only for its effect of having the runtime ready before managers are produced; the
    // result is not needed.
    MonoTestRuntime::Get();
    MonoManager* written = static_cast<MonoManager*>(ProduceObject(ClassID::MonoManager, 0, kMemBaseObject, kCreateObjectDefault));
    written->SetAssemblyNames({ "NuvraEngine.dll", "", "Assembly-Scripts.dll" });
    written->GetScriptIDsForTransfer() = { -8, -4 };
    Bytes bytes = WriteBytes(TransferFlags(0), [&](BinaryWriteTransfer& transfer) { written->VirtualTransferWrite(transfer); });

    MonoManager* read = static_cast<MonoManager*>(ProduceObject(ClassID::MonoManager, 0, kMemBaseObject, kCreateObjectDefault));
    // The stale entry proves that reading replaces the set: had the read merely added to it, -100
    // would still be there beside -8 and -4.
    read->GetScriptIDsForTransfer() = { -100 };
    ReadResult result = ReadBytes(bytes, TransferFlags(0), [&](BinaryReadTransfer& transfer) { read->VirtualTransferRead(transfer); }, 16);
    EXPECT_FALSE(result.error);
    // Bytes left over would mean that the reader and the writer disagree about the layout, even
    // where the values happen to match.
    EXPECT_EQ(result.consumed, bytes.size());
    EXPECT_EQ(read->GetAssemblyNames(), written->GetAssemblyNames());
    EXPECT_EQ(read->GetScriptIDs(), (std::set<int> { -8, -4 }));

    // Every truncation fails the read instead of reading past the bytes.
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        Bytes cut(bytes.begin(), bytes.begin() + length);
        // A new object for each length keeps values read from one cut from hiding a failure in the
        // next.
        MonoManager* partial = static_cast<MonoManager*>(ProduceObject(ClassID::MonoManager, 0, kMemBaseObject, kCreateObjectDefault));
        ReadResult truncated = ReadBytes(cut, TransferFlags(0), [&](BinaryReadTransfer& transfer) { partial->VirtualTransferRead(transfer); });
        EXPECT_TRUE(truncated.error) << length;
        DestroyObjectNow(partial);
    }
    DestroyObjectNow(written);
    DestroyObjectNow(read);
}

TEST(MonoManager, LoadingTheEngineAssemblyRegistersTheUnhandledExceptionCatcherOnce)
{
    MonoTestRuntime& runtime = MonoTestRuntime::Get();
    MonoManager& manager = runtime.LoadManager();
    MonoClass* probe = manager.FindClass("UnhandledExceptions", "NuvraTests");
    ASSERT_NE(probe, nullptr);
    MonoMethod* count = mono_class_get_method_from_name(probe, "EngineCatcherSubscriptions", 0);
    ASSERT_NE(count, nullptr);
    // Runs the managed counter and unboxes its int. A null result becomes -1, so the comparison
    // with 1 fails cleanly instead of unboxing null.
    auto subscriptions = [&] {
        MonoObject* exception = nullptr;
        MonoObject* result = mono_runtime_invoke(count, nullptr, nullptr, &exception);
        EXPECT_EQ(exception, nullptr);
        return result != nullptr ? *static_cast<int*>(mono_object_unbox(result)) : -1;
    };
    EXPECT_EQ(subscriptions(), 1);
    // Loading again with the engine slot filled does not register again.
    AssemblyMask engine(3);
    engine.Set(0);
    EXPECT_EQ(manager.LoadAssemblies(engine), 0);
    EXPECT_EQ(subscriptions(), 1);
}

TEST(MonoManager, TypeTreeDescribesTheScriptSetAndTheAssemblyNames)
{
    MonoTestRuntime::Get();
    MonoManager* manager = static_cast<MonoManager*>(ProduceObject(ClassID::MonoManager, 0, kMemBaseObject, kCreateObjectDefault));
    TypeTree tree;
    GenerateTypeTree(*manager, tree, kNoTransferFlags);
    const std::string text = TypeTreeToString(tree);
    const char* expected[] = {
        "Base (MonoManager) size -1 index 0 version 2",
        "  m_Scripts (set) size -1",
        "    Array (Array) size -1",
        "      data (PPtr<MonoScript>)",
        "        m_FileID (int) size 4",
        "        m_PathID (int) size 4",
        "  m_AssemblyNames (vector) size -1",
        "      data (string) size -1",
        "          data (char) size 1",
    };
    // Start of the next search in the text; zero also means that no line has been matched yet.
    size_t at = 0;
    for (const char* line : expected)
    {
        // The leading newline ties each match to the start of a line, so the indentation must be
        // exact, while the end of the line is left open. Other lines may stand between two
        // expected ones, but their order is fixed.
        const size_t found = text.find(std::string("\n") + line, at == 0 ? 0 : at);
        // The very first line has no newline before it, so it is accepted when the text begins
        // with it.
        const bool first = at == 0 && text.rfind(line, 0) == 0;
        ASSERT_TRUE(first || found != std::string::npos) << line << "\n" << text;
        // Moving one past the matched newline makes the next search find a later line. A match at
        // the very start gives 1, which keeps the value from reading as "nothing matched yet".
        at = first ? 1 : found + 1;
    }
    DestroyObjectNow(manager);
}

TEST(MonoManager, AMethodWithoutReadableSignatureGivesNoRecordAndAnError)
{
    MonoManager& manager = MonoTestRuntime::Get().LoadManager();
    MonoClass* klass = manager.FindClass("UsesMissing", "NuvraTests");
    ASSERT_NE(klass, nullptr);
    MonoMethod* take = nullptr;
    void* iterator = nullptr;
    // The iterator must start as null; the runtime advances it on each call and returns null after
    // the last method. Only the name is read here, so the method is reached without its signature.
    while (MonoMethod* method = mono_class_get_methods(klass, &iterator))
    {
        if (std::string(mono_method_get_name(method)) == "Take")
            take = method;
    }
    ASSERT_NE(take, nullptr);
    LogCapture log;
    EXPECT_EQ(manager.GetScriptingMethodFactory().ProduceForMethod(take), nullptr);
    EXPECT_TRUE(log.Contains("Error looking up signature for method")) << log.Text();
    // The registry remembers no record for it, and the factory skips it.
    EXPECT_EQ(manager.GetScriptingMethodRegistry().GetMethod(take), nullptr);
    EXPECT_EQ(manager.GetScriptingMethodFactory().Produce(klass, "Take", 0), nullptr);
}

TEST(MonoManager, TruncatedAssembliesAreRefusedWithoutHarm)
{
    MonoTestRuntime& runtime = MonoTestRuntime::Get();
    runtime.LoadManager();
    std::string bytes;
    ASSERT_TRUE(ReadFileToBuffer(bytes, runtime.ManagedFolder() + "/MonoTestScripts.dll"));
    // Cuts into the headers or the metadata are refused; the last cuts only
    // drop the file's tail padding and must merely do no harm.
    const struct
    {
        size_t length;
        // True demands a null image and an error in the log. False demands nothing of the result,
        // only that the call returns.
        bool refused;
    } cases[] = {
        { 0, true }, { 1, true }, { 2, true }, { 64, true }, { 128, true }, { 300, true },
        { bytes.size() / 4, true }, { bytes.size() / 2, true }, { bytes.size() - 16, false }, { bytes.size() - 1, false },
    };
    for (const auto& c : cases)
    {
        const std::string name = "Truncated" + std::to_string(c.length) + ".dll";
        // A capture for each case, so that the message from one cut cannot satisfy the check for
        // the next.
        LogCapture log;
        // The cut is made by the length alone: the same buffer is passed every time, and no file
        // with the made-up name is written.
        MonoImage* image = LoadAssemblyImageFromMemory(bytes.data(), c.length, runtime.ManagedFolder() + "/" + name, "Managed/" + name);
        if (c.refused)
        {
            EXPECT_EQ(image, nullptr) << c.length;
            EXPECT_TRUE(log.Contains("Failed loading assembly")) << c.length;
        }
    }
}
