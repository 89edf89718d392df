// Internal calls of GUIUtility: control ids, the hot and keyboard controls,
// the GUI flags and depth, the copy buffer and the built-in skins.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Core/Files/CommandLine.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/Core/Settings/InputManager.h"
#include "Runtime/IMGUI/ImmediateGUIManager.h"
#include "Runtime/IMGUI/GUISkinResources.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Runtime/Mono/MonoRuntime.h"

namespace GUIUtilityBindingsDetail
{
    // This form passes no rectangle; the next one passes the caller's rectangle along, so the two
    // reach different overloads of the same call.
    int GUIUtility_GetControlID(int hint, int focus) { return GetGUIState().GetControlID(hint, focus); }

    // The rectangle stays a pointer all the way through and is not read here.
    int GUIUtility_INTERNAL_CALL_Internal_GetNextControlID2(int hint, int focus, const Rectf* rect)
    {
        return GetGUIState().GetControlID(hint, focus, rect);
    }

    // The value is handed out before the counter moves: with the counter at 7, two calls answer 7
    // and then 8. Nothing in these bindings gives an id back or sets the counter, so a permanent
    // id is used up once it is taken.
    int GUIUtility_GetPermanentControlID() { return GetGUIState().nextPermanentControlID++; }
    int GUIUtility_Internal_GetHotControl() { return GetGUIState().hotControl; }
    void GUIUtility_Internal_SetHotControl(int id) { GetGUIState().hotControl = id; }
    int GUIUtility_get_keyboardControl() { return GetGUIState().keyboardControl; }
    void GUIUtility_set_keyboardControl(int id) { GetGUIState().keyboardControl = id; }

    // Without a GUI manager there is nothing to hold the flag, and the value is dropped.
    void GUIUtility_SetDidGUIWindowsEatLastEvent(MonoBoolean value)
    {
        if (ImmediateGUIManager* manager = GetGUIManagerPtr())
            manager->SetWindowsAteLastEvent(value != 0);
    }

    // The pointer from c_str() is used inside the same expression, so it is still valid while the
    // managed string is made.
    MonoString* GUIUtility_get_systemCopyBuffer() { return CreateManagedString(GetCopyBuffer().c_str()); }

    // A null string from the script empties the copy buffer, because the conversion is skipped and
    // an empty string is stored instead.
    void GUIUtility_set_systemCopyBuffer(MonoString* text)
    {
        SetCopyBuffer(text != nullptr ? ManagedStringToUTF8(text) : std::string());
    }

    // Shared by both skin calls. A slot without a skin gives the script null, and the wrapper is
    // asked for only once a skin has been found.
    MonoObject* SkinObject(int slot)
    {
        return GuardInternalCall([&]() -> MonoObject* {
            Object* skin = GetBuiltinGUISkin(slot);
            return skin != nullptr ? GetOrCreateManagedObject(skin) : nullptr;
        });
    }

    // One default skin whatever the mode.
    MonoObject* GUIUtility_Internal_GetDefaultSkin(int /*skinMode*/) { return SkinObject(0); }
    // The index goes on unchecked, and index 0 gives the same skin as the default one.
    MonoObject* GUIUtility_Internal_GetBuiltinSkin(int index) { return SkinObject(index); }

    // Scripts can read the depth but have no call here to set it.
    int GUIUtility_Internal_GetGUIDepth() { return GetGUIState().onGUIDepth; }
    MonoBoolean GUIUtility_get_mouseUsed() { return GetGUIState().mouseUsed ? 1 : 0; }
    // A non-zero byte counts as true, so a script value of 2 is stored as true and reads back as
    // 1.
    void GUIUtility_set_mouseUsed(MonoBoolean value) { GetGUIState().mouseUsed = value != 0; }

    MonoBoolean GUIUtility_get_hasModalWindow()
    {
        // The pointer is tested before the call, so having no manager reads as having no modal
        // window.
        ImmediateGUIManager* manager = GetGUIManagerPtr();
        return manager != nullptr && manager->HasModalWindow() ? 1 : 0;
    }

