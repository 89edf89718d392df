// The cross-server fight display: shows the division of one row of the
// division table, named by the row id the server pushes: its picture, its
// name and the score it starts at.
using NuvraEngine;

public class InterServiceFightDisplay : WindowBase
{
    public const string CloseName = "close";
    public const string MinScoreTextKey = "isf_display_min_score";

    public int rowId;
    public UITextureImage divisionIcon;
    public UITextLabel nameLabel;
    public UITextLabel scoreLabel;

    public void Init(int rowId)
    {
        this.rowId = rowId;
        ISFDanSample division = ISFDanSampleManager.GetInstance().GetSample(rowId);
        InterServiceFightDivisions.LoadIcon(division, divisionIcon);
        InterServiceFightDivisions.Set(nameLabel, division == null ? "" : division.displayName);
        InterServiceFightDivisions.Set(scoreLabel,
            division == null ? "" : TextTableManager.GetInstance().GetTextWithOneArg(MinScoreTextKey, division.minScore));
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
