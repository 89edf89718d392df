// Internal calls of GUI for windows: declaring ordinary and modal windows,
// dragging, focus and stacking, and the windows bracket a script can open
// itself. A window holds its function, skin and style from its declaration
// to the end of the dispatch. Also runs a window's function for the window
// list, through GUI.CallWindowDelegate.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/Bindings/GUIContentBindingSupport.h"
#include "Runtime/Core/Utility/LogAssert.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Runtime/IMGUI/GUIWindows.h"
#include "Runtime/Mono/MonoRuntime.h"
#include "Runtime/Mono/ScriptGUIHooks.h"
#include "Runtime/Mono/ScriptingInvocation.h"

namespace GUIWindowBindingsDetail
{
    // Replaces the object a handle slot keeps alive. The handle is a strong one, so the collector
    // cannot take the object while the slot holds it, but it is not pinned. A slot value of 0
    // means that nothing is held.
    void Hold(uint32_t& handle, MonoObject* object)
    {
        // A window is declared again and again under one id, so the handle of the previous
        // declaration is freed here; otherwise each declaration would leave one behind.
        if (handle != 0)
            mono_gchandle_free(handle);
        handle = object != nullptr ? mono_gchandle_new(object, false) : 0;
    }

    // Both kinds of window go through here. The window list works out the rectangle first, and
    // then the script objects are attached to the window it keeps under this id. The window's
    // function does not run here; CallWindowFunction runs it later.
    void Declare(int id, const Rectf* rect, MonoObject* function, MonoObject* title, MonoObject* style,
                 const GUIStyle* nativeStyle, MonoObject* skin, bool forceRect, bool modal, Rectf* result)
    {
        // With either pointer missing nothing is declared, and result is left untouched.
        if (rect == nullptr || result == nullptr)
            return;
        GuardInternalCall([&] {
            ImmediateGUIState& state = GetGUIState();
            // Declaring a window is what creates the list. The other calls in these bindings use
            // GetGUIWindowList and do nothing, or answer an empty rectangle, while there is none.
            GUIWindowList& list = GetOrCreateGUIWindowList();
            *result = list.DoWindow(id, *rect, GUIContentFromManaged(title), forceRect, modal,
                                    state.clipStack.GetMatrix(), state.enabled);
            // DoWindow gives back a rectangle and not the window, so the window is looked up by
            // its id.
            GUIWindow* window = list.Find(id);
            if (window == nullptr)
                return;
            Hold(window->functionHandle, function);
            Hold(window->skinHandle, skin);
            Hold(window->styleHandle, style);
            // The native style is a bare pointer without a handle of its own; the managed style is
            // held next to it.
            window->style = nativeStyle;
        });
    }

    void GUI_INTERNAL_CALL_DoWindow(int id, const Rectf* rect, MonoObject* function, MonoObject* title,
                                    MonoObject* style, const GUIStyle* nativeStyle, MonoObject* skin,
                                    MonoBoolean forceRect, Rectf* result)
    {
        // An ordinary window takes forceRect from the script.
        Declare(id, rect, function, title, style, nativeStyle, skin, forceRect != 0, false, result);
    }

    void GUI_INTERNAL_CALL_DoModalWindow(int id, const Rectf* rect, MonoObject* function, MonoObject* title,
                                         MonoObject* style, const GUIStyle* nativeStyle, MonoObject* skin,
                                         Rectf* result)
    {
        // A modal window has no such parameter and always forces its rectangle.
        Declare(id, rect, function, title, style, nativeStyle, skin, true, true, result);
    }

    void GUI_INTERNAL_CALL_DragWindow(const Rectf* rect)
    {
        GUIWindowList* list = GetGUIWindowList();
        // Dragging acts on the window whose function is running, so there has to be a list with a
        // current window. This is tested before the rectangle, so a misplaced call is logged even
        // when rect is null.
        if (list == nullptr || list->GetCurrentWindow() == nullptr)
        {
            LogString("Dragwindow can only be called within a window callback");
            return;
        }
        if (rect != nullptr)
            GuardInternalCall([&] { list->DragWindow(*rect); });
    }

    void GUI_BringWindowToFront(int id)
    {
        // Before the first declaration there is no list and so nothing to reorder.
        if (GUIWindowList* list = GetGUIWindowList())
            list->BringWindowToFront(id);
    }

    void GUI_BringWindowToBack(int id)
    {
        if (GUIWindowList* list = GetGUIWindowList())
            list->BringWindowToBack(id);
    }

    void GUI_FocusWindow(int id)
    {
        if (GUIWindowList* list = GetGUIWindowList())
            list->FocusWindow(id);
    }

    // Sent as a focus call with the id -1, so it too does nothing without a list.
    void GUI_UnfocusWindow() { GUI_FocusWindow(-1); }

    // A script's own bracket shows every window, modal or not.
    void GUI_Internal_BeginWindows()
    {
        ImmediateGUIState& state = GetGUIState();
        GUIWindowList* list = GetGUIWindowList();
        // The bracket works on the event being handled, so outside an event the call does nothing.
        if (list != nullptr && state.currentEvent != nullptr)
            GuardInternalCall([&] { list->BeginWindows(*state.currentEvent, true, &RunScriptWindowStep); });
    }

