// The immediate-mode GUI manager: it hands the queued input events, then one
// repaint after the cameras, to the OnGUI of every script component that has
// one. Each dispatch runs a layout pass first over the scripts that use
// automatic layout, which orders them by the GUI depth they set; input goes
// from the lowest depth up and stops at the first script that uses it, the
// repaint draws from the highest depth down. Scripts are kept by instance id
// and resolved for every call, so one OnGUI may destroy another's object.
//
// Every style drawing of a repaint is also kept as a draw record until the
// next repaint, the GUI's own account of what it drew.
#pragma once

#include "Runtime/Core/GameObjects/BehaviourManager.h"
#include "Runtime/Core/Input/InputEvent.h"
#include "Runtime/Core/Math/ColorRGBA.h"
#include "Runtime/Core/Math/Rectf.h"
#include "Runtime/IMGUI/GUIServices.h"

#include <string>
#include <vector>

struct GUIDrawRecord
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    // The style's name, or "cursor", "selection" or "composition" for a
    // text-editing mark.
    std::string styleName;
    std::string text;
    // 0 when nothing is drawn but the style's background.
    int imageInstanceID = 0;
    ColorRGBA color;
    // What the style drew: the state shown (-1 for a text-editing mark), its
    // background, and the laid-out image and text with their tints.
    int stateIndex = -1;
    Rectf backgroundRect;
    int backgroundInstanceID = 0;
    ColorRGBA backgroundColor;
    Rectf imageRect;
    ColorRGBA imageColor;
    Rectf textRect;
    ColorRGBA textColor;
    Rectf clipRect;
};

// Main thread.
class ImmediateGUIManager
{
public:
    void AddOnGUI(BehaviourListNode& node) { m_Scripts.PushBack(node); }
    void ProcessInputEvents();
    void Repaint();
    // One dispatch of the event; on return its type is what the dispatch
    // left (kUsed when a control used it).
    void DoGUIEvent(InputEvent& event, bool isInputPass);
    // Whether the last input dispatch used the pointer.
    bool GetMouseUsed() const { return m_MouseUsedCarried; }
    // Events nobody used leave the queue here.
    void EndOfFrame();
    // Real time of the last press, release or key: text cursors blink from it.
    double GetLastEventTime() const { return m_LastEventTime; }
    void SetWindowsAteLastEvent(bool ate) { m_WindowsAteLastEvent = ate; }
    bool HasModalWindow() const;

    void RecordDraw(GUIDrawRecord record) { m_DrawRecords.push_back(std::move(record)); }
    const std::vector<GUIDrawRecord>& GetDrawRecords() const { return m_DrawRecords; }

private:
    struct Receiver
    {
        int instanceID = 0;
        int depth = 0;
    };
    // True when the call used the event.
    bool CallBehaviour(int instanceID, int layout);

    IntrusiveList<Behaviour> m_Scripts;
    std::vector<GUIDrawRecord> m_DrawRecords;
    InputEvent m_LastEvent;
    double m_LastEventTime = 0.0;
    bool m_MouseUsedCarried = false;
    bool m_WindowsAteLastEvent = false;
};

// Null before CreateGUIManager and after DestroyGUIManager.
ImmediateGUIManager* GetGUIManagerPtr();

// Makes the GUI manager the engine's GUI services (once; an already
// registered implementation is kept).
void RegisterGUIModule();
