// The guild secret realm: the realm list and one realm's info, opening a
// realm, its fight point, its ranking and its award lists. A reply that is
// not the expected shape is shown as a message line.
using System;
using System.Collections.Generic;

public static class GuildMijingReplies
{
    public static bool Flag(ErlTerm t) { return ReplyTerms.Text(t, "realm flag") == ProtocolLiterals.SharedFlagLiteral; }

    public static void ShowLine(string text) { WindowManager.get_Instance().ShowMessageLine(text); }

    public static ErlKVMessage RealmMessage(string command, string realmId)
    {
        ErlKVMessage m = new ErlKVMessage(command);
        m.Put(ProtocolLiterals.RealmIdKey, new ErlString(realmId));
        return m;
    }
}

public class GuildMijingListPort : PortBase
{
    private Action<List<GuildMijingInfo>> callback;

    public void Access(Action<List<GuildMijingInfo>> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.RealmListCommand));
    }

    // Every realm of the list is read before any record changes, so a bad
    // later realm leaves them all as they were.
    public override void ReadReply(ErlKVMessage message)
    {
        const string what = "realm";
        ErlTerm value = ReplyValue(message);
        Action<List<GuildMijingInfo>> call = callback;
        callback = null;
        if (!ReplyTerms.IsList(value))
        {
            GuildMijingReplies.ShowLine(TextTableManager.GetInstance().GetText(ArenaReplies.StatusText(value) ?? ""));
            return;
        }
        List<Action<List<GuildMijingInfo>>> applies = new List<Action<List<GuildMijingInfo>>>();
        foreach (ErlTerm t in ReplyTerms.Elements(value, "realm list"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 6, what);
            bool open = GuildMijingReplies.Flag(e[1]), second = GuildMijingReplies.Flag(e[3]);
            int state = ReplyTerms.Int(e[2], what), guildCost = ReplyTerms.Int(e[4], what), playerCost = ReplyTerms.Int(e[5], what);
            string id = ReplyTerms.Text(e[0], what);
            applies.Add(delegate(List<GuildMijingInfo> into)
            {
                GuildMijingInfo info = GuildMijingManager.GetInstance().GetRealm(id);
                info.state = state;
                info.secondFlag = second;
                info.guildCostIndex = guildCost;
                info.playerCostIndex = playerCost;
                info.SetOpened(open);
                into.Add(info);
            });
        }
        List<GuildMijingInfo> list = new List<GuildMijingInfo>();
        foreach (Action<List<GuildMijingInfo>> apply in applies) apply(list);
        if (call != null) call(list);
    }
}

public class GuildMijingInfoPort : PortBase
{
    private Action<GuildMijingInfo2> callback;

    public void Access(Action<GuildMijingInfo2> callback, string realmId)
    {
        this.callback = callback;
        Send(GuildMijingReplies.RealmMessage(ProtocolLiterals.RealmInfoCommand, realmId));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray value = ReplyValue(message) as ErlArray;
        GuildMijingInfo2 info = value == null ? null : ReadInfo(value);
        if (callback != null) callback(info);
    }

    // [realm id, value 1, value 2, [{entry id, value}]]; pairs of entries
    // the realm lacks are skipped.
    public static GuildMijingInfo2 ReadInfo(ErlArray value)
    {
        const string what = "realm info";
        ErlTerm[] e = ReplyTerms.Tuple(value, 4, what);
        int v1 = PortBase.TermToInt(e[1], what), v2 = PortBase.TermToInt(e[2], what);
        List<KeyValuePair<string, int>> pairs = new List<KeyValuePair<string, int>>();
        foreach (ErlTerm t in ReplyTerms.Elements(e[3], "realm entries"))
        {
            ErlTerm[] p = ReplyTerms.Tuple(t, 2, "realm entry");
            pairs.Add(new KeyValuePair<string, int>(ReplyTerms.Text(p[0], what), ReplyTerms.Int(p[1], what)));
        }
        GuildMijingInfo2 info = GuildMijingManager.GetInstance().GetOrAddInfo2(ReplyTerms.Text(e[0], what));
        info.value1 = v1;
        info.value2 = v2;
        foreach (KeyValuePair<string, int> p in pairs)
        {
            GuildMijingEntry entry = info.FindPoint(p.Key);
            if (entry != null) entry.value = p.Value;
        }
        return info;
    }
}

public class GuildMijingOpenPort : PortBase
{
    private GuildMijingInfo realm;
    private string payment;

    public void Access(GuildMijingInfo realm, string payment)
    {
        this.realm = realm;
        this.payment = payment;
        ErlKVMessage m = GuildMijingReplies.RealmMessage(ProtocolLiterals.RealmOpenCommand, realm.id);
        m.Put(ProtocolLiterals.RealmPaymentKey, new ErlString(payment));
        Send(m);
    }

