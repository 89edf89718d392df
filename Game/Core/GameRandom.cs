// The game's integer random draw, min inclusive, max exclusive. Tests replace
// the source to make draws known.
using System;

public static class GameRandom
{
    private static readonly Random Default = new Random();

    public static Func<int, int, int> source = delegate(int min, int max) { return Default.Next(min, max); };

    public static int Range(int min, int max)
    {
        return max <= min ? min : source(min, max);
    }

    // Both ends included; equal bounds give that bound.
    public static int RangeInclusive(int min, int max)
    {
        return max <= min ? min : source(min, max + 1);
    }
}
