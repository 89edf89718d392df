// The level tips of the main menu: "level|tip1|tip2|tip3"; the window that
// picks the tip for the player's level sets currentIndex.
using System.Collections.Generic;

public class LevelTipTable : ConfigManagerBase
{
    public const string TableName = "level_tip";

    private static LevelTipTable instance;

    public List<int> levels = new List<int>();
    public List<string> tips1 = new List<string>();
    public List<string> tips2 = new List<string>();
    public List<string> tips3 = new List<string>();
    public int currentIndex;

    public static LevelTipTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new LevelTipTable());
    }

    public LevelTipTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 4) throw new ConfigException("level tip row needs four fields: " + row);
        levels.Add(GameUtil.ParseInt(f[0]));
        tips1.Add(f[1]);
        tips2.Add(f[2]);
        tips3.Add(f[3]);
    }

    public string GetCurrentTip()
    {
        return tips3[currentIndex];
    }
}
