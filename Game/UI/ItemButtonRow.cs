// A titled row of award entry cells: one cell per entry, the cells beyond
// the entries cleared.
using System.Collections.Generic;
using NuvraEngine;

public class ItemButtonRowData
{
    public string title = "";
    public List<PrizeSample> items = new List<PrizeSample>();
}

public class ItemButtonRow : MonoBehaviour
{
    public ItemButtonRowData data;
    public WindowBase owner;
    public UITextLabel titleLabel;
    public ListItemButton[] buttons;

    public void Init(ItemButtonRowData value, WindowBase window)
    {
        owner = window;
        Refresh(value);
    }

    public void Refresh(ItemButtonRowData value)
    {
        if (value == null) return;
        data = value;
        if (titleLabel != null) titleLabel.text = value.title;
        if (buttons == null) return;
        int count = value.items == null ? 0 : value.items.Count;
        for (int i = 0; i < buttons.Length; i++)
        {
            ListItemButton b = buttons[i];
            if (b == null) continue;
            if (i < count)
            {
                b.Setup(value.items[i], null, owner);
                if (b.GetInstanceID() != 0) b.gameObject.SetActive(true);
            }
            else b.Clear();
        }
    }
}
