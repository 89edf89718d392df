/*
 * Resolves the hashed bindings of animation curves to places in live objects, and reads and writes
 * values through them. A binding is routed by its custom type and class to a custom binding, a
 * script field, the game object's active flag or a component field. For script and component
 * fields, a type tree is walked once per class into a table of path hashes and offsets, which
 * later bindings search by bisection. The resulting GenericBoundCurve holds a raw address or a
 * custom binding, and its setters report whether a field in memory changed. Script tables are
 * dropped before scripts reload, while class tables last as long as the cache.
 */
#include "Runtime/Animation/AnimationBindingCache.h"

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Core/GameObjects/GameObject.h"
#include "Runtime/Core/Managers/CallbackList.h"
#include "Runtime/Core/Objects/ClassRegistry.h"
#include "Runtime/Core/Transfer/TypeTree.h"
#include "Runtime/Core/Transfer/TypeTreeTransfer.h"
#include "Runtime/Core/Transform/Transform.h"
#include "Runtime/Kinovar/KinovarHash.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/ScriptFieldSerialization.h"
#include "Runtime/Mono/ScriptingManager.h"
#include "Runtime/Mono/ScriptingObjectWrapper.h"

#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace AnimationBindingCacheDetail
{
}
using namespace AnimationBindingCacheDetail;

