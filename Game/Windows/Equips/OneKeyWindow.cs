// The settings box of the strengthening window's automatic choice: its
// confirm runs the choice, its close leaves the slots as they are.
using System;
using NuvraEngine;

public class OneKeyWindow : TitledWindow
{
    public const string ConfirmButton = "Confirm";
    public const string TitleKey = "equip_one_key_title";

    [NonSerialized] public Action confirmed;

    public override string TitleTextKey { get { return TitleKey; } }

    public void Init(Action onConfirm) { confirmed = onConfirm; }

    public override void ButtonClicked(string name)
    {
        if (name != ConfirmButton)
        {
            base.ButtonClicked(name);
            return;
        }
        Action run = confirmed;
        CloseWindow();
        MaskWindow.Unlock();
        if (run != null) run();
    }
}
