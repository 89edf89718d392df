// Method look-ups by class and name or by runtime method, with their caches.
#include "Runtime/Mono/ScriptingMethodRegistry.h"

#include <mono/metadata/loader.h>

#include <set>

const char* ScriptingMethod::GetName() const
{
    return monoMethod != nullptr ? mono_method_get_name(monoMethod) : "";
}

int ScriptingMethod::GetParameterCount() const
{
    // The value -1 keeps an unreadable signature apart from a method that takes 0 parameters.
    if (monoMethod == nullptr)
        return -1;
    MonoMethodSignature* signature = mono_method_signature(monoMethod);
    return signature != nullptr ? static_cast<int>(mono_signature_get_param_count(signature)) : -1;
}

bool ScriptingMethodPassesFlags(const ScriptingMethod& method, int flags)
{
    // Each flag can only exclude, so combining instance-only and static-only (1 + 2 = 3) rejects
    // every record.
    if ((flags & kScriptingMethodInstanceOnly) && !method.isInstance)
        return false;
    if ((flags & kScriptingMethodStaticOnly) && method.isInstance)
        return false;
    // A parameter count of -1 is not 0 either, so a method with an unreadable signature fails this
    // flag.
    if ((flags & kScriptingMethodNoParameters) && method.GetParameterCount() != 0)
        return false;
    return true;
}

// Takes over ownership of produced. It may be freed here, so callers go on with the returned
// record only.
ScriptingMethod* ScriptingMethodRegistry::Adopt(ScriptingMethod* produced)
{
    if (produced == nullptr)
        return nullptr;
    auto found = m_MethodsByMethod.find(produced->monoMethod);
    if (found != m_MethodsByMethod.end())
    {
        m_Factory->Release(produced);
        return found->second;
    }
    m_MethodsByMethod.emplace(produced->monoMethod, produced);
    return produced;
}

ScriptingMethod* ScriptingMethodRegistry::GetMethod(ScriptingClassPtr klass, const char* name, int flags)
{
    if (klass == nullptr || name == nullptr || m_Factory == nullptr)
        return nullptr;
    std::map<std::string, ScriptingMethod*>& remembered = m_MethodsByClass[klass];
    auto found = remembered.find(name);
    if (found != remembered.end())
    {
        // A remembered null ends the query whatever the flags. If a static-only query (2) missed
        // an instance method, a later query with flags 0 gives null too.
        if (found->second == nullptr)
            return nullptr;
        if (ScriptingMethodPassesFlags(*found->second, flags))
            return found->second;
    }

    ScriptingMethod* method = Adopt(m_Factory->Produce(klass, name, flags));
    // The recursion remembers an answer at every level it visits, so a sibling class later finds
    // the shared base's entry without asking the factory.
    if (method == nullptr && !(flags & kScriptingMethodDontSearchBaseTypes))
    {
        if (MonoClass* parent = mono_class_get_parent(klass))
            method = GetMethod(parent, name, flags);
    }
    // The base's search may have grown the outer map; look the entry up again.
    m_MethodsByClass[klass].emplace(name, method);
    // Emplacing leaves an existing entry alone: when the flags excluded the remembered method,
    // that one stays remembered and the newly found one is only returned.
    return method;
}

ScriptingMethod* ScriptingMethodRegistry::GetMethod(const char* assembly, const char* nameSpace,
    const char* className, const char* methodName, int flags)
{
    if (m_TypeRegistry == nullptr)
        return nullptr;
    return GetMethod(m_TypeRegistry->GetType(assembly, nameSpace, className), methodName, flags);
}

ScriptingMethod* ScriptingMethodRegistry::GetMethod(ScriptingMethodPtr method)
{
    if (method == nullptr || m_Factory == nullptr)
        return nullptr;
    auto found = m_MethodsByMethod.find(method);
    if (found != m_MethodsByMethod.end())
        return found->second;
    // The miss above proves that no record exists for this handle, so the new one needs no Adopt.
    // A failure is not remembered and is tried again next time.
    ScriptingMethod* record = m_Factory->ProduceForMethod(method);
    if (record != nullptr)
        m_MethodsByMethod.emplace(method, record);
    return record;
}

void ScriptingMethodRegistry::AllMethodsInClass(ScriptingClassPtr klass, std::vector<ScriptingMethod*>& out, int flags)
{
    // An override and the base method it replaces have separate runtime handles, so both can
    // appear in the output, the derived one first.
    for (MonoClass* current = klass; current != nullptr; current = mono_class_get_parent(current))
    {
        void* iterator = nullptr;
        // The runtime keeps its position in the iterator, which must start as null for each class.
        while (MonoMethod* method = mono_class_get_methods(current, &iterator))
        {
            ScriptingMethod* record = GetMethod(method);
            if (record != nullptr && ScriptingMethodPassesFlags(*record, flags))
                out.push_back(record);
        }
        if (flags & kScriptingMethodDontSearchBaseTypes)
            break;
    }
}

void ScriptingMethodRegistry::Clear()
{
    // One record can sit in several places. A method found through its base and two derived
    // classes has three entries by name and one by handle, yet must be released once.
    std::set<ScriptingMethod*> distinct;
    for (auto& byClass : m_MethodsByClass)
    {
        for (auto& byName : byClass.second)
        {
            if (byName.second != nullptr)
                distinct.insert(byName.second);
        }
    }
    for (auto& byMethod : m_MethodsByMethod)
    {
        if (byMethod.second != nullptr)
            distinct.insert(byMethod.second);
    }
    // The maps are emptied before the records are freed, so neither ever holds a dangling pointer.
    m_MethodsByClass.clear();
    m_MethodsByMethod.clear();
    // The destructor also comes through here, so a factory that was given must outlive the
    // registry.
    if (m_Factory != nullptr)
    {
        for (ScriptingMethod* method : distinct)
            m_Factory->Release(method);
    }
}
