// The managed runtime manager: assembly list, loading and reload, class
// tables and look-ups, and the method factory.
#include "Runtime/Mono/MonoManager.h"

#include "Runtime/Core/Files/FileSystem.h"
#include "Runtime/Core/Managers/CallbackList.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Core/Utility/MonotonicClock.h"
#include "Runtime/Core/Services/LoadingServices.h"
#include "Runtime/Core/Transfer/TransferAll.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/ScriptingInvocation.h"

#include <mono/metadata/assembly.h>
#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/loader.h>

#include <algorithm>
#include <cstring>

// Brings the managed assemblies into the process and answers look-ups for their classes and
// methods. Loading the manager object drives it: AwakeFromLoad runs BeginReloadAssembly, which
// drops what is tied to earlier assemblies and loads the engine assembly alone, then
// EndReloadAssembly, which loads the rest and rebuilds the class tables. Names, images and mask
// bits share one index, with slot 0 for the engine assembly and script assemblies from slot 2. The
// vtable table is also published through globals, so managed objects can be created by class id
// without going through the manager.
NUVRA_IMPLEMENT_OBJECT_CLASS(MonoManager)
NUVRA_IMPLEMENT_OBJECT_SERIALIZE(MonoManager)

MonoVTable** g_ClassIDVTables = nullptr;
// Pointer and count describe the live manager's m_ClassVTables, which owns the memory; they must
// change together, or InstantiateManagedObjectForClassID would read past the table.
int g_ClassIDVTableCount = 0;
int g_DirectCallSwitch = 0;

namespace MonoManagerDetail
{
    const char* const kSourcePath = "Runtime/Mono/MonoManager";
    // The callback list run before script classes are reloaded.
    constexpr int kScriptsReloadCallbacks = 1;


    MonoMethod* GetDirectMethodEntryMethod(MonoMethod* method)
    {
        // This runtime has no public look-up of precompiled method code, and
        // the start-up keeps direct calls off.
        (void)method;
        return nullptr;
    }
}

MonoManagerHooks& GetMonoManagerHooks()
{
    // Filled by static initialisers of other files: made on first use.
    static MonoManagerHooks hooks;
    return hooks;
}

// ---------------------------------------------------------------------------
// Method factory

ScriptingMethod* ScriptingMethodFactory_Mono::Produce(ScriptingClassPtr klass, const char* name, int flags)
{
    if (klass == nullptr || name == nullptr)
        return nullptr;
    void* iterator = nullptr;
    // The iterator walks the methods klass itself declares, not inherited ones, and the first
    // overload that passes the flags wins. With Run(int) declared before Run() and
    // kScriptingMethodNoParameters set, Run(int) is skipped and Run() is produced.
    while (MonoMethod* method = mono_class_get_methods(klass, &iterator))
    {
        if (std::strcmp(mono_method_get_name(method), name) != 0)
            continue;
        MonoMethodSignature* signature = mono_method_signature(method);
        if (signature == nullptr)
            continue;
        const bool isInstance = mono_signature_is_instance(signature) != 0;
        if ((flags & kScriptingMethodInstanceOnly) && !isInstance)
            continue;
        if ((flags & kScriptingMethodStaticOnly) && isInstance)
            continue;
        if ((flags & kScriptingMethodNoParameters) && mono_signature_get_param_count(signature) != 0)
            continue;
        return ProduceForMethod(method);
    }
    return nullptr;
}

// Each call allocates a new record, which Release deletes; nothing here looks for an earlier
// record of the same method.
ScriptingMethod* ScriptingMethodFactory_Mono::ProduceForMethod(ScriptingMethodPtr method)
{
    if (method == nullptr)
        return nullptr;
    MonoMethodSignature* signature = mono_method_signature(method);
    if (signature == nullptr)
    {
        // This runtime keeps no public loader error to turn into an exception:
        // the method is named instead.
        char* fullName = mono_method_full_name(method, 1);
        ErrorString(std::string("Error looking up signature for method ") + (fullName != nullptr ? fullName : ""));
        mono_free(fullName);
        return nullptr;
    }
    ScriptingMethod* record = new ScriptingMethod();
    record->monoMethod = method;
    record->isInstance = mono_signature_is_instance(signature) ? 1 : 0;
    if (record->isInstance && mono_signature_get_param_count(signature) == 0 && g_DirectCallSwitch != 0)
        record->directEntry = MonoManagerDetail::GetDirectMethodEntryMethod(method);
    return record;
}

