// One row of the card collection: several cards as role views, the first
// card's name as the row's title and its second line where it has one.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class CardCollectionPageItem : MonoBehaviour
{
    [NonSerialized] public CardCollectionWindow owner;
    public RoleView[] slots = new RoleView[0];
    public UITextLabel titleLabel;
    public UITextLabel secondLabel;
    public GameObject secondObject;

    public void Show(List<Card> page)
    {
        int size = page == null ? 0 : page.Count;
        CardCollectionWindow window = owner;
        for (int i = 0; i < slots.Length; i++)
        {
            RoleView slot = slots[i];
            if (slot == null) continue;
            bool shown = i < size;
            if (Live(slot)) slot.gameObject.SetActive(shown);
            if (!shown) continue;
            if (Live(slot)) slot.gameObject.name = GameUtil.FormatNumber(i);
            slot.Init(page[i], window, delegate(RoleView v) { if (window != null) window.OnCardClicked(v); });
        }
        if (size == 0) return;
        if (titleLabel != null) titleLabel.text = CardCollectionManager.TitleText(page[0]);
        string second = CardCollectionManager.SecondText(page[0]);
        bool hasSecond = !string.IsNullOrEmpty(second) && second != CardCollectionManager.NoStage;
        if (secondLabel != null && hasSecond) secondLabel.text = second;
        if (secondObject != null) secondObject.SetActive(hasSecond);
    }

    private static bool Live(Component c) { return c != null && c.GetInstanceID() != 0; }
}
