// Windows that function jumps open: what each was set up with.
using NuvraEngine;

// A beast's attributes, shown on its evolution page when a jump opens it.
public class BeastAttrWindow : WindowBase
{
    public bool evolutionShown;

    public void ShowEvolution() { evolutionShown = true; }
}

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

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The start button goes through the mission's checks.
    public override void ButtonClicked(GameObject button)
    {
        if (button != null && button.name == MissionPanel.StartName) MissionPanel.StartFight(this, button, mission, missionId);
        else if (button != null && button.name == CloseName) CloseWindow();
        else MaskWindow.Unlock();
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
    }
}

public class HonorWindow : WindowBase
{
    public int refreshCount;

    public override void Refresh() { refreshCount++; }
}

public class ShopWindow : WindowBase
{
}
