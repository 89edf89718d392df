// The panel in which a card's five attributes are strengthened by material
// cards: the slots follow the strengthening selection, each attribute row
// shows its bonus, what the materials add and the levels they make, with a
// two-layer bar; the cost, the balance and the card's rating roll beside
// them. A strengthening plays the absorb effects and opens the success
// window.
using System;
using System.Collections.Generic;
using NuvraEngine;

// The preview of one strengthening: per attribute row the current level,
// the levels gained, the EXP the materials add and the current EXP.
public class IntensifyPreview
{
    public int[] currentLevel = new int[5];
    public int[] gainedLevels = new int[5];
    public int[] materialExp = new int[5];
    public int[] currentExp = new int[5];

    public void Reset()
    {
        foreach (int[] a in new[] { currentLevel, gainedLevels, materialExp, currentExp }) Array.Clear(a, 0, a.Length);
    }

    public IntensifyPreview Copy()
    {
        IntensifyPreview c = new IntensifyPreview();
        Array.Copy(currentLevel, c.currentLevel, currentLevel.Length);
        Array.Copy(gainedLevels, c.gainedLevels, gainedLevels.Length);
        Array.Copy(materialExp, c.materialExp, materialExp.Length);
        Array.Copy(currentExp, c.currentExp, currentExp.Length);
        return c;
    }
}

public class CardIntensifyPanel : BehaviourBase
{
    public const string RedPrefix = GameColors.TagShort;
    public const string NamePrefix = "[ffe0a0]";
    public const string NameSeparator = " +";
    public const string GainPrefix = "+";
    public const string LevelsPrefix = "Lv+";
    public const string NoRating = "-";
    public const string NoCandidatesKey = "card_intensify_no_material";
    public const string PortKey = "IntensifyCardPort";
    public const float RefreshSeconds = 3.0f;
    // Rows 0 to 4 show the attribute kinds 1, 0, 2, 3, 4: HP (the first
    // training EXP, 300 a level), attack, defence, magic and agility, each
    // row named by its kind.
    public static readonly int[] RowKinds = { 1, 0, 2, 3, 4 };
    public static readonly string[] RowNameKeys = { "card_attr_hp", "card_attr_attack", "card_attr_defense", "card_attr_magic", "card_attr_agile" };

    public CardSlotGroup slots;
    // The target's and the materials' slots, which the ring moves but
    // which stand beside it so that they do not turn with it.
    public CardSlot targetSlot;
    public CardSlot[] materialSlots;

    public void Awake() { if (slots != null) slots.Bind(targetSlot, materialSlots); }
    public GameObject noCardHint;
    // Says why the ring around a chosen card is empty: no material is
    // picked yet.
    public GameObject noMaterialHint;
    public UITextLabel combatPowerLabel;
    public UITextLabel[] attrLabels;
    [NonSerialized] public IntensifyPreview preview = new IntensifyPreview();
    // The preview when the step was sent, for its result.
    [NonSerialized] public IntensifyPreview sentPreview;
    // The card's attributes as the strengthening was sent, and after it.
    [NonSerialized] public CardAttrDiff attrDiff;
    public WindowBase owner;
    public GainPreviewBar[] attrBars;
    // Each bar's figure: the training EXP into its level against the span,
    // and what the materials add.
    public UITextLabel[] attrBarFigures = new UITextLabel[0];
    public const string BarFigureKey = "intensify_bar_figure";
    public const string BarFigureGainKey = "intensify_bar_figure_gain";
    public UITextLabel balanceLabel;
    public UITextLabel costLabel;
    [NonSerialized] public Card lastRequestedCard;
    [NonSerialized] public int previousRating;
    [NonSerialized] public int rating;
    // The uid of the card the rating is of.
    [NonSerialized] public string ratedUid;
    [NonSerialized] public float refreshTimer;
    [NonSerialized] public CardAbsorbSequence sequence = new CardAbsorbSequence();

    private static IntensifyManager Selection() { return IntensifyManager.GetInstance(); }

    public void SetOwnerWindow(WindowBase window) { owner = window; }

    public void ShowSelection()
    {
        ShowSelection(slots);
        UpdateHint();
    }

