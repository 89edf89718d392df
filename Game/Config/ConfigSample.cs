// Base of every sample record of an id-keyed table: the row id and the
// parse of one raw row.
public class ConfigSample : CloneableObject
{
    public int sid;

    public override void CopyTo(object target)
    {
    }

    public virtual void Parse(int id, string row)
    {
    }

    // A sample row holds exactly the id and expected data fields.
    public void CheckFieldCount(int count, int expected)
    {
        if (count != expected + 1) throw FieldCountError(count, expected);
    }

    // A row that may carry fields after those the table reads.
    public void CheckMinFieldCount(int count, int expected)
    {
        if (count < expected + 1) throw FieldCountError(count, expected);
    }

    private ConfigException FieldCountError(int count, int expected)
    {
        return new ConfigException(GetType().Name + ": row " + sid + ": " + (count - 1) + " fields after the id, the table needs " + expected);
    }

    // Sets sid, splits the row and checks its field count.
    protected string[] SplitChecked(int id, string row, int expected)
    {
        sid = id;
        string[] f = ConfigManagerBase.SplitFields(row);
        CheckFieldCount(f.Length, expected);
        return f;
    }

    // The effects of a "#"-separated effect field; null for "0".
    public static LevelEffect[] ParseEffects(string text)
    {
        if (text == "0") return null;
        return ParseEffectParts(text.Split('#'));
    }

    public static LevelEffect[] ParseEffectParts(string[] parts)
    {
        LevelEffect[] effects = new LevelEffect[parts.Length];
        for (int i = 0; i < parts.Length; i++)
        {
            effects[i] = new LevelEffect();
            effects[i].Parse(parts[i]);
        }
        return effects;
    }
}
