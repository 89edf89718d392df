// The cross-server fight's hub: the current round and its stage with a
// countdown, the player's and the opponent's panels, the overall rank, the
// zone, the purchase levels, and the buttons that sign up, search, fight,
// buy a level, read the log and open the division windows and the shop. A
// one-second tick follows the round's time points and asks the server for
// the figures again at every stage change.
using System;
using NuvraEngine;

public class InterServiceFightWindow : FillableWindow
{
    public const string RoundTextId = "isf_round";
    public const string NotRankedTextId = "isf_not_ranked";
    public const string RankLineTextId = "isf_rank_line";
    public const string RecordTextId = "isf_record";
    public const string FighterLevelTextId = "isf_fighter_level";
    public const string CountdownTextId = "isf_countdown";
    public const string LevelCaptionTextId = "isf_level_caption";
    public const string BuyTextId = "isf_buy";
    public const string PurchaseMaxTextId = "isf_purchase_max";
    public const string BuyOutsideSearchTextId = "isf_buy_outside_search";
    public const string MaxTextId = "isf_max";
    public const string WaitTextId = "isf_search_wait";
    public const string ReadyTextId = "isf_search_ready";
    // With an opponent found already a search looks for another one.
    public const string ReadyAgainTextId = "isf_search_ready_again";
    // The next level's price says what it is the price of.
    public const string NextPriceTextId = "isf_next_price";
    public const string RoundValueTextId = "isf_round_value";
    public const string SearchNotYetTextId = "isf_search_not_yet";
    public const string RoundClosedTextId = "isf_round_closed";
    public const string NotEnoughTextId = "isf_not_enough_gems";
    public const string SearchSentTextId = "isf_search_sent";
    public const string SignedUpTextId = "isf_signed_up_text";
    public const string RoundOverTextId = "isf_round_over";
    public const string RulesTextId = "isf_rules";
    public const string NoPriceText = "-";
    public const string DivisionIconPrefix = "Textures/isf_dan_";
    public const string CardIconPrefix = RoleView.IconPrefix;
    public const string RoundOverEffect = "Effect/UiEffect/isfRoundOver";
    public const float LastStageCountdownY = -53f;
    public const float CountdownY = -35f;

    public const string CloseName = "close";
    public const string AwardName = "danAward";
    public const string LadderName = "danLadder";
    public const string ShopName = "shop";
    public const string RulesName = "rules";
    public const string LogName = "log";
    public const string BuyName = "buy";
    public const string SearchName = "search";
    public const string SignUpName = "signUp";
    public const string FightName = "fight";

    // Whether the battle the window sent the player to was won.
    public bool lastBattleWon;

    public GameObject lastStagePanel;
    public UITextLabel searchHintLabel;
    public UITextLabel roundLabel;
    public UITextLabel rankLabel;
    public UITextLabel zoneLabel;
    public UITextLabel countdownLabel;
    public GameObject matchPanel;
    public GameObject opponentPanel;
    public UITextLabel myNameLabel;
    public UITextLabel myValueLabel;
    public UITextLabel myRecordLabel;
    public UITextureImage myCardIcon;
    public UITextureImage myDivisionIcon;
    // Optional: the captions beside the division icons, which name the
    // division the icon stands for.
    public UITextLabel myDivisionCaption;
    public UITextLabel opponentDivisionCaption;
    public const string DivisionNamedTextId = "isf_division_named";
    public GameObject awardBadge;
    public UITextLabel opponentNameLabel;
    public UITextLabel opponentValueLabel;
    public UITextLabel opponentRecordLabel;
    public UITextureImage opponentCardIcon;
    public UITextureImage opponentDivisionIcon;
    public UITextLabel nextPriceLabel;
    public UITextLabel levelValueLabel;
    public UITextLabel roundValueLabel;
    public ButtonBase buyButton;
    public ButtonBase searchButton;
    public GameObject waitingPanel;
    public GameObject signUpPanel;

    [NonSerialized] public Timer tickTimer;
    [NonSerialized] public int shownStage = -1;
    [NonSerialized] public long seasonEnd;
    [NonSerialized] public int currentRound;
    [NonSerialized] public bool infoRequested;
    // Times the round-over effect started; the effect's message follows it.
    [NonSerialized] public int roundOverEffects;
    private Action<int> awardListener;
    // The rules window's fill, made once.
    private static Action<MineDescWindow> fillRules;

    private static PortRegistry Ports { get { return PortRegistry.get_Instance(); } }

