// The player's grades: "grade|points required", in file order. Only the
// record of a grade and whether it is the last one are asked for.
using System.Collections.Generic;

public class GradeRecord
{
    public int grade;
    public int requirement;
}

public class GradeTable : ConfigManagerBase
{
    public const string TableName = "grade";

    private static GradeTable instance;
    private readonly List<GradeRecord> records = new List<GradeRecord>();

    public static GradeTable get_Instance()
    {
        if (instance == null)
        {
            instance = new GradeTable();
            instance.Load(TableName);
        }
        return instance;
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 2) throw new ConfigException("grade row needs a grade and a requirement: " + row);
        GradeRecord r = new GradeRecord();
        r.grade = GameUtil.ParseInt(f[0]);
        r.requirement = GameUtil.ParseInt(f[1]);
        records.Add(r);
    }

    public GradeRecord FindByGrade(int grade) { return records.Find(r => r.grade == grade); }

    public bool IsLast(GradeRecord record)
    {
        return records.Count > 0 && ReferenceEquals(records[records.Count - 1], record);
    }
}
