// What an intensify did to the piece: its level before and after. Its go-on
// button hands the piece back to the strengthening window beneath.
using System;
using NuvraEngine;

public class EquipIntensifyResultsWIndow : TitledWindow
{
    public const string ContinueButton = "Continue";
    public const string TitleKey = "equip_intensify_result_title";
    public const string LevelSeparator = " > ";

    public UITextLabel levelLabel;
    [NonSerialized] public Equip equip;
    [NonSerialized] public IntensifySnapshot snapshot;

    public override string TitleTextKey { get { return TitleKey; } }

    public void Init(Equip value, IntensifySnapshot before)
    {
        equip = value;
        snapshot = before;
        if (levelLabel == null) return;
        levelLabel.text = before == null ? "" : EquipSlotButton.LevelPrefix + before.levelBefore + LevelSeparator + EquipSlotButton.LevelPrefix + before.levelAfter;
    }

    public override void ButtonClicked(string name)
    {
        if (name != ContinueButton)
        {
            base.ButtonClicked(name);
            return;
        }
        Equip kept = equip;
        CloseWindow();
        MaskWindow.Unlock();
        EquipChangeWindow open = EquipChangeWindow.FindOpen();
        if (open != null) open.ContinueWithEquip(kept);
    }
}
