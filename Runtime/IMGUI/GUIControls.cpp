#include "Runtime/IMGUI/GUIControls.h"

#include "Runtime/IMGUI/ImmediateGUIState.h"
#include "Runtime/IMGUI/GUIStyle.h"

namespace GUIControlsDetail
{
    constexpr int kButtonHint = 2001146706;

    bool Inside(const Rectf& r, const Vector2f& p)
    {
        return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
    }

    // The press, release and space-key machine shared by buttons and
    // toggles; true for a click. On repaint it draws with on.
    bool Clicked(const Rectf& rect, int id, bool on, const GUIContent& content, const GUIStyle& style)
    {
        ImmediateGUIState& state = GetGUIState();
        InputEvent* event = state.currentEvent;
        if (event == nullptr)
            return false;
        switch (GUIEventTypeFilterForControl(state, *event, id))
        {
            case InputEvent::kMouseDown:
                if (Inside(rect, event->mousePosition))
                {
                    state.hotControl = id;
                    event->type = InputEvent::kUsed;
                }
                return false;
            case InputEvent::kMouseUp:
                if (state.hotControl != id)
                    return false;
                state.hotControl = 0;
                event->type = InputEvent::kUsed;
                return Inside(rect, event->mousePosition);
            case InputEvent::kMouseDrag:
                if (state.hotControl == id)
                    event->type = InputEvent::kUsed;
                return false;
            case 4:
                if (event->character == 32 && state.keyboardControl == id)
                {
                    event->type = InputEvent::kUsed;
                    return true;
                }
                return false;
            case InputEvent::kRepaint:
                style.DrawControl(rect, content, id, on);
                return false;
            default:
                return false;
        }
    }
}

bool GUIControls::DoButton(const Rectf& rect, const GUIContent& content, const GUIStyle& style)
{
    ImmediateGUIState& state = GetGUIState();
    const int id = state.GetControlID(GUIControlsDetail::kButtonHint, 0, &rect);
    if (!GUIControlsDetail::Clicked(rect, id, false, content, style))
        return false;
    state.changed = true;
    return true;
}

bool GUIControls::DoToggle(const Rectf& rect, int id, bool value, const GUIContent& content, const GUIStyle& style)
{
    if (!GUIControlsDetail::Clicked(rect, id, value, content, style))
        return value;
    GetGUIState().changed = true;
    return !value;
}

void GUIControls::DoLabel(const Rectf& rect, const GUIContent& content, const GUIStyle& style)
{
    ImmediateGUIState& state = GetGUIState();
    InputEvent* event = state.currentEvent;
    if (event == nullptr || event->type != InputEvent::kRepaint)
        return;
    style.Draw(rect, content, false, false, false, false);
    if (content.tooltip.empty())
        return;
    const Rectf& visible = state.clipStack.GetVisibleRect();
    if (GUIControlsDetail::Inside(rect, event->mousePosition) &&
        GUIControlsDetail::Inside(visible, event->mousePosition))
    {
        state.hasMouseTooltip = true;
        state.mouseTooltip = content.tooltip;
    }
}
