// One mission of a mission award list.
using System;

public class MissionAwardItem : ItemControl
{
    [NonSerialized] public Mission mission;

    public void Set(Mission value)
    {
        mission = value;
        ShowName(value == null ? "" : value.GetName());
    }
}
