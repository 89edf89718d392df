// A unit's hit points at the end of the fight: the running total of its
// changes, and its current and maximum points.
public class BattleHpInfo
{
    public int total;
    public int current;
    public int maximum;

    public float GetRatio()
    {
        return maximum == 0 ? 0f : (float)current / maximum;
    }
}
