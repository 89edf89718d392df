// The awards of the guild secret-realm screens by award id.
using System.Collections.Generic;

public class GuildMijingAwardTable
{
    private static GuildMijingAwardTable instance;

    public readonly Dictionary<int, PrizeSample> awards = new Dictionary<int, PrizeSample>();

    public static GuildMijingAwardTable GetInstance()
    {
        if (instance == null) instance = new GuildMijingAwardTable();
        return instance;
    }

    // A copy of the award with that id, or null.
    public PrizeSample GetPrize(int id)
    {
        PrizeSample p;
        return awards.TryGetValue(id, out p) ? PrizeSample.ConstructFromValues(p.type, p.sid, p.num) : null;
    }
}
