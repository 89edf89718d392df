// One piece of equipment of the store; its two inner buttons take taps for
// the store window (the second may be missing).
using System;

public class EquipListItem : ItemControl
{
    public ButtonBase firstButton;
    public ButtonBase secondButton;
    [NonSerialized] public Equip equip;
    [NonSerialized] public bool mode;

    public void Set(Equip value, bool storeMode)
    {
        equip = value;
        mode = storeMode;
        ShowName(value == null ? "" : value.GetName());
    }
}