namespace AnimationBindingCacheDetail
{
const MetaFlags kMetaNotAnimatable = 0x800000;
const MetaFlags kMetaBoolByte = 0x100;

// A result of 0 means the node gets no table entry of its own. Both collectors still descend into
// its children, so a struct such as a colour is refused here while its float members are accepted.
int ClassifyPropertyType(const TypeTree& node)
{
    if (node.m_MetaFlag & kMetaNotAnimatable)
        return 0;
    const std::string type(node.m_Type.c_str());
    if (type == "float")
        return GenericBoundCurve::kFloatField;
    // A UInt8 counts as a bool only with the flag set. An ordinary byte is left unbound, since
    // SetFloat would squash its value to 0 or 1.
    if (type == "bool" || (type == "UInt8" && (node.m_MetaFlag & kMetaBoolByte)))
        return GenericBoundCurve::kBoolField;
    // "PPtr<" and ">" take six characters, so a length above six guarantees at least one character
    // of class name for ReferencedClass to cut out.
    if (type.size() > 6 && type.compare(0, 5, "PPtr<") == 0 && type.back() == '>')
        return GenericBoundCurve::kObjectReferenceField;
    return 0;
}

// The class a reference field of type "PPtr<Name>" holds (-1 when unknown).
std::int32_t ReferencedClass(const TypeTree& node)
{
    // Relies on ClassifyPropertyType having accepted the node. "PPtr<Texture>" has 13 characters,
    // so substr(5, 7) yields "Texture".
    std::string name(node.m_Type.c_str());
    name = name.substr(5, name.size() - 6);
    if (!name.empty() && name[0] == '$')
        name.erase(0, 1);
    return StringToClassID(name);
}

// Each level continues the CRC of its parent instead of building the full path. For a field m_Size
// with a member x, the hash runs over "m_Size" and then over ".x".
void CollectBindableProperties(const TypeTree& node, std::uint32_t state, bool root, std::vector<PropertyTableEntry>& out)
{
    for (const TypeTree& child : node.m_Children)
    {
        // Children of the root get no leading dot, and the root's own name is never hashed, so
        // paths start at the first field name.
        std::string part = root ? std::string() : std::string(".");
        part += child.m_Name.c_str();
        const std::uint32_t childState = kinovar::CRC32Continue(state, part);
        const int kind = ClassifyPropertyType(child);
        // An offset of -1 marks a node without a fixed place in the object, which cannot be
        // reached as object address plus offset.
        if (kind != 0 && child.m_ByteOffset != -1)
            out.push_back(PropertyTableEntry { childState, child.m_ByteOffset, kind,
                                               kind == GenericBoundCurve::kObjectReferenceField ? ReferencedClass(child) : -1 });
        // Runs whether or not the node itself was entered, so a kMetaNotAnimatable flag on a
        // parent does not shut out its children.
        CollectBindableProperties(child, childState, false, out);
    }
}

// The entries of a script: float and bool values that lie in the managed
// instance, and the root's object-reference fields whose declared class is
// an engine class other than a script.
void CollectScriptProperties(const TypeTree& node, std::uint32_t state, bool root, const std::uint8_t* instance,
    std::size_t instanceSize, MonoClass* scriptClass, std::vector<PropertyTableEntry>& out)
{
    for (const TypeTree& child : node.m_Children)
    {
        std::string part = root ? std::string() : std::string(".");
        part += child.m_Name.c_str();
        const std::uint32_t childState = kinovar::CRC32Continue(state, part);
        const int kind = ClassifyPropertyType(child);
        // The tree was generated from a live behaviour, so a node can carry the address of its
        // value in that behaviour.
        const std::uint8_t* direct = static_cast<const std::uint8_t*>(child.m_DirectPtr);
        // An address inside the instance becomes an offset that holds for every instance of the
        // class: with the instance at 0x1000 and a value at 0x1018, the entry stores 24. Values
        // that live elsewhere, such as array elements, fall outside the range and get no entry.
        if ((kind == GenericBoundCurve::kFloatField || kind == GenericBoundCurve::kBoolField) && direct != nullptr
            && direct >= instance && direct < instance + instanceSize)
            out.push_back(PropertyTableEntry { childState, static_cast<std::int32_t>(direct - instance), kind, -1 });
        else if (root)
        {
            // Looked up at the root only, because names of nested members are not fields of
            // scriptClass. A name Mono does not find gives null, which ends up as type code 0 and
            // is skipped.
            MonoClassField* field = mono_class_get_field_from_name(scriptClass, child.m_Name.c_str());
            MonoType* type = field != nullptr ? mono_field_get_type(field) : nullptr;
            const int typeCode = type != nullptr ? mono_type_get_type(type) : 0;
            // Strings, arrays, structs and generic instances have type codes of their own in Mono,
            // so they drop out here.
            if (typeCode == MONO_TYPE_CLASS)
            {
                const int classID = ScriptingClassToClassID(mono_class_from_mono_type(type));
                // Mono's field offset for a class counts from the start of the object, header
                // included. It is thus the same kind of offset as the direct case stores, and
                // BindScriptProperty can add either to the instance pointer.
                if (classID != -1 && classID != 0 && classID != ClassID::MonoBehaviour)
                    out.push_back(PropertyTableEntry { childState, static_cast<std::int32_t>(mono_field_get_offset(field)),
                                                       GenericBoundCurve::kObjectReferenceField, classID });
            }
        }
        CollectScriptProperties(child, childState, false, instance, instanceSize, scriptClass, out);
    }
}

// Has to run after a table is filled and before it is searched, because the lookups bisect by
// attribute.
void SortEntries(std::vector<PropertyTableEntry>& entries)
{
    std::sort(entries.begin(), entries.end(),
        [](const PropertyTableEntry& a, const PropertyTableEntry& b) { return a.attribute < b.attribute; });
}

// The table's entry for the attribute, or null.
const PropertyTableEntry* FindEntry(const std::vector<PropertyTableEntry>& table, std::uint32_t attribute)
{
    // The search stops at the first entry not below the attribute, which need not be a match. In a
    // table of 3 and 9, looking for 5 lands on 9, so the equality test is what turns it into null.
    auto found = std::lower_bound(table.begin(), table.end(), attribute,
        [](const PropertyTableEntry& e, std::uint32_t a) { return e.attribute < a; });
    return found == table.end() || found->attribute != attribute ? nullptr : &*found;
}

// The behaviour on the game object running the binding's script; with no
// script named (or a reference that is not a script), the first behaviour.
MonoBehaviour* FindBehaviour(GameObject& gameObject, const PPtr<Object>& script, bool requireScript)
{
    Object* named = script.Dereference();
    const bool isScript = named != nullptr && named->GetClassID() == ClassID::MonoScript;
    // BindScriptProperty passes true, since field offsets make sense only for the script that was
    // named. BindCustom passes false and accepts the fallback.
    if (requireScript && !isScript)
        return nullptr;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        if (gameObject.GetComponentClassIDAtIndex(i) != ClassID::MonoBehaviour)
            continue;
        MonoBehaviour& behaviour = static_cast<MonoBehaviour&>(gameObject.GetComponentAtIndex(i));
        // Scripts are compared by instance ID. When the same script sits on the object twice, the
        // one with the lower component index wins.
        if (!isScript || behaviour.GetScript().GetInstanceID() == named->GetInstanceID())
            return &behaviour;
    }
    return nullptr;
}

