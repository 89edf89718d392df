// Which mission the player is in: a non-zero id becomes the current mission.
using System;

public class MissionInfoPort : PortBase
{
    private Action<bool> callback;

    public void Access(Action<bool> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MissionInfoCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        int id = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.MissionIdKey), ProtocolLiterals.MissionIdKey);
        int step = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.CountListKey), ProtocolLiterals.CountListKey);
        if (id != 0) MissionManager.GetInstance().SetCurrentMission(id, step);
        if (callback != null) callback(id != 0);
    }
}