void ScriptingMethodFactory_Mono::Release(ScriptingMethod* method)
{
    delete method;
}

// ---------------------------------------------------------------------------
// Manager

MonoManager::MonoManager(MemoryLabel label, ObjectCreationMode mode)
    : ScriptingManager(label, mode)
    , m_TypeRegistry(this)
    , m_MethodRegistry(&m_MethodFactory, &m_TypeRegistry)
{
    // A second manager (a copy being read or written) leaves the live
    // manager's tables alone.
    if (GetGameManagerPointerByIndex(kMonoManagerSlot) == this)
    {
        g_ClassIDVTables = nullptr;
        g_ClassIDVTableCount = 0;
        if (GetMonoManagerHooks().clearCommonClasses != nullptr)
            GetMonoManagerHooks().clearCommonClasses();
    }
}

MonoManager::~MonoManager()
{
    // A copy's table never equals the published pointer, so destroying a copy leaves the globals
    // set. Destroying the manager that published them clears them before its vector frees the
    // memory.
    if (g_ClassIDVTables != nullptr && g_ClassIDVTables == m_ClassVTables.data())
    {
        g_ClassIDVTables = nullptr;
        g_ClassIDVTableCount = 0;
    }
    m_MethodRegistry.Clear();
    m_TypeRegistry.Clear();
}

bool MonoManager::InitializeDomain(const std::vector<std::string>& monoPaths, const std::string& configPath)
{
    return InitializeManagedRuntime(monoPaths, configPath);
}

// The result 2 means the engine assembly failed to load, and the second half is skipped: it would
// build class tables without engine classes. The result of EndReloadAssembly is not used, so a
// script assembly that fails is logged and loading goes on.
void MonoManager::AwakeFromLoad(AwakeFromLoadMode mode)
{
    Super::AwakeFromLoad(mode);
    MonoReloadTime time;
    if (BeginReloadAssembly(time) != 2)
        EndReloadAssembly(time, GetAvailableAssemblyMask());
}

// Keeps the path built from a name directly inside Managed: "Game.dll" passes, while
// "../Game.dll", "C:Game.dll" and ".." are refused. The length must be 1 to 255 bytes.
bool IsPlainAssemblyFileName(const std::string& name)
{
    if (name.empty() || name.size() > 255 || name == "." || name == "..")
        return false;
    for (char c : name)
    {
        if (c == '/' || c == '\\' || c == '\0' || c == ':')
            return false;
    }
    return true;
}

// The result is relative, for example "Managed/Game.dll", and needs PathToAbsolute before file
// access. The name is not checked here; callers test it with IsPlainAssemblyFileName before they
// use the file.
std::string MonoManager::GetAssemblyPath(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_AssemblyNames.size()))
        return std::string();
    return "Managed/" + m_AssemblyNames[index];
}

AssemblyMask MonoManager::GetAvailableAssemblyMask()
{
    // Without names the engine assembly still has its bit: loading then finds
    // no name for it and does nothing.
    const int count = std::max<int>(1, static_cast<int>(m_AssemblyNames.size()));
    AssemblyMask mask(count);
    mask.Set(0);
    // Slot 1 is left clear, and slot 0 is set without a look at the disk. A script assembly that
    // is not on disk is left out and so causes no load failure: with slots 0 to 3 and only the
    // file of slot 2 present, bits 0 and 2 are set.
    for (int i = 2; i < static_cast<int>(m_AssemblyNames.size()); ++i)
    {
        if (!IsPlainAssemblyFileName(m_AssemblyNames[i]))
        {
            ErrorString("Assembly name '" + m_AssemblyNames[i] + "' is not a plain file name in Managed; it is not loaded");
            continue;
        }
        if (FileExists(PathToAbsolute(GetAssemblyPath(i))))
            mask.Set(i);
    }
    return mask;
}

