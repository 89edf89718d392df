// The equipment resolve window: the equipment the player picks to break
// down. The window keeps the picks; its list shows them marked.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class EquipResolveWindow : WindowBase
{
    public const string CloseName = "close";

    public GameObject equipPrefab;
    public ResolveEquipList equipList;
    [NonSerialized] public readonly List<Equip> selectedEquips = new List<Equip>();

    public bool IsEquipSelected(Equip equip) { return equip != null && selectedEquips.Contains(equip); }

    public void SelectEquip(Equip equip) { if (equip != null && !selectedEquips.Contains(equip)) selectedEquips.Add(equip); }

    public void DeselectEquip(Equip equip) { selectedEquips.Remove(equip); }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
