// The ladder's tuning: the tables the ladder manager and windows read,
// each loaded on its first use, and the price of extra challenges.
using System.Collections.Generic;

public class LadderConfig
{
    public LadderRankPrizeTable rankPrizeTable;
    public LadderAwardTable awardTable;
    public LadderTitleTable titleTable;
    public LadderBaseConfig baseConfig;
    public LadderGradeTable gradeTable;
    public LadderRankBracketTable rankBracketTable;

    // What the dungeon map's ladder entrance and name plates show: the
    // entrance's value, and the opponent's name (empty for none) and rank
    // (0 for none).
    public int currentValue;
    public string opponentName = "";
    public int rank;

    public static LadderConfig GetInstance() { return TableGetter.Registry<LadderConfig>(); }

    public LadderRankPrizeTable GetRankPrizeTable() { return rankPrizeTable ?? (rankPrizeTable = new LadderRankPrizeTable()); }
    public LadderAwardTable GetAwardTable() { return awardTable ?? (awardTable = new LadderAwardTable()); }
    public LadderTitleTable GetTitleTable() { return titleTable ?? (titleTable = new LadderTitleTable()); }
    public LadderGradeTable GetGradeTable() { return gradeTable ?? (gradeTable = new LadderGradeTable()); }
    public LadderRankBracketTable GetRankBracketTable() { return rankBracketTable ?? (rankBracketTable = new LadderRankBracketTable()); }
    public LadderBaseConfig GetBaseConfig() { return baseConfig ?? (baseConfig = new LadderBaseConfig()); }
}

// A comma list of numbers.
public class IntListField
{
    public int[] values = new int[0];

    public IntListField(string text)
    {
        string[] parts = text.Split(',');
        values = new int[parts.Length];
        for (int i = 0; i < parts.Length; i++) values[i] = GameUtil.ParseInt(parts[i]);
    }
}

// The ladder's one row: each group's base value (by group number from 1),
// the price of one extra challenge and two further numbers.
public class LadderBaseConfig : ConfigManagerBase
{
    public const string TableName = "ladder_base";

    public IntListField baseValues = new IntListField("");
    public int buyCost;
    public int number2;
    public int number3;

    public LadderBaseConfig() { Load(TableName); }

    public static LadderBaseConfig get_Instance() { return LadderConfig.GetInstance().GetBaseConfig(); }

    public override void ParseRow(string row)
    {
        string[] f = LadderRows.Fields(row, 4, TableName);
        baseValues = new IntListField(f[0]);
        buyCost = GameUtil.ParseInt(f[1]);
        number2 = GameUtil.ParseInt(f[2]);
        number3 = GameUtil.ParseInt(f[3]);
    }

    // The base value of a group; 0 (no reward) for a group the list lacks.
    public int GetBaseValue(int groupId)
    {
        int i = groupId - 1;
        return i >= 0 && i < baseValues.values.Length ? baseValues.values[i] : 0;
    }

    public bool HasBaseValue(int groupId) { return groupId >= 1 && groupId <= baseValues.values.Length; }
}

public static class LadderRows
{
    public const char PrizeSeparator = '#';

    // "#"-separated description lines; an empty field or "0" has none.
    public static string[] Lines(string field)
    {
        if (string.IsNullOrEmpty(field) || field == "0") return new string[0];
        return field.Split(PrizeSeparator);
    }

    public static string[] Fields(string row, int count, string table)
    {
        string[] f = row.Split(ConfigManagerBase.FieldSeparator);
        if (f.Length < count) throw new ConfigException(table + " row has " + f.Length + " fields, " + count + " wanted: " + row);
        return f;
    }
}

public class LadderAwardRow
{
    public int key;
    public int threshold;
    public string name;
    public string[] prizeTexts;
    public int index;
}

// The chests of the ladder's points, in file order, numbered from 1.
public class LadderAwardTable : ConfigManagerBase
{
    public const string TableName = "ladder_award";

    public readonly List<LadderAwardRow> rows = new List<LadderAwardRow>();
    private int counter = 1;

    public LadderAwardTable() { Load(TableName); }

    public static LadderAwardTable get_Instance() { return LadderConfig.GetInstance().GetAwardTable(); }

    public override void ParseRow(string row)
    {
        string[] f = LadderRows.Fields(row, 4, TableName);
        rows.Add(new LadderAwardRow
        {
            key = GameUtil.ParseInt(f[0]), threshold = GameUtil.ParseInt(f[1]), name = f[2],
            prizeTexts = f[3].Split(LadderRows.PrizeSeparator), index = counter++,
        });
    }

    // The first row whose threshold the value reaches; none for a value of
    // 0 or less.
    public LadderAwardRow FindFirstAtLeast(int value)
    {
        if (value <= 0) return null;
        return rows.Find(r => r.threshold >= value);
    }

    public LadderAwardRow FindByKey(int key) { return rows.Find(r => r.key == key); }

    public int IndexOfKey(int key) { return rows.FindIndex(r => r.key == key); }
}

public class LadderTitleRow
{
    public int key;
    public int threshold;
    public string name;
    public string[] prizeTexts;
    public string[] lines = new string[0];
    public int bonusPercent;
    public int index;
}

// The ladder's titles by ascending threshold, numbered from 0: the title of
// a ladder value is the last whose threshold the value reaches.
public class LadderTitleTable : ConfigManagerBase
{
    public const string TableName = "ladder_title";

