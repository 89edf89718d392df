// One ladder fight record: its text, and the fight back against its
// opponent by his id.
using System;
using NuvraEngine;

public class LadderRecordItem : ButtonBase
{
    public UITextLabel textLabel;
    [NonSerialized] public LadderLogEntry record;
    [NonSerialized] public Action<string> fightBack;

    public void Init(LadderLogEntry entry, Action<string> callback)
    {
        record = entry;
        fightBack = callback;
        if (textLabel != null) textLabel.text = entry == null ? "" : entry.text ?? "";
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (record == null || fightBack == null)
        {
            MaskWindow.Unlock();
            return;
        }
        fightBack(record.opponentName);
    }
}
