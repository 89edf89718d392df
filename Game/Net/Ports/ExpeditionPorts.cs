// The expedition: saving its team, the list of opposing teams, reading its
// state, its two plain commands and buying in its shop.
using System;

public class ExpeditionArmyPort : PortBase
{
    private Action<bool> callback;

    // The army port's form of one army: id, formation, beast and the two
    // rows, joined by "|".
    public static string FormatArmy(Army army) { return ArmyInfoPort.ArmyText(new[] { army }); }

    public void Access(Army army, Action<bool> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ArmyInfoCommand);
        m.Put(ProtocolLiterals.ArmyKey, new ErlString(FormatArmy(army)));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom status = ReplyValue(message) as ErlAtom;
        bool saved = status != null && status.value == ProtocolLiterals.ArmySavedStatus;
        if (!saved) MessageWindow.Show(ArenaReplies.StatusText(ReplyValue(message)) ?? "");
        if (callback != null) callback(saved);
    }
}

// Opens a reward box of the expedition, named by its key. The reply is the
// box's award groups, stored and handed to the callback; the port's own
// status means the box cannot be opened: a fixed message line, then the
// callback with none, as for any other answer.
public class ExpeditionTeamListPort : PortBase
{
    private Action<AwardRecord[]> callback;

    public void Access(Action<AwardRecord[]> callback, string value)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ExpeditionTeamListCommand);
        m.Put(ProtocolLiterals.ValueKey, new ErlInt(GameUtil.ParseInt(value)));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        AwardRecord[] awards = null;
        if (value is ErlAtom)
        {
            if (value.GetValueText() == ProtocolLiterals.ExpeditionTeamListStatus)
                WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ProtocolLiterals.ExpeditionTeamListTextId));
        }
        else if (value is ErlArray)
        {
            try { awards = AwardPushPort.StoreGroups((ErlArray)value); }
            catch (ReplyFormatException e) { Log.Warn("expedition box awards not read: " + e.Message); }
        }
        if (callback != null) callback(awards);
    }
}

public class ExpeditionInfoPort : PortBase
{
    private Action callback;
    // Whether the last reply was read whole (its callback runs either way).
    public bool lastReplyRead;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ExpeditionInfoCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Log.Debug(ReplyTerms.DumpText(message));
        ExpeditionManager expedition = ExpeditionManager.get_Instance();
        ErlTerm value = ReplyValue(message);
        lastReplyRead = expedition.Parse(value is ErlArray || value is ErlList ? ReplyTerms.Elements(value, "expedition information") : null);
        int pending = 0;
        try
        {
            ErlTerm count = ReplyTerms.Optional(message, ProtocolLiterals.ExpeditionPendingKey);
            if (count != null) pending = Math.Max(0, ReplyTerms.Int(count, "expedition pending count"));
        }
        catch (ReplyFormatException e)
        {
            Log.Warn("expedition pending count not read: " + e.Message);
        }
        expedition.pendingCount = pending;
        if (callback != null) callback();
    }
}

// The shop command: its reply is not read.
public class ExpeditionShopCommandPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ExpeditionShopCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (callback != null) callback();
    }
}

// The route's reset: yes when the server's status is success; any other
// reply is a refusal.
public class ExpeditionCommandPort : PortBase
{
    private Action<bool> callback;

    public void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ExpeditionCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom status = ReplyValue(message) as ErlAtom;
        if (callback != null) callback(status != null && status.value == ProtocolLiterals.SuccessStatus);
    }
}

public class ExpeditionShopBuyPort : PortBase
{
    private Action<bool> callback;

    public void Access(Action<bool> callback, int id)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ExpeditionBuyCommand);
        m.Put(ProtocolLiterals.KindKey, new ErlInt(id));
        Send(m);
    }

    public void Access(Action<bool> callback, string uid, int count)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.ExpeditionBuyCommand);
        m.Put(ProtocolLiterals.SearchKey, new ErlString(uid));
        m.Put(ProtocolLiterals.KindKey, new ErlInt(count));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom status = ReplyValue(message) as ErlAtom;
        if (callback != null) callback(status != null && status.value == ProtocolLiterals.SuccessStatus);
    }
}
