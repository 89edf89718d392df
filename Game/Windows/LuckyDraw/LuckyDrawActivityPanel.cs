// The panel of a lucky-draw activity: the featured card, the player's score
// and rank, the prices or free draws, the hint of the nearest bonus, the
// activity's countdown and its ranking, with the free, one and ten draw
// buttons, the award window buttons and the broadcasts of the draws. Draws
// the player cannot pay or store stop with a message box and send nothing;
// awards the activity left waiting show when the panel has its standing.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LuckyDrawActivityPanel : BehaviourBase
{
    public const string AwardsFirstName = "awards0";
    public const string AwardsSecondName = "awards1";
    public const string StartsInTextKey = "lucky_panel_starts_in";
    public const string EndsInTextKey = "lucky_panel_ends_in";
    public const string Placeholder = "%t";
    public const string NotRankedTextKey = "lucky_panel_not_ranked";
    // The player's score and place in the draw's ranking, captioned.
    public const string ScoreTextKey = "lucky_panel_score";
    public const string RankTextKey = "lucky_panel_rank";
    public const string UnrankedLiteral = "-";
    public const string BonusNextTextKey = "lucky_panel_bonus_next";
    public const string BonusInTextKey = "lucky_panel_bonus_in";
    public const string FreeDrawsTextKey = "lucky_panel_free_draws";
    public const string DrawCountTextKey = "lucky_panel_draw_count";
    public const string PricePrefix = "x";
    public const string BalancePrefix = "";
    public const string LackTextKey = "lucky_panel_lack";
    public const string CommonPriceTextKey = "lucky_panel_price_common";
    public const string PremiumPriceTextKey = "lucky_panel_price_premium";
    public const string StorageFullTextKey = "lucky_panel_storage_full";
    public const string OverflowTextKey = "lucky_panel_overflow";
    public const string OverflowMailTextKey = "lucky_panel_overflow_mail";
    public const int RankKind = 9;
    public const int RadioKind = 1;
    public const int CardDetailMode = 11;
    public const string PendingAwardsKey = ProtocolLiterals.LuckyDrawAwardSource;
    public const string PendingCardTextKey = "lucky_panel_card_gained";
    public const string PendingTipTextKey = "lucky_panel_awards_tip";
    public static readonly string[] PriceSprites = { "currency_gold", "currency_gem", "currency_prop" };
    public const int OverflowRoom = 20;
    public const long TickMs = 1000;

    public UITextLabel cardNameLabel;
    public UITextLabel scoreLabel;
    public UITextLabel rankLabel;
    public GameObject rankOther;
    public ButtonBase broadcastButton;
    public ButtonBase awardsSecondButton;
    public ButtonBase awardsFirstButton;
    public ButtonBase freeButton;
    public UITextLabel freePriceLabel;
    public ButtonBase onceButton;
    public UITextLabel oncePriceLabel;
    public ButtonBase tenButton;
    public UITextLabel tenPriceLabel;
    public UITextLabel balanceLabel;
    public UITextLabel hintLabel;
    public UITextLabel countdownLabel;
    public RankList rankList;
    public Transform cardSlot;
    public GameObject cardSlotPrefab;
    public UIAtlasSprite[] priceIcons = new UIAtlasSprite[0];
    // The broadcast list's set-up, made once.
    private static Action<LuckyRadioWindow> broadcastSetUp;
    [NonSerialized] public WindowBase host;
    [NonSerialized] public LuckyDraw draw;
    [NonSerialized] public Notice notice;
    [NonSerialized] public Card card;
    [NonSerialized] public Timer timer;
    [NonSerialized] public int activityId;
    [NonSerialized] public int start;
    [NonSerialized] public int end;
    [NonSerialized] public int score;
    [NonSerialized] public int rank;
    [NonSerialized] public int lastOption = -1;
    // Set by the first draw-state reply: until then the buttons are unbound.
    [NonSerialized] public bool wired;
    // The bonus table: an on/off number, then (priority, period, name)
    // triples.
    [NonSerialized] public string[] bonusTable;

    // ---- rules ----

    public enum Window { Before, Running, After, Throughout }

    // Drawing is open from the start second through the end second. A
    // notice without a window of time (start and end both 0) is open
    // throughout, not over since the clock's origin.
    public static Window WindowAt(int start, int end, int now)
    {
        if (start == 0 && end == 0) return Window.Throughout;
        if (now < start) return Window.Before;
        return now > end ? Window.After : Window.Running;
    }

    // The nearest bonus: the smallest number of draws until a bonus, the
    // higher priority winning a tie. Triples cut short or of period 0 or less
    // count for nothing; without a usable triple there is no hint (n = 0).
    public static int NearestBonus(string[] table, int total, out string name)
    {
        name = "";
        int best = int.MaxValue, bestPriority = 0;
        if (table == null) return 0;
        for (int i = 1; i + 2 < table.Length; i += 3)
        {
            int period = GameUtil.ParseInt(table[i + 1]);
            if (period <= 0) continue;
            int r = total % period;
            if (r > 0) r = period - r;
            int priority = GameUtil.ParseInt(table[i]);
            if (r < best || (r == best && priority > bestPriority))
            {
                best = r;
                bestPriority = priority;
                name = table[i + 2];
            }
        }
        return best == int.MaxValue ? 0 : best + 1;
    }

    public static bool BonusOn(string[] table) { return table != null && table.Length > 0 && GameUtil.ParseInt(table[0]) >= 1; }

    // Free draws pass; otherwise the record's currency decides: 1 common, 2
    // premium, 3 a prop; any other pays nothing.
    public static bool CanAfford(int freeDraws, int currency, int price, int common, int premium, Func<bool> hasProps)
    {
        if (freeDraws > 0) return true;
        switch (currency)
        {
            case 1: return common >= price;
            case 2: return premium >= price;
            case 3: return hasProps != null && hasProps();
            default: return false;
        }
    }

    // The text key of a currency's name in the lack message; null for a prop
    // (its sample's name) and for any other currency (no name).
    public static string PriceNameTextKey(int currency)
    {
        return currency == 1 ? CommonPriceTextKey : currency == 2 ? PremiumPriceTextKey : null;
    }

    // The notice window's variant says less and leaves its host in place.
    protected virtual bool Alt { get { return false; } }

    // ---- set-up ----

    // The draw bound to a notice: the draw whose notice it is.
    public void Init(Notice shown, WindowBase owner)
    {
        LuckyDraw bound = null;
        LuckyDrawManager draws = LuckyDrawManager.GetInstance();
        if (draws.draws == null) draws.InitDraws();
        // The first draw of the notice's list, else the draw naming the notice.
        int[] list = shown == null ? null : IdListContent.IdsOf(shown.GetSample());
        if (list != null && list.Length > 0) bound = draws.GetDrawBySid(list[0]);
        if (bound == null)
            foreach (LuckyDraw d in draws.draws)
                if (shown != null && d.GetNoticeId() == shown.sid) bound = d;
        int[] times = shown == null ? null : shown.GetActivityTime();
        InitDraw(bound, shown, owner, shown == null ? 0 : shown.sid,
            times == null ? 0 : times[0], times == null ? 0 : times[1]);
    }

    public void InitDraw(LuckyDraw shown, Notice owningNotice, WindowBase owner, int activity, int startTime, int endTime)
    {
        draw = shown;
        notice = owningNotice;
        host = owner;
        activityId = activity;
        start = startTime;
        end = endTime;
        if (draw == null)
        {
            EngineLog.LogWarning("lucky draw panel: no draw for activity " + activity);
            MaskWindow.Unlock();
            return;
        }
        int cardSid = draw.GetShowcaseCardSid();
        card = cardSid > 0 ? CardManager.GetInstance().CreateCardBySid(cardSid) : null;
        RequestStanding();
    }

    // The player's standing in the activity, whose reply sets the panel up.
    protected virtual void RequestStanding()
    {
        PortRegistry.get_Instance().GetPort<LuckyActivityRankPort>().Access(activityId, OnInfoReply);
    }

    public void OnInfoReply(int newScore, int newRank)
    {
        if (this == null) return;
        score = newScore;
        rank = newRank;
        string[] bonus = PortRegistry.get_Instance().GetPort<LuckyActivityRankPort>().bonusTable;
        if (bonus != null) bonusTable = bonus;
        WireButtons();
        Refresh();
        MaskWindow.Unlock();
        ShowPendingAwards();
    }

    public virtual void WireButtons()
    {
        wired = true;
        foreach (ButtonBase b in new[] { broadcastButton, awardsSecondButton, awardsFirstButton, freeButton, onceButton, tenButton })
            if (b != null) b.SetOwnerWindow(host);
        if (freeButton != null) freeButton.clickCallback = delegate { Draw(0, 1, 0, 1, 1); };
        if (onceButton != null) onceButton.clickCallback = delegate { Draw(0, 0, 0, 1, 1); };
        if (tenButton != null) tenButton.clickCallback = delegate { Draw(1, 1, 1, 10, 2); };
        if (awardsFirstButton != null) awardsFirstButton.clickCallback = delegate(GameObject b) { OpenAwards(b.name); };
        if (awardsSecondButton != null) awardsSecondButton.clickCallback = delegate(GameObject b) { OpenAwards(b.name); };
        if (broadcastButton != null) broadcastButton.clickCallback = delegate { OpenBroadcasts(); };
    }

    // ---- drawing ----

    private bool Affords(int option)
    {
        LuckyDrawOption o = draw.options[option];
        Player p = PlayerManager.GetInstance().player;
        int price = o.GetDrawCost(draw.freePulls);
        return CanAfford(draw.freePulls, o.GetCostCurrency(), price, p.currency1, p.currency2,
            () => StorageManager.GetInstance().HasPropCount(o.GetCostItemSid(), price));
    }

    // True when the storages stop the draw, with its message box.
    // The text of a full equipment storage, for a panel whose draws also
    // bring equipment; null when only the card storage is checked.
    protected virtual string EquipStorageTextKey { get { return null; } }

    public bool CheckStorage()
    {
        StorageManager storage = StorageManager.GetInstance();
        TextTableManager texts = TextTableManager.GetInstance();
        if (storage.CardStorageLacksRoom(1))
        {
            MessageWindow.Show(texts.GetText(StorageFullTextKey));
            return true;
        }
        if (EquipStorageTextKey != null && storage.EquipStorageLacksRoom(1))
        {
            MessageWindow.Show(texts.GetText(EquipStorageTextKey));
            return true;
        }
        // A mail storage whose size the server never gave stops nothing.
        if (storage.tempItems.GetCapacity() > 0 && storage.WouldOverflow(OverflowRoom))
        {
            WindowManager.get_Instance().ShowConfirm(texts.GetText(OverflowTextKey), delegate(MessageHandle answer)
            {
                if (answer.resultCode != 0) WindowManager.get_Instance().OpenWindowWithCallback<MailWindow>(delegate(MailWindow w) { w.SelectTab(1); });
            });
            return true;
        }
        return false;
    }

    public void Draw(int afford, int lack, int option, int count, int mode)
    {
        if (draw == null || draw.options == null || draw.options.Length <= Math.Max(option, Math.Max(afford, lack))) return;
        if (CheckStorage()) return;
        if (Affords(afford))
        {
            lastOption = option;
            PortRegistry.get_Instance().GetPort<LuckyDrawPort>().Access(count, draw.sid, mode, activityId, draw, OnDrawReply);
            return;
        }
        string text = GetLackText(lack);
        if (!PremiumLackLeavesHost) MessageWindow.Show(text);
        else if (draw.options[lack].GetCostCurrency() == 2)
        {
            if (host != null && !Alt) host.CloseWindow();
            MessageWindow.ShowAltConfirm(text);
        }
        else MessageWindow.Show(text);
    }

    // A premium-currency shortage closes the host and offers the top-up.
    protected virtual bool PremiumLackLeavesHost { get { return true; } }

    public string GetLackText(int option)
    {
        LuckyDrawOption o = draw.options[option];
        TextTableManager texts = TextTableManager.GetInstance();
        string key = PriceNameTextKey(o.GetCostCurrency());
        string name = key != null ? texts.GetText(key) : "";
        if (o.GetCostCurrency() == 3)
        {
            PropSample prop = PropSampleManager.GetInstance().GetSample(o.GetCostItemSid());
            if (prop != null) name = prop.name;
        }
        return name + texts.GetText(LackTextKey);
    }

    public void OnDrawReply(LuckyDrawResults results)
    {
        ShowHeldGems();
        ShowDrawResults(results);
    }

    // The gems held, as a draw's reply or the gems' push leaves them, show
    // at once, under a reveal too: only the balance, which stands for the
    // premium currency alone.
    public void ShowHeldGems()
    {
        if (draw == null || draw.options == null || draw.options.Length < 2 || draw.options[0].GetCostCurrency() != 2) return;
        SetLabel(balanceLabel, BalancePrefix + PlayerManager.GetInstance().player.currency2);
    }

    // The results over the panel in the reveal window; the draw counts at
    // once.
    protected virtual void ShowDrawResults(LuckyDrawResults results)
    {
        if (lastOption >= 0) draw.RecordPurchase(lastOption);
        WindowBase owner = host;
        int activity = activityId;
        LuckyDrawActivityPanel self = this;
        WindowManager.get_Instance().OpenPopupWithCallback<LuckyDrawShowWindow>(delegate(LuckyDrawShowWindow w)
        {
            w.Init(results, draw, 1, activity);
            if (self != null && self.Alt) return;
            if (owner != null) owner.PlayCloseAnimation();
            w.onDestroyCallbacks.Add(delegate
            {
                if (owner != null && !owner.IsDestroyed()) owner.ShowWindow();
                if (self != null) self.RequestStanding();
            });
        });
    }

    public void OpenAwards(string clicked)
    {
        int page = clicked == AwardsFirstName ? 0 : clicked == AwardsSecondName ? 1 : -1;
        if (page < 0) return;
        WindowBase owner = host;
        int activity = activityId, shownScore = score;
        bool alt = Alt;
        WindowManager.get_Instance().OpenPopupWithCallback<LucklyActivityAwardWindow>(delegate(LucklyActivityAwardWindow w)
        {
            w.InitOnPage(activity, shownScore, page);
            if (alt) return;
            if (owner != null) owner.PlayCloseAnimation();
            w.onDestroyCallbacks.Add(delegate { if (owner != null && !owner.IsDestroyed()) owner.ShowWindow(); });
        });
    }

    // ---- drawing the panel ----

    public void Refresh()
    {
        StartTimer();
        UpdateCountdown();
        ShowFeaturedCard();
        ShowStanding();
        ShowPriceIcons();
        ShowPrices();
        RefreshRadioButton();
        if (rankList != null && ShowsRanking) rankList.Init(RankListKind, RankManager.GetInstance().luckyActivityRows, host);
    }

    protected virtual bool ShowsRanking { get { return true; } }

    // Also the timer's tick: a panel gone from the engine stops it.
    public virtual void UpdateCountdown()
    {
        if (this == null || countdownLabel == null)
        {
            StopTimer();
            return;
        }
        int now = GameUtil.GetServerTimeSeconds();
        Window w = WindowAt(start, end, now);
        SetDrawButtons(w == Window.Running || w == Window.Throughout);
        // Open throughout, there is no time to count down to.
        countdownLabel.gameObject.SetActive(w == Window.Before || w == Window.Running);
        if (w == Window.Running)
            countdownLabel.text = Alt ? GetText(EndsInTextKey).Replace(Placeholder, TimeKit.FormatClock((end - now) * 1000.0))
                : TimeKit.FormatClock((end - now) * 1000.0);
        else if (w == Window.Before) countdownLabel.text = GetText(StartsInTextKey).Replace(Placeholder, TimeKit.FormatClock((start - now) * 1000.0));
    }

    protected void SetDrawButtons(bool usable)
    {
        foreach (ButtonBase b in new[] { freeButton, onceButton, tenButton })
            if (b != null) b.SetDisabled(!usable);
    }

    protected virtual int RankListKind { get { return RankKind; } }

    // The broadcasts' channel.
    protected virtual int RadioChannel { get { return RadioKind; } }

    protected virtual void ShowStanding() { ShowRankAndCard(); }

    public void ShowRankAndCard()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        SetLabel(scoreLabel, texts.GetTextWithOneArg(ScoreTextKey, score));
        if (rankLabel != null)
        {
            bool ranked = score != 0;
            if (!Alt)
            {
                rankLabel.gameObject.SetActive(ranked);
                if (rankOther != null) rankOther.SetActive(!ranked);
            }
            rankLabel.text = !ranked ? GetText(NotRankedTextKey) : texts.GetTextWithOneArg(RankTextKey, rank < 0 ? UnrankedLiteral : rank.ToString());
        }
        if (card != null) SetLabel(cardNameLabel, QualityManager.GetQualityColorTag(card.GetQuality()) + card.GetName());
        if (card != null && Alt) ShowQualityName();
        ShowNextBonus();
    }

    protected virtual void ShowQualityName() { }

    public void ShowNextBonus()
    {
        if (hintLabel == null || draw == null) return;
        if (!BonusOn(bonusTable))
        {
            hintLabel.text = draw.GetDescription();
            return;
        }
        string name;
        int n = NearestBonus(bonusTable, 1 + draw.GetTotalBoughtPulls(), out name);
        hintLabel.text = n == 0 ? "" : n <= 1 ? GetText(BonusNextTextKey, name) : GetText(BonusInTextKey, n, name);
    }

    // Only a draw priced in premium currency shows its prices and balance.
    // A draw paid in gold or props shows its prices too: its icons stand
    // beside the price labels whatever the currency, so leaving the labels
    // blank would show icons with no amount. Only the balance is the
    // premium currency's alone: a draw whose first price is in another
    // currency hides it, gem icon and all, rather than show the icon with
    // no amount beside it.
    public void ShowPrices()
    {
        if (draw == null || draw.options == null || draw.options.Length < 2) return;
        bool premium = draw.options[0].GetCostCurrency() == 2;
        if (premium) SetLabel(balanceLabel, BalancePrefix + PlayerManager.GetInstance().player.currency2);
        ShowBalance(premium);
        bool free = draw.HasFreePulls();
        Show(freeButton, free);
        Show(onceButton, !free);
        Show(tenButton, !free);
        if (free)
        {
            SetLabel(freePriceLabel, PricePrefix + draw.options[0].GetDrawCost(draw.freePulls));
            SetButtonText(freeButton, GetText(FreeDrawsTextKey, draw.freePulls));
            return;
        }
        SetButtonText(onceButton, GetText(DrawCountTextKey, draw.options[0].GetPullsPerPurchase()));
        SetButtonText(tenButton, GetText(DrawCountTextKey, draw.options[1].GetPullsPerPurchase()));
        SetLabel(oncePriceLabel, PricePrefix + draw.options[0].GetDrawCost(0));
        SetLabel(tenPriceLabel, PricePrefix + draw.options[1].GetDrawCost(0));
    }

    // The featured card in its slot: the slot's first child, or one made
    // from the slot prefab; a tap opens its page in the card book.
    public void ShowFeaturedCard()
    {
        if (cardSlot == null || card == null) return;
        GameObject slot = cardSlot.childCount > 0 ? cardSlot.GetChild(0).gameObject
            : cardSlotPrefab == null ? null : UIToolkitUtil.AddChild(cardSlot.gameObject, cardSlotPrefab);
        if (slot == null) return;
        slot.SetActive(true);
        RoleView view = slot.GetComponent<RoleView>();
        if (view != null)
        {
            view.detailMode = CardDetailMode;
            view.suppressInTeamMark = false;
            // The panel writes the card's name beside the slot.
            view.namedBeside = cardNameLabel != null;
            Card shown = card;
            WindowBase owner = host;
            if (Alt) view.Init(card, host, delegate { CardBookWindow.ShowCard(shown, CardDetailMode, null); });
            else view.Init(card, host, delegate
            {
                if (owner != null) owner.PlayCloseAnimation();
                CardBookWindow.ShowCard(shown, CardDetailMode, delegate { if (owner != null && !owner.IsDestroyed()) owner.ShowWindow(); });
            });
        }
        if (Alt) return;
        UIAtlasSprite frame = slot.GetComponent<UIAtlasSprite>();
        if (frame != null) frame.spriteName = QualityManager.GetQualityEdgeSprite(card.GetQuality());
        if (slot.transform.childCount > 0) slot.transform.GetChild(0).gameObject.SetActive(false);
    }

    // Each price by the icon of the currency it is paid in: the free and
    // the single draw's of the first option, the ten draw's of the second
    // (which need not be the same); an unknown currency leaves its icon.
    public void ShowPriceIcons()
    {
        if (draw == null || draw.options == null || draw.options.Length == 0) return;
        for (int i = 0; i < priceIcons.Length; i++)
        {
            int option = i == TenPriceIcon && draw.options.Length > 1 ? 1 : 0;
            int currency = draw.options[option].GetCostCurrency();
            if (priceIcons[i] != null && currency >= 1 && currency <= PriceSprites.Length) priceIcons[i].spriteName = PriceSprites[currency - 1];
        }
    }

    // The ten draw's price icon among the price icons.
    public const int TenPriceIcon = 2;

    // The broadcasts of the draws: the button works while there are some;
    // shut, a tap says there are none yet.
    public const string NoBroadcastsKey = "lucky_radio_none";

    public void RefreshRadioButton()
    {
        if (broadcastButton == null) return;
        string[] lines = RadioManager.GetInstance().GetAll(RadioChannel);
        bool none = lines == null || lines.Length == 0;
        broadcastButton.SetDisabled(none);
        broadcastButton.offText = none ? TextTableManager.GetInstance().GetText(NoBroadcastsKey) : null;
        ShowBroadcastCaption(broadcastButton, none);
    }

    // A shut broadcasts button says that nothing was broadcast yet, on a
    // plain dark plate in place of the button's face, so it reads neither
    // as broken nor as a control; a tap still says why.
    public const string BroadcastsCaptionKey = "caption_broadcasts";
    public const string NoBroadcastsCaptionKey = "caption_broadcasts_none";

    public static void ShowBroadcastCaption(ButtonBase button, bool none)
    {
        if (button == null) return;
        Transform label = button.transform.Find("Label");
        UITextLabel text = label == null ? null : label.GetComponent<UITextLabel>();
        if (text == null) return;
        text.text = TextTableManager.GetInstance().GetText(none ? NoBroadcastsCaptionKey : BroadcastsCaptionKey);
        UIPushButton push = button.GetComponent<UIPushButton>();
        if (push != null) push.disabledSpriteName = none ? PlainPlateSprite : ShutButtonSprite;
        UIAtlasSprite face = button.GetComponent<UIAtlasSprite>();
        if (face != null && none) face.spriteName = PlainPlateSprite;
    }

    public const string PlainPlateSprite = "bar_back";
    public const string ShutButtonSprite = "btn_blue_disabled";

    public void OpenBroadcasts()
    {
        if (RadioChannel != RadioKind)
        {
            int channel = RadioChannel;
            WindowManager.get_Instance().OpenPopupWithCallback<LuckyRadioWindow>(delegate(LuckyRadioWindow w) { w.Init(RadioManager.GetInstance().GetAll(channel)); });
            return;
        }
        if (broadcastSetUp == null) broadcastSetUp = ShowBroadcasts;
        WindowManager.get_Instance().OpenPopupWithCallback<LuckyRadioWindow>(broadcastSetUp);
    }

    public static void ShowBroadcasts(LuckyRadioWindow w)
    {
        w.Init(RadioManager.GetInstance().GetAll(RadioKind));
    }

    // Awards the activity gave while the panel was away (its ranking
    // awards) wait under the lucky draw's source; they show once, in the
    // all-awards window, with a line when a card was among them.
    public void ShowPendingAwards()
    {
        AwardMailbox box = AwardMailboxes.GetMailbox(PendingAwardsKey);
        AwardRecord[] waiting = box.PeekAll();
        box.Reset();
        if (waiting == null || waiting.Length == 0) return;
        PrizeSample[] prizes = AwardManager.GetInstance().ParseAwards(waiting);
        TextTableManager texts = TextTableManager.GetInstance();
        if (HeroRoadManager.GetInstance().AddCardAwards(prizes))
            WindowManager.get_Instance().ShowMessageLine(texts.GetText(PendingCardTextKey));
        string tip = texts.GetText(PendingTipTextKey);
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            w.Init(prizes, 0, 0);
            w.SetTip(tip);
        });
    }

    private static void Show(ButtonBase b, bool shown) { if (b != null) b.gameObject.SetActive(shown); }

    // The balance's label and its icon stand under one parent; a panel
    // whose label has no parent of its own hides the label alone.
    private void ShowBalance(bool shown)
    {
        if (balanceLabel == null) return;
        Transform block = balanceLabel.transform.parent;
        GameObject o = block != null && block != transform ? block.gameObject : balanceLabel.gameObject;
        o.SetActive(shown);
    }

    protected static void SetButtonText(ButtonBase b, string text)
    {
        UITextLabel label = b == null ? null : b.GetComponentInChildren<UITextLabel>();
        if (label != null) label.text = text;
    }

    private static void SetLabel(UITextLabel label, string text) { if (label != null) label.text = text; }

    public void StopTimer()
    {
        if (timer == null) return;
        TimerManager.get_Instance().RemoveTimer(timer);
        timer = null;
    }

    private void StartTimer()
    {
        if (timer != null) return;
        timer = TimerManager.get_Instance().CreateTimer(TickMs);
        timer.SetOnTick(UpdateCountdown);
        timer.Start(true);
    }

    // A window over the panel's (the awards, the card book) hides it; back
    // in view, its countdown goes on.
    void OnEnable() { if (wired) StartTimer(); }

    void OnDisable() { StopTimer(); }

    void OnDestroy() { Cleanup(); }

    protected virtual void Cleanup()
    {
        StopTimer();
        RadioManager.GetInstance().ClearChannel(RadioChannel);
        RankManager.GetInstance().luckyActivityRows.Clear();
    }
}
