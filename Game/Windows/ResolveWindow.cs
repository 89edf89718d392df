// The card resolve window: the player ticks cards to break down into the
// three resolve props and coins. Four labels show what is held of each and
// what the ticked cards would add; the resolve button sends the cards.
// Nothing is sent when an amount would reach its cap, and valuable or
// upgraded cards are only broken down after a warning; upgraded ones may
// instead go to the strengthening's inherit tab.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;
using NuvraEngine;

public class ResolveWindow : WindowBase
{
    public const string CloseName = "close";
    public const string ResolveName = "resolve";

    public static readonly int[] YieldProps = { 71150, 71151, 71232 };
    // The lists of quality 1 to 4: better cards are never offered.
    public static readonly int[] ListQualities = { 1, 2, 3, 4 };
    public const int AmountCap = 999999;
    public const int ResolvedSound = 600047;
    public const int GuideListStep = 201005000;
    public const int GuideResolveStep = 201006000;
    public const int GuideConfirmStep = 201006100;
    public const int GuideResultStep = 201006200;
    public const int GuideCloseStep = 201007000;
    public const int NeverResolvedState = 4;
    public const int QualityWarned = 4;

    // A yield label: "held + gain", "+gain" when nothing is held, "held"
    // or "0" without a gain. A label shows a gain exactly when it holds '+'.
    public const string GainJoiner = " + ";
    public const string GainOnly = "+";
    public const string NothingHeld = "0";
    public const string WarningSeparator = "\n";
    public const string ResultSeparator = "\n";
    public static readonly Vector3 WarningTextAt = new Vector3(-190f, 45f, 0f);

    public static readonly string[] WarningKeys =
    {
        "resolve_warn_quality", "resolve_warn_level", "resolve_warn_upgraded", "resolve_warn_training", "resolve_warn_skill",
        "resolve_warn_tier", "resolve_warn_star_soul",
    };
    public const string WarningEndReturnableKey = "resolve_warn_end_returnable";
    public const string WarningEndKey = "resolve_warn_end";
    public const string OverflowKey = "resolve_overflow";
    public const string ResultHeadKey = "resolve_result";
    public const string ResultLineKey = "resolve_result_line";
    public const string ResultCoinsKey = "resolve_result_coins";
    public const string InheritCaptionKey = "resolve_inherit";
    public const string InheritSprite = "btn_blue_normal";
    public const string Background = SellWindow.Background;

    public GameObject cardPrefab;
    public ResolveCardList cardList;
    public GameObject hint;
    public ButtonBase resolveButton;
    public UITextLabel[] yieldLabels = new UITextLabel[0];

    [NonSerialized] public List<Card> sortedCards = new List<Card>();
    [NonSerialized] public List<Card> resolvable = new List<Card>();
    [NonSerialized] public readonly List<Card> selectedCards = new List<Card>();
    [NonSerialized] public bool levelledFlag = true;
    [NonSerialized] public bool skillExpFlag;
    [NonSerialized] public int[] shownGains;
    public static List<Card> returnableCards = new List<Card>();

    public bool IsCardSelected(Card card) { return card != null && selectedCards.Contains(card); }
    public bool IsSelected(Card card) { return IsCardSelected(card); }

    public void SelectCard(Card card) { AddCard(card); }
    public void DeselectCard(Card card) { RemoveCard(card); }
    public void AddSelected(Card card) { AddCard(card); }
    public void RemoveSelected(Card card) { RemoveCard(card); }
    public void RefreshSelection() { UpdateYields(); }

    public void AddCard(Card card)
    {
        if (card != null && !selectedCards.Contains(card)) selectedCards.Add(card);
        UpdateYields();
    }

    public void RemoveCard(Card card)
    {
        selectedCards.Remove(card);
        UpdateYields();
    }

    // Opened with nothing chosen yet.
    public void InitEmptySelection()
    {
        selectedCards.Clear();
        Init();
    }

    public void Init()
    {
        SetResolveEnabled(false);
        ShowYields(null);
    }

    public override void OnInit()
    {
        base.OnInit();
        if (cardList != null) cardList.ownerWindow = this;
    }