    // The target slot shows the selected card, slots whose card left the
    // material list empty, and each material not yet shown takes the next
    // free slot; then the ring sorts its slots at once.
    public static void ShowSelection(CardSlotGroup group)
    {
        if (group == null) return;
        IntensifyManager m = Selection();
        if (group.targetSlot != null)
        {
            if (m.HasSelectedCard()) group.targetSlot.SetCard(m.GetSelectedCard());
            else group.targetSlot.Clear();
        }
        group.ClearCardsNotIn(m.GetMaterials());
        if (!m.IsMaterialListEmpty())
            foreach (Card c in m.GetMaterials())
            {
                if (group.FindSlotByCard(c) != null) continue;
                CardSlot free = group.GetFreeSlot();
                if (free == null) break;
                free.SetCard(c);
            }
        group.Resort();
    }

    public void UpdateHint()
    {
        IntensifyManager m = Selection();
        if (noCardHint != null) noCardHint.SetActive(!m.HasSelectedCard());
        if (noMaterialHint != null) noMaterialHint.SetActive(m.HasSelectedCard() && m.IsMaterialListEmpty());
    }

    // The preview of the selection: what the server adds per row, each
    // material's attribute EXP and a material's worth, added to the card's
    // own.
    public static void FillPreview(IntensifyPreview p, Card card, List<Card> materials)
    {
        p.Reset();
        long worth = materials == null || materials.Count == 0 ? 0 : IntensifyManager.MaterialWorth();
        if (materials != null)
            foreach (Card m in materials)
                for (int k = 0; k < Card.AttrRows; k++)
                    p.materialExp[k] = (int)Math.Min((long)p.materialExp[k] + m.GetAttrExp(k) + worth, int.MaxValue);
        if (card == null) return;
        for (int k = 0; k < Card.AttrRows; k++)
        {
            p.currentLevel[k] = card.GetAttrLevel(k);
            p.currentExp[k] = (int)card.GetAttrExp(k);
            int reached = Card.LevelForAttrExp((long)p.materialExp[k] + p.currentExp[k]);
            p.gainedLevels[k] = reached - p.currentLevel[k];
        }
    }

    public void RefreshPreview()
    {
        IntensifyManager m = Selection();
        Card card = m.GetSelectedCard();
        FillPreview(preview, card, m.GetMaterials());
        if (attrBars != null)
            for (int k = 0; k < attrBars.Length && k < Card.AttrRows; k++)
            {
                GainPreviewBar bar = attrBars[k];
                if (bar == null) continue;
                bar.gameObject.SetActive(card != null);
                if (card == null) continue;
                LevelExpSampleManager curve = LevelExpSampleManager.GetInstance();
                int level = curve.GetLevelForExp(Card.TrainingCurve, preview.currentExp[k]);
                long start = curve.GetLevelStartExp(Card.TrainingCurve, level);
                long span = curve.GetNextLevelExp(Card.TrainingCurve, level) - start;
                bar.SetValues(preview.currentExp[k] - start, preview.materialExp[k], Math.Max(span, 1));
                UITextLabel figure = attrBarFigures != null && k < attrBarFigures.Length ? attrBarFigures[k] : null;
                if (figure != null)
                {
                    TextTableManager texts = TextTableManager.GetInstance();
                    string into = (preview.currentExp[k] - start).ToString(), of = Math.Max(span, 1).ToString();
                    figure.text = preview.materialExp[k] > 0 ? texts.GetTextWithThreeArgs(BarFigureGainKey, into, of, preview.materialExp[k].ToString())
                                                             : texts.GetTextWithTwoArgs(BarFigureKey, into, of);
                }
            }
        RefreshAttributeTexts();
    }

    // Row k's three texts: the bonus held, the bonus the materials add
    // (only when above 0) and the levels they make (always).
    public static string[] RowTexts(IntensifyPreview p, int row, string name)
    {
        int kind = RowKinds[row];
        string a = NamePrefix + name + NameSeparator + Card.GetAttrBonus(p.currentLevel[row], kind);
        int gain = Card.GetAttrBonus(p.gainedLevels[row], kind);
        string b = gain > 0 ? GainPrefix + gain : "";
        string c = LevelsPrefix + p.gainedLevels[row];
        return new[] { a, b, c };
    }

    public void ClearAttributeLabels()
    {
        if (attrLabels != null) foreach (UITextLabel l in attrLabels) if (l != null) l.text = "";
        SetPulseAlpha(1f);
    }

