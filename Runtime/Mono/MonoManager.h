// The global game manager that owns the hosted managed runtime on the engine
// side (manager-context slot 5). It keeps the list of script assemblies the
// build ships with (stored in the main data file), loads them into the root
// domain when it is itself loaded, answers class look-ups by namespace and
// name, holds the runtime vtable that makes a wrapper object per ClassID and
// owns the factory that turns runtime methods into ScriptingMethod records.
//
// Assembly indexes: 0 is the engine assembly (always loaded), 1 is never
// loaded by the player, 2 and up are script assemblies loaded when their file
// exists. Assembly names come from the data file: only plain file names are
// accepted, and they are looked for in "Managed" below the data folder (the
// engine's current directory).
//
// Main thread only; the tables change only during a reload.
#pragma once

#include "Runtime/Core/Objects/GameManager.h"
#include "Runtime/Core/Transfer/PPtr.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingMethodRegistry.h"
#include "Runtime/Mono/ScriptingTypeRegistry.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// Turns runtime methods into ScriptingMethod records.
class ScriptingMethodFactory_Mono : public IScriptingMethodFactory
{
public:
    // Walks the class's own methods in the runtime's order; the first named
    // exactly name whose signature passes the filter (1 instance only, 2
    // static only, 4 without parameters) becomes a record.
    ScriptingMethod* Produce(ScriptingClassPtr klass, const char* name, int flags) override;
    // Null, with the error logged, when the method's signature cannot be read.
    ScriptingMethod* ProduceForMethod(ScriptingMethodPtr method) override;
    void Release(ScriptingMethod* method) override;
};

// One bit per assembly index; a set bit means "load it".
struct AssemblyMask
{
    std::vector<uint32_t> words;
    int size = 0;

    AssemblyMask() = default;
    explicit AssemblyMask(int bits) : words((bits + 31) / 32, 0u), size(bits) {}
    bool Test(int i) const { return i >= 0 && i < size && ((words[i >> 5] >> (i & 31)) & 1u); }
    void Set(int i, bool value = true)
    {
        if (i < 0 || i >= size)
            return;
        if (value)
            words[i >> 5] |= 1u << (i & 31);
        else
            words[i >> 5] &= ~(1u << (i & 31));
    }
};

// The host clock at the start of a reload.
struct MonoReloadTime
{
    uint64_t startTicks = 0;
};

// Stand-in for the script asset class in stored references until it exists:
// only its stored name is used.
struct MonoScriptReference
{
    static const char* GetClassStringStatic() { return "MonoScript"; }
};

// The stored form of the script set: a "set" of PPtr<MonoScript>.
struct MonoScriptSetTransfer
{
    std::vector<PPtr<MonoScriptReference>> items;
};

template<>
struct SerializeTraits<MonoScriptSetTransfer>
{
    static const char* GetTypeString() { return "set"; }
    template<class TransferFunction>
    static void Transfer(MonoScriptSetTransfer& data, TransferFunction& transfer) { transfer.TransferSTLStyleArray(data.items); }
    static constexpr bool kIsPlainData = false;
    static constexpr size_t kMinimumStreamSize = 4;
};

class MonoManager : public ScriptingManager, public IScriptingTypeProvider
{
    NUVRA_OBJECT_CLASS(MonoManager, ScriptingManager)
    NUVRA_DECLARE_OBJECT_SERIALIZE()
public:
    MonoManager(MemoryLabel label, ObjectCreationMode mode);
    ~MonoManager() override;

    // Starts the runtime's root domain (see InitializeManagedRuntime). The
    // player passes its data folder's "Managed" for both arguments.
    static bool InitializeDomain(const std::vector<std::string>& monoPaths, const std::string& configPath);

    // The whole assembly reload; the mode is not used.
    void AwakeFromLoad(AwakeFromLoadMode mode) override;

    // Version 2: m_Scripts, then m_AssemblyNames.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // 0 on success, 2 when the engine assembly failed (the class tables are
    // then empty and the reload must not go on).
    int BeginReloadAssembly(MonoReloadTime& time);
    // Loads the masked assemblies and rebuilds the class tables; returns the
    // failure flag of LoadAssemblies.
    int EndReloadAssembly(const MonoReloadTime& time, const AssemblyMask& mask);

    // Bit 0 always; bit i >= 2 when its file exists and its name is plain.
    AssemblyMask GetAvailableAssemblyMask();
    // 0 when every selected assembly loaded, 1 when one failed.
    int LoadAssemblies(const AssemblyMask& mask);
    // "Managed/" + the name of the index (relative to the current directory).
    std::string GetAssemblyPath(int index) const;

    // Look-ups. FindClass tries the core library first, then every loaded
    // assembly in index order.
    MonoClass* FindClass(const char* name, const char* nameSpace);
    MonoClass* FindClassInAssembly(const char* name, const char* nameSpace, const char* assembly);
    // Namespace "NuvraEngine" in the engine assembly; logs when missing and
    // not optional.
    MonoClass* GetEngineClass(const char* name, bool optional = false);
    MonoClass* GetEngineClass(const char* name, const char* nameSpace, bool optional);

