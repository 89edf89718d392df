// One entry of a list the server pushes for the guild windows.
public class GuildListEntry
{
    public string text1 = "";
    public int value0;
    public int value2;

    public static GuildListEntry Parse(ErlTerm record)
    {
        ErlTerm[] v = GuildTerms.Record(record, 3, "guild list");
        return new GuildListEntry { value0 = GuildTerms.Int(v, 0), text1 = GuildTerms.Text(v, 1), value2 = GuildTerms.Int(v, 2) };
    }
}
