// The cross-server fight display: shows the division of one row of the
// division table, named by the row id the server pushes: its picture, its
// name and the score it starts at. The promotion window carries it.
using System;
using NuvraEngine;

public class InterServiceFightDisplay : MonoBehaviour
{
    public const string MinScoreTextKey = "isf_display_min_score";

    [NonSerialized] public int rowId;
    public UITextureImage divisionIcon;
    public UITextLabel nameLabel;
    public UITextLabel scoreLabel;

    // A row the table lacks shows no picture and blank lines.
    public void Init(int rowId)
    {
        this.rowId = rowId;
        ISFDanSample division = ISFDanSampleManager.GetInstance().GetSample(rowId);
        InterServiceFightDivisions.LoadIcon(division, divisionIcon);
        InterServiceFightDivisions.Set(nameLabel, division == null ? "" : division.displayName);
        InterServiceFightDivisions.Set(scoreLabel,
            division == null ? "" : TextTableManager.GetInstance().GetTextWithOneArg(MinScoreTextKey, division.minScore));
    }
}
