// The prizes of a sweep the cup came into, one icon each as they came, with
// the player's cup points, the awards still waiting, and the time left of
// the cup's current phase counted down each second. Collect ends the sweep
// on the server and frees the army (asking first while the cup runs or
// awards wait); continue goes back into the cup; close leaves the awards
// for the cup's front door.
using System;
using System.Collections.Generic;
using System.Globalization;
using NuvraEngine;

public class CupSweepAwardWindow : WindowBase
{
    public const string CloseName = "close";
    public const string CollectName = "collect";
    public const string ContinueName = "continue";
    public const string RulesName = "rules";
    public const string PointsPrefix = "Cup points: ";
    public const string Pad = "0";
    public const string ClockSeparator = ":";
    public const string CollectWarningKey = "cup_sweep_award_collect_warning";
    public const string BackgroundImage = "bg_pvp_cup";
    public const string CupAwardKey = "cup_sweep";
    public const long TickMs = 1000;
    public const int CupContinueRoute = 2;
    public const int CupSweepType = 1;
    public const string CollectedLine = "cup sweep award: collected";

    public Transform prizeContent;
    public GameObject prizeIconPrefab;
    public UITextLabel pointsLabel;
    public GameObject pointsHolder;
    public UITextLabel pointsTextLabel;
    public UITextLabel pendingLabel;
    public UITextLabel countdownLabel;
    [NonSerialized] public AwardRecord award;
    [NonSerialized] public List<PrizeSample> prizes = new List<PrizeSample>();
    [NonSerialized] public readonly List<GameObject> icons = new List<GameObject>();
    [NonSerialized] public Timer countdownTimer;

