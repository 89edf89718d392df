// The daily level-info claim: no arguments; the reply is {new level-info id,
// next claimable time (server seconds)}, and any other reply is the server's
// refusal text. The callback gets the new id, or 0 when nothing was claimed;
// it runs once in every case.
using System;

public class LevelInfoClaimPort : PortBase
{
    private Action<int> callback;

    public void Access(Action<int> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.LevelInfoClaimCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        int newId = 0;
        if (ReplyTerms.IsSequence(value))
        {
            ErlTerm[] e = ReplyTerms.Elements(value, "level-info claim");
            if (e.Length == 2)
            {
                newId = ReplyTerms.Int(e[0], "level-info claimed id");
                int after = ReplyTerms.Int(e[1], "level-info claimable after");
                LevelInfoManager.GetInstance().SetClaimableAfter(after);
            }
            else Log.Error("level-info claim reply not read: " + message, null);
        }
        else if (value != null) WindowManager.get_Instance().ShowMessageLine(value.GetValueText());
        Action<int> call = callback;
        callback = null;
        if (call != null) call(newId);
    }
}
