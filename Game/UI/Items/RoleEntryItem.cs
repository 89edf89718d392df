// One role of a role list.
using System;

public class RoleEntryItem : ItemControl
{
    [NonSerialized] public object entry;

    public void Set(object value)
    {
        entry = value;
        ShowName(value == null ? "" : value.ToString());
    }
}
