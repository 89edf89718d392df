// The candidate equipment of the strengthening window's intensify tab, and
// the controls made for it, which the window walks to mark or match a piece.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class EquipMaterialListView : TypedListView
{
    [NonSerialized] public ICollection equips;
    public GameObject itemPrefab;
    [NonSerialized] public List<EquipChangeItemButton> controls = new List<EquipChangeItemButton>();

    public void SetEquips(ICollection value)
    {
        equips = value;
        controls = new List<EquipChangeItemButton>();
        Reload(CountOf(equips));
    }

    public override void CreateItem(int i)
    {
        EquipChangeItemButton control = OwnedControl<EquipChangeItemButton>(ItemAt(i, itemPrefab));
        if (control == null) return;
        control.isPressed = false;
        controls.Add(control);
        control.SetEquip(EntryAt(equips, i) as Equip);
    }

    public override void FillItem(GameObject item, int i)
    {
        EquipChangeItemButton control = ControlOf<EquipChangeItemButton>(item);
        if (control != null) control.UpdateEquip(EntryAt(equips, i) as Equip);
    }

    // A slot's tap on a piece the list shows runs that candidate's tap, as
    // if the player had tapped it in the list; a piece the list no longer
    // shows leaves the slot's selection reset.
    public void ClickMatching(EquipChangeItemButton button)
    {
        if (button == null || button.equip == null) return;
        if (items != null)
            foreach (GameObject item in items)
            {
                EquipChangeItemButton control = ControlOf<EquipChangeItemButton>(item);
                if (control == null || control.equip == null || control.equip.uid != button.equip.uid) continue;
                control.DoClickCallback();
                return;
            }
        button.ResetSelection();
    }
}