    int GetAssemblyIndexFromName(const std::string& name) const;
    int GetAssemblyIndexFromImage(MonoImage* image) const;
    MonoImage* GetAssemblyImage(int index) const;
    int GetAssemblyImageCount() const { return static_cast<int>(m_AssemblyImages.size()); }

    const std::vector<std::string>& GetAssemblyNames() const { return m_AssemblyNames; }
    void SetAssemblyNames(const std::vector<std::string>& names) { m_AssemblyNames = names; }
    // The vtable wrapper objects of a ClassID are made from (null when the
    // ClassID has no wrapper class).
    MonoVTable* GetVTableForClassID(int classID) const;

    // The scripting manager's class-per-ClassID table, then the vtables.
    void RebuildClassIDToScriptingClass() override;
    // The classes and methods the engine calls by name, then the project
    // folder handed to the stack-trace utility.
    virtual void RebuildCommonMonoClasses();

    // IScriptingTypeProvider: FindType forwards to FindClass and ignores the
    // assembly name; a type is its class.
    ScriptingClassPtr FindType(const char* assembly, const char* nameSpace, const char* name) override;
    ScriptingTypePtr TypeToClass(ScriptingClassPtr klass) override { return klass; }
    void ReleaseType(ScriptingTypePtr) override {}

    ScriptingTypeRegistry& GetScriptingTypeRegistry() { return m_TypeRegistry; }
    ScriptingMethodRegistry& GetScriptingMethodRegistry() { return m_MethodRegistry; }
    IScriptingMethodFactory& GetScriptingMethodFactory() { return m_MethodFactory; }

private:
    // Clears every table built from the loaded assemblies.
    void EmptyClassTables();
    void ReleaseAllScriptingObjects();

    ScriptingMethodFactory_Mono m_MethodFactory;
    ScriptingTypeRegistry m_TypeRegistry;
    ScriptingMethodRegistry m_MethodRegistry;

    std::vector<MonoImage*> m_AssemblyImages;
    std::vector<std::string> m_AssemblyNames;
    std::vector<MonoVTable*> m_ClassVTables;
};

template<class TransferFunction>
void MonoManager::Transfer(TransferFunction& transfer)
{
    Super::Transfer(transfer);
    transfer.SetVersion(2);

    MonoScriptSetTransfer scripts;
    if constexpr (!TransferFunction::IsReading())
    {
        for (int instanceID : GetScriptIDs())
            scripts.items.emplace_back(instanceID);
    }
    transfer.Transfer(scripts, "m_Scripts");
    if constexpr (TransferFunction::IsReading() || TransferFunction::IsRemapPPtrTransfer())
    {
        std::set<int>& stored = GetScriptIDsForTransfer();
        stored.clear();
        for (const PPtr<MonoScriptReference>& script : scripts.items)
            stored.insert(script.GetInstanceID());
    }
    transfer.Transfer(m_AssemblyNames, "m_AssemblyNames");
}

// The manager of slot 5 (must exist) / or null; MonoManagerExists tells.
MonoManager& GetMonoManager();
MonoManager* GetMonoManagerPtr();
bool MonoManagerExists();

// Accepts a stored assembly name: one plain file name, no folder parts.
bool IsPlainAssemblyFileName(const std::string& name);

// The method of a class in the engine's namespaces ("NuvraEngine", then
// "NuvraEditor", then "NuvraEditorInternal") with any parameter count.
MonoMethod* FindMethodInEngineNamespaces(const char* className, const char* methodName);

// A new managed object for the ClassID's wrapper class, no constructor run;
// null when the ClassID has no vtable.
MonoObject* InstantiateManagedObjectForClassID(int classID);

// The first element of the manager's vtable array (indexed by ClassID) and its
// length, refreshed whenever the array changes; null and 0 without one.
extern MonoVTable** g_ClassIDVTables;
extern int g_ClassIDVTableCount;

// Direct method entries are never made while this is 0 (the start-up sets 0).
extern int g_DirectCallSwitch;

// What the reload asks of the script components and the common-class table,
// which live with the scripting manager's parts. Each hook may be null.
struct MonoManagerHooks
{
    // Unbinds and drops the managed instances of every script component
    // (in script execution order) before the assemblies go away.
    void (*releaseScriptInstances)() = nullptr;
    // Zeroes the common-class table.
    void (*clearCommonClasses)() = nullptr;
    // Fills the common-class table from the loaded assemblies.
    void (*rebuildCommonClasses)(MonoManager& manager) = nullptr;
    // The static StackTraceUtility.SetProjectFolder(string) once resolved.
    MonoMethod* (*getSetProjectFolderMethod)() = nullptr;
};
MonoManagerHooks& GetMonoManagerHooks();

// Records the manager's class with the class registry (the module's
// class-recording step; the player calls it before the classes register).
void RecordClassCallbacks_MonoManager();
