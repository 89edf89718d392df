// The system message popup; its callback runs when the player confirms.
using System;

public class SystemMessageWindow : WindowBase
{
    public string text;
    public Action onConfirm;

    public static void Show(string text, Action callback)
    {
        WindowManager.get_Instance().OpenWindow<SystemMessageWindow>(delegate(SystemMessageWindow w)
        {
            w.text = text;
            w.onConfirm = callback;
        });
    }

    public void Confirm()
    {
        CloseWindow();
        if (onConfirm != null) onConfirm();
    }
}
