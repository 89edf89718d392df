// Internal calls of NuvraEngine.Display: each display is passed as its
// screen's address and answered by the player layer's display manager.
// External displays need no activation.
#include "Runtime/Core/Platform/ScriptDisplayServices.h"
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/ScriptingRenderBuffer.h"

#include <cstddef>
#include <cstdint>

namespace DisplayBindingsDetail
{
    void Display_GetSystemExtImpl(void* screen, int* width, int* height)
    {
        GuardInternalCall([&] { GetScriptDisplayServices().GetSystemSize(screen, *width, *height); });
    }

    // The same as the system size here: the rendering surface is the screen's.
    void Display_GetRenderingExtImpl(void* screen, int* width, int* height)
    {
        Display_GetSystemExtImpl(screen, width, height);
    }

    void Display_GetRenderingBuffersImpl(void* screen, ScriptingRenderBuffer* color, ScriptingRenderBuffer* depth)
    {
        GuardInternalCall([&] { GetScriptDisplayServices().GetRenderingBuffers(screen, color->bufferPointer, depth->bufferPointer); });
    }

    void Display_SetRenderingResolutionImpl(void* screen, int width, int height)
    {
        GuardInternalCall([&] { GetScriptDisplayServices().SetRenderingResolution(screen, width, height); });
    }

    void Display_ActivateDisplayImpl(void*) {}

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.Display::GetSystemExtImpl", Display_GetSystemExtImpl),
        NUVRA_BINDING("NuvraEngine.Display::GetRenderingExtImpl", Display_GetRenderingExtImpl),
        NUVRA_BINDING("NuvraEngine.Display::GetRenderingBuffersImpl", Display_GetRenderingBuffersImpl),
        NUVRA_BINDING("NuvraEngine.Display::SetRenderingResolutionImpl", Display_SetRenderingResolutionImpl),
        NUVRA_BINDING("NuvraEngine.Display::ActivateDisplayImpl", Display_ActivateDisplayImpl),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
