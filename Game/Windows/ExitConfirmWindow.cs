// Asks whether to leave the game; the escape key opens it over the screen.
// Leave ends the game, Stay (the default for Return) closes the box.
using NuvraEngine;

public class ExitConfirmWindow : WindowBase
{
    public const string LeaveName = "leave";
    public const string StayName = "stay";

    public GameObject stayButton;

    protected override GameObject DefaultButton() { return stayButton; }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == LeaveName)
        {
            Debug.Log("exit: the player leaves the game");
            Application.Quit();
            return;
        }
        if (buttonName == StayName) CloseWindow();
        else MaskWindow.Unlock();
    }

    // However the box goes, the escape key opens it again.
    public override void OnDeactivated()
    {
        base.OnDeactivated();
        if (GameController.instance != null) GameController.instance.escapePending = false;
    }
}
