// The task list and its changes.
public class TaskPushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = PushValues.Term(message, ProtocolLiterals.CommonReplyKey);
        if (value is ErlArray) TaskManager.GetInstance().ParseTasks((ErlArray)value);
    }
}
