// The first member board inside the guild: the members by their first
// ranking value, the most first, each with his badge.
using System.Collections.Generic;

public class GuildMemberRankViewA : GuildRankBoard
{
    protected virtual int Value(GuildMember m) { return m.value7; }
    protected virtual void Sort(GuildManager g) { g.SortMembersByValue7(); }

    protected override List<Entry> Ranking(GuildManager g)
    {
        Sort(g);
        List<Entry> ranking = new List<Entry>();
        if (g.members != null)
            foreach (GuildMember m in g.members) if (m != null) ranking.Add(new Entry { name = m.name, value = Value(m), badge = m.value2 });
        return ranking;
    }
}
