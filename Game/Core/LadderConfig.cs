// The ladder's current season record as far as the dungeon entrances use it.
public class LadderConfig
{
    public int currentValue;
    // What a ladder name plate shows: the opponent's name (empty for none)
    // and rank (0 for none).
    public string opponentName = "";
    public int rank;

    public static LadderConfig GetInstance()
    {
        return TableGetter.Registry<LadderConfig>();
    }
}
