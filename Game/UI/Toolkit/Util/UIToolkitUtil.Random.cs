// A whole random number for the toolkit's effects.
public static partial class UIToolkitUtil
{
    // From min to max, both included; min itself when the two are equal.
    public static int RandomRange(int min, int max)
    {
        if (max <= min) return min;
        return GameRandom.Range(min, max + 1);
    }
}
