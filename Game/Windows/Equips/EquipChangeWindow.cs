// The strengthening page of one piece of equipment, opened from its detail:
// the piece and the page kind it was opened for.
using System;
using NuvraEngine;

public class EquipChangeWindow : TitledWindow
{
    public UITextLabel equipLabel;
    [NonSerialized] public Equip equip;
    [NonSerialized] public int kind;

    public void Init(Equip value, int pageKind)
    {
        equip = value;
        kind = pageKind;
        EquipSample sample = value == null ? null : value.GetSample();
        if (equipLabel != null) equipLabel.text = sample == null ? "" : sample.name;
    }

    public override string TitleTextKey { get { return "equip_change_title"; } }
}
