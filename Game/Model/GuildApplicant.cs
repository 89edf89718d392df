// A player applying to the own guild.
public class GuildApplicant
{
    public string playerId = "";
    public string name = "";
    public string text4 = "";
    public int value2;
    public int value3;

    public static GuildApplicant Parse(ErlTerm record)
    {
        ErlTerm[] v = GuildTerms.Record(record, 5, "guild applicant");
        return new GuildApplicant
        {
            playerId = GuildTerms.Text(v, 0), name = GuildTerms.Text(v, 1), text4 = GuildTerms.Text(v, 4),
            value2 = GuildTerms.Int(v, 2), value3 = GuildTerms.Int(v, 3),
        };
    }
}
