// Component and object searches by managed type: classification of the
// searched class, the walks over a GameObject, its subtree or its ancestors,
// and the results as managed arrays or a caller's List<T>.
#include "Runtime/Mono/ComponentQueries.h"

#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"
#include "Runtime/Mono/ScriptingGlue.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/image.h>
#include <mono/metadata/object.h>

#include <cstring>
#include <string>
#include <vector>

namespace ComponentQueriesDetail
{
    // Ids up to this many are sorted through a scratch list on the stack.
    constexpr int kStackScratchCount = 496;
    // Append reserves this many entries before the first result, so a search with up to ten hits
    // allocates once and one without hits not at all.
    constexpr int kFirstResultCapacity = 10;

    MonoClass* ClassOfSystemType(MonoReflectionType* type)
    {
        if (type == nullptr || GetMonoManagerPtr() == nullptr)
            return nullptr;
        return GetMonoManager().GetScriptingTypeRegistry().GetTypeForSystemType(type);
    }

    MonoClass* ComponentClass()
    {
        ScriptingManager* manager = GetScriptingManagerPointer();
        return manager != nullptr ? manager->GetClassForClassID(ClassID::Component) : nullptr;
    }

    MonoException* ArgumentException(const char* message)
    {
        return mono_exception_from_name_msg(mono_get_corlib(), "System", "ArgumentException", message);
    }

    void Append(std::vector<Component*>& out, Component* component)
    {
        if (out.capacity() == 0)
            out.reserve(kFirstResultCapacity);
        out.push_back(component);
    }

    // Whether the GameObject's component entry at index matches the key;
    // component is then the entry's resolved object. Only script components
    // need the object for the test; the others are resolved once they match.
    bool EntryMatches(GameObject& gameObject, const ComponentSearchKey& key, int index, Component*& component)
    {
        const int classID = gameObject.GetComponentClassIDAtIndex(index);
        component = classID == ClassID::MonoBehaviour ? gameObject.GetComponentPtrAtIndex(index) : nullptr;
        if (!ComponentMatchesSearch(key, classID, component))
            return false;
        if (component == nullptr)
            component = gameObject.GetComponentPtrAtIndex(index);
        return true;
    }

    Transform* TransformOf(GameObject& gameObject) { return gameObject.GetTransformComponent(); }

    // Depth first, parent before children, through an explicit stack so deep
    // hierarchies cannot exhaust the native stack.
    void CollectRecursively(GameObject& root, const ComponentSearchKey& key, bool includeInactive,
        std::vector<Component*>& out)
    {
        std::vector<GameObject*> pending { &root };
        while (!pending.empty())
        {
            GameObject* gameObject = pending.back();
            pending.pop_back();
            // The return value is ignored: an inactive object adds nothing when includeInactive is
            // false, but its children are still visited and judged by their own IsActive.
            CollectComponentsOnGameObject(*gameObject, key, includeInactive, out);
            Transform* transform = TransformOf(*gameObject);
            if (transform == nullptr)
                continue;
            // Children are pushed last to first because the stack hands them back in reverse. With
            // children A and B, B is pushed and then A, so A and its whole subtree come out before
            // B.
            for (int i = transform->GetChildrenCount() - 1; i >= 0; --i)
            {
                Transform* child = transform->GetChild(i);
                GameObject* childObject = child != nullptr ? child->GetGameObjectPtr() : nullptr;
                if (childObject != nullptr)
                    pending.push_back(childObject);
            }
        }
    }

    void CollectUpwards(GameObject& start, const ComponentSearchKey& key, bool includeInactive,
        std::vector<Component*>& out)
    {
        // The start object is searched too, so results run from it towards the root; the walk ends
        // at the first object without a parent.
        GameObject* gameObject = &start;
        while (gameObject != nullptr)
        {
            CollectComponentsOnGameObject(*gameObject, key, includeInactive, out);
            Transform* transform = TransformOf(*gameObject);
            Transform* parent = transform != nullptr ? transform->GetParent() : nullptr;
            gameObject = parent != nullptr ? parent->GetGameObjectPtr() : nullptr;
        }
    }

    // The twin of the component when it fits elementClass, else null (a
    // wrapper of another class must never land in a typed array).
    MonoObject* TwinFitting(Component* component, MonoClass* elementClass)
    {
        MonoObject* twin = GetOrCreateManagedObject(component);
        // A null elementClass switches the test off. A misfit becomes null rather than being
        // dropped, so the callers' array indices stay in step with the found list.
        if (twin != nullptr && elementClass != nullptr && mono_object_isinst(twin, elementClass) == nullptr)
            return nullptr;
        return twin;
    }

