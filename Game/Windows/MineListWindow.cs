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

    // An entry's row opens that mine; the entry goes with it to the mine
    // window beside this list.
    public void OpenEntry(int index)
    {
        if (entries == null || index < 0 || index >= entries.Length) return;
        MineListEntry e = entries[index];
        if (chosen != null) chosen(e);
        PortRegistry.get_Instance().GetPort<MineOpenPort>().Access(e.text0, e, this);
    }
}
