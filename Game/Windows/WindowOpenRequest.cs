// One open of a window class, kept until its prefab is attached: the
// caller's callback, the three flags, the window it covers and the prefab.
using System;

public class WindowOpenRequest
{
    public Type windowType;
    public Action<WindowBase> callback;
    public bool isPopup;
    public bool closePrevious;
    public bool hidePrevious;
    public WindowManager manager;
    public WindowBase previous;
    public string prefabName;
    // A system notice on its way: from the open to its window's attach.
    public bool pendingNotice;
    // A stacked window on its way: from the open to its attach.
    public bool pendingStacked;

    public string PrefabPath { get { return WindowManager.PrefabFolder + prefabName; } }
}
