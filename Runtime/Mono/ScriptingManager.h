// The scripting manager: the global game manager holding the scripting tables
// that do not depend on the runtime's details — the set of scripts the build
// knows, the managed wrapper class of every native ClassID and back, and the
// registry of per-class script caches. The runtime manager derives from it and
// fills the tables once the assemblies are loaded; the common classes record
// lives beside it (CommonScriptingClasses.h).
//
// Main thread only.
#pragma once

#include "Runtime/Core/Objects/GameManager.h"

#include <mono/metadata/class.h>

#include <atomic>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class MonoScript;
class TextAsset;

// What the manager needs of a per-class script cache: the key it is stored
// under and a reference count. The map holds one reference to each cache.
class ScriptCacheBase
{
public:
    explicit ScriptCacheBase(int keyHash) : m_KeyHash(keyHash) {}
    virtual ~ScriptCacheBase() = default;

    int GetKeyHash() const { return m_KeyHash; }
    int GetRefCount() const { return m_RefCount.load(); }
    void AddRef() { m_RefCount.fetch_add(1); }
    // Destroys the cache when this was the last reference.
    void Release()
    {
        if (m_RefCount.fetch_sub(1) == 1)
            delete this;
    }

private:
    int m_KeyHash;
    std::atomic<int> m_RefCount { 1 };
};

// Points at the first element of the class-per-ClassID array (null while empty).
inline MonoClass** ClassIDScriptingClasses = nullptr;

class ScriptingManager : public GlobalGameManager
{
public:
    // Empty tables; the manager takes manager-context slot 5 when it is free.
    ScriptingManager(MemoryLabel label, ObjectCreationMode mode);
    ~ScriptingManager() override;

    // Rebuilds the class-per-ClassID array and the class-to-ClassID map from
    // the class registry and the engine image's classes: a native class is
    // represented by the wrapper of its nearest base that has one, and only
    // exact wrapper classes are in the reverse map.
    virtual void RebuildClassIDToScriptingClass();
    // Empties both class tables (the assemblies are being unloaded).
    void ClearClassTables();

    // Null when none, no bound check beyond the array's size.
    MonoClass* GetClassForClassID(int classID) const;
    // -1 when the class is not the exact wrapper class of a native class.
    int ClassIDForScriptingClass(MonoClass* klass) const;

    // Script set. Lookups walk the ids in ascending order, resolving each to
    // its script (it may be loaded from its file); ids that no longer resolve
    // are erased on the way. The first match is returned, null when none.
    TextAsset* FindScriptByClassName(const std::string& name);
    // The script whose class name, namespace and assembly name all equal these.
    MonoScript* FindScriptByFullName(const std::string& className, const std::string& nameSpace,
        const std::string& assemblyName);
    // The script whose class is klass; null for a null class.
    MonoScript* FindScriptByClass(MonoClass* klass);
    void RegisterScript(TextAsset* script);
    const std::set<int>& GetScriptIDs() const { return m_Scripts; }
    std::set<int>& GetScriptIDsForTransfer() { return m_Scripts; }

    // Script caches, keyed by their key hash.
    ScriptCacheBase* FindScriptCache(int keyHash) const;
    // Stores the cache (taking a reference) when no cache has its key.
    void RegisterScriptCache(ScriptCacheBase* cache);
    // After a release left the cache referenced: when only the map's
    // reference remains, the key is erased and the cache destroyed.
    void ReleaseScriptCache(int keyHash);

private:
    // The first script whose text asset satisfies match, pruning stale ids
    // (defined with the lookups that use it).
    template<class Match>
    TextAsset* FindScript(Match match);

    std::set<int> m_Scripts;
    std::vector<MonoClass*> m_ClassIDToClass;
    // Sorted by class handle, searched by binary search.
    std::vector<std::pair<MonoClass*, int>> m_ClassToClassID;
    std::map<int, ScriptCacheBase*> m_ScriptCaches;
};

// The process's scripting manager (the one in manager-context slot 5); every
// caller of the first form assumes it exists.
ScriptingManager& GetScriptingManager();
ScriptingManager* GetScriptingManagerPointer();

// The ClassID whose objects a managed class stands for: the class's own name
// (ScriptableObject read as MonoBehaviour), else its nearest parent's that
// names a native class; script classes give the script component's ClassID.
// -1 for classes not derived from NuvraEngine.Object.
int ScriptingClassToClassID(MonoClass* klass);
