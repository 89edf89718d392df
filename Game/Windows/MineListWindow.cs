// Lists mines found by a search; choosing one hands its entry back.
using System;

public class MineListWindow : WindowBase
{
    // The mine record a battle's return hands the window.
    public object shownRecord;
    public MineListEntry[] entries;
    public Action<MineListEntry> chosen;

    public void Init(MineListEntry[] entries, Action<MineListEntry> chosen)
    {
        this.entries = entries;
        this.chosen = chosen;
    }
}
