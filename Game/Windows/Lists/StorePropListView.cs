// The props of the store window.
using System;
using System.Collections;
using NuvraEngine;

public class StorePropListView : TypedListView
{
    [NonSerialized] public ICollection props;
    public GameObject itemPrefab;

    public void SetProps(ICollection value)
    {
        props = value;
        Reload(CountOf(props));
    }

    public override void CreateItem(int i) { Bind(ItemAt(i, itemPrefab), i); }

    public override void FillItem(GameObject item, int i) { Bind(item, i); }

    private void Bind(GameObject item, int i)
    {
        StorePropItem control = OwnedControl<StorePropItem>(item);
        if (control != null) control.Set(EntryAt(props, i) as Prop);
    }
}
