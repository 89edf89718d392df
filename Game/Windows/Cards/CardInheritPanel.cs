// The inheritance panel: a source card hands its card EXP, its skill EXP
// and its attribute EXP to a target card; two options add its surmount
// count and exchange the two cards' equipment. The panel shows the prop
// and coin cost, builds a preview of the target after the inheritance,
// warns of values the caps cut, shows the before-and-after pair and sends
// the request.
using System;
using NuvraEngine;

public class CardInheritPanel : BehaviourBase
{
    public const int InheritPropSid = 71130;
    public const string InheritButton = "inherit";
    public const string RedPrefix = CardIntensifyPanel.RedPrefix;
    public const string NormalPrefix = "[ffffff]";
    public const string CountSeparator = "/";
    public const string WarningSeparator = "\n";
    public const string PreviewUid = "pv";
    public const string SurmountRefusedKey = "card_inherit_surmount_refused";
    public const string SurmountCappedKey = "card_inherit_warn_surmount";
    public const string ExpCappedKey = "card_inherit_warn_exp";
    public const string SkillCappedKey = "card_inherit_warn_skill";
    public const string QuestionKey = "card_inherit_question";
    public const string PropsMissingKey = "card_inherit_props_missing";
    public const string GoKey = "card_inherit_go";
    public const string CancelKey = "card_inherit_cancel";
    public const string PortKey = "CardInheritPort";
    public const int MaxSurmount = 10;

    public CardSlot targetSlot;
    public CardSlot sourceSlot;
    public GameObject targetHint;
    public GameObject sourceHint;
    public UICheckToggle surmountToggle;
    public UICheckToggle equipToggle;
    public GoodsIconButton propIcon;
    public UITextLabel coinCostLabel;
    public UITextLabel balanceLabel;
    [NonSerialized] public Card previewCard;
    [NonSerialized] public Card targetBefore;
    [NonSerialized] public int[] sourceAttrExp;
    [NonSerialized] public string[] sourceEquipUids;
    [NonSerialized] public string warningText = "";
    public WindowBase owner;
    [NonSerialized] public Prop inheritProp;
    [NonSerialized] public int sourceSurmount;
    [NonSerialized] public long sourceExp;
    [NonSerialized] public long sourceSkillExp;
    [NonSerialized] public int propCost;
    [NonSerialized] public int coinCost;

    // Shows the refusal of the surmount option; it captures nothing.
    private static Action<MessageLineWindow> surmountRefused;

    private static IntensifyManager Selection() { return IntensifyManager.GetInstance(); }

    private Card Target() { return Selection().GetSelectedCard(); }

    private Card Source()
    {
        IntensifyManager m = Selection();
        return m.IsMaterialListEmpty() ? null : m.GetMaterials()[0];
    }

    private static bool IsOn(UICheckToggle t) { return t != null && t.value; }

    public void InitFromSelection(WindowBase window) { Init(window, true); }

    public void InitKeepTarget(WindowBase window) { Init(window, false); }

    private void Init(WindowBase window, bool withTarget)
    {
        owner = window;
        warningText = "";
        if (surmountToggle != null) surmountToggle.value = false;
        if (equipToggle != null) equipToggle.value = false;
        sourceAttrExp = new int[Card.AttrRows];
        propCost = 0;
        if (inheritProp == null)
        {
            inheritProp = new Prop(InheritPropSid, 0);
            if (propIcon != null)
            {
                propIcon.ownerWindow = owner;
                propIcon.SetProp(inheritProp);
            }
        }
        IntensifyManager m = Selection();
        if (withTarget)
        {
            if (m.HasSelectedCard())
            {
                if (targetHint != null) targetHint.SetActive(false);
                if (targetSlot != null) targetSlot.SetCard(m.GetSelectedCard());
                targetBefore = m.GetSelectedCard().Clone() as Card;
            }
            else
            {
                if (targetHint != null) targetHint.SetActive(true);
                if (targetSlot != null) targetSlot.Clear();
                m.ClearMaterials();
                if (sourceHint != null) sourceHint.SetActive(true);
                if (sourceSlot != null) sourceSlot.HideMarks();
            }
        }
        if (m.IsMaterialListEmpty())
        {
            if (sourceHint != null) sourceHint.SetActive(true);
            if (sourceSlot != null) sourceSlot.HideMarks();
        }
        else
        {
            if (sourceHint != null) sourceHint.SetActive(false);
            if (sourceSlot != null) sourceSlot.SetCard(Source());
        }
        if (balanceLabel != null) balanceLabel.text = PlayerManager.GetInstance().player.currency1.ToString();
        BuildPreview();
        if (!CheckSurmountOption() && surmountToggle != null) surmountToggle.value = false;
        RecalculateCost();
    }

