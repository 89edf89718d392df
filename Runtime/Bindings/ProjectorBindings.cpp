// Internal calls of NuvraEngine.Projector: each getter returns the field, each
// setter stores the value (the material as a reference) and does nothing
// else.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Graphics/Scene/Projector.h"

namespace ProjectorBindingsDetail
{
    // Gives scripts direct access to the fields of a projector. Float properties come from one
    // pair of templates, instantiated per field through a pointer to member, while the flag, the
    // layer mask and the material need conversions and have functions of their own. Every call
    // resolves self first; on a null projector a getter answers zero, false or a null material and
    // a setter does nothing. Values are stored without range checks, and the table at the end
    // binds the names.
    template<class Value, Value Projector::*Field>
    Value ReadField(MonoObject* self)
    {
        return GuardInternalCall([&]() -> Value {
            const Projector* projector = ResolveNativeObjectOrThrow<Projector>(self);
            // Value {} is value-initialised, which gives 0.0 for the float fields in the table.
            return projector != nullptr ? projector->*Field : Value {};
        });
    }

    // The field is a template argument, not a runtime one, so each instantiation is an ordinary
    // function with the signature an internal call needs.
    template<class Value, Value Projector::*Field>
    void WriteField(MonoObject* self, Value value)
    {
        GuardInternalCall([&] {
            if (Projector* projector = ResolveNativeObjectOrThrow<Projector>(self))
                projector->*Field = value;
        });
    }

    MonoBoolean Projector_get_orthographic(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            const Projector* projector = ResolveNativeObjectOrThrow<Projector>(self);
            return projector != nullptr && projector->m_Orthographic;
        });
    }

    void Projector_set_orthographic(MonoObject* self, MonoBoolean value)
    {
        GuardInternalCall([&] {
            // Any nonzero managed byte counts as true.
            if (Projector* projector = ResolveNativeObjectOrThrow<Projector>(self))
                projector->m_Orthographic = value != 0;
        });
    }

    int Projector_get_ignoreLayers(MonoObject* self)
    {
        return GuardInternalCall([&]() -> int {
            const Projector* projector = ResolveNativeObjectOrThrow<Projector>(self);
            // The mask sits inside a nested struct, out of reach of the field templates. Bits are
            // kept as they are, so layers 0 and 3 read as 9, and a mask with all 32 bits set reads
            // as -1.
            return projector != nullptr ? int(projector->m_IgnoreLayers.m_Bits) : 0;
        });
    }

    void Projector_set_ignoreLayers(MonoObject* self, int value)
    {
        GuardInternalCall([&] {
            // The cast back to unsigned keeps the bit pattern, so a script's -1 sets all 32 bits.
            if (Projector* projector = ResolveNativeObjectOrThrow<Projector>(self))
                projector->m_IgnoreLayers.m_Bits = uint32_t(value);
        });
    }

    MonoObject* Projector_get_material(MonoObject* self)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            const Projector* projector = ResolveNativeObjectOrThrow<Projector>(self);
            // The cast turns the stored reference into a pointer at the time of the call; the
            // projector itself holds no raw material pointer.
            Material* material = projector != nullptr ? static_cast<Material*>(projector->m_Material) : nullptr;
            return GetOrCreateManagedObject(material);
        });
    }

    void Projector_set_material(MonoObject* self, MonoObject* material)
    {
        GuardInternalCall([&] {
            // Only the instance ID is stored. The material is not resolved here and its type is
            // not checked; that lookup is left to whoever reads the reference.
            if (Projector* projector = ResolveNativeObjectOrThrow<Projector>(self))
                projector->m_Material = PPtr<Material>(GetInstanceIDOfReference(material));
        });
    }

// Expands to two table entries, a getter and a setter; adjacent string literals join, so
// "nearClipPlane" yields get_nearClipPlane and set_nearClipPlane. The parentheses around the
// template names are required, since the preprocessor would otherwise split them at the comma into
// separate macro arguments.
#define PROJECTOR_FLOAT(name, Field)                                                                     \
    NUVRA_BINDING("NuvraEngine.Projector::get_" name, (ReadField<float, &Projector::Field>)),            \
        NUVRA_BINDING("NuvraEngine.Projector::set_" name, (WriteField<float, &Projector::Field>))
    // A further float field needs just one PROJECTOR_FLOAT line, provided the member's type is
    // exactly float.
    const BindingEntry kBindings[] = {
        PROJECTOR_FLOAT("nearClipPlane", m_NearClipPlane),
        PROJECTOR_FLOAT("farClipPlane", m_FarClipPlane),
        PROJECTOR_FLOAT("fieldOfView", m_FieldOfView),
        PROJECTOR_FLOAT("aspectRatio", m_AspectRatio),
        PROJECTOR_FLOAT("orthographicSize", m_OrthographicSize),
        NUVRA_BINDING("NuvraEngine.Projector::get_orthographic", Projector_get_orthographic),
        NUVRA_BINDING("NuvraEngine.Projector::set_orthographic", Projector_set_orthographic),
        NUVRA_BINDING("NuvraEngine.Projector::get_ignoreLayers", Projector_get_ignoreLayers),
        NUVRA_BINDING("NuvraEngine.Projector::set_ignoreLayers", Projector_set_ignoreLayers),
        NUVRA_BINDING("NuvraEngine.Projector::get_material", Projector_get_material),
        NUVRA_BINDING("NuvraEngine.Projector::set_material", Projector_set_material),
    };
#undef PROJECTOR_FLOAT
    // Takes the finished table during static initialisation, so entries must be in the array above
    // to be registered.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
