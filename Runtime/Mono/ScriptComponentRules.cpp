// The script host's part of the component rules. A checked addition asks
// whether the script class may be added at all, whether its class chain
// forbids a second one on the game object, and which components its class
// chain requires, which the plan adds first; a removal asks which scripts
// depend on the component. The attribute questions go to the managed helper
// AttributeHelperEngine.
#include "Runtime/Core/GameObjects/ComponentRequirement.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Mono/CommonScriptingClasses.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingInvocation.h"
#include "Runtime/Mono/ScriptingManager.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/reflection.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace ScriptComponentRulesDetail
{
    // Declared separately to carry the attribute, which lets the compiler check the arguments: the
    // format is parameter 2 and its values start at 3.
    void SetError(std::string* error, const char* format, ...) __attribute__((format(printf, 2, 3)));
    void SetError(std::string* error, const char* format, ...)
    {
        // A null error means the caller wants only the yes or no. Otherwise the text replaces what
        // was there, cut to 1023 characters if longer.
        if (error == nullptr)
            return;
        char text[1024];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof(text), format, args);
        va_end(args);
        *error = text;
    }

    // False if either class is null, so callers can pass the result of a failed lookup directly.
    // Interfaces are not considered.
    bool IsOrDerives(MonoClass* klass, MonoClass* base)
    {
        return klass != nullptr && base != nullptr && (klass == base || mono_class_is_subclass_of(klass, base, false));
    }

    // The managed class a planned or present component is of: its script
    // class, or the managed class of its engine class.
    MonoClass* ManagedClassOf(int classID, MonoClass* scriptClass)
    {
        // The script class goes first because script components share the MonoBehaviour class ID,
        // which alone would not tell two scripts apart.
        if (scriptClass != nullptr)
            return scriptClass;
        return GetScriptingManager().GetClassForClassID(classID);
    }

    // Null for an engine component and for a script component that has no class, so both are
    // passed over when scripts are compared.
    MonoClass* ScriptClassOf(Component& component)
    {
        MonoBehaviour* behaviour = dynamic_cast<MonoBehaviour*>(&component);
        return behaviour != nullptr ? behaviour->GetClass() : nullptr;
    }

    // The class check of the script asset; false with the reason when it
    // refuses. A class without a script asset is not checked here.
    bool CheckScriptClass(MonoClass* klass, std::string* error)
    {
        MonoScript* script = GetScriptingManager().FindScriptByClass(klass);
        if (script == nullptr)
            return true;
        const int type = script->GetScriptType();
        // The only type that can be attached. A class derived from ScriptableObject is valid for a
        // script asset but still ends in the last refusal below.
        if (type == kScriptTypeMonoBehaviourDerived)
            return true;
        const char* name = mono_class_get_name(klass);
        // The editor test comes before the type tests, so an editor script that fails gets that
        // reason rather than one about its class.
        if (script->IsEditorScript())
            SetError(error, "Can't add script behaviour %s because it is an editor script. To attach a script it needs to be outside the 'Editor' folder.", name);
        else if (type == kScriptTypeAbstract)
            SetError(error, "Can't add script behaviour %s. The script class can't be abstract!", name);
        else if (type == kScriptTypeNotInitialized)
            SetError(error, "Script %s has not finished compilation yet. Please wait until compilation of the script has finished and try again.", name);
        else if (type == kScriptTypeGeneric)
            SetError(error, "Can't add script behaviour %s. Generic MonoBehaviours are not supported!", name);
        else
            SetError(error, "Can't add script behaviour %s. The script needs to derive from MonoBehaviour!", name);
        return false;
    }

    // The managed helper's answer for klass as a System.Type argument; null
    // when the helper is missing or throws.
    MonoObject* AskAttributeHelper(int slot, MonoClass* klass)
    {
        MonoMethod* helper = GetCommonScriptingClasses().GetMethod(slot);
        if (helper == nullptr)
            return nullptr;
        // The helper takes a managed System.Type, so the class is wrapped as a reflection object
        // of the current domain.
        void* arguments[1] = { mono_type_get_object(mono_domain_get(), mono_class_get_type(klass)) };
        MonoObject* exception = nullptr;
        MonoObject* result = InvokeManagedMethod(helper, arguments, &exception);
        // An exception counts as no answer. Callers read null as no restriction, so a failing
        // helper does not block an addition.
        return exception == nullptr ? result : nullptr;
    }

    MonoClass* ClassOfType(MonoObject* type)
    {
        // Covers both a helper without an answer and an empty element in an array of required
        // types.
        if (type == nullptr)
            return nullptr;
        return mono_class_from_mono_type(mono_reflection_type_get_type(reinterpret_cast<MonoReflectionType*>(type)));
    }

    bool CheckSingleInstance(GameObject& gameObject, MonoClass* klass, std::string* error)
    {
        // The class in klass's chain that allows one instance, which may be klass itself or a
        // base. If Base has the restriction and A and B derive from it, adding A to an object that
        // holds B finds Base here, and B matches it below, so A is refused.
        MonoClass* single = ClassOfType(AskAttributeHelper(kCommonGetParentTypeDisallowingMultipleInclusion, klass));
        if (single == nullptr)
            return true;
        for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        {
            Component* component = gameObject.GetComponentPtrAtIndex(i);
            MonoClass* existing = component != nullptr ? ScriptClassOf(*component) : nullptr;
            if (!IsOrDerives(existing, single))
                continue;
            const char* name = mono_class_get_name(klass);
            const char* existingName = mono_class_get_name(existing);
            // When the component present is of the restricted class itself, naming it is enough.
            // For a derived one the second text also names the class that sets the limit, as the
            // conflict would otherwise be hard to see.
            if (existing == single)
                SetError(error, "Can't add '%s' to %s because a '%s' is already added to the game object!", name,
                    gameObject.GetName(), existingName);
            else
                SetError(error, "Can't add '%s' to %s because a '%s' is already added to the game object!\nA GameObject can only contain one '%s' component",
                    name, gameObject.GetName(), existingName, mono_class_get_name(single));
            return false;
        }
        return true;
    }

    bool IsProvided(GameObject& gameObject, MonoClass* required, const ComponentsToAdd& pending)
    {
        // Planned components count as well as present ones, so a type already pending is not
        // requested again. A component derived from the required class also meets the requirement.
        for (const ComponentToAdd& entry : pending)
            if (IsOrDerives(ManagedClassOf(entry.classID, entry.scriptClass), required))
                return true;
        for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        {
            Component* component = gameObject.GetComponentPtrAtIndex(i);
            if (component == nullptr)
                continue;
            if (IsOrDerives(ManagedClassOf(component->GetClassID(), ScriptClassOf(*component)), required))
                return true;
        }
        return false;
    }

    // An engine component class for a required type of the engine's own
    // namespace, else the script class with its script asset; skipped (true)
    // for a type that is neither.
    bool AddRequiredType(GameObject& gameObject, MonoClass* required, ComponentsToAdd& toAdd, ComponentsToAdd& pending,
        std::string* error)
    {
        if (std::strcmp(mono_class_get_namespace(required), "NuvraEngine") == 0)
        {
            // A name that is no engine class gives -1, and one that is not a component fails the
            // next test. Both go on to the script lookup, so a script class in this namespace
            // still works.
            const int classID = StringToClassID(mono_class_get_name(required));
            if (classID != -1 && IsDerivedFromClassID(classID, ClassID::Component))
                return CanAddRequiredComponent(gameObject, classID, nullptr, toAdd, pending, error);
        }
        // Returning true drops only this requirement; the rest of the addition goes on.
        if (GetScriptingManager().FindScriptByClass(required) == nullptr)
            return true;
        // Scripts are requested under the common MonoBehaviour ID, with the class saying which one
        // is meant.
        return CanAddRequiredComponent(gameObject, ClassID::MonoBehaviour, required, toAdd, pending, error);
    }
}

