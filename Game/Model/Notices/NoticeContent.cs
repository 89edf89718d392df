// The type-specific part of a notice row (its content column), parsed into
// an object chosen by the notice type: a list of ids for the types without a
// content class of their own.
public class NoticeContent
{
    public virtual void Parse(string text)
    {
    }

    // The id of the activity data the content refers to (0 for none): the
    // first id of an id list, the key of the first goods group.
    public virtual int DataId { get { return 0; } }

    public static int DataIdOf(NoticeSample row)
    {
        return row == null || row.content == null ? 0 : row.content.DataId;
    }

    public static NoticeContent Create(int noticeType)
    {
        switch (noticeType)
        {
            case 20: return new ThresholdContent();
            case 30:
            case 300: return new GoodsGroupsContent();
            case 31: return new DailyPackContent();
            case 600: return new BulletinContent();
            default: return new IdListContent();
        }
    }
}

// Type 20: nine numbers; the third is the minimum player level and the
// fourth the minimum VIP level.
public class ThresholdContent : NoticeContent
{
    public const int Count = 9;
    public const string CountMessage = "threshold content has ";
    public const string ExpectedMessage = " numbers, expected ";

    public int value0, value1, value2, value3, value4, value5, value6, value7, value8;

    public override void Parse(string text)
    {
        string[] p = text.Split(',');
        if (p.Length != Count) throw new ConfigException(CountMessage + p.Length + ExpectedMessage + Count);
        int[] v = new int[Count];
        for (int i = 0; i < Count; i++) v[i] = GameUtil.ParseInt(p[i]);
        value0 = v[0]; value1 = v[1]; value2 = v[2]; value3 = v[3]; value4 = v[4];
        value5 = v[5]; value6 = v[6]; value7 = v[7]; value8 = v[8];
    }

    public int GetValue0() { return value0; }
    public int GetValue1() { return value1; }
    public int GetMinLevel() { return value2; }
    public int GetMinVipLevel() { return value3; }
    public int GetValue4() { return value4; }
    public int GetValue5() { return value5; }
    public int GetValue6() { return value6; }
    public int GetValue7() { return value7; }
    public int GetValue8() { return value8; }
}

// One group of articles or exchange offers: "key,id,id,...", the key naming
// the group's shop record and time window.
public class GoodsGroup
{
    public int[] ids = new int[0];
    public int key;

    public void Parse(string text)
    {
        int[] v = ConfigManagerBase.ParseInts(text, ',');
        key = v[0];
        ids = new int[v.Length - 1];
        System.Array.Copy(v, 1, ids, 0, ids.Length);
    }
}

// Types 30 and 300: "#"-separated goods groups.
public class GoodsGroupsContent : NoticeContent
{
    public GoodsGroup[] groups = new GoodsGroup[0];

    public override void Parse(string text)
    {
        string[] parts = text.Split('#');
        groups = new GoodsGroup[parts.Length];
        for (int i = 0; i < parts.Length; i++)
        {
            groups[i] = new GoodsGroup();
            groups[i].Parse(parts[i]);
        }
    }

    public override int DataId { get { return groups.Length == 0 || groups[0] == null ? 0 : groups[0].key; } }
}

// The ids of a notice's offers or events: ","-separated.
public class IdListContent : NoticeContent
{
    public int[] ids = new int[0];

    public override void Parse(string text)
    {
        ids = ConfigManagerBase.ParseInts(text, ',');
    }

    public override int DataId { get { return ids == null || ids.Length == 0 ? 0 : ids[0]; } }

    // The ids of a row's content when it is an id list, else null.
    public static int[] IdsOf(NoticeSample row)
    {
        IdListContent c = row == null ? null : row.content as IdListContent;
        return c == null ? null : c.ids;
    }
}
