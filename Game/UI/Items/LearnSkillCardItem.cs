// One card of the skill learning list; the list finds a card's item by the
// card's uid.
using System;

public class LearnSkillCardItem : ItemControl
{
    [NonSerialized] public Card card;

    public void Init(Card value) { UpdateCard(value); }

    public void UpdateCard(Card value)
    {
        card = value;
        ShowName(value == null ? "" : value.GetName());
    }
}
