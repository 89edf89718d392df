// Asks whether to leave the game; the escape key opens it.
public class ExitConfirmWindow : WindowBase
{
    public override void CloseWindow()
    {
        base.CloseWindow();
        if (GameController.instance != null) GameController.instance.escapePending = false;
    }
}
