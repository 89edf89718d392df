// The player-level milestones that the ways to grow stronger point to:
// rows "level|first text|second text|message", levels ascending. The ways
// window picks the current milestone, the first above the player's level;
// the main menu's help shows that milestone's message.
using System.Collections.Generic;

public class IncreaseMilestoneTable : ConfigManagerBase
{
    public const string TableName = "increase_milestone";
    public const int RowFields = 4;

    public readonly List<int> levels = new List<int>();
    public readonly List<string> firstTexts = new List<string>();
    public readonly List<string> secondTexts = new List<string>();
    public readonly List<string> messages = new List<string>();
    public int currentIndex;

    private static IncreaseMilestoneTable instance;

    public static IncreaseMilestoneTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new IncreaseMilestoneTable());
    }

    public IncreaseMilestoneTable() { Load(TableName); }

    // A row short of its fields or out of level order fails the load.
    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < RowFields)
            throw new ConfigException(TableName + " row has " + f.Length + " fields, " + RowFields + " wanted: " + row);
        int level = GameUtil.ParseInt(f[0]);
        if (levels.Count > 0 && level <= levels[levels.Count - 1])
            throw new ConfigException(TableName + " levels must rise: " + row);
        levels.Add(level);
        firstTexts.Add(f[1]);
        secondTexts.Add(f[2]);
        messages.Add(f[3]);
    }

    // Makes the first milestone above the level current; a player at or
    // above every milestone keeps the current one. False then.
    public bool SelectForLevel(int level)
    {
        int i = levels.FindIndex(l => l > level);
        if (i < 0) return false;
        currentIndex = i;
        return true;
    }

    public string GetCurrentMessage()
    {
        return currentIndex >= 0 && currentIndex < messages.Count ? messages[currentIndex] : "";
    }
}