    bool IsGenericList(MonoClass* klass)
    {
        // Walking up the parents also accepts classes derived from List<T>. The digit in the
        // metadata name counts the type parameters, so the test holds for every T.
        for (MonoClass* current = klass; current != nullptr; current = mono_class_get_parent(current))
        {
            if (std::strcmp(mono_class_get_name(current), "List`1") == 0 &&
                std::strcmp(mono_class_get_namespace(current), "System.Collections.Generic") == 0)
                return true;
        }
        return false;
    }
}

// Decides once per search how entries are compared: by native class ID when the manager knows one
// for the class, otherwise by the managed class kept in key.klass. An ID of -1 stands for none,
// which is also the outcome without a class or a manager.
ComponentSearchKey ClassifyComponentSearch(MonoClass* klass)
{
    ComponentSearchKey key;
    key.klass = klass;
    ScriptingManager* manager = GetScriptingManagerPointer();
    const int classID = klass != nullptr && manager != nullptr ? manager->ClassIDForScriptingClass(klass) : -1;
    if (classID != -1)
    {
        key.kind = ComponentSearchKey::kByClassID;
        key.classID = classID;
    }
    return key;
}

bool ComponentMatchesSearch(const ComponentSearchKey& key, int entryClassID, Component* component)
{
    if (key.kind == ComponentSearchKey::kByClassID)
    {
        // The exact hit is tested before the exception for Camera and Animation, which would
        // otherwise reject their own entries as well.
        if (entryClassID == key.classID)
            return true;
        // Cameras and legacy animations match only their own class.
        if (key.classID == ClassID::Camera || key.classID == ClassID::Animation)
            return false;
        return IsDerivedFromClassID(entryClassID, key.classID);
    }
    // Without a class ID only script components can match, since for them the managed class comes
    // from the script.
    if (entryClassID != ClassID::MonoBehaviour || component == nullptr || key.klass == nullptr)
        return false;
    MonoClass* scriptClass = static_cast<MonoBehaviour*>(component)->GetClass();
    // The last argument makes Mono count interfaces, so a search for an interface finds the
    // scripts that implement it. The class is taken from the behaviour itself, so no twin has to
    // be created for the test.
    return scriptClass != nullptr && (scriptClass == key.klass || mono_class_is_subclass_of(scriptClass, key.klass, true));
}

// Appends to out without clearing it, so the walks can gather several objects into one vector; the
// result says whether this object added anything.
bool CollectComponentsOnGameObject(GameObject& gameObject, const ComponentSearchKey& key, bool includeInactive,
    std::vector<Component*>& out)
{
    if (!includeInactive && !gameObject.IsActive())
        return false;
    bool added = false;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        Component* component = nullptr;
        if (!ComponentQueriesDetail::EntryMatches(gameObject, key, i, component))
            continue;
        ComponentQueriesDetail::Append(out, component);
        added = true;
    }
    return added;
}

MonoClass* CollectComponentsOfType(GameObject& gameObject, MonoReflectionType* type, bool searchTypeAsElementType,
    bool recursive, bool includeInactive, bool upwards, std::vector<Component*>& out)
{
    using namespace ComponentQueriesDetail;
    MonoClass* klass = ClassOfSystemType(type);
    if (klass != nullptr)
    {
        const ComponentSearchKey key = ClassifyComponentSearch(klass);
        if (!recursive)
            CollectComponentsOnGameObject(gameObject, key, includeInactive, out);
        else if (upwards)
            CollectUpwards(gameObject, key, includeInactive, out);
        else
            CollectRecursively(gameObject, key, includeInactive, out);
    }
    // With searchTypeAsElementType false the result is typed as Component, whatever was searched.
    // With it true an unresolved type gives null here, which GetComponentsArray replaces.
    return searchTypeAsElementType ? klass : ComponentClass();
}

MonoArray* GetComponentsArray(GameObject& gameObject, MonoReflectionType* type, bool searchTypeAsElementType,
    bool recursive, bool includeInactive, bool upwards)
{
    using namespace ComponentQueriesDetail;
    std::vector<Component*> found;
    MonoClass* elementClass = CollectComponentsOfType(gameObject, type, searchTypeAsElementType, recursive,
        includeInactive, upwards, found);
    // An unresolved type thus yields an empty Component array instead of null; null is left for
    // the case where not even the Component class can be had.
    if (elementClass == nullptr)
        elementClass = ComponentClass();
    if (elementClass == nullptr)
        return nullptr;
    // The length is the number of matches, fixed before the twins are known: three matches of
    // which one twin does not fit give an array of three with a null in that place.
    MonoArray* array = CreateScriptingArray(elementClass, found.size());
    for (size_t i = 0; i < found.size(); ++i)
        SetScriptingArrayObjectElement(array, i, TwinFitting(found[i], elementClass));
    return array;
}

