// One trained attribute on the attribute-level screen: its bar playing the
// training EXP gained, its training level against the curve's most, its
// name and its bonus before and after.
using NuvraEngine;

public class AttrTrainRow : MonoBehaviour
{
    public const string LevelPrefix = "Lv.";
    public const string LevelSeparator = "/";
    public const string ValueSeparator = " > ";

    public ExpBar expBar;
    public UITextLabel levelLabel;
    public UITextLabel nameLabel;
    public UITextLabel valueLabel;

    // True when the row gained at least one training level.
    public bool Show(int rowIndex, string attrName, int expBefore, long trainExp, int before, int after)
    {
        int gained = AttrTrainPanel.PlayBar(expBar, expBefore, trainExp, levelLabel, LevelPrefix, LevelSeparator);
        SetName(attrName);
        SetValueText(after > 0 ? before + ValueSeparator + after : before.ToString());
        return AttrTrainPanel.FinishRow(this, expBar, valueLabel, rowIndex, trainExp, gained, OnBarFinished);
    }

    public void SetName(string text) { if (nameLabel != null) nameLabel.text = text ?? ""; }
    public void SetValueText(string text) { if (valueLabel != null) valueLabel.text = text ?? ""; }
    public void SetLevelText(int level, int maxLevel) { if (levelLabel != null) levelLabel.text = LevelPrefix + level + LevelSeparator + maxLevel; }

    // Set as the bar's completion only to be cleared by it.
    public void OnBarFinished() { }
}
