// Internal calls of GUI: the colours, flags, depth and tooltips of the GUI
// state, control names and focus, and the GUI's drawing materials.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Graphics/Materials/Material.h"
#include "Runtime/Bindings/GUIContentBindingSupport.h"
#include "Runtime/IMGUI/GUIControls.h"
#include "Runtime/IMGUI/GUIMaterials.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Runtime/Mono/MonoRuntime.h"

namespace GUIBindingsDetail
{
    // The field is a template argument, so each colour gets its own plain function with the
    // signature the binding needs. The table at the end instantiates this pair for color,
    // backgroundColor and contentColor; another colour of the state needs only two more entries
    // there.
    template<ColorRGBA ImmediateGUIState::*Field>
    void GetColor(ColorRGBA* value)
    {
        *value = GetGUIState().*Field;
    }

    template<ColorRGBA ImmediateGUIState::*Field>
    void SetColor(const ColorRGBA* value)
    {
        // Copies the whole colour into the shared state, where it stays until it is set again. The
        // pointer must not be null.
        GetGUIState().*Field = *value;
    }

    // The flags cross the boundary as bytes: getters return exactly 1 or 0, and setters take any
    // nonzero value as true.
    MonoBoolean GUI_get_changed() { return GetGUIState().changed ? 1 : 0; }
    void GUI_set_changed(MonoBoolean value) { GetGUIState().changed = value != 0; }
    MonoBoolean GUI_get_enabled() { return GetGUIState().enabled ? 1 : 0; }
    void GUI_set_enabled(MonoBoolean value) { GetGUIState().enabled = value != 0; }
    int GUI_get_depth() { return GetGUIState().depth; }
    void GUI_set_depth(int depth) { GetGUIState().depth = depth; }

    // The length is passed along, so the text needs no terminator and an empty text becomes an
    // empty managed string, not null. The tooltip getters rely on this to tell an empty tooltip
    // from a missing one.
    MonoString* Text(const std::u16string& text)
    {
        return CreateScriptingStringFromUTF16(reinterpret_cast<const uint16_t*>(text.data()), text.size());
    }

    // The mouse tooltip takes precedence over the keyboard one. The decision rests on the flags,
    // not on the text: a mouse tooltip that is set but empty is returned as an empty string, and
    // the keyboard one is not consulted. Null means that neither is set.
    MonoString* GUI_Internal_GetTooltip()
    {
        const ImmediateGUIState& gui = GetGUIState();
        if (gui.hasMouseTooltip)
            return Text(gui.mouseTooltip);
        if (gui.hasKeyboardTooltip)
            return Text(gui.keyboardTooltip);
        return nullptr;
    }

    // Never falls back to the keyboard tooltip, so it can answer null while
    // GUI_Internal_GetTooltip returns a text.
    MonoString* GUI_Internal_GetMouseTooltip()
    {
        const ImmediateGUIState& gui = GetGUIState();
        return gui.hasMouseTooltip ? Text(gui.mouseTooltip) : nullptr;
    }

    // Writes the mouse and the keyboard tooltip alike, so both getters agree afterwards. Null
    // clears both flags and empties both texts, while an empty string leaves both flags set with
    // empty text.
    void GUI_Internal_SetTooltip(MonoString* text)
    {
        ImmediateGUIState& gui = GetGUIState();
        std::u16string units;
        if (text != nullptr)
            units.assign(reinterpret_cast<const char16_t*>(mono_string_chars(text)),
                static_cast<size_t>(mono_string_length(text)));
        gui.hasMouseTooltip = text != nullptr;
        gui.mouseTooltip = units;
        gui.hasKeyboardTooltip = text != nullptr;
        gui.keyboardTooltip = units;
    }

    // Names are handed to the state as UTF-8, here and in GUI_FocusControl, so the two can be
    // compared. Null becomes the empty name.
    void GUI_SetNextControlName(MonoString* name)
    {
        GetGUIState().SetNextControlName(name != nullptr ? ManagedStringToUTF8(name) : std::string());
    }

    MonoString* GUI_GetNameOfFocusedControl()
    {
        return CreateManagedString(GetGUIState().GetNameOfFocusedControl().c_str());
    }

    // Null is passed on as the empty name and is not ignored, so the state still receives the
    // request.
    void GUI_FocusControl(MonoString* name)
    {
        GetGUIState().FocusControl(name != nullptr ? ManagedStringToUTF8(name) : std::string());
    }

    void GUI_InitializeGUIClipTexture()
    {
        // Called for its effect alone; the texture it returns is dropped.
        GuardInternalCall([] { GetGUIClipTexture(); });
    }

    // Lets the material getters return a managed null when there is no material, without asking
    // for a wrapper of a null pointer.
    MonoObject* Wrap(Material* material) { return material != nullptr ? GetOrCreateManagedObject(material) : nullptr; }

    MonoObject* GUI_get_blendMaterial()
    {
        return GuardInternalCall([] { return Wrap(GetGUIBlendMaterial()); });
    }

    MonoObject* GUI_get_blitMaterial()
    {
        return GuardInternalCall([] { return Wrap(GetGUIBlitMaterial()); });
    }

