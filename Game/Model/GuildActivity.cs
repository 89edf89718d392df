// The guild activity: its level (the activity table's key), totals and the
// members' ranking.
using System.Collections.Generic;

public class GuildActivity
{
    public List<GuildActivityRank> ranking = new List<GuildActivityRank>();
    public int level;
    public long total;
    public int value2;

    // An empty list leaves everything at its start.
    public static GuildActivity Parse(ErlTerm record)
    {
        GuildActivity a = new GuildActivity();
        ErlTerm[] v = GuildTerms.Elements(record);
        if (v == null || v.Length == 0) return a;
        v = GuildTerms.Record(record, 4, "guild activity");
        a.level = GuildTerms.Int(v, 0);
        a.total = GuildTerms.Long(v, 1);
        a.value2 = GuildTerms.Int(v, 2);
        ErlTerm[] ranks = GuildTerms.Elements(v[3]);
        if (ranks != null)
            foreach (ErlTerm r in ranks) a.ranking.Add(GuildActivityRank.Parse(r));
        return a;
    }
}