    void GUI_Internal_EndWindows()
    {
        ImmediateGUIState& state = GetGUIState();
        GUIWindowList* list = GetGUIWindowList();
        if (list == nullptr || state.currentEvent == nullptr)
            return;
        // The window functions may still be needed during this step, so the handles must outlive
        // it. With its function handle at 0, a window is passed over by CallWindowFunction as if
        // it had succeeded.
        GuardInternalCall([&] { list->EndWindows(*state.currentEvent, true, &RunScriptWindowStep); });
        // After a layout event the handles stay, so that the functions declared during it can
        // still be called; after other events they are let go.
        if (state.currentEvent->type != InputEvent::kLayout)
            ReleaseScriptWindowHandles();
    }

    // The layout of a window reads the window's rectangle and gives it the
    // size its contents were laid out at.
    Rectf GUILayoutUtility_Internal_GetWindowRect(int id)
    {
        GUIWindowList* list = GetGUIWindowList();
        // Without a list the layout code gets a default rectangle instead of an error.
        return list != nullptr ? list->GetWindowRect(id) : Rectf();
    }

    void GUILayoutUtility_INTERNAL_CALL_Internal_MoveWindow(int id, const Rectf* rect)
    {
        GUIWindowList* list = GetGUIWindowList();
        if (list != nullptr && rect != nullptr)
            list->MoveWindow(id, *rect);
    }

    Rectf GUILayoutUtility_GetWindowsBounds()
    {
        GUIWindowList* list = GetGUIWindowList();
        return list != nullptr ? list->GetWindowsBounds() : Rectf();
    }

    // Runs one window's function through the managed GUI class. True means it finished, left the
    // GUI early in an accepted way, or did not exist; false means that an exception was reported.
    bool CallWindowFunction(GUIWindow& window)
    {
        if (window.functionHandle == 0)
            return true;
        MonoObject* function = mono_gchandle_get_target(window.functionHandle);
        MonoObject* skin = window.skinHandle != 0 ? mono_gchandle_get_target(window.skinHandle) : nullptr;
        MonoObject* style = window.styleHandle != 0 ? mono_gchandle_get_target(window.styleHandle) : nullptr;
        // These values are copied because the invocation takes value types by address, and because
        // the script may declare or move windows while it runs. The window is not touched again
        // after the call.
        int id = window.id;
        int forceRect = window.forceRect ? 1 : 0;
        float width = window.rect.width;
        float height = window.rect.height;
        // The order has to match the parameters of CallWindowDelegate. Objects are passed as they
        // are, numbers by address, and skin and style may be null.
        void* arguments[] = { function, &id, skin, &forceRect, &width, &height, style };
        MonoObject* exception = nullptr;
        CallStaticMethodByName("GUI", "CallWindowDelegate", arguments, &exception);
        if (exception == nullptr)
            return true;
        void* exceptionArguments[] = { exception };
        // The managed side decides whether the exception is merely a script's way of leaving the
        // GUI early, and answers with a boxed bool.
        MonoObject* left = CallStaticMethodByName("GUIUtility", "EndGUIFromException", exceptionArguments);
        // A null answer counts as not exited, so the original exception is still reported. The
        // null test has to come before the unboxing.
        const bool exited = left != nullptr && *static_cast<MonoBoolean*>(mono_object_unbox(left)) != 0;
        if (!exited)
            ReportManagedException(exception, 0, nullptr);
        return exited;
    }

    // The handle comes by value, so the caller's own copy is not reset here, unlike in Hold.
    void ReleaseHandle(uint32_t handle) { mono_gchandle_free(handle); }

    // Installs the two hooks through which the window code reaches the functions above, without
    // calling them by name.
    struct HookRegistration
    {
        HookRegistration()
        {
            g_ScriptGUIHooks.callWindowFunction = &CallWindowFunction;
            g_ScriptGUIHooks.releaseHandle = &ReleaseHandle;
        }
    };
    // Exists for its constructor, which runs at static initialisation. The hooks stay set only if
    // g_ScriptGUIHooks has no constructor of its own that runs later.
    inline const HookRegistration g_Hooks;

    // The table serves two managed classes: GUI, and GUILayoutUtility for the window rectangles.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GUI::INTERNAL_CALL_DoWindow", GUI_INTERNAL_CALL_DoWindow),
        NUVRA_BINDING("NuvraEngine.GUI::INTERNAL_CALL_DoModalWindow", GUI_INTERNAL_CALL_DoModalWindow),
        NUVRA_BINDING("NuvraEngine.GUI::INTERNAL_CALL_DragWindow", GUI_INTERNAL_CALL_DragWindow),
        NUVRA_BINDING("NuvraEngine.GUI::BringWindowToFront", GUI_BringWindowToFront),
        NUVRA_BINDING("NuvraEngine.GUI::BringWindowToBack", GUI_BringWindowToBack),
        NUVRA_BINDING("NuvraEngine.GUI::FocusWindow", GUI_FocusWindow),
        NUVRA_BINDING("NuvraEngine.GUI::UnfocusWindow", GUI_UnfocusWindow),
        NUVRA_BINDING("NuvraEngine.GUI::Internal_BeginWindows", GUI_Internal_BeginWindows),
        NUVRA_BINDING("NuvraEngine.GUI::Internal_EndWindows", GUI_Internal_EndWindows),
        NUVRA_BINDING("NuvraEngine.GUILayoutUtility::Internal_GetWindowRect", GUILayoutUtility_Internal_GetWindowRect),
        NUVRA_BINDING("NuvraEngine.GUILayoutUtility::INTERNAL_CALL_Internal_MoveWindow",
                      GUILayoutUtility_INTERNAL_CALL_Internal_MoveWindow),
        NUVRA_BINDING("NuvraEngine.GUILayoutUtility::GetWindowsBounds", GUILayoutUtility_GetWindowsBounds),
    };
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
