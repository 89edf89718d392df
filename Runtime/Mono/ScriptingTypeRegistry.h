// Managed types named by text (assembly, namespace, class name) or by the
// runtime's class handle, turned into the engine's type handle once and
// remembered. In this runtime a type is its class. Emptied when the managed
// domain is reloaded; main thread only.
#pragma once

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <map>
#include <string>
#include <utility>

typedef MonoClass* ScriptingClassPtr;
typedef MonoClass* ScriptingTypePtr;

// A generic type definition or an instance of one (an inflated class).
bool IsGenericScriptingClass(ScriptingClassPtr klass);

// How the registry finds classes; implemented by the managed runtime manager.
class IScriptingTypeProvider
{
public:
    virtual ~IScriptingTypeProvider() = default;
    // The class of (namespace, name); null when there is none. The assembly
    // name may be ignored by the provider.
    virtual ScriptingClassPtr FindType(const char* assembly, const char* nameSpace, const char* name) = 0;
    // The engine's type for a runtime class (this runtime: the class itself).
    virtual ScriptingTypePtr TypeToClass(ScriptingClassPtr klass) = 0;
    // Releases a type handed out earlier (nothing for this runtime).
    virtual void ReleaseType(ScriptingTypePtr type) = 0;
};

class ScriptingTypeRegistry
{
public:
    explicit ScriptingTypeRegistry(IScriptingTypeProvider* provider) : m_Provider(provider) {}

    // By name; a miss asks the provider and remembers the answer, null too.
    // The full name is "Namespace.Name", or Name alone for an empty namespace.
    ScriptingTypePtr GetType(const char* assembly, const char* nameSpace, const char* name);
    // By class; a miss asks the provider. Null gives null.
    ScriptingTypePtr GetTypeForClass(ScriptingClassPtr klass);
    // The type a managed System.Type object describes; null for null.
    ScriptingTypePtr GetTypeForSystemType(MonoReflectionType* systemType);
    void Clear();

    size_t CachedNameCount() const { return m_TypesByName.size(); }

private:
    IScriptingTypeProvider* m_Provider;
    std::map<std::pair<std::string, std::string>, ScriptingTypePtr> m_TypesByName;
    std::map<ScriptingClassPtr, ScriptingTypePtr> m_TypesByClass;
};
