// A small popup with a fixed row of award slots and a close button; a tap
// on a card or an equipment award hides the window behind whose detail the
// award opens, so that the detail is not covered.
using System;
using NuvraEngine;

public class AwardSlotsWindow : WindowBase
{
    public const string CloseName = "close";
    // The window a card or equipment detail would sit under.
    public const string CoveringWindow = "MissionAwardWindow";

    public GoodsIconButton[] slots = new GoodsIconButton[0];

    // Which slots show an award: those with a value in the list.
    public static bool[] Shown(int slotCount, object[] awards)
    {
        bool[] shown = new bool[slotCount];
        for (int i = 0; i < slotCount; i++) shown[i] = awards != null && i < awards.Length && awards[i] != null;
        return shown;
    }

    public void SetAwards(PrizeSample[] awards)
    {
        if (awards == null) return;
        bool[] shown = Shown(slots.Length, awards);
        for (int i = 0; i < slots.Length; i++)
        {
            if (slots[i] == null) continue;
            if (!shown[i]) { slots[i].gameObject.SetActive(false); continue; }
            slots[i].namesPrize = true;
            slots[i].SetPrize(awards[i]);
        }
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == CloseName)
        {
            CloseWindow();
            return;
        }
        GoodsIconButton award = button == null ? null : button.GetComponent<GoodsIconButton>();
        if (award != null && (award.card != null || award.equip != null)) WindowManager.get_Instance().HideChildWindow(CoveringWindow);
        base.ButtonClicked(button);
    }
}
