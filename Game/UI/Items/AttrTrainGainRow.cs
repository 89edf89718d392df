// One trained attribute in the training's success window: as the
// attribute-level screen's row, but with the bonus before on its own label
// and the bonus after, with a plus, on the gain label.
using NuvraEngine;

public class AttrTrainGainRow : MonoBehaviour
{
    public const string PlusPrefix = "+";

    public ExpBar expBar;
    public UITextLabel levelLabel;
    public UITextLabel nameLabel;
    public UITextLabel gainLabel;
    public UITextLabel baseLabel;

    public bool Show(int rowIndex, string attrName, int expBefore, long trainExp, int before, int after)
    {
        int gained = AttrTrainPanel.PlayBar(expBar, expBefore, trainExp, levelLabel, AttrTrainRow.LevelPrefix, AttrTrainRow.LevelSeparator);
        SetName(attrName);
        if (baseLabel != null) baseLabel.text = before.ToString();
        SetGainText(PlusPrefix + after);
        return AttrTrainPanel.FinishRow(this, expBar, gainLabel, rowIndex, trainExp, gained, OnBarFinished);
    }

    public void SetName(string text) { if (nameLabel != null) nameLabel.text = text ?? ""; }
    public void SetGainText(string text) { if (gainLabel != null) gainLabel.text = text ?? ""; }
    public void SetLevelText(int level, int maxLevel) { if (levelLabel != null) levelLabel.text = AttrTrainRow.LevelPrefix + level + AttrTrainRow.LevelSeparator + maxLevel; }

    public void OnBarFinished() { }
}
