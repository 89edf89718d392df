// A list of the stored star souls that pass its condition, free ones only,
// one row each. In the wear modes a row's action button puts its star soul
// on the card and slot the star-soul manager recorded.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class StarSoulListView : BehaviourBase
{
    public const int WearMode = StarSoulItemButton.WearMode;
    public const int ReplaceMode = StarSoulItemButton.ReplaceMode;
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
        container.mode = mode;
        container.Clear();
        container.Reload(shown, null);
    }
}
