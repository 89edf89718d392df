// The award list of an activity notice: function-open notices (type 40)
// ask with one request, every other notice with the second; both send the
// notice id. A successful reply calls back with true, any other with false.
using System;

public class NoticeAwardListPort : PortBase
{
    public const int FunctionNoticeType = 40;

    private Action<bool> callback;

    public static string CommandFor(int noticeType)
    {
        return noticeType == FunctionNoticeType ? ProtocolLiterals.NoticeFunctionListCommand : ProtocolLiterals.NoticeAwardListCommand;
    }

    public void Access(int noticeType, int noticeId, Action<bool> callback)
    {
        this.callback = callback;
        ErlKVMessage m = new ErlKVMessage(CommandFor(noticeType));
        m.Put(ProtocolLiterals.NoticeIdKey, new ErlInt(noticeId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        bool ok = value != null && value.GetValueText() == ProtocolLiterals.SuccessStatus;
        Action<bool> c = callback;
        callback = null;
        if (c != null) c(ok);
    }
}
