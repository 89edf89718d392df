// One mission on a chapter's path: its number, its name and its state look,
// and the connector the chapter map stretches to the next node. A tap on an
// open or cleared mission enters it: with stamina left the mission's entry
// window opens on it; without, the team's state is asked and the stamina
// box opens.
using System;
using NuvraEngine;

public class ChapterMissionNodeView : ButtonBase
{
    public UITextLabel numberLabel;
    public UITextLabel nameLabel;
    public UIAtlasSprite stateSprite;
    public UIAtlasSprite connector;
    [NonSerialized] public Mission mission;
    [NonSerialized] public int number;

    public void Init(Mission value, int n)
    {
        mission = value;
        number = n;
        if (numberLabel != null) numberLabel.text = n.ToString();
        if (nameLabel != null) nameLabel.text = value == null ? "" : value.GetName();
        string state = value == null ? Mission.NotOpenText : value.GetStateText();
        if (stateSprite != null) stateSprite.spriteName = state;
        SetDisabled(!CanEnter(state));
    }

    // Open and cleared missions can be entered; locked ones and those above
    // the player's level cannot.
    public static bool CanEnter(string state)
    {
        return state == Mission.AvailableText || state == Mission.CompletedText;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        Mission shown = mission;
        if (shown == null) return;
        GuideManager.GetInstance().NextGuideStep();
        Player me = PlayerManager.GetInstance().player;
        if (me != null && me.GetStamina() != 0)
        {
            OpenEntry(shown);
            return;
        }
        PortRegistry.get_Instance().GetPort<TeamStatePort>().Access(OpenStaminaBox);
    }

    public static void OpenEntry(Mission shown)
    {
        FuBenManager.GetInstance().currentMissionId = shown.sid;
        WindowManager.get_Instance().OpenWindowWithCallback<MissionJoinWindow>(delegate(MissionJoinWindow w)
        {
            w.ShowPrizes(shown);
            if (w.detailPanel != null) w.detailPanel.ShowDifficultyRows(shown);
        });
    }

    private static Action openStaminaBox;

    private static Action OpenStaminaBox
    {
        get { return openStaminaBox ?? (openStaminaBox = MissionDetailPanel.OpenStaminaBox); }
    }
}