    // The style arrives as a native pointer, while the content is a managed object that is
    // converted on each call. A missing rectangle or style draws nothing and raises nothing.
    void GUI_INTERNAL_CALL_DoLabel(const Rectf* rect, MonoObject* content, const GUIStyle* style)
    {
        if (rect != nullptr && style != nullptr)
            GuardInternalCall([&] { GUIControls::DoLabel(*rect, GUIContentFromManaged(content), *style); });
    }

    // Follows the null rule of the label; a button that cannot be drawn reports 0, the same as one
    // that was not pressed.
    MonoBoolean GUI_INTERNAL_CALL_DoButton(const Rectf* rect, MonoObject* content, const GUIStyle* style)
    {
        if (rect == nullptr || style == nullptr)
            return 0;
        return GuardInternalCall([&] { return GUIControls::DoButton(*rect, GUIContentFromManaged(content), *style); }) ? 1
                                                                                                                    : 0;
    }

    MonoBoolean GUI_INTERNAL_CALL_DoToggle(const Rectf* rect, int id, MonoBoolean value, MonoObject* content,
        const GUIStyle* style)
    {
        // Hands back the caller's own value, not 0, so a toggle that cannot be drawn keeps its
        // state instead of switching off.
        if (rect == nullptr || style == nullptr)
            return value;
        // The guard returns the control's bool, which is turned into 1 or 0 only after the guarded
        // call has finished.
        return GuardInternalCall([&] {
            return GUIControls::DoToggle(*rect, id, value != 0, GUIContentFromManaged(content), *style);
        }) ? 1 : 0;
    }

    // A fixed answer that does not depend on the GUI state.
    MonoBoolean GUI_get_usePageScrollbars() { return 1; }
    void GUI_InternalRepaintEditorWindow() {}

    // The colour entries name template instantiations, so the managed property and the state's
    // field are tied together on one line. A mismatch between the two would still compile, because
    // all three fields have the same type.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GUI::INTERNAL_get_color", GetColor<&ImmediateGUIState::color>),
        NUVRA_BINDING("NuvraEngine.GUI::INTERNAL_set_color", SetColor<&ImmediateGUIState::color>),
        NUVRA_BINDING("NuvraEngine.GUI::INTERNAL_get_backgroundColor", GetColor<&ImmediateGUIState::backgroundColor>),
        NUVRA_BINDING("NuvraEngine.GUI::INTERNAL_set_backgroundColor", SetColor<&ImmediateGUIState::backgroundColor>),
        NUVRA_BINDING("NuvraEngine.GUI::INTERNAL_get_contentColor", GetColor<&ImmediateGUIState::contentColor>),
        NUVRA_BINDING("NuvraEngine.GUI::INTERNAL_set_contentColor", SetColor<&ImmediateGUIState::contentColor>),
        NUVRA_BINDING("NuvraEngine.GUI::get_changed", GUI_get_changed),
        NUVRA_BINDING("NuvraEngine.GUI::set_changed", GUI_set_changed),
        NUVRA_BINDING("NuvraEngine.GUI::get_enabled", GUI_get_enabled),
        NUVRA_BINDING("NuvraEngine.GUI::set_enabled", GUI_set_enabled),
        NUVRA_BINDING("NuvraEngine.GUI::get_depth", GUI_get_depth),
        NUVRA_BINDING("NuvraEngine.GUI::set_depth", GUI_set_depth),
        NUVRA_BINDING("NuvraEngine.GUI::Internal_GetTooltip", GUI_Internal_GetTooltip),
        NUVRA_BINDING("NuvraEngine.GUI::Internal_GetMouseTooltip", GUI_Internal_GetMouseTooltip),
        NUVRA_BINDING("NuvraEngine.GUI::Internal_SetTooltip", GUI_Internal_SetTooltip),
        NUVRA_BINDING("NuvraEngine.GUI::SetNextControlName", GUI_SetNextControlName),
        NUVRA_BINDING("NuvraEngine.GUI::GetNameOfFocusedControl", GUI_GetNameOfFocusedControl),
        NUVRA_BINDING("NuvraEngine.GUI::FocusControl", GUI_FocusControl),
        NUVRA_BINDING("NuvraEngine.GUI::InitializeGUIClipTexture", GUI_InitializeGUIClipTexture),
        NUVRA_BINDING("NuvraEngine.GUI::get_blendMaterial", GUI_get_blendMaterial),
        NUVRA_BINDING("NuvraEngine.GUI::get_blitMaterial", GUI_get_blitMaterial),
        NUVRA_BINDING("NuvraEngine.GUI::INTERNAL_CALL_DoLabel", GUI_INTERNAL_CALL_DoLabel),
        NUVRA_BINDING("NuvraEngine.GUI::INTERNAL_CALL_DoButton", GUI_INTERNAL_CALL_DoButton),
        NUVRA_BINDING("NuvraEngine.GUI::INTERNAL_CALL_DoToggle", GUI_INTERNAL_CALL_DoToggle),
        NUVRA_BINDING("NuvraEngine.GUI::get_usePageScrollbars", GUI_get_usePageScrollbars),
        NUVRA_BINDING("NuvraEngine.GUI::InternalRepaintEditorWindow", GUI_InternalRepaintEditorWindow),
    };
    // Registers the table as a side effect of its construction; nothing else in the namespace
    // refers to it.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