bool AsBool(float value)
{
    // Values within 0.001 of zero count as off, so curve noise of 0.0005 gives false while 0.5 and
    // -1 give true. A NaN fails both comparisons and gives false.
    return value > 0.001f || value < -0.001f;
}
}

// Returns true only when a raw field in memory got a different value. The active flag and custom
// bindings go through calls of their own and always give false.
bool GenericBoundCurve::SetFloat(float value)
{
    switch (kind)
    {
        case kGameObjectActive:
            static_cast<GameObject*>(targetObject)->SetActive(AsBool(value));
            return false;
        case kBoolField:
        {
            std::uint8_t* byte = static_cast<std::uint8_t*>(targetWord);
            const std::uint8_t stored = AsBool(value) ? 1 : 0;
            // Compares the raw byte with the normalised one: a byte of 2 written as true becomes 1
            // and counts as a change.
            const bool changed = *byte != stored;
            *byte = stored;
            return changed;
        }
        case kFloatField:
        {
            float* field = static_cast<float*>(targetWord);
            // A NaN is unequal even to itself, so writing it reports a change each time. 0.0 and
            // -0.0 compare equal and report none, although the field is still stored.
            const bool changed = !(*field == value);
            *field = value;
            return changed;
        }
        case kNotBound:
        case kObjectReferenceField:
            return false;
        // The remaining kinds are custom types. BindCustom stores the custom type in kind, which
        // is why it fills both type slots of the BoundCurve.
        default:
            if (customBinding != nullptr)
                customBinding->SetFloatValue(BoundCurve { targetObject, kind, kind, boundIndex }, value);
            return false;
    }
}

// Instance ID 0 stands for no object and clears the target. A false result covers an unchanged
// field, a refused object and a write handed to a custom binding alike.
bool GenericBoundCurve::SetObjectReference(int instanceID)
{
    if (kind != kObjectReferenceField || targetWord == nullptr)
    {
        if (kind < kFirstCustom || customBinding == nullptr)
            return false;
        Object* object = instanceID != 0 ? PPtr<Object>(instanceID).Dereference() : nullptr;
        // The class is checked only when an object was found and the curve names a class. An ID
        // that resolves to nothing is passed on to the binding as it is.
        if (object != nullptr && referencedClassID >= 0 && !object->IsDerivedFrom(referencedClassID))
            return false;
        customBinding->SetPPtrValue(BoundCurve { targetObject, kind, kind, boundIndex }, instanceID);
        return false;
    }
    Object* object = nullptr;
    if (instanceID != 0)
    {
        // A script field needs the object itself to get its wrapper. A native field stores the ID,
        // so it needs the object just for the class check, and an ID without an object is stored
        // unchecked.
        object = managedField ? PPtr<Object>(instanceID).Dereference() : InstanceIDToObjectNoLock(instanceID);
        if (object != nullptr && referencedClassID >= 0 && !object->IsDerivedFrom(referencedClassID))
            return false;
    }
    if (managedField)
    {
        // A script field holds the object's wrapper (none for an object that
        // is gone).
        MonoObject* wrapper = object != nullptr ? GetOrCreateManagedObject(object) : nullptr;
        const bool changed = ScriptFieldAccess::LoadReference(targetWord) != wrapper;
        // The slot lies in managed memory, so it is read and written through ScriptFieldAccess
        // rather than by a plain pointer assignment.
        ScriptFieldAccess::StoreReference(targetWord, wrapper);
        return changed;
    }
    // The field may be declared as a PPtr of another class; the cast relies on PPtr having the
    // same layout for every class.
    PPtr<Object>& field = *static_cast<PPtr<Object>*>(targetWord);
    const bool changed = field.GetInstanceID() != instanceID;
    field.SetInstanceID(instanceID);
    return changed;
}

// Asks the custom binding first, then the script field, then the native field, and returns 0 for
// an empty reference as well as for a curve that holds none.
int GenericBoundCurve::GetObjectReference() const
{
    if (kind >= kFirstCustom && customBinding != nullptr)
        return customBinding->GetPPtrValue(BoundCurve { targetObject, kind, kind, boundIndex });
    if (managedField && kind == kObjectReferenceField && targetWord != nullptr)
    {
        MonoObject* wrapper = ScriptFieldAccess::LoadReference(targetWord);
        return wrapper != nullptr ? ScriptingWrapperGetInstanceID(wrapper) : 0;
    }
    return kind == kObjectReferenceField && targetWord != nullptr ? static_cast<const PPtr<Object>*>(targetWord)->GetInstanceID() : 0;
}

