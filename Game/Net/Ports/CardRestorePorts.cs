// Reviving fallen cards and healing wounded ones between the fights of a
// mission: the cards' uids go joined by commas, and only the server's plain
// success calls back; anything else is the server's text for the player,
// shown in a message box, and leaves the cards as they were.
using System;

public abstract class CardRestorePort : PortBase
{
    public const string UidSeparator = ",";

    private Action callback;

    protected abstract string Command { get; }

    public void Access(string[] uids, Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(Command);
        m.Put(ProtocolLiterals.CardUidListKey, new ErlString(string.Join(UidSeparator, uids ?? new string[0])));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action done = callback;
        callback = null;
        string status = ReplyTerms.Status(message);
        if (status != ProtocolLiterals.SuccessStatus)
        {
            EngineLog.LogWarning(GetType().Name + ": refused " + ReplyTerms.DumpText(message));
            MessageWindow.Show(status);
            return;
        }
        if (done != null) done();
    }
}

public class ReviveCardsPort : CardRestorePort
{
    protected override string Command { get { return ProtocolLiterals.CardReviveCommand; } }
}

public class HealCardsPort : CardRestorePort
{
    protected override string Command { get { return ProtocolLiterals.CardHealCommand; } }
}
