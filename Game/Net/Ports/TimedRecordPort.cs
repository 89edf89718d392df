// Refreshes the dungeon manager's timed record.
using System;

public class TimedRecordPort : PortBase
{
    public const int RecordMission = 7;

    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.TimedRecordCommand);
        m.Put(ProtocolLiterals.MissionIdKey, new ErlInt(RecordMission));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        int x = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey), "timed value");
        int y = ReplyTerms.Int(ReplyTerms.Need(message, ProtocolLiterals.TimeKey), ProtocolLiterals.TimeKey);
        FuBenManager.GetInstance().SetTimedRecord(y, x);
    }

    public bool HasCallback { get { return callback != null; } }
}
