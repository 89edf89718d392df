// The mission scene's step command: go (code 0, or -2 for the special
// detail) or stop (-1), delivered only while the scene still exists.
using System;

public class MissionStepPort : PortBase
{
    public const int GoCode = 0;
    public const int SpecialCode = -2;
    public const int StopCode = -1;

    private Action<int> callback;

    public void Access(Action<int> callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.MissionStepCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlAtom status = ReplyTerms.Need(message, ProtocolLiterals.CommonReplyKey) as ErlAtom;
        if (status == null) throw new ReplyFormatException("mission step status is not an atom");
        int code;
        if (status.value == ProtocolLiterals.MissionGoStatus)
        {
            ErlTerm detail = ReplyTerms.Optional(message, ProtocolLiterals.StepDetailKey);
            code = detail != null && !(detail is ErlList) && detail.GetValueText() == ProtocolLiterals.SpecialStatus
                ? SpecialCode : GoCode;
        }
        else if (status.value == ProtocolLiterals.MissionStopStatus) code = StopCode;
        else return;
        if (MissionSceneController.instance != null && callback != null) callback(code);
    }
}
