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

    // The two-button form: the choice's index (0 first, 1 second) goes to
    // the callback.
    public string[] buttonLabels;
    public Action<int> onChoice;

    public static void ShowTwoButtons(string text, string first, string second, Action<int> callback)
    {
        WindowManager.get_Instance().OpenWindow<SystemMessageWindow>(delegate(SystemMessageWindow w)
        {
            w.text = text;
            w.buttonLabels = new[] { first, second };
            w.onChoice = callback;
        });
    }

    public void Choose(int button)
    {
        CloseWindow();
        WindowManager.get_Instance().Windows.Remove(this);
        if (onChoice != null) onChoice(button);
        else if (onConfirm != null) onConfirm();
    }
}