    public void RefreshAttributeTexts()
    {
        ClearAttributeLabels();
        if (!Selection().HasSelectedCard() || attrLabels == null) return;
        for (int k = 0; k < Card.AttrRows; k++)
        {
            string[] texts = RowTexts(preview, k, WindowManager.Text(RowNameKeys[k]));
            for (int j = 0; j < 3; j++)
            {
                int i = k * 3 + j;
                if (i < attrLabels.Length && attrLabels[i] != null) attrLabels[i].text = texts[j];
            }
        }
    }

    // The rows' gains and levels pulse as words do, never fading past
    // reading; the bars' preview layer takes the whole swing.
    public void SetPulseAlpha(float alpha)
    {
        float words = ReadableAlpha(alpha);
        if (attrLabels != null)
            for (int i = 0; i < attrLabels.Length; i++)
                if (i % 3 != 0 && attrLabels[i] != null) attrLabels[i].alpha = words;
        if (attrBars != null)
            foreach (GainPreviewBar bar in attrBars)
                if (bar != null && bar.gainBar != null && bar.gainBar.fillImage != null) bar.gainBar.fillImage.alpha = alpha;
    }

    public void RefreshCost()
    {
        string text = Selection().GetCostText();
        long balance = PlayerManager.GetInstance().player.currency1;
        if (costLabel != null) costLabel.text = CardPanelOwner.CostText(GameUtil.ParseInt(text), balance, text);
        if (balanceLabel != null) balanceLabel.text = balance.ToString();
    }

    // The rating of the card in the main place rolls to its value: from 0
    // for a card just placed, from the rating shown for the same card again
    // (after a strengthening or a material added), so that it never drops
    // to roll back up.
    public void RefreshCombatPower()
    {
        Card card = slots == null || slots.targetSlot == null ? null : slots.targetSlot.card;
        if (card != null)
        {
            previousRating = card.uid != null && card.uid == ratedUid ? rating : 0;
            ratedUid = card.uid;
            rating = CombatPowerManager.GetInstance().GetCardCombatPower(card);
            CombatPowerManager.GetInstance().StartRolling(rating, previousRating);
            return;
        }
        if (combatPowerLabel != null) combatPowerLabel.text = NoRating;
        previousRating = 0;
        ratedUid = null;
    }

    public void Update()
    {
        if (slots != null && slots.targetSlot != null && slots.targetSlot.card != null)
        {
            refreshTimer -= Time.deltaTime;
            if (refreshTimer <= 0)
            {
                refreshTimer = RefreshSeconds;
                RefreshAttributeTexts();
            }
        }
        CombatPowerManager power = CombatPowerManager.GetInstance();
        if (power.rolling && combatPowerLabel != null) combatPowerLabel.text = power.NextRollingText();
        SetPulseAlpha(PulseValue());
    }

    public const string NoMoneyForMaterialKey = "card_intensify_auto_money";
    public const string NoMaterialChosenKey = "card_intensify_no_material_chosen";
    public const string NoMoneyKey = "card_intensify_money_short";

    // How many more materials the money pays for, each at the strengthening's
    // price, beside those chosen.
    public static int AffordableMaterials(long money, int chosen)
    {
        long left = money - (long)IntensifyManager.EvolveCostPerMaterial * chosen;
        return left <= 0 ? 0 : (int)Math.Min(left / IntensifyManager.EvolveCostPerMaterial, int.MaxValue);
    }

    // Why a strengthening of these materials cannot go with this money, in
    // the player's words; null when it can.
    public static string RefusalOf(List<Card> materials, long money)
    {
        int count = materials == null ? 0 : materials.Count;
        if (count == 0) return WindowManager.Text(NoMaterialChosenKey);
        long cost = (long)IntensifyManager.EvolveCostPerMaterial * count;
        if (money < cost) return TextTableManager.GetInstance().GetTextWithTwoArgs(NoMoneyKey, cost, money);
        return null;
    }

