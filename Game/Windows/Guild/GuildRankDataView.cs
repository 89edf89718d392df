// The third board inside the guild: the server's ranking records in the
// order it sent them, name and value, no badge.
using System.Collections.Generic;

public class GuildRankDataView : GuildRankBoard
{
    protected override bool HasBadges { get { return false; } }

    protected override List<Entry> Ranking(GuildManager g)
    {
        List<Entry> ranking = new List<Entry>();
        if (g.insideRanks != null)
            foreach (GuildInsideRankEntry e in g.insideRanks) if (e != null) ranking.Add(new Entry { name = e.name, value = e.value2 });
        return ranking;
    }
}
