// Guild events: a message, the activity and its ranking, the ranking of
// guilds, the player's expulsion, the activity count and the guild value.
// The first key present is applied.
using System.Collections.Generic;

public class GuildPushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        GuildManager g = GuildManager.GetInstance();
        ErlTerm v;
        ErlArray a;
        if ((v = PushValues.Scalar(message, ProtocolLiterals.CommonReplyKey)) != null)
            g.AddMessage(v.GetValueText());
        else if ((a = PushValues.Array(message, ProtocolLiterals.GuildActivityPushKey)) != null)
            ApplyActivity(g, a);
        else if ((v = PushValues.Term(message, ProtocolLiterals.GuildRankingPushKey)) != null)
            ApplyRanking(g, v);
        else if (message != null && message.Get(ProtocolLiterals.GuildExpelKey) != null)
            Expel(g);
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.GuildActivityCountKey)) != null)
        {
            if (g.activity != null) g.activity.value2 = PushValues.Int(v);
        }
        else if ((v = PushValues.Scalar(message, ProtocolLiterals.GuildValueKey)) != null)
        {
            if (g.guild != null) g.guild.value14 = PushValues.Int(v);
        }
    }

    // [total, [[id, name, score]...]]: every entry is read before the record
    // changes.
    private static void ApplyActivity(GuildManager g, ErlArray a)
    {
        ErlTerm[] e = a.value ?? new ErlTerm[0];
        if (e.Length < 1 || g.activity == null) return;
        List<GuildActivityRank> ranking = new List<GuildActivityRank>();
        if (e.Length > 1)
        {
            ErlTerm[] entries = PushValues.Elements(e[1]);
            if (entries == null) throw new ReplyFormatException("guild activity entries is not a list but " + ReplyTerms.Kind(e[1]));
            foreach (ErlTerm t in entries)
            {
                ErlTerm[] r = PushValues.Tuple(t, 3, "guild activity entry");
                ranking.Add(new GuildActivityRank { playerId = r[0].GetValueText(), name = r[1].GetValueText(), score = PushValues.Long(r[2]) });
            }
        }
        g.activity.total = PushValues.Int(e[0]);
        g.activity.ranking = ranking;
    }

    private static void ApplyRanking(GuildManager g, ErlTerm v)
    {
        ErlArray a = v as ErlArray;
        if (a == null)
        {
            if (v.GetValueText() == ProtocolLiterals.GuildRankingClear) g.namedRanking = null;
            return;
        }
        if (g.namedRanking == null) return;
        ErlTerm[] e = PushValues.Tuple(a, 2, "guild ranking");
        ErlTerm[] entries = PushValues.Elements(e[1]);
        if (entries == null) throw new ReplyFormatException("guild ranking entries is not a list but " + ReplyTerms.Kind(e[1]));
        List<ErlTerm[]> pairs = new List<ErlTerm[]>();
        foreach (ErlTerm t in entries) pairs.Add(PushValues.Tuple(t, 2, "guild ranking entry"));
        int rank = PushValues.Int(e[0]);
        foreach (ErlTerm[] p in pairs) g.namedRanking.Update(rank, PushValues.Int(p[1]), p[0].GetValueText());
    }

    private static void Expel(GuildManager g)
    {
        // The window on top before the notice opens decides the way back.
        WindowBase top = WindowManager.get_Instance().GetTopWindow();
        MessageWindow.Show(TextTableManager.GetInstance().GetText(ProtocolLiterals.GuildExpelledTextId));
        g.ResetGuild();
        if (top != null && top.Name.Contains(typeof(GuildWindow).Name)) WindowManager.get_Instance().OpenMainWindow();
    }
}
