// Fills an opened message box with one button and a text. The three kinds
// differ in how the text is made: the server's own error text, a localised
// amount, or the remaining whole hours of a waiting time.
public class MessageBoxCallback
{
    public readonly string text;

    public MessageBoxCallback(string text) { this.text = text; }

    // The server's error text of a reply.
    public static MessageBoxCallback ForTerm(ErlTerm term)
    {
        return new MessageBoxCallback(term == null ? "" : term.GetValueText());
    }

    public static MessageBoxCallback ForAmount(string value)
    {
        return new MessageBoxCallback(TextTableManager.GetInstance().GetTextWithOneArg(ProtocolLiterals.AmountTextId, value));
    }

    // The wait before a guild may be asked again, in whole hours rounded up
    // by one: 0 to 3599 seconds show 1, 3600 shows 2.
    public static MessageBoxCallback ForWaitingTime(string seconds)
    {
        int wait;
        if (!GameUtil.TryParseInt(seconds, out wait) || wait < 0)
            throw new ReplyFormatException("guild wait is no count of seconds: " + (seconds == null ? "nothing" : "\"" + seconds + "\""));
        int hours = wait / GuildApplyPort.SecondsPerHour + 1;
        return new MessageBoxCallback(TextTableManager.GetInstance().GetTextWithOneArg(ProtocolLiterals.GuildApplyWaitTextId, hours.ToString()));
    }

    public void Apply(MessageWindow w)
    {
        w.Init(1, TextTableManager.GetInstance().GetText(ProtocolLiterals.CommonConfirmTextId), null, text, null);
    }
}
