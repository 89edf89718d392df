// Opens more places in the item storage. The reply's number is the places
// opened: they are added (never above the storage's maximum) and a message
// box names the amount. Any other reply is the server's refusal, shown as a
// prefixed line.
using System;

public class StorageExpandPort : PortBase
{
    private Action callback;

    public void Access(Action callback)
    {
        this.callback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.StorageExpandCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        WindowManager windows = WindowManager.get_Instance();
        if (!ReplyTerms.IsInteger(value))
        {
            windows.OpenPopupWithCallback<MessageLineWindow>(new PrefixedLineCallback(message).Apply);
            return;
        }
        int added = ReplyTerms.Count(value, "places added");
        Storage props = StorageManager.GetInstance().props;
        props.capacity = Math.Min(props.maxCapacity, props.capacity + added);
        windows.OpenPopupWithCallback<MessageWindow>(MessageBoxCallback.ForAmount(added.ToString()).Apply);
        Action call = callback;
        callback = null;
        if (call != null) call();
    }
}
