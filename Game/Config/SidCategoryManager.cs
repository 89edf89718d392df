// The sid categories: which card or item sids belong to a category such as
// the special objects. Rows are "kind|sid,sid,...|text"; the first row of a
// kind is the one consulted.
using System.Collections.Generic;

public class SidCategory : ConfigSample
{
    public int kind;
    public int[] sids;
    public string text;

    public SidCategory(string row)
    {
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 3) throw new ConfigException("sid category row needs kind, sids and text: " + row);
        kind = GameUtil.ParseInt(f[0]);
        sids = ConfigManagerBase.ParseInts(f[1], ',');
        text = f[2];
    }

    public override void CopyTo(object target)
    {
        ((SidCategory)target).sids = CopyArray(sids);
    }
}

public class SidCategoryManager : SampleManagerBase
{
    public const string TableName = "sid_category";

    private static SidCategoryManager instance;

    private List<SidCategory> categories;

    public static SidCategoryManager GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new SidCategoryManager());
    }

    public SidCategoryManager()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        if (categories == null) categories = new List<SidCategory>();
        categories.Add(new SidCategory(row));
    }

    public int[] GetSidsOfKind(int kind)
    {
        if (categories == null) return null;
        foreach (SidCategory c in categories)
            if (c.kind == kind) return c.sids;
        return null;
    }

    public bool ContainsSid(int sid, int kind)
    {
        int[] sids = GetSidsOfKind(kind);
        return sids != null && System.Array.IndexOf(sids, sid) >= 0;
    }

    public bool HasObjectInCategory(int itemSid, int kind)
    {
        return ContainsSid(itemSid, kind);
    }

    public bool IsInCategory(int itemSid, int kind)
    {
        return ContainsSid(itemSid, kind);
    }

    public bool IsSpecialObject(int itemSid)
    {
        return ContainsSid(itemSid, 3) || ContainsSid(itemSid, 4) || ContainsSid(itemSid, 1);
    }
}
