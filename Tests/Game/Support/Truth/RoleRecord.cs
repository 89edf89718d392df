// The role as the game server keeps it: its record file in the server's run
// folder ("roles/<uid>.terms", written whole before the server answers the
// request that changed it), read afresh for each look, and the facts a
// window may show of it, each by its name. A member's guild is read with
// it: its members are the roles whose records name the guild, and its
// leader is the one of them the guild's shared record
// ("shared/guild-<id>.terms") names, whatever his own record says of his
// post; while none of them leads, the guild's own leader is a member too.
using System;
using System.Collections.Generic;
using System.IO;

public sealed class RoleRecord
{
    public const string Money = "money";
    public const string Gems = "gems";
    public const string Level = "level";
    public const string Friends = "friends";
    public const string UnreadMails = "unread mails";
    public const string StaminaLimit = "stamina limit";
    public const string VipLevel = "VIP level";
    public const string CardsHeld = "cards held";
    public const string CardPlaces = "card places";
    public const string HonourPoints = "honour points";
    public const string BeastsSummoned = "beasts summoned";
    public const string GuildMembers = "guild members";
    public const string GuildPost = "guild post";
    // The honour level's bonus k (1 to 5) now, and the next level's.
    public static string HonourBonusNow(int k) { return "honour bonus " + k + " now"; }
    public static string HonourBonusNext(int k) { return "honour bonus " + k + " next"; }
    public const string CrossSignUpOpen = "cross fight sign-up open";
    public const string CrossWins = "cross fight wins";
    public const string CrossLosses = "cross fight losses";
    public const string CrossLevelsBought = "cross fight levels bought";

    private readonly object record;
    // The guild's facts, read with the run folder; none for a role in no
    // guild or a record read from its text alone.
    private long guildMembers = -1, guildPost = -1;

    // The second the cross fight's season is reckoned at.
    private long crossClock = DateTimeOffset.UtcNow.ToUnixTimeSeconds();

    private RoleRecord(object record) { this.record = record; }

    // What the record says of the guild, to tell a change in it that the
    // role's own record does not show (another member joined or left).
    public string GuildSignature { get { return guildMembers + "/" + guildPost; } }

    // The record of the role in the run folder; null, with why, when there
    // is none to read.
    public static RoleRecord Load(string runFolder, string uid, out string why)
    {
        why = null;
        if (string.IsNullOrEmpty(runFolder) || string.IsNullOrEmpty(uid))
        {
            why = "no run folder or role named";
            return null;
        }
        string file = Path.Combine(Path.Combine(runFolder, "roles"), uid + ".terms");
        if (!File.Exists(file))
        {
            why = "no record at " + file;
            return null;
        }
        RoleRecord role = FromText(File.ReadAllText(file), out why);
        if (role != null)
        {
            role.ReadGuild(runFolder, uid);
            role.crossClock = CrossClock(runFolder);
        }
        return role;
    }

    private void ReadGuild(string runFolder, string uid)
    {
        object membership = TermText.Field(record, "guild");
        string id = TermText.Field(membership, "id") as string;
        if (string.IsNullOrEmpty(id)) return;
        string leader = null;
        string shared = Path.Combine(Path.Combine(runFolder, "shared"), "guild-" + id + ".terms");
        if (File.Exists(shared))
        {
            try
            {
                object[] term = TermText.Read(File.ReadAllText(shared)) as object[];
                if (term != null && term.Length == 3) leader = TermText.Field(term[2], "leader") as string;
            }
            catch (FormatException) { }
        }
        long members = 0;
        bool playerLeads = false;
        foreach (string file in Directory.GetFiles(Path.Combine(runFolder, "roles"), "*.terms"))
        {
            object[] other;
            try { other = TermText.Read(File.ReadAllText(file)) as object[]; }
            catch (FormatException) { continue; }
            if (other == null || other.Length != 3 || !id.Equals(TermText.Field(TermText.Field(other[2], "guild"), "id"))) continue;
            members++;
            if (leader != null && leader == Path.GetFileNameWithoutExtension(file)) playerLeads = true;
        }
        // While no member leads, the guild's own leader is one of its
        // members: listed with them and holding a place of its room.
        guildMembers = members + (playerLeads ? 0 : 1);
        long job;
        if (!Number(TermText.Field(membership, "job"), out job)) job = -1;
        if (playerLeads && uid == leader) job = 1;
        guildPost = job;
    }

    // A record from the text of its file: {role_record, Version, #{...}}.
    public static RoleRecord FromText(string text, out string why)
    {
        why = null;
        object[] term;
        try { term = TermText.Read(text) as object[]; }
        catch (FormatException e)
        {
            why = e.Message;
            return null;
        }
        if (term == null || term.Length != 3 || !new TermText.Atom("role_record").Equals(term[0]) || !(term[2] is Dictionary<object, object>))
        {
            why = "not a role record";
            return null;
        }
        return new RoleRecord(term[2]);
    }

