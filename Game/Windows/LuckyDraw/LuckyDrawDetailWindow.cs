// One lucky draw: its name, the showcase of featured prizes and the ring
// they turn on, the hint
// towards the next guaranteed prize, the free-draw timer, what the player
// owns of the draw's currency and the single and multi draws. A draw is
// checked for storage room and affordability before it is sent; its results
// go to the reveal.
using System;
using System.Collections;
using System.Collections.Generic;
using NuvraEngine;

public class LuckyDrawDetailWindow : WindowBase
{
    public const string CloseName = "close";
    public const string PrizeUidPrefix = "prize_";
    public const string SingleName = "single";
    public const string MultiName = "multi";
    public const int GuideStep = 7004000;
    public const int ReportLevel = 6;
    public const int SingleReport = 58;
    public const int MultiReport = 57;
    public const int DrawSound = 600058;
    public const float StartDelay = 0.3f;
    public const float LayoutX = -60f;
    public const int LayoutMovedKind = 2;
    public const int BagRoomNeeded = 20;
    public const int MultiDraws = 10;
    public const int SingleKind = 1;
    public const int MultiKind = 2;
    public const string CostPrefix = "x";
    public const string BackgroundName = "bg_lucky_draw";
    public const string ZeroText = "0";

    public const string CountdownTextKey = "lucky_free_in";
    public const string MoneyNameKey = "lucky_money_name";
    public const string GemsNameKey = "lucky_gems_name";
    public const string NotEnoughKey = "lucky_not_enough";
    public const string CardStorageFullKey = "lucky_card_storage_full";
    public const string BagFullKey = "lucky_bag_full";
    public const string BagGoKey = "lucky_bag_go";
    public const string BagCancelKey = "lucky_bag_cancel";
    public const string MultiCaptionKey = "lucky_draw_times";
    // The multi button's picture by its number of draws; pictures exist
    // from two draws to a full ten.
    public const string MultiPictureFormat = "picture/lucky_multi_{0}";
    public const int LeastPictureCount = 2;

    // The currency icons by currency kind (1 money, 2 gems, 3 a prop).
    public static readonly string[] CurrencyIcons = { "", "currency_gold", "currency_gem", "currency_prop" };

    public ButtonBase singleButton;
    public ButtonBase multiButton;
    public GameObject singleCostGroup;
    public UITextLabel singleCostLabel;
    public UITextLabel multiCostLabel;
    public UIAtlasSprite singleCostIcon;
    public UIAtlasSprite multiCostIcon;
    public GameObject singleStartFx;
    public GameObject multiStartFx;
    public GameObject singleIdleFx;
    public GameObject multiIdleFx;
    public GameObject layoutBlock;
    public UITextLabel balanceLabel;
    public UITextLabel hintLabel;
    public GameObject gemsMark;
    public UIAtlasSprite balanceIcon;
    // The balance of the multi draw's currency where it is not the single
    // draw's: gems for a draw of ten when one draw costs coins.
    public GameObject multiBalanceBlock;
    public UITextLabel multiBalanceLabel;
    public UIAtlasSprite multiBalanceIcon;
    public PrizeCarousel showcase;
    // The ring of the featured prizes. Its slots stand beside the turning
    // node, not on it (they would turn edge-on with it), so the window
    // hands them to the ring.
    public RingCardGroup prizeRing;
    public RingCardButton[] prizeSlots = new RingCardButton[0];
    // One card object a featured sample, so a refill finds the slot that
    // already shows it.
    [NonSerialized] public readonly Dictionary<int, Card> prizeCards = new Dictionary<int, Card>();
    public UITextLabel freeTag;
    public UITextLabel timerLabel;
    public UITextLabel titleText;
    public UITextLabel multiCaption;
    public UITextureImage multiPicture;
    [NonSerialized] public LuckyDraw draw;
    [NonSerialized] public int lastDrawKind = -1;
    [NonSerialized] public bool reducedMulti;
    [NonSerialized] public int reducedCount;
    [NonSerialized] public bool fullMultiDraw;
    // The draw's picture count shown on the multi button.
    [NonSerialized] public int multiShownCount;

    private static Action<MessageWindow> storageFullPrompt;
    private static Action<MessageHandle> storageFullAnswer;

    private static Player Me { get { return PlayerManager.GetInstance().player; } }

