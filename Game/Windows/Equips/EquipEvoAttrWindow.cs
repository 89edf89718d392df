// The evolution page of a piece of the highest quality: the piece and the
// page it was opened on.
using System;
using NuvraEngine;

public class EquipEvoAttrWindow : TitledWindow
{
    public UITextLabel equipLabel;
    [NonSerialized] public Equip equip;
    [NonSerialized] public int page;

    public void Init(Equip value, int openPage)
    {
        equip = value;
        page = openPage;
        EquipSample sample = value == null ? null : value.GetSample();
        if (equipLabel != null) equipLabel.text = sample == null ? "" : sample.name;
    }

    public override string TitleTextKey { get { return "equip_evo_title"; } }
}
