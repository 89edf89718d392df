// The client's cache of the rankings: one list of rows per ranking kind (1
// to 7 in one reply, 8 the PvP opponents), the player's own position per
// kind, the award rankings, and per kind the server time until which the
// cached list is served without a new request.
using System;
using System.Collections.Generic;

public class RankItemKind1
{
    public string id = "";
    public string name = "";
    public int value1;
    public int value2;
}

public class RankItemKind2 : RankItemKind1 { }
public class RankItemMoney : RankItemKind1 { }
public class RankItemKind6 : RankItemKind1 { }
public class RankItemKind7 : RankItemKind1 { }
// A row of a lucky-draw entry activity's ranking (kind 11): a name and a
// value.
public class RankTickerRecord : RankItemKind1 { }

public class RankItemKind4
{
    public string id = "";
    public string name = "";
    public string text3 = "";
    public string text4 = "";
    public int value1;
}

public class RankItemGuild
{
    public string guildId = "";
    public string name = "";
    public int value1;
}

// A row of an award ranking: five elements from start, id, value1, name,
// value2, value3.
public class AwardRankItem1
{
    public string id = "";
    public string name = "";
    public int value2;
    public int value3;
    public int value1;

    public void Parse(int start, ErlArray array)
    {
        ErlTerm[] e = ReplyTerms.Elements(array, "award ranking row");
        if (e.Length < start + 5) throw new ReplyFormatException("award ranking row has " + e.Length + " elements, needs " + (start + 5));
        id = e[start].GetValueText();
        value1 = ReplyTerms.Int(e[start + 1], "award ranking value");
        name = e[start + 2].GetValueText();
        value2 = ReplyTerms.Int(e[start + 3], "award ranking value");
        value3 = ReplyTerms.Int(e[start + 4], "award ranking value");
    }
}

public class AwardRankItem2 : AwardRankItem1 { }
// Rows of the lucky activities' rankings, laid out as the award rows.
public class LuckyRankRow : AwardRankItem1 { }
public class LuckyItemRankRow : AwardRankItem1 { }
public class ActivityRankRow : AwardRankItem1 { }
public class AwardRankItem3 : AwardRankItem1 { }

public class RankManager
{
    public const int OpponentKind = 8;
    public const int GuildKind = 5;
    public const int OpponentRefreshSeconds = 60;

    public List<RankItemKind1> kind1Rows = new List<RankItemKind1>();
    public List<RankItemKind2> kind2Rows = new List<RankItemKind2>();
    public List<RankItemMoney> moneyRows = new List<RankItemMoney>();
    public List<RankItemKind4> kind4Rows = new List<RankItemKind4>();
    public List<RankItemGuild> guildRows = new List<RankItemGuild>();
    public List<RankItemKind6> kind6Rows = new List<RankItemKind6>();
    public List<RankItemKind7> kind7Rows = new List<RankItemKind7>();
    // The ranking of the lucky-draw entry activity shown, as its counters'
    // reply gave it; cleared when its panel goes.
    public List<RankTickerRecord> luckyEntryRows = new List<RankTickerRecord>();
    public List<PvpOppInfo> opponentRows = new List<PvpOppInfo>();
    public List<AwardRankItem1> awardRows1 = new List<AwardRankItem1>();
    public List<AwardRankItem2> awardRows2 = new List<AwardRankItem2>();
    public List<AwardRankItem3> awardRows3 = new List<AwardRankItem3>();
    public List<LuckyRankRow> luckyActivityRows = new List<LuckyRankRow>();
    public List<LuckyItemRankRow> luckyItemRows = new List<LuckyItemRankRow>();
    public List<ActivityRankRow> activityRows = new List<ActivityRankRow>();
    public Dictionary<int, int> myPositions = new Dictionary<int, int>();
    public Dictionary<int, int> refreshTimes = new Dictionary<int, int>();

