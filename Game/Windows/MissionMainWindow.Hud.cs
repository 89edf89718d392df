// The road window's head-up part: the player's first currency, stamina and
// second resource with their countdowns to the next point, the current
// mission's two counters, the badge of the player's counter B, the
// countdown of the chapter's opening time and the pulsing PvP mark, all
// redrawn by a one-second timer that lives from the window's begin to its
// deactivation. Its hold button keeps the screen locked until the road's
// flow goes on; its view button switches the road's view.
using System;
using NuvraEngine;

public partial class MissionMainWindow
{
    public const string HoldName = "hold";
    public const string ViewName = "view";
    public const string CounterPrefixKey = "mission_hud_counter";
    public const string CountdownKey = "mission_hud_countdown";
    public const string StaminaSeparatorKey = "mission_hud_separator";
    // Stamina a draught took past the cap reads as the pool and its cap in
    // words; the second pool's caption carries its figure.
    public const string StaminaOverKey = "mission_hud_stamina_over";
    public const string StaminaRefillKey = "mission_hud_stamina_refill_line";
    public const string Resource2FigureKey = "mission_hud_resource2_figure";
    public const string ClosedTextKey = "mission_hud_closed";
    // The words each pool's clock stands in, the ones the main menu's timers use.
    public const string StaminaClockKey = "menu_stamina_timer";
    public const string Resource2ClockKey = "menu_energy_timer";
    public const int GuideAwardStep = 50001000;
    public const long TickMs = 1000;

    public UITextLabel currencyLabel;
    public GameObject counterView;
    public UITextLabel counterLabel;
    public GameObject badgeObject;
    public UITextLabel badgeLabel;
    public UITextLabel missionCounter1;
    public UITextLabel missionCounter2;
    public UIAtlasSprite staminaBar;
    public UIAtlasSprite resource2Bar;
    public UITextLabel staminaText;
    public UITextLabel resource2Text;
    // Words in the middle of the screen while no road is walked under the
    // window, which then shows no road's scene.
    public UITextLabel roadNoteLabel;
    public const string NoRoadKey = "mission_hud_no_road";
    public UITextLabel staminaCountdown;
    public UITextLabel resource2Countdown;
    public GameObject countdownObject;
    public UITextLabel countdownLabel;
    public UIWidget pvpIndicator;
    public UITextLabel pvpCaption;
    public GameObject firstOpenObject;
    [NonSerialized] public int lastCounter1;
    [NonSerialized] public int lastCounter2;
    [NonSerialized] public bool pvpPending;
    [NonSerialized] public int pvpSecondsLeft;
    [NonSerialized] public bool hasBegun;
    [NonSerialized] public Action openedCallback;
    [NonSerialized] public Timer tickTimer;
    // The timer's ticks, for the record.
    [NonSerialized] public int ticks;

    // Set after each begin; cleared once the scene under the window is
    // restored (or stays hidden), after which the view button shows the road.
    public static bool firstOpen = true;

    private static Player Me { get { return PlayerManager.GetInstance().player; } }

    // The foot of the head-up values on the screen, in pixels from the
    // screen's bottom: what the road shows above it stands under them. The
    // screen's top while none of them is shown. Worked out once a frame.
    private float hudBottom;
    private int hudBottomFrame = -1;

    public float HudBottom(Camera ui)
    {
        if (hudBottomFrame == Time.frameCount) return hudBottom;
        hudBottomFrame = Time.frameCount;
        hudBottom = Screen.height;
        Transform hud = currencyLabel == null ? null : currencyLabel.transform.parent;
        if (hud == null || ui == null || !hud.gameObject.activeInHierarchy) return hudBottom;
        foreach (Component c in hud.GetComponentsInChildren(typeof(UIWidget), false))
        {
            UIWidget w = (UIWidget)c;
            if (!w.enabled || !w.gameObject.activeInHierarchy || w.finalAlpha < 0.05f) continue;
            Vector3[] corners = w.worldCorners;
            hudBottom = Mathf.Min(hudBottom, Mathf.Min(ui.WorldToScreenPoint(corners[0]).y, ui.WorldToScreenPoint(corners[1]).y));
        }
        return hudBottom;
    }

