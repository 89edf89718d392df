// The preparation of a mission's fight: the start goes through the
// mission's checks (stamina, the power warning) and, once they pass or the
// power box is confirmed, asks for the fight; a battle's way back comes
// back to this window.
using NuvraEngine;

// Prepares the team for a mission, in a mode, with a further value.
public class TeamPrepareWindow : WindowBase
{
    public Mission mission;
    public int mode;
    public int value;
    // 1 when a battle's way back opened it.
    [System.NonSerialized] public int backFromBattle;

    public int missionId;
    // The start requests the window went on with, and the answers of its
    // power confirm box.
    public int startsContinued;
    public MessageHandle lastReply;
    public MissionPanel missionPanel;

    public void Init(Mission mission, int mode, int value)
    {
        this.mission = mission;
        this.mode = mode;
        this.value = value;
    }

    public void SetUpMission(int id)
    {
        missionId = id;
        if (mission == null || mission.sid != id) mission = new Mission(id, 0);
    }

    // The mission its mission pages show, chosen by turning to its page.
    public void SelectMission(Mission chosen)
    {
        if (chosen == null) return;
        mission = chosen;
        missionId = chosen.sid;
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public const int StartStep = 1;
    public const int ConfirmAnswer = 1;

    // The start button goes through the mission's checks; once they pass,
    // or the power box is confirmed, the mission starts from here.
    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == MissionPanel.StartName)
        {
            int before = startsContinued;
            MissionPanel.StartFight(this, button, mission, missionId);
            if (startsContinued > before) StartMission();
        }
        else if (button != null && button.name == CloseName)
        {
            GameController.ForgetBattleWindow(this);
            CloseWindow();
        }
        else MaskWindow.Unlock();
    }

    // The battle the start brings comes back to this window with the first
    // army's cards (the window closing for the battle's screens keeps it);
    // a start that goes on to the road, or the close button, forgets it.
    public void StartMission()
    {
        int id = missionId != 0 ? missionId : mission != null ? mission.sid : 0;
        if (id == 0) return;
        GameController game = GameController.instance;
        if (game != null)
        {
            Army first = ArmyManager.GetInstance().FirstArmy();
            game.KeepBattleWindow(this, GameController.PrepareTarget, first == null ? new System.Collections.Generic.List<Card>() : first.GetAllCards(),
                null, null);
        }
        PortRegistry.get_Instance().GetPort<MissionProgressPort>().Access(id, StartStep, 0, null);
    }

    public const string CloseName = "close";

    public override void Refresh()
    {
        startsContinued++;
        MaskWindow.Unlock();
    }

    public void OnReply(MessageHandle reply)
    {
        lastReply = reply;
        MaskWindow.Unlock();
        if (reply != null && reply.resultCode == ConfirmAnswer) StartMission();
    }
}
