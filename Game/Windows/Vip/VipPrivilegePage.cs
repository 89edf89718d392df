// One page of the VIP window's privileges: the row of a VIP level and its
// privilege lines, each behind the line prefix; labels past the row's lines
// are hidden. The window makes one page per shown level and binds each row
// when its page is shown or centred.
using System;
using NuvraEngine;

public class VipPrivilegePage : BehaviourBase
{
    public const string LinePrefix = "- ";

    public UITextLabel[] lineLabels = new UITextLabel[0];

    [NonSerialized] public VipSample sample;

    public void SetSample(VipSample row)
    {
        sample = row;
        string[] lines = row == null || row.texts == null ? new string[0] : row.texts;
        for (int i = 0; i < lineLabels.Length; i++)
        {
            UITextLabel label = lineLabels[i];
            if (label == null) continue;
            label.gameObject.SetActive(i < lines.Length);
            if (i < lines.Length) label.text = LinePrefix + lines[i];
        }
    }
}