    private static InterServiceFightManager Isf { get { return InterServiceFightManager.GetInstance(); } }

    private static string Text(string key) { return TextTableManager.GetInstance().GetText(key); }

    // Every opening, also the one after a covering window closes, asks for
    // the figures again at its first tick.
    public override void OnBegin()
    {
        MaskWindow.Unlock();
        if (buyButton != null && buyButton.textLabel == null) buyButton.textLabel = buyButton.GetComponentInChildren<UITextLabel>();
        shownStage = -1;
        Refresh();
        StopTimer();
        tickTimer = TimerManager.get_Instance().CreateTimer(1000);
        tickTimer.SetOnTick(OnTick);
        tickTimer.Start();
        OnTick();
        SetText(zoneLabel, Isf.ZoneName());
        if (awardListener == null)
        {
            awardListener = delegate { UpdateAwardBadge(); };
            EventDispatcher.AddEventListener(InterServiceFightManager.GroupCEventId, InterServiceFightManager.GroupCEventName, awardListener);
        }
    }

    public override void OnDestroyHook()
    {
        StopTimer();
        if (awardListener != null)
            EventDispatcher.RemoveEventListener(InterServiceFightManager.GroupCEventId, InterServiceFightManager.GroupCEventName, awardListener);
        awardListener = null;
    }

    private void StopTimer()
    {
        if (tickTimer != null) TimerManager.get_Instance().RemoveTimer(tickTimer);
        tickTimer = null;
    }

    public void UpdateAwardBadge()
    {
        if (awardBadge != null) awardBadge.SetActive(Isf.hasAward && !Isf.awardTaken);
    }

    // Every panel from the manager; also the answer to the info request.
    public override void Refresh()
    {
        InterServiceFightManager isf = Isf;
        UpdateAwardBadge();
        infoRequested = false;
        currentRound = isf.GetCurrentRound();
        TextTableManager t = TextTableManager.GetInstance();
        SetText(roundLabel, t.GetTextWithOneArg(RoundTextId, currentRound + 1));
        if (isf.opponentName != null)
        {
            ShowDivision(opponentDivisionIcon, opponentDivisionCaption, isf.opponentScore);
            SetText(opponentNameLabel, isf.opponentName);
            SetText(opponentValueLabel, t.GetTextWithOneArg(FighterLevelTextId, isf.opponentValue));
            SetText(opponentRecordLabel, t.GetTextWithTwoArgs(RecordTextId, isf.opponentWins, isf.opponentLosses));
            ShowCard(opponentCardIcon, isf.opponentCardSid, isf.opponentCardValue);
        }
        SetText(rankLabel, isf.myRank < 1 ? Text(NotRankedTextId) : TextTableManager.GetInstance().GetTextWithOneArg(RankLineTextId, isf.myRank));
        seasonEnd = SeasonEnd(isf);
        ShowDivision(myDivisionIcon, myDivisionCaption, isf.myScore);
        Player me = PlayerManager.GetInstance().player;
        SetText(myNameLabel, me != null ? me.name : "");
        SetText(myValueLabel, t.GetTextWithOneArg(FighterLevelTextId, isf.myValue));
        SetText(myRecordLabel, t.GetTextWithTwoArgs(RecordTextId, isf.myWins, isf.myLosses));
        ShowCard(myCardIcon, isf.myCardSid, isf.myCardValue);
        if (signUpPanel != null) signUpPanel.SetActive(isf.zoneId == null);
        SetText(zoneLabel, isf.ZoneName());
        RefreshPurchase();
    }

    // The season ends at the third time point of its last round; a season
    // without rounds has ended.
    public static long SeasonEnd(InterServiceFightManager isf)
    {
        if (isf.roundTimes.Count == 0) return isf.seasonStart;
        int[] last = isf.roundTimes[isf.roundTimes.Count - 1];
        return (long)isf.seasonStart + (last.Length > 2 ? last[2] : last.Length > 0 ? last[last.Length - 1] : 0);
    }

    private static void ShowDivision(UITextureImage icon, UITextLabel caption, int score)
    {
        if (icon == null) return;
        ISFDanSample s = ISFDanSampleManager.GetInstance().GetSample(InterServiceFightManager.GetDivisionForScore(score));
        icon.gameObject.SetActive(s != null);
        if (s != null) ResourcesManager.get_Instance().LoadBundle(DivisionIconPrefix + s.iconName, icon);
        if (s != null && caption != null && !string.IsNullOrEmpty(s.displayName))
            caption.text = TextTableManager.GetInstance().GetTextWithOneArg(DivisionNamedTextId, s.displayName);
    }

