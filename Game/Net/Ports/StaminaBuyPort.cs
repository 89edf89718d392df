// Buys stamina from the stamina box. The reply's number is the stamina
// bought: the box closes, and once its close animation has ended the window
// the box was opened over shows again and the buyer hears back. Any other
// reply is the server's refusal, shown as one line; the box stays.
using System;

public class StaminaBuyPort : PortBase, IWindowReturnPort
{
    private WindowBase returnWindow;
    private Action returnCallback;
    private WindowBase box;

    public WindowBase ReturnWindow { get { return returnWindow; } }
    public Action ReturnCallback { get { return returnCallback; } set { returnCallback = value; } }

    public void Access(WindowBase box, WindowBase returnWindow, Action callback)
    {
        this.box = box;
        this.returnWindow = returnWindow;
        returnCallback = callback;
        Send(new ErlKVMessage(ProtocolLiterals.StaminaBuyCommand));
    }

    public override void ReadReply(ErlKVMessage message)
    {
        ErlTerm value = ReplyValue(message);
        if (!ReplyTerms.IsInteger(value))
        {
            string text = value == null ? "" : value.GetValueText();
            WindowManager.get_Instance().OpenPopupWithCallback<MessageLineWindow>(new MessageLineCallback(text).Apply);
            return;
        }
        PlayerManager.GetInstance().player.AddStamina(ReplyTerms.Count(value, "stamina bought"));
        WindowBase closing = box;
        box = null;
        if (closing == null)
        {
            Action call = returnCallback;
            returnCallback = null;
            if (call != null) call();
            return;
        }
        new WindowReturnCallback(closing, this).Register();
        closing.CloseWindow();
    }
}
