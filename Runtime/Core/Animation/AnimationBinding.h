// The animation system's binding seam: how an animated property of an engine
// object is found and read or written. Each class that exposes properties to
// animation curves outside its serialized fields registers one
// IAnimationBinding under a custom binding type; the binding cache looks the
// binding up by that type. Only the registry lives here so far. Main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class Object;

// The value type the animation system writes to a bool property.
constexpr int kAnimationBindTypeBool = 100001;

// What the cache resolved for one curve.
struct GenericBinding
{
    uint32_t path = 0;
    int classID = 0;
    int customType = 0;
    uint32_t attribute = 0;
    bool isPPtrCurve = false;
    // Instance id of the script the curve belongs to (0 for none).
    int scriptInstanceID = 0;
};

// A curve bound to its target object.
struct BoundCurve
{
    Object* targetObject = nullptr;
    int bindType = 0;
    int customType = 0;
    // The binding's own word for the bound value (a channel or slot index).
    uint32_t boundIndex = 0;
};

class IAnimationBinding
{
public:
    virtual ~IAnimationBinding() = default;
    virtual float GetFloatValue(const BoundCurve& bind) const = 0;
    virtual void SetFloatValue(const BoundCurve& bind, float value) const = 0;
    virtual void SetPPtrValue(const BoundCurve& bind, int instanceID) const = 0;
    virtual int GetPPtrValue(const BoundCurve& bind) const = 0;
    // Whether this binding serves the attribute; the binding was already
    // filled by the cache.
    virtual bool GenerateBinding(const std::string& attribute, bool pptrCurve, GenericBinding& outBinding) const = 0;
    // The value type of the bound property; the cache chose the target.
    virtual int BindValue(Object& target, const GenericBinding& binding, BoundCurve& outBound) const = 0;
    virtual std::string SerializedPropertyPathToCurveAttribute(Object& /*target*/, const char* /*path*/) const { return {}; }
    virtual std::string CurveAttributeToSerializedPath(const BoundCurve& /*bound*/) const { return {}; }
};

namespace AnimationBindingRegistry
{
    struct Entry
    {
        int classID = 0;
        IAnimationBinding* binding = nullptr;
    };

    inline std::map<int, Entry>& Bindings()
    {
        static std::map<int, Entry> s_Bindings;
        return s_Bindings;
    }
}

// Registers binding (not owned) for the class under the custom type,
// replacing an earlier one; null forgets the type.
inline void RegisterIAnimationBinding(int classID, int customType, IAnimationBinding* binding)
{
    if (binding == nullptr)
        AnimationBindingRegistry::Bindings().erase(customType);
    else
        AnimationBindingRegistry::Bindings()[customType] = AnimationBindingRegistry::Entry { classID, binding };
}

// The binding of the custom type; null when none.
inline IAnimationBinding* GetIAnimationBinding(int customType)
{
    auto found = AnimationBindingRegistry::Bindings().find(customType);
    return found != AnimationBindingRegistry::Bindings().end() ? found->second.binding : nullptr;
}