    private static SweepManager Sweep { get { return SweepManager.GetInstance(); } }
    private static PvpInfoManager Cup { get { return PvpInfoManager.GetInstance(); } }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        Sweep.sweepType = CupSweepType;
        BackGroundWindow.ChangeTo(BackgroundImage);
        AwardDisplayHelper.GetInstance().AttachAwards(CupAwardKey, StoreDeliveredAward);
    }

    // Awards the cup's sweep delivers later are the ones the window shows.
    public static void StoreDeliveredAward(AwardRecord[] records)
    {
        if (records == null || records.Length == 0) return;
        AwardRecord whole = new AwardRecord();
        foreach (AwardRecord r in records) if (r != null) whole.AddFrom(r);
        Sweep.awardRecord = whole;
    }

    public override void OnBegin()
    {
        ShowAwards();
        ShowCupPoints();
        ShowPendingCount();
        if (countdownLabel != null) countdownLabel.gameObject.SetActive(false);
        StartTimer();
        MaskWindow.Unlock();
    }

    // Each prize as the award gave it: equal ones are not merged here.
    public void ShowAwards()
    {
        award = Sweep.awardRecord;
        foreach (GameObject old in icons) if (old != null) NuvraEngine.Object.Destroy(old);
        icons.Clear();
        prizes = award == null ? new List<PrizeSample>() : AwardManager.GetInstance().BuildPrizeList(award);
        for (int i = 0; i < prizes.Count; i++) FillPrizeItem(null, i);
    }

    public GameObject FillPrizeItem(GameObject item, int index)
    {
        return SweepAwardWindow.PlacePrizeIcon(this, item, index, prizeIconPrefab, prizeContent, icons, prizes);
    }

    // The points are asked for first when the player holds none yet.
    public void ShowCupPoints()
    {
        Player me = PlayerManager.GetInstance().player;
        if (me == null) return;
        if (me.countBase != 0)
        {
            FillCupPoints();
            return;
        }
        CupSweepAwardWindow self = this;
        PortRegistry.get_Instance().GetPort<SimpleNoticePort>().Access(me.ResetCounter, delegate { if (!self.isDestroyed) self.FillCupPoints(); });
    }

    public void FillCupPoints()
    {
        Player me = PlayerManager.GetInstance().player;
        int points = me == null ? 0 : me.countBase;
        if (pointsHolder != null) pointsHolder.SetActive(points / 100 > 0);
        if (pointsLabel != null) pointsLabel.text = (points / 100).ToString(CultureInfo.InvariantCulture);
        if (pointsTextLabel != null) pointsTextLabel.text = PointsPrefix + points;
    }

    // Shown while the cup runs or awards wait.
    public static bool ShowsPending(bool cupTimeLeft, int pending) { return (cupTimeLeft ? 1 : 0) + pending > 0; }

    public void ShowPendingCount()
    {
        int pending = Sweep.GetPendingCount();
        if (pendingLabel == null) return;
        Transform holder = pendingLabel.transform.parent;
        if (holder != null) holder.gameObject.SetActive(ShowsPending(Cup.GetRemainingSeconds() > 0, pending));
        pendingLabel.text = pending.ToString(CultureInfo.InvariantCulture);
    }

    // mm:ss of a phase's seconds left.
    public static string Clock(int seconds)
    {
        return TwoDigits(seconds / 60) + ClockSeparator + TwoDigits(seconds % 60);
    }

    private static string TwoDigits(int n) { return n <= 9 ? Pad + n : n.ToString(CultureInfo.InvariantCulture); }

    // While the cup's phase runs, the countdown shows from the timer's
    // first tick: until then the window does not yet say the time left.
    public override bool Settling
    {
        get
        {
            return HasObject && countdownTimer != null && countdownLabel != null && !countdownLabel.gameObject.activeSelf &&
                   Cup.GetCupInfo() != null && Cup.GetRemainingSeconds() > 0;
        }
    }

    public void StartTimer()
    {
        if (countdownTimer == null)
        {
            TimerManager timers = TimerManager.get_Instance();
            if (timers == null) return;
            countdownTimer = timers.CreateTimer(TickMs);
            CupSweepAwardWindow self = this;
            countdownTimer.SetOnTick(delegate { if (!self.isDestroyed) self.Tick(); else self.StopTimer(); });
        }
        countdownTimer.Start();
    }

    public void StopTimer()
    {
        if (countdownTimer == null) return;
        countdownTimer.Stop();
        countdownTimer = null;
    }

    public void Tick()
    {
        int left = Cup.GetRemainingSeconds();
        if (Cup.GetCupInfo() != null && left > 0)
        {
            if (countdownLabel == null) return;
            if (!countdownLabel.gameObject.activeSelf) countdownLabel.gameObject.SetActive(true);
            countdownLabel.text = Clock(left);
            return;
        }
        EndCountdown();
    }

    public void EndCountdown()
    {
        if (Cup.GetCupInfo() != null) Cup.Clear();
        if (countdownLabel != null) countdownLabel.gameObject.SetActive(false);
        ShowPendingCount();
        StopTimer();
    }

    public override void OnClosed()
    {
        base.OnClosed();
        foreach (GameObject old in icons) if (old != null) NuvraEngine.Object.Destroy(old);
        icons.Clear();
        StopTimer();
    }

    public override void OnDestroyHook()
    {
        base.OnDestroyHook();
        StopTimer();
    }

    public override void ButtonClicked(string name)
    {
        // While a fight runs the window's buttons wait for its end.
        if (BattleSceneController.fighting) return;
        switch (name)
        {
            case CloseName:
                WindowManager.get_Instance().OpenWindowWithCallback<PvpCupEntryWindow>(delegate(PvpCupEntryWindow w) { ClearAward(); });
                return;
            case CollectName:
                if (Cup.GetRemainingSeconds() <= 0 && Sweep.GetPendingCount() < 1)
                {
                    Collect();
                    return;
                }
                CupSweepAwardWindow self = this;
                MessageWindow.ShowConfirm(TextTableManager.GetInstance().GetText(CollectWarningKey), delegate(MessageHandle h)
                {
                    if (h != null && h.resultCode == 1 && !self.isDestroyed) self.Collect();
                    else MaskWindow.Unlock();
                });
                return;
            case ContinueName:
                ContinueCup();
                return;
            case RulesName:
                WindowManager.get_Instance().OpenWindow<PvpCupInfoWindow>();
                return;
            default:
                MaskWindow.Unlock();
                return;
        }
    }

    public static void ClearAward() { Sweep.awardRecord = null; }

    // Back into the cup: the running one at once, else the cup asked for
    // afresh with one pending award counted off.
    public void ContinueCup()
    {
        BattleVisualsState.sweepMarker = 1;
        PvpInfoPort port = PortRegistry.get_Instance().GetPort<PvpInfoPort>();
        CupSweepAwardWindow self = this;
        if (Cup.GetCupInfo() != null && Cup.GetRemainingSeconds() > 0)
        {
            port.Access(delegate(bool ok) { self.OnCupContinued(); });
            return;
        }
        port.Access(delegate(bool ok)
        {
            Sweep.CountDownPending();
            Cup.entryRoute = CupContinueRoute;
            PortRegistry.get_Instance().GetPort<PvpInfoPort>().Access(delegate(bool again) { self.OnCupContinued(); });
        });
    }

    public void OnCupContinued()
    {
        if (!isDestroyed) StartTimer();
        Cup.entryRoute = CupContinueRoute;
        if (Cup.GetCupInfo() == null)
        {
            // No cup to go back into: said, and the window stays.
            MessageWindow.Show(TextTableManager.GetInstance().GetText(SweepAwardWindow.CupClosedKey));
            return;
        }
        WindowManager.get_Instance().OpenWindow<PvpCupBracketWindow>();
    }

    public void Collect()
    {
        PortRegistry.get_Instance().GetPort<SweepConfirmPort>().Access(OnCollected);
    }

    public void OnCollected()
    {
        Log.Debug(CollectedLine);
        BattleVisualsState.sweepMarker = 0;
        Cup.Clear();
        SweepValues.SetFirstArmyBusy(0);
        Sweep.Reset();
        Sweep.awardRecord = null;
        CloseWindow();
        WindowManager.get_Instance().OpenMainWindow();
    }
}
