// Internal calls of GUIClip: the clip stack and GUI matrix of the GUI state,
// with the current event where an operation moves its pointer.
#include "Runtime/Bindings/BindingHelpers.h"
#include "Runtime/IMGUI/ImmediateGUIState.h"

namespace GUIClipBindingsDetail
{
    // The stack belongs to the GUI state and is fetched anew for each call, so no reference to it
    // is kept between calls.
    GUIClipStack& Stack() { return GetGUIState().clipStack; }

    // The stack moves the current event's pointer into the new top area; with
    // no current event a scratch record takes the change.
    InputEvent& CurrentEvent()
    {
        // Static because a reference to it is returned and must outlive this function. It is not
        // cleared between uses, so it still holds whatever the previous operation wrote.
        static InputEvent s_Scratch;
        InputEvent* event = GetGUIState().currentEvent;
        return event != nullptr ? *event : s_Scratch;
    }

    // Each push is meant to be matched by a GUIClip_Pop, and both may alter the current event. The
    // three pointers are dereferenced unchecked and must be valid.
    void GUIClip_INTERNAL_CALL_Push(const Rectf* rect, const Vector2f* scroll, const Vector2f* render,
        MonoBoolean resetOffset)
    {
        Stack().Push(CurrentEvent(), *rect, *scroll, *render, resetOffset != 0);
    }

    void GUIClip_Pop() { Stack().Pop(CurrentEvent()); }
    // The rectangle and matrix getters return whole structs by value, whereas the INTERNAL_CALL
    // functions work through pointers.
    Rectf GUIClip_GetTopRect() { return Stack().GetTopRect(); }
    Rectf GUIClip_get_topmostRect() { return Stack().GetTopmostRect(); }
    MonoBoolean GUIClip_get_enabled() { return Stack().GetEnabled() ? 1 : 0; }
    // The argument is both input and output: the point is read, converted and overwritten in
    // place. The type of the argument selects the overload for points or rectangles, here and in
    // the next three functions.
    void GUIClip_INTERNAL_CALL_Unclip_Vector2(Vector2f* point) { *point = Stack().Unclip(*point); }
    void GUIClip_INTERNAL_CALL_Unclip_Rect(Rectf* rect) { *rect = Stack().Unclip(*rect); }
    void GUIClip_INTERNAL_CALL_Clip_Vector2(Vector2f* point) { *point = Stack().Clip(*point); }
    void GUIClip_INTERNAL_CALL_Internal_Clip_Rect(Rectf* rect) { *rect = Stack().Clip(*rect); }
    void GUIClip_Reapply() { Stack().Reapply(CurrentEvent()); }
    Matrix4x4f GUIClip_GetMatrix() { return Stack().GetMatrix(); }
    // This operation takes the event by pointer. CurrentEvent returns a reference to a real record
    // in either case, so the address passed is never null.
    void GUIClip_INTERNAL_CALL_SetMatrix(const Matrix4x4f* matrix) { Stack().SetMatrix(&CurrentEvent(), *matrix); }
    Rectf GUIClip_get_visibleRect() { return Stack().GetVisibleRect(); }
    // Needs no event, because the stack supplies the position itself.
    void GUIClip_Internal_GetAbsoluteMousePosition(Vector2f* result) { *result = Stack().GetAbsoluteMousePosition(); }

    // Entry names follow the managed declarations, so the prefixes differ from call to call and
    // have to be kept exactly.
    const BindingEntry kBindings[] = {
        NUVRA_BINDING("NuvraEngine.GUIClip::INTERNAL_CALL_Push", GUIClip_INTERNAL_CALL_Push),
        NUVRA_BINDING("NuvraEngine.GUIClip::Pop", GUIClip_Pop),
        NUVRA_BINDING("NuvraEngine.GUIClip::GetTopRect", GUIClip_GetTopRect),
        NUVRA_BINDING("NuvraEngine.GUIClip::get_topmostRect", GUIClip_get_topmostRect),
        NUVRA_BINDING("NuvraEngine.GUIClip::get_enabled", GUIClip_get_enabled),
        NUVRA_BINDING("NuvraEngine.GUIClip::INTERNAL_CALL_Unclip_Vector2", GUIClip_INTERNAL_CALL_Unclip_Vector2),
        NUVRA_BINDING("NuvraEngine.GUIClip::INTERNAL_CALL_Unclip_Rect", GUIClip_INTERNAL_CALL_Unclip_Rect),
        NUVRA_BINDING("NuvraEngine.GUIClip::INTERNAL_CALL_Clip_Vector2", GUIClip_INTERNAL_CALL_Clip_Vector2),
        NUVRA_BINDING("NuvraEngine.GUIClip::INTERNAL_CALL_Internal_Clip_Rect", GUIClip_INTERNAL_CALL_Internal_Clip_Rect),
        NUVRA_BINDING("NuvraEngine.GUIClip::Reapply", GUIClip_Reapply),
        NUVRA_BINDING("NuvraEngine.GUIClip::GetMatrix", GUIClip_GetMatrix),
        NUVRA_BINDING("NuvraEngine.GUIClip::INTERNAL_CALL_SetMatrix", GUIClip_INTERNAL_CALL_SetMatrix),
        NUVRA_BINDING("NuvraEngine.GUIClip::get_visibleRect", GUIClip_get_visibleRect),
        NUVRA_BINDING("NuvraEngine.GUIClip::Internal_GetAbsoluteMousePosition",
            GUIClip_Internal_GetAbsoluteMousePosition),
    };
    // Takes the finished table, so a new entry above is picked up without any change here.
    inline const BindingTableRegistrar g_Registrar(kBindings);
}
