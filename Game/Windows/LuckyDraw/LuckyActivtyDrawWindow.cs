// The lucky-draw activity's window: its panel and the close button.
using System;
using NuvraEngine;

public class LuckyActivtyDrawWindow : WindowBase
{
    public const string CloseName = "close";

    public LuckyDrawActivityPanel panel;

    public void Init(Notice notice)
    {
        if (panel != null) panel.Init(notice, this);
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}
