// The immediate-mode GUI manager: each frame it hands every queued input
// event, then one repaint, to the OnGUI of every enabled script component
// that has one, in the order they were enabled. Each event is handled in two
// calls, a layout pass and the pass of the event itself.
//
// The GUI has no renderer yet: what a repaint would draw (each style's
// rectangle, text and texture, tinted with the GUI colour) is kept as draw
// records until the next repaint, where a renderer will draw them instead.
#pragma once

#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/Input/InputEvent.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/IMGUI/GUIServices.h"

#include <string>
#include <vector>

struct GUIDrawRecord
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::string styleName;
    std::string text;
    // 0 when nothing is drawn but the style's background.
    int imageInstanceID = 0;
    ColorRGBA color;
};

// Main thread.
class GUIManager
{
public:
    void AddOnGUI(BehaviourListNode& node) { m_Scripts.PushBack(node); }
    // Runs one GUI pass over the scripts with that event; true when a control
    // used it.
    bool HandleEvent(const InputEvent& event);
    void ProcessInputEvents();
    void Repaint();
    bool GetMouseUsed() const { return m_MouseUsed; }
    void EndOfFrame() { m_MouseUsed = false; }

    void RecordDraw(GUIDrawRecord record) { m_DrawRecords.push_back(std::move(record)); }
    const std::vector<GUIDrawRecord>& GetDrawRecords() const { return m_DrawRecords; }

private:
    IntrusiveList<Behaviour> m_Scripts;
    std::vector<GUIDrawRecord> m_DrawRecords;
    bool m_MouseUsed = false;
};

// Null before CreateGUIManager and after DestroyGUIManager.
GUIManager* GetGUIManagerPtr();

// Makes the GUI manager the engine's GUI services (once; an already
// registered implementation is kept).
void RegisterGUIModule();
