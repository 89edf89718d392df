// One exchange offer of the exchange shop: its name, what one exchange
// costs and whether it can be taken now; a tap asks the shop for a count.
using System;
using NuvraEngine;

public class ExchangeItem : ItemControl
{
    public UITextLabel costLabel;
    public GameObject readyMark;
    [NonSerialized] public Exchange entry;

    public void Set(Exchange value)
    {
        entry = value;
        ExchangeSample s = value == null ? null : value.GetSample();
        ShowName(s == null ? "" : s.name);
        if (costLabel != null) costLabel.text = s == null ? "" : ExChangeWindow.CostText(s, 1);
        if (readyMark != null) readyMark.SetActive(value != null && ExchangeManager.GetInstance().IsReady(value));
    }

    // Under another window the row does nothing but free the screen.
    public override void DoClickCallback()
    {
        ExChangeWindow shop = ownerWindow as ExChangeWindow;
        if (shop != null && entry != null) shop.AskCount(entry);
        else MaskWindow.Unlock();
    }
}
