// One chest of the ladder's award list; the list's drag scroller lets a
// drag on the item scroll the list.
using System;

public class LadderAwardItem : ItemControl
{
    [NonSerialized] public LadderAwardRow entry;
    [NonSerialized] public UIDragScroller scroller;

    public void Set(LadderAwardRow value)
    {
        entry = value;
        ShowName(value == null ? "" : value.name);
    }
}