    // Whether the surmount option may stay on: the source has surmounts
    // and is of at least the target's quality. Refusing a switched-on
    // option says why.
    public bool CheckSurmountOption()
    {
        Card target = Target(), source = Source();
        if (target == null || source == null || source.surmount == 0) return false;
        if (source.GetQuality() >= target.GetQuality()) return true;
        if (IsOn(surmountToggle))
        {
            if (surmountRefused == null) surmountRefused = w => w.AddMessage(WindowManager.Text(SurmountRefusedKey));
            WindowManager.get_Instance().OpenPopupWithCallback(surmountRefused);
        }
        return false;
    }

    // The props and coins an inheritance from a source of level L with S
    // surmounts costs: with the surmount option the weights and the extra
    // surmount steps count; L / 10 props and 50 L² coins always.
    public static int[] Cost(int level, int surmounts, bool withSurmount, int targetWeight, int sourceWeight, int surmountCostDelta)
    {
        int levelCoins = 50 * (int)Math.Pow(level, 2);
        if (!withSurmount) return new[] { level / 10, levelCoins };
        int props = Math.Max(((targetWeight - sourceWeight / 3) * surmounts) / 50, 0) + level / 10;
        return new[] { props, surmountCostDelta + levelCoins };
    }

    public void RecalculateCost()
    {
        Card target = Target(), source = Source();
        if (target == null || source == null) return;
        CardRuleTable rules = CardRuleTable.get_Instance();
        bool on = IsOn(surmountToggle);
        int delta = 0;
        if (on)
        {
            int n = Math.Min(target.surmount + source.surmount, MaxSurmount);
            Card c = CardManager.GetInstance().CopyWithSurmountLevel(target, n);
            delta = rules.GetSurmountCost(c) - rules.GetSurmountCost(target);
        }
        int[] cost = Cost(source.level, source.surmount, on, rules.GetInheritWeight(target), rules.GetInheritWeight(source), delta);
        propCost = cost[0];
        coinCost = cost[1];
        ShowCosts();
    }

    public static string PropCountText(int held, int need)
    {
        return (need > held ? RedPrefix : NormalPrefix) + held + CountSeparator + need;
    }

    public void ShowCosts()
    {
        int held = StorageManager.GetInstance().GetPropCount(InheritPropSid);
        if (propIcon != null && propIcon.countLabel != null)
        {
            propIcon.countLabel.gameObject.SetActive(true);
            propIcon.countLabel.text = PropCountText(held, propCost);
        }
        long balance = PlayerManager.GetInstance().player.currency1;
        if (coinCostLabel != null) coinCostLabel.text = (coinCost > balance ? RedPrefix : NormalPrefix) + coinCost;
    }

    private void Warn(string key)
    {
        string text = WindowManager.Text(key);
        warningText = warningText.Length > 0 ? warningText + WarningSeparator + text : warningText + text;
    }

    public void BuildPreview()
    {
        Card target = Target(), source = Source();
        if (target == null || source == null || targetBefore == null) return;
        warningText = "";
        sourceSurmount = source.surmount;
        sourceExp = source.exp;
        sourceSkillExp = source.GetTotalSkillExp();
        sourceAttrExp = new int[Card.AttrRows];
        for (int k = 0; k < Card.AttrRows; k++) sourceAttrExp[k] = (int)source.GetAttrExp(k);
        sourceEquipUids = source.GetEquipUids();
        previewCard = targetBefore.Clone() as Card;
        if (previewCard == null) return;
        if (IsOn(surmountToggle) && source.GetQuality() >= target.GetQuality())
        {
            if (CardRuleTable.get_Instance().GetRequiredLevel(previewCard) < previewCard.surmount + sourceSurmount) Warn(SurmountCappedKey);
            previewCard.SetSurmountCount(previewCard.surmount + sourceSurmount);
        }
        long e = previewCard.GetExpCapForGain(sourceExp);
        if (e != -1)
        {
            Warn(ExpCappedKey);
            previewCard.SetExp(e);
        }
        else previewCard.SetExp(previewCard.exp + sourceExp);
        if (previewCard.WouldSkillExpOverflow(sourceSkillExp)) Warn(SkillCappedKey);
        foreach (Skill[] list in new[] { previewCard.skills2, previewCard.skills1, previewCard.skills3 })
            if (list != null && list.Length > 0 && list[0] != null)
            {
                Skill first = (Skill)list[0].Clone();
                first.SetExp(first.exp + sourceSkillExp);
                list[0] = first;
            }
        for (int k = 0; k < Card.AttrRows; k++) previewCard.SetAttrExp(k, previewCard.GetAttrExp(k) + sourceAttrExp[k]);
        if (IsOn(equipToggle)) previewCard.SetEquipUidsCopy(sourceEquipUids);
        previewCard.uid = PreviewUid;
    }

