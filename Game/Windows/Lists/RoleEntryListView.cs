// The roles of a role list window: the ranking window lists the cup's
// ranked players so. Its rows are filled by the update after the reload,
// and only for entries the list still has; a row's owner is the list's
// window only when that is the role list window.
using System;
using System.Collections;
using NuvraEngine;

public class RoleEntryListView : TypedListView
{
    public const string OwnerClass = "RankWindow";
    [NonSerialized] public IList entries;
    public GameObject itemPrefab;

    public void SetEntries(IList value)
    {
        entries = value;
        Reload(CountOf(entries));
    }

    public override void CreateItem(int i)
    {
        MakeItem(i, itemPrefab);
        RoleEntryItem control = ControlOf<RoleEntryItem>(ExistingItem(i));
        if (control == null) return;
        WindowBase owner = ownerWindow as WindowBase;
        control.SetOwnerWindow(owner != null && owner.GetType().Name == OwnerClass ? owner : null);
    }

    public override void FillItem(GameObject item, int i)
    {
        RoleEntryItem control = ControlOf<RoleEntryItem>(item);
        if (control != null && i >= 0 && i < CountOf(entries)) control.Set(entries[i]);
    }
}
