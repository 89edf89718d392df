// One mission of a mission window's list.
using System;

public class MissionItem : ItemControl
{
    [NonSerialized] public Mission mission;

    public void Set(Mission value)
    {
        mission = value;
        ShowName(value == null ? "" : value.GetName());
    }
}