// Replaces the contents of the list by writing its private fields directly, so array, size and
// version have to agree when the method returns. Errors are reported through exceptionOut before
// the list is touched.
void GetComponentsIntoList(GameObject& gameObject, MonoReflectionType* type, MonoReflectionType* elementType,
    bool recursive, bool includeInactive, bool upwards, MonoObject* list, MonoException** exceptionOut)
{
    using namespace ComponentQueriesDetail;
    *exceptionOut = nullptr;
    if (list == nullptr)
    {
        *exceptionOut = ArgumentException("The results list cannot be null");
        return;
    }
    MonoClass* listClass = mono_object_get_class(list);
    // Each look-up runs only if the one before succeeded, so a non-null versionField proves that
    // all three fields were found.
    MonoClassField* itemsField = IsGenericList(listClass) ? mono_class_get_field_from_name(listClass, "_items") : nullptr;
    MonoClassField* sizeField = itemsField != nullptr ? mono_class_get_field_from_name(listClass, "_size") : nullptr;
    MonoClassField* versionField = sizeField != nullptr ? mono_class_get_field_from_name(listClass, "_version") : nullptr;
    if (versionField == nullptr)
    {
        *exceptionOut = ArgumentException("The results list must be a System.Collections.Generic.List");
        return;
    }

    std::vector<Component*> found;
    CollectComponentsOfType(gameObject, type, true, recursive, includeInactive, upwards, found);

    MonoArray* items = nullptr;
    mono_field_get_value(list, itemsField, &items);
    // The list's own item class decides what may be stored: an array of
    // another class in its item field would break the list's typing.
    MonoClass* itemClass = items != nullptr ? mono_class_get_element_class(mono_object_get_class(reinterpret_cast<MonoObject*>(items)))
                                            : ClassOfSystemType(elementType);
    if (itemClass == nullptr)
        itemClass = ComponentClass();
    const uintptr_t count = found.size();
    // The list's array is reused when it is long enough. With length 8 and 3 matches it stays;
    // with 12 matches a new array of exactly 12 takes its place, and nothing is copied because the
    // results replace the old contents.
    if (items == nullptr || GetScriptingArrayLengthFast(items) < count)
    {
        if (itemClass == nullptr)
            return;
        items = CreateScriptingArray(itemClass, count);
        // For a reference field Mono takes the object pointer itself; the integer fields below are
        // passed by address.
        mono_field_set_value(list, itemsField, items);
    }
    for (uintptr_t i = 0; i < count; ++i)
        SetScriptingArrayObjectElement(items, i, TwinFitting(found[i], itemClass));
    // Old entries beyond the new size are cleared, at indices 3 to 7 for 3 matches in an array of
    // 8, so the list does not keep those objects alive.
    for (uintptr_t i = count; i < GetScriptingArrayLengthFast(items); ++i)
        SetScriptingArrayObjectElement(items, i, nullptr);

    int32_t size = static_cast<int32_t>(count);
    mono_field_set_value(list, sizeField, &size);
    int32_t version = 0;
    mono_field_get_value(list, versionField, &version);
    // List<T> enumerators compare this number, so raising it makes a foreach already running over
    // the list throw instead of reading changed contents. Adding as unsigned lets 2147483647 wrap
    // to -2147483648 without signed overflow.
    version = static_cast<int32_t>(static_cast<uint32_t>(version) + 1u);
    mono_field_set_value(list, versionField, &version);
}

bool FindComponentOfType(GameObject& gameObject, MonoClass* klass, Component*& out)
{
    out = nullptr;
    if (klass == nullptr)
        return false;
    const ComponentSearchKey key = ClassifyComponentSearch(klass);
    // The first match in component order wins, and unlike the collecting searches this one does
    // not ask whether the object is active.
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        Component* component = nullptr;
        if (ComponentQueriesDetail::EntryMatches(gameObject, key, i, component))
        {
            out = component;
            return true;
        }
    }
    return false;
}

MonoObject* GetComponentOfType(GameObject& gameObject, MonoReflectionType* type, MonoException** exceptionOut)
{
    *exceptionOut = nullptr;
    // Only a null type is an error. A type that resolves to no class, like one without a match,
    // returns null with no exception.
    if (type == nullptr)
    {
        *exceptionOut = ComponentQueriesDetail::ArgumentException("Type cannot be null.");
        return nullptr;
    }
    Component* component = nullptr;
    if (!FindComponentOfType(gameObject, ComponentQueriesDetail::ClassOfSystemType(type), component))
        return nullptr;
    return GetOrCreateManagedObject(component);
}

