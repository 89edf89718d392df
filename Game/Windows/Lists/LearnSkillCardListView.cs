// The cards of the skill learning window. The card the player record names
// is the list's selected card; a tap on a card elsewhere selects its row.
using System;
using System.Collections;
using NuvraEngine;

public class LearnSkillCardListView : TypedListView
{
    public const string ItemPrefabResource = "Cards/learnSkillCardItem";
    [NonSerialized] public ICollection cards;
    [NonSerialized] public LearnSkillCardItem selected;

    public void SetCards(ICollection value)
    {
        cards = value;
        Reload(CountOf(cards));
    }

    public ICollection GetCards() { return cards; }

    public override void CreateItem(int i)
    {
        if (items == null) items = new System.Collections.Generic.List<GameObject>();
        while (items.Count <= i) items.Add(null);
        if (items[i] == null)
        {
            passObj loaded = BehaviourBase.LoadPrefab(ItemPrefabResource);
            if (loaded.prefab == null) return;
            items[i] = (GameObject)Instantiate(loaded.prefab);
        }
        Transform t = items[i].transform;
        t.parent = transform;
        t.localPosition = Vector3.zero;
        t.localScale = Vector3.one;
        items[i].name = RowName(i);
        LearnSkillCardItem control = OwnedControl<LearnSkillCardItem>(items[i]);
        if (control == null) return;
        control.Bind(EntryAt(cards, i) as Card);
        MarkSelected(control);
    }

    public override void FillItem(GameObject item, int i)
    {
        LearnSkillCardItem control = OwnedControl<LearnSkillCardItem>(item);
        if (control == null) return;
        control.UpdateCard(EntryAt(cards, i) as Card);
        MarkSelected(control);
    }

    private void MarkSelected(LearnSkillCardItem control)
    {
        Player me = PlayerManager.GetInstance().player;
        if (control.card != null && me != null && control.card.uid == me.mainCardUid) selected = control;
    }

    public void ClickCard(Card card)
    {
        if (card == null || items == null) return;
        foreach (GameObject item in items)
        {
            LearnSkillCardItem control = ControlOf<LearnSkillCardItem>(item);
            if (control == null || control.card == null || control.card.uid != card.uid) continue;
            control.DoClickCallback();
            return;
        }
    }
}
