// A mission's sweep button. Before the sweep count is asked for it checks
// the player's level against the mission's, the challenge times left in
// the mission's chapter and the stamina a run costs; a player short of
// stamina may still go on to the count after a warning.
using System;
using NuvraEngine;

public class SweepMissionButton : ButtonBase
{
    public const string NoTimesKey = "sweep_mission_no_times";
    public const string ShortOfStaminaKey = "sweep_mission_short_of_stamina";
    public const int ConfirmAnswer = 1;

    [NonSerialized] public Mission mission;
    // The sweep kind the count window is opened on (the difficulty of the
    // button's row).
    public int sweepValue = 1;

    public void Init(Mission value) { mission = value; }

    // What a tap leads to, in the order it is checked.
    public enum Outcome { Nothing, NoTimes, StaminaWarning, Count }

    public static Outcome Check(int playerLevel, int requiredLevel, ChapterRecord chapter, int stamina, int cost)
    {
        if (playerLevel < requiredLevel) return Outcome.Nothing;
        if (chapter != null && chapter.GetRemainingTimes() < 1) return Outcome.NoTimes;
        if (stamina < cost) return Outcome.StaminaWarning;
        return Outcome.Count;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        Player me = PlayerManager.GetInstance().player;
        MissionSample sample = mission == null ? null : mission.GetSample();
        if (me == null || sample == null)
        {
            MaskWindow.Unlock();
            return;
        }
        int cost = MissionDetailPanel.StaminaCost(sample);
        FuBenManager dungeon = FuBenManager.GetInstance();
        ChapterRecord chapter = dungeon.fuBenInfos == null ? null : dungeon.FindFuBenInfo(mission.GetStageId());
        int sid = mission.sid, kind = sweepValue;
        TextTableManager texts = TextTableManager.GetInstance();
        switch (Check(me.level, mission.GetRequiredLevel(), chapter, me.GetStamina(), cost))
        {
            case Outcome.Nothing:
                MaskWindow.Unlock();
                return;
            case Outcome.NoTimes:
                MessageWindow.Show(texts.GetText(NoTimesKey));
                return;
            case Outcome.StaminaWarning:
                MessageWindow.ShowConfirm(texts.GetTextWithOneArg(ShortOfStaminaKey, cost), delegate(MessageHandle h)
                {
                    if (h.resultCode == ConfirmAnswer) OpenCount(sid, kind);
                    else MaskWindow.Unlock();
                });
                return;
            default:
                OpenCount(sid, kind);
                return;
        }
    }

    public static void OpenCount(int missionSid, int kind)
    {
        WindowManager.get_Instance().OpenWindowWithCallback<SweepNumberWindow>(w => w.Init(SweepNumberWindow.MissionKind, missionSid, kind));
    }
}
