// The goods table: one row per shop article with its item, quantity, price,
// limits and sale window. Column 16 is a comma list whose first part is the
// sort order and, when it has exactly three parts, whose second part is an
// extra purchase limit. A row holds the id and sixteen fields.
public class GoodsSample : ConfigSample
{
    public const int DataFields = 16;

    public string name = "";
    // The shop, or shop page, that sells the article.
    public int shopType;
    public int iconId;
    public int goodsType;
    public int itemSid;
    public int itemCount;
    public int costType;
    public int number8;
    public int unitPrice;
    public int buyLimit;
    public int number11;
    public int saleStart;
    public int saleEnd;
    public int number14;
    public int markValue;
    public string extraSpec = "";
    public int sortOrder;

    public override void Parse(int id, string row)
    {
        string[] f = SplitChecked(id, row, DataFields);
        name = f[1];
        shopType = GameUtil.ParseInt(f[2]);
        iconId = GameUtil.ParseInt(f[3]);
        goodsType = GameUtil.ParseInt(f[4]);
        itemSid = GameUtil.ParseInt(f[5]);
        itemCount = GameUtil.ParseInt(f[6]);
        costType = GameUtil.ParseInt(f[7]);
        number8 = GameUtil.ParseInt(f[8]);
        unitPrice = GameUtil.ParseInt(f[9]);
        buyLimit = GameUtil.ParseInt(f[10]);
        number11 = GameUtil.ParseInt(f[11]);
        saleStart = GameUtil.ParseInt(f[12]);
        saleEnd = GameUtil.ParseInt(f[13]);
        number14 = GameUtil.ParseInt(f[14]);
        markValue = GameUtil.ParseInt(f[15]);
        extraSpec = f[16];
        sortOrder = GameUtil.ParseInt(extraSpec.Split(',')[0]);
    }
}

public class GoodsSampleManager : SampleManagerBase
{
    public const string TableName = "goods";

    private static GoodsSampleManager instance;

    public static GoodsSampleManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GoodsSampleManager());
    }

    public GoodsSampleManager()
    {
        Load(TableName);
    }

    public override void CreateSample(int id)
    {
        AddParsed(id, new GoodsSample());
    }

    public GoodsSample GetSample(int sid)
    {
        return GetSampleOf<GoodsSample>(sid);
    }

    // Every row of the shop, in the table's own order; each sample is made on
    // the way.
    public int[] GetSidsOfShop(int shopType)
    {
        System.Collections.Generic.List<int> sids = new System.Collections.Generic.List<int>();
        foreach (int id in GetAllSids())
            if (GetSample(id).shopType == shopType) sids.Add(id);
        return sids.ToArray();
    }

    // A row the server sent in place of the id's row, or a new one. It is
    // parsed first, so a row that does not parse changes nothing; a sample
    // already made takes the new values in place.
    public void UpdateRow(int id, string row)
    {
        ReplaceRow(id, row, new GoodsSample());
    }

    public bool OverrideRow(int id, string row)
    {
        return OverrideParsed(id, row, new GoodsSample());
    }

    // Goods the server defines: the sample in place of any sample of the id.
    public void PutSample(int id, GoodsSample sample) { AddSample(id, sample); }
}
