// What the engine core asks of fonts, text and the immediate-mode GUI: the GUI
// manager's life cycle, its per-frame input and repaint steps and the text
// cache. The GUI subsystem registers one implementation with SetGUIServices;
// until then the core has no GUI to feed.
#pragma once

class GUIServices
{
public:
    virtual ~GUIServices() = default;

    virtual void CreateGUIManager() = 0;
    virtual void DestroyGUIManager() = 0;
    virtual void ProcessInputEvents() = 0;
    virtual void Repaint() = 0;
    virtual void GUIEndOfFrame() = 0;
    // Whether the GUI used the mouse this frame.
    virtual bool GetMouseUsed() = 0;
    // Deletes cached text items unused for more than 5 frames.
    virtual void GarbageCollectTextCache() = 0;
    virtual void ClearTextCache() = 0;
    // Null selects the built-in "Arial.ttf".
    virtual void SetDefaultFont() = 0;
};

inline GUIServices* g_GUIServices = nullptr;

inline GUIServices* GetGUIServices() { return g_GUIServices; }
inline void SetGUIServices(GUIServices* services) { g_GUIServices = services; }
