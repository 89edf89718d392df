// One shop article: a goods sample id and what the server keeps per player
// (bought count, whether the last buy-record list named it and under which
// list). Names, prices, limits and the sale window are read from the goods
// table.
public class Goods : CloneableObject
{
    public const int VipBonusGoods = 76005;
    public const int VipExtraBuysItem = 7;
    public const string RemainingTextKey = "goods_remaining";
    public const string StartsTextKey = "goods_sale_starts";
    public const string EndsTextKey = "goods_sale_ends";
    public const string DateFormat = "yyyy-MM-dd HH:mm";
    public const string LimitSeparator = " ";

    public int sid;
    public int boughtCount;
    public int hasBuyRecord;
    public int recordKey;
    public int discount = 100;
    // The rotating shop's offer: whether the goods is offered, and on which
    // tab.
    public bool onOffer;
    public int tab;

    public Goods()
    {
    }

    public Goods(int sid)
    {
        this.sid = sid;
    }

    public GoodsSample GetSample() { return GoodsSampleManager.GetInstance().GetSample(sid); }

    public string GetName() { return GetSample().name; }
    public int GetLimitMode() { return GetSample().shopType; }
    public int GetIconId() { return GetSample().iconId; }
    public int GetGoodsType() { return GetSample().goodsType; }
    public int GetItemSid() { return GetSample().itemSid; }
    public int GetItemCount() { return GetSample().itemCount; }
    public int GetCostType() { return GetSample().costType; }
    public int GetUnitPrice() { return GetSample().unitPrice; }
    public int GetMarkValue() { return GetSample().markValue; }
    public int GetSortOrder() { return GetSample().sortOrder; }
    public int GetSortValue() { return GetSample().sortOrder; }
    public int GetPropSid() { return GetSample().itemSid; }
    public string GetExtraSpec() { return GetSample().extraSpec; }

    public int GetBuyLimit()
    {
        int vip = PlayerManager.GetInstance().player.vipLevel;
        int limit = GetSample().buyLimit;
        VipSample level = vip > 0 && sid == VipBonusGoods ? VipManager.GetInstance().GetVipSample(vip) : null;
        if (level != null) return limit + level.GetPrivilege(VipExtraBuysItem);
        return limit;
    }

    public bool HasExtraLimit()
    {
        return GetLimitMode() == 1 && GetExtraSpec().Split(',').Length == 3;
    }

    // Purchases left; -1 for no limit, and below 0 when more were bought.
    public int GetRemainingBuyCount()
    {
        int limit = GetBuyLimit();
        if (limit == 0 && GetLimitMode() == 1)
        {
            string[] parts = GetExtraSpec().Split(',');
            if (parts.Length == 3) limit = GameUtil.ParseInt(parts[1]);
        }
        return limit != 0 ? limit - boughtCount : -1;
    }

    // Only a count of exactly 0 is sold out; a sale that has not begun
    // counts as on sale and shows its start.
    public bool IsAvailable() { return IsOnSale(); }

    // Not sold out: no limit, or fewer bought than the limit.
    public bool IsBuyable()
    {
        int limit = GetBuyLimit();
        return limit < 1 || boughtCount < limit;
    }

    public bool IsOnSale()
    {
        if (GetRemainingBuyCount() == 0) return false;
        GoodsSample s = GetSample();
        if (s.saleEnd == 0 || s.saleStart == 0) return true;
        return s.saleEnd >= GameUtil.GetServerTimeSeconds();
    }

    private bool IsPropOfType(params int[] types)
    {
        if (GetGoodsType() != PrizeSample.TypeItem) return false;
        int t = PropSampleManager.GetInstance().GetSample(GetItemSid()).propType;
        return System.Array.IndexOf(types, t) >= 0;
    }

    public bool IsExchangePropGoods() { return IsPropOfType(Prop.ExchangeType); }
    public bool IsSpecialPropGoods() { return IsPropOfType(7, 8, 9); }

    public string GetRemainingText()
    {
        int n = GetRemainingBuyCount();
        return n == -1 ? "" : TextTableManager.GetInstance().GetTextWithOneArg(RemainingTextKey, n);
    }

    public string GetSaleTimeText()
    {
        GoodsSample s = GetSample();
        if (s.saleStart == 0 || s.saleEnd == 0) return "";
        TextTableManager texts = TextTableManager.GetInstance();
        if (GameUtil.GetServerTimeSeconds() < s.saleStart) return TimeKit.FormatDate(s.saleStart, DateFormat) + texts.GetText(StartsTextKey);
        return TimeKit.FormatDate(s.saleEnd, DateFormat) + texts.GetText(EndsTextKey);
    }

    public string GetLimitText()
    {
        return GetRemainingText() + LimitSeparator + GetSaleTimeText();
    }
}
