// The ladder's current season record as far as the dungeon entrances use it.
public class LadderConfig
{
    public int currentValue;

    public static LadderConfig GetInstance()
    {
        return TableGetter.Registry<LadderConfig>();
    }
}
