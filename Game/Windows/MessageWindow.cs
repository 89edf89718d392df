// The game-wide message popup.
using System;

public class MessageWindow : WindowBase
{
    public int buttons;
    public string caption;
    public string secondText;
    public string text;
    public Action<int> result;

    public static void Show(string text)
    {
        WindowManager.get_Instance().ShowMessage(text, null);
    }

    public static void Init(MessageWindow w, int buttons, string caption, string secondText, string text, Action<int> result)
    {
        w.buttons = buttons;
        w.caption = caption;
        w.secondText = secondText;
        w.text = text;
        w.result = result;
    }
}
