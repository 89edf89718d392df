// Resolves the hashed curve bindings of clips to the values they drive:
// float and bool fields of components and scripts through property tables
// built once per class (and per script class) from type trees, a game
// object's active state, and the custom bindings other subsystems register
// (looked up by custom type in a table of 25). Main thread.
#pragma once

#include "Runtime/Core/Animation/AnimationBinding.h"

#include <cstdint>
#include <vector>

class GameObject;
class Object;
class Transform;
struct StoredGenericBinding;

enum
{
    kBoundTypeNone = -1,
    kBoundTypeBool = 100001,
    kBoundTypeFloat = 100002,
    kBoundTypeObjectReference = 100003,
};

// A curve bound to its value: where the value lies (or the custom binding's
// own word), what kind of value it is, and the object that owns it.
struct GenericBoundCurve
{
    enum Kind
    {
        kNotBound = 0,
        kFloatField = 5,
        kBoolField = 6,
        kGameObjectActive = 7,
        kObjectReferenceField = 9,
        kFirstCustom = 20,
    };
    void* targetWord = nullptr;
    int kind = kNotBound;
    IAnimationBinding* customBinding = nullptr;
    Object* targetObject = nullptr;
    // The custom binding's word (BoundCurve::boundIndex).
    std::uint32_t boundIndex = 0;
    // Object-reference fields: the class the field holds.
    std::int32_t referencedClassID = -1;
    // The field lies in a script's managed instance (an object-reference
    // field then holds a managed wrapper, not a persistent reference).
    bool managedField = false;

    // Writes a value; true when a field's stored value changed.
    bool SetFloat(float value);
    float GetFloat() const;
    // Object-reference fields: the referenced object's instance ID. A set
    // refuses an object not of the field's class (the field keeps its
    // value); true when the stored reference changed.
    bool SetObjectReference(int instanceID);
    int GetObjectReference() const;
};

struct PropertyTableEntry
{
    std::uint32_t attribute;
    std::int32_t offset;
    std::int32_t kind;
    std::int32_t referencedClassID;
};

class AnimationBindingCache
{
public:
    enum { kCustomBindingCount = 25, kClassCount = 236 };

    AnimationBindingCache();
    ~AnimationBindingCache();

    // Stores binding (not owned) in the slot of its custom type; types
    // outside the table are refused.
    void RegisterBinding(int classID, int customType, IAnimationBinding* binding);
    IAnimationBinding* GetCustomBinding(int customType) const;

    // Float and bool curves; the bound type, kBoundTypeNone when nothing
    // binds (out then has kind kNotBound). An object-reference curve on a
    // component or script field answers kBoundTypeObjectReference.
    int BindGeneric(const StoredGenericBinding& binding, Transform& target, GenericBoundCurve& out);
    // Object-reference curves of custom bindings and script fields: the
    // class ID the target accepts, kBoundTypeNone when nothing binds.
    int BindGenericPPtr(const StoredGenericBinding& binding, Transform& target, GenericBoundCurve& out);

    // Frees the property tables of script classes; run before scripts are
    // reloaded, since they hold managed field offsets.
    void ClearScriptTables();
    std::size_t GetScriptTableCount() const { return m_ScriptTables.size(); }

    // The property table of a built-in class, built from object's type tree
    // on first use (public for the tests of its entries).
    const std::vector<PropertyTableEntry>& GetClassTable(int classID, Object& object);

private:
    int BindComponentProperty(const StoredGenericBinding& binding, GameObject& gameObject, GenericBoundCurve& out);
    int BindCustom(const StoredGenericBinding& binding, GameObject& gameObject, GenericBoundCurve& out);
    // Float, bool and object-reference fields of the script the binding
    // names; object references answer the field's class ID.
    int BindScriptProperty(const StoredGenericBinding& binding, GameObject& gameObject, GenericBoundCurve& out);

    struct ScriptTable
    {
        const void* scriptClass;
        std::vector<PropertyTableEntry> entries;
    };

    IAnimationBinding* m_Custom[kCustomBindingCount] = {};
    std::vector<PropertyTableEntry>* m_ClassTables[kClassCount] = {};
    std::vector<ScriptTable*> m_ScriptTables;
    std::uint32_t m_IsActiveHash;
};

// The process-wide cache, made on first use.
AnimationBindingCache& GetAnimationBindingCache();

// Tells an object that animation wrote its properties (load mode 16).
void NotifyAnimatedObject(Object& object);

bool IsTransformClass(int classID);
bool IsHumanCurveBinding(const StoredGenericBinding& binding);
