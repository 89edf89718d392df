// Internal calls of the immediate-mode GUI's scripting classes: a style's
// native record (made by Init, freed by Cleanup from the finalizer) and its
// drawing, handed to the GUI manager, and the hot control id of the GUI
// state.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/IMGUI/GUIManager.h"
#include "Runtime/IMGUI/GUIState.h"
#include "Runtime/IMGUI/GUIStyle.h"
#include "Runtime/Mono/MonoRuntime.h"

namespace GUIBindingsDetail
{
    void GUIStyle_Init(MonoObject* self) { SetNativeStructurePointer(self, new GUIStyle()); }

    // The field is cleared with the record, so a second clean-up frees nothing.
    void GUIStyle_Cleanup(MonoObject* self)
    {
        GUIStyle* style = static_cast<GUIStyle*>(ReadNativeStructurePointer(self));
        if (style == nullptr)
            return;
        SetNativeStructurePointer(self, nullptr);
        delete style;
    }

    MonoString* GUIStyle_get_name(MonoObject* self)
    {
        GUIStyle* style = GetNativeStructure<GUIStyle>(self);
        return style != nullptr ? CreateManagedString(style->name.c_str()) : nullptr;
    }

    // Null is stored as the empty name.
    void GUIStyle_set_name(MonoObject* self, MonoString* name)
    {
        if (GUIStyle* style = GetNativeStructure<GUIStyle>(self))
            style->name = name != nullptr ? ManagedStringToUTF8(name) : std::string();
    }

    // Outside a running GUI manager nothing is drawn.
    void GUIStyle_INTERNAL_CALL_Internal_Draw(MonoObject* self, const Rectf* position, MonoString* text, MonoObject* image,
        const ColorRGBA* color)
    {
        GUIStyle* style = GetNativeStructure<GUIStyle>(self);
        GUIManager* manager = GetGUIManagerPtr();
        if (style == nullptr || manager == nullptr || position == nullptr || color == nullptr)
            return;
        GUIDrawRecord record;
        record.x = position->x;
        record.y = position->y;
        record.width = position->width;
        record.height = position->height;
        record.styleName = style->name;
        record.text = text != nullptr ? ManagedStringToUTF8(text) : std::string();
        record.imageInstanceID = image != nullptr ? GetInstanceIDOfReference(image) : 0;
        record.color = *color;
        manager->RecordDraw(std::move(record));
    }

    int GUIUtility_get_hotControl() { return GetGUIState().hotControl; }
    void GUIUtility_set_hotControl(int id) { GetGUIState().hotControl = id; }

    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GUIStyle::Init", GUIStyle_Init),
        NUVRA_BINDING("NuvraEngine.GUIStyle::Cleanup", GUIStyle_Cleanup),
        NUVRA_BINDING("NuvraEngine.GUIStyle::get_name", GUIStyle_get_name),
        NUVRA_BINDING("NuvraEngine.GUIStyle::set_name", GUIStyle_set_name),
        NUVRA_BINDING("NuvraEngine.GUIStyle::INTERNAL_CALL_Internal_Draw", GUIStyle_INTERNAL_CALL_Internal_Draw),
        NUVRA_BINDING("NuvraEngine.GUIUtility::get_hotControl", GUIUtility_get_hotControl),
        NUVRA_BINDING("NuvraEngine.GUIUtility::set_hotControl", GUIUtility_set_hotControl),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
