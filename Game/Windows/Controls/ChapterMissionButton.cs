// One mission of a chapter's mission window: the name, the state look and,
// while it is closed, the lock and the hint of what opens it. A tap opens
// the squad preparation on an open mission; on one not open yet it says
// why.
using System.Collections.Generic;
using NuvraEngine;

public class ChapterMissionButton : MissionButtonBase
{
    public const string OpenSprite = "mission_open";
    public const string DoneSprite = "mission_done";
    public const string RequiredLevelKey = "chapter_mission_level";
    public const string NotUnlockedKey = "chapter_mission_not_unlocked";
    // The words under an open or a cleared mission's name, which its mark
    // beside it shows as a sign.
    public const string OpenKey = "chapter_mission_open";
    public const string ClearedKey = "chapter_mission_cleared";
    public const int PrepareMode = 2;

    public UITextLabel hintLabel;
    public GameObject lockObject;

    // The open state is 0, the done state 1; the others have no look.
    private static Dictionary<string, int> lookOfState;

    public static int LookOf(string state)
    {
        if (lookOfState == null)
            lookOfState = new Dictionary<string, int> { { Mission.AvailableText, 0 }, { Mission.CompletedText, 1 } };
        int look;
        return state != null && lookOfState.TryGetValue(state, out look) ? look : -1;
    }

    protected override void ShowState(string state) { RefreshState(state); }

    public void RefreshState(string state)
    {
        int look = LookOf(state);
        if (stateSprite != null)
        {
            stateSprite.gameObject.SetActive(look >= 0);
            if (look >= 0) stateSprite.spriteName = look == 0 ? OpenSprite : DoneSprite;
        }
        MissionWindow owner = ownerWindow as MissionWindow;
        if (look == 0 && owner != null) owner.currentMissionButton = this;

        // The name stands alone: a mark after it read as a stray sign.
        TextTableManager texts = TextTableManager.GetInstance();
        if (look >= 0)
        {
            SetName(mission == null ? "" : mission.GetLongName());
            Show(hintLabel, hintLabel != null);
            if (hintLabel != null) hintLabel.text = texts.GetText(look == 0 ? OpenKey : ClearedKey);
            Show(lockObject, false);
            return;
        }
        Show(hintLabel, true);
        Show(lockObject, true);
        SetName(mission == null ? "" : mission.GetShortName());
        if (hintLabel == null) return;
        hintLabel.text = state == Mission.LockedText ? texts.GetText(NotUnlockedKey)
            : texts.GetTextWithOneArg(RequiredLevelKey, mission == null ? 0 : mission.GetRequiredLevel());
    }

    public override void DoClickCallback()
    {
        if (!IsUsable()) return;
        base.DoClickCallback();
        // A mission not open to the player yet says why at its row: its
        // preparation could only refuse its start.
        if (mission != null && (mission.GetStateText() == Mission.LockedText || !MissionEntryButton.LevelReached(mission)))
        {
            MessageWindow.Show(TeamPrepareWindow.LockedFightText(mission, PlayerManager.GetInstance().player));
            return;
        }
        GuideManager.GetInstance().NextGuideStep();
        Mission shown = mission;
        MissionWindow owner = ownerWindow as MissionWindow;
        int chapter = owner == null ? 0 : owner.currentChapter;
        // The mission screen stays under the preparation, whose close shows
        // it again.
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<TeamPrepareWindow>(delegate(TeamPrepareWindow w)
        {
            w.Init(shown, PrepareMode, chapter);
            if (shown != null) w.missionId = shown.sid;
        });
    }

    private static void Show(Component c, bool on) { if (c != null) c.gameObject.SetActive(on); }

    private static void Show(GameObject o, bool on) { if (o != null) o.SetActive(on); }
}
