// One mission of a mission page: its name, with a pressed look the page
// clears when it shows the mission.
using System;
using NuvraEngine;

public class MissionItemButton : ItemControl
{
    [NonSerialized] public Mission mission;
    [NonSerialized] public bool pressedLook;

    public void Show(Mission value)
    {
        mission = value;
        ShowName(value == null ? "" : value.GetName());
    }
}
