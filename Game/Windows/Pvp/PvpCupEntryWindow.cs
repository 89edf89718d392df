// The PvP cup's front door: the player's place in the cup ranking, the
// round, the countdown of the running phase, and the ways on: into the cup,
// to the cup's information and to the ranking. Each way on runs once the
// window has closed.
using System;
using NuvraEngine;

public class PvpCupEntryWindow : PvpCountdownWindow
{
    public const string EnterName = "enter";
    public const string InfoName = "info";
    public const string RankName = "rank";
    // The merit the cup's fights earn is spent in the merit shop.
    public const string MeritShopName = "meritShop";
    public const string NotOpenKey = "pvp_cup_not_open";
    public const string PhaseOverKey = "pvp_cup_phase_over";
    // The round before the cup has one to show: its rounds untold, or none
    // begun yet.
    public const string NoRoundKey = "pvp_cup_round_none";
    public const string NotRankedKey = "pvp_cup_not_ranked";
    // The own place said with its caption in one line, so that it reads
    // as the player's own and never as a bare number.
    public const string OwnRankKey = "pvp_cup_own_rank";
    // The ranking the own place is read from, and the ranking window's
    // tab the ranking button opens on: the cup's points.
    public const int CupRankKind = 2;
    public const int CupRankTab = 2;

    public UITextLabel ownRankLabel;
    public UITextLabel roundLabel;
    // The countdown's caption names the phase it counts down.
    public UITextLabel countdownCaption;
    public const string PhaseCaptionKey = "pvp_cup_entry_phase";
    public UITextLabel countdownLabel;
    public ButtonBase enterButton;

    // The after-close actions, made once and shared by every entry window.
    private static Action enterAction;
    private static Action infoAction;
    private static Action rankAction;
    private static Action meritShopAction;
    private static Action<RankWindow> rankInit;

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        // The first tick decides whether the cup can be entered.
        if (enterButton != null) enterButton.SetDisabled(true);
    }

    public override void OnBegin()
    {
        PvpInfoManager cup = PvpInfoManager.GetInstance();
        if (ownRankLabel != null) ownRankLabel.text = RankText(RankManager.GetInstance().GetMyPosition(CupRankKind));
        if (roundLabel != null) roundLabel.text = RoundText(cup);
        OnCountdownTick();
        StopCountdown();
        if (cup.GetCupInfo() != null && cup.GetPhaseSecondsLeft(null) > 0) StartCountdown();
        MaskWindow.Unlock();
    }

    // The player's place in the cup's ranking after its caption; a player
    // the ranking does not hold (place 0) reads so in words rather than as
    // place 0.
    public static string RankText(int position)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        return texts.GetTextWithOneArg(OwnRankKey, position > 0 ? position.ToString() : texts.GetText(NotRankedKey));
    }

    public static string RoundText(PvpInfoManager cup)
    {
        int round = cup.GetRoundNumber();
        return cup.KnowsRounds() && round > 0 ? round.ToString() : TextTableManager.GetInstance().GetText(NoRoundKey);
    }

    public override void OnCountdownTick()
    {
        if (TickOutlivedWindow()) return;
        PvpInfoManager cup = PvpInfoManager.GetInstance();
        TextTableManager texts = TextTableManager.GetInstance();
        if (cup.GetCupInfo() == null)
        {
            SetEnterEnabled(false);
            if (countdownLabel != null) countdownLabel.text = texts.GetText(NotOpenKey);
            StopCountdown();
            return;
        }
        int seconds = cup.GetPhaseSecondsLeft(null);
        if (seconds <= 0)
        {
            countdownText = texts.GetText(PhaseOverKey);
            SetEnterEnabled(false);
            StopCountdown();
        }
        else
        {
            countdownText = TimeKit.FormatMinutesSeconds(seconds);
            SetEnterEnabled(true);
        }
        if (countdownLabel != null) countdownLabel.text = countdownText;
        int phase = cup.GetCupInfo().stageBase;
        if (countdownCaption != null && phase >= 1 && phase <= 3)
            countdownCaption.text = texts.GetTextWithOneArg(PhaseCaptionKey, texts.GetText(PvpCupFightWindow.PhaseKeyPrefix + phase));
    }

    private void SetEnterEnabled(bool on)
    {
        if (enterButton != null) enterButton.SetDisabled(!on);
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case EnterName:
                PvpInfoManager cup = PvpInfoManager.GetInstance();
                // Without a cup the tap does nothing and the window stays.
                if (cup.GetCupInfo() == null)
                {
                    MaskWindow.Unlock();
                    return;
                }
                if (cup.HasCupWindowState())
                {
                    if (enterAction == null) enterAction = delegate { PvpInfoManager.GetInstance().OpenCupWindowByState(); };
                    onClosedCallbacks.Add(enterAction);
                }
                break;
            case InfoName:
                if (infoAction == null) infoAction = delegate { WindowManager.get_Instance().OpenWindow<PvpCupInfoWindow>(); };
                onClosedCallbacks.Add(infoAction);
                break;
            case MeritShopName:
                if (meritShopAction == null) meritShopAction = delegate { WindowManager.get_Instance().OpenWindow<MeritShopWindow>(); };
                onClosedCallbacks.Add(meritShopAction);
                break;
            case RankName:
                if (rankInit == null) rankInit = delegate(RankWindow w) { w.firstTab = CupRankTab; };
                if (rankAction == null) rankAction = delegate { WindowManager.get_Instance().OpenWindowWithCallback<RankWindow>(rankInit); };
                onClosedCallbacks.Add(rankAction);
                break;
        }
        CloseWindow();
    }
}
