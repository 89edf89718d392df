// The scripting manager's class tables, script set and script cache map.
#include "Runtime/Mono/ScriptingManager.h"

#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Objects/ManagerContext.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/TextAsset.h"

#include <algorithm>
#include <cstring>

namespace ScriptingManagerDetail
{
    // Orders a table entry against a bare class handle, so the binary searches below can compare
    // by the pair's first member alone.
    bool ClassPairLess(const std::pair<MonoClass*, int>& a, MonoClass* b) { return a.first < b; }

    // klass is root or derives from it.
    bool DerivesFrom(MonoClass* klass, MonoClass* root)
    {
        // Null handles count as not deriving, so callers pass failed look-ups and the parent of a
        // root class straight in.
        return klass != nullptr && root != nullptr && (klass == root || mono_class_is_subclass_of(klass, root, 0));
    }
}

ScriptingManager::ScriptingManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode)
{
    // The runtime manager that derives from this one takes the slot itself.
    if (GetGameManagerPointerByIndex(kMonoManagerSlot) == nullptr)
        SetGameManagerByIndex(kMonoManagerSlot, this);
}

ScriptingManager::~ScriptingManager()
{
    // The map owns one reference to each cache. Giving it back destroys a cache only when nobody
    // else still holds one.
    for (auto& entry : m_ScriptCaches)
        entry.second->Release();
    m_ScriptCaches.clear();
    // The global pointer is reset only when it points into this manager's own array, which is
    // about to be freed; another manager's array stays published.
    if (ClassIDScriptingClasses == m_ClassIDToClass.data())
        ClassIDScriptingClasses = nullptr;
}

ScriptingManager& GetScriptingManager()
{
    return *GetScriptingManagerPointer();
}

ScriptingManager* GetScriptingManagerPointer()
{
    // The game manager destructor clears the slot, so this never dangles.
    return dynamic_cast<ScriptingManager*>(GetGameManagerPointerByIndex(kMonoManagerSlot));
}

void ScriptingManager::ClearClassTables()
{
    // Clearing the vector does not reset the global pointer to its storage, so both must change
    // together or readers would still reach the old class handles.
    m_ClassIDToClass.clear();
    m_ClassToClassID.clear();
    ClassIDScriptingClasses = nullptr;
}

void ScriptingManager::RebuildClassIDToScriptingClass()
{
    std::vector<int> classIDs;
    FindAllDerivedClasses(ClassID::Object, classIDs, false);
    // The array is indexed by ClassID, so it needs one element more than the highest id: ids 1, 4
    // and 20 give 21 elements. Starting at 1 keeps it non-empty even without registered classes.
    int size = 1;
    for (int classID : classIDs)
        size = std::max(size, classID + 1);

    // Assigning may move the storage, so the global pointer is taken again right after. Both
    // tables are reset before the engine image is looked up, so an early return leaves null
    // entries and no stale handles.
    m_ClassIDToClass.assign(static_cast<size_t>(size), nullptr);
    ClassIDScriptingClasses = m_ClassIDToClass.data();
    m_ClassToClassID.clear();

    MonoImage* engine = FindLoadedAssemblyImage("NuvraEngine.dll");
    if (engine == nullptr)
        return;
    MonoClass* root = mono_class_from_name(engine, "NuvraEngine", "Object");
    if (root == nullptr)
        return;

    for (int classID : classIDs)
    {
        // The wrapper of the class itself or of its nearest base that has one.
        for (int current = classID; current >= 0;)
        {
            MonoClass* klass = mono_class_from_name(engine, "NuvraEngine", ClassIDToString(current).c_str());
            // A class that merely shares the name but does not derive from the root is passed
            // over, and the search goes on with the native base.
            if (ScriptingManagerDetail::DerivesFrom(klass, root))
            {
                m_ClassIDToClass[static_cast<size_t>(classID)] = klass;
                // Only exact matches enter the reverse map. If id 30 has no wrapper and its base 8
                // has one, slot 30 holds the class of 8, while the reverse look-up of that class
                // still gives 8.
                if (current == classID)
                {
                    // Inserting at the lower bound keeps the vector sorted by handle, which
                    // ClassIDForScriptingClass relies on.
                    auto at = std::lower_bound(m_ClassToClassID.begin(), m_ClassToClassID.end(), klass,
                        &ScriptingManagerDetail::ClassPairLess);
                    if (at != m_ClassToClassID.end() && at->first == klass)
                        at->second = classID;
                    else
                        m_ClassToClassID.insert(at, { klass, classID });
                }
                break;
            }
            // Object is the last candidate. When it has no wrapper either, the slot stays null.
            if (current == ClassID::Object)
                break;
            current = GetSuperClassID(current);
        }
    }
}

MonoClass* ScriptingManager::GetClassForClassID(int classID) const
{
    // Every id is out of range while the table is empty, so look-ups after ClearClassTables give
    // null.
    if (classID < 0 || static_cast<size_t>(classID) >= m_ClassIDToClass.size())
        return nullptr;
    return m_ClassIDToClass[static_cast<size_t>(classID)];
}

