// One result of a paid shake draw in the result grid: the met player or
// the display record it brought.
using System;
using NuvraEngine;

public class ShakeResultItem : MonoBehaviour
{
    public UITextLabel label;
    [NonSerialized] public int index;
    [NonSerialized] public WindowBase host;
    [NonSerialized] public LevelRecord result;

    public void Fill(int i, WindowBase owner, LevelRecord shown)
    {
        index = i;
        host = owner;
        result = shown;
        if (label == null || shown == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        label.text = shown.kind == 1
            ? texts.GetTextWithOneArg(ShakeDrawView.MetPlayerTextKey, shown.detailRecord == null ? "" : shown.detailRecord.GetText0())
            : texts.GetTextWithOneArg(ShakeDrawView.RecordTextKey, LevelInfoManager.GetInstance().CreateLevelInfo(shown.amount).GetName());
    }
}
