// A configuration row changed on the server: the notice data manager puts
// it into the table it names, when that is a table that takes such rows.
public class ConfigRowPushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        ErlArray row = PushValues.Array(message, ProtocolLiterals.CommonReplyKey);
        if (row != null) NoticeDataManager.GetInstance().ApplyConfigOverride(row);
    }
}
