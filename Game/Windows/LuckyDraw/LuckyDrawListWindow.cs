// The lucky draw list: the player's gems over the draws open now; a row
// opens its draw, and each second the rows' countdowns move on while the
// list shows. Its close leads back to the main menu.
using System;
using NuvraEngine;

public class LuckyDrawListWindow : TitledWindow
{
    public const string TitleKey = "title_lucky_draw_list";
    public const string BackgroundName = "bg_lucky_draw";
    public override string TitleTextKey { get { return TitleKey; } }

    public LuckyDrawListView listView;
    // The draw button the list view makes its column of.
    public GameObject entryPrefab;
    public UITextLabel gemsLabel;
    [NonSerialized] public bool returnOnClose = true;
    [NonSerialized] public Timer countdownTimer;

    public override void OnBegin()
    {
        RefreshList();
        StartCountdown();
        MaskWindow.Unlock();
    }

    public void StartCountdown()
    {
        if (countdownTimer == null)
        {
            countdownTimer = TimerManager.get_Instance().CreateTimer(1000);
            countdownTimer.SetOnTick(TickRows);
        }
        if (!countdownTimer.IsRunning) countdownTimer.Start();
    }

    public void StopCountdown()
    {
        if (countdownTimer == null) return;
        TimerManager.get_Instance().RemoveTimer(countdownTimer);
        countdownTimer = null;
    }

    // A tick after the list has gone does nothing.
    public void TickRows()
    {
        if (this == null || listView == null) return;
        foreach (LuckyDrawEntryButton row in listView.rows)
            if (row != null) row.RefreshCountdown();
    }

    public override void OnDeactivated()
    {
        base.OnDeactivated();
        StopCountdown();
    }

    protected override void OnDestroyed()
    {
        StopCountdown();
        base.OnDestroyed();
    }

    public void RefreshList()
    {
        if (listView == null) return;
        listView.drawWindow = this;
        listView.Show();
    }

    public override void Refresh() { RefreshList(); }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        if (gemsLabel != null) gemsLabel.text = PlayerManager.GetInstance().player.currency2.ToString();
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    public override void ButtonClicked(string name)
    {
        if (name != CloseButton) return;
        if (!returnOnClose) CloseWindow();
        else WindowManager.get_Instance().OpenMainWindow();
    }
}
