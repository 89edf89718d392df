// A quiz's answer and its award claim, both named by the quiz notice's id.
// The answer's reply gives its result (1 right, 0 wrong, -1 not judged); the
// claim's reply is the success status, its prizes coming with the server's
// own storage and currency updates. A refusal is told in a box, frees the
// screen and calls nothing back; an answer's reply without a result fails
// like any bad reply (logged, the screen freed, nothing changed).
using System;

public class QuizAwardPort : PortBase
{
    private Action<int> answerCallback;
    private Action claimCallback;

    public void SendAnswer(int noticeId, int answer, Action<int> callback)
    {
        answerCallback = callback;
        claimCallback = null;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.QuizAnswerCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(noticeId));
        m.Put(ProtocolLiterals.ChoiceKey, new ErlInt(answer));
        Send(m);
    }

    public void Claim(int noticeId, Action callback)
    {
        claimCallback = callback;
        answerCallback = null;
        ErlKVMessage m = new ErlKVMessage(ProtocolLiterals.QuizClaimCommand);
        m.Put(ProtocolLiterals.IdKey, new ErlInt(noticeId));
        Send(m);
    }

    public override void ReadReply(ErlKVMessage message)
    {
        Action<int> answered = answerCallback;
        Action claimed = claimCallback;
        answerCallback = null;
        claimCallback = null;
        string status = ReplyStatus(message);
        if (status != ProtocolLiterals.SuccessStatus)
        {
            MaskWindow.Unlock();
            MessageWindow.Show(TextTableManager.GetInstance().GetText(status == "" ? RefusedTextKey : status));
            return;
        }
        if (answered != null)
        {
            ErlTerm result = message.Get(ProtocolLiterals.ValueKey) as ErlTerm;
            if (result == null) throw new ReplyFormatException("the quiz answer's reply holds no result");
            answered(ReplyTerms.Int(result, "quiz answer result"));
        }
        else if (claimed != null) claimed();
    }

    public const string RefusedTextKey = "quiz_refused";
}