    MonoBoolean GUIUtility_get_textFieldInput()
    {
        // Without a loaded input manager the answer is plain false.
        InputManager* input = GetInputManagerIfLoaded();
        return input != nullptr && input->m_TextFieldInput ? 1 : 0;
    }

    void GUIUtility_set_textFieldInput(MonoBoolean value)
    {
        // With no input manager loaded the assignment is lost; it is not kept for a manager that
        // is loaded later.
        if (InputManager* input = GetInputManagerIfLoaded())
            input->m_TextFieldInput = value != 0;
    }

    // Stands behind the last two names of the table, so that scripts calling them find a function,
    // and the call has no effect.
    void GUIUtility_Nothing() {}

    // Each entry ties a managed method's full name to a function above. The runtime finds internal
    // calls by name and cannot check the C++ signature, so a renamed method or a changed parameter
    // has to be changed on both sides together.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GUIUtility::GetControlID", GUIUtility_GetControlID),
        NUVRA_BINDING("NuvraEngine.GUIUtility::INTERNAL_CALL_Internal_GetNextControlID2",
            GUIUtility_INTERNAL_CALL_Internal_GetNextControlID2),
        NUVRA_BINDING("NuvraEngine.GUIUtility::GetPermanentControlID", GUIUtility_GetPermanentControlID),
        NUVRA_BINDING("NuvraEngine.GUIUtility::Internal_GetHotControl", GUIUtility_Internal_GetHotControl),
        NUVRA_BINDING("NuvraEngine.GUIUtility::Internal_SetHotControl", GUIUtility_Internal_SetHotControl),
        NUVRA_BINDING("NuvraEngine.GUIUtility::get_keyboardControl", GUIUtility_get_keyboardControl),
        NUVRA_BINDING("NuvraEngine.GUIUtility::set_keyboardControl", GUIUtility_set_keyboardControl),
        NUVRA_BINDING("NuvraEngine.GUIUtility::SetDidGUIWindowsEatLastEvent", GUIUtility_SetDidGUIWindowsEatLastEvent),
        NUVRA_BINDING("NuvraEngine.GUIUtility::get_systemCopyBuffer", GUIUtility_get_systemCopyBuffer),
        NUVRA_BINDING("NuvraEngine.GUIUtility::set_systemCopyBuffer", GUIUtility_set_systemCopyBuffer),
        NUVRA_BINDING("NuvraEngine.GUIUtility::Internal_GetDefaultSkin", GUIUtility_Internal_GetDefaultSkin),
        NUVRA_BINDING("NuvraEngine.GUIUtility::Internal_GetBuiltinSkin", GUIUtility_Internal_GetBuiltinSkin),
        NUVRA_BINDING("NuvraEngine.GUIUtility::Internal_GetGUIDepth", GUIUtility_Internal_GetGUIDepth),
        NUVRA_BINDING("NuvraEngine.GUIUtility::get_mouseUsed", GUIUtility_get_mouseUsed),
        NUVRA_BINDING("NuvraEngine.GUIUtility::set_mouseUsed", GUIUtility_set_mouseUsed),
        NUVRA_BINDING("NuvraEngine.GUIUtility::get_hasModalWindow", GUIUtility_get_hasModalWindow),
        NUVRA_BINDING("NuvraEngine.GUIUtility::get_textFieldInput", GUIUtility_get_textFieldInput),
        NUVRA_BINDING("NuvraEngine.GUIUtility::set_textFieldInput", GUIUtility_set_textFieldInput),
        NUVRA_BINDING("NuvraEngine.GUIUtility::UpdateUndoName", GUIUtility_Nothing),
        NUVRA_BINDING("NuvraEngine.GUIUtility::Internal_ExitGUI", GUIUtility_Nothing),
    };
    // Its constructor runs during static initialisation, so no other code has to call it. The
    // table has static storage and stays valid for the whole run.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
