// The mission road's window: its go button walks the road on, its leave
// button takes the player off the road, once asked, with the army's state
// reset, its
// team button shows the mission's team to swap, revive and heal, and its
// boss view shows the boss met at a point; its fight button shows both
// sides' lineups before the battle, its boss card button the card the
// mission presents, whose own fight goes on to the lineups.
using System;
using NuvraEngine;

public partial class MissionMainWindow : WindowBase
{
    // Set while the window hands the screen over to the map's figure, whose
    // entry delay clears it.
    public static bool mapEntryPending;

    public const string LeaveName = "back";
    public const string GoName = "go";
    public const string FightName = "fight";
    public const string BossCardName = "bossCard";
    public const string BossViewName = "Boss";
    public const string TeamName = "team";

    public GameObject goControl;
    public GameObject bossView;
    public UITextLabel bossLabel;
    // The boss the view shows (its sub-event's extra id), 0 while hidden.
    [NonSerialized] public int bossId;
    [NonSerialized] public bool controlsEnabled = true;

    // Busy in one of its views: the boss view is up.
    public bool IsBusy() { return bossId != 0; }

    public void ShowBossView(int extraId)
    {
        bossId = extraId;
        if (bossView != null) bossView.SetActive(true);
        if (bossLabel != null) bossLabel.text = TextTableManager.GetInstance().GetTextWithOneArg(BossTextKey, extraId);
    }

    public const string BossTextKey = "mission_boss_view";

    public void HideBossView()
    {
        bossId = 0;
        if (bossView != null) bossView.SetActive(false);
    }

    public GameObject holdControl;
    // The view's switch, which shows the road: none to show, none offered.
    public GameObject viewControl;
    public GameObject leaveControl;
    [NonSerialized] public bool roadControlsHidden;
    [NonSerialized] public bool goWanted;

    public void SetGoVisible(bool on)
    {
        if (roadControlsHidden) { goWanted = on; return; }
        if (goControl != null) goControl.SetActive(on);
    }

    public void SetControlsEnabled(bool on) { controlsEnabled = on; }

    // The next online award over the road, while there is one.
    public OnlineAwardTip onlineAwardWidget;

    // The road is a scene of its own: the background picture goes as the
    // window begins to open.
    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.HideNow();
    }

    public override void OnBegin()
    {
        base.OnBegin();
        RefreshOnlineAward();
        BeginGuideParts();
        BeginHud();
    }

    public void RefreshOnlineAward()
    {
        if (onlineAwardWidget == null) return;
        OnlineAwardEntry next = OnlineAwardManager.GetInstance().GetShownAward();
        onlineAwardWidget.gameObject.SetActive(next != null);
        if (next != null) onlineAwardWidget.Init(this, next);
    }

    // The mission's team in its fight state over the road: its close or
    // leave comes back to the road, with the screen free.
    public static void OpenMissionTeam()
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<TeamAlternateWindow>(delegate(TeamAlternateWindow w)
        {
            w.closeCallback = MaskWindow.Unlock;
        });
    }

    public void PlayHideTransition()
    {
        controlsEnabled = false;
        PlayCloseAnimation();
    }

    public override void ButtonClicked(string buttonName)
    {
        MissionSceneController road = MissionSceneController.instance;
        if (HudButtonClicked(buttonName) || FurtherButtonClicked(buttonName)) return;
        switch (buttonName)
        {
            case GoName:
                if (road != null && controlsEnabled) road.ContinueRoad();
                else MaskWindow.Unlock();
                return;
            case TeamName:
                if (controlsEnabled) OpenMissionTeam();
                else MaskWindow.Unlock();
                return;
            case FightName:
                if (road == null) { MaskWindow.Unlock(); return; }
                OpenLineup(bossId);
                return;
            case BossCardName:
                if (road == null || bossId == 0) { MaskWindow.Unlock(); return; }
                OpenBossCard(bossId);
                return;
        }
    }

    // The card the mission presents, over the road in the boss view's
    // place: its fight shows the lineups next, its close the boss view.
    public void OpenBossCard(int boss)
    {
        HideBossView();
        MissionMainWindow self = this;
        bool fought = false;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<BattleCardInfoWindow>(delegate(BattleCardInfoWindow w)
        {
            w.onClosedCallbacks.Add(delegate { if (!fought && !self.isDestroyed) self.ShowBossView(boss); });
            w.Init(delegate
            {
                fought = true;
                if (!self.isDestroyed) self.OpenLineup(boss);
                else MaskWindow.Unlock();
            });
        });
    }

    // The boss's fight is shown side against side first; leaving it brings
    // the boss view back, its fight button starts the battle.
    public void OpenLineup(int boss)
    {
        HideBossView();
        MissionMainWindow self = this;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<BattleLineupWindow>(delegate(BattleLineupWindow w)
        {
            w.onLeft = delegate { if (!self.isDestroyed) self.ShowBossView(boss); };
            w.onFight = delegate
            {
                MissionSceneController road = MissionSceneController.instance;
                if (road != null) road.StartBattleFromWindow();
                else MaskWindow.Unlock();
            };
            w.Init(LineupMode, false, false, 0);
        });
    }

    public const int LineupMode = 2;
}
