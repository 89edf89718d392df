// The panel of a lucky-draw entry activity (notice kind 40) in the lucky
// draw window: the activity's countdown (to its start, then to its end), the
// two counters the server sends, the activity's broadcasts, its ranking,
// the two award tabs and the entry into the activity's own window (the star
// souls' hunt), which asks the counters again when it closes. The entry
// opens only while the activity runs and from level 35.
using System;
using NuvraEngine;

public class LuckyDrawEntryPanel : BehaviourBase
{
    public const string StartsInKey = "lucky_entry_starts_in";
    public const string Placeholder = "%t";
    public const string SoldOutKey = "lucky_entry_sold_out";
    public const string UnlimitedKey = "lucky_entry_no_limit";
    public const string LevelKey = "lucky_entry_level";
    public const string HeroRoadKey = "lucky_entry_hero_road";
    public const string TipKey = "lucky_entry_awards_tip";
    public const string AwardKey = ProtocolLiterals.LuckyDrawEntryAwardSource;
    public const int EntryLevel = 35;
    public const int RadioKind = 3;
    public const int RankKind = 11;
    public const long TickMs = 1000;

    public UITextLabel firstCountLabel;
    public UITextLabel secondCountLabel;
    public GameObject soldOutObject;
    public ButtonBase radioButton;
    public ButtonBase enterButton;
    public RankTickerButton rankTicker;
    public UITextLabel countdownLabel;
    public ButtonBase awardTabButton1;
    public ButtonBase awardTabButton0;
    [NonSerialized] public WindowBase drawWindow;
    [NonSerialized] public Notice notice;
    [NonSerialized] public Timer timer;
    [NonSerialized] public string startsInTemplate = "";
    [NonSerialized] public int startTime;
    [NonSerialized] public int endTime;
    [NonSerialized] public int firstCount;
    [NonSerialized] public int secondCount;
    [NonSerialized] public int infoReplies;

    private static TextTableManager Texts { get { return TextTableManager.GetInstance(); } }

    public void Init(Notice shown, WindowBase window)
    {
        notice = shown;
        drawWindow = window;
        startsInTemplate = Texts.GetText(StartsInKey) ?? "";
        SetupButtons();
        RequestInfo();
    }

    private void RequestInfo()
    {
        LuckyDrawEntryPanel self = this;
        PortRegistry.get_Instance().GetPort<LuckyDrawInfoPort>().Request(notice == null ? 0 : notice.sid, delegate(int first, int second, ErlKVMessage reply)
        {
            if (self != null) OnInfoReply(first, second, reply);
        });
    }

    public void SetupButtons()
    {
        foreach (ButtonBase b in new[] { enterButton, radioButton, awardTabButton1, awardTabButton0 })
        {
            if (b == null) continue;
            b.SetOwnerWindow(drawWindow);
            b.lockOnClick = false;
        }
        if (radioButton != null) radioButton.clickCallback = delegate { OpenRadio(); };
        if (awardTabButton1 != null) awardTabButton1.clickCallback = OpenAwardWindow;
        if (awardTabButton0 != null) awardTabButton0.clickCallback = OpenAwardWindow;
        if (enterButton != null) enterButton.clickCallback = delegate { Enter(); };
    }

    public void OnInfoReply(int first, int second, ErlKVMessage reply)
    {
        infoReplies++;
        firstCount = first;
        secondCount = second;
        Refresh();
        ShowReplyAwards();
        // The reply ends the work of the tap that asked it (the way back
        // from the activity's window leaves the screen held until now).
        MaskWindow.Unlock();
    }

    public void Refresh()
    {
        if (timer != null) Tick();
        else
        {
            ReadTimes();
            timer = TimerManager.get_Instance().CreateTimer(TickMs);
            timer.SetOnTick(Tick);
            timer.Start(true);
        }
        ShowCounts();
        RefreshRadioButton();
        if (rankTicker != null) rankTicker.Init(RankKind, RankManager.GetInstance().luckyEntryRows, drawWindow);
    }

    // A notice without dates leaves both times 0: the activity has ended.
    public void ReadTimes()
    {
        int[] dates = notice == null ? null : notice.GetActivityTime();
        if (dates == null || dates.Length < 2) return;
        startTime = dates[0];
        endTime = dates[1];
    }

    // Before the start the entry is closed and the countdown names the time
    // to the start; from the start second to the end second it runs; after
    // it the entry is closed and the countdown hidden.
    public void Tick()
    {
        if (this == null)
        {
            StopTimer();
            return;
        }
        long now = GameUtil.GetServerTimeSeconds();
        switch (PhaseAt(startTime, endTime, now))
        {
            case Phase.Before:
                SetEnabled(enterButton, false);
                ShowCountdown(startsInTemplate.Replace(Placeholder, TimeKit.FormatClock(((long)startTime - now) * 1000.0)), false);
                break;
            case Phase.Ended:
                SetEnabled(enterButton, false);
                if (countdownLabel != null) countdownLabel.gameObject.SetActive(false);
                break;
            default:
                SetEnabled(enterButton, true);
                ShowCountdown(TimeKit.FormatClock(((long)endTime - now) * 1000.0), true);
                break;
        }
    }

    public enum Phase { Before, Running, Ended }

