// A one-line message the server pushes: the value stored under the push
// command's own name floats over the screen.
public class PopupMessagePushPort : PortBase
{
    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = PushValues.Scalar(message, ProtocolLiterals.PopupMessagePush);
        if (value == null) return;
        string text = value.GetValueText();
        WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(new MessageLineCallback(text).Apply);
    }
}
