// One row of the lucky draw list: the draw's name and its single price; a
// tap opens the draw's own window on it, the prize wheel's draw its wheel.
using System;
using NuvraEngine;

public class LuckyDrawListItem : ButtonBase
{
    public UITextLabel nameLabel;
    public UITextLabel costLabel;
    [NonSerialized] public LuckyDraw draw;

    public void SetDraw(LuckyDraw value)
    {
        draw = value;
        if (nameLabel != null) nameLabel.text = value == null ? "" : value.GetName();
        if (costLabel != null) costLabel.text = value == null ? "" : value.GetFirstCostText();
    }

    public override void DoClickCallback()
    {
        if (draw == null)
        {
            MaskWindow.Unlock();
            return;
        }
        LuckyDraw shown = draw;
        // The prize wheel's draw plays on its wheel.
        if (shown.sid == LuckyWheelWindow.WheelDrawSid)
        {
            LuckyWheelWindow.Open(shown);
            return;
        }
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<LuckyDrawDetailWindow>(delegate(LuckyDrawDetailWindow w) { w.Init(shown); });
    }
}
