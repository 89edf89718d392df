// Shows what a lucky draw brought: one line per shown item of the results.
using System;
using System.Text;
using NuvraEngine;

public class LuckyDrawShowWindow : WindowBase
{
    public const string CloseName = "close";
    public const string LineSeparator = " x";

    public UITextLabel resultsLabel;
    [NonSerialized] public LuckyDrawResults results;
    [NonSerialized] public LuckyDraw draw;
    [NonSerialized] public int mode;
    [NonSerialized] public int activity;

    public void Init(LuckyDrawResults shown, LuckyDraw fromDraw, int showMode, int activityId)
    {
        results = shown;
        draw = fromDraw;
        mode = showMode;
        activity = activityId;
        StringBuilder s = new StringBuilder();
        if (shown != null)
            foreach (LuckyDrawShowItem item in shown.GetShowList())
            {
                if (s.Length > 0) s.Append('\n');
                s.Append(item.awardType).Append(LineSeparator).Append(item.count);
            }
        if (resultsLabel != null) resultsLabel.text = s.ToString();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}