    // Whether the props held pay for the inheritance.
    public static bool PropsSuffice(int need, int held) { return need <= 0 || (held > 0 && held >= need); }

    public void OnInheritClicked(GameObject clicked)
    {
        if (clicked == null || clicked.name != InheritButton) return;
        Card target = Target(), source = Source();
        if (target == null || source == null)
        {
            MaskWindow.Unlock();
            return;
        }
        if (!PropsSuffice(propCost, StorageManager.GetInstance().GetPropCount(InheritPropSid)))
        {
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(OnPropsMissingOpened);
            return;
        }
        if (coinCost > PlayerManager.GetInstance().player.currency1)
        {
            WindowManager.get_Instance().OpenPopupWithCallback<MessageWindow>(CardRuleTable.OnMoneyPromptOpened);
            return;
        }
        BuildPreview();
        if (warningText.Length > 0)
        {
            warningText = warningText + WarningSeparator + WindowManager.Text(QuestionKey);
            MessageWindow.ShowConfirm(warningText, OnWarningAnswered);
            return;
        }
        ShowPair();
    }

    private static void OnPropsMissingOpened(MessageWindow w)
    {
        w.Init(2, WindowManager.Text(GoKey), WindowManager.Text(CancelKey), WindowManager.Text(PropsMissingKey), OnPropsMissingAnswered);
    }

    private static void OnPropsMissingAnswered(MessageHandle result)
    {
        if (result.resultCode == 1) CardRuleTable.OnMaterialPromptResult(result);
    }

    // The confirm goes on with the panel open at that time.
    private static void OnWarningAnswered(MessageHandle result)
    {
        if (result.resultCode != 1) return;
        CardInheritPanel open = FindOpen();
        if (open != null) open.ShowPair();
    }

    public static CardInheritPanel FindOpen()
    {
        IntensifyCardWindow host = WindowManager.get_Instance().FindWindow<IntensifyCardWindow>();
        return host == null ? null : host.GetComponentInChildren<CardInheritPanel>();
    }

    public void ShowPair() { IntensifyCardShowWindow.Show(targetBefore, previewCard, SendInherit); }

    public void SendInherit()
    {
        WindowManager windows = WindowManager.get_Instance();
        foreach (WindowBase w in new WindowBase[] { windows.FindWindow<CardBookWindow>(), windows.FindWindow<CardChooseWindow>() })
            if (w != null) w.DestroyWindow();
        Card source = Source();
        Card stored = source == null ? null : StorageManager.GetInstance().GetCard(source.uid);
        if (stored != null) stored.recomputeFromZero = true;
        CardInheritPort port = PortRegistry.get_Instance().GetPort(PortKey) as CardInheritPort;
        if (port == null || targetBefore == null || source == null)
        {
            MaskWindow.Unlock();
            return;
        }
        port.Access(targetBefore.uid, source.uid, IsOn(equipToggle), IsOn(surmountToggle), OnInheritReply, null);
    }

    public void OnInheritReply()
    {
        warningText = "";
        if (IsOn(equipToggle) && targetSlot != null && sourceSlot != null && targetSlot.card != null && sourceSlot.card != null)
        {
            string[] t = targetSlot.card.GetEquipUids();
            targetSlot.card.SetEquipUidsCopy(sourceSlot.card.GetEquipUids());
            sourceSlot.card.SetEquipUidsCopy(t);
        }
        Card before = targetBefore;
        previewCard = before == null ? null : StorageManager.GetInstance().GetCard(before.uid);
        Card after = previewCard;
        WindowManager.get_Instance().OpenPopupWithCallback<SkillLevelUpWindow>(w => w.ShowCards(before, after, OnResultClosed));
    }

    private static void OnResultClosed()
    {
        MaskWindow.Unlock();
        IntensifyCardWindow host = WindowManager.get_Instance().FindWindow<IntensifyCardWindow>();
        CardInheritPanel open = host == null ? null : host.GetComponentInChildren<CardInheritPanel>();
        if (open != null) open.Reset();
        else IntensifyManager.GetInstance().Reset();
        IntensifyManager.GetInstance().OpenIntensifyWindow(IntensifyCardWindow.InheritMode, host == null ? null : host.opener);
    }

    public void Reset()
    {
        Selection().Reset();
        if (targetSlot != null) targetSlot.HideMarks();
        if (sourceSlot != null) sourceSlot.HideMarks();
        previewCard = null;
        targetBefore = null;
        sourceAttrExp = null;
        sourceEquipUids = null;
        sourceSurmount = 0;
        sourceExp = 0;
        sourceSkillExp = 0;
        warningText = "";
    }

    // The static callbacks capture nothing; a new world clears them.
    public static void ClearCachedCallbacks() { surmountRefused = null; }
}
