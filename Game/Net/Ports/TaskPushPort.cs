// The task list and its changes.
using System.Collections.Generic;

public class TaskPushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = PushValues.Term(message, ProtocolLiterals.CommonReplyKey);
        ErlTerm[] elements = value is ErlArray ? PushValues.Elements(value) : null;
        if (elements == null) return;
        List<ErlArray> records = new List<ErlArray>();
        foreach (ErlTerm t in elements)
        {
            PushValues.Tuple(t, 1, "task");
            records.Add((ErlArray)t);
        }
        TaskManager tasks = TaskManager.GetInstance();
        if (!tasks.HasTasks()) tasks.SetTasks(records.ToArray());
        else foreach (ErlArray r in records) tasks.UpdateTask(r);
    }
}
