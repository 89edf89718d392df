// Shows a fixed prefix and the text under a reply's message key as a
// one-line message.
public class PrefixedLineCallback
{
    public readonly ErlKVMessage message;

    public PrefixedLineCallback(ErlKVMessage message) { this.message = message; }

    public void Apply(MessageLineWindow w)
    {
        ErlTerm t = PushValues.Term(message, ProtocolLiterals.CommonReplyKey);
        w.AddMessage(ProtocolLiterals.ReplyLinePrefix + (t == null ? "" : t.GetValueText()));
    }
}
