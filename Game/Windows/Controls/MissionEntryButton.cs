// One mission of a mission list: its name and state look. A tap checks the
// chapter's challenges left, the level the mission needs and that the
// mission before it is passed, saying which one fails, then opens the squad
// preparation window on it.
using NuvraEngine;

public class MissionEntryButton : MissionButtonBase
{
    public const string ResourceSuffixKey = "mission_not_unlocked_suffix";
    public const string NoTimesTextKey = "mission_no_times_left";
    public const string LowLevelTextKey = "mission_level_too_low";

    public GameObject reserved;

    protected override void ShowState(string state) { SetStateLook(state); }

    public void SetStateLook(string state)
    {
        bool shown = state == Mission.AvailableText || state == Mission.CompletedText;
        if (stateSprite != null)
        {
            stateSprite.gameObject.SetActive(shown);
            if (shown) stateSprite.spriteName = state;
        }
        string name = mission == null ? "" : mission.GetShortName();
        if (state == Mission.LockedText)
        {
            UITextLabel l = nameLabel;
            if (l != null) l.gameObject.SetActive(true);
            name += TextTableManager.GetInstance().GetText(ResourceSuffixKey);
        }
        SetName(name);
    }

    // The challenges of the mission's chapter left today; the main story
    // keeps no count and is never out of them.
    public static bool HasTimesLeft(Mission mission)
    {
        ChapterRecord record = mission == null ? null : FuBenManager.GetInstance().GetChapterRecordOfKind(mission.GetChapterKind());
        return record == null || record.GetRemainingTimes() > 0;
    }

    public static bool LevelReached(Mission mission)
    {
        return mission != null && PlayerManager.GetInstance().player.level >= mission.GetRequiredLevel();
    }

    public override void DoClickCallback()
    {
        if (!IsUsable()) return;
        base.DoClickCallback();
        if (mission == null) { MaskWindow.Unlock(); return; }
        if (!HasTimesLeft(mission))
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetText(NoTimesTextKey));
            return;
        }
        if (!LevelReached(mission))
        {
            MessageWindow.Show(TextTableManager.GetInstance().GetText(LowLevelTextKey));
            return;
        }
        // A locked mission's preparation could only refuse its start: the
        // row says why at once.
        if (mission.GetStateText() == Mission.LockedText)
        {
            MessageWindow.Show(TeamPrepareWindow.LockedFightText(mission, PlayerManager.GetInstance().player));
            return;
        }
        GuideManager.GetInstance().NextGuideStep();
        if (ownerWindow != null) ownerWindow.CloseWindow();
        WindowManager.get_Instance().OpenWindowWithCallback<TeamPrepareWindow>(SetUpPreparation);
    }

    // The preparation set up with the mission's id alone: its free mode,
    // whose panel pages through the story's open chapters.
    public void SetUpPreparation(TeamPrepareWindow window)
    {
        if (window != null && mission != null) window.InitWithSid(mission.sid);
    }
}
