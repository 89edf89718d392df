// Internal calls of the immediate-mode GUI's scripting classes: a style's
// drawing, handed to the GUI manager, and the hot control id of the GUI
// state.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/Mono/MonoRuntime.h"

namespace GUIBindingsDetail
{
    // Outside a running GUI manager nothing is drawn.
    void GUIStyle_INTERNAL_CALL_Internal_Draw(const Rectf* position, MonoString* styleName, MonoString* text, MonoObject* image,
        const ColorRGBA* color)
    {
        GUIManager* manager = GetGUIManagerPtr();
        if (manager == nullptr || position == nullptr || color == nullptr)
            return;
        GUIDrawRecord record;
        record.x = position->x;
        record.y = position->y;
        record.width = position->width;
        record.height = position->height;
        record.styleName = styleName != nullptr ? ManagedStringToUTF8(styleName) : std::string();
        record.text = text != nullptr ? ManagedStringToUTF8(text) : std::string();
        record.imageInstanceID = image != nullptr ? GetInstanceIDOfReference(image) : 0;
        record.color = *color;
        manager->RecordDraw(std::move(record));
    }

    int GUIUtility_get_hotControl() { return GetGUIState().hotControl; }
    void GUIUtility_set_hotControl(int id) { GetGUIState().hotControl = id; }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GUIStyle::INTERNAL_CALL_Internal_Draw", GUIStyle_INTERNAL_CALL_Internal_Draw),
        NUVRA_BINDING("NuvraEngine.GUIUtility::get_hotControl", GUIUtility_get_hotControl),
        NUVRA_BINDING("NuvraEngine.GUIUtility::set_hotControl", GUIUtility_set_hotControl),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
