// One invitation entry of the invitation list, with its place.
using System;

public class InviteCodeItem : ItemControl
{
    // The inner button that takes the entry's taps for the window.
    public ButtonBase innerButton;
    [NonSerialized] public object entry;
    [NonSerialized] public int index;

    public void Set(object value, int place)
    {
        entry = value;
        index = place;
        ShowName(value == null ? "" : value.ToString());
    }
}
