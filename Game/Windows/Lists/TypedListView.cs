// The shared shape of the windows' small scrolling lists: each binds one
// data collection to one kind of item control. A member makes or prepares
// the item of an index in CreateItem and shows an entry on an item in
// FillItem; the container base reloads, recycles and places the items.
// Rows are named by their one-based place ("001" first) and read back with
// ParseInt, so a recycled row knows its index from its name alone.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public abstract class TypedListView : ScrollItemContainer
{
    // The name of the row of a zero-based index, and the index a row's
    // name stands for (-1 for a name that is no row's).
    public static string RowName(int index) { return GameUtil.FormatNumber(index + 1); }

    public static int RowIndex(string name)
    {
        int n = GameUtil.ParseInt(name);
        return n > 0 ? n - 1 : -1;
    }

    public static int CountOf(ICollection entries) { return entries == null ? 0 : entries.Count; }

    // Entry index of a collection, or null outside it; the non-generic
    // collections hold entities of one class, which the member casts to.
    public static object EntryAt(IEnumerable entries, int index)
    {
        if (entries == null || index < 0) return null;
        IList list = entries as IList;
        if (list != null) return index < list.Count ? list[index] : null;
        int i = 0;
        foreach (object o in entries) if (i++ == index) return o;
        return null;
    }

    // The item prefab a window lends its list: the owner must be the named
    // window class and lend one. Another owner gives no item, said once in
    // the log rather than failing on every row.
    private bool ownerComplained;

    protected GameObject WindowPrefab(string windowClass)
    {
        WindowBase owner = ownerWindow as WindowBase;
        IItemListOwner lender = ownerWindow as IItemListOwner;
        if (owner != null && owner.GetType().Name == windowClass && lender != null) return lender.ItemPrefab;
        if (!ownerComplained)
        {
            ownerComplained = true;
            EngineLog.LogWarning(GetType().Name + ": owner " + (ownerWindow == null ? "none" : ownerWindow.GetType().Name)
                + " is not a " + windowClass + " lending its item; no items are made");
        }
        return null;
    }

    // The item object of an index: made from the prefab when its slot is
    // empty (none without a prefab), and named after its place either way.
    protected GameObject ItemAt(int index, GameObject prefab)
    {
        MakeItem(index, prefab);
        return ExistingItem(index);
    }

    // The item object of an index that already exists, named; never makes one.
    protected GameObject ExistingItem(int index)
    {
        if (items == null || index < 0 || index >= items.Count || items[index] == null) return null;
        items[index].name = RowName(index);
        return items[index];
    }

    protected static T ControlOf<T>(GameObject item) where T : Component
    {
        return item == null ? null : item.GetComponent<T>();
    }

    // A control that takes taps for the list's owner window.
    protected T OwnedControl<T>(GameObject item) where T : ButtonBase
    {
        T control = ControlOf<T>(item);
        if (control != null) control.SetOwnerWindow(ownerWindow as WindowBase);
        return control;
    }

    public void ClearItems() { Clear(); }
}
