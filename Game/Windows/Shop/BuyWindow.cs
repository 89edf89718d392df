// The shared count-and-price buy box: a named item, the count chosen
// between its minimum and maximum, and the price of that count by the
// item's price list. This form offers the count and the two buttons; the
// full box's currency pictures and long-press stepping are still to come.
using System;
using NuvraEngine;

public class BuyWindow : WindowBase
{
    public const string BuyName = "buy";
    public const string CancelName = "cancel";
    public const string MoreName = "more";
    public const string LessName = "less";
    // The result of the button that buys nothing.
    public const int CancelResult = 1;
    public const int BuyResult = 0;

    public UITextLabel nameLabel;
    public UITextLabel countLabel;
    public UITextLabel costLabel;

    [NonSerialized] public string itemName = "";
    [NonSerialized] public int[] prices = new int[0];
    [NonSerialized] public int currency;
    [NonSerialized] public int maxCount;
    [NonSerialized] public int minCount;
    [NonSerialized] public int mode;
    [NonSerialized] public int count;
    [NonSerialized] public Action<int, int> result;

    // A maximum below the minimum offers the minimum; a negative count none.
    public void Init(string name, int[] prices, int currency, int max, int min, int mode, Action<int, int> result)
    {
        itemName = name ?? "";
        this.prices = prices ?? new int[0];
        this.currency = currency;
        minCount = Math.Max(0, min);
        maxCount = Math.Max(minCount, max);
        this.mode = mode;
        this.result = result;
        count = maxCount;
        Show();
    }

    // The cost of count purchases: the list's prices in turn, its last price
    // once the list is used up.
    public static int CostOf(int[] prices, int count)
    {
        if (prices == null || prices.Length == 0 || count <= 0) return 0;
        long cost = 0;
        for (int i = 0; i < count; i++) cost += prices[Math.Min(i, prices.Length - 1)];
        return (int)Math.Min(cost, int.MaxValue);
    }

    public int GetCost(int n) { return CostOf(prices, n); }

    private void Show()
    {
        if (nameLabel != null) nameLabel.text = TextTableManager.GetInstance().GetText(itemName);
        if (countLabel != null) countLabel.text = count.ToString();
        if (costLabel != null) costLabel.text = GetCost(count).ToString();
    }

    public override void OnBegin()
    {
        Show();
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == MoreName || buttonName == LessName)
        {
            count = Math.Max(minCount, Math.Min(maxCount, count + (buttonName == MoreName ? 1 : -1)));
            Show();
            MaskWindow.Unlock();
            return;
        }
        if (buttonName != BuyName && buttonName != CancelName)
        {
            MaskWindow.Unlock();
            return;
        }
        Action<int, int> call = result;
        result = null;
        int chosen = count;
        CloseWindow();
        if (call != null) call(buttonName == BuyName ? BuyResult : CancelResult, chosen);
    }
}
