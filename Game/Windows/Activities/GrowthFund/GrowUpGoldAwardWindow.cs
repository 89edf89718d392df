// Previews the awards of the growth fund: the heading and the list of
// award steps. Only the close button closes it.
using System;
using NuvraEngine;

public class GrowUpGoldAwardWindow : WindowBase
{
    public const string CloseName = "close";

    public UITextLabel headingLabel;

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}
