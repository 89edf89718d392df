// The quiz tables. Questions, "id|question|answer captions ("#"-separated)|
// right answer (1 to 3)|score of a right answer|score of a wrong answer";
// award sets, "id|type (1 a score tier, 2 the final set)|threshold|prizes
// ("type,sid,count#...")". The tiers are looked up in table order, so the
// table lists them from the highest threshold down. A row that does not
// read refuses the table; its users then show no quiz content (TryGet).
using System.Collections.Generic;

public class QuizQuestion
{
    public int id;
    public string text = "";
    public List<string> captions = new List<string>();
    public int correctAnswer;
    public int rightScore;
    public int wrongScore;
}

public class QuizAwardSet
{
    public const int TierType = 1;
    public const int FinalType = 2;

    public int id;
    public int type;
    public int threshold;
    public List<PrizeSample> prizes = new List<PrizeSample>();
}

public class QuizQuestionConfig : ConfigManagerBase
{
    public const string TableName = "quiz_question";
    public const int RowFields = 6;

    private static QuizQuestionConfig instance;

    public readonly Dictionary<int, QuizQuestion> questions = new Dictionary<int, QuizQuestion>();

    public static QuizQuestionConfig GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new QuizQuestionConfig());
    }

    public QuizQuestionConfig() { Load(TableName); }

    // The table, or null with a log line when it does not load.
    public static QuizQuestionConfig TryGet()
    {
        try { return GetInstance(); }
        catch (ConfigException e)
        {
            Log.Warn("the quiz questions are not shown: " + e.Message);
            return null;
        }
    }

    public override void ParseRow(string row)
    {
        string[] f = row.Split(FieldSeparator);
        if (f.Length != RowFields) throw new ConfigException(TableName + ": fields " + f.Length + ", expected " + RowFields + ": " + row);
        QuizQuestion q = new QuizQuestion
        {
            id = GameUtil.ParseInt(f[0]), text = f[1], correctAnswer = GameUtil.ParseInt(f[3]),
            rightScore = GameUtil.ParseInt(f[4]), wrongScore = GameUtil.ParseInt(f[5]),
        };
        q.captions.AddRange(f[2].Split('#'));
        questions[q.id] = q;
    }

    // null for an id the table does not hold.
    public QuizQuestion GetQuestion(int id)
    {
        QuizQuestion q;
        return questions.TryGetValue(id, out q) ? q : null;
    }
}

public class QuizAwardConfig : ConfigManagerBase
{
    public const string TableName = "quiz_award";
    public const int RowFields = 4;
    public const int ScoreTierKind = 15;

    private static QuizAwardConfig instance;

    public readonly List<QuizAwardSet> sets = new List<QuizAwardSet>();

    public static QuizAwardConfig GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new QuizAwardConfig());
    }

    public QuizAwardConfig() { Load(TableName); }

    // The table, or null with a log line when it does not load.
    public static QuizAwardConfig TryGet()
    {
        try { return GetInstance(); }
        catch (ConfigException e)
        {
            Log.Warn("the quiz awards are not shown: " + e.Message);
            return null;
        }
    }

    public override void ParseRow(string row)
    {
        string[] f = row.Split(FieldSeparator);
        if (f.Length != RowFields) throw new ConfigException(TableName + ": fields " + f.Length + ", expected " + RowFields + ": " + row);
        QuizAwardSet set = new QuizAwardSet { id = GameUtil.ParseInt(f[0]), type = GameUtil.ParseInt(f[1]), threshold = GameUtil.ParseInt(f[2]) };
        foreach (string e in f[3].Split(new[] { '#' }, System.StringSplitOptions.RemoveEmptyEntries))
        {
            string[] p = e.Split(',');
            if (p.Length != 3) throw new ConfigException(TableName + ": prize \"" + e + "\" is not type,sid,count: " + row);
            set.prizes.Add(PrizeSample.ConstructFromValues(GameUtil.ParseInt(p[0]), GameUtil.ParseInt(p[1]), GameUtil.ParseInt(p[2])));
        }
        sets.Add(set);
    }

    // The first score tier whose threshold the score reaches; null when the
    // score is below every tier.
    public QuizAwardSet GetTierForScore(int score)
    {
        return sets.Find(s => s.type == QuizAwardSet.TierType && s.threshold <= score);
    }

    public QuizAwardSet GetFinalSet()
    {
        return sets.Find(s => s.type == QuizAwardSet.FinalType);
    }

    // The set a quiz of the notice kind offers for the score.
    public QuizAwardSet GetAwardSet(int kind, int score)
    {
        return kind == ScoreTierKind ? GetTierForScore(score) : GetFinalSet();
    }
}