    private static void ShowCard(UITextureImage icon, int sid, int value)
    {
        if (icon == null) return;
        icon.gameObject.SetActive(sid != 0);
        if (sid == 0) return;
        Card card = CardManager.GetInstance().CreateCardBySidWithValues(sid, 0, value);
        if (card != null) ResourcesManager.get_Instance().LoadBundle(CardIconPrefix + card.GetIconId(), icon);
    }

    public void RefreshPurchase()
    {
        InterServiceFightManager isf = Isf;
        int p = isf.purchaseCount;
        int[] level = isf.PurchaseLevel(p);
        int v = level != null && level.Length > 0 ? level[0] : 0;
        SetText(levelValueLabel, TextTableManager.GetInstance().GetTextWithOneArg(LevelCaptionTextId, v));
        int[] next = isf.PurchaseLevel(p + 1);
        if (next != null)
        {
            SetCaption(buyButton, Text(BuyTextId));
            SetText(nextPriceLabel, TextTableManager.GetInstance().GetTextWithOneArg(NextPriceTextId, next.Length > 1 ? next[1] : 0));
        }
        else
        {
            if (buyButton != null)
            {
                buyButton.SetDisabled(true);
                buyButton.offText = Text(PurchaseMaxTextId);
            }
            SetCaption(buyButton, Text(MaxTextId));
            SetText(nextPriceLabel, NoPriceText);
        }
        SetText(roundValueLabel, TextTableManager.GetInstance().GetTextWithOneArg(RoundValueTextId, ((long)v * isf.RoundFactor(currentRound)).ToString()));
    }

    public void OnTick()
    {
        if (this == null || !gameObject.activeInHierarchy) return;
        InterServiceFightManager isf = Isf;
        // Without an opponent a running round shows its last stage: the
        // player has fought it, or was not matched. An opponent gone while
        // stage 1 showed ends the round with its effect.
        int stage = isf.GetCurrentStage();
        if (stage > 0 && isf.opponentName == null)
        {
            int points = currentRound < isf.roundTimes.Count ? isf.roundTimes[currentRound].Length : 4;
            stage = Math.Max(0, points - 1);
            if (stage != shownStage && shownStage == 1) StartCoroutine(PlayRoundOverEffect());
        }
        if (stage != shownStage)
        {
            shownStage = stage;
            if (buyButton != null)
            {
                bool more = isf.PurchaseLevel(isf.purchaseCount + 1) != null;
                buyButton.SetDisabled(!(stage == 1 && more));
                // A tap on the shut buy says why: every level bought, or
                // levels are bought only in the search stage.
                buyButton.offText = !more ? Text(PurchaseMaxTextId) : stage != 1 ? Text(BuyOutsideSearchTextId) : null;
            }
            if (stage == 3)
            {
                SetActive(matchPanel, false);
                SetActive(opponentPanel, false);
                SetActive(waitingPanel, false);
                SetActive(lastStagePanel, true);
                MoveCountdown(LastStageCountdownY);
            }
            else
            {
                SetActive(matchPanel, true);
                bool waiting = stage == 0 || isf.opponentName == null;
                SetActive(waitingPanel, waiting);
                SetActive(opponentPanel, !waiting);
                SetActive(lastStagePanel, false);
                MoveCountdown(CountdownY);
            }
            if (!infoRequested)
            {
                infoRequested = true;
                Ports.GetPort<InterServiceFightStatePort>().Access(Refresh);
            }
        }
        long now = GameUtil.GetServerTimeSeconds();
        if (seasonEnd - now < 1)
        {
            if (countdownLabel != null) countdownLabel.gameObject.SetActive(false);
            StopTimer();
        }
        else SetText(countdownLabel, TextTableManager.GetInstance().GetTextWithOneArg(CountdownTextId, TimeKit.FormatDuration(isf.RoundPoint(currentRound, shownStage) - now)));
        if (shownStage == 1)
        {
            long ready = (long)isf.lastSearchTime + isf.searchCooldown;
            bool wait = now < ready;
            SetText(searchHintLabel, wait ? Text(WaitTextId) + TimeKit.FormatDuration(ready - now) : Text(isf.opponentName != null ? ReadyAgainTextId : ReadyTextId));
            if (searchButton != null) searchButton.SetDisabled(wait);
        }
        else
        {
            // Shut outside the search stage, and the hint says why rather
            // than that a search is ready.
            if (searchButton != null) searchButton.SetDisabled(true);
            SetText(searchHintLabel, Text(SearchShutTextId(shownStage, isf.opponentName != null)));
        }
    }

