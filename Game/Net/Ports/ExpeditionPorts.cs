// The expedition: saving its team, reading its state, its two plain
// commands and buying in its shop.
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

public class ExpeditionInfoPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.ExpeditionInfoCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Log.Debug(ReplyTerms.DumpText(message));
        ExpeditionManager.get_Instance().ReadExpedition(ReplyValue(message) as ErlList);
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
        if (callback != null) callback(true);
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
