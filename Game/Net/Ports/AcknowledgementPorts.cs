// Small commands whose reply is a yes or a no: the caller is called back, or
// told why not in a message box. A kept callback stays pending until the
// next request replaces it.
using System;

public class StaminaRequestPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.StaminaRequestCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        if (ReplyTerms.Status(message) == ProtocolLiterals.SuccessStatus)
        {
            if (callback != null) callback();
        }
        else MessageWindow.Show(TextTableManager.GetInstance().GetText(ProtocolLiterals.StaminaRefusedTextId));
    }
}

// The player's team state; the known flag is set even when the value does
// not parse (it is then 0).
public class TeamStatePort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.TeamStateCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Player p = PlayerManager.GetInstance().player;
        p.teamState = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "team state");
        p.teamStateKnown = true;
        if (callback != null) callback();
    }
}

// Two operations of an item control share the value key but not the
// success text.
public class ItemControlPortA : PortBase
{
    protected Action callback;

    protected virtual string Command { get { return ProtocolLiterals.ItemControlCommandA; } }
    protected virtual string Success { get { return ProtocolLiterals.SecondSuccessStatus; } }

    public void Access(int value, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(Command);
        m.Put(ProtocolLiterals.ItemValueKey, new ErlInt(value));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom atom = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey) as ErlAtom;
        string name = atom == null ? ReplyTerms.Status(message) : atom.Value;
        if (atom != null && name == Success)
        {
            if (callback != null) callback();
            return;
        }
        callback = null;
        MessageWindow.Show(name);
    }
}

public class ItemControlPortB : ItemControlPortA
{
    protected override string Command { get { return ProtocolLiterals.ItemControlCommandB; } }
    protected override string Success { get { return ProtocolLiterals.SuccessStatus; } }
}

public class MailActionPortA : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MailActionCommandA));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Status(message);
        if (status == ProtocolLiterals.SecondSuccessStatus)
        {
            if (callback != null) callback();
            return;
        }
        callback = null;
        MessageWindow.Show(status);
    }
}

// Shows nothing when the server says no.
public class MailActionPortB : PortBase
{
    public const int ActionSound = 600014;

    private Action callback;

    public void Access(Action callback)
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(ActionSound);
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MailActionCommandB));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom atom = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey) as ErlAtom;
        if (atom != null && atom.Value == ProtocolLiterals.SecondSuccessStatus && callback != null) callback();
    }
}

public class IdNumberPort : PortBase
{
    private Action<int> callback;

    public void Access(int id, Action<int> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.IdNumberCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(id));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm[] v = ReplyTerms.Tuple(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), 2, "id number");
        int n = ReplyTerms.Int(v[1], "id number");
        if (callback != null) callback(n);
    }
}

// Claims a VIP gift; the claimed gift's level joins the VIP manager's claimed
// levels.
public class VipGiftPort : PortBase
{
    private Action callback;

    public void Access(Action callback, int level)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.VipGiftCommand);
        m.Put(ProtocolLiterals.LevelKey, new ErlInt(level));
        Send(m);
    }

    public void AccessList(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.VipGiftListCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        string status = ReplyTerms.Status(message);
        Action call = callback;
        callback = null;
        if (status != ProtocolLiterals.SuccessStatus)
        {
            Log.Debug(ProtocolLiterals.VipGiftLine + status);
            return;
        }
        // The reply names the gift by its sid; the gift lists and the
        // claimed checks read the claimed levels.
        int id = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.IdKey), "vip gift id");
        VipManager vip = VipManager.GetInstance();
        vip.AddClaimedGiftId(id);
        int level = vip.LevelOfGift(id);
        if (level > 0 && !vip.IsGiftClaimed(level)) vip.AddClaimedLevel(level);
        else if (level <= 0) Log.Warn("vip gift " + id + " is in no VIP level");
        if (call != null) call();
    }
}
