// Internal-call bodies of NuvraEngine.CharacterController: moves, the
// grounded state, velocity and collision flags, and the capsule's settings.
// A destroyed or unbound controller raises NullReferenceException.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Physics/CharacterController.h"

namespace CharacterControllerBindingsDetail
{
    // Every body here resolves its controller through this call and then tests for null, so the
    // native object is not touched when the lookup fails.
    CharacterController* Self(MonoObject* self) { return ResolveNativeObjectOrThrow<CharacterController>(self); }

    // The motion struct comes by address and is dereferenced without a test, so the caller must
    // pass a live Vector3f. The int result is Move's own, handed back unchanged.
    int INTERNAL_CALL_Move(MonoObject* self, Vector3f* motion)
    {
        CharacterController* controller = Self(self);
        // Only the chosen branch is evaluated: with no controller, motion is not read and the
        // answer is 0.
        return controller != nullptr ? controller->Move(*motion) : 0;
    }
    MonoBoolean INTERNAL_CALL_SimpleMove(MonoObject* self, Vector3f* speed)
    {
        CharacterController* controller = Self(self);
        // The && short-circuits, so speed is dereferenced only once the controller has resolved;
        // otherwise the answer is false.
        return controller != nullptr && controller->SimpleMove(*speed);
    }
    MonoBoolean get_isGrounded(MonoObject* self)
    {
        CharacterController* controller = Self(self);
        return controller != nullptr && controller->IsGrounded();
    }
    // A struct result goes out through the pointer instead of the return value. When the lookup
    // fails nothing is written, so *value keeps what the caller put there.
    void INTERNAL_get_velocity(MonoObject* self, Vector3f* value)
    {
        if (CharacterController* controller = Self(self))
            *value = controller->GetVelocity();
    }
    int get_collisionFlags(MonoObject* self)
    {
        CharacterController* controller = Self(self);
        // The flags leave as a plain int; 0 stands both for no flags set and for a controller that
        // did not resolve.
        return controller != nullptr ? controller->GetCollisionFlags() : 0;
    }
// Makes a getter and setter pair for one float property. The setter hands the number on as it
// came, with no clamp or NaN test, so any limit on it has to be kept by the native Set method.
#define NUVRA_CC_FLOAT(Name, Get, Set)                                                                   \
    float get_##Name(MonoObject* self)                                                                  \
    {                                                                                                   \
        CharacterController* controller = Self(self);                                                   \
        return controller != nullptr ? controller->Get() : 0.0f;                                        \
    }                                                                                                   \
    void set_##Name(MonoObject* self, float value)                                                      \
    {                                                                                                   \
        if (CharacterController* controller = Self(self))                                               \
            controller->Set(value);                                                                     \
    }
    // Four uses give eight functions, get_radius to set_stepOffset, and each needs its own entry
    // in the table; a property added here without entries compiles but is not bound.
    NUVRA_CC_FLOAT(radius, GetRadius, SetRadius)
    NUVRA_CC_FLOAT(height, GetHeight, SetHeight)
    NUVRA_CC_FLOAT(slopeLimit, GetSlopeLimit, SetSlopeLimit)
    NUVRA_CC_FLOAT(stepOffset, GetStepOffset, SetStepOffset)
#undef NUVRA_CC_FLOAT
    void INTERNAL_get_center(MonoObject* self, Vector3f* value)
    {
        if (CharacterController* controller = Self(self))
            *value = controller->GetCenter();
    }
    // The new centre is read through the pointer only after the lookup succeeds, and all three
    // components are replaced together.
    void INTERNAL_set_center(MonoObject* self, Vector3f* value)
    {
        if (CharacterController* controller = Self(self))
            controller->SetCenter(*value);
    }
    MonoBoolean get_detectCollisions(MonoObject* self)
    {
        CharacterController* controller = Self(self);
        return controller != nullptr && controller->GetDetectCollisions();
    }
    void set_detectCollisions(MonoObject* self, MonoBoolean value)
    {
        // The comparison folds the managed byte into a real bool, so any non-zero value switches
        // detection on.
        if (CharacterController* controller = Self(self))
            controller->SetDetectCollisions(value != 0);
    }

// Relies on the joining of adjacent string literals: "NuvraEngine.CharacterController::"
// "get_radius" becomes one name. The first argument must therefore be a literal, not a variable.
#define NUVRA_CC(name, body) NUVRA_BINDING("NuvraEngine.CharacterController::" name, body)
    // The compiler checks the function in each entry but not the text beside it. A misspelt name
    // still builds, so the string has to match the managed method letter by letter.
    const BindingEntry kBindings[] = {
        NUVRA_CC("INTERNAL_CALL_Move", INTERNAL_CALL_Move),
        NUVRA_CC("INTERNAL_CALL_SimpleMove", INTERNAL_CALL_SimpleMove),
        NUVRA_CC("get_isGrounded", get_isGrounded),
        NUVRA_CC("INTERNAL_get_velocity", INTERNAL_get_velocity),
        NUVRA_CC("get_collisionFlags", get_collisionFlags),
        NUVRA_CC("get_radius", get_radius),
        NUVRA_CC("set_radius", set_radius),
        NUVRA_CC("get_height", get_height),
        NUVRA_CC("set_height", set_height),
        NUVRA_CC("INTERNAL_get_center", INTERNAL_get_center),
        NUVRA_CC("INTERNAL_set_center", INTERNAL_set_center),
        NUVRA_CC("get_slopeLimit", get_slopeLimit),
        NUVRA_CC("set_slopeLimit", set_slopeLimit),
        NUVRA_CC("get_stepOffset", get_stepOffset),
        NUVRA_CC("set_stepOffset", set_stepOffset),
        NUVRA_CC("get_detectCollisions", get_detectCollisions),
        NUVRA_CC("set_detectCollisions", set_detectCollisions),
    };
#undef NUVRA_CC
    // Takes the finished array, so it has to stay below kBindings.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
