// Internal calls of Gizmos. This player has no scene view to draw
// auxiliary shapes into: every drawing call does nothing, the colour always
// reads opaque white and the matrix always reads identity.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Matrix4x4f.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Math/Vector3f.h"

namespace GizmosBindingsDetail
{
    void Gizmos_DrawLine(const Vector3f*, const Vector3f*) {}
    void Gizmos_DrawSphere(const Vector3f*, float) {}
    void Gizmos_DrawCube(const Vector3f*, const Vector3f*) {}
    void Gizmos_DrawIcon(const Vector3f*, MonoString*, MonoBoolean) {}
    void Gizmos_DrawGUITexture(const Rectf*, MonoObject*, int, int, int, int, MonoObject*) {}
    void Gizmos_DrawFrustum(const Vector3f*, float, float, float, float) {}

    void Gizmos_get_color(ColorRGBA* value)
    {
        if (value != nullptr)
            *value = ColorRGBA{ 1.f, 1.f, 1.f, 1.f };
    }

    void Gizmos_set_color(const ColorRGBA*) {}

    void Gizmos_get_matrix(Matrix4x4f* value)
    {
        if (value != nullptr)
            value->SetIdentity();
    }

    void Gizmos_set_matrix(const Matrix4x4f*) {}

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Gizmos::INTERNAL_CALL_DrawLine", Gizmos_DrawLine),
        NUVRA_BINDING("NuvraEngine.Gizmos::INTERNAL_CALL_DrawWireSphere", Gizmos_DrawSphere),
        NUVRA_BINDING("NuvraEngine.Gizmos::INTERNAL_CALL_DrawSphere", Gizmos_DrawSphere),
        NUVRA_BINDING("NuvraEngine.Gizmos::INTERNAL_CALL_DrawWireCube", Gizmos_DrawCube),
        NUVRA_BINDING("NuvraEngine.Gizmos::INTERNAL_CALL_DrawCube", Gizmos_DrawCube),
        NUVRA_BINDING("NuvraEngine.Gizmos::INTERNAL_CALL_DrawIcon", Gizmos_DrawIcon),
        NUVRA_BINDING("NuvraEngine.Gizmos::INTERNAL_CALL_DrawGUITexture", Gizmos_DrawGUITexture),
        NUVRA_BINDING("NuvraEngine.Gizmos::INTERNAL_get_color", Gizmos_get_color),
        NUVRA_BINDING("NuvraEngine.Gizmos::INTERNAL_set_color", Gizmos_set_color),
        NUVRA_BINDING("NuvraEngine.Gizmos::INTERNAL_get_matrix", Gizmos_get_matrix),
        NUVRA_BINDING("NuvraEngine.Gizmos::INTERNAL_set_matrix", Gizmos_set_matrix),
        NUVRA_BINDING("NuvraEngine.Gizmos::INTERNAL_CALL_DrawFrustum", Gizmos_DrawFrustum),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
