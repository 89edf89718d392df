// The three controls the engine runs natively, for the current event of the
// GUI state: a push button, a toggle and a label.
#pragma once

#include "Runtime/Core/Math/Rectf.h"

struct GUIContent;
struct GUIStyle;

namespace GUIControls
{
    // True when clicked: released inside after a press inside, or space
    // typed while it has keyboard focus.
    bool DoButton(const Rectf& rect, const GUIContent& content, const GUIStyle& style);
    // The new value: inverted by a click, else the value given.
    bool DoToggle(const Rectf& rect, int id, bool value, const GUIContent& content, const GUIStyle& style);
    void DoLabel(const Rectf& rect, const GUIContent& content, const GUIStyle& style);
}
