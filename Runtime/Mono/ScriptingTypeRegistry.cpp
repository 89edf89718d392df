// Type look-ups with a name cache and a class cache.
#include "Runtime/Mono/ScriptingTypeRegistry.h"

#include <mono/metadata/metadata.h>
#include <mono/metadata/reflection.h>

#include <cstring>

// Turns a name, a runtime class or a System.Type object into the engine's type handle, asking the
// provider on a miss and remembering the answer. A System.Type is first reduced to its class and
// then takes the by-class path; a class found by name is entered in the class cache too. Clear
// hands the cached types back before emptying both maps, so handles obtained earlier should not be
// used after it.
bool IsGenericScriptingClass(ScriptingClassPtr klass)
{
    if (klass == nullptr)
        return false;
    if (mono_type_get_type(mono_class_get_type(klass)) == MONO_TYPE_GENERICINST)
        return true;
    // A generic type definition carries its arity after a backquote in its
    // metadata name; the embedding interface has no direct test.
    const char* name = mono_class_get_name(klass);
    return name != nullptr && std::strchr(name, '`') != nullptr;
}

ScriptingTypePtr ScriptingTypeRegistry::GetType(const char* assembly, const char* nameSpace, const char* name)
{
    const std::string assemblyName = assembly != nullptr ? assembly : "";
    const std::string space = nameSpace != nullptr ? nameSpace : "";
    const std::string className = name != nullptr ? name : "";
    // "Game" and "Player" give "Game.Player"; the assembly name stays a separate part of the key,
    // so equal names in two assemblies have their own entries.
    const std::string fullName = space.empty() ? className : space + "." + className;
    const auto key = std::make_pair(assemblyName, fullName);
    auto found = m_TypesByName.find(key);
    if (found != m_TypesByName.end())
        return found->second;

    ScriptingTypePtr type = nullptr;
    if (m_Provider != nullptr)
    {
        ScriptingClassPtr klass = m_Provider->FindType(assemblyName.c_str(), space.c_str(), className.c_str());
        if (klass != nullptr)
        {
            type = m_Provider->TypeToClass(klass);
            m_TypesByClass.emplace(klass, type);
        }
    }
    // A null answer is stored as well, so a class that appears later under this name is not found
    // until Clear.
    m_TypesByName.emplace(key, type);
    return type;
}

ScriptingTypePtr ScriptingTypeRegistry::GetTypeForClass(ScriptingClassPtr klass)
{
    if (klass == nullptr)
        return nullptr;
    auto found = m_TypesByClass.find(klass);
    if (found != m_TypesByClass.end())
        return found->second;
    ScriptingTypePtr type = m_Provider != nullptr ? m_Provider->TypeToClass(klass) : klass;
    m_TypesByClass.emplace(klass, type);
    return type;
}

ScriptingTypePtr ScriptingTypeRegistry::GetTypeForSystemType(MonoReflectionType* systemType)
{
    if (systemType == nullptr)
        return nullptr;
    MonoType* type = mono_reflection_type_get_type(systemType);
    if (type == nullptr)
        return nullptr;
    return GetTypeForClass(mono_class_from_mono_type(type));
}

void ScriptingTypeRegistry::Clear()
{
    if (m_Provider != nullptr)
    {
        // The name map is not walked: its non-null types came through the class map too, and
        // releasing from both would hand them back twice.
        for (auto& entry : m_TypesByClass)
        {
            if (entry.second != nullptr)
                m_Provider->ReleaseType(entry.second);
        }
    }
    m_TypesByName.clear();
    m_TypesByClass.clear();
}
