// The sell screen: the cards and the equipment the player has chosen to
// sell, and the item templates of its two lists.
using System.Collections.Generic;
using NuvraEngine;

public class SellWindow : TitledWindow
{
    public const string TitleKey = "title_sell";
    public override string TitleTextKey { get { return TitleKey; } }

    public GameObject cardItemPrefab;
    public GameObject equipItemPrefab;
    public SellCardContainer cardList;
    public SellEquipContainer equipList;
    [System.NonSerialized] public readonly List<string> selectedCards = new List<string>();
    [System.NonSerialized] public readonly List<string> selectedEquips = new List<string>();

    // What the window sells: 0 the card storage's cards.
    [System.NonSerialized] public int mode;

    public void Init(int value) { mode = value; }

    // The lists take their items from this window's templates.
    public override void OnInit()
    {
        base.OnInit();
        if (cardList != null) cardList.ownerWindow = this;
        if (equipList != null) equipList.ownerWindow = this;
    }

    public bool IsCardSelected(Card card) { return card != null && selectedCards.Contains(card.uid); }
    public void SelectCard(Card card) { if (card != null && !IsCardSelected(card)) selectedCards.Add(card.uid); }
    public void DeselectCard(Card card) { if (card != null) selectedCards.Remove(card.uid); }

    public bool IsEquipSelected(Equip equip) { return equip != null && selectedEquips.Contains(equip.uid); }
    public void SelectEquip(Equip equip) { if (equip != null && !IsEquipSelected(equip)) selectedEquips.Add(equip.uid); }
    public void DeselectEquip(Equip equip) { if (equip != null) selectedEquips.Remove(equip.uid); }
}