    private void BeginHud()
    {
        if (firstOpenObject != null) firstOpenObject.SetActive(hasBegun);
        hasBegun = true;
        pvpPending = false;
        // The first tick fills the bars and labels and shows the counter of a
        // known mission.
        OnSecondTick();
        StartTicking();
        if (openedCallback != null)
        {
            Action call = openedCallback;
            openedCallback = null;
            call();
        }
        WindowManager.get_Instance().missionMainWindow = this;
        // Shown again once a window over the road has closed, the window
        // frees the screen that window's close tap locked; a step of the
        // road still under way (its end step, the completion) holds it and
        // frees it itself when done. The first begin is the road's entry's,
        // which frees the screen once the figure stands at its point; the
        // stage banner, still showing under a window that closed before its
        // end, holds the screen till its end goes on along the road (freed
        // here, a tap would step the road before the banner's end did).
        if (shownAgain && !stageBannerShown && !MissionSceneController.StepHoldsScreen()) MaskWindow.Unlock();
        firstOpen = true;
        BeginScene();
    }

    public const float SceneRestoreDelay = 0.4f;

    // The road's scene under the window: with the road's view on, the scene
    // shows and a moment later the road's flow goes on where it waited; with
    // the view off the scene stays hidden until the view button brings it.
    // Without a road the battle visuals draw without a scene.
    private void BeginScene()
    {
        MissionSceneController road = MissionSceneController.instance;
        if (road == null)
        {
            BattleVisualsNoScene.flag = true;
            return;
        }
        BattleVisualsNoScene.flag = false;
        GameController game = GameController.instance;
        if (game != null && game.alternateView)
        {
            game.SetSceneObjectActive(true);
            if (HasObject) StartCoroutine(RestoreSceneLater());
            return;
        }
        firstOpen = false;
        if (game != null) game.SetSceneObjectActive(false);
    }

    private System.Collections.IEnumerator RestoreSceneLater()
    {
        yield return new WaitForSeconds(SceneRestoreDelay);
        RestoreScene();
    }

    // From here on the view button shows the road again.
    public static void RestoreScene()
    {
        firstOpen = false;
        GameController game = GameController.instance;
        MissionSceneController road = MissionSceneController.instance;
        if (game != null && game.alternateView)
        {
            if (road != null) road.ResumeFlow();
        }
        else if (game != null) game.SetSceneObjectActive(false);
    }

    // One timer at most: a begin after another restarts the one it has.
    private void StartTicking()
    {
        if (tickTimer == null)
        {
            TimerManager timers = TimerManager.get_Instance();
            if (timers == null) return;
            tickTimer = timers.CreateTimer(TickMs);
        }
        MissionMainWindow self = this;
        tickTimer.SetOnTick(delegate { self.OnTimerTick(); });
        tickTimer.Start();
    }

    // A tick whose window is gone stops its timer.
    private void OnTimerTick()
    {
        if (isDestroyed || !HasObject || (object)this == null || this == null)
        {
            StopTicking();
            return;
        }
        OnSecondTick();
    }

    public void StopTicking()
    {
        if (tickTimer == null) return;
        tickTimer.Stop();
        tickTimer = null;
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopTicking();
    }

    public override void OnCloseBegin()
    {
        base.OnCloseBegin();
        if (firstOpenObject != null) firstOpenObject.SetActive(false);
    }

    public override void OnDestroyHook()
    {
        base.OnDestroyHook();
        StopTicking();
    }

