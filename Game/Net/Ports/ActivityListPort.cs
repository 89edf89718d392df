// The list of running activities, as its reply or a push hands it over.
public class ActivityListPort : PortBase
{
    public ErlTerm[] activities;

    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray list = PushValues.Array(message, ProtocolLiterals.CommonReplyKey);
        if (list != null) ReadActivities(list);
    }

    public void ReadActivities(ErlArray list)
    {
        activities = list.value ?? new ErlTerm[0];
    }
}