    public static RankManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("RankManager") as RankManager;
    }

    // The callback once the kind's list is read; the failure callback, when
    // given, once a refusal has been shown in its place.
    public void RequestRanking(int kind, Action callback, Action failed = null)
    {
        if (kind == OpponentKind)
        {
            PortRegistry.get_Instance().GetPort<PvpRankPort>().Access(callback, failed);
            return;
        }
        RankListPort port = PortRegistry.get_Instance().GetPort(typeof(RankListPort).Name) as RankListPort;
        if (port != null) port.Access(kind, callback, failed);
    }

    // The cached rows of a ranking kind; null for a kind it keeps none of.
    public System.Collections.IList GetRows(int kind)
    {
        switch (kind)
        {
            case 1: return kind1Rows;
            case 2: return kind2Rows;
            case 3: return moneyRows;
            case 4: return kind4Rows;
            case 5: return guildRows;
            case 6: return kind6Rows;
            case 7: return kind7Rows;
            case OpponentKind: return opponentRows;
        }
        return null;
    }

    // Whether the cached list of the kind is still served.
    public bool IsFresh(int kind)
    {
        int t;
        return refreshTimes.TryGetValue(kind, out t) && GameUtil.GetServerTimeSeconds() < t;
    }

    public int GetRefreshTime(int kind)
    {
        int t;
        return refreshTimes.TryGetValue(kind, out t) ? t : 0;
    }

    public int GetMyPosition(int kind)
    {
        int p;
        return myPositions.TryGetValue(kind, out p) ? p : 0;
    }

    public int GetMyGuildPosition()
    {
        Guild g = GuildManager.GetInstance().guild;
        if (g == null) return 0;
        int i = guildRows.FindIndex(r => r.guildId == g.guildId);
        return i + 1;
    }

    private static string PlayerId() { return PlayerManager.GetInstance().player.uid; }

    // [[kind, refresh time, [row, ...]], ...]. Every section is read before
    // any list changes, so a bad reply keeps the cache as it was.
    public void ReadRankings(ErlTerm reply)
    {
        List<Action> apply = new List<Action>();
        foreach (ErlTerm s in ReplyTerms.Elements(reply, "rankings"))
        {
            ErlTerm[] section = ReplyTerms.Tuple(s, 3, "ranking");
            int kind = ReplyTerms.Int(section[0], "ranking kind");
            int time = ReplyTerms.Int(section[1], "ranking refresh time");
            ErlTerm[] rows = ReplyTerms.Elements(section[2], "ranking rows");
            apply.Add(ReadSection(kind, time, rows));
        }
        foreach (Action a in apply) a();
    }

    private Action ReadSection(int kind, int time, ErlTerm[] rows)
    {
        List<object> read = new List<object>();
        int position = 0;
        for (int j = 0; j < rows.Length; j++)
        {
            object row = ReadRow(kind, rows[j]);
            if (row == null) continue;
            read.Add(row);
            string id = row is RankItemKind1 ? ((RankItemKind1)row).id : row is RankItemKind4 ? ((RankItemKind4)row).id : null;
            if (id == null || id != PlayerId()) continue;
            if (kind != 4 || position == 0) position = j + 1;
        }
        return delegate
        {
            refreshTimes[kind] = time;
            switch (kind)
            {
                case 1: Fill(kind1Rows, read); break;
                case 2: Fill(kind2Rows, read); break;
                case 3: Fill(moneyRows, read); break;
                case 4: Fill(kind4Rows, read); break;
                case 5: Fill(guildRows, read); break;
                case 6: Fill(kind6Rows, read); break;
                case 7: Fill(kind7Rows, read); break;
                default: return;
            }
            if (position == 0 || kind == GuildKind) return;
            int held;
            if (kind == 4 && myPositions.TryGetValue(4, out held) && held <= position) return;
            myPositions[kind] = position;
        };
    }

    private static void Fill<T>(List<T> list, List<object> rows)
    {
        list.Clear();
        foreach (object r in rows) list.Add((T)r);
    }

    private static object ReadRow(int kind, ErlTerm t)
    {
        switch (kind)
        {
            case 1: return Plain(new RankItemKind1(), t);
            case 2: return Plain(new RankItemKind2(), t);
            case 3: return Plain(new RankItemMoney(), t);
            case 6: return Plain(new RankItemKind6(), t);
            case 7: return Plain(new RankItemKind7(), t);
            case 4:
                ErlTerm[] e = ReplyTerms.Tuple(t, 5, "ranking row");
                return new RankItemKind4
                {
                    id = e[0].GetValueText(), name = e[1].GetValueText(), text3 = e[2].GetValueText(), text4 = e[3].GetValueText(),
                    value1 = ReplyTerms.Int(e[4], "ranking value"),
                };
            case 5:
                ErlTerm[] g = ReplyTerms.Tuple(t, 3, "guild ranking row");
                return new RankItemGuild { guildId = g[0].GetValueText(), name = g[1].GetValueText(), value1 = ReplyTerms.Int(g[2], "guild ranking value") };
        }
        return null;
    }

    private static RankItemKind1 Plain(RankItemKind1 row, ErlTerm t)
    {
        ErlTerm[] e = ReplyTerms.Tuple(t, 4, "ranking row");
        row.id = e[0].GetValueText();
        row.name = e[1].GetValueText();
        row.value1 = ReplyTerms.Int(e[2], "ranking value");
        row.value2 = ReplyTerms.Int(e[3], "ranking value");
        return row;
    }

    // [[position, n2, n3, opponent], ...], kept last first; the player's own
    // entry gives the server's position. Returns the listed opponents' ids.
    public List<string> ReadOpponentRanking(ErlTerm reply)
    {
        ErlTerm[] entries = ReplyTerms.Elements(reply, "opponent ranking");
        List<PvpOppInfo> read = new List<PvpOppInfo>();
        int position = 0;
        for (int i = entries.Length - 1; i >= 0; i--)
        {
            ErlTerm[] e = ReplyTerms.Tuple(entries[i], 4, "opponent ranking entry");
            PvpOppInfo o = LadderPlayerDetailPort.ReadRecord(e[3]);
            o.rankPosition = ReplyTerms.Int(e[0], "opponent position");
            o.rankValue1 = ReplyTerms.Int(e[1], "opponent value");
            o.rankValue2 = ReplyTerms.Int(e[2], "opponent value");
            if (o.uid == PlayerId()) position = o.rankPosition;
            read.Add(o);
        }
        opponentRows.Clear();
        opponentRows.AddRange(read);
        if (position != 0) myPositions[OpponentKind] = position;
        refreshTimes[OpponentKind] = GameUtil.GetServerTimeSeconds() + OpponentRefreshSeconds;
        return read.ConvertAll(o => o.uid);
    }

    // Records whose first element names a listed opponent.
    public void StoreOpponentDetails(ErlTerm reply)
    {
        foreach (ErlTerm t in ReplyTerms.Elements(reply, "opponent details"))
        {
            ErlTerm[] r = ReplyTerms.Elements(t, "opponent detail");
            if (r.Length == 0) continue;
            string id = r[0].GetValueText();
            foreach (PvpOppInfo o in opponentRows)
                if (o.uid == id) o.extraInfo = t;
        }
    }
}
