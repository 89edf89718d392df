// The advance panel of the card strengthening window: the selected card and
// the duplicate that raises its stage, the money the step costs, and the
// advance request. A duplicate is found and chosen on its own when the panel
// is filled anew.
using System;
using NuvraEngine;

public class CardSurmountPanel : BehaviourBase
{
    public const string ShortPrefix = "[ff4040]";

    public CardSlot targetSlot;
    public CardSlot materialSlot;
    public UITextLabel costLabel;
    public UITextLabel moneyLabel;
    public UITextLabel stageLabel;
    [NonSerialized] public WindowBase owner;
    [NonSerialized] public Card sourceCard;
    [NonSerialized] public Card previewCard;
    // Advances the server answered, for the record.
    [NonSerialized] public int answered;

    private static IntensifyManager Manager { get { return IntensifyManager.GetInstance(); } }

    public void Show(bool refill)
    {
        IntensifyManager m = Manager;
        Card selected = m.GetSelectedCard();
        if (refill && selected != null && m.IsMaterialListEmpty())
        {
            Card spare = CardRuleTable.get_Instance().FindSpareMatchingCard(selected);
            if (spare != null) m.AddMaterial(spare);
        }
        Card material = m.IsMaterialListEmpty() ? null : m.GetMaterials()[0];
        Place(targetSlot, selected);
        Place(materialSlot, material);
        if (stageLabel != null) stageLabel.text = selected == null ? "" : "+" + selected.breakthrough;
    }

    private void Place(CardSlot slot, Card card)
    {
        if (slot == null) return;
        slot.owner = owner;
        if (card != null) slot.SetCard(card);
        else slot.Clear();
    }

    public void RefreshCost()
    {
        Card selected = Manager.GetSelectedCard();
        long cost = selected == null ? 0 : CardRuleTable.get_Instance().GetStageCost(selected);
        long money = PlayerManager.GetInstance().player.currency1;
        if (costLabel != null) costLabel.text = (money < cost ? ShortPrefix : "") + cost;
        if (moneyLabel != null) moneyLabel.text = money.ToString();
    }

    // Kind 3 sends the advance with the duplicate (or the option's item);
    // the second advance's own window is not part of this panel yet.
    public void Execute(int kind, int option)
    {
        IntensifyManager m = Manager;
        Card card = m.GetSelectedCard();
        if (kind != IntensifyCardWindow.AdvanceKind || card == null)
        {
            MaskWindow.Unlock();
            return;
        }
        Card material = m.IsMaterialListEmpty() ? null : m.GetMaterials()[0];
        string uid = card.uid;
        StrengtheningWindows.DisableActions(owner);
        PortRegistry.get_Instance().GetPort<CardSurmountPort>().AccessThird(card, material, option, delegate(bool counted)
        {
            answered++;
            Card fresh = StorageManager.GetInstance().GetCard(uid);
            m.ClearMaterials();
            m.SetSelectedCard(fresh);
            StrengtheningWindows.RefreshOwner(owner);
            MaskWindow.Unlock();
        });
    }
}