int ScriptingManager::ClassIDForScriptingClass(MonoClass* klass) const
{
    // The lower bound is the first entry not below klass, which may belong to another class, hence
    // the equality test.
    auto at = std::lower_bound(m_ClassToClassID.begin(), m_ClassToClassID.end(), klass,
        &ScriptingManagerDetail::ClassPairLess);
    if (at != m_ClassToClassID.end() && at->first == klass)
        return at->second;
    return -1;
}

template<class Match>
TextAsset* ScriptingManager::FindScript(Match match)
{
    // The loop header does not advance the iterator, because erasing already yields the next
    // element.
    for (auto it = m_Scripts.begin(); it != m_Scripts.end();)
    {
        Object* object = InstanceIDToObjectThreadSafe(*it);
        TextAsset* script = object != nullptr && object->IsDerivedFrom(ClassID::TextAsset)
            ? static_cast<TextAsset*>(object) : nullptr;
        // Ids that resolve to nothing or to an object that is no text asset are dropped. Stale ids
        // behind the first match stay until a later search reaches them.
        if (script == nullptr)
        {
            it = m_Scripts.erase(it);
            continue;
        }
        if (match(*script))
            return script;
        ++it;
    }
    return nullptr;
}

TextAsset* ScriptingManager::FindScriptByClassName(const std::string& name)
{
    // Only the class name is compared, so among scripts of the same name in different namespaces
    // the lowest instance id wins.
    return FindScript([&name](TextAsset& script) { return script.GetScriptClassName() == name; });
}

MonoScript* ScriptingManager::FindScriptByFullName(const std::string& className, const std::string& nameSpace,
    const std::string& assemblyName)
{
    // The static cast holds because the predicate accepts only assets that passed the dynamic
    // cast; a null result passes through unchanged.
    return static_cast<MonoScript*>(FindScript([&](TextAsset& asset) {
        const MonoScript* script = dynamic_cast<const MonoScript*>(&asset);
        return script != nullptr && script->GetScriptClassName() == className && script->GetNameSpace() == nameSpace &&
            script->GetAssemblyName() == assemblyName;
    }));
}

MonoScript* ScriptingManager::FindScriptByClass(MonoClass* klass)
{
    // Without this test a null klass would match the first script whose own class is null.
    if (klass == nullptr)
        return nullptr;
    return static_cast<MonoScript*>(FindScript([klass](TextAsset& asset) {
        const MonoScript* script = dynamic_cast<const MonoScript*>(&asset);
        return script != nullptr && script->GetClass() == klass;
    }));
}

void ScriptingManager::RegisterScript(TextAsset* script)
{
    // The set stores ids and not pointers, so registering a script twice changes nothing.
    m_Scripts.insert(script != nullptr ? script->GetInstanceID() : 0);
}

ScriptCacheBase* ScriptingManager::FindScriptCache(int keyHash) const
{
    auto it = m_ScriptCaches.find(keyHash);
    return it != m_ScriptCaches.end() ? it->second : nullptr;
}

void ScriptingManager::RegisterScriptCache(ScriptCacheBase* cache)
{
    // When the key is taken, the cache already stored stays and the new one gains no reference.
    if (cache == nullptr || m_ScriptCaches.count(cache->GetKeyHash()) != 0)
        return;
    cache->AddRef();
    m_ScriptCaches.emplace(cache->GetKeyHash(), cache);
}

void ScriptingManager::ReleaseScriptCache(int keyHash)
{
    auto it = m_ScriptCaches.find(keyHash);
    // With a count of 2 someone besides the map still uses the cache and the entry stays; with 1
    // only the map's reference is left.
    if (it == m_ScriptCaches.end() || it->second->GetRefCount() > 1)
        return;
    ScriptCacheBase* cache = it->second;
    // The entry goes before the release, so the map never holds a destroyed cache. The pointer was
    // copied out first because erasing invalidates the iterator.
    m_ScriptCaches.erase(it);
    cache->Release();
}

int ScriptingClassToClassID(MonoClass* klass)
{
    const CommonScriptingClasses& common = GetCommonScriptingClasses();
    MonoClass* engineObject = common.GetClass(kCommonObject);
    MonoClass* monoBehaviour = common.GetClass(kCommonMonoBehaviour);
    // Climbs one parent per round and ends once the class no longer derives from the engine's root
    // object, which includes running out of parents.
    while (ScriptingManagerDetail::DerivesFrom(klass, engineObject))
    {
        const char* name = mono_class_get_name(klass);
        if (std::strcmp(name, "ScriptableObject") == 0 && std::strcmp(mono_class_get_namespace(klass), "NuvraEngine") == 0)
            name = "MonoBehaviour";
        int classID = StringToClassID(name);
        // A script class may share its name with an unrelated native class. A MonoBehaviour
        // subclass named Camera must not be taken for the native camera, so that id is dropped and
        // the parent is tried.
        if (classID >= 0 && ScriptingManagerDetail::DerivesFrom(klass, monoBehaviour) &&
            !IsDerivedFromClassID(classID, ClassID::MonoBehaviour))
            classID = -1;
        if (classID >= 0)
            return classID;
        klass = mono_class_get_parent(klass);
    }
    return -1;
}
