// The message box of system notices (connection loss, reconnection): a
// message box with a prefab of its own.
using System;

public class SystemMessageWindow : MessageWindow
{
    public static void Show(string text, Action<MessageHandle> result)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<SystemMessageWindow>(delegate(SystemMessageWindow w) { InitOneButton(w, text, result); });
    }

    public static new void ShowConfirm(string text, Action<MessageHandle> result)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<SystemMessageWindow>(delegate(SystemMessageWindow w) { InitTwoButtons(w, text, result); });
    }

    public static void InitOneButton(SystemMessageWindow w, string text, Action<MessageHandle> result)
    {
        w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, text, result);
    }

    public static void InitTwoButtons(SystemMessageWindow w, string text, Action<MessageHandle> result)
    {
        w.Init(2, WindowManager.Text(WindowManager.CancelTextKey), WindowManager.Text(WindowManager.ConfirmTextKey), text, result);
    }
}
