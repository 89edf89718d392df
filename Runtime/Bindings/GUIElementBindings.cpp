// Internal calls of NuvraEngine.GUIElement: hit tests and screen rectangles
// as a camera (or, without one, the whole window) sees the element.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/Vector3f.h"
#include "Runtime/Graphics/Camera/Camera.h"
#include "Runtime/Graphics/Textures/ScreenManager.h"
#include "Runtime/IMGUI/GUIElement.h"

namespace GUIElementBindingsDetail
{
    // A camera that does not resolve falls back to the window: at 800 by 600 that is (0, 0, 800,
    // 600). Without a screen manager the rectangle has zero size.
    Rectf CameraRectOf(MonoObject* camera)
    {
        if (Camera* resolved = ResolveNativeObject<Camera>(camera))
            return resolved->GetPixelRect();
        const ScreenManager* screen = GetScreenManagerPtr();
        return Rectf{0.0f, 0.0f, screen != nullptr ? float(screen->GetWidth()) : 0.0f,
            screen != nullptr ? float(screen->GetHeight()) : 0.0f};
    }

    // Only x and y of the position take part; z is dropped. The element tests the point against
    // itself within the rectangle CameraRectOf chooses.
    MonoBoolean GUIElement_INTERNAL_CALL_HitTest(MonoObject* self, const Vector3f* position, MonoObject* camera)
    {
        return GuardInternalCall([&]() -> MonoBoolean {
            GUIElement* element = ResolveNativeObjectOrThrow<GUIElement>(self);
            return element != nullptr && element->HitTest(Vector2f(position->x, position->y), CameraRectOf(camera));
        });
    }

    // An element that does not resolve gives a value-initialised rectangle, and the camera is then
    // not looked at.
    Rectf GUIElement_GetScreenRect(MonoObject* self, MonoObject* camera)
    {
        return GuardInternalCall([&]() -> Rectf {
            GUIElement* element = ResolveNativeObjectOrThrow<GUIElement>(self);
            return element != nullptr ? element->GetScreenRect(CameraRectOf(camera)) : Rectf{};
        });
    }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GUIElement::INTERNAL_CALL_HitTest", GUIElement_INTERNAL_CALL_HitTest),
        NUVRA_BINDING("NuvraEngine.GUIElement::GetScreenRect", GUIElement_GetScreenRect),
    };
    // Declared after the table, so the entries are initialised before the registrar's constructor
    // receives them.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
