// The weekday activity's counter as the server pushes it.
public class WeekdayActivityPushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm v = PushValues.Scalar(message, ProtocolLiterals.CommonReplyKey);
        if (v == null) return;
        WeekdayActivityManager.GetInstance().SetCurrentValue(PushValues.Int(v));
    }
}