int MonoManager::LoadAssemblies(const AssemblyMask& mask)
{
    int failed = 0;
    bool loadedEngineAssembly = false;
    const int nameCount = static_cast<int>(m_AssemblyNames.size());
    for (int i = 0; i < mask.size && i < nameCount; ++i)
    {
        if (!mask.Test(i))
        {
            // A clear bit empties the slot, so within its size the mask states the whole wanted
            // set, not additions to it. Slots past the end of the vector need nothing: resize
            // fills gaps with null.
            if (i < static_cast<int>(m_AssemblyImages.size()))
                m_AssemblyImages[i] = nullptr;
            continue;
        }
        if (static_cast<int>(m_AssemblyImages.size()) < i + 1)
            m_AssemblyImages.resize(i + 1, nullptr);
        // The engine assembly loaded by BeginReloadAssembly is kept when EndReloadAssembly comes
        // with the full mask, while script slots are loaded again each time. This also keeps
        // RegisterUECatcher from being called a second time in that pass.
        if (i < 2 && m_AssemblyImages[i] != nullptr)
            continue;

        m_AssemblyImages[i] = nullptr;
        const std::string relativePath = GetAssemblyPath(i);
        if (i < 2)
            loadedEngineAssembly = true;
        if (IsPlainAssemblyFileName(m_AssemblyNames[i]))
            m_AssemblyImages[i] = LoadAssemblyImageFromFile(PathToAbsolute(relativePath), relativePath);
        else
            ErrorString("Assembly name '" + m_AssemblyNames[i] + "' is not a plain file name in Managed; it is not loaded");

        if (m_AssemblyImages[i] == nullptr)
        {
            const std::string message = "Loading script assembly \"" + relativePath + "\" failed!";
            ReportLogMessage(message.c_str(), 0, MonoManagerDetail::kSourcePath, __LINE__, kLogModeError, 0, GetInstanceID());
            failed = 1;
        }
    }
    if (loadedEngineAssembly)
        CallStaticMethodByName("UnhandledExceptionHandler", "RegisterUECatcher", nullptr);
    return failed;
}

void MonoManager::ReleaseAllScriptingObjects()
{
    // Script instances are released first through the hook; the sweep then clears the cached
    // managed objects left on native objects, so that none still refers to classes about to be
    // dropped.
    if (GetMonoManagerHooks().releaseScriptInstances != nullptr)
        GetMonoManagerHooks().releaseScriptInstances();
    std::vector<Object*> objects;
    Object::FindAllDerivedObjectPointers(ClassID::Object, &objects, false);
    for (Object* object : objects)
    {
        if (object->GetCachedScriptingObject() != nullptr)
            object->SetCachedScriptingObject(nullptr);
    }
}

void MonoManager::EmptyClassTables()
{
    ClearClassTables();
    m_ClassVTables.clear();
    g_ClassIDVTables = nullptr;
    g_ClassIDVTableCount = 0;
    if (GetMonoManagerHooks().clearCommonClasses != nullptr)
        GetMonoManagerHooks().clearCommonClasses();
}

int MonoManager::BeginReloadAssembly(MonoReloadTime& time)
{
    ConsolePrintf("Begin MonoManager ReloadAssembly\n");
    if (LoadingServices* loading = GetLoadingServices())
        loading->StopPreloadManager();
    time.startTicks = GetMonotonicTicks();

    if (!m_AssemblyImages.empty())
        ErrorString("Reload Assembly may not be called multiple times in the player");

    ReleaseAllScriptingObjects();
    // Whatever holds managed field offsets lets go of them here.
    GetCallbackListTable().Invoke(MonoManagerDetail::kScriptsReloadCallbacks);
    if (GetMonoManagerHooks().clearCommonClasses != nullptr)
        GetMonoManagerHooks().clearCommonClasses();
    m_MethodRegistry.Clear();
    m_TypeRegistry.Clear();

    // LoadAssemblies skips an engine slot that is not null, so without this a repeated reload
    // would keep the old image.
    std::fill(m_AssemblyImages.begin(), m_AssemblyImages.end(), nullptr);
    ConfigureRuntimeSecurity();

    // Two slots with just bit 0 set: the engine assembly loads alone, and its failure is known
    // before script assemblies are touched.
    AssemblyMask engineOnly(2);
    engineOnly.Set(0);
    const int failed = LoadAssemblies(engineOnly);
    CollectAllManagedGarbage();
    if (failed)
    {
        for (int i = 0; i < 2 && i < static_cast<int>(m_AssemblyImages.size()); ++i)
            m_AssemblyImages[i] = nullptr;
        EmptyClassTables();
        return 2;
    }
    return 0;
}

