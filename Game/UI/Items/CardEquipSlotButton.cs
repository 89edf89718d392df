// One equipment slot of a card view: the piece the card wears in that part,
// or nothing. Kind 2 slots take taps that open the piece's detail (or, when
// empty, the list of pieces that fit); kind 100 slots only show.
using System;
using NuvraEngine;

public class CardEquipSlotButton : ButtonBase
{
    public const int ChangeKind = 2;
    public const int ReadOnlyKind = 100;

    // The equipment part (1 to 5) this slot holds.
    public int part;
    public int slotKind = ChangeKind;
    public GameObject hintMark;
    public UITextLabel nameLabel;
    [NonSerialized] public Equip equip;
    [NonSerialized] public string shownName = "";

    public bool IsReadOnly { get { return slotKind == ReadOnlyKind; } }

    public void SetEquip(Equip e)
    {
        equip = e;
        EquipSample sample = e == null ? null : e.GetSample();
        shownName = sample == null ? "" : sample.name;
        if (nameLabel != null) nameLabel.text = shownName;
    }

    public void SetHint(bool shown)
    {
        if (hintMark != null) hintMark.SetActive(shown);
    }
}
