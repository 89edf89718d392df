// The broadcasts of the lucky draws, newest last, and the close button.
using System;
using NuvraEngine;

public class LuckyRadioWindow : WindowBase
{
    public const string CloseName = "close";

    public UITextLabel linesLabel;
    [NonSerialized] public string[] lines = new string[0];

    public void Init(string[] shown)
    {
        lines = shown ?? new string[0];
        if (linesLabel != null) linesLabel.text = string.Join("\n", lines);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        MaskWindow.Unlock();
    }
}