    public override void OnBegin()
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideResolveStep)) guide.ShowGuide();
        MaskWindow.Unlock();
        RebuildList();
    }

    public override void PlayOpenSound()
    {
        base.PlayOpenSound();
        BackGroundWindow.ChangeTo(Background);
    }

    public override void Refresh() { Reset(null); }

    public void SetHintVisible(bool on) { if (hint != null) hint.SetActive(on); }

    public void ScrollToCard(int position) { if (cardList != null) cardList.SetCardsFrom(resolvable, position); }

    // The cards of list kind 1 in its order, of the four qualities. The
    // quality condition is this list's own: the conditions the other lists
    // of kind 1 share are never changed by it.
    public static SortCondition ListCondition()
    {
        SortCondition shared = SortConditionManager.GetInstance().GetCondition(1);
        SortCondition c = new SortCondition();
        c.sortCondition = shared == null ? null : shared.sortCondition;
        c.siftConditions = shared == null || shared.siftConditions == null ? new Condition[0] : (Condition[])shared.siftConditions.Clone();
        c.AddSiftCondition(new Condition(2, ListQualities));
        return c;
    }

    public void RebuildList()
    {
        sortedCards = SortManager.GetInstance().SortCards(StorageManager.GetInstance().GetCardItems(), ListCondition());
        resolvable = FilterResolvableCards(sortedCards, MainCardUid(), c => ArmyManager.GetInstance().IsCardInTeam(c.uid));
        int start = 0;
        if (GuideManager.GetInstance().IsCurrentStep(GuideListStep))
        {
            int at = resolvable.FindIndex(c => c.sid == GuideManager.guideTargetSid);
            if (at >= 0) start = at;
        }
        if (cardList != null) cardList.SetCardsFrom(resolvable, start);
    }

    private static string MainCardUid()
    {
        Player p = PlayerManager.GetInstance().player;
        return p == null ? null : p.mainCardUid;
    }

    // The cards that may be broken down: not marked, not the main card, with
    // yields, never trained, wearing nothing. A card of a team is left out
    // too: breaking it down would leave the team a hole.
    public static List<Card> FilterResolvableCards(IEnumerable<Card> list, string mainUid, Func<Card, bool> inTeam)
    {
        List<Card> kept = new List<Card>();
        foreach (Card c in list)
        {
            if (c == null || (c.state & 1) != 0 || c.uid == mainUid || c.GetResolveYield() == null || IsTrained(c)
                || c.GetEquipCount() > 0 || c.HasStateFlag(NeverResolvedState) || (inTeam != null && inTeam(c))) continue;
            kept.Add(c);
        }
        return kept;
    }

    private static bool IsTrained(Card c)
    {
        return c.training1 > 0 || c.training2 > 0 || c.training3 > 0 || c.training4 > 0 || c.training5 > 0;
    }

    // What the cards yield: the three props, then 7/10 of their coins.
    public static int[] Gains(IEnumerable<Card> cards)
    {
        int[] gains = new int[4];
        foreach (Card c in cards)
        {
            int[] y = c.GetResolveYield();
            if (y != null)
                for (int k = 0; k < y.Length && k < 3; k++) gains[k] += y[k];
            gains[3] += (int)((long)CardRuleTable.get_Instance().GetResolveMoney(c) * 7 / 10);
        }
        return gains;
    }

    public void UpdateYields()
    {
        int[] gains = Gains(selectedCards);
        ShowYields(gains);
        SetResolveEnabled(HasGain(gains));
    }

    private static bool HasGain(int[] gains)
    {
        if (gains == null) return false;
        foreach (int g in gains)
            if (g != 0) return true;
        return false;
    }

    private void SetResolveEnabled(bool on) { if (resolveButton != null) resolveButton.SetDisabled(!on); }

    public static int Held(int index)
    {
        if (index < YieldProps.Length) return StorageManager.GetInstance().GetPropCount(YieldProps[index]);
        Player p = PlayerManager.GetInstance().player;
        return p == null ? 0 : p.currency1;
    }

    public static string YieldText(int held, int gain)
    {
        string h = held.ToString(CultureInfo.InvariantCulture), g = gain.ToString(CultureInfo.InvariantCulture);
        if (held > 0) return gain != 0 ? h + GainJoiner + g : h;
        return gain != 0 ? GainOnly + g : NothingHeld;
    }

    public void ShowYields(int[] gains)
    {
        shownGains = gains;
        for (int i = 0; i < yieldLabels.Length && i < 4; i++)
            if (yieldLabels[i] != null) yieldLabels[i].text = YieldText(Held(i), gains == null ? 0 : gains[i]);
    }

    // ---- the buttons ----

    public override void ButtonClicked(string buttonName)
    {
        GuideManager guide = GuideManager.GetInstance();
        if (buttonName == ResolveName)
        {
            if (guide.IsCurrentStep(GuideResolveStep)) guide.NextGuideStep();
            if (WouldOverflow(shownGains))
            {
                WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
                {
                    w.Init(2, WindowManager.Text(WindowManager.CancelTextKey), WindowManager.Text(WindowManager.ConfirmTextKey),
                        WindowManager.Text(OverflowKey), OnOverflowAnswer);
                });
                return;
            }
            if (BuildResolveWarning().Length > 0) WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(InitWarningMessage);
            else SendResolve();
            return;
        }
        if (buttonName == CloseName)
        {
            if (guide.IsCurrentStep(GuideCloseStep))
            {
                guide.NextGuideStep();
                WindowManager.get_Instance().OpenMainWindow();
            }
            else CloseWindow();
            return;
        }
        MaskWindow.Unlock();
    }

    // Some amount held plus what the cards add would reach the cap.
    public static bool WouldOverflow(int[] gains)
    {
        if (gains == null) return false;
        for (int i = 0; i < gains.Length && i < 4; i++)
            if (gains[i] != 0 && (long)Held(i) + gains[i] > AmountCap - 1) return true;
        return false;
    }

    // Confirmed, the bag opens: the props held are used or sold there.
    private static void OnOverflowAnswer(MessageHandle h)
    {
        if (h != null && h.resultCode == 1) WindowManager.get_Instance().OpenWindow<StoreWindow>();
    }

    // Seven scans over the ticked cards, each adding its line at the first
    // card it matches, then the closing line; empty when nothing matched.
    // The third and fifth scans tell whether upgrades would be lost.
    public string BuildResolveWarning()
    {
        bool levelled, skills;
        string text = BuildResolveWarning(selectedCards, out levelled, out skills);
        levelledFlag = levelled;
        skillExpFlag = skills;
        return text;
    }

    public static string BuildResolveWarning(IList<Card> cards, out bool levelled, out bool skills)
    {
        StringBuilder text = new StringBuilder();
        bool any = false;
        levelled = false;
        skills = false;
        TextTableManager texts = TextTableManager.GetInstance();
        for (int scan = 0; scan < WarningKeys.Length; scan++)
        {
            Card hit = null;
            foreach (Card c in cards)
                if (c != null && MatchesScan(c, scan)) { hit = c; break; }
            if (scan == 2) levelled = hit != null;
            if (scan == 4) skills = hit != null;
            if (hit == null) continue;
            any = true;
            text.Append(WarningSeparator).Append(texts.GetText(WarningKeys[scan]));
        }
        if (!any) return "";
        text.Append(WarningSeparator).Append(texts.GetText(levelled || skills ? WarningEndReturnableKey : WarningEndKey));
        return text.ToString();
    }

    private static bool MatchesScan(Card c, int scan)
    {
        switch (scan)
        {
            case 0: return c.GetQuality() >= QualityWarned;
            case 1: return c.GetLevel() > 1;
            case 2: return c.GetLevel() > 1 || c.training1 >= 1 || c.training2 >= 1 || c.training3 >= 1 || c.training4 >= 1 || c.training5 >= 1
                           || c.GetTierValue() >= 1;
            case 3: return IsTrained(c);
            case 4: return c.GetTotalSkillExp() > 0;
            case 5: return c.GetTierValue() > 0;
            default:
                List<StarSoul> souls = c.GetWornStarSouls();
                return souls != null && souls.Count > 0;
        }
    }

    public void InitWarningMessage(MessageWindow w)
    {
        if (w.messageLabel != null)
        {
            w.messageLabel.pivot = (UIWidget.Pivot)3;
            w.messageLabel.alignment = 1;
            w.messageLabel.transform.localPosition = WarningTextAt;
        }
        string text = BuildResolveWarning();
        if (levelledFlag || skillExpFlag)
        {
            w.Init(3, WindowManager.Text(WindowManager.ConfirmTextKey), WindowManager.Text(InheritCaptionKey), text, OnThreeButtonResult);
            if (w.thirdButton != null)
            {
                UIAtlasSprite sprite = w.thirdButton.GetComponent<UIAtlasSprite>();
                if (sprite != null) sprite.spriteName = InheritSprite;
            }
        }
        else
            w.Init(2, WindowManager.Text(WindowManager.CancelTextKey), WindowManager.Text(WindowManager.ConfirmTextKey), text, OnTwoButtonResult);
        GuideManager.GetInstance().ShowGuide();
    }

    public void OnThreeButtonResult(MessageHandle h)
    {
        if (h == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (h.resultCode == 0) return;
        if (h.resultCode == 1)
        {
            OnTwoButtonResult(h);
            return;
        }
        UseInInherit();
    }

    // The upgraded cards go to the strengthening's inherit tab instead: one
    // of them, chosen at random, is its material.
    public void UseInInherit()
    {
        returnableCards = CollectReturnableCards(selectedCards);
        IntensifyManager m = IntensifyManager.GetInstance();
        m.ClearSelectedCard();
        m.ClearMaterials();
        if (returnableCards.Count > 0) m.AddMaterial(returnableCards[NuvraEngine.Random.Range(0, returnableCards.Count)]);
        m.OpenIntensifyWindow(IntensifyCardWindow.InheritKind, null);
    }

    public static List<Card> CollectReturnableCards(IEnumerable<Card> cards)
    {
        List<Card> found = new List<Card>();
        foreach (Card c in cards)
            if (c != null && (MatchesScan(c, 2) || c.GetTotalSkillExp() > 0)) found.Add(c);
        return found;
    }

    public void OnTwoButtonResult(MessageHandle h)
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideConfirmStep)) guide.NextGuideStep();
        if (h == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (h.resultCode == 0) return;
        SendResolve();
    }

    public void SendResolve()
    {
        ResolveWindow self = this;
        int[] gains = Gains(selectedCards);
        PortRegistry.get_Instance().GetPort<ItemResolvePort>().Access(BuildResolveArgument(selectedCards), delegate { self.OnResolveReply(gains); });
    }

    public static string BuildResolveArgument(IEnumerable<Card> cards)
    {
        StringBuilder text = new StringBuilder(SellWindow.CardOpening);
        foreach (Card c in cards)
            if (c != null) text.Append(SellWindow.ItemSeparator).Append(c.uid);
        return text.ToString();
    }

    public void OnResolveReply(int[] gains)
    {
        ResolveWindow self = this;
        string text = WindowManager.Text(ResultHeadKey) + BuildResultText(gains);
        WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(delegate(MessageWindow w)
        {
            w.Init(1, WindowManager.Text(WindowManager.ConfirmTextKey), null, text, delegate(MessageHandle h) { if (!self.isDestroyed) self.Reset(h); });
        });
        GuideManager.GetInstance().ShowGuide();
        SoundManager.GetInstance().PlaySound(ResolvedSound);
    }

    // One line a prop gained, then the coins.
    public static string BuildResultText(int[] gains)
    {
        StringBuilder text = new StringBuilder();
        TextTableManager texts = TextTableManager.GetInstance();
        for (int i = 0; i < YieldProps.Length; i++)
        {
            if (gains[i] == 0) continue;
            PropSample p = PropSampleManager.GetInstance().GetSample(YieldProps[i]);
            text.Append(ResultSeparator).Append(texts.GetTextWithTwoArgs(ResultLineKey, p == null ? "" : p.name,
                gains[i].ToString(CultureInfo.InvariantCulture)));
        }
        text.Append(ResultSeparator).Append(texts.GetTextWithOneArg(ResultCoinsKey, gains[3].ToString(CultureInfo.InvariantCulture)));
        return text.ToString();
    }

    public void Reset(MessageHandle unused)
    {
        GuideManager guide = GuideManager.GetInstance();
        if (guide.IsCurrentStep(GuideResultStep)) guide.NextGuideStepAndShow();
        SetResolveEnabled(false);
        ShowYields(null);
        selectedCards.Clear();
        RebuildList();
    }
}
