// The window a chapter's stage opens: the stage it joins, in the mode its
// opener chose, shown by its stage view.
using System;
using NuvraEngine;

public class MissionJoinWindow : WindowBase
{
    public const string CloseName = "close";

    [NonSerialized] public Mission stage;
    [NonSerialized] public int mode;
    [NonSerialized] public Mission viewedStage;
    public UITextLabel stageNameLabel;

    public void Init(Mission stage, int mode)
    {
        this.stage = stage;
        this.mode = mode;
    }

    // The stage view's part: the stage's name.
    public void ShowStage(Mission stage)
    {
        viewedStage = stage;
        if (stageNameLabel != null) stageNameLabel.text = stage == null ? "" : stage.GetLongName();
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
