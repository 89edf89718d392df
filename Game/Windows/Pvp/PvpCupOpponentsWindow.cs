// The cup's opponents while it takes its entries: a pager of three pages,
// one cup entry a page, the player's PvP points and own power, the phase
// and its countdown, and the fight buttons of the fight screen against the
// entry of the page in view. The countdown runs to the phase's end and
// says so beside it. Unlike the fight screen, the fight buttons do
// not look at the phase's end (the fight's reply tells), a full attack goes
// on with three points or more, and the points window is told the
// opponent it opens for.
using System;
using NuvraEngine;

public class PvpCupOpponentsWindow : PvpCountdownWindow
{
    public const string TeamName = PvpCupFightWindow.TeamName;
    public const string NormalAttackName = PvpCupFightWindow.NormalAttackName;
    public const string FullAttackName = PvpCupFightWindow.FullAttackName;
    public const string NextName = "next";
    public const string PreviousName = "previous";
    public const int Pages = 3;
    public const int GuideStep = PvpCupFightWindow.GuideStep;
    // The player's own power reads apart from the opponent's on the page.
    public const string OwnPowerKey = "pvp_cup_own_power";
    public const string PointsKey = "pvp_cup_points_figure";

    // The page the pager starts on, counted from 1.
    public int firstPage = 1;
    public PvpCupEntryPageView pager;
    public ProgressBarBase pointsBar;
    public UITextLabel ownPowerLabel;
    // The points beside their bar, held over the most.
    public UITextLabel pointsLabel;
    public UITextLabel phaseLabel;
    public UITextLabel runningLabel;
    public UITextLabel endedLabel;
    public UITextLabel countdownCaption;
    // Off while the pages are given; the window's own taps go to its
    // buttons.
    public Collider blocker;
    [NonSerialized] public bool pagesGiven;

    private static PvpInfoManager Cup { get { return PvpInfoManager.GetInstance(); } }
    private static Player Me { get { return PlayerManager.GetInstance().player; } }

    public override void OnInit()
    {
        base.OnInit();
        if (blocker != null) blocker.enabled = false;
    }

    public override void OnBegin()
    {
        RefreshPoints();
        OnCountdownTick();
        StartCountdown();
        // Shown again over the points window, the pages stay as they were.
        if (!pagesGiven && pager != null)
        {
            pagesGiven = true;
            Cup.opponentIndex = 0;
            pager.onPageShown = OnPageShown;
            pager.Init(Pages);
            if (firstPage > 1) pager.ShowPage(firstPage);
        }
        OnPagesLoaded();
    }

    // The entry of the page in view is the one fought.
    public void OnPageShown(int pageNumber)
    {
        if (pageNumber >= 1) Cup.opponentIndex = pageNumber - 1;
    }

    public void OnPagesLoaded()
    {
        SetText(ownPowerLabel, TextTableManager.GetInstance().GetTextWithOneArg(OwnPowerKey, PvpCupFightWindow.OwnPower()));
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsGuideOver()) guide.FinishSubGuideStep(GuideStep);
        MaskWindow.Unlock();
    }

    public void RefreshPoints()
    {
        Player me = Me;
        if (me == null) return;
        if (pointsBar != null) pointsBar.SetValues(me.resource2, me.resource2Max);
        SetText(pointsLabel, TextTableManager.GetInstance().GetTextWithTwoArgs(PointsKey, me.resource2, me.resource2Max));
    }

    // The points bar eases to its share: until it stands there it shows
    // another figure than its caption's.
    public override bool Settling
    {
        get
        {
            if (pointsBar == null || pointsBar.slider == null || pointsBar.GetMax() == 0f) return false;
            return Mathf.Abs(pointsBar.slider.value - pointsBar.Ratio()) > 0.01f;
        }
    }

    public override void OnCountdownTick()
    {
        if (TickOutlivedWindow()) return;
        int seconds = Cup.GetPhaseSecondsLeft(null);
        countdownText = PvpCupFightWindow.PhaseCountdownText(seconds);
        if (seconds <= 0) StopCountdown();
        PvpCupFightWindow.ShowPhaseLabels(phaseLabel, runningLabel, endedLabel, countdownCaption, countdownText, seconds);
    }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text ?? ""; }

    public override void ButtonClicked(GameObject button)
    {
        if (!CloseToMainScene(button)) base.ButtonClicked(button);
    }

    public override void ButtonClicked(string buttonName)
    {
        Player me = Me;
        switch (buttonName)
        {
            case TeamName:
                CloseWindow();
                WindowManager.get_Instance().OpenWindowWithCallback<TeamEditWindow>(delegate(TeamEditWindow w) { w.SetMode(PvpCupFightWindow.TeamEditMode); });
                return;
            case NormalAttackName:
                Attack(PvpInfoManager.NormalAttack, me != null && me.resource2 > 0);
                return;
            case FullAttackName:
                Attack(PvpInfoManager.FullAttack, me != null && me.resource2 >= 3);
                return;
            case NextName:
                if (pager != null) pager.NextPage();
                break;
            case PreviousName:
                if (pager != null) pager.PreviousPage();
                break;
        }
        MaskWindow.Unlock();
    }

    // Both sides' lineups come before the fight; their close comes back
    // to the opponents.
    private void Attack(int kind, bool enoughPoints)
    {
        PvpCupOpponentsWindow self = this;
        Action fight = delegate
        {
            if (!self.isDestroyed) self.CloseWindow();
            self.StartFight(kind);
        };
        if (enoughPoints)
        {
            PvpCupFightWindow.ShowLineupsThen(fight);
            return;
        }
        PvpOppInfo opponent = Cup.GetCurrentOpponent();
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<PvpUseWindow>(delegate(PvpUseWindow w)
        {
            w.Init(kind, opponent == null ? null : opponent.uid, delegate { PvpCupFightWindow.ShowLineupsThen(fight); });
        });
    }

    public void StartFight(int kind) { Cup.StartCupFight(kind, this); }
}
