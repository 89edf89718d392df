// The invitation window's reward rows, one of the window's row for each
// row the window hands it.
using System;
using System.Collections;
using NuvraEngine;

public class InviteCodeListView : TypedListView
{
    public const string OwnerClass = "InviteCodeWindow";
    [NonSerialized] public IList entries;

    public void SetEntries(IList value)
    {
        entries = value;
        Reload(CountOf(entries));
    }

    public override void CreateItem(int i) { Bind(ItemAt(i, WindowPrefab(OwnerClass)), i); }

    public override void FillItem(GameObject item, int i) { Bind(item, i); }

    private void Bind(GameObject item, int i)
    {
        InviteCodeItem control = ControlOf<InviteCodeItem>(item);
        if (control == null) return;
        // The row's claim button takes its taps for the window.
        if (control.claimButton != null) control.claimButton.SetOwnerWindow(ownerWindow as WindowBase);
        control.Set(EntryAt(entries, i), i);
    }
}