// The counterpart of SetFloat, but bools come back normalised: after writing 0.3 to a bool field,
// this returns 1.
float GenericBoundCurve::GetFloat() const
{
    switch (kind)
    {
        case kGameObjectActive: return static_cast<GameObject*>(targetObject)->IsSelfActive() ? 1.0f : 0.0f;
        case kBoolField: return *static_cast<const std::uint8_t*>(targetWord) != 0 ? 1.0f : 0.0f;
        case kFloatField: return *static_cast<const float*>(targetWord);
        case kNotBound:
        case kObjectReferenceField: return 0.0f;
        default: return customBinding != nullptr ? customBinding->GetFloatValue(BoundCurve { targetObject, kind, kind, boundIndex }) : 0.0f;
    }
}

namespace AnimationBindingCacheDetail
{
// Run before script classes are reloaded.
constexpr int kScriptsReloadCallbacks = 1;
void ClearProcessScriptTables() { GetAnimationBindingCache().ClearScriptTables(); }
}

AnimationBindingCache::AnimationBindingCache() : m_IsActiveHash(kinovar::CRC32("m_IsActive"))
{
    GetCallbackListTable().Register(kScriptsReloadCallbacks, &ClearProcessScriptTables);
}

AnimationBindingCache::~AnimationBindingCache()
{
    // Unregistered before anything is freed, so that a script reload cannot call into a cache that
    // is being torn down.
    GetCallbackListTable().Unregister(kScriptsReloadCallbacks, &ClearProcessScriptTables);
    ClearScriptTables();
    for (std::vector<PropertyTableEntry>*& table : m_ClassTables)
    {
        delete table;
        table = nullptr;
    }
}

// Script tables are keyed by MonoClass pointer and hold offsets of the loaded classes, and neither
// survives a reload. Curves already bound keep their own addresses and are not touched here, so
// they must be bound again separately.
void AnimationBindingCache::ClearScriptTables()
{
    for (ScriptTable* table : m_ScriptTables)
        delete table;
    m_ScriptTables.clear();
}

void AnimationBindingCache::RegisterBinding(int /*classID*/, int customType, IAnimationBinding* binding)
{
    // Types outside the table are ignored without a report, and a second registration replaces the
    // first. The cache does not own the binding, and the destructor leaves it alone.
    if (customType >= 0 && customType < kCustomBindingCount)
        m_Custom[customType] = binding;
}

IAnimationBinding* AnimationBindingCache::GetCustomBinding(int customType) const
{
    if (customType < 0 || customType >= kCustomBindingCount)
        return nullptr;
    // Bindings registered through the engine's registry count too.
    return m_Custom[customType] != nullptr ? m_Custom[customType] : GetIAnimationBinding(customType);
}

// Indexes the array without a check, so the caller must have tested classID against kClassCount,
// as BindComponentProperty does. The object is used only as a sample to generate the type tree on
// the first call.
const std::vector<PropertyTableEntry>& AnimationBindingCache::GetClassTable(int classID, Object& object)
{
    // A reference to the slot, so the new table lands in the cache. A class without bindable
    // fields keeps an empty table and is not walked again.
    std::vector<PropertyTableEntry>*& table = m_ClassTables[classID];
    if (table == nullptr)
    {
        table = new std::vector<PropertyTableEntry>();
        TypeTree tree;
        GenerateTypeTree(object, tree, 0);
        CollectBindableProperties(tree, 0, true, *table);
        SortEntries(*table);
    }
    return *table;
}

