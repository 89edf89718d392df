// Test helper: the managed runtime, started once per process on first use
// (never at static initialisation, so listing the tests starts nothing)
// against a temporary bundle folder whose Data/Managed holds the engine
// assembly and the test scripts' assembly. The data folder becomes the
// engine's current directory. The folder is removed at process exit; the
// runtime itself is left running, since it cannot start twice.
//
//   MonoTestRuntime& runtime = MonoTestRuntime::Get();
//   MonoManager& manager = runtime.LoadManager();   // assemblies loaded
#pragma once

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Player/Player.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/MonoScript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

class MonoTestRuntime
{
public:
    static constexpr const char* kEngineAssembly = "NuvraEngine.dll";
    static constexpr const char* kScriptAssembly = "MonoTestScripts.dll";

    // The started runtime; a failed start fails the calling test.
    static MonoTestRuntime& Get()
    {
        static MonoTestRuntime* runtime = new MonoTestRuntime();
        EXPECT_TRUE(runtime->m_Started) << "the managed runtime did not start";
        return *runtime;
    }

    const std::string& BundleFolder() const { return m_Bundle; }
    const std::string& DataFolder() const { return m_Data; }
    const std::string& ManagedFolder() const { return m_Managed; }
    bool Started() const { return m_Started; }

    // A manager in slot 5 with the given assembly names (default: engine,
    // the never-loaded slot, the test scripts), reloaded as when it is read
    // from the main data file. One per process: later calls return it.
    MonoManager& LoadManager(const std::vector<std::string>& names = DefaultAssemblyNames())
    {
        if (m_Manager == nullptr)
        {
            m_Manager = CreateManager(names);
            m_Manager->AwakeFromLoad(kAwakeLoadedFromFile);
        }
        return *m_Manager;
    }

    // A manager with the names but nothing loaded yet (for load tests).
    MonoManager* CreateManager(const std::vector<std::string>& names)
    {
        MonoManager* manager = static_cast<MonoManager*>(
            ProduceObject(ClassID::MonoManager, 0, kMemBaseObject, kCreateObjectDefault));
        manager->SetAssemblyNames(names);
        SetGameManagerByIndex(kMonoManagerSlot, manager);
        m_Manager = manager;
        return manager;
    }

    static std::vector<std::string> DefaultAssemblyNames()
    {
        return { kEngineAssembly, "NuvraEngine.UI.dll", kScriptAssembly };
    }

    // Writes bytes as a file below Managed (for bad-assembly tests).
    void WriteManagedFile(const std::string& name, const std::string& bytes)
    {
        WriteBytesToFile(bytes.data(), bytes.size(), m_Managed + "/" + name);
    }

private:
    MonoTestRuntime()
    {
        const std::string build = BuildFolder();
        if (build.empty())
            return;
        char pattern[] = "/tmp/nuvra-mono-test-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            return;
        m_Bundle = pattern;
        m_Data = m_Bundle + "/Data";
        m_Managed = m_Data + "/Managed";
        std::error_code error;
        std::filesystem::create_directories(m_Managed, error);
        // The assemblies with their debug symbols, for file and line in traces.
        for (const char* suffix : { "", ".mdb" })
        {
            std::filesystem::copy_file(build + "/bundle/Data/Managed/" + kEngineAssembly + suffix,
                m_Managed + "/" + kEngineAssembly + suffix, error);
            std::filesystem::copy_file(build + "/tests/MonoTestData/" + kScriptAssembly + suffix,
                m_Managed + "/" + kScriptAssembly + suffix, error);
        }
        s_RemoveAtExit = m_Bundle;
        std::atexit(&RemoveBundle);

        InitializeRuntimeStatics();
        RegisterTestClasses();
        SetCurrentDirectoryPath(m_Data);
        m_Started = MonoManager::InitializeDomain({ m_Managed }, m_Managed);
    }

    // NUVRA_BUILD_DIR when set, else the folder above this executable's
    // "tests" folder.
    static std::string BuildFolder()
    {
        if (const char* buildDir = std::getenv("NUVRA_BUILD_DIR"))
            return buildDir;
        std::error_code error;
        const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error)
            return std::string();
        return executable.parent_path().parent_path().string();
    }

    static void RegisterTestClasses()
    {
        void RecordClassCallbacks_GameManager();
        void RecordClassCallbacks_GlobalGameManager();
        RecordClassCallbacks_GameManager();
        RecordClassCallbacks_GlobalGameManager();
        RecordClassCallbacks_MonoManager();
        RecordClassCallbacks_TextAsset();
        RecordClassCallbacks_MonoScript();
        RecordClassCallbacks_MonoBehaviour();
        CallRegisterClassCallbacks();
        GetManagerContext().InitializeClassIDs();
    }

    static void RemoveBundle()
    {
        std::error_code error;
        std::filesystem::remove_all(s_RemoveAtExit, error);
    }

    static inline std::string s_RemoveAtExit;

    std::string m_Bundle;
    std::string m_Data;
    std::string m_Managed;
    bool m_Started = false;
    MonoManager* m_Manager = nullptr;
};
