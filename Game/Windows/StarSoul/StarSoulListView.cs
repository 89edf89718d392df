// A list of the stored star souls that pass its condition, free ones only.
// In the wear modes a tap puts the star soul on the card and slot the
// star-soul manager recorded; the reply closes the window holding the list,
// says what was worn and refreshes the star-soul window.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class StarSoulListView : BehaviourBase
{
    public const int WearMode = 1;
    public const int ReplaceMode = 2;
    public const int WornSound = 600021;
    public const string WornTextKey = "star_soul_store_worn";
    public const string NoSlotTextKey = "star_soul_store_no_slot";
    // Highest quality first.
    public static readonly int[] SortKeys = { 4 };

    public StarSoulGridContainer container;
    [NonSerialized] public SortCondition condition;
    [NonSerialized] public WindowBase owner;
    [NonSerialized] public int mode;
    [NonSerialized] public List<StarSoul> shown = new List<StarSoul>();

    public void Init(WindowBase window, int mode)
    {
        owner = window;
        this.mode = mode;
        Refresh();
    }

    public void Refresh()
    {
        SortCondition c = condition ?? new SortCondition();
        if (c.sortCondition == null) c.sortCondition = new Condition(Condition.SortType, SortKeys);
        shown = SortManager.GetInstance().SortStarSouls(StorageManager.GetInstance().starSouls.items, c, StarSoulManager.WornBit)
            ?? new List<StarSoul>();
        if (container == null) return;
        container.ownerWindow = owner;
        container.Clear();
        container.Reload(shown, OnChosen);
    }

    public void OnChosen(StarSoulIconButton icon)
    {
        StarSoulManager souls = StarSoulManager.GetInstance();
        Card card = souls.GetSelectedCard();
        int slot = souls.GetSelectedSlot();
        if (icon == null || icon.starSoul == null || (mode != WearMode && mode != ReplaceMode)) { MaskWindow.Unlock(); return; }
        if (card == null || slot < 1)
        {
            WindowManager.get_Instance().ShowMessageLine(GetText(NoSlotTextKey));
            MaskWindow.Unlock();
            return;
        }
        StarSoul chosen = icon.starSoul;
        WindowBase holder = owner;
        PortRegistry.get_Instance().GetPort<StarSoulPort>().Equip(card.uid, chosen.uid, slot, delegate { OnWorn(holder, chosen); });
        // A reply of the wrong shape is shown as an error and never calls
        // back: the screen is not held for it.
        MaskWindow.Unlock();
    }

    private static void OnWorn(WindowBase holder, StarSoul chosen)
    {
        WindowManager windows = WindowManager.get_Instance();
        if (holder is StarSoulStoreAloneWindow && !holder.IsDestroyed())
        {
            holder.CloseWindow();
            StarSoulWindow pages = windows.FindWindow<StarSoulWindow>();
            if (pages != null)
            {
                StarSoulSample s = StarSoulIconButton.SampleOf(chosen);
                windows.ShowMessageLine(GetText(WornTextKey, s == null ? "" : s.name));
                pages.Refresh();
            }
        }
        SoundManager sounds = SoundManager.GetInstance();
        if (sounds != null) sounds.PlaySound(WornSound);
        MaskWindow.Unlock();
    }
}
