// One prop of the store.
using System;

public class StorePropItem : ItemControl
{
    [NonSerialized] public Prop prop;

    public void Set(Prop value)
    {
        prop = value;
        ShowName(value == null ? "" : value.GetName());
    }
}