// The result is a bound-type code. Since out is reset first, a failed binding leaves no address
// from an earlier use behind.
int AnimationBindingCache::BindGeneric(const StoredGenericBinding& binding, Transform& target, GenericBoundCurve& out)
{
    out = GenericBoundCurve();
    GameObject* gameObject = target.GetGameObjectPtr();
    if (gameObject == nullptr)
        return kBoundTypeNone;
    // Object references of custom bindings and scripts answer the class
    // they accept there; here every bound reference answers the same.
    if (binding.isPPtrCurve != 0 && (binding.customType != 0 || binding.classID == ClassID::MonoBehaviour))
        return BindGenericPPtr(binding, target, out) == kBoundTypeNone ? kBoundTypeNone : kBoundTypeObjectReference;
    // Tested before the class, because a custom binding may sit on any component class, scripts
    // included.
    if (binding.customType != 0)
        return BindCustom(binding, *gameObject, out);
    if (binding.classID == ClassID::MonoBehaviour)
        return BindScriptProperty(binding, *gameObject, out);
    // Reported as a float while out keeps its default values, so the caller has to handle these
    // curves itself; writes through out would not reach the Animator.
    if (binding.classID == ClassID::Animator)
        return kBoundTypeFloat;
    if (binding.classID == ClassID::GameObject)
    {
        // The active flag is the one game object property bound here, and a binding with path 0 is
        // turned down even for that.
        if (binding.attribute != m_IsActiveHash || binding.path == 0)
            return kBoundTypeNone;
        out.kind = GenericBoundCurve::kGameObjectActive;
        out.targetObject = gameObject;
        return kBoundTypeBool;
    }
    return BindComponentProperty(binding, *gameObject, out);
}

// Unlike BindGeneric, this passes on the class a reference accepts. Reference fields of plain
// components yield kBoundTypeNone here; they are bound through BindGeneric.
int AnimationBindingCache::BindGenericPPtr(const StoredGenericBinding& binding, Transform& target, GenericBoundCurve& out)
{
    out = GenericBoundCurve();
    GameObject* gameObject = target.GetGameObjectPtr();
    if (gameObject == nullptr)
        return kBoundTypeNone;
    if (binding.customType != 0)
    {
        const int type = BindCustom(binding, *gameObject, out);
        // The class the binding accepts; writes of other objects are refused.
        if (type >= 0 && type < kBoundTypeBool)
            out.referencedClassID = type;
        return type;
    }
    if (binding.classID == ClassID::MonoBehaviour)
        return BindScriptProperty(binding, *gameObject, out);
    return kBoundTypeNone;
}

int AnimationBindingCache::BindScriptProperty(const StoredGenericBinding& binding, GameObject& gameObject, GenericBoundCurve& out)
{
    out = GenericBoundCurve();
    MonoBehaviour* behaviour = FindBehaviour(gameObject, binding.script, true);
    MonoObject* instance = behaviour != nullptr ? behaviour->GetInstance() : nullptr;
    MonoClass* scriptClass = behaviour != nullptr ? behaviour->GetClass() : nullptr;
    // Without a managed instance there is no memory to point at, and without a class there is no
    // key for the table.
    if (instance == nullptr || scriptClass == nullptr)
        return kBoundTypeNone;
    ScriptTable* table = nullptr;
    // A table is added only when this scan finds none, so at most one matches. A derived script
    // class has its own pointer and gets its own table.
    for (ScriptTable* candidate : m_ScriptTables)
        if (candidate->scriptClass == scriptClass)
            table = candidate;
    if (table == nullptr)
    {
        table = new ScriptTable { scriptClass, {} };
        TypeTree tree;
        GenerateTypeTree(*behaviour, tree, 0);
        CollectScriptProperties(tree, 0, true, reinterpret_cast<const std::uint8_t*>(instance),
            static_cast<std::size_t>(mono_class_instance_size(scriptClass)), scriptClass, table->entries);
        SortEntries(table->entries);
        // Added only once filled and sorted, so the cache holds no half-built table.
        m_ScriptTables.push_back(table);
    }
    const PropertyTableEntry* entry = FindEntry(table->entries, binding.attribute);
    if (entry == nullptr)
        return kBoundTypeNone;
    const bool reference = entry->kind == GenericBoundCurve::kObjectReferenceField;
    // A float curve on a reference field, or the reverse, is refused; otherwise a number could be
    // written over a pointer.
    if ((binding.isPPtrCurve != 0) != reference)
        return kBoundTypeNone;
    // A raw address inside this one instance. It does not keep the instance alive, so the curve
    // has to be bound again when the instance is replaced.
    out.targetWord = reinterpret_cast<std::uint8_t*>(instance) + entry->offset;
    out.kind = entry->kind;
    out.targetObject = behaviour;
    out.referencedClassID = entry->referencedClassID;
    out.managedField = true;
    // For references the class ID doubles as the result; BindGeneric turns it into
    // kBoundTypeObjectReference.
    if (reference)
        return entry->referencedClassID;
    return entry->kind == GenericBoundCurve::kFloatField ? kBoundTypeFloat : kBoundTypeBool;
}

