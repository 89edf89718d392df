// The player's own guild from the 16 elements of the guild reply: its id,
// name, level, members, funds, texts, the player's position and
// contribution, and the message log oldest first.
using System.Collections.Generic;

public class Guild
{
    public const int RecordLength = 16;

    public string guildId = "";
    public string name = "";
    public string notice = "";
    public string declaration = "";
    public string leaderName = "";
    public List<GuildMsg> messages = new List<GuildMsg>();
    public int level;
    public int memberCount;
    public int memberLimit;
    public int funds;
    public int fundsTotal;
    public int position;
    public int contribution;
    public int contributionTotal;
    public int value14;
    public int value15;
    // The first donation option's uses today, as this client counted them.
    [System.NonSerialized] public int firstDonationsToday;

    public Guild()
    {
    }

    public Guild(string guildId, string name, int level, int memberCount, int memberLimit, int funds, int fundsTotal,
        string notice, string declaration, string leaderName, int position, int contribution, int contributionTotal,
        List<GuildMsg> messages, int value14)
    {
        this.guildId = guildId;
        this.name = name;
        this.level = level;
        this.memberCount = memberCount;
        this.memberLimit = memberLimit;
        this.funds = funds;
        this.fundsTotal = fundsTotal;
        this.notice = GuildTerms.NoneToEmpty(notice);
        this.declaration = GuildTerms.NoneToEmpty(declaration);
        this.leaderName = leaderName;
        this.position = position;
        this.contribution = contribution;
        this.contributionTotal = contributionTotal;
        this.messages = messages ?? new List<GuildMsg>();
        this.value14 = value14;
    }

    // The server sends the log newest first.
    public static Guild Parse(ErlTerm reply)
    {
        ErlTerm[] v = GuildTerms.Record(reply, RecordLength, "guild");
        List<GuildMsg> log = new List<GuildMsg>();
        ErlTerm[] lines = GuildTerms.Elements(v[13]);
        if (lines != null)
            for (int i = lines.Length - 1; i >= 0; i--) log.Add(new GuildMsg(lines[i].GetValueText()));
        Guild g = new Guild(GuildTerms.Text(v, 0), GuildTerms.Text(v, 1), GuildTerms.Int(v, 2), GuildTerms.Int(v, 3),
            GuildTerms.Int(v, 4), GuildTerms.Int(v, 5), GuildTerms.Int(v, 6), GuildTerms.Text(v, 7), GuildTerms.Text(v, 8),
            GuildTerms.Text(v, 9), GuildTerms.Int(v, 10), GuildTerms.Int(v, 11), GuildTerms.Int(v, 12), log, GuildTerms.Int(v, 14));
        g.value15 = GuildTerms.Int(v, 15) - GuildParamManager.GetInstance().GetInt(GuildParamManager.CooldownId);
        return g;
    }

    public bool IsManager() { return position == 1 || position == 2; }
    public bool IsFull() { return memberCount >= memberLimit; }
}
