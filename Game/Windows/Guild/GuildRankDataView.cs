// The third ranking inside the guild: the server's ranking records in the
// order it sent them, name and value, no badge.
using System.Collections.Generic;

public class GuildRankDataView : GuildLinesView
{
    public void Refresh()
    {
        List<string> shown = new List<string>();
        List<GuildInsideRankEntry> ranks = GuildManager.GetInstance().insideRanks;
        if (ranks != null)
            foreach (GuildInsideRankEntry e in ranks)
                if (shown.Count < GuildMemberRankViewA.Rows) shown.Add(e.name + "  " + e.value2);
        ShowLines(shown);
    }
}