    public void Init(LuckyDraw shown)
    {
        draw = shown;
        RefreshAll();
    }

    public void RefreshAll()
    {
        if (draw == null) return;
        LoadCurrencyIcons();
        SetTitle(draw.GetName());
        if (titleText != null) titleText.text = draw.GetName();
        RefreshBalance();
        RefreshButtons();
        RefreshShowcase();
        RefreshPrizeRing();
        RefreshGuaranteeText();
    }

    public override void OnBegin()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideStep)) guide.ShowGuide();
        MaskWindow.Unlock();
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(BackgroundName);
    }

    public override void Refresh()
    {
        if (singleIdleFx != null) singleIdleFx.SetActive(true);
    }

    // What the draw costs and the balance shows: 1 money, 2 gems, 3 its
    // item; 0 before a draw is shown.
    public int CurrencyKind { get { return draw == null || draw.options == null || draw.options.Length == 0 ? 0 : draw.options[0].GetCostCurrency(); } }

    private void LoadCurrencyIcons()
    {
        int kind = CurrencyKind;
        string icon = kind >= 1 && kind < CurrencyIcons.Length ? CurrencyIcons[kind] : "";
        foreach (UIAtlasSprite s in new[] { balanceIcon, singleCostIcon, multiCostIcon })
            if (s != null && icon.Length > 0) s.spriteName = icon;
    }

    // The full multi draw is paid in its own option's currency, which need
    // not be the single draw's; its price stands by that currency's icon.
    // A reduced multi draw is so many single draws, paid as they are.
    public static int MultiCurrencyKind(LuckyDraw d, bool reduced)
    {
        if (d == null || d.options == null || d.options.Length == 0) return 0;
        return d.options[!reduced && d.options.Length > 1 ? 1 : 0].GetCostCurrency();
    }

    private void ShowMultiCurrency()
    {
        int kind = MultiCurrencyKind(draw, reducedMulti);
        if (multiCostIcon != null && kind >= 1 && kind < CurrencyIcons.Length) multiCostIcon.spriteName = CurrencyIcons[kind];
        ShowMultiBalance(kind);
    }

    private void ShowMultiBalance(int kind)
    {
        if (multiBalanceBlock == null) return;
        bool own = (kind == 1 || kind == 2) && kind != CurrencyKind;
        multiBalanceBlock.SetActive(own);
        if (!own) return;
        if (multiBalanceIcon != null) multiBalanceIcon.spriteName = CurrencyIcons[kind];
        long held = kind == 2 ? Me.currency2 : Me.currency1;
        long cost = draw.options.Length > 1 ? draw.GetDrawCost(1) : 0;
        // Short of the multi draw's price, the line says by how much: its tap
        // then offers to top the balance up.
        SetText(multiBalanceLabel, held < cost && !draw.HasFreePulls()
            ? TextTableManager.GetInstance().GetTextWithTwoArgs(ShortByKey, held, cost - held) : held.ToString());
    }

    public const string ShortByKey = "lucky_detail_short_by";

    // ---- the balance and the multi draw ----

    public void RefreshBalance()
    {
        switch (CurrencyKind)
        {
            case 2:
                SetText(balanceLabel, Me.currency2.ToString());
                if (!draw.HasFreePulls()) ShowMultiCount(draw.options.Length > 1 ? draw.options[1].GetPullsPerPurchase() : 0);
                fullMultiDraw = true;
                reducedMulti = false;
                break;
            case 1:
                SetText(balanceLabel, Me.currency1.ToString());
                UpdateMultiDrawOption(Me.currency1);
                break;
            case 3:
                int held = StorageManager.GetInstance().GetPropCount(draw.GetCostItemSid());
                SetText(balanceLabel, held > 0 ? held.ToString() : ZeroText);
                UpdateMultiDrawOption(held);
                break;
        }
    }

    public void UpdateMultiDrawOption(long owned)
    {
        if (draw.HasFreePulls() || draw.options.Length < 2) return;
        LuckyDrawGuarantee.Multi m = LuckyDrawGuarantee.MultiDraw(owned, draw.GetDrawCost(0), draw.GetDrawCost(1), draw.options[1].GetPullsPerPurchase());
        reducedMulti = m.reduced;
        reducedCount = m.reduced ? m.count : 0;
        fullMultiDraw = !m.reduced;
        ShowMultiCount(m.count);
    }

    private void ShowMultiCount(int n)
    {
        multiShownCount = n;
        if (multiCaption != null) multiCaption.text = TextTableManager.GetInstance().GetTextWithOneArg(MultiCaptionKey, n.ToString());
        if (multiPicture == null) return;
        bool drawn = n >= LeastPictureCount && n <= MultiDraws;
        if (!drawn) EngineLog.LogWarning("lucky draw: no multi draw picture for " + n + " draws");
        multiPicture.gameObject.SetActive(drawn);
        if (drawn) ResourcesManager.get_Instance().LoadBundle(MultiPictureName(n), multiPicture);
    }

    public static string MultiPictureName(int draws) { return string.Format(MultiPictureFormat, draws); }

    // ---- the buttons ----

    public void RefreshButtons()
    {
        SetShown(singleButton, false);
        SetShown(multiButton, false);
        if (draw.HasFreePulls())
        {
            if (singleButton != null) singleButton.SetDisabled(!draw.CanBuy(0));
            SetShown(singleButton, true);
            int cost = draw.GetDrawCost(0);
            if (singleCostIcon != null) singleCostIcon.enabled = cost != 0;
            SetText(singleCostLabel, cost == 0 ? "" : CostPrefix + cost);
        }
        else
        {
            if (singleButton != null) singleButton.SetDisabled(!draw.CanBuy(0));
            SetShown(singleButton, true);
            if (singleCostIcon != null) singleCostIcon.enabled = true;
            SetText(singleCostLabel, CostPrefix + draw.GetDrawCost(0));
            if (draw.options.Length > 1)
            {
                if (multiButton != null) multiButton.SetDisabled(!draw.CanBuy(1));
                SetShown(multiButton, true);
                if (multiCostIcon != null) multiCostIcon.enabled = true;
                long price = reducedMulti ? (long)reducedCount * draw.GetDrawCost(0) : draw.GetDrawCost(1);
                SetText(multiCostLabel, CostPrefix + price);
                ShowMultiCurrency();
            }
        }
        if (gemsMark != null) gemsMark.SetActive(CurrencyKind == 2);
    }

    public void RefreshFreeState()
    {
        bool ready = draw.IsFreeDrawReady();
        if (freeTag != null) freeTag.gameObject.SetActive(ready);
        GameObject balanceBlock = balanceIcon != null && balanceIcon.transform.parent != null ? balanceIcon.transform.parent.gameObject : null;
        if (balanceBlock != null) balanceBlock.SetActive(!ready);
        if (singleCostIcon != null) singleCostIcon.gameObject.SetActive(!ready);
        if (singleCostLabel != null) singleCostLabel.gameObject.SetActive(!ready);
        if (singleCostGroup != null) singleCostGroup.SetActive(!ready);
        if (ready) SetText(timerLabel, "");
    }

    public void Update()
    {
        if (draw == null) return;
        string text = draw.GetTimeText();
        if (!string.IsNullOrEmpty(text))
        {
            SetText(timerLabel, text);
            return;
        }
        if (draw.GetNextFreeTime() == -1) SetText(timerLabel, "");
        else if (draw.IsFreeDrawReady()) RefreshFreeState();
        else
        {
            if (freeTag != null) freeTag.gameObject.SetActive(false);
            long ms = ((long)draw.GetNextFreeTime() - GameUtil.GetServerTimeSeconds()) * 1000L;
            SetText(timerLabel, TextTableManager.GetInstance().GetTextWithOneArg(CountdownTextKey, TimeKit.FormatClock(ms)));
        }
    }

    // ---- the hint and the showcase ----

    public void RefreshGuaranteeText()
    {
        LuckyDrawSample s = draw.GetSample();
        if (s.value2 == LayoutMovedKind && layoutBlock != null)
        {
            Vector3 p = layoutBlock.transform.localPosition;
            layoutBlock.transform.localPosition = new Vector3(LayoutX, p.y, p.z);
        }
        LuckyDrawGuarantee.Hint h = LuckyDrawGuarantee.Compute(s.labels, draw.GetDrawsDone());
        SetText(hintLabel, LuckyDrawGuarantee.Text(h, draw.GetDescription()));
    }

    public void RefreshShowcase()
    {
        if (showcase != null) showcase.Init(draw.GetShowcaseSids(), draw.GetShowcaseAwardType());
    }

    // The featured cards on the ring: a card shown already keeps its slot,
    // a new one takes the first free slot, and cards no longer featured
    // leave. Equipment and star souls have no ring form; a sample the card
    // table lacks is logged and left out.
    public void RefreshPrizeRing()
    {
        if (prizeRing == null) return;
        if (prizeRing.slots == null || prizeRing.slots.Length == 0) prizeRing.slots = prizeSlots;
        List<Card> featured = new List<Card>();
        if (draw.GetShowcaseAwardType() == LuckyDrawResult.CardType)
        {
            foreach (int sid in draw.GetShowcaseSids())
            {
                Card c;
                if (!prizeCards.TryGetValue(sid, out c))
                {
                    if (!IsKnownCard(sid))
                    {
                        Debug.LogWarning("lucky draw " + draw.sid + ": no card " + sid + " for the prize ring");
                        continue;
                    }
                    prizeCards[sid] = c = CardManager.GetInstance().CreateCard(PrizeUidPrefix + sid, sid, 0, 0);
                }
                featured.Add(c);
            }
        }
        prizeRing.ClearCardsNotIn(featured);
        foreach (Card c in featured)
        {
            RingCardButton slot = prizeRing.FindSlotByCard(c) ?? prizeRing.GetFreeSlot();
            if (slot == null) break;
            slot.SetCard(c);
        }
        prizeRing.RefreshSlotWidgets();
        prizeRing.PlaceSlots(true);
    }

    private static bool IsKnownCard(int sid)
    {
        try { return CardSampleManager.GetInstance().GetSample(sid) != null; }
        catch (ConfigException) { return false; }
    }

    private static void SetText(UITextLabel l, string text)
    {
        if (l != null) l.text = text;
    }

    private static void SetShown(Component c, bool on)
    {
        if (c != null && c.GetInstanceID() != 0) c.gameObject.SetActive(on);
    }

    // ---- the clicks ----

    public override void ButtonClicked(string name) { ClickGuarded("lucky draw", name, Clicked); }

    private void Clicked(string name)
    {
        switch (name)
        {
            case CloseName:
                CloseWindow();
                return;
            case SingleName:
                if (Me.level == ReportLevel) GameController.ReportGameStepEx(SingleReport, true);
                if (CheckStorageFull()) return;
                if (!draw.IsFreeDrawReady() && !CanAfford(0))
                {
                    ShowShortage(0);
                    return;
                }
                PlaySound();
                float delay = 0f;
                if (singleStartFx != null)
                {
                    singleStartFx.SetActive(true);
                    delay = StartDelay;
                }
                if (singleIdleFx != null) singleIdleFx.SetActive(false);
                After(delay, SendSingleDraw);
                return;
            case MultiName:
                if (Me.level == ReportLevel) GameController.ReportGameStepEx(MultiReport, true);
                if (CheckStorageFull()) return;
                if (fullMultiDraw && !CanAfford(1))
                {
                    ShowShortage(1);
                    return;
                }
                PlaySound();
                if (multiStartFx != null) multiStartFx.SetActive(true);
                if (multiIdleFx != null) multiIdleFx.SetActive(false);
                After(StartDelay, SendMultiDraw);
                return;
        }
        MaskWindow.Unlock();
    }

    private static void PlaySound()
    {
        SoundManager sound = SoundManager.GetInstance();
        if (sound != null) sound.PlaySound(DrawSound);
    }

    private void After(float seconds, Action then)
    {
        if (HasObject) StartCoroutine(SceneLoader.DelayCall(then, seconds));
        else then();
    }

    // What the player owns of an option's currency pays its next draw (free
    // draws always do); an unknown currency never does. Sums in 64 bits.
    public bool CanAfford(int option)
    {
        if (draw.HasFreePulls()) return true;
        if (draw.options == null || option >= draw.options.Length) return false;
        long cost = draw.GetDrawCost(option);
        if (cost < 0) return false;
        LuckyDrawOption o = draw.options[option];
        switch (o.GetCostCurrency())
        {
            case 1: return Me.currency1 >= cost;
            case 2: return Me.currency2 >= cost;
            case 3: return StorageManager.GetInstance().HasPropCount(o.GetCostItemSid(), (int)System.Math.Min(cost, int.MaxValue));
        }
        return false;
    }

    public string GetShortageText(int option)
    {
        TextTableManager texts = TextTableManager.GetInstance();
        string currency = "";
        LuckyDrawOption o = draw.options[option];
        switch (o.GetCostCurrency())
        {
            case 1: currency = texts.GetText(MoneyNameKey); break;
            case 2: currency = texts.GetText(GemsNameKey); break;
            case 3:
                PropSample p = PropSampleManager.GetInstance().GetSample(o.GetCostItemSid());
                currency = p == null ? "" : p.name;
                break;
        }
        return currency + texts.GetText(NotEnoughKey);
    }

    private void ShowShortage(int option)
    {
        string text = GetShortageText(option);
        if (draw.options[option].GetCostCurrency() == 2) MessageWindow.ShowAltConfirm(text);
        else MessageWindow.Show(text);
    }

    // A full card storage, or a temporary storage that could not take what
    // a draw may overflow into, stops the draw. A temporary storage the
    // login never loaded (its timed switch closed) takes nothing and counts
    // as no temporary storage.
    public bool CheckStorageFull()
    {
        StorageManager storage = StorageManager.GetInstance();
        if (storage.CardStorageLacksRoom(1))
        {
            MessageWindow.Show(WindowManager.Text(CardStorageFullKey));
            return true;
        }
        if (storage.tempItems.GetCapacity() > 0 && storage.WouldOverflow(BagRoomNeeded))
        {
            if (storageFullPrompt == null) storageFullPrompt = ShowStorageFullPrompt;
            WindowManager.get_Instance().OpenPopupWithCallback(storageFullPrompt);
            return true;
        }
        return false;
    }

    public static void ShowStorageFullPrompt(MessageWindow w)
    {
        if (storageFullAnswer == null) storageFullAnswer = OnStorageFullAnswer;
        w.Init(2, WindowManager.Text(BagGoKey), WindowManager.Text(BagCancelKey), WindowManager.Text(BagFullKey), storageFullAnswer);
    }

    // The confirm leads to the mailbox's temporary storage, the draw windows
    // closed behind it.
    public static void OnStorageFullAnswer(MessageHandle answer)
    {
        if (answer == null || answer.resultCode != 1) return;
        WindowManager windows = WindowManager.get_Instance();
        LuckyDrawDetailWindow detail = windows.FindWindow<LuckyDrawDetailWindow>();
        if (detail != null)
        {
            LuckyDrawListWindow list = detail.previousWindow as LuckyDrawListWindow;
            if (list != null) list.DestroyWindow();
            detail.CloseWindow();
        }
        windows.OpenWindowWithCallback<MailWindow>(delegate(MailWindow m) { m.SelectTab(1); });
    }

    // ---- the requests ----

    private static LuckyDrawPort Port { get { return PortRegistry.get_Instance().GetPort<LuckyDrawPort>(); } }

    public void SendSingleDraw()
    {
        lastDrawKind = 0;
        Port.Access(1, draw.sid, SingleKind, draw, OnSingleDrawReply);
    }

    public void SendMultiDraw()
    {
        lastDrawKind = 1;
        if (reducedMulti) Port.Access(reducedCount, draw.sid, SingleKind, draw, OnMultiDrawReply);
        else Port.Access(MultiDraws, draw.sid, MultiKind, draw, OnMultiDrawReply);
    }

    public void OnSingleDrawReply(LuckyDrawResults results) { ShowDrawResult(results, 0, 1); }

    // A reduced multi draw was so many single draws, and is counted so.
    public void OnMultiDrawReply(LuckyDrawResults results)
    {
        bool reduced = reducedMulti;
        int count = reducedCount;
        reducedMulti = false;
        reducedCount = 0;
        if (reduced) ShowDrawResult(results, 0, count);
        else ShowDrawResult(results, 1, 1);
    }

    public void ShowDrawResult(LuckyDrawResults results, int option, int times)
    {
        for (int i = 0; i < times; i++) draw.RecordPurchase(option);
        LuckyDraw shown = draw;
        WindowManager.get_Instance().OpenPopupWithCallback<LuckyDrawShowWindow>(delegate(LuckyDrawShowWindow w) { w.Init(results, shown); });
    }
}