    // Why the search is shut outside the round's search stage: the round
    // has not started, an opponent is found already, or the round is over
    // for the player.
    public static string SearchShutTextId(int stage, bool hasOpponent)
    {
        if (stage == 0) return SearchNotYetTextId;
        return hasOpponent ? SearchSentTextId : RoundClosedTextId;
    }

    private void MoveCountdown(float y)
    {
        if (countdownLabel == null) return;
        Vector3 p = countdownLabel.transform.localPosition;
        countdownLabel.transform.localPosition = new Vector3(p.x, y, p.z);
    }

    private System.Collections.IEnumerator PlayRoundOverEffect()
    {
        roundOverEffects++;
        passObj loaded = BehaviourBase.LoadPrefab(RoundOverEffect);
        GameObject effect = loaded != null && loaded.prefab != null ? (GameObject)Instantiate(loaded.prefab) : null;
        if (effect != null)
        {
            effect.transform.parent = transform;
            effect.transform.localScale = Vector3.one;
        }
        yield return new WaitForSeconds(2f);
        if (effect != null) Destroy(effect);
        MessageWindow.Show(Text(RoundOverTextId));
    }

    public void StartFight()
    {
        Ports.GetPort<InterServiceFightOpponentPort>().Access();
    }

    public void StartFightWithOpponent()
    {
        Ports.GetPort<InterServiceFightOpponentPort>().Access(Isf.opponentId ?? "", Isf.opponentServer ?? "");
    }

    public override void ButtonClicked(GameObject button)
    {
        WindowManager windows = WindowManager.get_Instance();
        switch (button.name)
        {
            case CloseName:
                StopTimer();
                CloseWindow();
                return;
            case AwardName:
                windows.OpenPopup<InterServiceFightAwardWindow>();
                return;
            case LadderName:
                windows.OpenPopup<InterServiceFightDanWindow>();
                return;
            case ShopName:
                windows.OpenPopup<InterServiceFightShopWindow>();
                return;
            case RulesName:
                if (fillRules == null) fillRules = delegate(MineDescWindow w) { w.Fill(Text(RulesTextId)); };
                windows.OpenPopupWithCallback<MineDescWindow>(fillRules);
                return;
            case LogName:
                Ports.GetPort<InterServiceFightLogPort>().Access(delegate(ISFFightLog[] logs)
                {
                    WindowManager.get_Instance().OpenPopupWithCallback<InterServiceFightLogWindow>(
                        delegate(InterServiceFightLogWindow w) { w.SetLogs(logs); });
                });
                return;
            case BuyName:
                int[] next = Isf.PurchaseLevel(Isf.purchaseCount + 1);
                int price = next != null && next.Length > 1 ? next[1] : 0;
                Player me = PlayerManager.GetInstance().player;
                if (next == null) MaskWindow.Unlock();
                else if (me == null || me.currency2 < price) MessageWindow.Show(Text(NotEnoughTextId));
                else Ports.GetPort<InterServiceFightActionPort>().Access(OnPurchaseDone);
                return;
            case FightName:
                StartFightWithOpponent();
                return;
            case SearchName:
                Ports.GetPort<InterServiceFightEntryPort>().Access(OnSearchDone);
                return;
            case SignUpName:
                Ports.GetPort<InterServiceFightAwardPort>().Access(delegate
                {
                    Ports.GetPort<InterServiceFightStatePort>().Access(Refresh);
                });
                return;
            default:
                MaskWindow.Unlock();
                return;
        }
    }

    public void OnPurchaseDone()
    {
        Isf.purchaseCount += 1;
        RefreshPurchase();
        MaskWindow.Unlock();
    }

    // The search is in: its message, and the figures again to show the
    // opponent it found.
    public void OnSearchDone()
    {
        MessageWindow.Show(Text(SearchSentTextId));
        Isf.lastSearchTime = GameUtil.GetServerTimeSeconds();
        Ports.GetPort<InterServiceFightStatePort>().Access(delegate
        {
            Refresh();
            shownStage = -1;
            OnTick();
        });
    }

    private static void SetText(UITextLabel label, string text)
    {
        if (label != null) label.text = text;
    }

    private static void SetCaption(ButtonBase button, string text)
    {
        if (button != null && button.textLabel != null) button.textLabel.text = text;
    }

    private static void SetActive(GameObject o, bool on)
    {
        if (o != null) o.SetActive(on);
    }
}
