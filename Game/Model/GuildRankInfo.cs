// One guild of the join list or of the ranking.
using System.Collections.Generic;

public class GuildRankInfo
{
    public string guildId = "";
    public string name = "";
    public string text3 = "";
    public string text7 = "";
    public Dictionary<string, int> values = new Dictionary<string, int>();
    public int value1;
    public int value4;
    public int value5;
    public bool applied;
    public int value6;

    public GuildRankInfo()
    {
    }

    public GuildRankInfo(string guildId, int value1, string name, int value4, int value5, string text3, int value6)
    {
        this.guildId = guildId;
        this.value1 = value1;
        this.name = name;
        this.value4 = value4;
        this.value5 = value5;
        this.text3 = GuildTerms.NoneToEmpty(text3);
        this.value6 = value6;
    }

    // Element 8 is a list of [key, value] pairs; a repeated key keeps the
    // later value.
    public void Parse(ErlTerm record)
    {
        ErlTerm[] v = GuildTerms.Record(record, 9, "guild");
        guildId = GuildTerms.Text(v, 0);
        value1 = GuildTerms.Int(v, 1);
        name = GuildTerms.Text(v, 2);
        text3 = GuildTerms.NoneToEmpty(GuildTerms.Text(v, 3));
        value4 = GuildTerms.Int(v, 4);
        value5 = GuildTerms.Int(v, 5);
        value6 = GuildTerms.Int(v, 6);
        text7 = GuildTerms.Text(v, 7);
        ErlTerm[] pairs = GuildTerms.Elements(v[8]);
        if (pairs == null) return;
        foreach (ErlTerm p in pairs)
        {
            ErlTerm[] kv = GuildTerms.Elements(p);
            if (kv == null || kv.Length < 2) continue;
            values[GuildTerms.Text(kv, 0)] = GuildTerms.Int(kv, 1);
        }
    }

    public int GetValue(string key)
    {
        int v;
        return values.TryGetValue(key, out v) ? v : 0;
    }
}
