// The records of the goddess astrolabe: its stars, their unlock conditions
// and awards, its levels (rings), a star-id predicate and the state record's
// default. The astrolabe manager owns the tables built of them.
using System.Collections.Generic;
using System.Globalization;

public class AstrolabeStarCondition
{
    public string kind = "";
    public string threshold = "";
    public string text3 = "";

    // "kind*threshold*text"; fewer parts fail.
    public AstrolabeStarCondition(string text)
    {
        string[] p = text.Split('*');
        if (p.Length < 3) throw new ConfigException("astrolabe condition needs a kind, a threshold and a text: " + text);
        kind = p[0];
        threshold = p[1];
        text3 = p[2];
    }
}

public class AstrolabeAward
{
    public int awardType;
    public int sid;
    public int amount;

    // "type,sid,amount"; fewer parts fail.
    public AstrolabeAward(string text)
    {
        string[] p = text.Split(',');
        if (p.Length < 3) throw new ConfigException("astrolabe award needs a type, a sid and an amount: " + text);
        awardType = GameUtil.ParseInt(p[0]);
        sid = GameUtil.ParseInt(p[1]);
        amount = GameUtil.ParseInt(p[2]);
    }
}

// One star: "id|n1|n2|conditions|prerequisite|numbers|values|n7|reward
// kind|name|award", further fields ignored. Values are decimals written
// with "." whatever the player's culture.
public class GoddessAstrolabeSample
{
    public const int MinFields = 11;

    public AstrolabeStarCondition[] conditions;
    public List<int> numberList5;
    public List<float> valueList6;
    public string name;
    // null when the star gives no award.
    public AstrolabeAward award;
    public int starId;
    public int number1;
    public int number2;
    public int prerequisiteStarId;
    public int number7;
    public int rewardKind;
    public bool lit;

    public GoddessAstrolabeSample(string row)
    {
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < MinFields) throw new ConfigException("astrolabe star row needs " + MinFields + " fields: " + row);
        starId = GameUtil.ParseInt(f[0]);
        number1 = GameUtil.ParseInt(f[1]);
        number2 = GameUtil.ParseInt(f[2]);
        // The none marker stands for a star without requirements.
        string[] parts = f[3] == ConfigMarkers.None ? new string[0] : f[3].Split('#');
        conditions = new AstrolabeStarCondition[parts.Length];
        for (int i = 0; i < parts.Length; i++) conditions[i] = new AstrolabeStarCondition(parts[i]);
        prerequisiteStarId = GameUtil.ParseInt(f[4]);
        numberList5 = new List<int>(ConfigManagerBase.ParseInts(f[5], ','));
        valueList6 = new List<float>();
        foreach (string v in f[6].Split(','))
        {
            float x;
            if (!float.TryParse(v, NumberStyles.Float | NumberStyles.AllowThousands, CultureInfo.InvariantCulture, out x))
                throw new ConfigException("astrolabe star " + starId + ": \"" + v + "\" is not a number");
            valueList6.Add(x);
        }
        number7 = GameUtil.ParseInt(f[7]);
        rewardKind = GameUtil.ParseInt(f[8]);
        name = f[9];
        award = f[10] == ConfigMarkers.None ? null : new AstrolabeAward(f[10]);
    }
}

// One level (ring): "id|star ids|key star".
public class AstrolabeLevelSample
{
    public List<int> starIds;
    public int sid;
    public int keyStarId;

    public void Parse(int sid, string row)
    {
        this.sid = sid;
        string[] f = ConfigManagerBase.SplitFields(row);
        if (f.Length < 3) throw new ConfigException("astrolabe level row needs three fields: " + row);
        starIds = new List<int>(ConfigManagerBase.ParseInts(f[1], ','));
        keyStarId = GameUtil.ParseInt(f[2]);
    }
}

public class AstrolabeStarIdMatcher
{
    private int starId;

    public int GetStarId() { return starId; }
    public void SetStarId(int id) { starId = id; }

    public bool Matches(GoddessAstrolabeSample star) { return star != null && star.starId == starId; }
}

// The player's astrolabe state; the manager fills the rest.
public class AstrolabeState
{
    public string text;

    public AstrolabeState()
    {
        text = ConfigMarkers.None;
    }
}
