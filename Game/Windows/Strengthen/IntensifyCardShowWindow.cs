// A card comparison with a confirm button: the inheritance shows what the
// card becomes, and the confirm runs the given callback.
using System;
using NuvraEngine;

public class IntensifyCardShowWindow : WindowBase
{
    public const string ConfirmName = "confirm";
    public const string CloseName = "close";
    public const string CaptionKey = "strengthen_show_caption";
    public const int ConfirmSound = 600011;

    public CardCompareItem compareItem;
    [NonSerialized] public Action onConfirm;

    public static void Show(Card cardA, Card cardB, Action onConfirm)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<IntensifyCardShowWindow>(delegate(IntensifyCardShowWindow w) { w.Init(cardA, cardB, onConfirm); });
    }

    public void Init(Card cardA, Card cardB, Action confirm)
    {
        onConfirm = confirm;
        if (compareItem != null) compareItem.Init(cardB, cardA, CaptionKey);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string name)
    {
        if (name == ConfirmName)
        {
            CloseWindow();
            if (onConfirm != null)
            {
                SoundManager sound = SoundManager.GetInstance();
                if (sound != null) sound.PlaySound(ConfirmSound);
                onConfirm();
            }
        }
        else if (name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}
