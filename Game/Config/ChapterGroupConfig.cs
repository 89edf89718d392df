// The chapter groups: "group id|chapter sid,chapter sid,...", in row order.
using System.Collections.Generic;

public class ChapterGroup
{
    public int[] chapterSids;
    public int groupId;

    public ChapterGroup(string row)
    {
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 2) throw new ConfigException("chapter group row needs an id and chapters: " + row);
        groupId = GameUtil.ParseInt(f[0]);
        chapterSids = ConfigManagerBase.ParseInts(f[1], ',');
    }

    // The stage at a one-based position of the group; 0 past its end.
    public int GetStageSid(int position)
    {
        return chapterSids == null || position < 1 || position > chapterSids.Length ? 0 : chapterSids[position - 1];
    }
}

public class ChapterGroupConfig : ConfigManagerBase
{
    public const string TableName = "chapter_group";

    private static ChapterGroupConfig instance;

    private readonly List<ChapterGroup> groups = new List<ChapterGroup>();

    public static ChapterGroupConfig GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new ChapterGroupConfig());
    }

    public ChapterGroupConfig()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        groups.Add(new ChapterGroup(row));
    }

    public ChapterGroup GetGroup(int groupId)
    {
        return groups.Find(g => g.groupId == groupId);
    }

    public ChapterGroup[] GetGroups()
    {
        return groups.ToArray();
    }
}