int AnimationBindingCache::BindComponentProperty(const StoredGenericBinding& binding, GameObject& gameObject, GenericBoundCurve& out)
{
    // Class IDs beyond the table are not bound.
    if (binding.classID >= kClassCount || binding.classID == ClassID::MonoBehaviour)
        return kBoundTypeNone;
    // Accepts components of derived classes too, so a binding made for a base class finds them.
    Component* component = gameObject.QueryComponentDerivedFrom(binding.classID);
    if (component == nullptr)
        return kBoundTypeNone;
    const std::vector<PropertyTableEntry>& table = GetClassTable(binding.classID, *component);
    auto found = std::lower_bound(table.begin(), table.end(), binding.attribute,
        [](const PropertyTableEntry& e, std::uint32_t attribute) { return e.attribute < attribute; });
    if (found == table.end() || found->attribute != binding.attribute)
        return kBoundTypeNone;
    // Object-reference curves bind reference fields only, and the others
    // everything else.
    if ((binding.isPPtrCurve != 0) != (found->kind == GenericBoundCurve::kObjectReferenceField))
        return kBoundTypeNone;
    // The table's offset counts from the start of the component, so the address is good only while
    // that component exists.
    out.targetWord = reinterpret_cast<std::uint8_t*>(component) + found->offset;
    out.kind = found->kind;
    out.targetObject = component;
    // Kept for SetObjectReference, which refuses objects of other classes. The value -1 switches
    // that check off.
    out.referencedClassID = found->referencedClassID;
    if (found->kind == GenericBoundCurve::kObjectReferenceField)
        return kBoundTypeObjectReference;
    return found->kind == GenericBoundCurve::kFloatField ? kBoundTypeFloat : kBoundTypeBool;
}

int AnimationBindingCache::BindCustom(const StoredGenericBinding& binding, GameObject& gameObject, GenericBoundCurve& out)
{
    IAnimationBinding* custom = GetCustomBinding(binding.customType);
    if (custom == nullptr || binding.classID >= kClassCount)
        return kBoundTypeNone;
    // With no script named, a MonoBehaviour binding settles for the first behaviour on the object.
    Component* component = binding.classID == ClassID::MonoBehaviour ? FindBehaviour(gameObject, binding.script, false)
                                                                      : gameObject.QueryComponentDerivedFrom(binding.classID);
    if (component == nullptr)
        return kBoundTypeNone;
    GenericBinding request;
    request.path = binding.path;
    request.attribute = binding.attribute;
    request.classID = binding.classID;
    request.customType = binding.customType;
    request.isPPtrCurve = binding.isPPtrCurve != 0;
    request.scriptInstanceID = binding.script.GetInstanceID();
    // Goes in with the component as target, and BindValue may redirect it or set an index. That is
    // why the target is copied back from bound below, not from component.
    BoundCurve bound { component, binding.customType, binding.customType };
    const int type = custom->BindValue(*component, request, bound);
    if (type == kBoundTypeNone)
        return kBoundTypeNone;
    // Storing the custom type as the kind sends later reads and writes to the custom binding.
    out.kind = binding.customType;
    out.customBinding = custom;
    out.targetObject = bound.targetObject;
    out.boundIndex = bound.boundIndex;
    return type;
}

AnimationBindingCache& GetAnimationBindingCache()
{
    // Built on first use, which C++ makes thread-safe for a local static, and destroyed at program
    // exit.
    static AnimationBindingCache s_Cache;
    return s_Cache;
}

// Writes through targetWord bypass the object's setters, so running its awake step gives it the
// chance to pick up the new values.
void NotifyAnimatedObject(Object& object)
{
    object.AwakeFromLoad(static_cast<AwakeFromLoadMode>(16));
}

bool IsTransformClass(int classID)
{
    // Compares exact IDs without looking at the class hierarchy, so a further transform class
    // would have to be added here.
    return classID == 4 || classID == 224;
}

bool IsHumanCurveBinding(const StoredGenericBinding& binding)
{
    // Both numbers must match; the same custom type on another class does not count.
    return binding.classID == 95 && binding.customType == 8;
}