    public readonly List<LadderTitleRow> rows = new List<LadderTitleRow>();
    private int counter;

    public LadderTitleTable() { Load(TableName); }

    public static LadderTitleTable get_Instance() { return LadderConfig.GetInstance().GetTitleTable(); }

    public override void ParseRow(string row)
    {
        string[] f = LadderRows.Fields(row, 6, TableName);
        rows.Add(new LadderTitleRow
        {
            key = GameUtil.ParseInt(f[0]), threshold = GameUtil.ParseInt(f[1]), name = f[2],
            prizeTexts = f[3].Split(LadderRows.PrizeSeparator), lines = LadderRows.Lines(f[4]), bonusPercent = GameUtil.ParseInt(f[5]),
            index = counter++,
        });
    }

    public LadderTitleRow GetAt(int i) { return RowAt(i); }
    public LadderTitleRow FindByHonour(int honour) { return RowForValue(honour); }
    public int IndexOfHonour(int honour) { return IndexForValue(honour); }

    public LadderTitleRow RowAt(int i) { return i >= 0 && i < rows.Count ? rows[i] : null; }

    public int IndexForValue(int v)
    {
        for (int i = 0; i < rows.Count; i++)
        {
            if (v < rows[i].threshold) return i - 1;
            if (v == rows[i].threshold) return i;
        }
        return rows.Count - 1;
    }

    // None below the first threshold.
    public LadderTitleRow RowForValue(int v) { return RowAt(IndexForValue(v)); }

    public LadderTitleRow FindByKey(int key) { return rows.Find(r => r.key == key); }
}

public class LadderGradeRow
{
    public int id;
    public string name;
    public string[] lines = new string[0];
    public int index;
}

// The ladder's grades in table order, numbered from 0.
public class LadderGradeTable : ConfigManagerBase
{
    public const string TableName = "ladder_grade";

    public readonly List<LadderGradeRow> rows = new List<LadderGradeRow>();

    public LadderGradeTable() { Load(TableName); }

    public static LadderGradeTable get_Instance() { return LadderConfig.GetInstance().GetGradeTable(); }

    public override void ParseRow(string row)
    {
        string[] f = LadderRows.Fields(row, 3, TableName);
        rows.Add(new LadderGradeRow { id = GameUtil.ParseInt(f[0]), name = f[1], lines = LadderRows.Lines(f[2]), index = rows.Count });
    }

    public LadderGradeRow FindById(int id) { return id == 0 ? null : rows.Find(r => r.id == id); }

    public int IndexOfId(int id) { return id == 0 ? -1 : rows.FindIndex(r => r.id == id); }
}

public class LadderRankPrizeRow
{
    public int number0;
    public int rankLimit;
    public string name;
    public PrizeSample[] prizes;
    public int index;
}

// The season's prizes by rank: a rank takes the first row whose limit it is
// within.
public class LadderRankPrizeTable : ConfigManagerBase
{
    public const string TableName = "ladder_rank_prize";

    public readonly List<LadderRankPrizeRow> rows = new List<LadderRankPrizeRow>();
    private int counter;

    public LadderRankPrizeTable() { Load(TableName); }

    public static LadderRankPrizeTable get_Instance() { return LadderConfig.GetInstance().GetRankPrizeTable(); }

    public override void ParseRow(string row)
    {
        string[] f = LadderRows.Fields(row, 4, TableName);
        string[] parts = f[3].Split(LadderRows.PrizeSeparator);
        PrizeSample[] prizes = new PrizeSample[parts.Length];
        for (int i = 0; i < parts.Length; i++) prizes[i] = PrizeSample.ConstructFromText(parts[i], ',');
        rows.Add(new LadderRankPrizeRow
        {
            number0 = GameUtil.ParseInt(f[0]), rankLimit = GameUtil.ParseInt(f[1]), name = f[2], prizes = prizes, index = counter++,
        });
    }

    public LadderRankPrizeRow FindFirstAtLeast(int rank) { return rows.Find(r => r.rankLimit >= rank); }
}

// One bracket of the season's rank reward list: the share of the ranking it
// reaches down to, in percent, its title and the lines telling its rewards.
public class LadderRankBracket
{
    public int upperPercent;
    public string title = "";
    public string[] lines = new string[0];
}

// The rank reward list's brackets in table order, best first.
public class LadderRankBracketTable : ConfigManagerBase
{
    public const string TableName = "ladder_rank_bracket";

    public readonly List<LadderRankBracket> rows = new List<LadderRankBracket>();

    public LadderRankBracketTable() { Load(TableName); }

    public static LadderRankBracketTable get_Instance() { return LadderConfig.GetInstance().GetRankBracketTable(); }

    public override void ParseRow(string row)
    {
        string[] f = LadderRows.Fields(row, 3, TableName);
        rows.Add(new LadderRankBracket { upperPercent = GameUtil.ParseInt(f[0]), title = f[1], lines = LadderRows.Lines(f[2]) });
    }
}

// The price of extra ladder challenges for the buy window.
public static class LadderBuyHelper
{
    public const string TitleTextKey = "ladder_buy_title";

    public static string GetBuyTitle() { return TextTableManager.GetInstance().GetText(TitleTextKey); }

    public static int GetBuyCost(int count) { return count * LadderConfig.GetInstance().GetBaseConfig().buyCost; }
}
