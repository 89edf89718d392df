// The cards that can give a skill, each with the skills the learning window
// pairs with it; a skill's tap chooses it, hands it to the opener and closes.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class LearnSkillSelectWindow : WindowBase
{
    public const string CloseName = "close";

    public LearnSkillCardList cardList;
    // Under the list while it holds more cards than it shows at once.
    public GameObject moreHint;
    public const int RowsShown = 3;
    [NonSerialized] public Dictionary<Card, Skill[]> cardMap;
    [NonSerialized] public Card chosenCard;
    [NonSerialized] public Skill chosenSkill;
    [NonSerialized] public Action<Card, Skill> onChosen;

    public void Init(Dictionary<Card, Skill[]> map, Action<Card, Skill> chosen)
    {
        cardMap = map ?? new Dictionary<Card, Skill[]>();
        onChosen = chosen;
        chosenCard = null;
        chosenSkill = null;
        if (moreHint != null) moreHint.SetActive(cardMap.Count > RowsShown);
        if (cardList == null) return;
        cardList.ownerWindow = this;
        cardList.Init(cardMap);
    }

    // Records the choice; the opener hears of it once the window has closed.
    public void SelectSkill(Card card, Skill skill)
    {
        if (card == null || skill == null || chosenCard != null) return;
        chosenCard = card;
        chosenSkill = skill;
        Action<Card, Skill> chosen = onChosen;
        onChosen = null;
        CloseWindow();
        if (chosen != null) chosen(card, skill);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName) CloseWindow();
        else MaskWindow.Unlock();
    }
}

// The select window's list: one row per card of the card map, in the map's
// order as it was when Init ran.
public class LearnSkillCardList : ScrollItemContainer
{
    public GameObject itemPrefab;
    [NonSerialized] public Dictionary<Card, Skill[]> cardMap;
    [NonSerialized] public List<Card> cards;

    public void Init(Dictionary<Card, Skill[]> map)
    {
        cardMap = map ?? new Dictionary<Card, Skill[]>();
        cards = new List<Card>();
        foreach (Card c in cardMap.Keys) cards.Add(c);
        Reload(cardMap.Count);
    }

    private Skill[] SkillsAt(int i)
    {
        Skill[] skills;
        return cardMap != null && cardMap.TryGetValue(cards[i], out skills) ? skills : null;
    }

    public override void CreateItem(int i)
    {
        if (items == null) items = new List<GameObject>();
        while (items.Count <= i) items.Add(null);
        if (items[i] == null)
        {
            if (itemPrefab == null) return;
            MakeItem(i, itemPrefab);
        }
        CardSkillRow row = items[i].GetComponent<CardSkillRow>();
        if (row == null || cards == null || i < 0 || i >= cards.Count) return;
        row.owner = ownerWindow as LearnSkillSelectWindow;
        row.Init(cards[i], SkillsAt(i));
    }

    public override void FillItem(GameObject item, int i)
    {
        if (item == null || cards == null || i < 0 || i >= cards.Count) return;
        item.name = GameUtil.FormatNumber(i + 1);
        CardSkillRow row = item.GetComponent<CardSkillRow>();
        if (row != null) row.Init(cards[i], SkillsAt(i));
    }
}
