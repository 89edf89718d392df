// One pull option of a draw (a single pull, a pack of ten) and the pulls the
// player has bought with it.
public class LuckyDrawOption
{
    public readonly DrawPackage option;
    public int boughtPulls;

    public LuckyDrawOption(DrawPackage option)
    {
        this.option = option;
    }

    public int GetOptionId() { return option.packageId; }
    public int GetPullsPerPurchase() { return option.value1; }
    public int GetCostCurrency() { return option.value2; }
    public int GetCostItemSid() { return option.value3; }
    public int GetPriceType() { return option.value4; }

    public int GetBoughtPulls() { return boughtPulls; }
    public void SetBoughtPulls(int value) { boughtPulls = value; }

    public int AddPurchase()
    {
        boughtPulls += GetPullsPerPurchase();
        return boughtPulls;
    }

    // Free while free pulls are left; otherwise the price of purchase n,
    // counting this one.
    public int GetDrawCost(int freePulls)
    {
        if (freePulls > 0) return 0;
        int per = GetPullsPerPurchase();
        int n = (per > 0 ? boughtPulls / per : 0) + 1;
        return PriceFormula.Compute(GetPriceType(), n, option.values);
    }

    public string GetPullCountText(int freePulls)
    {
        int per = GetPullsPerPurchase();
        int n = freePulls > 0 ? System.Math.Min(freePulls, per) : per;
        return TextTableManager.GetInstance().GetTextWithOneArg(ModelTexts.DrawPullCountTextId, n);
    }
}
