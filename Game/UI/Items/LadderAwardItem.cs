// One rank reward of the ladder's award list: its name and an icon a
// prize, each icon opening its prize's detail. The list's drag scroller
// lets a drag on the item scroll the list.
using System;
using NuvraEngine;

public class LadderAwardItem : ItemControl
{
    // Whole size: the plate under each icon names its prize with its count.
    public const float IconScale = 1f;

    public GameObject prizeGrid;
    public GameObject iconPrefab;
    [NonSerialized] public LadderRankPrizeRow entry;
    [NonSerialized] public UIDragScroller scroller;

    public void Set(LadderRankPrizeRow value)
    {
        entry = value;
        ShowName(value == null ? "" : value.name);
        if (prizeGrid == null) return;
        // A recycled row drops the icons of the reward it showed before.
        for (int i = prizeGrid.transform.childCount - 1; i >= 0; i--)
        {
            GameObject old = prizeGrid.transform.GetChild(i).gameObject;
            if (old != iconPrefab) Destroy(old);
        }
        if (value != null) LadderLines.ShowPrizes(ownerWindow as WindowBase, prizeGrid, iconPrefab, value.prizes, IconScale);
    }
}