    public void OnSecondTick()
    {
        ticks++;
        Player me = Me;
        if (me == null) return;
        RefreshCounterBadge(me.countBase);
        RefreshActivityCountdown();
        if (currencyLabel != null) currencyLabel.text = me.currency1.ToString();
        if (counterLabel != null) counterLabel.text = WindowManager.Text(CounterPrefixKey) + " " + me.countBase;
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission != null)
        {
            // Also a mission that came after the window began shows its
            // counter, from the next tick on.
            if (counterView != null && !counterView.activeSelf && mission.GetChapterKind() == FuBenManager.MainKind) counterView.SetActive(true);
            lastCounter1 = mission.valueA;
            lastCounter2 = mission.valueB;
        }
        // Each caption stands over its figure: none found yet reads 0.
        if (missionCounter1 != null) missionCounter1.text = lastCounter1.ToString();
        if (missionCounter2 != null) missionCounter2.text = lastCounter2.ToString();
        RefreshResourceBars();
        RefreshRoadNote();
        int seconds = PvpInfoManager.GetInstance().GetRemainingSeconds();
        pvpPending = seconds > 0;
        if (pvpPending) pvpSecondsLeft = seconds;
        else if (pvpIndicator != null) pvpIndicator.alpha = 1f;
    }

    void Update()
    {
        if (pvpPending && pvpIndicator != null) pvpIndicator.alpha = BehaviourBase.PulseValue();
        // A road that comes gets its controls back at once, not a second later.
        if (roadControlsHidden && MissionSceneController.instance != null) RefreshRoadNote();
    }

    // The badge shows counter B in hundreds: 99 shows none, 100 shows 1.
    public static int BadgeValue(int counterB) { return counterB / 100; }

    public void RefreshCounterBadge(int counterB)
    {
        int n = BadgeValue(counterB);
        if (badgeObject != null) badgeObject.SetActive(n > 0);
        if (badgeLabel != null) badgeLabel.text = n.ToString();
    }

    // Hours, minutes and seconds of a time left, two digits each.
    public static string[] CountdownParts(long remaining)
    {
        return new[] { TwoDigits(remaining / 3600), TwoDigits(remaining % 3600 / 60), TwoDigits(remaining % 60) };
    }

    private static string TwoDigits(long n) { return n < 10 ? "0" + n : n.ToString(); }

    // The time left of the chapter's opening window, while it is open;
    // hidden before it opens and after it closes.
    public void RefreshActivityCountdown()
    {
        TimeActivity open = FuBenManager.GetInstance().timedEvent;
        if (open == null || countdownObject == null) return;
        long now = GameUtil.GetServerTimeSeconds();
        if (open.activityStart <= now && now <= open.activityEnd)
        {
            string[] p = CountdownParts(open.activityEnd - now);
            if (countdownLabel != null) countdownLabel.text = TextTableManager.GetInstance().GetTextWithArgs(CountdownKey, new object[] { p[0], p[1], p[2] });
            if (!countdownObject.activeSelf) countdownObject.SetActive(true);
        }
        else if (countdownObject.activeSelf) countdownObject.SetActive(false);
    }

    // mm:ss of a time to the next point: the last five characters of its
    // hh:mm:ss.
    public static string ShortClock(long ms) { return TimeKit.FormatClock(ms).Substring(3); }

    public void RefreshResourceBars()
    {
        Player me = Me;
        if (me == null) return;
        SetBar(resource2Bar, me.resource2, me.resource2Max);
        long resourceLeft = me.UpdateResource2Regen();
        int stamina = me.GetStamina();
        SetBar(staminaBar, stamina, me.staminaMax);
        ShowCountdown(resource2Countdown, Resource2ClockKey, me.resource2 >= me.resource2Max, resourceLeft);
        bool above = stamina > me.staminaMax && me.staminaMax > 0;
        // Past the line time refills to, the bar holds the figure alone and
        // the line under it says where time stops refilling.
        if (staminaText != null) staminaText.text = above ? stamina.ToString(System.Globalization.CultureInfo.InvariantCulture) : StaminaText(stamina, me.staminaMax);
        if (resource2Text != null) resource2Text.text = TextTableManager.GetInstance().GetTextWithTwoArgs(Resource2FigureKey, me.resource2, me.resource2Max);
        ShowCountdown(staminaCountdown, StaminaClockKey, stamina >= me.staminaMax, me.UpdateStaminaRegen());
        if (above && staminaCountdown != null)
        {
            staminaCountdown.gameObject.SetActive(true);
            staminaCountdown.text = TextTableManager.GetInstance().GetTextWithOneArg(StaminaRefillKey, me.staminaMax);
        }
    }

    public void RefreshRoadNote()
    {
        bool walked = MissionSceneController.instance != null;
        RefreshRoadControls(walked);
        if (roadNoteLabel == null) return;
        roadNoteLabel.gameObject.SetActive(!walked);
        if (!walked) roadNoteLabel.text = WindowManager.Text(NoRoadKey);
    }

    // With no road walked, waiting, walking on and the view have nothing to
    // act on: they are not offered, and the leave only while a mission is
    // still held. The go control's own state is kept meanwhile and comes
    // back with the road.
    private void RefreshRoadControls(bool walked)
    {
        bool held = MissionManager.GetInstance().currentMission != null;
        if (!walked && !roadControlsHidden)
        {
            roadControlsHidden = true;
            goWanted = goControl != null && goControl.activeSelf;
            if (goControl != null) goControl.SetActive(false);
            if (holdControl != null) holdControl.SetActive(false);
            if (viewControl != null) viewControl.SetActive(false);
        }
        else if (walked && roadControlsHidden)
        {
            roadControlsHidden = false;
            if (goControl != null) goControl.SetActive(goWanted);
            if (holdControl != null) holdControl.SetActive(true);
            if (viewControl != null) viewControl.SetActive(true);
        }
        if (leaveControl != null) leaveControl.SetActive(walked || held);
    }

    // "40/60"; past the line time refills to "166 (time refills to 60)":
    // potions and purchases go beyond it, time does not.
    public static string StaminaText(int stamina, int max)
    {
        if (stamina > max && max > 0) return TextTableManager.GetInstance().GetTextWithTwoArgs(StaminaOverKey, stamina, max);
        return stamina + WindowManager.Text(StaminaSeparatorKey) + max;
    }

    private static void SetBar(UIAtlasSprite bar, int value, int max)
    {
        if (bar != null) bar.fillAmount = max <= 0 ? 0f : (float)value / max;
    }

    // A full pool hides its clock; an open one says what the clock counts
    // to: the pool's next point.
    private static void ShowCountdown(UITextLabel label, string captionKey, bool full, long msLeft)
    {
        if (label == null) return;
        label.gameObject.SetActive(!full);
        if (!full) label.text = string.Format(WindowManager.Text(captionKey), ShortClock(Math.Max(0, msLeft)));
    }

    // The hold keeps the lock, and the road's flow goes on from where it
    // stands, which frees it (its next step or its end does); without a road
    // nothing would ever free it, so it is freed at once. The view button
    // switches the road's view and shows the road when it comes back.
    private bool HudButtonClicked(string name)
    {
        if (name == HoldName)
        {
            MissionSceneController held = MissionSceneController.instance;
            if (held != null) held.StartCoroutine(held.ContinueAfter(0));
            else MaskWindow.Unlock();
            return true;
        }
        if (name != ViewName) return false;
        GameController game = GameController.instance;
        if (game == null)
        {
            MaskWindow.Unlock();
            return true;
        }
        game.SetAlternateView(!game.alternateView);
        MissionSceneController road = MissionSceneController.instance;
        Mission mission = MissionManager.GetInstance().currentMission;
        if (!firstOpen && game.alternateView && road != null && mission != null && mission.GetCurrentEvent() != null)
        {
            game.SetSceneObjectActive(true);
            road.ShowView();
            road.ResumeFlow();
        }
        MaskWindow.Unlock();
        return true;
    }

    // After the player's data came again: the mission list; a closed
    // mission is told, then its chapter is asked again and the road is left.
    public override void Refresh()
    {
        base.Refresh();
        GameController game = GameController.instance;
        if (game != null)
        {
            game.SetAlternateView(false);
            game.SetSceneObjectActive(false);
        }
        PortRegistry.get_Instance().GetPort<MissionListPort>().Access(OnMissionFlowReply);
    }

    private static void OnMissionFlowReply()
    {
        Mission mission = MissionManager.GetInstance().currentMission;
        if (mission == null || mission.statusFlag != 0) return;
        MessageWindow.ShowWithCallback(WindowManager.Text(ClosedTextKey), delegate(MessageHandle h)
        {
            Mission current = MissionManager.GetInstance().currentMission;
            if (current == null) return;
            MissionSceneController road = MissionSceneController.instance;
            PortRegistry.get_Instance().GetPort<FuBenInfoPort>().Access(delegate { if (road != null) road.ExitMission(); },
                current.GetChapterKind());
        });
    }
}

// Set while the road window begins without a mission scene: the battle
// visuals then draw without one.
public static class BattleVisualsNoScene
{
    public static bool flag;
}