int MonoManager::EndReloadAssembly(const MonoReloadTime& time, const AssemblyMask& mask)
{
    const int failed = LoadAssemblies(mask);
    RebuildClassIDToScriptingClass();
    RebuildCommonMonoClasses();

    // Both checks expect no script components or scripts to exist yet at this point. They log an
    // error and leave the return value alone.
    if (Object::FindAllDerivedObjects(ClassID::MonoBehaviour, nullptr, false) != 0)
        ErrorString("Object::FindAllDerivedObjects (ClassID(MonoBehaviour), NULL) != 0");
    if (Object::FindAllDerivedObjects(ClassID::MonoScript, nullptr, false) != 0)
        ErrorString("Object::FindAllDerivedObjects (ClassID(MonoScript), NULL) != 0");

    // startTicks was taken in BeginReloadAssembly, after preloading was stopped, so the time spans
    // both halves. Ticks count as nanoseconds: 1500000000 prints as 1.500.
    const uint64_t elapsed = GetMonotonicTicks() - time.startTicks;
    ConsolePrintf("- Completed reload, in %6.3f seconds\n", static_cast<double>(static_cast<float>(elapsed * 1e-9)));
    return failed;
}

void MonoManager::RebuildClassIDToScriptingClass()
{
    ScriptingManager::RebuildClassIDToScriptingClass();

    int length = 0;
    // length ends as the highest class id with a managed class plus one: with classes at 1, 4 and
    // 114 it is 115, and the ids between them stay null in the table.
    for (int classID = 0; classID < kClassIDMatrixSize; ++classID)
    {
        if (GetClassForClassID(classID) != nullptr)
            length = classID + 1;
    }
    m_ClassVTables.assign(static_cast<size_t>(length), nullptr);
    MonoDomain* domain = mono_domain_get();
    for (int classID = 0; classID < length && domain != nullptr; ++classID)
    {
        if (MonoClass* klass = GetClassForClassID(classID))
            m_ClassVTables[classID] = mono_class_vtable(domain, klass);
    }
    // Taken after assign, which may move the storage; a pointer kept from before could be stale.
    g_ClassIDVTables = m_ClassVTables.empty() ? nullptr : m_ClassVTables.data();
    g_ClassIDVTableCount = static_cast<int>(m_ClassVTables.size());
}

void MonoManager::RebuildCommonMonoClasses()
{
    if (GetMonoManagerHooks().rebuildCommonClasses != nullptr)
        GetMonoManagerHooks().rebuildCommonClasses(*this);
    MonoMethod* setProjectFolder = GetMonoManagerHooks().getSetProjectFolderMethod != nullptr
        ? GetMonoManagerHooks().getSetProjectFolderMethod() : nullptr;
    if (setProjectFolder == nullptr)
        return;
    if (!IsCurrentThreadAttachedToScripting())
    {
        ErrorString("Thread is not attached to scripting runtime");
        return;
    }
    std::string folder = GetCurrentDirectoryPath();
    // "/data/game" is passed as "/data/game/"; an empty path stays empty instead of turning into
    // the root.
    if (!folder.empty())
        folder += '/';
    void* arguments[] = { CreateManagedString(folder.c_str()) };
    MonoObject* exception = nullptr;
    mono_runtime_invoke(setProjectFolder, nullptr, arguments, &exception);
    if (exception != nullptr)
        ReportManagedException(exception, 0, "");
}

MonoImage* MonoManager::GetAssemblyImage(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_AssemblyImages.size()))
        return nullptr;
    return m_AssemblyImages[index];
}

// A name listed twice (slot 1, which is never loaded, and again at slot 2
// or later) answers with the slot that holds a loaded assembly.
int MonoManager::GetAssemblyIndexFromName(const std::string& name) const
{
    int first = -1;
    for (size_t i = 0; i < m_AssemblyNames.size(); ++i)
    {
        if (m_AssemblyNames[i] != name)
            continue;
        if (i < m_AssemblyImages.size() && m_AssemblyImages[i] != nullptr)
            return static_cast<int>(i);
        // Kept as a fallback, because a later slot of the same name may be loaded. With the name
        // in slots 1 and 2 the answer is 2 once slot 2 has an image, and 1 before that.
        if (first < 0)
            first = static_cast<int>(i);
    }
    return first;
}

int MonoManager::GetAssemblyIndexFromImage(MonoImage* image) const
{
    for (size_t i = 0; i < m_AssemblyImages.size(); ++i)
    {
        if (m_AssemblyImages[i] == image)
            return static_cast<int>(i);
    }
    return -1;
}