    // The cost is looked up before anything is spent, so a cost index
    // outside the realm's table changes nothing.
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!ArenaReplies.IsSuccess(value))
        {
            GuildMijingReplies.ShowLine(ArenaReplies.StatusText(value) ?? "");
            return;
        }
        if (payment == ProtocolLiterals.RealmGuildPayment)
        {
            int cost = realm.GuildCost();
            Guild guild = GuildManager.GetInstance().guild;
            if (guild != null) guild.funds -= cost;
        }
        else
        {
            int cost = realm.PlayerCost();
            PlayerManager.GetInstance().player.realmCurrency -= cost;
        }
        realm.state = 0;
        realm.SetOpened(true);
    }
}

public class GuildMijingFightPointPort : PortBase
{
    private string realmId;

    public void Access(GuildMijingInfo realm, GuildMijingRankData target)
    {
        realmId = realm.id;
        ErlKVMessage m = GuildMijingReplies.RealmMessage(ProtocolLiterals.RealmFightPointCommand, realm.id);
        m.Put(ProtocolLiterals.RealmTargetKey, new ErlString(target.textA));
        m.Put(ProtocolLiterals.RealmSecondKey, new ErlString(target.textB));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        ErlArray tuple = value as ErlArray;
        if (tuple != null)
        {
            ErlTerm[] e = ReplyTerms.Elements(tuple, "fight point refusal");
            GuildMijingManager.GetInstance().fightingPoint = null;
            if (e.Length >= 2 && e[0] is ErlAtom && e[0].GetValueText() == ProtocolLiterals.RefusedStatus)
                GuildMijingReplies.ShowLine(TextTableManager.GetInstance().GetTextWithOneArg(ProtocolLiterals.RealmRefusedTextId,
                    ReplyTerms.Text(e[1], "fight point refusal")));
            return;
        }
        if (!ArenaReplies.IsSuccess(value))
        {
            // No battle follows a refusal: nothing waits for one.
            GuildMijingManager.GetInstance().fightingPoint = null;
            return;
        }
        GuildMijingReplies.ShowLine(TextTableManager.GetInstance().GetText(ProtocolLiterals.RealmFightPointTextId));
        PortRegistry.get_Instance().GetPort<GuildMijingInfoPort>().Access(delegate(GuildMijingInfo2 info)
        {
            if (info != null) EventDispatcher.SendEvent(GuildMijingInfo.RealmEventId, ProtocolLiterals.MijingEventName);
        }, realmId);
    }
}

public class GuildMijingRankPort : PortBase
{
    private Action<List<GuildMijingRankData>> callback;

    public void Access(string realmId, string second, Action<List<GuildMijingRankData>> callback)
    {
        this.callback = callback;
        ErlKVMessage m = GuildMijingReplies.RealmMessage(ProtocolLiterals.RealmRankCommand, realmId);
        m.Put(ProtocolLiterals.RealmSecondKey, new ErlString(second));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        const string what = "realm ranking entry";
        ErlTerm value = ReplyValue(message);
        if (!ReplyTerms.IsList(value))
        {
            GuildMijingReplies.ShowLine(ArenaReplies.StatusText(value) ?? "");
            return;
        }
        ErlTerm[] list = ReplyTerms.Elements(value, "realm ranking");
        List<GuildMijingRankData> rows = new List<GuildMijingRankData>();
        for (int i = 0; i < list.Length; i++)
        {
            ErlTerm[] e = ReplyTerms.Tuple(list[i], 5, what);
            rows.Add(new GuildMijingRankData
            {
                textA = ReplyTerms.Text(e[1], what), textB = ReplyTerms.Text(e[0], what), rank = i + 1,
                valueC = ReplyTerms.Int(e[4], what), valueD = ReplyTerms.Int(e[2], what), valueE = ReplyTerms.Int(e[3], what),
            });
        }
        if (callback != null) callback(rows);
    }
}

public class GuildMijingAwardListPort : PortBase
{
    private Action<List<GuildMijingAwardData>> callback;

    public void Access(Action<List<GuildMijingAwardData>> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.RealmAwardListCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        const string what = "realm award";
        ErlTerm value = ReplyValue(message);
        if (!ReplyTerms.IsList(value))
        {
            GuildMijingReplies.ShowLine(ArenaReplies.StatusText(value) ?? "");
            return;
        }
        List<GuildMijingAwardData> awards = new List<GuildMijingAwardData>();
        foreach (ErlTerm t in ReplyTerms.Elements(value, "realm awards"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 3, what);
            GuildMijingAwardData award = new GuildMijingAwardData { value1 = ReplyTerms.Int(e[0], what), value2 = ReplyTerms.Int(e[1], what) };
            foreach (ErlTerm x in ReplyTerms.Elements(e[2], "realm award entries"))
            {
                ErlTerm[] f = ReplyTerms.Tuple(x, 5, what);
                award.entries.Add(new GuildMijingApplicant
                {
                    text1 = ReplyTerms.Text(f[0], what), text2 = ReplyTerms.Text(f[1], what),
                    value1 = ReplyTerms.Int(f[2], what), value2 = ReplyTerms.Int(f[3], what), value3 = ReplyTerms.Int(f[4], what),
                });
            }
            awards.Add(award);
        }
        if (callback != null) callback(awards);
    }
}
