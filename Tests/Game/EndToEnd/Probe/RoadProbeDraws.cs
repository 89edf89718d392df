// The game's draws in a road come from one stream for each range drawn
// from, each seeded alike in every run: a draw the map makes for a node's
// place is then the same however many frames' draws (drifts, shakes, idle
// turns) came before it, which depend on how long the servers took.
using System;
using System.Collections.Generic;

public partial class RoadProbe
{
    private const int DrawSeed = 20261218;

    private readonly Dictionary<long, System.Random> drawStreams = new Dictionary<long, System.Random>();
    private Func<int, int, int> drawByRange;

    // From min towards max, never reaching it, from the range's own stream.
    private int DrawByRange(int min, int max)
    {
        long key = ((long)min << 32) | (uint)max;
        System.Random stream;
        if (!drawStreams.TryGetValue(key, out stream))
        {
            stream = new System.Random(unchecked(DrawSeed ^ (min * 7919) ^ (max * 104729)));
            drawStreams[key] = stream;
        }
        return stream.Next(min, max);
    }

    // Put in place of the game's source each frame the game's own is there
    // (the controller sets it as the game starts).
    private void InstallDraws()
    {
        if (drawByRange == null) drawByRange = DrawByRange;
        if (GameRandom.source != drawByRange) GameRandom.source = drawByRange;
    }
}
