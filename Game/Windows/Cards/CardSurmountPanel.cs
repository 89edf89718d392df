// The surmount panel: the selected card rises one surmount step by a spare
// copy of its group, found on its own, or by the props its rule names. One
// action sends the surmount; the other leads to the skill choice for the
// same pair.
using System;
using NuvraEngine;

public class CardSurmountPanel : BehaviourBase
{
    public const string NoCost = "-";
    public const string PropCountPrefix = GoodsIconButton.CountPrefix;
    public const int PropKind = 2;
    public const int CardState = 1;
    public const int PropState = 2;
    public const int ChooseAction = 2;
    public const int SendAction = 3;
    public const string PortKey = "CardSurmountPort";

    public CardSlot targetSlot;
    public CardSlot materialSlot;
    public GameObject targetHint;
    public GameObject materialHint;
    // The amount of the rule's prop when the prop stands in the material's slot.
    public UITextLabel propCountLabel;
    public WindowBase owner;
    [NonSerialized] public int ownerArgument;
    [NonSerialized] public Card afterCard;
    [NonSerialized] public Card beforeCard;
    [NonSerialized] public Prop surmountProp;
    public UITextLabel balanceLabel;
    public UITextLabel costLabel;
    [NonSerialized] public int actionType;
    [NonSerialized] public int materialKind;

    private static IntensifyManager Selection() { return IntensifyManager.GetInstance(); }

    public void SetOwnerWindow(WindowBase window) { owner = window; }

    private IntensifyCardWindow Host() { return owner as IntensifyCardWindow; }

    private void NoMaterial()
    {
        if (materialHint != null) materialHint.SetActive(true);
        if (materialSlot != null) materialSlot.HideMarks();
        ShowPropCount(0);
    }

    private void ShowPropCount(int amount)
    {
        if (propCountLabel == null) return;
        propCountLabel.gameObject.SetActive(amount > 0);
        propCountLabel.text = amount > 0 ? PropCountPrefix + amount : "";
    }

    private void ShowPropAmount(Card card, int amount)
    {
        // The prop is the material: the empty slot's hint goes, as it does
        // for a spare card.
        if (materialHint != null) materialHint.SetActive(false);
        if (materialSlot == null) return;
        Prop prop = PropManager.GetInstance().CreatePropBySid(CardRuleTable.get_Instance().GetSurmountPropSid(card));
        // A prop keeps the slot's labels as they were: a card shown before
        // is taken out first, so its level and name do not stay beside it.
        materialSlot.HideMarks();
        materialSlot.SetProp(prop);
        ShowPropCount(amount);
    }

    private void ShowFirstMaterial()
    {
        if (materialHint != null) materialHint.SetActive(false);
        if (materialSlot == null) return;
        ShowPropCount(0);
        materialSlot.SetCard(Selection().GetMaterials()[0]);
    }

    public void Refresh(bool autoPick)
    {
        IntensifyManager m = Selection();
        Card card = m.GetSelectedCard();
        IntensifyCardWindow host = Host();
        if (card != null)
        {
            if (targetHint != null) targetHint.SetActive(false);
            if (targetSlot != null) targetSlot.SetCard(card);
            if (autoPick)
            {
                CardRuleTable rules = CardRuleTable.get_Instance();
                Card spare = rules.FindSpareMatchingCard(card);
                int amount = rules.GetSurmountPropAmount(card);
                if (spare != null)
                {
                    if (m.IsMaterialListEmpty()) m.AddMaterial(spare);
                    ShowFirstMaterial();
                }
                else if (amount > 0)
                {
                    m.selectedCount = amount;
                    ShowPropAmount(card, amount);
                }
                else
                {
                    NoMaterial();
                    if (host != null) host.SetActionDisabled(true);
                }
            }
        }
        else
        {
            if (targetHint != null) targetHint.SetActive(true);
            if (targetSlot != null) targetSlot.Clear();
            NoMaterial();
        }
        if (m.IsMaterialListEmpty())
        {
            if (m.selectedCount == 0)
            {
                NoMaterial();
                return;
            }
            if (card != null) ShowPropAmount(card, m.selectedCount);
            if (host != null) host.SetSurmountState(PropState);
            return;
        }
        ShowFirstMaterial();
        if (host != null) host.SetSurmountState(CardState);
    }

