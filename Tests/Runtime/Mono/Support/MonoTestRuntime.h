// Test helper: the managed runtime, started once per process on first use
// (never at static initialisation, so listing the tests starts nothing)
// against a temporary bundle folder whose Data/Managed holds the engine
// assembly and the test scripts' assembly. The data folder becomes the
// engine's current directory. The folder is removed at process exit; the
// runtime itself is left running, since it cannot start twice. A failed
// start ends every test that asks for the runtime with the reason, before
// it can use a runtime that is not there, and the fixtures' tear-downs
// return at once on StartFailed().
//
//   MonoTestRuntime& runtime = MonoTestRuntime::Get();
//   MonoManager& manager = runtime.LoadManager();   // assemblies loaded
#pragma once

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Graphics/Textures/Texture2D.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Tests/Runtime/Mono/Support/ScriptingRuntimeStart.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

void RecordClassCallbacks_Font();
void RecordClassCallbacks_LODGroup();

class MonoTestRuntime
{
public:
    static constexpr const char* kEngineAssembly = ScriptingRuntimeStart::kEngineAssembly;
    static constexpr const char* kScriptAssembly = ScriptingRuntimeStart::kScriptAssembly;

    // The started runtime. A failed start throws, so the calling test (or
    // its fixture's set-up) stops there: GoogleTest reports the exception's
    // text, which names what was missing, as the test's failure.
    static MonoTestRuntime& Get()
    {
        MonoTestRuntime*& runtime = Instance();
        if (runtime == nullptr)
            runtime = new MonoTestRuntime();
        if (!runtime->m_Started)
            throw std::runtime_error("the managed runtime did not start: " + runtime->m_Error);
        return *runtime;
    }

    // True once a start was tried and failed. GoogleTest runs a fixture's
    // tear-down even when its set-up stopped: a tear-down returns at once
    // on this, since the set-up made nothing for it to undo.
    static bool StartFailed() { return Instance() != nullptr && !Instance()->m_Started; }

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
    static MonoTestRuntime*& Instance()
    {
        static MonoTestRuntime* runtime = nullptr;
        return runtime;
    }

    MonoTestRuntime()
    {
        ScriptingRuntimeStart::Folders folders;
        std::string error;
        // Textures, which scripts make of their own, fonts and LOD groups.
        auto recordTextures = [] {
            RecordClassCallbacks_Texture();
            RecordClassCallbacks_Texture2D();
            RecordClassCallbacks_Font();
            RecordClassCallbacks_LODGroup();
        };
        m_Started = ScriptingRuntimeStart::Start("nuvra-mono-test", folders, error, recordTextures);
        m_Error = error;
        m_Bundle = folders.bundle;
        m_Data = folders.data;
        m_Managed = folders.managed;
    }

    std::string m_Bundle;
    std::string m_Data;
    std::string m_Managed;
    std::string m_Error;
    bool m_Started = false;
    MonoManager* m_Manager = nullptr;
};
