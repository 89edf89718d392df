// One member of the own guild, from the 14 elements of the member reply.
public class GuildMember
{
    public string playerId = "";
    public string name = "";
    public int value1;
    public int value2;
    public int value4;
    public int position;
    public int value6;
    public int value7;
    public int lastLogin;
    public int lastLogout;
    public int value10;
    public int value11;
    public int value12;
    public int value13;

    public static GuildMember Parse(ErlTerm record)
    {
        ErlTerm[] v = GuildTerms.Record(record, 14, "guild member");
        return new GuildMember
        {
            playerId = GuildTerms.Text(v, 0), value1 = GuildTerms.Int(v, 1), value2 = GuildTerms.Int(v, 2),
            name = GuildTerms.Text(v, 3), value4 = GuildTerms.Int(v, 4), position = GuildTerms.Int(v, 5),
            value6 = GuildTerms.Int(v, 6), value7 = GuildTerms.Int(v, 7), lastLogin = GuildTerms.Int(v, 8),
            lastLogout = GuildTerms.Int(v, 9), value10 = GuildTerms.Int(v, 10), value11 = GuildTerms.Int(v, 11),
            value12 = GuildTerms.Int(v, 12), value13 = GuildTerms.Int(v, 13),
        };
    }
}