    // The fact's value; false for a fact the record cannot give.
    public bool TryGet(string fact, out long value)
    {
        value = 0;
        if (fact.StartsWith("honour bonus ", StringComparison.Ordinal)) return HonourBonus(fact, out value);
        switch (fact)
        {
            case Money: return Number(TermText.Field(record, "money"), out value);
            case Gems: return Number(TermText.Field(record, "gems"), out value);
            case Level:
                long exp;
                if (!Number(TermText.Field(record, "exp"), out exp)) return false;
                // The server's level is the player curve's level of the
                // experience, from the table the client reads too.
                value = LevelExpSampleManager.GetInstance().GetLevelForExp(Player.PlayerCurve, exp);
                return true;
            case StaminaLimit: return Number(TermText.Field(record, "stamina_max"), out value);
            case VipLevel:
                long vipExp;
                if (!Number(TermText.Field(record, "vip_exp"), out vipExp)) return false;
                value = LevelExpSampleManager.GetInstance().GetLevelForExp(Player.VipCurve, vipExp);
                return true;
            case CardsHeld:
                List<object> cards = TermText.Field(record, "cards") as List<object>;
                value = cards == null ? 0 : cards.Count;
                return cards != null;
            case CardPlaces: return Number(TermText.Field(record, "card_places"), out value);
            // Only a role whose honour moved keeps its points; before, the
            // server's rules give them, which the record does not say.
            case HonourPoints: return Number(TermText.Field(record, "honor_points"), out value);
            // Each beast held is one summoned; none before the first.
            case BeastsSummoned:
                List<object> beasts = TermText.Field(record, "beasts") as List<object>;
                value = beasts == null ? 0 : beasts.Count;
                return true;
            case GuildMembers:
                value = guildMembers;
                return guildMembers >= 0;
            case GuildPost:
                value = guildPost;
                return guildPost >= 0;
            // The cross fight's sign-up is kept as the season's figures
            // (cross => #{season, zone, wins, ...}); none before it, all 0.
            // Figures of a season that has ended are no sign-up and no
            // figures of this one; figures kept without their season stand
            // for the season they are read in.
            case CrossSignUpOpen:
                value = CrossOfThisSeason() == null || TermText.Field(CrossOfThisSeason(), "zone") == null ? 1 : 0;
                return true;
            case CrossWins: return CrossFigure("wins", out value);
            case CrossLosses: return CrossFigure("losses", out value);
            case CrossLevelsBought: return CrossFigure("purchases", out value);
            case Friends:
                List<object> friends = TermText.Field(record, "friends") as List<object>;
                value = friends == null ? 0 : friends.Count;
                return true;
            case UnreadMails:
                List<object> mails = TermText.Field(record, "mails") as List<object>;
                if (mails != null)
                    foreach (object mail in mails)
                    {
                        long state;
                        if (!Number(TermText.Field(mail, "state"), out state)) state = 0;
                        if (state == 0) value++;
                    }
                return true;
        }
        return false;
    }

    // A bonus of the honour table at the record's level, or the next; none
    // while the record keeps no level (the rules' then) or past the top.
    private bool HonourBonus(string fact, out long value)
    {
        value = 0;
        long level;
        string[] words = fact.Split(' ');
        int k;
        if (words.Length != 4 || !int.TryParse(words[2], out k) || !Number(TermText.Field(record, "honor_level"), out level)) return false;
        HonorLevelSample shown = HonorLevelManager.GetInstance().GetByLevel((int)level + (words[3] == "next" ? 1 : 0));
        if (shown == null || shown.attributes == null || k < 1 || k > shown.attributes.Count) return false;
        value = shown.Bonus(k - 1);
        return true;
    }

    // The role's cross fight figures when they are of the season the
    // served clock stands in; null before the sign-up or once its season
    // has ended.
    private object CrossOfThisSeason()
    {
        object cross = TermText.Field(record, "cross");
        long season;
        if (cross == null || !Number(TermText.Field(cross, "season"), out season)) return cross;
        return season == SeasonStart(crossClock) ? cross : null;
    }

    // Monday 00:00 UTC of the week that holds the second: a season's start.
    private static long SeasonStart(long second)
    {
        long days = second / 86400;
        return (days - (days + 3) % 7) * 86400;
    }

    // The second the server's cross fight stands at: the rules' cross clock
    // of the run (the rules file beside its run folder, where the roads
    // write it), read to the week, or else this machine's clock.
    private static long CrossClock(string runFolder)
    {
        long now = DateTimeOffset.UtcNow.ToUnixTimeSeconds();
        if (string.IsNullOrEmpty(runFolder)) return now;
        foreach (string rules in new[] { Path.Combine(runFolder, "rules.terms"), Path.Combine(Path.GetDirectoryName(Path.GetFullPath(runFolder)) ?? "", "rules.terms") })
        {
            if (!File.Exists(rules)) continue;
            System.Text.RegularExpressions.Match m =
                System.Text.RegularExpressions.Regex.Match(File.ReadAllText(rules), @"\{\s*cross_clock\s*,\s*(\d+)\s*\}");
            long clock;
            if (m.Success && long.TryParse(m.Groups[1].Value, out clock)) return clock;
        }
        return now;
    }

    private bool CrossFigure(string field, out long value)
    {
        object cross = CrossOfThisSeason();
        if (cross == null)
        {
            value = 0;
            return true;
        }
        return Number(TermText.Field(cross, field), out value);
    }

    private static bool Number(object term, out long value)
    {
        value = term is long ? (long)term : 0;
        return term is long;
    }
}
