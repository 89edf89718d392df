// The attribute order of the attribute helpers: 0 attack, 1 hp, 2 defence,
// 3 magic, 4 agility.
public static class AttributeIndex
{
    public static void Check(int attr, string errorText)
    {
        if (attr < 0 || attr > 4) throw new ConfigException(errorText + attr);
    }

    public static int Pick(int attr, int attack, int hp, int defence, int magic, int agility)
    {
        switch (attr)
        {
            case 0: return attack;
            case 1: return hp;
            case 2: return defence;
            case 3: return magic;
            default: return agility;
        }
    }
}
