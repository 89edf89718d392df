// Progress and claim counts of the accumulated-total award tiers.
using System.Collections.Generic;

public class AwardTierPushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        ErlList list = PushValues.List(message, ProtocolLiterals.CommonReplyKey);
        if (list == null) return;
        List<int[]> tiers = new List<int[]>();
        foreach (ErlTerm t in list.value ?? new ErlTerm[0])
        {
            ErlTerm[] e = PushValues.Tuple(t, 3, "award tier");
            tiers.Add(new[] { PushValues.Int(e[0]), PushValues.Int(e[1]), PushValues.Int(e[2]) });
        }
        RechargeManager m = RechargeManager.GetInstance();
        foreach (int[] tier in tiers) m.Update(tier[0], tier[1], tier[2]);
    }
}