    // The start second and the end second both belong to the run.
    public static Phase PhaseAt(int start, int end, long now)
    {
        if ((long)start - now > 0) return Phase.Before;
        return (long)end - now < 0 ? Phase.Ended : Phase.Running;
    }

    // What the second counter shows: nothing but the sold-out mark when the
    // first is 0, the words for no limit below 0, else its number.
    public static string SecondCountText(int first, int second)
    {
        if (first == 0) return TextTableManager.GetInstance().GetText(SoldOutKey);
        return second < 0 ? TextTableManager.GetInstance().GetText(UnlimitedKey) : second.ToString();
    }

    // The time to the start says so in its own words; the bare clock to the
    // end stands beside its caption, a child of the countdown.
    public const string CountdownCaptionName = "Caption";

    private void ShowCountdown(string text, bool toTheEnd)
    {
        if (countdownLabel == null) return;
        countdownLabel.gameObject.SetActive(true);
        countdownLabel.text = text;
        Transform caption = countdownLabel.transform.Find(CountdownCaptionName);
        if (caption != null) caption.gameObject.SetActive(toTheEnd);
    }

    // A first counter of 0 is sold out, whatever the second says.
    public void ShowCounts()
    {
        if (firstCountLabel != null) firstCountLabel.text = firstCount.ToString();
        if (secondCountLabel == null) return;
        bool soldOut = firstCount == 0;
        secondCountLabel.gameObject.SetActive(!soldOut);
        if (soldOutObject != null) soldOutObject.SetActive(soldOut);
        secondCountLabel.text = SecondCountText(firstCount, secondCount);
    }

    public void RefreshRadioButton()
    {
        string[] messages = RadioManager.GetInstance().GetAll(RadioKind);
        if (radioButton == null) return;
        bool none = messages == null || messages.Length == 0;
        radioButton.SetDisabled(none);
        // Shut, its tap says there is nothing to hear yet.
        radioButton.offText = none ? TextTableManager.GetInstance().GetText(LuckyDrawActivityPanel.NoBroadcastsKey) : null;
        LuckyDrawActivityPanel.ShowBroadcastCaption(radioButton, none);
    }

    // Awards the server left for this activity show once, in the awards
    // window; nothing waiting opens nothing.
    public void ShowReplyAwards()
    {
        AwardMailbox box = AwardMailboxes.GetMailbox(AwardKey);
        AwardRecord[] waiting = box.PeekAll();
        box.Reset();
        if (waiting == null || waiting.Length == 0) return;
        PrizeSample[] prizes = AwardManager.GetInstance().ParseAwards(waiting);
        if (prizes == null || prizes.Length == 0) return;
        if (HeroRoadManager.GetInstance().AddCardAwards(prizes))
            WindowManager.get_Instance().ShowMessageLine(Texts.GetText(HeroRoadKey));
        string tip = Texts.GetText(TipKey);
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            w.Init(prizes, 0, 0);
            w.SetTip(true, tip);
        });
    }

    public void OpenRadio()
    {
        WindowManager.get_Instance().OpenPopupWithCallback<LuckyRadioWindow>(delegate(LuckyRadioWindow w)
        {
            w.InitWithKind(RadioManager.GetInstance().GetAll(RadioKind) ?? new string[0], RadioKind);
        });
    }

    public void OpenAwardWindow(GameObject clicked)
    {
        int tab = awardTabButton1 != null && clicked == awardTabButton1.gameObject ? 1
                : awardTabButton0 != null && clicked == awardTabButton0.gameObject ? 0 : -1;
        if (tab < 0) return;
        WindowBase owner = drawWindow;
        int id = notice == null ? 0 : notice.sid, counted = firstCount;
        WindowManager.get_Instance().OpenPopupWithCallback<LucklyActivityAwardWindow>(delegate(LucklyActivityAwardWindow w)
        {
            if (owner != null) owner.PlayCloseAnimation();
            w.OpenOnTab(id, counted, tab);
            w.onDestroyCallbacks.Add(delegate { if (owner != null && !owner.IsDestroyed()) owner.ShowWindow(); });
        });
    }

    public void Enter()
    {
        if (PlayerManager.GetInstance().player.level < EntryLevel)
        {
            MessageWindow.Show(Texts.GetTextWithOneArg(LevelKey, EntryLevel.ToString()));
            return;
        }
        // The star souls open over the hidden draw window, which stays on the
        // window stack for their close to come back to.
        LuckyDrawEntryPanel self = this;
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<StarSoulWindow>(delegate(StarSoulWindow w)
        {
            GamePrefs.SetInt(StarSoulHuntView.ModePrefName(), 1);
            w.onDestroyCallbacks.Add(delegate { if (self != null) self.OnEnteredWindowClosed(); });
        });
    }

    public void OnEnteredWindowClosed()
    {
        if (drawWindow != null && !drawWindow.IsDestroyed() && !drawWindow.IsOpen) drawWindow.ShowWindow();
        RequestInfo();
    }

    public void StopTimer()
    {
        if (timer == null) return;
        TimerManager.get_Instance().RemoveTimer(timer);
        timer = null;
    }

    private static void SetEnabled(ButtonBase b, bool on)
    {
        if (b != null) b.SetDisabled(!on);
    }

    void OnDestroy()
    {
        StopTimer();
        RadioManager.GetInstance().ClearChannel(RadioKind);
        RankManager.GetInstance().luckyEntryRows.Clear();
    }
}
