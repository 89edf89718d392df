// Shown as the player leaves the mission road: its one button runs the
// handler the road gave it (the way back to the main scene).
using System;
using NuvraEngine;

public class MissionLeaveWindow : WindowBase
{
    public const string LeaveName = "leave";

    [NonSerialized] public Action leaveHandler;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public void SetLeaveHandler(Action handler) { leaveHandler = handler; }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == LeaveName)
        {
            Action handler = leaveHandler;
            leaveHandler = null;
            CloseWindow();
            if (handler != null) handler();
            else MaskWindow.Unlock();
        }    }
}
