// A level-scaled attribute effect: an effect key and its value per level,
// either as "key,base,step" (base + (level-1)*step) or as "key,v1,v2,...".
// In the list form the key stays at position 0 of the values, so level n
// reads element n-1 and level 1 reads the key itself.
public class LevelEffect : CloneableObject
{
    public const string ParseErrorText = "effect text needs a key and a value: ";

    public string key = "";
    public string[] values;
    public int @base;
    public int step;

    public override void CopyTo(object target)
    {
        ((LevelEffect)target).values = CopyArray(values);
    }

    public void Parse(string text)
    {
        string[] parts = text.Split(',');
        if (parts.Length < 2) throw new ConfigException(ParseErrorText + text);
        key = parts[0];
        if (parts.Length == 3)
        {
            @base = GameUtil.ParseInt(parts[1]);
            step = GameUtil.ParseInt(parts[2]);
        }
        else
        {
            values = parts;
        }
    }

    public int ValueAtLevel(int level)
    {
        int i = level >= 1 ? level - 1 : 0;
        if (values != null)
        {
            if (i >= values.Length) throw new ConfigException("effect " + key + " has no value for level " + level);
            return GameUtil.ParseInt(values[i]);
        }
        return @base + i * step;
    }

    public int ValueAt(int index)
    {
        return values == null ? 0 : GameUtil.ParseInt(values[index]);
    }

    public string GetKey()
    {
        return key;
    }
}
