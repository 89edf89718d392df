// One member's score in the guild activity ranking.
public class GuildActivityRank
{
    public string playerId = "";
    public string name = "";
    public long score;

    public static GuildActivityRank Parse(ErlTerm record)
    {
        ErlTerm[] v = GuildTerms.Record(record, 3, "guild activity rank");
        return new GuildActivityRank { playerId = GuildTerms.Text(v, 0), name = GuildTerms.Text(v, 1), score = GuildTerms.Long(v, 2) };
    }
}