    // The coins of the next step: after the material's surmounts, or step 1
    // without a material.
    public static int StepCost(Card card, Card material)
    {
        CardRuleTable rules = CardRuleTable.get_Instance();
        return material != null ? rules.GetSurmountStepCost(card, material.surmount + 1) : rules.GetSurmountStepCost(card, 1);
    }

    public void RefreshCost()
    {
        IntensifyManager m = Selection();
        Card card = m.GetSelectedCard();
        long balance = PlayerManager.GetInstance().player.currency1;
        if (costLabel != null)
        {
            if (card == null) costLabel.text = NoCost;
            else
            {
                int cost = StepCost(card, m.IsMaterialListEmpty() ? null : m.GetMaterials()[0]);
                costLabel.text = CardPanelOwner.CostText(cost, balance, cost.ToString());
            }
        }
        if (balanceLabel != null) balanceLabel.text = balance.ToString();
    }

    public void OnActionClicked(int type, int kind, int extra)
    {
        actionType = type;
        IntensifyCardWindow host = Host();
        ownerArgument = host == null ? 0 : host.argument;
        materialKind = kind;
        IntensifyManager m = Selection();
        if (type == ChooseAction)
        {
            Card card = m.GetSelectedCard();
            Card spare = m.IsMaterialListEmpty() ? null : m.GetMaterials()[0];
            int argument = ownerArgument;
            WindowManager.get_Instance().OpenPopupWithCallback<SkillChooseWindow>(w => w.Init(w, card, spare, argument, ChooseAction));
            Reset();
        }
        else if (type == SendAction) SendSurmount();
        else MaskWindow.Unlock();
    }

    public void SendSurmount()
    {
        IntensifyManager m = Selection();
        Card card = m.GetSelectedCard();
        CardSurmountPort port = PortRegistry.get_Instance().GetPort(PortKey) as CardSurmountPort;
        if (card == null || port == null)
        {
            MaskWindow.Unlock();
            return;
        }
        Card material = null;
        if (materialKind == PropKind) surmountProp = PropManager.GetInstance().CreatePropBySid(CardRuleTable.get_Instance().GetSurmountPropSid(card));
        else material = materialSlot == null ? null : materialSlot.card;
        if (beforeCard == null) beforeCard = card.Clone() as Card;
        if (afterCard == null) afterCard = CardManager.GetInstance().CopyWithSurmountLevel(card, card.surmount + 1);
        port.Access(card, material, materialKind, OnSurmountReply, null);
    }

    // The result window compares the card before with the card one
    // surmount step on, which is what the server did: the preview the owner
    // wrote may have raised another count, and the storage's copy may not
    // have its push yet.
    public void OnSurmountReply()
    {
        Card before = beforeCard, after = afterCard;
        if (before != null) after = CardManager.GetInstance().CopyWithSurmountLevel(before, before.surmount + 1);
        // A spare's training went to the card with the step: the reply says
        // what the card's training was and is, for the result's rows.
        CardSurmountPort port = PortRegistry.get_Instance().GetPort(PortKey) as CardSurmountPort;
        if (port != null && port.trainingAfter != null && before != null && after != null)
            for (int k = 0; k < Card.AttrRows; k++)
            {
                before.SetAttrExp(k, port.trainingBefore[k]);
                after.SetAttrExp(k, port.trainingAfter[k]);
            }
        WindowManager.get_Instance().OpenPopupWithCallback<CardAttrLevelInfo>(delegate(CardAttrLevelInfo w)
        {
            w.Init(before, after, 0);
            CardSurmountPanel open = FindOpen();
            if (open != null) open.Refresh(true);
        });
        beforeCard = null;
        afterCard = null;
        RefreshCost();
        CardPanelOwner.Refresh(owner);
    }

    public static CardSurmountPanel FindOpen()
    {
        IntensifyCardWindow host = WindowManager.get_Instance().FindWindow<IntensifyCardWindow>();
        return host == null ? null : host.GetComponentInChildren<CardSurmountPanel>();
    }

    public void Reset()
    {
        Selection().Reset();
        if (targetSlot != null) targetSlot.HideMarks();
        if (materialSlot != null) materialSlot.HideMarks();
        ShowPropCount(0);
    }
}
