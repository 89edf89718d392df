// A ranking of guilds by name that the guild pushes keep current: each
// update sets a guild's rank and value.
using System.Collections.Generic;

public class GuildNamedRanking
{
    public sealed class Entry
    {
        public string name;
        public int rank;
        public int value;
    }

    public readonly List<Entry> entries = new List<Entry>();

    public void Update(int rank, int value, string name)
    {
        Entry e = entries.Find(delegate(Entry x) { return x.name == name; });
        if (e == null) entries.Add(e = new Entry { name = name });
        e.rank = rank;
        e.value = value;
    }
}
