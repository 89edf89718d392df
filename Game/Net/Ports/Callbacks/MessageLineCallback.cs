// Shows a one-line message once the message-line window exists.
public class MessageLineCallback
{
    public readonly string text;

    public MessageLineCallback(string text) { this.text = text; }

    public void Apply(MessageLineWindow w) { w.AddMessage(text); }
}
