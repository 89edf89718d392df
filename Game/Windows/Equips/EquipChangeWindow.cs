// The strengthening page of one piece of equipment, opened from its detail:
// the piece and the page kind it was opened for. Its evolve button lists
// the pieces that can still evolve.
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

    public const string EvolveButton = "Evolve";

    public override string TitleTextKey { get { return "equip_change_title"; } }

    public override void ButtonClicked(string name)
    {
        if (name == EvolveButton)
        {
            WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<EquipChooseWindow>(delegate(EquipChooseWindow w)
            {
                w.SetMode(EquipChooseWindow.EvolveMode);
            });
            return;
        }
        base.ButtonClicked(name);
    }
}
