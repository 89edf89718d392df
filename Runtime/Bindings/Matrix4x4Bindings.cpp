// Internal-call bodies of NuvraEngine.Matrix4x4: the TRS, orthographic and
// perspective builders, inversion, transposition and the identity test over
// the engine's native matrix code. Matrices arrive by reference in the native
// column-major layout; results go back by value.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/MathTypeLayouts.h"
#include "Runtime/Core/Math/Matrix4x4f.h"

#include <mono/metadata/object.h>

namespace Matrix4x4BindingsDetail
{
    Matrix4x4f INTERNAL_CALL_TRS(const Vector3f* position, const Quaternionf* rotation, const Vector3f* scale)
    {
        Matrix4x4f m;
        m.SetTRS(*position, *rotation, *scale);
        return m;
    }

    Matrix4x4f Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
    {
        Matrix4x4f m;
        m.SetOrtho(left, right, bottom, top, zNear, zFar);
        return m;
    }

    Matrix4x4f Perspective(float fov, float aspect, float zNear, float zFar)
    {
        Matrix4x4f m;
        m.SetPerspective(fov, aspect, zNear, zFar);
        return m;
    }

    // The zero matrix for a singular input; the input is not changed.
    Matrix4x4f INTERNAL_CALL_Inverse(const Matrix4x4f* m)
    {
        Matrix4x4f result = *m;
        InvertMatrix4x4Full(result, result);
        return result;
    }

    MonoBoolean INTERNAL_CALL_Invert(const Matrix4x4f* m, Matrix4x4f* dest)
    {
        const Matrix4x4f source = *m;
        return InvertMatrix4x4Full(source, *dest) ? 1 : 0;
    }

    Matrix4x4f INTERNAL_CALL_Transpose(const Matrix4x4f* m)
    {
        Matrix4x4f result = *m;
        result.Transpose();
        return result;
    }

    // An instance getter of a value type: the runtime passes the address of
    // the managed matrix as the receiver.
    MonoBoolean get_isIdentity(const Matrix4x4f* self)
    {
        return self->IsIdentity(0.00001f) ? 1 : 0;
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Matrix4x4::INTERNAL_CALL_TRS", INTERNAL_CALL_TRS),
        NUVRA_BINDING("NuvraEngine.Matrix4x4::Ortho", Ortho),
        NUVRA_BINDING("NuvraEngine.Matrix4x4::Perspective", Perspective),
        NUVRA_BINDING("NuvraEngine.Matrix4x4::INTERNAL_CALL_Inverse", INTERNAL_CALL_Inverse),
        NUVRA_BINDING("NuvraEngine.Matrix4x4::INTERNAL_CALL_Invert", INTERNAL_CALL_Invert),
        NUVRA_BINDING("NuvraEngine.Matrix4x4::INTERNAL_CALL_Transpose", INTERNAL_CALL_Transpose),
        NUVRA_BINDING("NuvraEngine.Matrix4x4::get_isIdentity", get_isIdentity),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