MonoObject* GameObjectGetComponentByName(GameObject& gameObject, const char* name)
{
    if (name == nullptr)
        name = "";
    const int classID = StringToClassID(name);
    // Engine components are answered here by class ID. The name of an engine class that is not a
    // component goes on to the script search.
    if (classID != -1 && IsDerivedFromClassID(classID, ClassID::Component))
        return GetOrCreateManagedObject(gameObject.QueryComponentDerivedFrom(classID));

    MonoClass* klass = nullptr;
    ScriptingManager* manager = GetScriptingManagerPointer();
    // A script found by name settles the class, even if its GetClass gives null; the scan of the
    // attached behaviours runs only when no script was found.
    if (MonoScript* script = manager != nullptr ? dynamic_cast<MonoScript*>(manager->FindScriptByClassName(name)) : nullptr)
        klass = script->GetClass();
    else if (*name != '\0')
    {
        for (int i = 0; i < gameObject.GetComponentCount(); ++i)
        {
            if (!IsDerivedFromClassID(gameObject.GetComponentClassIDAtIndex(i), ClassID::MonoBehaviour))
                continue;
            MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(gameObject.GetComponentPtrAtIndex(i));
            // The last match wins.
            if (behaviour != nullptr && behaviour->GetScriptFullClassName() == name)
                klass = behaviour->GetClass();
        }
    }
    if (klass == nullptr)
        return nullptr;

    // Only twins that already exist are considered; a behaviour whose managed object has not been
    // created is passed over, not given one.
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        if (!IsDerivedFromClassID(gameObject.GetComponentClassIDAtIndex(i), ClassID::MonoBehaviour))
            continue;
        Component* component = gameObject.GetComponentPtrAtIndex(i);
        MonoObject* twin = component != nullptr ? component->GetCachedScriptingObject() : nullptr;
        if (twin == nullptr)
            continue;
        MonoClass* twinClass = mono_object_get_class(twin);
        // Here the last argument is false, so interfaces are not counted, unlike in
        // ComponentMatchesSearch.
        if (twinClass == klass || mono_class_is_subclass_of(twinClass, klass, false))
            return twin;
    }
    return nullptr;
}

MonoArray* FindAllObjectsOfType(MonoReflectionType* type, int mode)
{
    using namespace ComponentQueriesDetail;
    MonoClass* klass = ClassOfSystemType(type);
    if (klass == nullptr)
    {
        ErrorString("FindAllObjectsOfType: Invalid Type");
        return nullptr;
    }
    const int classID = ScriptingClassToClassID(klass);
    if (classID == -1 || classID >= kClassIDMatrixSize)
    {
        ErrorString(std::string("FindAllObjectsOfType: The type has to be derived from NuvraEngine.Object. Type is ") +
            mono_class_get_name(klass) + ".");
        return nullptr;
    }

    std::vector<int> ids;
    Object::FindAllDerivedObjects(classID, &ids, true);
    MonoObject* stackScratch[kStackScratchCount];
    std::vector<MonoObject*> heapScratch;
    MonoObject** included = stackScratch;
    // Each ID adds at most one twin, so room for ids.size() entries is enough for the loop below.
    // 496 IDs still fit on the stack; 497 move to the heap.
    if (ids.size() > static_cast<size_t>(kStackScratchCount))
    {
        heapScratch.resize(ids.size());
        included = heapScratch.data();
    }
    // The twins collected here are bound to their objects through pinned
    // handles, so the collector keeps them in place until they are stored.
    size_t count = 0;
    for (int id : ids)
    {
        Object* object = InstanceIDToObjectNoLock(id);
        if (object == nullptr)
            continue;
        // Objects with this hide flag bit are left out in each mode except kFindAllObjects.
        if (mode != kFindAllObjects && (object->GetHideFlags() & 4) != 0)
            continue;
        if (mode == kFindSceneObjects)
        {
            if (object->IsPersistent())
                continue;
            if (object->IsDerivedFrom(ClassID::GameObject) && !static_cast<GameObject*>(object)->IsActive())
                continue;
            if (object->IsDerivedFrom(ClassID::Component))
            {
                const bool scriptableObject = object->IsDerivedFrom(ClassID::MonoBehaviour) &&
                    static_cast<MonoBehaviour*>(object)->GetScriptType() == kScriptTypeScriptableObjectDerived;
                // Script objects derived from ScriptableObject pass without an owner. Other
                // components have to sit on an active game object, and one with no game object is
                // skipped.
                GameObject* owner = scriptableObject ? nullptr : static_cast<Component*>(object)->GetGameObjectPtr();
                if (!scriptableObject && (owner == nullptr || !owner->IsActive()))
                    continue;
            }
        }
        // Comes after the filters, so objects they reject are not given a twin here.
        MonoObject* twin = GetOrCreateManagedObject(object);
        // Script objects and cubemaps share ClassIDs with classes of other
        // managed types; every twin must fit the array's class anyway.
        if (twin == nullptr || mono_object_isinst(twin, klass) == nullptr)
            continue;
        included[count++] = twin;
    }
    MonoArray* array = CreateScriptingArray(klass, count);
    for (size_t i = 0; i < count; ++i)
        SetScriptingArrayObjectElement(array, i, included[i]);
    return array;
}
