// The matches of a built bracket that are open for guessing now, by the
// name of the item that shows each: the finals window registers them as it
// builds a group and asks for the one to centre on; a guess closes one.
using System.Collections.Generic;
using NuvraEngine;

public class ArenaLiveMatch
{
    public Vector3 position;
    public int column;
    public int row;
    // Open: not yet guessed by the player.
    public bool open;
    public int group;
    public string itemName;
}

public class ArenaLiveMatchFinder
{
    private readonly List<ArenaLiveMatch> matches = new List<ArenaLiveMatch>();
    private ArenaLiveMatch live;

    public int OpenCount { get; private set; }

    public void Reset()
    {
        matches.Clear();
        live = null;
        OpenCount = 0;
    }

    public void Register(Vector3 position, int column, int row, bool open, int group, string itemName)
    {
        matches.Add(new ArenaLiveMatch { position = position, column = column, row = row, open = open, group = group, itemName = itemName });
    }

    // The live match is the first one still open, else the first one
    // registered.
    public void Finish()
    {
        live = null;
        OpenCount = 0;
        foreach (ArenaLiveMatch m in matches)
        {
            if (!m.open) continue;
            OpenCount++;
            if (live == null) live = m;
        }
        if (live == null && matches.Count > 0) live = matches[0];
    }

    public ArenaLiveMatch Find(string itemName)
    {
        return matches.Find(m => m.itemName == itemName);
    }

    // The item's match was guessed: it is no longer open.
    public void Close(string itemName)
    {
        ArenaLiveMatch m = Find(itemName);
        if (m == null) return;
        m.open = false;
        Finish();
    }

    public ArenaLiveMatch GetLiveMatch() { return live; }
}
