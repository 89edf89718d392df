// The detail records of the current mission, one per tuple of three ints.
using System.Collections.Generic;

public class MissionDetailPort : PortBase
{
    public void Access(int missionId)
    {
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.MissionDetailCommand);
        m.Put(ProtocolLiterals.MissionKey, new ErlInt(missionId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey);
        if (!ReplyTerms.IsSequence(value)) return;
        List<MissionDetail> records = new List<MissionDetail>();
        foreach (ErlTerm t in ReplyTerms.Elements(value, "mission details"))
        {
            ErlTerm[] e = ReplyTerms.Tuple(t, 3, "mission detail");
            records.Add(new MissionDetail
            {
                a = ReplyTerms.Int(e[0], "detail"), b = ReplyTerms.Int(e[1], "detail"), c = ReplyTerms.Int(e[2], "detail"),
            });
        }
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null) throw new ReplyFormatException("mission details without a current mission");
        mission.SetDetails(records);
    }
}