MonoClass* MonoManager::FindClass(const char* name, const char* nameSpace)
{
    if (name == nullptr || !IsManagedRuntimeInitialized())
        return nullptr;
    // The core library is asked first, then the slots in index order, so on equal names the core
    // library's class wins, then that of the lowest slot.
    if (MonoClass* klass = FindClassInImage(mono_get_corlib(), nameSpace, name))
        return klass;
    for (MonoImage* image : m_AssemblyImages)
    {
        if (MonoClass* klass = FindClassInImage(image, nameSpace, name))
            return klass;
    }
    return nullptr;
}

MonoClass* MonoManager::FindClassInAssembly(const char* name, const char* nameSpace, const char* assembly)
{
    if (name == nullptr || assembly == nullptr || !IsManagedRuntimeInitialized())
        return nullptr;
    MonoImage* image = nullptr;
    const int index = GetAssemblyIndexFromName(assembly);
    // A listed name settles the matter even if its slot is empty: FindLoadedAssemblyImage is asked
    // just for names not in the list. The list is matched exactly, extension included.
    if (index >= 0)
    {
        image = GetAssemblyImage(index);
    }
    else
        image = FindLoadedAssemblyImage(assembly);
    return FindClassInImage(image, nameSpace, name);
}

MonoClass* MonoManager::GetEngineClass(const char* name, bool optional)
{
    return GetEngineClass(name, "NuvraEngine", optional);
}

MonoClass* MonoManager::GetEngineClass(const char* name, const char* nameSpace, bool optional)
{
    // Searches slot 0 alone, unlike FindClass. With optional set a missing class is not logged;
    // null is returned either way.
    MonoClass* klass = FindClassInImage(GetAssemblyImage(0), nameSpace, name);
    if (klass == nullptr && !optional)
    {
        ErrorString(std::string("Mono Class ") + (name != nullptr ? name : "") +
            " couldn't be found! This might lead to random crashes later on!");
    }
    return klass;
}

MonoVTable* MonoManager::GetVTableForClassID(int classID) const
{
    if (classID < 0 || classID >= static_cast<int>(m_ClassVTables.size()))
        return nullptr;
    return m_ClassVTables[classID];
}

ScriptingClassPtr MonoManager::FindType(const char* /*assembly*/, const char* nameSpace, const char* name)
{
    // The assembly is ignored, and the argument order turns round: FindClass takes the name before
    // the namespace.
    return FindClass(name, nameSpace);
}

// ---------------------------------------------------------------------------
// Free functions

MonoManager* GetMonoManagerPtr()
{
    return static_cast<MonoManager*>(GetGameManagerPointerByIndex(kMonoManagerSlot));
}

MonoManager& GetMonoManager()
{
    return static_cast<MonoManager&>(GetGameManagerByIndex(kMonoManagerSlot));
}

bool MonoManagerExists()
{
    return GetGameManagerPointerByIndex(kMonoManagerSlot) != nullptr;
}

MonoMethod* FindMethodInEngineNamespaces(const char* className, const char* methodName)
{
    MonoManager* manager = GetMonoManagerPtr();
    if (manager == nullptr || className == nullptr || methodName == nullptr)
        return nullptr;
    MonoClass* klass = manager->FindClass(className, "NuvraEngine");
    if (klass == nullptr)
        klass = manager->FindClass(className, "NuvraEditor");
    if (klass == nullptr)
        klass = manager->FindClass(className, "NuvraEditorInternal");
    if (klass == nullptr)
        return nullptr;
    // -1 accepts any parameter count, so with overloads the first one found by name is returned.
    // The class is settled before this: a method missing from it is not sought in the next
    // namespace.
    return mono_class_get_method_from_name(klass, methodName, -1);
}

MonoObject* InstantiateManagedObjectForClassID(int classID)
{
    // Ids from 0 to count - 1 are in range, but the table holds null for an id without a managed
    // class, hence the second test below.
    if (g_ClassIDVTables == nullptr || classID < 0 || classID >= g_ClassIDVTableCount)
        return nullptr;
    MonoVTable* vtable = g_ClassIDVTables[classID];
    if (vtable == nullptr)
        return nullptr;
    // Memory only: no constructor runs.
    MonoObject* object = mono_object_new_alloc_specific(vtable);
    return object;
}
