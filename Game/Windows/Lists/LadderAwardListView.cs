// The ladder's rank rewards, a row each, in the table's order; each item
// lets a drag on it scroll the list. The rows are made of the award
// window's row.
using System;
using NuvraEngine;

public class LadderAwardListView : TypedListView
{
    public const string OwnerClass = "LaddersAwardWindow";
    [NonSerialized] public LadderRankPrizeRow[] awards = new LadderRankPrizeRow[0];
    [NonSerialized] public UIDragScroller scroller;

    public void Load()
    {
        scroller = GetComponent<UIDragScroller>();
        awards = LadderRankPrizeTable.get_Instance().rows.ToArray();
        Reload(awards.Length);
    }

    public override void CreateItem(int i)
    {
        GameObject item = ItemAt(i, WindowPrefab(OwnerClass));
        if (item == null) return;
        item.SetActive(true);
        Bind(item, i);
    }

    public override void FillItem(GameObject item, int i) { Bind(item, i); }

    private void Bind(GameObject item, int i)
    {
        LadderAwardItem control = OwnedControl<LadderAwardItem>(item);
        if (control == null) return;
        control.scroller = scroller;
        control.Set(i < awards.Length ? awards[i] : null);
    }
}