bool CanAddScriptComponent(GameObject& gameObject, MonoClass* klass, ComponentsToAdd& toAdd, ComponentsToAdd& pending,
    std::string* error)
{
    using namespace ScriptComponentRulesDetail;
    // The first refusal stops the test, so error holds the reason of the check that failed first.
    if (!CheckScriptClass(klass, error) || !CheckSingleInstance(gameObject, klass, error))
        return false;
    // Null means that the class requires nothing, and it is then planned alone.
    if (MonoArray* required = GetRequiredComponents(klass))
    {
        for (uintptr_t i = 0; i < mono_array_length(required); ++i)
        {
            MonoClass* type = ClassOfType(mono_array_get(required, MonoObject*, i));
            // IsProvided is asked again for each type because pending may have grown through the
            // one before.
            if (type == nullptr || IsProvided(gameObject, type, pending))
                continue;
            // One requirement that can't be added refuses the whole script. Entries planned before
            // it may remain in toAdd, so the caller must not carry out the plan after false.
            if (!AddRequiredType(gameObject, type, toAdd, pending, error))
                return false;
        }
    }
    // Goes in last, so the components it requires stand before it in the plan.
    toAdd.push_back({ ClassID::MonoBehaviour, klass });
    return true;
}

// Reports through its output arguments and decides nothing itself. The component is still on the
// game object during the call. Text already in dependants is kept and added to.
void CheckScriptComponentRemoval(Component& component, std::string& dependants, int& twins, std::string& displayName)
{
    using namespace ScriptComponentRulesDetail;
    GameObject* gameObject = component.GetGameObjectPtr();
    if (gameObject == nullptr)
        return;
    MonoClass* ownScript = ScriptClassOf(component);
    MonoClass* ownClass = ManagedClassOf(component.GetClassID(), ownScript);
    if (ownScript != nullptr)
    {
        displayName = std::string(mono_class_get_name(ownScript)) + " (Script)";
        // Reset only for a script, whose twins are counted by exact class below. The loop meets
        // the component itself too, so three copies of one script give 3. For an engine component,
        // twins and displayName keep the caller's values.
        twins = 0;
    }
    const int count = gameObject->GetComponentCount();
    for (int i = 0; i < count; ++i)
    {
        Component* other = gameObject->GetComponentPtrAtIndex(i);
        MonoClass* script = other != nullptr ? ScriptClassOf(*other) : nullptr;
        if (script == nullptr)
            continue;
        if (ownScript != nullptr && script == ownScript)
            ++twins;
        // The component's own requirements are left out, since they go away with it.
        MonoArray* required = other != &component ? GetRequiredComponents(script) : nullptr;
        if (required == nullptr)
            continue;
        for (uintptr_t r = 0; r < mono_array_length(required); ++r)
        {
            MonoClass* type = ClassOfType(mono_array_get(required, MonoObject*, r));
            // Only types that the removed component satisfies matter, including requirements for
            // one of its base classes.
            if (type == nullptr || !IsOrDerives(ownClass, type))
                continue;
            // Another component of that type keeps the requirement met.
            bool providedElsewhere = false;
            // The requiring script is excluded as well, so it can't meet its own requirement. If
            // script S requires T and both X and Y are of type T, removing X finds Y here and S is
            // not listed; without Y it is.
            for (int j = 0; j < count && !providedElsewhere; ++j)
            {
                Component* third = gameObject->GetComponentPtrAtIndex(j);
                providedElsewhere = third != nullptr && third != &component && third != other &&
                    IsOrDerives(ManagedClassOf(third->GetClassID(), ScriptClassOf(*third)), type);
            }
            if (providedElsewhere)
                continue;
            if (!dependants.empty())
                dependants += ", ";
            dependants += std::string(mono_class_get_name(script)) + " (Script)";
            // One unmet requirement is enough, so a script component appears once even if it needs
            // the removed one for several types. Two components of the same script class are still
            // listed separately.
            break;
        }
    }
}
