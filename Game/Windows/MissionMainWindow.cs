// The mission road's window: its leave button takes the player off the
// road once the army's state is reset.
public class MissionMainWindow : WindowBase
{
    public const string LeaveName = "back";

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName != LeaveName) return;
        MissionSceneController road = MissionSceneController.instance;
        if (road != null) road.ExitAfterArmyReset();
        else MaskWindow.Unlock();
    }
}