    // Fills the free places with the candidates, as many as the money pays
    // for; when it pays for none, says so.
    public void AutoSelectMaterials()
    {
        IntensifyManager m = Selection();
        List<Card> candidates = m.GetMaterialCandidates();
        if (candidates == null || candidates.Count == 0)
        {
            WindowManager.get_Instance().ShowMessageLine(WindowManager.Text(NoCandidatesKey));
            return;
        }
        long money = PlayerManager.GetInstance().player.currency1;
        int affordable = AffordableMaterials(money, m.GetMaterials() == null ? 0 : m.GetMaterials().Count);
        if (affordable == 0)
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetTextWithTwoArgs(NoMoneyForMaterialKey,
                IntensifyManager.EvolveCostPerMaterial, money));
            return;
        }
        foreach (Card c in candidates)
        {
            if (affordable == 0 || slots == null || slots.FindSlotByCard(c) != null) continue;
            CardSlot free = slots.GetFreeSlot();
            if (free == null) break;
            free.SetCard(c);
            m.AddMaterial(c);
            affordable--;
        }
        CardPanelOwner.Refresh(owner);
    }

    public const string ValuableConfirmKey = "card_intensify_valuable_confirm";
    public const string ValuableWarningKey = "card_intensify_valuable_warning";

    // A strengthening that would use up a material of high quality asks
    // first, its warning under the question; cancelled, nothing is sent and
    // the selection stays as it was. Any other strengthening goes at once.
    public void ConfirmIntensify(Card card)
    {
        if (slots == null || !slots.HasValuableMaterial()) { SendIntensify(card); return; }
        string text = WindowManager.Text(ValuableConfirmKey) + MessageWindow.JoinSeparator + WindowManager.Text(ValuableWarningKey);
        WindowManager.get_Instance().ShowConfirm(text, delegate(MessageHandle answer)
        {
            if (answer != null && answer.resultCode == 1) SendIntensify(card);
            else MaskWindow.Unlock();
        });
    }

    public void SendIntensify(Card card)
    {
        lastRequestedCard = card;
        sentPreview = new IntensifyPreview();
        FillPreview(sentPreview, card, Selection().GetMaterials());
        Selection().strengthenRefunds = null;
        CardPanelOwner.DisableActions(owner, true);
        IntensifyCardPort port = PortRegistry.get_Instance().GetPort(PortKey) as IntensifyCardPort;
        Card main = slots == null || slots.targetSlot == null ? null : slots.targetSlot.card;
        attrDiff = main == null ? null : new CardAttrDiff(CardManager.GetInstance().GetTotalAttrWithTraining(main)) { owner = main };
        if (port == null || main == null)
        {
            CardPanelOwner.DisableActions(owner, false);
            MaskWindow.Unlock();
            return;
        }
        port.Access(main.uid, slots.GetMaterialUidText(), OnIntensifyReply, OnIntensifyFailed);
    }

    // A refused strengthening shows the server's text and frees the screen
    // and the buttons: nothing changed.
    public void OnIntensifyFailed() { CardPanelOwner.DisableActions(owner, false); }

    public void OnIntensifyReply(string result)
    {
        List<PrizeSample> back = CardPanelOwner.CollectRefunds(Selection().GetMaterials());
        if (back != null) Selection().strengthenRefunds = back;
        sequence.Hold();
        if (GetInstanceID() == 0) { FinishIntensify(); return; }
        StartCoroutine(sequence.Play(transform, slots, FinishIntensify));
    }

    private void FinishIntensify()
    {
        sequence.Release();
        Card main = slots == null || slots.targetSlot == null ? null : slots.targetSlot.card;
        string uid = main == null ? lastRequestedCard == null ? null : lastRequestedCard.uid : main.uid;
        Card fresh = uid == null ? null : StorageManager.GetInstance().GetCard(uid);
        if (slots != null && slots.targetSlot != null && fresh != null) slots.targetSlot.card = fresh;
        // The preview as the step was asked: the panel's own is filled
        // again once the materials leave the bag.
        IntensifyPreview shown = sentPreview ?? preview.Copy();
        sentPreview = null;
        Card before = main;
        CardAttrDiff diff = attrDiff;
        attrDiff = null;
        if (diff != null) diff.SetNewAttr(CardManager.GetInstance().GetTotalAttrWithTraining(fresh ?? main ?? (Card)diff.owner));
        WindowManager.get_Instance().OpenPopupWithCallback<AttributeUpSuccessWindow>(w => w.Init(before, shown, diff));
        Selection().Reset();
        if (slots != null) slots.HideMarksOfEmptySlots();
        // The money the step took shows at once under the success box.
        RefreshCost();
    }

    // The screen held for the effects is freed when the panel goes.
    public void OnDisable() { sequence.Release(); }

    public void OnDestroy() { sequence.Release(); }
}
