// One mission of a mission window's list. Where its row carries a mission
// entry button, the row's tap is that button's: the mission is handed to it
// with the list's owner.
using System;

public class MissionItem : ItemControl
{
    [NonSerialized] public Mission mission;
    public MissionEntryButton entryButton;

    public void Set(Mission value)
    {
        mission = value;
        ShowName(value == null ? "" : value.GetName());
        if (entryButton == null) return;
        entryButton.SetOwnerWindow(ownerWindow);
        entryButton.SetMission(value);
    }
}
